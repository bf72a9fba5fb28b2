#pragma once
// The row of the dark list pop-up: an icon named by the row's "url" and its "name" in white,
// with a hairline along the bottom on request. The base table cell of the screens lives in
// the layer above this kit, so the row runs the same two hooks itself: setUpView when made,
// loadViewData on setDic and on every layout pass.
#include "platform/foundation/Json.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableViewCell.h"

class ShowDataListCell : public UITableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "ShowDataListCell";

    using UITableViewCell::UITableViewCell;
    void didInit() override;

    const Json& dic() const { return dic_; }
    void setDic(const Json& dic);
    Ref<UIImageView> IconView;
    Ref<UILabel> label;
    // Shows (true) or removes (false) the bottom hairline; never more than one.
    void IsHaveBoder(bool show);
    const Ref<UIView>& lineView() const { return line_; }

    virtual void setUpView();
    virtual void loadViewData();
    void layoutSubviews() override;

private:
    Json dic_;
    Ref<UIView> line_;
};
