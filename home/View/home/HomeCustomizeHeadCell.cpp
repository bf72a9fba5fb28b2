/*
 * Builds the head and foot rows around the personalised courses. The head row is one large button:
 * its own caption and arrow stand on the right, two passive labels on the left, and a tap anywhere
 * goes through headTapped to the delegate. setData and setUpdateDate fill it separately, in either
 * order, once setUpView has made the views. The foot row shows a fixed line and takes no data.
 */
#include "home/View/home/HomeCustomizeHeadCell.h"

#include "app/Base/NSString+utils.h"
#include "home/View/home/HomeMetrics.h"
#include "platform/foundation/time/NSDateFormatter.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIView+Borders.h"

using namespace UIColor_VXCommon;

namespace {
Ref<UILabel> leftLabel(CGRect frame, CGFloat size, const Ref<UIColor>& color) {
    auto l = make<UILabel>(frame);
    l->setFont(UIFont::systemFontOfSize(size));
    l->textColor = color;
    // Touches on the label fall through to the button that contains it, so the whole row stays
    // tappable.
    l->userInteractionEnabled = false;
    return l;
}
}  // namespace

void HomeCustomizeHeadView::didInit() {
    UIButton::didInit();
    contentHorizontalAlignment = UIControlContentHorizontalAlignmentRight;
    adjustsImageWhenDisabled = false;
    setBackgroundColor(UIColor::whiteColor());
    setTitleColor(vx_blue(), UIControlStateNormal);
    titleLabel()->setFont(UIFont::systemFontOfSize(12));
    setImage(UIImage::imageNamed("ic_arrow_next_gray_n"), UIControlStateNormal);
    textLabel = leftLabel({10, 5, 60, 33}, 15, vx_grey_600());
    textLabel->setText("为你定制");
    addSubview(textLabel);
    updateTimeLabel = leftLabel({77, 5, 80, 33}, 12, vx_grey_400());
    addSubview(updateTimeLabel);
}

void HomeCustomizeHeadView::setTitle(const std::optional<std::string>& title, UIControlState state) {
    UIButton::setTitle(title, state);
    auto image = imageForState(UIControlStateNormal);
    CGFloat w = image ? image->size().width : 0;
    // The arrow is moved behind the caption by equal and opposite insets: with an 8 pt arrow and a
    // 48 pt caption, the caption moves 24 left and the arrow 38 right. This depends on the
    // caption's width, so it is done again for each new title.
    CGFloat t = NSString_utils::stringLengthWithFont(title.value_or(""), titleLabel()->font());
    titleEdgeInsets = {0, -(w + 16), 0, w + 16};
    imageEdgeInsets = {0, t - 10, 0, -(t - 10)};
    setNeedsLayout();
}

void HomeCustomizeHeadCell::setUpView() {
    setBackgroundColor(UIColor::clearColor());
    contentView()->setBackgroundColor(UIColor::clearColor());
    CGRect b = bounds();
    // Leaves 5 pt of clear space on top, so a row of 48 pt shows a white bar of 43.
    headView = make<HomeCustomizeHeadView>(CGRect{0, 5, b.size.width, b.size.height - 5});
    headView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    UIView_Borders::addBottomBorderWithHeight(headView, HomeMetrics::pixel(), vx_grey_200());
    headView->addTarget(self<HomeCustomizeHeadCell>(), &HomeCustomizeHeadCell::headTapped, UIControlEventTouchUpInside);
    contentView()->addSubview(headView);
}

void HomeCustomizeHeadCell::setData(const Ref<HomeThemeModel>& data) {
    // Compares pointers, so setting the same model again does nothing. The caption is fixed and
    // takes nothing from the model.
    if (data == data_) return;
    data_ = data;
    headView->setTitle(std::string("选择兴趣"), UIControlStateNormal);
}

std::string HomeCustomizeHeadCell::updateText(const NSDate& date) {
    auto formatter = make<NSDateFormatter>();
    // Hours run from 00 to 23 with two digits, so five past nine in the morning gives "09:05已更新".
    formatter->setDateFormat("HH:mm");
    return formatter->stringFromDate(date) + "已更新";
}

void HomeCustomizeHeadCell::setUpdateDate(const std::optional<NSDate>& date) {
    // No date leaves the shown time as it is, and the same instant is not formatted again.
    // updateDate_ is tested before it is read because it is empty until the first date arrives.
    if (!date || (updateDate_ && updateDate_->timeIntervalSince1970() == date->timeIntervalSince1970())) return;
    updateDate_ = date;
    headView->updateTimeLabel->setText(updateText(*date));
}

void HomeCustomizeHeadCell::headTapped() {
    // The delegate is held weakly; once it is gone, a tap does nothing.
    if (auto d = delegate.lock()) d->homeCustomizeHeadCellClickMoreButton(self<HomeCustomizeHeadCell>());
}

void HomeCustomizeFootCell::setUpView() {
    footerView = make<UIView>(bounds());
    footerView->setBackgroundColor(UIColor::whiteColor());
    footerView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    contentView()->addSubview(footerView);
    // The label fills the footer and both stretch with the row, so the centred text stays centred
    // at other sizes.
    footerLabel = make<UILabel>(footerView->bounds());
    footerLabel->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    footerLabel->setFont(UIFont::systemFontOfSize(12));
    footerLabel->textColor = vx_grey_400();
    footerLabel->textAlignment = NSTextAlignmentCenter;
    footerLabel->setText("今天就这些啦，明天有更多精彩内容:）");
    footerView->addSubview(footerLabel);
}
