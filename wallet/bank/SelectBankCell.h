#pragma once
// One saved quick-pay card of the card choice: the bank's logo and "<bank>尾号<last digits>".

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class SelectBankCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;

    Ref<UIImageView> iconView;
    Ref<UILabel> titleLabel;
    Ref<UIView> lineView;
    Json dataArr = Json::object();  // the card

    void didInit() override;
    void layoutSubviews() override;

private:
    std::string loadedIcon_;
};
