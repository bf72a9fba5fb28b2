/*
 * Shows one order in two parts that are built at different times. setUpView makes the date line
 * and the teacher row once, from the width of the frame; for a status that has a box, updateView
 * replaces the old box with a new one, laid out from the boxSpecs table or by hand for a running
 * appeal, and stretches the view to end just below it. The texts of the teacher row wait for
 * layoutSubviews, which reads the kept order. setData drives both steps, so the holder of the view
 * has to take over its new height afterwards.
 */
#include "order/detail/OrderDetailsHeadView.h"

#include <algorithm>
#include <cstdio>

#include "order/OrderColors.h"
#include "order/OrderText.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/images/UIImage.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UILabel+utils.h"

namespace {

// The date line and the teacher row end at 24 + 0.5 + 80 = 104.5, so with kBoxTop the box starts
// at 114.5.
constexpr CGFloat kTimeHeight = 24, kHairline = 0.5, kInfoHeight = 80, kAvatarRight = 70, kPhoneSide = 45, kBoxTop = 10,
                  kBoxInset = 10, kTextInset = 10, kButtonHeight = 35, kButtonBottom = 4.5, kButtonGap = 5, kDealWidth = 120;
// No field holds the line across the teacher row; middleLine finds it by this tag, so no other
// view inside headInfoView may use the same one.
constexpr long kMiddleLineTag = 11;

Ref<UIColor> hairlineColour() { return orderRGB(229, 229, 229); }

Ref<UIView> hairline(CGRect frame) {
    auto line = make<UIView>(frame);
    line->setBackgroundColor(hairlineColour());
    return line;
}

Ref<UILabel> label(CGRect frame, CGFloat size, const Ref<UIColor>& colour, NSTextAlignment alignment = NSTextAlignmentLeft) {
    auto l = orderLabel(size, colour, alignment);
    l->setFrame(frame);
    return l;
}

// A missing field becomes an empty text, so the caption around it still shows, as in "课程总时长:小时".
std::string text(const std::optional<std::string>& v) { return v.value_or(""); }

enum class ButtonLook { white, orange, deepBlue };

// The slot is a pointer to the member that receives the button, which lets one loop in updateView
// fill different fields; with a null slot the button is shown but no field refers to it. The
// corner radius is read for the white look alone.
struct ButtonSpec {
    const char* title;
    ButtonLook look;
    Ref<UIButton> OrderDetailsHeadView::*slot;
    CGFloat cornerRadius = 2;
};

struct BoxSpec {
    OrderDetailsHeadView::Box box;
    const char* status;
    bool hoursRows;  // hours used and left on the third row; else the buttons take it
    std::vector<ButtonSpec> buttons;
};

// One row per box that has buttons, listed from left to right. Box::none and Box::appealing have
// no row because updateView returns before the lookup for both; a new Box value needs a row here
// or an early return there, as the result is used without a null check. The table is built on the
// first call and shared afterwards.
const std::vector<BoxSpec>& boxSpecs() {
    using H = OrderDetailsHeadView;
    static const std::vector<BoxSpec> specs = {
        {H::Box::toPay,
         "未支付",
         false,
         {{"取消订单", ButtonLook::white, &H::cancelBtn}, {"确认支付", ButtonLook::orange, &H::payBtn}}},
        {H::Box::inProgress,
         "已支付",
         true,
         {{"再次购买", ButtonLook::orange, &H::payAgainBtn},
          {"取消订单", ButtonLook::white, &H::cancelBtn, 3},
          {"发起约课", ButtonLook::deepBlue, &H::reserveLessonsBtn}}},
        {H::Box::toEvaluate,
         "课程已结束",
         true,
         {{"再次购买", ButtonLook::orange, &H::payAgainBtn},
          {"我要申诉", ButtonLook::white, &H::applyRefundBtn},
          {"发起约课", ButtonLook::deepBlue, &H::reserveLessonsBtn}}},
        {H::Box::finished,
         "课程已结束",
         true,
         {{"我要申诉", ButtonLook::white, &H::applyRefundBtn}, {"评价课程", ButtonLook::orange, nullptr}}},
        {H::Box::appealHandled, "已支付", true, {{"查看处理结果", ButtonLook::white, &H::dealBtn}}},
    };
    return specs;
}

Ref<UIButton> boxButton(const ButtonSpec& spec) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    button->setTitle(std::string(spec.title), UIControlStateNormal);
    switch (spec.look) {
        case ButtonLook::white:
            button->setBackgroundColor(UIColor::whiteColor());
            button->layer()->borderWidth = 0.5;
            // The white look draws its own edge and corners, while the coloured looks get their
            // shape from a stretched image.
            button->layer()->borderColor = hairlineColour();
            button->layer()->cornerRadius = spec.cornerRadius;
            button->setClipsToBounds(true);
            button->setTitleColor(UIColor::blackColor(), UIControlStateNormal);
            break;
        case ButtonLook::orange:
            button->setBackgroundImage(orderStretchedImage("btn_orange_normal"), UIControlStateNormal);
            button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
            break;
        case ButtonLook::deepBlue:
            button->setBackgroundImage(orderStretchedImage("btn_deepblue_normal"), UIControlStateNormal);
            button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
            break;
    }
    return button;
}

// The number as "%g" writes it: 7.5, 0, 12.
std::string shortNumber(float value) {
    char buffer[32];
    // "%g" keeps six significant digits and drops trailing zeros, which also hides float noise:
    // 0.3 - 0.1 prints as 0.2. Its longest output fits well within the 32 bytes.
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

std::string customerServiceNumber() {
    const Json numbers = Settings::shared()->value("service.phoneNumbers");
    // A setting that is no array, is empty or does not start with a string gives an empty number,
    // and the service label then shows its caption line alone.
    if (numbers.is_array() && !numbers.empty() && numbers[0].is_string()) return numbers[0].get<std::string>();
    return "";
}

}  // namespace

OrderDetailsHeadView::Box OrderDetailsHeadView::boxForStatus(const std::optional<std::string>& status) {
    struct Row {
        const char* status;
        Box box;
    };
    // Several statuses may share a box: "pay_failed" gets the same one as "wait_for_pay", so the
    // order can still be paid, and "canceled" the same as "normal_over".
    static const Row rows[] = {
        {"wait_for_pay", Box::toPay},          {"pay_failed", Box::toPay},    {"pay_success", Box::inProgress},
        {"wait_for_comment", Box::toEvaluate}, {"canceled", Box::finished},   {"normal_over", Box::finished},
        {"appeal_over", Box::appealHandled},   {"appealing", Box::appealing},
    };
    if (!status) return Box::none;
    for (const auto& row : rows)
        if (*status == row.status) return row.box;
    return Box::none;
}

// The heights fit rows of 44: 132 is three rows and 176 is four. The appealing box stands apart
// with 145 and is divided by fractions of its height. updateView relies on these values for its
// row height.
CGFloat OrderDetailsHeadView::heightOfBox(Box box) {
    switch (box) {
        case Box::none: return 0;
        case Box::toPay: return 132;
        case Box::appealing: return 145;
        default: return 176;
    }
}

void OrderDetailsHeadView::didInit() {
    UIView::didInit();
    setUpView();
}

void OrderDetailsHeadView::setUpView() {
    // The width is read here once, so the view needs its final width before didInit runs; the call
    // button and the purchase label are not placed again later.
    const CGFloat width = frame().size.width;
    timeLabel = label(CGRectMake(5, 0, 150, kTimeHeight), 12, orderRGB(102, 102, 102));
    addSubview(timeLabel);
    addSubview(hairline(CGRectMake(0, kTimeHeight, width, kHairline)));

    headInfoView = make<UIView>(CGRectMake(0, kTimeHeight + kHairline, width, kInfoHeight));
    headInfoView->setBackgroundColor(UIColor::whiteColor());
    addSubview(headInfoView);
    headInfoView->addSubview(hairline(CGRectMake(0, kInfoHeight - kHairline, width, kHairline)));

    avatorImageView = make<AsynImageView>(CGRectMake(10, 10, 60, 60));
    // Half of the side of 60, which with clipping turns the picture into a circle.
    avatorImageView->layer()->cornerRadius = 30;
    avatorImageView->setClipsToBounds(true);
    avatorImageView->contentMode = UIViewContentModeScaleAspectFill;
    headInfoView->addSubview(avatorImageView);

    nameLabel = label(CGRectMake(kAvatarRight + 5, 18, 177, 16), 16, orderRGB(51, 51, 51));
    headInfoView->addSubview(nameLabel);
    // The x of 0 is provisional: layoutSubviews moves the icon behind the name once the name's
    // width is known.
    sexImageView = make<UIImageView>(CGRectMake(0, 18, 16, 16));
    headInfoView->addSubview(sexImageView);

    phoneBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    // 55 is the button's side of 45 plus a margin of 10 to the right edge; the radius of 22.5
    // makes it round.
    phoneBtn->setFrame(CGRectMake(width - 55, kInfoHeight / 2 - 22, kPhoneSide, kPhoneSide));
    phoneBtn->layer()->cornerRadius = 22.5;
    phoneBtn->layer()->borderWidth = 0.5;
    phoneBtn->layer()->borderColor = hairlineColour();
    phoneBtn->setImage(UIImage::imageNamed("ic_small_phone"), UIControlStateNormal);
    headInfoView->addSubview(phoneBtn);

    // Stops where the call button begins: in a view 320 wide the line runs from 70 to 265.
    auto middle = hairline(CGRectMake(kAvatarRight, kInfoHeight / 2, width - kAvatarRight - 55, kHairline));
    middle->tag = kMiddleLineTag;
    headInfoView->addSubview(middle);

    buyCourseLabel =
        label(CGRectMake(kAvatarRight + 2, kInfoHeight / 2 + kHairline + 2, width - kAvatarRight - kPhoneSide - 20, 40), 12,
              orderRGB(102, 102, 102));
    buyCourseLabel->setNumberOfLines(2);
    headInfoView->addSubview(buyCourseLabel);
}

Ref<UIView> OrderDetailsHeadView::middleLine() const { return headInfoView->viewWithTag(kMiddleLineTag); }

void OrderDetailsHeadView::setPhoneAction(UITargetAction action) {
    phoneAction_ = action;
    // Without a living parent the action is stored but not attached, and setParentVC does not make
    // up for it, so the parent has to be set first. The copy above is taken before the move
    // empties the argument.
    if (parentVC_.lock()) phoneBtn->addAction(std::move(action), UIControlEventTouchUpInside);
}

void OrderDetailsHeadView::setData(const Ref<OrderModel>& data) {
    if (data) {
        data_ = data;
        updateView(data);
    }
    // Asks for the layout pass that writes the teacher row's texts; it is needed for a status
    // without a box too, where updateView returns early.
    setNeedsLayout();
}

void OrderDetailsHeadView::updateView(const Ref<OrderModel>& order) {
    const Box box = boxForStatus(order->status);
    const CGFloat width = frame().size.width;
    // Every order starts from the call button on show; the to-pay box hides it again.
    phoneBtn->setHidden(false);
    if (auto middle = middleLine())
        middle->setFrame(CGRectMake(kAvatarRight, kInfoHeight / 2, width - kAvatarRight - 55, kHairline));
    box_ = box;
    if (box == Box::none) return;

    // The old rows, labels and buttons are subviews of the box and leave the screen with it. On
    // the first order there is no box yet.
    if (contentBgView) contentBgView->removeFromSuperview();
    // Forgets the buttons of the former state, as the new box may not have them. layoutSubviews
    // subtracts payBtn's width from the room for the name, so a leftover pay button would shorten
    // the name of an order already paid.
    for (auto slot :
         {&OrderDetailsHeadView::payBtn, &OrderDetailsHeadView::applyRefundBtn, &OrderDetailsHeadView::reserveLessonsBtn,
          &OrderDetailsHeadView::cancelBtn, &OrderDetailsHeadView::payAgainBtn, &OrderDetailsHeadView::dealBtn})
        (this->*slot).reset();
    statusLabel.reset(), payTotalLabel.reset(), appealLabel.reset(), serviceLabel.reset();

    const CGFloat boxWidth = width - 2 * kBoxInset;
    const CGFloat height = heightOfBox(box);
    contentBgView = make<UIView>(CGRectMake(kBoxInset, CGRectGetMaxY(headInfoView->frame()) + kBoxTop, boxWidth, height));
    contentBgView->setBackgroundColor(UIColor::whiteColor());
    contentBgView->layer()->cornerRadius = 4;
    contentBgView->layer()->borderWidth = 0.5;
    contentBgView->layer()->borderColor = hairlineColour();
    addSubview(contentBgView);

    const bool threeRows = box == Box::toPay;
    // 44 in both the three-row and the four-row box (176 / 4), and 36.25 in the appealing box (145
    // / 4). The loop below draws one line fewer than there are rows: for a to-pay order at 44 and
    // 88.
    const CGFloat row = threeRows ? 44 : height / 4;
    for (int i = 1; i < (threeRows ? 3 : 4); ++i)
        contentBgView->addSubview(hairline(CGRectMake(0, row * i, boxWidth, kHairline)));

    const auto grey = orderRGB(102, 102, 102), dark = orderRGB(51, 51, 51), blue = orderRGB(67, 124, 190);
    const auto font = UIFont::systemFontOfSize(14);
    // Makes a label and adds it to the new box in one step, so it may be used only after
    // contentBgView has been replaced. The hours labels below skip it because not every box shows
    // them.
    const auto place = [&](CGRect frame, NSTextAlignment alignment) {
        auto l = label(frame, 14, UIColor::blackColor(), alignment);
        contentBgView->addSubview(l);
        return l;
    };
    const auto payTotal = orderStyledText({{"支付总价:￥", font, dark}, {text(order->pay_money), font, blue}});
    // The three hours labels are made anew for every box but start without a frame or a parent;
    // the appealing box adds none of them and the to-pay box just the total.
    totalCourseTimeLabel = label(CGRectZero, 14, dark);
    totalCourseTimeLabel->setAttributedText(
        orderStyledText({{"课程总时长:", font, grey}, {text(order->hours) + "小时", font, dark}}));
    userTimeLabel = label(CGRectZero, 14, dark);
    userTimeLabel->setAttributedText(
        orderStyledText({{"已上课时长:", font, grey}, {text(order->use_hours) + "小时", font, dark}}));
    // The hours arrive as texts and are turned into numbers before subtracting: "10" bought and
    // "2.5" used leave 7.5.
    const float left = static_cast<float>(orderNumber(order->hours)) - static_cast<float>(orderNumber(order->use_hours));
    leftLabel = label(CGRectZero, 14, dark, NSTextAlignmentRight);
    leftLabel->setAttributedText(orderStyledText({{"剩余", font, dark}, {shortNumber(left), font, blue}, {"小时", font, dark}}));

    // Laid out by hand, without buttons: the status fills the top third, the pay total the left of
    // the middle third, and the appeal and service texts a column 100 wide from half the height
    // down. In a box 300 wide that column runs from 190 to 290.
    if (box == Box::appealing) {
        statusLabel = place(CGRectMake(kTextInset, 0, boxWidth - 2 * kTextInset, height / 3), NSTextAlignmentCenter);
        statusLabel->setText("已支付");
        payTotalLabel = place(CGRectMake(kTextInset, height / 3, 150, height / 3), NSTextAlignmentLeft);
        payTotalLabel->setAttributedText(payTotal);
        const CGRect right = CGRectMake(boxWidth - kTextInset - 100, height / 2, 100, height / 2);
        appealLabel = place(CGRectMake(right.origin.x, right.origin.y, right.size.width, row), NSTextAlignmentRight);
        appealLabel->setText("申诉中...");
        serviceLabel = place(right, NSTextAlignmentRight);
        serviceLabel->setNumberOfLines(2);
        serviceLabel->setText("客服电话:\n" + customerServiceNumber());
        // Origin and width stay, and the height follows the box: 114.5 + 145 + 5 = 264.5.
        setFrame(CGRectMake(frame().origin.x, frame().origin.y, width, CGRectGetMaxY(contentBgView->frame()) + 5));
        return;
    }

    // The boxes without a row have returned by now, so the search finds one for each box that gets
    // here.
    const BoxSpec* spec = nullptr;
    for (const auto& s : boxSpecs())
        if (s.box == box) spec = &s;
    statusLabel = place(CGRectMake(kTextInset, 0, boxWidth / 2 - kTextInset, row), NSTextAlignmentLeft);
    statusLabel->setText(spec->status);
    payTotalLabel = place(CGRectMake(boxWidth / 2, 0, boxWidth / 2 - kTextInset, row), NSTextAlignmentRight);
    payTotalLabel->setAttributedText(payTotal);
    totalCourseTimeLabel->setFrame(CGRectMake(kTextInset, row, boxWidth - 2 * kTextInset, row));
    contentBgView->addSubview(totalCourseTimeLabel);
    // A four-row box uses its third row for hours used and left; the to-pay box has its buttons
    // there instead.
    if (spec->hoursRows) {
        userTimeLabel->setFrame(CGRectMake(kTextInset, 2 * row, 150, row));
        leftLabel->setFrame(CGRectMake(boxWidth - kTextInset - 100, 2 * row, 100, row));
        contentBgView->addSubview(userTimeLabel);
        contentBgView->addSubview(leftLabel);
    }

    const auto count = static_cast<CGFloat>(spec->buttons.size());
    // Centres the button in the last row, with 4.5 above and below: in a box of 176 it starts at
    // 136.5, and the row at 132.
    const CGFloat y = height - kButtonBottom - kButtonHeight;
    // Shares the inner width evenly after taking off the gaps. In a box 300 wide, three buttons
    // get (300 - 20 - 10) / 3 = 90 each and two get 137.5. Each row of boxSpecs has at least one
    // button, so the count is not zero.
    const CGFloat buttonWidth = (boxWidth - 2 * kTextInset - kButtonGap * (count - 1)) / count;
    CGFloat x = kTextInset;
    for (const auto& b : spec->buttons) {
        auto button = boxButton(b);
        // The single button of a handled appeal keeps a fixed width of 120 and is centred, instead
        // of stretching over the whole row.
        if (box == Box::appealHandled) button->setFrame(CGRectMake((boxWidth - kDealWidth) / 2, y, kDealWidth, kButtonHeight));
        else button->setFrame(CGRectMake(x, y, buttonWidth, kButtonHeight));
        x += buttonWidth + kButtonGap;
        contentBgView->addSubview(button);
        if (b.slot) this->*(b.slot) = button;
    }
    // With the call button hidden, the middle line may run on to the right edge. The start of
    // updateView undoes both for the next order, so a change made here needs its counterpart
    // there.
    if (box == Box::toPay) {
        phoneBtn->setHidden(true);
        if (auto middle = middleLine())
            middle->setFrame(CGRectMake(kAvatarRight, kInfoHeight / 2, width - kAvatarRight, kHairline));
    }
    // A to-pay order ends at 114.5 + 132 + 5 = 251.5, a four-row box at 295.5.
    setFrame(CGRectMake(frame().origin.x, frame().origin.y, width, CGRectGetMaxY(contentBgView->frame()) + 5));
}

void OrderDetailsHeadView::layoutSubviews() {
    UIView::layoutSubviews();
    // Before the first order there is nothing to write, and the row keeps its empty labels.
    if (!data_) return;
    timeLabel->setText(text(data_->create_time));
    const auto& teacher = data_->user;
    auto placeholder = UIImage::imageNamed("ic_my_defaultavatar_n");
    const std::string avatar = teacher ? text(teacher->avatar_url) : "";
    // An empty address becomes a null URL, with the placeholder passed along as in the other case.
    avatorImageView->setImageWithURL(avatar.empty() ? nullptr : NSURL::URLWithString(avatar), placeholder);

    const std::string name = teacher ? text(teacher->name) : "";
    nameLabel->setText(name);
    // The name may take what the call and pay buttons leave of the row.
    const CGFloat cap = headInfoView->frame().size.width - kAvatarRight - 100 - (payBtn ? payBtn->frame().size.width : 0);
    const CGRect n = nameLabel->frame();
    // The name's text has to be set before it is measured. In a view 320 wide without a pay button
    // the cap is 150: a name of 60 keeps 60 and one of 200 is cut to 150. The lower bound of 0
    // keeps the width from turning negative when the buttons leave no room.
    nameLabel->setFrame(CGRectMake(n.origin.x, n.origin.y,
                                   std::max<CGFloat>(0, std::min<CGFloat>(UILabel_utils::labelLength(nameLabel), cap)),
                                   n.size.height));
    sexImageView->setFrame(CGRectMake(CGRectGetMaxX(nameLabel->frame()) + 5, 18, 16, 16));
    // Just the value 1 selects the man's icon; any other value, or an order without a teacher,
    // gets the other one.
    const bool male = teacher && orderInteger(teacher->sex) == 1;
    sexImageView->setImage(UIImage::imageNamed(male ? "ic_sex_man" : "ic_sex_woman"));

    const auto font = UIFont::systemFontOfSize(12);
    buyCourseLabel->setAttributedText(
        orderStyledText({{"购买课程:", font, orderRGB(102, 102, 102)},
                         {text(data_->course_name) + "," + text(data_->hours) + "小时", font, orderRGB(51, 51, 51)}}));
    UILabel_utils::alignTop(buyCourseLabel);
}
