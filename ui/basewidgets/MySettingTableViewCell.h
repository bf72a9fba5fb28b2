#pragma once
// A row of the settings pages: a title at the left, an optional icon before it, a grey
// 12-point text that ends 15 points before the forward arrow, and a separator at the bottom.
// The texts come from `data` at every layout pass, so a reused row shows its new values.

#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class MySettingTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;
    void setUpView() override;
    void layoutSubviews() override;

    // {"name": title, "subText": the text at the right, "imgName": an icon or ""}; either may be
    // missing.
    const Json& data() const { return data_; }
    void setData(const Json& data);
    void setTitleColor(const Ref<UIColor>& color, const Ref<UIFont>& font);
    void setInfoLabelTextColor(const Ref<UIColor>& color);

    bool isNeedLine = false;
    bool isHideArrow = false;

    Ref<UIView> backView;
    Ref<UIImageView> iconView, arrowView;
    Ref<UILabel> nameLabel, subTextLabel, bottomLine;

private:
    Json data_ = Json::object();
};
