#pragma once
// The 45-point row of the favourites' kind drop-down: the kind's name, turning blue with a
// checkmark while the row is selected or highlighted.

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class CollectionTypeTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;

    Ref<UILabel> typeLabel;
    Ref<UIImageView> selectedImageView;
    Ref<UIView> lineView;

    void setData(const std::string& text);

    void setUpView() override;
    void layoutSubviews() override;
    void setSelected(bool selected, bool animated) override;
    void setHighlighted(bool highlighted, bool animated) override;

private:
    void placeViews();
    void mark(bool on);
};
