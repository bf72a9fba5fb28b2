/*
 * Reads and edits a view's geometry and walks its superviews. Frame setters go through one helper
 * that copies the frame, changes it and stores it once, while screen positions come from summing
 * frame origins up the superview chain. The orientation functions swap the axes in landscape.
 * Functions given a null view return zero or null, or do nothing.
 */
#include "foundation/kit/categories/UIView+Basic.h"

#include "platform/render/ViewRenderer.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/scrolling/UIScrollView.h"

namespace UIView_Basic {
namespace {
// The closure changes a local copy, so the view gets a single setFrame even when a field is
// computed from another.
template <class F> void editFrame(const Ref<UIView>& v, F f) {
    if (!v) return;
    CGRect r = v->frame();
    f(r);
    v->setFrame(r);
}
CGRect frameOf(const Ref<UIView>& v) { return v ? v->frame() : CGRectZero; }
// Follows the status bar, not the device or the view's own shape.
bool landscape() {
    auto o = UIApplication::sharedApplication()->statusBarOrientation();
    return o == UIInterfaceOrientationLandscapeLeft || o == UIInterfaceOrientationLandscapeRight;
}
// Sum of frame origins up the chain, less the scroll offsets of scroll views when asked.
CGPoint chainOffset(const Ref<UIView>& v, bool lessScrollOffsets) {
    CGPoint sum{0, 0};
    // The walk starts at the view itself and ends at the topmost view.
    for (Ref<UIView> p = v; p; p = p->superview()) {
        sum.x += p->frame().origin.x;
        sum.y += p->frame().origin.y;
        if (lessScrollOffsets) {
            // A view at y 20 inside a scroll view at y 64, scrolled by 100, gives 20 + 64 - 100 =
            // -16; without the subtraction it gives 84. If the starting view is itself a scroll
            // view, its own offset counts too.
            if (auto scroll = std::dynamic_pointer_cast<UIScrollView>(p)) {
                sum.x -= scroll->contentOffset().x;
                sum.y -= scroll->contentOffset().y;
            }
        }
    }
    return sum;
}
}  // namespace

CGFloat vxck_current_x(const Ref<UIView>& v) { return frameOf(v).origin.x; }
void setVxck_current_x(const Ref<UIView>& v, CGFloat x) {
    editFrame(v, [&](CGRect& r) { r.origin.x = x; });
}
CGFloat vxck_current_y(const Ref<UIView>& v) { return frameOf(v).origin.y; }
void setVxck_current_y(const Ref<UIView>& v, CGFloat y) {
    editFrame(v, [&](CGRect& r) { r.origin.y = y; });
}
CGFloat vxck_current_w(const Ref<UIView>& v) { return frameOf(v).size.width; }
void setVxck_current_w(const Ref<UIView>& v, CGFloat w) {
    editFrame(v, [&](CGRect& r) { r.size.width = w; });
}
CGFloat vxck_current_h(const Ref<UIView>& v) { return frameOf(v).size.height; }
void setVxck_current_h(const Ref<UIView>& v, CGFloat h) {
    editFrame(v, [&](CGRect& r) { r.size.height = h; });
}
CGFloat vxck_current_y_h(const Ref<UIView>& v) { return vxck_current_y(v) + vxck_current_h(v); }
// Moves the view and keeps its height: bottom 100 with height 30 puts y at 70.
void setVxck_current_y_h(const Ref<UIView>& v, CGFloat bottom) {
    editFrame(v, [&](CGRect& r) { r.origin.y = bottom - r.size.height; });
}
CGFloat vxck_current_x_w(const Ref<UIView>& v) { return vxck_current_x(v) + vxck_current_w(v); }
// Moves the view and keeps its width, so set the width first if both change.
void setVxck_current_x_w(const Ref<UIView>& v, CGFloat right) {
    editFrame(v, [&](CGRect& r) { r.origin.x = right - r.size.width; });
}
// This is the middle in the view's own coordinates, not its centre in the superview.
CGPoint vxck_current_innerCenter(const Ref<UIView>& v) { return {vxck_current_w(v) / 2, vxck_current_h(v) / 2}; }
CGFloat vxck_screenX(const Ref<UIView>& v) { return chainOffset(v, false).x; }
CGFloat vxck_screenY(const Ref<UIView>& v) { return chainOffset(v, false).y; }
CGFloat vxck_screenViewX(const Ref<UIView>& v) { return chainOffset(v, true).x; }
CGFloat vxck_screenViewY(const Ref<UIView>& v) { return chainOffset(v, true).y; }
// The origin has scroll offsets taken off; the size is the plain frame size.
CGRect vxck_screenFrame(const Ref<UIView>& v) {
    return CGRectMake(vxck_screenViewX(v), vxck_screenViewY(v), vxck_current_w(v), vxck_current_h(v));
}
CGPoint vxck_origin(const Ref<UIView>& v) { return frameOf(v).origin; }
void setVxck_origin(const Ref<UIView>& v, CGPoint origin) {
    editFrame(v, [&](CGRect& r) { r.origin = origin; });
}
CGSize vxck_size(const Ref<UIView>& v) { return frameOf(v).size; }
void setVxck_size(const Ref<UIView>& v, CGSize size) {
    editFrame(v, [&](CGRect& r) { r.size = size; });
}
CGFloat vxck_centerX(const Ref<UIView>& v) { return v ? v->center().x : 0; }
void setVxck_centerX(const Ref<UIView>& v, CGFloat x) {
    if (v) v->setCenter({x, v->center().y});
}
CGFloat vxck_centerY(const Ref<UIView>& v) { return v ? v->center().y : 0; }
void setVxck_centerY(const Ref<UIView>& v, CGFloat y) {
    if (v) v->setCenter({v->center().x, y});
}
// In landscape a centre of (100, 40) is reported as (40, 100).
CGPoint vxck_orientationCenter(const Ref<UIView>& v) {
    if (!v) return CGPointZero;
    CGPoint c = v->center();
    return landscape() ? CGPoint{c.y, c.x} : c;
}
// Makes the same swap as the getter, so a point read there and written back leaves the view where
// it was.
void setVxck_orientationCenter(const Ref<UIView>& v, CGPoint point) {
    if (v) v->setCenter(landscape() ? CGPoint{point.y, point.x} : point);
}
CGFloat vxck_orientationWidth(const Ref<UIView>& v) { return landscape() ? vxck_current_h(v) : vxck_current_w(v); }
CGFloat vxck_orientationHeight(const Ref<UIView>& v) { return landscape() ? vxck_current_w(v) : vxck_current_h(v); }

// The list is read afresh on every pass because each removal changes it; iterating over it
// directly would be invalid.
void vxck_removeAllSubviews(const Ref<UIView>& v) {
    while (v && !v->subviews().empty()) v->subviews().back()->removeFromSuperview();
}

CGPoint vxck_offsetFromView(const Ref<UIView>& v, const Ref<UIView>& other) {
    CGPoint sum{0, 0};
    // The sum stops before other, whose own origin is left out. If other is null or not an
    // ancestor, the walk runs to the top and the result equals the full chain sum; if it is the
    // view itself, the result is zero.
    for (Ref<UIView> p = v; p && p != other; p = p->superview()) {
        sum.x += p->frame().origin.x;
        sum.y += p->frame().origin.y;
    }
    return sum;
}

Ref<UIViewController> vxck_viewController(const Ref<UIView>& v) {
    // A view's next responder is its controller when it is that controller's root view. The search
    // begins at the superview, so the nearest controller above the view is found.
    for (Ref<UIView> p = v ? v->superview() : nullptr; p; p = p->superview())
        if (auto vc = std::dynamic_pointer_cast<UIViewController>(p->nextResponder())) return vc;
    return nullptr;
}

Ref<UIImage> vxck_captureView(const Ref<UIView>& v) { return v ? ViewRenderer::renderView(v, 0) : nullptr; }
}  // namespace UIView_Basic
