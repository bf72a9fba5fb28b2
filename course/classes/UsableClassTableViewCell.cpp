/*
 * Shows one class course as a card and passes taps on its two buttons to a delegate. setUpView
 * creates the subviews, and setData only stores the record and asks for a layout. layoutSubviews
 * then writes the texts through loadViewData, measures them and places everything from the
 * measured widths. The subviews therefore have to exist before the first layout, since both steps
 * use them unchecked.
 */
#include "course/classes/UsableClassTableViewCell.h"

#include <cmath>

#include "app/Base/NSString+utils.h"
#include "foundation/common/UIColor+Util.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "teacher/View/TeacherDetailViewKit.h"

namespace {
Ref<UIColor> hex(const char* text) { return UIColor_Util::colorWithHexString(text); }
// Measures the text on one line, in a box without limits, and rounds up so that a label of this
// width is not a fraction too narrow: 41.2 becomes 42.
double textWidth(const std::string& text, double size) {
    return std::ceil(NSString_utils::stringSizeWithFont(text, UIFont::systemFontOfSize(size), {CGFLOAT_MAX, CGFLOAT_MAX}).width);
}
// Entry i stands beside valueLabels[i], so this order has to match the order in which loadViewData
// fills the values, and the count has to match the arrays of four.
constexpr const char* kCaptions[] = {"班课时长:", "最大人数:", "课程时间:", "上课方式:"};
// The two font sizes serve both to set the fonts and to measure the texts in layoutSubviews;
// changing them in one place only would give wrong widths.
constexpr double kPriceSize = 15, kButtonFontSize = 13, kApplyPadding = 26;

Ref<UIButton> roundButton() {
    auto b = UIButton::buttonWithType(UIButtonTypeCustom);
    b->layer()->cornerRadius = 4;
    b->setClipsToBounds(true);
    b->titleLabel()->setFont(UIFont::systemFontOfSize(kButtonFontSize));
    return b;
}
}  // namespace

void UsableClassTableViewCell::setUpView() {
    setBackgroundColor(hex("ebebed"));
    nameLabel = TeacherDetailViewKit::label(kPriceSize, hex("333333"));
    priceLabel = TeacherDetailViewKit::label(kPriceSize, hex("fd8c00"));
    priceLabel->textAlignment = NSTextAlignmentCenter;
    signLabel = TeacherDetailViewKit::label(11, hex("fd8c00"));
    signLabel->textAlignment = NSTextAlignmentRight;
    signLabel->setText("￥");
    for (size_t i = 0; i < captionLabels.size(); ++i) {
        captionLabels[i] = TeacherDetailViewKit::label(14, UIColor::lightGrayColor());
        captionLabels[i]->setText(kCaptions[i]);
        valueLabels[i] = TeacherDetailViewKit::label(14, hex("333333"));
        contentView()->addSubview(captionLabels[i]);
        contentView()->addSubview(valueLabels[i]);
    }
    detailBtn = roundButton();
    detailBtn->setTitle(std::string("查看详情"), UIControlStateNormal);
    detailBtn->setTitleColor(hex("666666"), UIControlStateNormal);
    detailBtn->setTitleColor(UIColor::whiteColor(), UIControlStateHighlighted);
    detailBtn->setBackgroundColor(UIColor::whiteColor());
    detailBtn->layer()->borderWidth = 0.5;
    detailBtn->layer()->borderColor = hex("9c9c9c");
    detailBtn->addTarget(self<UsableClassTableViewCell>(), &UsableClassTableViewCell::detailBtnAction,
                         UIControlEventTouchUpInside);
    applyBtn = roundButton();
    applyBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    applyBtn->setBackgroundColor(hex("fd8c00"));
    applyBtn->addTarget(self<UsableClassTableViewCell>(), &UsableClassTableViewCell::applyBtnAction, UIControlEventTouchUpInside);
    bottomLine = make<UIView>();
    bottomLine->setBackgroundColor(hex("e5e5e5"));
    for (const auto& v : std::vector<Ref<UIView>>{nameLabel, priceLabel, signLabel, detailBtn, applyBtn, bottomLine})
        contentView()->addSubview(v);
}

// A null record is ignored and the cell keeps the one it had. The labels still show the old texts
// until the next layout.
void UsableClassTableViewCell::setData(const Ref<ClassCourseModel>& data) {
    if (!data) return;
    data_ = data;
    setNeedsLayout();
}

// A missing field becomes an empty string, so an absent class length leaves just the unit "小时" on
// its line.
void UsableClassTableViewCell::loadViewData() {
    if (!data_) return;
    nameLabel->setText(data_->name.value_or(""));
    priceLabel->setText(data_->price.value_or(""));
    valueLabels[0]->setText(data_->course_len_str.value_or("") + "小时");
    valueLabels[1]->setText(data_->max_student.value_or("") + "人");
    valueLabels[2]->setText(data_->str_time.value_or(""));
    valueLabels[3]->setText(data_->lesson_way.value_or(""));
    applyBtn->setTitle("还剩" + std::to_string(data_->placesLeft()) + "个名额   |   立即报名", UIControlStateNormal);
}

void UsableClassTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    // The texts come first because the price and the enrol title are measured below; measured
    // earlier, the frames would fit the previous record.
    loadViewData();
    auto b = bounds();
    contentView()->setFrame(b);
    double w = b.size.width;
    double priceWidth = textWidth(priceLabel->text(), kPriceSize);
    // The 30 is the 10 margin on each side plus 10 for the currency sign. With w 320 and a price
    // 40 wide, the name ends at 260, the sign starts there and the price starts at 270.
    nameLabel->setFrame({10, 0, std::max(0.0, w - 30 - priceWidth), 40});
    priceLabel->setFrame({w - 10 - priceWidth, 0, priceWidth, 40});
    signLabel->setFrame({priceLabel->frame().origin.x - 10, 17, textWidth("￥", 11), 10});
    // Four lines of 20 from 40 leave y at 120, so after the gap the buttons start at 125.
    double y = kLineTop;
    for (size_t i = 0; i < captionLabels.size(); ++i, y += kLineHeight) {
        captionLabels[i]->setFrame({10, y, kCaptionWidth, kLineHeight});
        valueLabels[i]->setFrame({kCaptionWidth, y, 300, kLineHeight});
    }
    // The buttons sit under the lines, past the row's declared height, as the row was drawn.
    y += kButtonGap;
    double applyWidth = textWidth(applyBtn->currentTitle(), kButtonFontSize) + kApplyPadding;
    // The enrol button is placed from the screen's right edge, and the detail button takes what is
    // left. On a 320 screen with an enrol width of 200, applyLeft is 110 and the detail button
    // runs from 10 to 100. The max keeps its width from going negative under a long title.
    double applyLeft = UIScreen::mainScreen()->bounds().size.width - 10 - applyWidth;
    applyBtn->setFrame({applyLeft, y, applyWidth, kButtonHeight});
    detailBtn->setFrame({10, y, std::max(0.0, applyLeft - 10 - 10), kButtonHeight});
    bottomLine->setFrame({10, b.size.height - 0.5, w - 20, 0.5});
}

void UsableClassTableViewCell::detailBtnAction(const Ref<NSObject>&) {
    // The delegate is held weakly, so a tap after its owner has gone does nothing.
    if (auto d = delegate.lock()) d->classTableViewCellDetailBtnAction(self<UsableClassTableViewCell>());
}

void UsableClassTableViewCell::applyBtnAction(const Ref<NSObject>&) {
    if (auto d = delegate.lock()) d->classTableViewCellApplyBtnAction(self<UsableClassTableViewCell>());
}
