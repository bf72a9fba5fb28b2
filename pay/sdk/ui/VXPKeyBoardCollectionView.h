#pragma once
// A collection view of the library, kept clear of the keyboard.

#include "pay/sdk/ui/VXPKeyBoardHelper.h"
#include "platform/uikit/scrolling/UICollectionView.h"

class VXPKeyBoardCollectionView : public VXPKeyboardAware<UICollectionView> {
public:
    using VXPKeyboardAware<UICollectionView>::VXPKeyboardAware;
};
