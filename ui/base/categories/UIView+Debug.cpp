/*
 * Outlines a view and lays a debug overlay on it, stored as an associated value so that later
 * frame changes can find it again. Installation is a no-op, so both steps depend on explicit
 * calls.
 */
#include "ui/base/categories/UIView+Debug.h"

#include "foundation/common/detail/AssociatedValues.h"

namespace UIView_Debug {
namespace {
constexpr const char* kKey = "UIView_Debug.debugFrameView";
}

void load() {
    // Development builds could exchange the view initialisers and frame setter here; the
    // client leaves the overlay off.
}

bool isInstalled() { return false; }

Ref<DebugFrameView> debugFrameView(const Ref<UIView>& view) {
    return view ? detail::associated<DebugFrameView>(view, kKey) : nullptr;
}

void commonInitialization(const Ref<UIView>& view) {
    if (!view) return;
    view->layer()->borderWidth = 1;
    view->layer()->borderColor = UIColor::redColor();
    auto overlay = make<DebugFrameView>(view->bounds());
    detail::setAssociatedValue(view, kKey, overlay);
    view->addSubview(overlay);
}

void setFrame_debug(const Ref<UIView>& view, CGRect frame) {
    if (!view) return;
    // The frame must change before the bounds are read, or the overlay would keep the old size.
    // Bounds are used because the overlay is a subview: a view moved to (20, 40) with size 100 ×
    // 50 normally needs its overlay at (0, 0).
    view->setFrame(frame);
    if (auto overlay = debugFrameView(view)) {
        overlay->setFrame(view->bounds());
        overlay->setNeedsDisplay();
    }
}

}  // namespace UIView_Debug
