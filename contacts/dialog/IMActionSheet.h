#pragma once
// A bottom sheet over the dimmed app: a title, a list of choices (one may be marked current, and
// the list scrolls once it would pass half the screen) and "取消"; reports the chosen index.

#include <functional>
#include <string>
#include <vector>

#include "contacts/dialog/IMPopup.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/scrolling/UIScrollView.h"

class IMActionSheetItem;

class IMActionSheetItemDelegate {
public:
    virtual ~IMActionSheetItemDelegate() = default;
    virtual void actionSheetHitItem(const Ref<IMActionSheetItem>& item) = 0;
};

class IMActionSheetItem : public UIView {
public:
    IMActionSheetItem(CGRect frame, std::string content, bool selectState)
        : UIView(frame),
          selectState(selectState),
          content_(std::move(content)) {}
    void didInit() override;

    Weak<IMActionSheetItemDelegate> delegate;
    Ref<UILabel> contenrtLabel;
    Ref<UIImageView> flagImageView;
    const bool selectState;

    void viewPressed();
    void ViewPressed() { viewPressed(); }

private:
    std::string content_;
};

class IMActionSheet : public IMPopup, public IMActionSheetItemDelegate {
public:
    static constexpr CGFloat kChoiceHeight = 50;
    Ref<UIView> contentView;
    Ref<UILabel> titleLabel;
    Ref<UIScrollView> scrollView;
    Ref<UIButton> cancelBtn;
    std::vector<Ref<IMActionSheetItem>> selectItemArray;
    std::function<void(long)> userSelectBlock;
    std::function<void()> userCancelBlock;

    // An index outside the list marks no choice.
    void showWithTitle(const std::string& title, const std::vector<std::string>& choices, long curIndex,
                       std::function<void(long)> selectBlock, std::function<void()> cancelBlock);
    void cancelBtnAction() override;
    void actionSheetHitItem(const Ref<IMActionSheetItem>& item) override;
};
