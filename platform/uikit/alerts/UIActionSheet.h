#pragma once
// The old action sheet: a title and buttons — the destructive one first, then the others,
// then cancel last (their indexes in that order) — shown from a view, tab bar, toolbar, bar
// item or rectangle. The delegate hears clicks and the dismissal. Shown, it fills a window of
// its own above the key window, its rows at the bottom of the screen as the phone draws them;
// a touch on a row presses it, a tap on the dimmed area presses cancel.

#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/views/UIView.h"

class AlertPanelView;
class UIActionSheet;
class UIBarButtonItem;
class UITabBar;
class UIToolbar;

typedef enum {
    UIActionSheetStyleAutomatic = -1,
    UIActionSheetStyleDefault = 0,
    UIActionSheetStyleBlackTranslucent = 2,
    UIActionSheetStyleBlackOpaque = 1,
} UIActionSheetStyle;

class UIActionSheetDelegate {
public:
    virtual ~UIActionSheetDelegate() = default;
    virtual void actionSheet_clickedButtonAtIndex(const Ref<UIActionSheet>& sheet, long index) { (void)sheet, (void)index; }
    virtual void actionSheet_willDismissWithButtonIndex(const Ref<UIActionSheet>& sheet, long index) { (void)sheet, (void)index; }
    virtual void actionSheet_didDismissWithButtonIndex(const Ref<UIActionSheet>& sheet, long index) { (void)sheet, (void)index; }
    virtual void actionSheetCancel(const Ref<UIActionSheet>& sheet) { (void)sheet; }
    virtual void willPresentActionSheet(const Ref<UIActionSheet>& sheet) { (void)sheet; }
    virtual void didPresentActionSheet(const Ref<UIActionSheet>& sheet) { (void)sheet; }
};

class UIActionSheet : public UIView {
public:
    // initWithTitle:delegate:cancelButtonTitle:destructiveButtonTitle:otherButtonTitles:
    UIActionSheet(std::string title, const Ref<UIActionSheetDelegate>& delegate, std::optional<std::string> cancelButtonTitle,
                  std::optional<std::string> destructiveButtonTitle, std::vector<std::string> otherButtonTitles = {});
    UIActionSheet() : UIActionSheet("", nullptr, std::nullopt, std::nullopt) {}

    std::string title;
    Weak<UIActionSheetDelegate> delegate;
    UIActionSheetStyle actionSheetStyle = UIActionSheetStyleAutomatic;
    long cancelButtonIndex = -1;
    long destructiveButtonIndex = -1;
    long firstOtherButtonIndex() const;
    long addButtonWithTitle(const std::string& title);
    long numberOfButtons() const { return static_cast<long>(buttons_.size()); }
    std::string buttonTitleAtIndex(long index) const;
    bool isVisible() const { return visible_; }

    void showInView(const Ref<UIView>& view);
    void showFromTabBar(const Ref<UITabBar>& tabBar);
    void showFromToolbar(const Ref<UIToolbar>& toolbar);
    void showFromBarButtonItem(const Ref<UIBarButtonItem>& item, bool animated);
    void showFromRect(CGRect rect, const Ref<UIView>& view, bool animated);
    // What it was shown from ("view", "tabBar", "toolbar", "barButtonItem", "rect").
    const std::string& shownFrom() const { return shownFrom_; }
    Ref<UIView> shownInView() const { return shownIn_.lock(); }
    CGRect shownFromRect() const { return shownRect_; }

    void dismissWithClickedButtonIndex(long index, bool animated);

    static std::vector<Ref<UIActionSheet>> visibleSheets();
    static void resetVisibleSheets();

private:
    void present(const std::string& from, const Ref<UIView>& view);
    void pressButtonAtIndex(long index);
    Ref<AlertPanelView> panel_;
    std::vector<std::string> buttons_;
    bool visible_ = false;
    std::string shownFrom_;
    Weak<UIView> shownIn_;
    CGRect shownRect_;
    bool cancelLast_ = false;
};
