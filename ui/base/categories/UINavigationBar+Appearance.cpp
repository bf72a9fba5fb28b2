/*
 * Finds a thin image view by walking the bar's view tree, then reads or changes its visibility and
 * colour. The search runs afresh on each call, so nothing is cached, and a bar without such a view
 * is left as it is.
 */
#include "ui/base/categories/UINavigationBar+Appearance.h"

#include "foundation/kit/categories/UIImage+VXCKUitls.h"

namespace UINavigationBar_Appearance {

Ref<UIImageView> bottomLineImageViewInView(const Ref<UIView>& view) {
    if (!view) return nullptr;
    // Height alone decides: an image view 0.5 or 1 high matches, and so does one of height 0. A
    // taller one, say 44, is passed over, but its subviews are still searched.
    if (auto image = std::dynamic_pointer_cast<UIImageView>(view))
        if (image->bounds().size.height <= 1.000001) return image;
    for (auto& sub : view->subviews())
        if (auto found = bottomLineImageViewInView(sub)) return found;
    return nullptr;
}

bool isBottomLineHidden(const Ref<UINavigationBar>& bar) {
    auto line = bottomLineImageViewInView(bar);
    return line && line->isHidden();
}

void setBottomLineHidden(const Ref<UINavigationBar>& bar, bool hidden) {
    if (auto line = bottomLineImageViewInView(bar)) line->setHidden(hidden);
}

void setBottomLineColor(const Ref<UINavigationBar>& bar, const Ref<UIColor>& color) {
    auto line = bottomLineImageViewInView(bar);
    if (!line) return;
    // The background is tested first, so a line with both a background and an image keeps its
    // image.
    if (line->backgroundColor()) {
        line->setBackgroundColor(color);
    } else if (line->image()) {
        // A 1 × 1-pt image of the colour, resizable with zero cap insets.
        auto image = UIImage_VXCKUitls::vxck_imageWithColor(color, CGSize{1, 1});
        line->setImage(image ? image->resizableImageWithCapInsets(UIEdgeInsets{}) : nullptr);
    }
}

}  // namespace UINavigationBar_Appearance
