#pragma once
// A notice of the message centre: a white card (10 points apart from the next) with the type
// icon, the title, the date at the right and the text of any length below the title.

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class MessageTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;
    void setUpView() override;
    void layoutSubviews() override;

    Ref<UIView> backGroundView;
    Ref<UIImageView> iconImgView;
    Ref<UILabel> titleLbl;
    Ref<UILabel> timeLbl;
    Ref<UILabel> detailLbl;

    // The height the filled cell needs at the table's width, plus the one point of the fitting.
    CGFloat fittingHeightForWidth(CGFloat width);
};
