#pragma once
// One selectable row of the order pay form, a card or a pay way: its image, its title and at
// the right either the selection box or a fixed image.

#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class SelectPayWayCell : public UIButton {
public:
    using UIButton::UIButton;

    // Shown at the right in place of the selection box; empty means the box.
    std::string turnImageName;
    // The row's styled title when it has no "title" (a dictionary holds no styled text).
    Ref<NSAttributedString> attributedText;
    Ref<UIImageView> leftImageView, rightImageView;
    Ref<UILabel> wayTitleLabel;

    const Json& dataDic() const { return dataDic_; }
    // A null row changes nothing.
    void setDataDic(const Json& row);
    void setSelected(bool selected) override;
    void didInit() override;
    void layoutSubviews() override;

private:
    void showRightImage();
    Json dataDic_ = Json::object();
};
