/*
 * Shows a still copy of a view in an image view; a missing or zero-sized source clears the shown
 * image instead.
 */
#include "ui/widgets/categories/UIImageView+CellCopied.h"

#include "platform/render/ViewRenderer.h"

namespace UIImageView_CellCopied {
void setCellCopiedImage(const Ref<UIImageView>& imageView, const Ref<UIView>& view) {
    if (!imageView) return;
    CGSize size = view ? view->bounds().size : CGSizeZero;
    imageView->setImage(size.width > 0 && size.height > 0 ? ViewRenderer::renderView(view, 4) : nullptr);
}
}  // namespace UIImageView_CellCopied
