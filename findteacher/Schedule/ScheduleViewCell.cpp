/*
 * Draws one bordered label over the whole cell and recolours it on selection when that is switched
 * on. The owner has to set the colours before a selection arrives, because setSelected reads the
 * stored ones.
 */
#include "findteacher/Schedule/ScheduleViewCell.h"

#include "platform/uikit/text/UIFont.h"

void ScheduleViewCell::didInit() {
    UICollectionViewCell::didInit();
    textColor_ = UIColor::colorWithWhite(0.2, 1);
    textLabel = make<UILabel>(contentView()->bounds());
    textLabel->setFont(UIFont::systemFontOfSize(14));
    textLabel->textColor = textColor_;
    textLabel->textAlignment = NSTextAlignmentCenter;
    textLabel->setBackgroundColor(UIColor::clearColor());
    textLabel->layer()->borderWidth = 0.5;
    textLabel->layer()->borderColor = UIColor::colorWithRed(229 / 255.0, 229 / 255.0, 229 / 255.0, 1);
    contentView()->addSubview(textLabel);
}

void ScheduleViewCell::layoutSubviews() {
    UICollectionViewCell::layoutSubviews();
    // The cell's size can change after didInit measured it, so the label is fitted again on each
    // layout pass.
    textLabel->setFrame(contentView()->bounds());
}

void ScheduleViewCell::setText(const std::string& text) { textLabel->setText(text); }

void ScheduleViewCell::setTextColor(const Ref<UIColor>& color) {
    textColor_ = color;
    textLabel->textColor = color;
}

void ScheduleViewCell::setSelected(bool selected) {
    UICollectionViewCell::setSelected(selected);
    // With colouring off the label keeps whatever colours it had, also when a selection ends.
    if (!isShowHightLight_) return;
    textLabel->textColor = selected ? textHightLightColor_ : textColor_;
    textLabel->setBackgroundColor(selected && backgroundHightLightColor_ ? backgroundHightLightColor_ : UIColor::clearColor());
}
