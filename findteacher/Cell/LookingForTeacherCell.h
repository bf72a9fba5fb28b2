#pragma once
// A text row of the request form: its title at the left, the value ending 15 pt before the
// arrow (never running into the title), an optional small icon before the value, and a bottom
// hairline on request. The value is the lighter hint grey until the user has chosen one.

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class UIImageView;

class LookingForTeacherCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;

    const Json& data() const { return data_; }
    void setData(const Json& data);
    bool isNeedLine() const { return isNeedLine_; }
    void setIsNeedLine(bool need);
    using UITableViewCell::setHighlighted;
    void setHighlighted(bool highlighted, bool animated) override;

    Ref<UIView> backView;
    Ref<UILabel> titleLabel, infoLabel;
    Ref<UIImageView> turnView, smallImageView;
    Ref<UIView> lineLabel;

    void layoutSubviews() override;
    // The value's colour by the row's "infoColor": "heavy", "dark", or anything else.
    static Ref<UIColor> infoColorFor(const std::string& name);
    // Sets the value's colour until the next layout pass applies the row's "infoColor" again.
    void setInfoLabelTextColor(const Ref<UIColor>& colour);

private:
    Json data_ = Json::object();
    bool isNeedLine_ = true;
};
