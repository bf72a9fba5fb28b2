#pragma once
// The vote's validity row: "投票有效期", the chosen text right-aligned before an arrow.

#include <string>

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class BBSVoteValidityCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    Ref<UILabel> validityLabel, timeLabel;
    Ref<UIImageView> rowImageView;

    void didInit() override;
    void setUpValidityView();
    void setTimeLabelText(const std::string& text);
    void layoutSubviews() override;
};
