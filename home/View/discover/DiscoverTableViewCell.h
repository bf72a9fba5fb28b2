#pragma once
// A row of the discover menu: icon, title, a right-aligned grey info text, an orange dot while
// there is news, and the arrow.

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class DiscoverTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;
    void setUpView() override;
    const Json& data() const { return data_; }
    void setData(const Json& row);
    bool isNeedLine = true;
    void setIsNeedLine(bool need) {
        isNeedLine = need;
        setNeedsLayout();
    }
    Ref<UIView> backView, noticeImageView, lineLabel;
    Ref<UIImageView> iconView, turnView;
    Ref<UILabel> titleLabel, infoLabel;
    void layoutSubviews() override;
    void setHighlighted(bool highlighted, bool animated) override;

private:
    Json data_ = Json::object();
};
