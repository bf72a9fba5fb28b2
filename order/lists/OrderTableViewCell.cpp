/*
 * Shows one order as a table row and reports button taps to a weakly held delegate. setUpView
 * creates the views once, setData stores the order and requests layout, and layoutSubviews fills
 * in texts, images, status and button before placeViews sets the frames. That order matters,
 * because the name's width and the icon beside it depend on the content just filled in. As rows
 * are reused, each fill also resets what an earlier order may have left behind.
 */
#include "order/lists/OrderTableViewCell.h"

#include <algorithm>
#include <cstdio>

#include "order/OrderColors.h"
#include "order/OrderText.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UILabel+utils.h"

namespace {

constexpr CGFloat kOrderCellTimeHeight = 24, kStripHeight = 40, kNameMaxWidth = 120;

// Returns a line without a frame; placeViews gives it its half-point height.
Ref<UIView> cellHairline() {
    auto line = make<UIView>();
    line->setBackgroundColor(orderRGB(229, 229, 229));
    return line;
}

std::string orderCellText(const std::optional<std::string>& v) { return v.value_or(""); }

// Server flags come as text. A missing value is false, the three listed spellings are true, and
// any other text counts as true if orderInteger reads a non-zero number from it.
bool truthy(const std::optional<std::string>& v) {
    if (!v) return false;
    return *v == "true" || *v == "yes" || *v == "YES" || orderInteger(v) != 0;
}

}  // namespace

std::string OrderTableViewCell::statusText(const std::optional<std::string>& status) {
    struct Row {
        const char* status;
        const char* text;
    };
    // Keys are distinct, so the order of the rows has no effect. A further status needs an entry
    // here for its text and, if the user can act on it, a branch in fillButton.
    static const Row rows[] = {
        {"canceled", "已取消"},  {"wait_for_pay", "待支付"}, {"appeal_over", "已处理"},      {"pay_failed", "支付失败"},
        {"appealing", "申诉中"}, {"closed", "已关闭"},       {"wait_for_comment", "待评价"}, {"normal_over", "已完成"},
    };
    if (!status) return "";
    for (const auto& row : rows)
        if (*status == row.status) return row.text;
    return "";
}

void OrderTableViewCell::setUpView() {
    setBackgroundColor(UIColor::whiteColor());
    contentView()->setBackgroundColor(UIColor::whiteColor());
    topLine = cellHairline(), middleLine = cellHairline(), bottomLine = cellHairline();

    timeLabel = orderLabel(12, orderRGB(102, 102, 102));
    classTypeLabel = orderLabel(11, UIColor::whiteColor(), NSTextAlignmentCenter);
    // The tag's text is fixed; layoutSubviews just shows or hides the label per order.
    classTypeLabel->setText("班课");
    classTypeLabel->setBackgroundColor(orderRGB(68, 213, 11));
    classTypeLabel->layer()->cornerRadius = 2;
    // Without clipping, the label's background would be drawn past the rounded corners.
    classTypeLabel->setClipsToBounds(true);

    // The frame matters before placeViews first runs: layoutSubviews derives the size of the
    // avatar to download from this width, and a zero width would ask for an image of 0 pixels.
    avatorImageView = make<AsynImageView>(CGRectMake(10, kOrderCellTimeHeight + 0.5 + 10, 60, 60));
    // Half of the 60-point side, which makes the picture a circle. A new avatar size must be
    // changed here, in the frame above and in placeViews.
    avatorImageView->layer()->cornerRadius = 30;
    avatorImageView->setClipsToBounds(true);
    avatorImageView->contentMode = UIViewContentModeScaleAspectFill;
    sexImageView = make<UIImageView>();

    nameLabel = orderLabel(16, orderRGB(51, 51, 51));
    courseStateLabel = orderLabel(16, orderRGB(51, 51, 51), NSTextAlignmentRight);
    buyCourseLabel = orderLabel(13, orderRGB(102, 102, 102));
    buyCourseContentLabel = orderLabel(13, orderRGB(51, 51, 51));
    buyCourseContentLabel->setNumberOfLines(2);
    moneyLabel = orderLabel(13, orderRGB(51, 51, 51), NSTextAlignmentRight);
    countLabel = orderLabel(12, orderRGB(102, 102, 102), NSTextAlignmentRight);

    bottomStrip = make<UIView>();
    bottomStrip->setBackgroundColor(orderRGB(248, 248, 249));
    allMoneyLabel = orderLabel(12, orderRGB(51, 51, 51));
    actionbtn = UIButton::buttonWithType(UIButtonTypeCustom);
    actionbtn->setBackgroundImage(orderStretchedImage("btn_deepblue_normal"), UIControlStateNormal);
    actionbtn->setTitle(std::string(), UIControlStateNormal);
    actionbtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    actionbtn->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    actionbtn->addTarget(self<OrderTableViewCell>(), &OrderTableViewCell::actionBtnAction, UIControlEventTouchUpInside);
    bottomStrip->addSubview(allMoneyLabel);
    bottomStrip->addSubview(actionbtn);

    // The adding order is the stacking order. bottomLine comes last because it shares the lowest
    // half point with bottomStrip and would be covered otherwise. The total and the button are
    // already inside the strip.
    for (const Ref<UIView>& v : std::initializer_list<Ref<UIView>>{
             topLine, timeLabel, classTypeLabel, middleLine, avatorImageView, nameLabel, sexImageView, courseStateLabel,
             buyCourseLabel, buyCourseContentLabel, moneyLabel, countLabel, bottomStrip, bottomLine})
        contentView()->addSubview(v);
}

void OrderTableViewCell::setData(const Ref<OrderModel>& data) {
    if (!data) return;
    data_ = data;
    // Marks the row instead of filling it at once, so several calls before the next layout pass
    // cost one fill, with the latest order.
    setNeedsLayout();
}

// The rows' places, relative to the content view and to each other.
void OrderTableViewCell::placeViews() {
    const CGSize size = contentView()->bounds().size;
    // A content view that has no height yet would put the strip at -40; the standard row height
    // stands in until the real one is known.
    const CGFloat w = size.width, h = size.height > 0 ? size.height : kRowHeight;
    topLine->setFrame(CGRectMake(0, 0, w, 0.5));
    // Ends 50 points from the right edge, leaving a gap of 10 before the class tag, which starts
    // 40 points from it.
    timeLabel->setFrame(CGRectMake(5, 0, w - 5 - 50, kOrderCellTimeHeight));
    classTypeLabel->setFrame(CGRectMake(w - 10 - 30, 5, 30, 15));
    middleLine->setFrame(CGRectMake(0, kOrderCellTimeHeight, w, 0.5));
    // The area under the time row starts at 24.5, so the avatar spans 34.5 to 94.5 and clears the
    // strip, which begins at 115 in a row of 155.
    const CGFloat below = kOrderCellTimeHeight + 0.5;
    avatorImageView->setFrame(CGRectMake(10, below + 10, 60, 60));
    const CGFloat x = CGRectGetMaxX(avatorImageView->frame()) + 5;
    // The label is as wide as its text, up to 120, so that the sex icon follows the name directly.
    // Starting at 75, a name 48 wide ends at 123 with the icon at 128; a name 200 wide is cut to
    // 120 and the icon goes to 200.
    const CGFloat nameWidth = std::min<CGFloat>(UILabel_utils::labelLength(nameLabel, nameLabel->text()), kNameMaxWidth);
    nameLabel->setFrame(CGRectMake(x, below + 14, std::max<CGFloat>(0, nameWidth), 18));
    const CGFloat sexWidth = std::min<CGFloat>(sexImageView->image() ? sexImageView->image()->size().width : 16, 16);
    sexImageView->setFrame(
        CGRectMake(CGRectGetMaxX(nameLabel->frame()) + 5, CGRectGetMidY(nameLabel->frame()) - 8, sexWidth, 16));
    courseStateLabel->setFrame(CGRectMake(w - 10 - 100, below + 15, 100, 16));
    buyCourseLabel->setFrame(CGRectMake(x, CGRectGetMaxY(nameLabel->frame()) + 5, 80, 14));
    // Two lines have to fit above the strip: the label runs from 78 to 114, one point short of the
    // strip's top at 115. Larger gaps or fonts above it need a taller row.
    buyCourseContentLabel->setFrame(CGRectMake(x, CGRectGetMaxY(buyCourseLabel->frame()) + 2.5, w - 85 - x, 36));
    moneyLabel->setFrame(CGRectMake(w - 10 - 100, CGRectGetMaxY(buyCourseLabel->frame()) + 5, 100, 12));
    countLabel->setFrame(CGRectMake(w - 10 - 70, CGRectGetMaxY(moneyLabel->frame()) + 2.5, 70, 12));
    bottomStrip->setFrame(CGRectMake(0, h - kStripHeight, w, kStripHeight));
    actionbtn->setFrame(CGRectMake(w - 10 - 65, (kStripHeight - 28) / 2, 65, 28));
    // Uses the button's frame, so the button must be placed first. At a width of 320 the button
    // starts at 245 and this label spans 5 to 235, leaving 10 between them.
    allMoneyLabel->setFrame(CGRectMake(5, 0, std::max<CGFloat>(0, actionbtn->frame().origin.x - 10 - 5), kStripHeight));
    bottomLine->setFrame(CGRectMake(0, h - 0.5, w, 0.5));
}

void OrderTableViewCell::layoutSubviews() {
    // The base layout comes first because placeViews reads the content view's size.
    BaseTableViewCell::layoutSubviews();
    if (data_) {
        timeLabel->setText(orderCellText(data_->create_time));
        const auto& teacher = data_->user;
        auto placeholder = UIImage::imageNamed("ic_my_defaultavatar_n");
        if (teacher && teacher->avatar_url && !teacher->avatar_url->empty()) {
            // Asks for the picture in device pixels: at scale 2 the 60-point view gives 120, and
            // the suffix contains 120w_120h.
            const int pixels = static_cast<int>(UIScreen::mainScreen()->scale() * avatorImageView->frame().size.width);
            char suffix[64];
            std::snprintf(suffix, sizeof suffix, "@1e_%dw_%dh_1c_0i_1o_90Q_1x.png", pixels, pixels);
            avatorImageView->setImageWithURL(NSURL::URLWithString(*teacher->avatar_url + suffix), placeholder);
        } else {
            // The call is needed even without a URL, or a reused row would keep the previous
            // teacher's picture.
            avatorImageView->setImageWithURL(nullptr, placeholder);
        }
        nameLabel->setText(teacher ? orderCellText(teacher->name) : "");
        // The man icon needs the value 1; any other value, or no teacher, gives the other icon.
        const bool male = teacher && orderInteger(teacher->sex) == 1;
        sexImageView->setImage(UIImage::imageNamed(male ? "ic_sex_man" : "ic_sex_woman"));
        buyCourseLabel->setText("购买课程:");
        // Course name "数学" with hours "2" reads "数学,2小时"; missing values leave their place empty.
        buyCourseContentLabel->setText(orderCellText(data_->course_name) + "," + orderCellText(data_->hours) + "小时");
        char money[64];
        std::snprintf(money, sizeof money, "￥%.2f", orderNumber(data_->price));
        moneyLabel->setText(money);
        countLabel->setText("×" + orderCellText(data_->hours));
        char total[64];
        std::snprintf(total, sizeof total, "%.2f", orderNumber(data_->pay_money));
        const auto orange = orderRGB(253, 140, 0);
        allMoneyLabel->setAttributedText(orderStyledText({{"总价:", UIFont::systemFontOfSize(10), orderRGB(51, 51, 51)},
                                                          {"￥", UIFont::systemFontOfSize(10), orange},
                                                          {std::string(total) + "  ", UIFont::systemFontOfSize(14), orange}}));
        // Class orders show the tag and other orders the status text. Both flags are set on each
        // pass so that a reused row can switch either way.
        const bool isClass = truthy(data_->is_class);
        classTypeLabel->setHidden(!isClass);
        courseStateLabel->setHidden(isClass);
        fillStatus();
        fillButton();
    }
    placeViews();
    // Runs after placeViews, so the label has its final text and frame when it is aligned.
    if (data_) UILabel_utils::alignTop(buyCourseContentLabel);
}

void OrderTableViewCell::fillStatus() {
    // Rows are reused: an earlier styled text must not carry over.
    courseStateLabel->setAttributedText(nullptr);
    // Returns to the size from setUpView, since the hours text below is set in 12 points.
    courseStateLabel->setFont(UIFont::systemFontOfSize(16));
    if (data_->status && *data_->status == "pay_success") {
        char hours[64];
        std::snprintf(hours, sizeof hours, "%.1f小时", orderNumber(data_->available_hours));
        const auto font = UIFont::systemFontOfSize(12);
        courseStateLabel->setAttributedText(
            orderStyledText({{"剩余课时:", font, orderRGB(102, 102, 102)}, {hours, font, orderRGB(51, 51, 51)}}));
        // Leaving here matters: statusText has no entry for pay_success, and setting its empty
        // result would wipe the hours.
        return;
    }
    courseStateLabel->setText(statusText(data_->status));
}

void OrderTableViewCell::fillButton() {
    // Starts hidden with a neutral look, and the branches below show the button where the order's
    // status offers an action.
    actionbtn->setHidden(true);
    actionbtn->setEnabled(true);
    actionbtn->layer()->cornerRadius = 0;
    actionbtn->layer()->borderWidth = 0;
    actionbtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    const std::string status = orderCellText(data_->status);
    if (status == "wait_for_pay" || status == "pay_failed") {
        actionbtn->setBackgroundImage(orderStretchedImage("btn_orange_normal"), UIControlStateNormal);
        actionbtn->setTitle(std::string("确认支付"), UIControlStateNormal);
        actionbtn->setHidden(false);
    } else if (status == "pay_success" && !truthy(data_->is_class)) {
        actionbtn->setBackgroundImage(orderStretchedImage("btn_deepblue_normal"), UIControlStateNormal);
        actionbtn->setTitle(std::string("发起约课"), UIControlStateNormal);
        actionbtn->setHidden(false);
        // Booking needs at least half an hour left: with 0.5 the button works, with 0.4 it is
        // shown but disabled.
        actionbtn->setEnabled(orderNumber(data_->available_hours) >= 0.5);
    }
}

void OrderTableViewCell::actionBtnAction(const Ref<UIButton>&) {
    // A tap after the delegate is gone does nothing. data_ is null if no order was ever set, so a
    // receiver has to allow for that.
    if (auto receiver = delegate_.lock()) receiver->orderTableViewCell_selectedData(self<OrderTableViewCell>(), data_);
}
