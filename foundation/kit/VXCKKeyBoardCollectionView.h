#pragma once
// A collection view that keeps its edited field above the keyboard.
#include "foundation/kit/detail/KeyboardAwareView.h"
#include "platform/uikit/scrolling/UICollectionView.h"

class VXCKKeyBoardCollectionView : public ::detail::KeyboardAwareView<UICollectionView> {
public:
    using KeyboardAwareView::KeyboardAwareView;
};
