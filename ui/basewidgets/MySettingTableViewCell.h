#pragma once
// A row of the settings pages: a title at the left, an optional icon before it, a grey
// 12-point text at the right before the forward arrow, and a line at the bottom.

#include <string>

#include "platform/foundation/Json.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableViewCell.h"

class MySettingTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;
    void layoutSubviews() override;

    // {"name": title, "subText": the text at the right, "imgName": an icon or ""}.
    void setData(const Json& data);
    void setTitleColor(const Ref<UIColor>& color, const Ref<UIFont>& font);

    Ref<UIImageView> iconView, arrowView;
    Ref<UILabel> nameLabel, subTextLabel;
    Ref<UIView> bottomLine;
};
