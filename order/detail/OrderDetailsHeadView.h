#pragma once
// The head of the native order detail page: the order's date, a white row with the teacher and
// a call button and the purchase, and below them a box chosen by the order's status with the
// amount, the hours bought, used and left, and the buttons of that state. Only the call button
// has an action; the others are shown for the state.

#include <optional>
#include <string>

#include "order/OrderModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controls/UITargetAction.h"
#include "platform/uikit/controllers/UIViewController.h"

class AsynImageView;

class OrderDetailsHeadView : public UIView {
public:
    enum class Box { none, toPay, inProgress, toEvaluate, finished, appealHandled, appealing };
    // The box of a status text (exact comparison); none for "closed" and anything unknown.
    static Box boxForStatus(const std::optional<std::string>& status);
    // The box's height; 0 for none.
    static CGFloat heightOfBox(Box box);

    using UIView::UIView;
    void didInit() override;

    const Ref<OrderModel>& data() const { return data_; }
    // With an order: keeps it and builds the box of its status; without one nothing but layout.
    void setData(const Ref<OrderModel>& data);
    void setParentVC(const Ref<UIViewController>& parent) { parentVC_ = parent; }
    // Attached at once to the call button for touch-up-inside.
    void setPhoneAction(UITargetAction action);
    // Kept; no button carries them.
    void setPayAction(UITargetAction action) { payAction_ = std::move(action); }
    void setApplyRefundAction(UITargetAction action) { applyRefundAction_ = std::move(action); }
    void setReserveLessons(UITargetAction action) { reserveLessons_ = std::move(action); }

    void layoutSubviews() override;
    Box box() const { return box_; }

    Ref<UILabel> timeLabel;
    Ref<AsynImageView> avatorImageView;
    Ref<UILabel> nameLabel;
    Ref<UIImageView> sexImageView;
    Ref<UILabel> buyCourseLabel;
    Ref<UIButton> phoneBtn;
    Ref<UILabel> totalCourseTimeLabel, userTimeLabel, leftLabel;
    Ref<UIView> headInfoView, contentBgView;
    Ref<UIButton> payBtn, applyRefundBtn, reserveLessonsBtn, cancelBtn, payAgainBtn, dealBtn;
    // The box's status text, pay total and (appealing box) the service lines; nil without a box.
    Ref<UILabel> statusLabel, payTotalLabel, appealLabel, serviceLabel;

private:
    void setUpView();
    void updateView(const Ref<OrderModel>& data);
    Ref<UIView> middleLine() const;

    Ref<OrderModel> data_;
    Weak<UIViewController> parentVC_;
    UITargetAction phoneAction_, payAction_, applyRefundAction_, reserveLessons_;
    Box box_ = Box::none;
};
