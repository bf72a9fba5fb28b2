/*
 * Draws one order as a bordered card of four stacked sections and turns its two buttons into
 * delegate calls. setUpView creates the views with empty frames; setData only stores the order and
 * asks for a layout, and layoutSubviews then fills the texts and computes the frames. The table
 * gets the row's height separately from the static cellHeight, so the section heights there and in
 * placeSections have to change together. The order's status decides whether the hour counts show
 * and which action the second button offers.
 */
#include "me/teachers/MyTeacherDetailCell.h"

#include <cstdlib>

#include "app/Base/NSString+utils.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIImage+utils.h"

namespace {
// kCaptionHeight is what the height estimate adds to the course name for the rest of the second
// section; kRowInsets covers the space around the card, which starts 10 below the row's top.
constexpr double kTopLineHeight = 30, kHoursHeight = 65, kBarHeight = 60, kRowInsets = 15, kCaptionHeight = 25;

Ref<UIColor> rgb(double r, double g, double b) { return UIColor::colorWithRed(r / 255, g / 255, b / 255, 1); }
Ref<UIColor> greyText() { return rgb(156, 156, 156); }
Ref<UIColor> darkText() { return rgb(51, 51, 51); }
Ref<UIColor> ruleColour() { return rgb(229, 229, 229); }

struct StatusText {
    const char* status;
    const char* text;
};
// A failed payment reads the same as one still waiting. getOrderState searches from the top and
// takes the first match.
constexpr StatusText kStatusTexts[] = {
    {"canceled", "已取消"},    {"wait_for_pay", "待支付"}, {"appeal_over", "申诉完成"}, {"pay_failed", "待支付"},
    {"appealing", "申诉中"},   {"closed", "已关闭"},       {"pay_success", "进行中"},   {"wait_for_comment", "课程已结束"},
    {"normal_over", "已结束"},
};

Ref<UILabel> label(const Ref<UIColor>& colour, double size, NSTextAlignment alignment = NSTextAlignmentLeft) {
    auto l = make<UILabel>(CGRectZero);
    l->textColor = colour;
    l->setFont(UIFont::systemFontOfSize(size));
    l->textAlignment = alignment;
    return l;
}

Ref<UIView> rule(const Ref<UIView>& in) {
    auto line = make<UIView>(CGRectZero);
    line->setBackgroundColor(ruleColour());
    in->addSubview(line);
    return line;
}

// The top line's font grows with the screen on the larger phones.
double topLineFontSize() {
    auto screen = UIScreen::mainScreen();
    const CGSize size = screen->bounds().size;
    // A width of 375 gives 10 * 375 / 320, about 11.7 points; screens that fail this test stay at
    // 10.
    const bool larger = (screen->scale() == 2 && size.height == 667) || screen->scale() == 3;
    return larger ? 10 * size.width / 320 : 10;
}

// An absent value equals no text, so callers need no separate check for missing fields.
bool is(const std::optional<std::string>& value, const char* text) { return value && *value == text; }
}  // namespace

void MyTeacherDetailCell::setUpView() {
    const double w = cardWidth();
    // Height 0 is a placeholder; placeSections sets the real one after stacking the sections.
    mainBgView = make<UIView>(CGRectMake(10, 10, w, 0));
    mainBgView->layer()->cornerRadius = 4;
    mainBgView->layer()->borderWidth = 0.5;
    mainBgView->layer()->borderColor = ruleColour();
    mainBgView->setClipsToBounds(true);
    mainBgView->userInteractionEnabled = true;
    contentView()->addSubview(mainBgView);
    // These calls also create the labels and buttons that placeSections uses without a null check,
    // so setUpView has to come before the first layout.
    mainBgView->addSubview(viewOne());
    mainBgView->addSubview(viewTwo());
    mainBgView->addSubview(viewThree());
    mainBgView->addSubview(viewFour());
}

double MyTeacherDetailCell::cardWidth() const { return UIScreen::mainScreen()->bounds().size.width - 20; }

Ref<UIView> MyTeacherDetailCell::viewOne() {
    // Built on the first call only; a later call returns the same view, so its labels are not made
    // twice. The other three sections work alike.
    if (viewOne_) return viewOne_;
    viewOne_ = make<UIView>(CGRectZero);
    viewOne_->setBackgroundColor(UIColor::whiteColor());
    dateLabel = label(greyText(), topLineFontSize());
    statusLabel = label(greyText(), topLineFontSize(), NSTextAlignmentRight);
    viewOne_->addSubview(dateLabel);
    viewOne_->addSubview(statusLabel);
    lineOne = rule(viewOne_);
    return viewOne_;
}

Ref<UIView> MyTeacherDetailCell::viewTwo() {
    if (viewTwo_) return viewTwo_;
    viewTwo_ = make<UIView>(CGRectZero);
    viewTwo_->setBackgroundColor(UIColor::whiteColor());
    courseNameLabel = label(greyText(), 14);
    courseNameLabel->setText("课程名称：");
    courseName = label(darkText(), 14);
    // Zero means no line limit: a long name wraps, and placeSections makes room for its full
    // height.
    courseName->setNumberOfLines(0);
    courseWayLabel = label(greyText(), 14);
    courseWayLabel->setText("上课方式：");
    courseWay = label(darkText(), 14);
    for (const auto& v : {courseNameLabel, courseName, courseWayLabel, courseWay}) viewTwo_->addSubview(v);
    lineTwo = rule(viewTwo_);
    return viewTwo_;
}

Ref<UIView> MyTeacherDetailCell::viewThree() {
    if (viewThree_) return viewThree_;
    viewThree_ = make<UIView>(CGRectZero);
    viewThree_->setBackgroundColor(UIColor::whiteColor());
    totalTimeLabel = label(greyText(), 14, NSTextAlignmentCenter);
    totalTime = label(greyText(), 14, NSTextAlignmentCenter);
    hasTimeLabel = label(greyText(), 14, NSTextAlignmentCenter);
    hasTime = label(greyText(), 14, NSTextAlignmentCenter);
    useTimeLabel = label(greyText(), 14, NSTextAlignmentCenter);
    useTime = label(darkText(), 14, NSTextAlignmentCenter);
    for (const auto& v : {totalTimeLabel, totalTime, hasTimeLabel, hasTime, useTimeLabel, useTime}) viewThree_->addSubview(v);
    line1 = rule(viewThree_);
    line2 = rule(viewThree_);
    lineThree = rule(viewThree_);
    return viewThree_;
}

Ref<UIView> MyTeacherDetailCell::viewFour() {
    if (viewFour_) return viewFour_;
    viewFour_ = make<UIView>(CGRectZero);
    const auto barColour = rgb(248, 248, 250);
    viewFour_->setBackgroundColor(barColour);
    auto me = self<MyTeacherDetailCell>();
    auto button = [&](const Ref<UIColor>& title, const Ref<UIColor>& titlePressed, const Ref<UIColor>& background) {
        auto b = UIButton::buttonWithType(UIButtonTypeCustom);
        b->setTitleColor(title, UIControlStateNormal);
        b->setTitleColor(titlePressed, UIControlStateHighlighted);
        b->titleLabel()->setFont(UIFont::systemFontOfSize(13));
        b->setBackgroundImage(UIImage_utils::imageWithColor(background), UIControlStateNormal);
        b->setBackgroundImage(UIImage_utils::imageWithColor(greyText()), UIControlStateHighlighted);
        b->layer()->cornerRadius = 4;
        b->layer()->borderWidth = 0.5;
        b->layer()->borderColor = ruleColour();
        // The background images are plain rectangles; without clipping they would cover the
        // rounded corners.
        b->setClipsToBounds(true);
        viewFour_->addSubview(b);
        return b;
    };
    detailBtn = button(greyText(), UIColor::whiteColor(), barColour);
    detailBtn->setTitle("查看订单详情", UIControlStateNormal);
    detailBtn->addTarget(me, &MyTeacherDetailCell::detailBtnClicked, UIControlEventTouchUpInside);
    otherBtn = button(UIColor::whiteColor(), UIColor::whiteColor(), rgb(253, 140, 0));
    otherBtn->addTarget(me, &MyTeacherDetailCell::otherBtnAction, UIControlEventTouchUpInside);
    return viewFour_;
}

void MyTeacherDetailCell::setData(const Ref<MyTeacherDetailModel>& model) {
    // A null order is ignored, and the earlier one stays.
    if (!model) return;
    data = model;
    setNeedsLayout();
}

void MyTeacherDetailCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    // Texts come first because placeSections measures the course name to find the heights.
    loadData();
    placeSections();
}

Ref<NSAttributedString> MyTeacherDetailCell::getAttributeStringWithStr(const std::string& hours, const Ref<UIColor>& color) {
    const std::string text = hours + "小时";
    auto shown = make<NSMutableAttributedString>(text);
    // Counted in UTF-16 units, as the ranges are; in UTF-8 bytes the two unit characters would
    // count as six. "12.5小时" has length 6, so the first four units get the 20 point font and the
    // last two the 14 point one. Empty hours leave the first range empty.
    const size_t length = TextUTF16::length(text);
    TextAttributes number, unit;
    number.font = UIFont::systemFontOfSize(20);
    number.foregroundColor = color;
    unit.font = UIFont::systemFontOfSize(14);
    unit.foregroundColor = color;
    shown->addAttributes(number, NSMakeRange(0, length - 2));
    shown->addAttributes(unit, NSMakeRange(length - 2, 2));
    return shown;
}

std::string MyTeacherDetailCell::getOrderState(const std::optional<std::string>& status) {
    for (const auto& row : kStatusTexts)
        if (is(status, row.status)) return row.text;
    // Reached by an absent status as well as by an unlisted one.
    return "未知";
}

double MyTeacherDetailCell::getViewTwoHeight(const Ref<MyTeacherDetailModel>& model) {
    // An estimate of the name's column, as no label exists here to measure the caption: a screen
    // 320 wide has a card of 300 and wraps at 225.
    const double wrap = (UIScreen::mainScreen()->bounds().size.width - 20) * 3 / 4;
    const std::string name = model ? model->course_name.value_or("") : "";
    return NSString_utils::stringHeightWithFont(name, UIFont::systemFontOfSize(14), CGSizeMake(wrap, 1e6)) + kCaptionHeight;
}

// A name 17 high gives 17 + 25 + 30 + 65 + 60 + 15 = 212, or 147 while the order waits for
// payment. A null model counts as a nameless order with hours.
double MyTeacherDetailCell::cellHeight(const Ref<MyTeacherDetailModel>& model) {
    const bool waitingForPay = model && is(model->status, "wait_for_pay");
    return getViewTwoHeight(model) + kTopLineHeight + (waitingForPay ? 0 : kHoursHeight) + kBarHeight + kRowInsets;
}

void MyTeacherDetailCell::loadData() {
    if (!data) return;
    // An absent flag counts as no class course here, while the booking button below insists on an
    // explicit "0".
    const bool classCourse = is(data->is_class, "1");
    dateLabel->setText(data->create_time.value_or(""));
    statusLabel->setText(classCourse ? "班课" : data->status_name.value_or(""));
    courseName->setText(data->course_name.value_or(""));
    courseWay->setText(data->lesson_way_name.value_or(""));
    totalTimeLabel->setText(classCourse ? "课程总课时：" : "购买总课时：");
    hasTimeLabel->setText(classCourse ? "已上课时：" : "已约课时：");
    useTimeLabel->setText("剩余课时：");
    // The attributes carry a colour of their own, so each label's colour is passed in; this keeps
    // the remaining hours dark and the other two grey.
    totalTime->setAttributedText(getAttributeStringWithStr(data->total_hours.value_or(""), totalTime->textColor));
    hasTime->setAttributedText(getAttributeStringWithStr(data->has_hours.value_or(""), hasTime->textColor));
    useTime->setAttributedText(getAttributeStringWithStr(data->use_hours.value_or(""), useTime->textColor));

    const double w = cardWidth(), half = w / 2 - 15;
    // Reset first, because a reused row may have hidden or disabled the button for its earlier
    // order.
    otherBtn->setHidden(false);
    otherBtn->setEnabled(true);
    detailBtn->setFrame(CGRectMake(10, 10, half, 40));
    // A missing course_type reads as 0 and passes the last test.
    if (is(data->is_class, "0") && is(data->status, "pay_success") && std::atol(data->course_type.value_or("0").c_str()) != 5) {
        otherBtn->setTitle("发起约课", UIControlStateNormal);
        // Without remaining hours the button shows but cannot be tapped: "0.5" enables it, while
        // "0", a missing value or a text that is no number disables it.
        otherBtn->setEnabled(std::strtod(data->use_hours.value_or("0").c_str(), nullptr) > 0);
    } else if (is(data->status, "wait_for_pay")) {
        otherBtn->setTitle("确认支付", UIControlStateNormal);
    } else if (is(data->status, "wait_for_comment")) {
        otherBtn->setTitle("评价课程", UIControlStateNormal);
    } else {
        // With no action to offer, the details button moves to the middle. On a card 300 wide half
        // is 135: side by side the buttons start at 10 and 155, alone the details button starts at
        // 82.5.
        otherBtn->setHidden(true);
        detailBtn->setFrame(CGRectMake(w / 2 - half / 2, 10, half, 40));
    }
    otherBtn->setFrame(CGRectMake(w / 2 + 5, 10, half, 40));
}

void MyTeacherDetailCell::placeSections() {
    const double w = cardWidth();
    viewOne_->setFrame(CGRectMake(0, 0, w, kTopLineHeight));
    dateLabel->setFrame(CGRectMake(10, 0, w / 2 - 10, kTopLineHeight));
    statusLabel->setFrame(CGRectMake(w / 2, 0, w / 2 - 10, kTopLineHeight));
    lineOne->setFrame(CGRectMake(0, kTopLineHeight - 0.5, w, 0.5));

    const double nameCaption = NSString_utils::stringLengthWithFont("课程名称：", courseNameLabel->font());
    courseNameLabel->setFrame(CGRectMake(10, 0, nameCaption, kCaptionHeight));
    const double nameWidth = w - nameCaption - 10;
    const double nameHeight =
        NSString_utils::stringHeightWithFont(courseName->text(), courseName->font(), CGSizeMake(nameWidth, 1e6));
    courseName->setFrame(CGRectMake(10 + nameCaption, 3, nameWidth, nameHeight));
    // What follows hangs on the name's height: 17 puts the lesson way at 20, ends this section at
    // 44.5 and starts the hours at 74.5.
    const double wayY = 3 + nameHeight;
    const double wayCaption = NSString_utils::stringLengthWithFont("上课方式：", courseWayLabel->font());
    courseWayLabel->setFrame(CGRectMake(10, wayY, wayCaption, 24.5));
    courseWay->setFrame(CGRectMake(10 + wayCaption, wayY, w - wayCaption - 10, 24.5));
    const double twoHeight = wayY + 24.5;
    viewTwo_->setFrame(CGRectMake(0, kTopLineHeight, w, twoHeight));
    lineTwo->setFrame(CGRectMake(0, twoHeight - 0.5, w, 0.5));

    const bool waitingForPay = data && is(data->status, "wait_for_pay");
    // Hidden hours still get their frame; barY below decides whether the bar sits beneath them or
    // takes their place. With no order yet they count as shown.
    viewThree_->setHidden(waitingForPay);
    const double column = w / 3 - 10;
    viewThree_->setFrame(CGRectMake(0, kTopLineHeight + twoHeight, w, kHoursHeight));
    const Ref<UILabel> captions[] = {totalTimeLabel, hasTimeLabel, useTimeLabel};
    const Ref<UILabel> values[] = {totalTime, hasTime, useTime};
    for (int i = 0; i < 3; ++i) {
        // On a card 300 wide the columns are 90 wide and start at 5, 105 and 205, clear of the
        // dividers at 100 and 200.
        const double x = 5 + i * (w / 3);
        captions[i]->setFrame(CGRectMake(x, 0, column, 30));
        values[i]->setFrame(CGRectMake(x, 30, column, 35));
    }
    line1->setFrame(CGRectMake(w / 3, 8, 0.5, 49));
    line2->setFrame(CGRectMake(2 * w / 3, 8, 0.5, 49));
    lineThree->setFrame(CGRectMake(0, kHoursHeight - 0.5, w, 0.5));

    // With the name 17 high the bar starts at 139.5 below the hours and at 74.5 without them,
    // which makes the card 199.5 or 134.5 high.
    const double barY = waitingForPay ? CGRectGetMaxY(viewTwo_->frame()) : CGRectGetMaxY(viewThree_->frame());
    viewFour_->setFrame(CGRectMake(0, barY, w, kBarHeight));
    mainBgView->setFrame(CGRectMake(10, 10, w, CGRectGetMaxY(viewFour_->frame())));
}

void MyTeacherDetailCell::detailBtnClicked() {
    if (auto d = delegate.lock()) d->myTeacherDetailOrderCell(self<MyTeacherDetailCell>());
}

// Looks at the status alone, because loadData has already hidden or disabled the button where the
// action does not apply, for instance on a paid class course.
void MyTeacherDetailCell::otherBtnAction() {
    if (!data) return;
    if (is(data->status, "pay_success")) startClass();
    else if (is(data->status, "wait_for_pay")) payFor();
    else if (is(data->status, "wait_for_comment")) judgeClass();
}

// All three actions send this same message, so the delegate has to read the status from the order
// to tell them apart. The delegate is held weakly; once it is gone, a tap does nothing.
void MyTeacherDetailCell::sendAction() {
    if (auto d = delegate.lock()) d->myTeacherOrderCell_selectedData(self<MyTeacherDetailCell>(), data);
}

void MyTeacherDetailCell::startClass() { sendAction(); }
void MyTeacherDetailCell::payFor() { sendAction(); }
void MyTeacherDetailCell::judgeClass() { sendAction(); }
