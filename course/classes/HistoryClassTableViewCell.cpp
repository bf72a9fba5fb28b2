/*
 * Builds the row's labels and buttons once in setUpView, then fills them from the model and places
 * them by hand. setData stores the model, copies its texts and asks for a layout, because the
 * price's measured width decides how much room the name gets. A press on the detail button goes to
 * the delegate with the cell itself, from which the receiver reads the course.
 */
#include "course/classes/HistoryClassTableViewCell.h"

#include <cmath>

#include "app/Base/NSString+utils.h"
#include "foundation/common/UIColor+Util.h"
#include "platform/uikit/text/UIFont.h"
#include "teacher/View/TeacherDetailViewKit.h"

namespace {
// Measures the text on one unbounded line and rounds up, so 40.2 becomes 41 and a label of that
// width does not cut off its text.
double textWidth(const std::string& text, double size) {
    return std::ceil(NSString_utils::stringSizeWithFont(text, UIFont::systemFontOfSize(size), {CGFLOAT_MAX, CGFLOAT_MAX}).width);
}
}  // namespace

void HistoryClassTableViewCell::setUpView() {
    setBackgroundColor(UIColor::whiteColor());
    selectionStyle = UITableViewCellSelectionStyleNone;
    nameLabel = TeacherDetailViewKit::label(15, UIColor_Util::colorWithHexString("333333"));
    priceLabel = TeacherDetailViewKit::label(15, UIColor_Util::colorWithHexString("666666"));
    priceLabel->textAlignment = NSTextAlignmentCenter;
    signLabel = TeacherDetailViewKit::label(11, UIColor_Util::colorWithHexString("666666"));
    signLabel->textAlignment = NSTextAlignmentRight;
    signLabel->setText("￥");
    timeTitleLabel = TeacherDetailViewKit::label(14, UIColor::lightGrayColor());
    timeTitleLabel->setText("课程时间:");
    timeLabel = TeacherDetailViewKit::label(14, UIColor_Util::colorWithHexString("333333"));

    buttonView = make<UIView>();
    buttonView->layer()->borderWidth = 0.5;
    buttonView->layer()->borderColor = UIColor_Util::colorWithHexString("9c9c9c");
    buttonView->layer()->cornerRadius = 4;
    // Clipping lets the frame's rounded corners cut the square corners of the coloured detail
    // button inside it.
    buttonView->setClipsToBounds(true);
    stateBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    stateBtn->userInteractionEnabled = false;
    stateBtn->setTitleColor(UIColor_Util::colorWithHexString("666666"), UIControlStateNormal);
    stateBtn->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    detailBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    detailBtn->setTitle(std::string("查看详情"), UIControlStateNormal);
    detailBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    detailBtn->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    detailBtn->setBackgroundColor(UIColor_Util::colorWithHexString("437cbe"));
    detailBtn->addTarget(self<HistoryClassTableViewCell>(), &HistoryClassTableViewCell::detailBtnAction,
                         UIControlEventTouchUpInside);
    buttonView->addSubview(stateBtn);
    buttonView->addSubview(detailBtn);
    bottomLine = make<UIView>();
    bottomLine->setBackgroundColor(UIColor_Util::colorWithHexString("e5e5e5"));
    for (const auto& v :
         std::vector<Ref<UIView>>{nameLabel, priceLabel, signLabel, timeTitleLabel, timeLabel, buttonView, bottomLine})
        contentView()->addSubview(v);
}

// A null model is ignored and the row keeps what it showed. The model is stored first because
// loadViewData and getState read it from data_.
void HistoryClassTableViewCell::setData(const Ref<ClassCourseModel>& data) {
    if (!data) return;
    data_ = data;
    loadViewData();
    setNeedsLayout();
}

// Missing fields become empty text, so values from an earlier model do not linger.
void HistoryClassTableViewCell::loadViewData() {
    if (!data_) return;
    nameLabel->setText(data_->name.value_or(""));
    priceLabel->setText(data_->price.value_or(""));
    timeLabel->setText(data_->str_time.value_or(""));
    stateBtn->setTitle(getState(), UIControlStateNormal);
}

void HistoryClassTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    auto b = bounds();
    contentView()->setFrame(b);
    double w = b.size.width;
    // The size passed here must match the price label's font in setUpView, or the frame will not
    // fit the text.
    double priceWidth = textWidth(priceLabel->text(), 15);
    // The 30 covers both side margins and 10 points for the currency sign. With a width of 320 and
    // a price of 40, the name spans 10 to 260, the sign starts at 260 and the price runs from 270
    // to 310. A very wide price leaves the name at zero width instead of a negative one.
    nameLabel->setFrame({10, 0, std::max(0.0, w - 30 - priceWidth), 40});
    priceLabel->setFrame({w - 10 - priceWidth, 0, priceWidth, 40});
    signLabel->setFrame({priceLabel->frame().origin.x - 10, 17, textWidth("￥", 11), 10});
    timeTitleLabel->setFrame({10, 40, 80, 20});
    timeLabel->setFrame({80, 40, 300, 20});
    buttonView->setFrame({10, 65, w - 20, 35});
    // The two buttons share the framed width equally: a row of 320 gives 300 inside the margins
    // and 150 for each.
    double half = (w - 20) / 2;
    stateBtn->setFrame({0, 0, half, 35});
    detailBtn->setFrame({half, 0, half, 35});
    bottomLine->setFrame({10, b.size.height - 0.5, w - 20, 0.5});
}

void HistoryClassTableViewCell::detailBtnAction(const Ref<NSObject>&) {
    // The delegate is held weakly, so once it is gone a press does nothing.
    if (auto d = delegate.lock()) d->classTableViewCellDetailBtnAction(self<HistoryClassTableViewCell>());
}
