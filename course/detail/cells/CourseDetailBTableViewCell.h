#pragma once
// An earlier related-course row design: a two-line title, a description line, the price with its
// small "￥", a "立刻报名" mark that takes no touches and a bottom hairline. It fills itself with
// fixed sample texts; the details tab's related courses use the teacher course row instead.

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class CourseDetailBTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;
    static constexpr double kHeight = 90, kButtonWidth = 57, kButtonHeight = 26;
    static double height() { return kHeight; }

    Ref<UILabel> titleLabel, descLabel, signLabel, priceLabel;
    Ref<UIButton> enrolButton;
    Ref<UIView> bottomLine;

    void setUpView() override;
    void layoutSubviews() override;
};
