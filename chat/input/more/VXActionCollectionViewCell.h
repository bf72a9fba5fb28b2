#pragma once
// One action of the chat's more panel: its picture over its title.

#include "platform/uikit/scrolling/UICollectionViewCell.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class VXActionCollectionViewCell : public UICollectionViewCell {
public:
    static constexpr const char* kIdentifier = "VXActionCollectionViewCell";
    using UICollectionViewCell::UICollectionViewCell;
    void didInit() override;

    Ref<UIImageView> imageView;
    Ref<UILabel> nameLabel;
};
