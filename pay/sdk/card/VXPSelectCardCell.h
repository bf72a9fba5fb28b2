#pragma once
// One row of the card choice: a bound card (icon, "title number", its check mark) or, without a
// card, the add-card row. Dimmed, its title takes the light text colour.

#include "pay/sdk/models/VXPPayCardModel.h"
#include "pay/sdk/ui/VXPEnableImageView.h"
#include "pay/sdk/ui/VXPEnableLabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class VXPSelectCardCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;

    bool vxpUnabled() const { return vxpUnabled_; }
    void setVxpUnabled(bool unabled);
    Ref<VXPEnableImageView> iconImgView;
    Ref<VXPEnableLabel> titleLbl;
    Ref<VXPEnableImageView> selectImgView;

    void setModel(const Ref<VXPPayCardModel>& card, int64_t currCardId);
    void layoutSubviews() override;

private:
    bool vxpUnabled_ = false;
};
