#pragma once
// A section header of the channel editor: one left-aligned label.

#include "platform/uikit/scrolling/UICollectionViewCell.h"
#include "platform/uikit/text/UILabel.h"

class NewsEditChannelsHeaderView : public UICollectionReusableView {
public:
    using UICollectionReusableView::UICollectionReusableView;
    void didInit() override;
    void layoutSubviews() override;
    Ref<UILabel> textLabel;
};
