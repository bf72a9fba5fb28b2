#pragma once
// One reason of the cancel and appeal screen: its text and a check box, blue and ticked when chosen.

#include <string>

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class CancleClassTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;
    void setUpView() override;
    void layoutSubviews() override;
    void setSelected(bool selected, bool animated) override;

    std::string content;
    Ref<UILabel> contentLabel;
    Ref<UIImageView> checkView;
    Ref<UIView> lineView;
};
