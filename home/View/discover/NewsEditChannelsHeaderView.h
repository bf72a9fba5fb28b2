#pragma once
// A section header of the channel editor: one left-aligned label.

#include "platform/uikit/UICollectionViewCell.h"
#include "platform/uikit/UILabel.h"

class NewsEditChannelsHeaderView : public UICollectionReusableView {
public:
    using UICollectionReusableView::UICollectionReusableView;
    void didInit() override;
    void layoutSubviews() override;
    Ref<UILabel> textLabel;
};
