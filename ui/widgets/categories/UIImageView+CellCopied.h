#pragma once
// An image view showing a copy of another view (the reorderable layout's lifted snapshot).

#include "platform/uikit/images/UIImageView.h"

namespace UIImageView_CellCopied {
// The view's layer drawn into an image of its bounds' size, not opaque, at a fixed scale of 4.
void setCellCopiedImage(const Ref<UIImageView>& imageView, const Ref<UIView>& view);
}  // namespace UIImageView_CellCopied
