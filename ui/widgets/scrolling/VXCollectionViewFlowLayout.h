#pragma once
// A flow layout whose content is never shorter than `minHeight`.
#include "platform/uikit/scrolling/UICollectionViewFlowLayout.h"

// `size` with its height raised to `minHeight` when that is positive and larger.
CGSize raisedToMinHeight(CGSize size, double minHeight);

class VXCollectionViewFlowLayout : public UICollectionViewFlowLayout {
public:
    using UICollectionViewFlowLayout::UICollectionViewFlowLayout;
    // Points; 0 or less: no minimum.
    double minHeight = 0;

    CGSize collectionViewContentSize() override;
};
