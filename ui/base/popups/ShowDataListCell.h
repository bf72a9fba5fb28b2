#pragma once
// The row of the dark list pop-up: an icon named by the row's "url" and its "name" in white,
// with a hairline along the bottom on request. The base cell builds it (setUpView); it fills
// itself (loadViewData) on setDic and on every layout pass.
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class ShowDataListCell : public BaseTableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "ShowDataListCell";

    using BaseTableViewCell::BaseTableViewCell;

    const Json& dic() const { return dic_; }
    void setDic(const Json& dic);
    Ref<UIImageView> IconView;
    Ref<UILabel> label;
    // Shows (true) or removes (false) the bottom hairline; never more than one.
    void IsHaveBoder(bool show);
    const Ref<UIView>& lineView() const { return line_; }

    void setUpView() override;
    void loadViewData() override;
    void layoutSubviews() override;

private:
    Json dic_;
    Ref<UIView> line_;
};
