#pragma once
// A row of text tabs that scrolls sideways when wider than the toolbar, with one selected tab
// marked by an image that slides under it. Tabs sit edge to edge, each 10 points wider than its
// title; the delegate may restyle each tab as it is made and may veto a tap.

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/scrolling/UIScrollView.h"

class SVScrollToolbar;

class SVScrollToolbarDelegate : public UIScrollViewDelegate {
public:
    virtual void scrollToolbar_didGenerateButton_tag(const Ref<SVScrollToolbar>&, const Ref<UIButton>&, long) {}
    virtual void scrollToolbar_updateButton_toSelected(const Ref<SVScrollToolbar>&, const Ref<UIButton>&, bool) {}
    // Unanswered: a tap selects.
    virtual std::optional<bool> scrollToolbar_shouldSelectItemWithTag(const Ref<SVScrollToolbar>&, long) { return std::nullopt; }
    virtual void scrollToolbar_willSelectItemWithTag(const Ref<SVScrollToolbar>&, long) {}
    virtual void scrollToolbar_didSelectItemWithTag(const Ref<SVScrollToolbar>&, long) {}
};

class SVScrollToolbar : public UIScrollView {
public:
    static constexpr long kNoTag = std::numeric_limits<long>::max();

    explicit SVScrollToolbar(CGRect frame, const Weak<SVScrollToolbarDelegate>& delegate = {})
        : UIScrollView(frame),
          initialDelegate_(delegate) {}
    void didInit() override;

    long itemsCount = 0;
    std::vector<Ref<UIButton>> buttons;
    Ref<UIImageView> selectedButtonBackgroundView;
    bool isSelectedButtonBackgroundImageResizable = false;
    UIEdgeInsets selectedButtonBackgroundImageInsets{0, 0, 0, 0};
    Weak<SVScrollToolbarDelegate> scrollToolbarDelegate;
    Ref<UIView> contentView;

    void initContentView();
    void setItemsWithTitles(const std::vector<std::string>& titles);
    Ref<UIButton> buttonWithTitle(const std::string& title, long tag, CGRect frame);

    long selectedTag() const;
    void setSelectedTag(long tag) { setSelectedTag(tag, false); }
    void setSelectedTag(long tag, bool animated);
    std::optional<std::string> selectedTitle() const { return itemTitleWithTag(selectedTag()); }
    std::optional<std::string> itemTitleWithTag(long tag) const;
    void updateItemTitle(const std::string& title, long tag);

    void setSelectedButtonBackgroundImage(const Ref<UIImage>& image);
    Ref<UIImage> selectedButtonBackgroundImage() const;
    void updateSelectedButtonBackgroundImageAnimated(bool animated);

    void scrollSelectedItemToVisibleAnimated(bool animated) { scrollItemToVisibleWithTag(selectedTag(), animated); }
    void scrollItemToVisibleWithTag(long tag, bool animated);
    void scrollSelectedItemToCenterAnimated(bool animated) { scrollItemToCenterWithTag(selectedTag(), animated); }
    void scrollItemToCenterWithTag(long tag, bool animated);
    // A drag that starts on a tab scrolls the toolbar.
    bool touchesShouldCancelInContentView(const Ref<UIView>&) { return true; }
    void didTouchButton(const Ref<UIButton>& button);

private:
    Ref<UIButton> buttonAt(long tag) const;
    Weak<SVScrollToolbarDelegate> initialDelegate_;
};
