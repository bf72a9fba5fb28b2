#pragma once
// One row of the personal tab: icon, title, an optional second line (the current class), the
// right-hand info text, the grey arrow, two orange dots and the bottom separator. The entry is a
// dictionary of texts: "name", "icon", "subText", and for the current-class row "isClass"
// (the live flag) and "subtitle".

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class NewMyprofileTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;
    void setUpView() override;
    void layoutSubviews() override;
    void setHighlighted(bool highlighted, bool animated) override;

    const Json& data() const { return data_; }
    void setData(const Json& entry);

    bool isNeedLine = false;
    bool isNeedPadge() const { return isNeedPadge_; }
    // Shows or hides the title's dot at once.
    void setIsNeedPadge(bool need);
    bool isNeedPadgeMyClass = false;
    bool isVideoClass = false;
    Ref<UIImageView> turnView;

    Ref<UIView> backView, pointView, myClassPointView;
    Ref<UIImageView> iconView;
    Ref<UILabel> titleLabel, infoLabel, subTitleLable, lineLabel;

private:
    Json data_ = Json::object();
    bool isNeedPadge_ = false;
};
