#pragma once
// A share action sheet: a dimmed full-screen view with a white panel that slides up from the
// bottom, holding an optional title, a grid of 40 × 40 share buttons with their names and an
// optional cancel button. A button tells the delegate and closes the sheet; a tap on the dimmed
// area closes it without telling anyone; a tap on the panel does nothing.

#include <optional>
#include <string>
#include <vector>

#include "account/share/VXShareItem.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/views/UIView.h"

class LXActivityDelegate {
public:
    virtual ~LXActivityDelegate() = default;
    virtual void didClickOnImageIndex(long index) { (void)index; }
    virtual void didClickOnCancelButton() {}
};

class LXActivity : public UIView {
public:
    // Three buttons to a row; the buttons show `imageNames`, their labels `titles`.
    LXActivity(const std::optional<std::string>& title, const std::shared_ptr<LXActivityDelegate>& delegate,
               const std::optional<std::string>& cancelButtonTitle, std::vector<std::string> titles,
               std::vector<std::string> imageNames);
    // Four buttons to a row, from share items; no delegate until one is assigned.
    LXActivity(const std::optional<std::string>& title, const std::optional<std::string>& cancelButtonTitle,
               std::vector<Ref<VXShareItem>> items);
    void didInit() override;

    Ref<UIView> backGroundView;
    long postionIndexNumber = 0;
    bool isHadTitle = false;
    bool isHadShareButton = false;
    bool isHadCancelButton = false;
    double LXActivityHeight = 0;
    std::weak_ptr<LXActivityDelegate> delegate;

    // The scale of the title and the cancel button on this screen.
    static CGFloat ratio();

    // Adds the sheet to the view of the window's root controller; the argument is not used.
    void showInView(const Ref<UIView>& view);
    void didClickOnImageIndex(const Ref<UIButton>& button);
    void tappedCancel();
    void tappedBackGroundView() {}

    Ref<UIButton> cancelButton() const { return cancelButton_; }
    const std::vector<Ref<UIButton>>& shareButtons() const { return shareButtons_; }

private:
    void creatButtons();
    void creatTitleLabelWith(const std::string& title);
    Ref<UIButton> creatShareButtonWithColumn(long column, long line);
    void creatShareLabelWithColumn(long column, long line, const std::string& text);
    void creatCancelButtonWith(const std::string& title);

    std::optional<std::string> title_, cancelTitle_;
    std::vector<std::string> titles_, imageNames_;
    std::vector<Ref<VXShareItem>> items_;
    bool itemsForm_ = false;
    long columns_ = 3;
    Ref<UIButton> cancelButton_;
    std::vector<Ref<UIButton>> shareButtons_;
};
