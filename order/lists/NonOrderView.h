#pragma once
// The empty state of an order list: a picture, "暂无订单" and the buttons 搜索老师 and 为我推荐,
// whose actions go to the parent screen.

#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controllers/UIViewController.h"

class NonOrderView : public UIView {
public:
    static constexpr CGFloat kWidth = 264, kHeight = 250;
    NonOrderView() : UIView(CGRectMake(0, 0, kWidth, kHeight)) {}
    void didInit() override;

    Ref<UIViewController> parent() const { return parent_.lock(); }
    void setParent(const Ref<UIViewController>& parent) { parent_ = parent; }
    // Each action is added to its button for touch-up-inside.
    void setSearchAction(UITargetAction action);
    void setRecommandAction(UITargetAction action);
    void showWithY(CGFloat y, const Ref<UIView>& inView);
    void dissmiss();
    void setMessage(const std::string& message);

    Ref<UIImageView> imageView, figureView;
    Ref<UILabel> messageLabel;
    Ref<UIButton> searchButton, recommendButton;

private:
    Weak<UIViewController> parent_;
};
