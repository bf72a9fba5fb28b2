#pragma once
// A destination in the share panel's grid: the icon above its title.
#include "account/share/VXShareItem.h"
#include "platform/uikit/scrolling/UICollectionViewCell.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class VXShareItemCell : public UICollectionViewCell {
public:
    using UICollectionViewCell::UICollectionViewCell;
    void didInit() override;
    Ref<VXShareItem> item() const { return item_; }
    void setItem(const Ref<VXShareItem>& item);
    Ref<UIImageView> imageView;
    Ref<UILabel> titleLabel;
    void layoutSubviews() override;

private:
    Ref<VXShareItem> item_;
};
