/*
 * Offers short accessors for a view's frame, centre and position, along with searches through the
 * view tree. Geometry setters change the view at once through its frame or centre. The searches
 * are templates over the wanted class and are defined here so that any caller can instantiate
 * them.
 */
#pragma once
// The kit's own view geometry: frame parts, edges, screen positions, centres, orientation,
// searching the view tree and capturing a view.
#include "platform/uikit/views/UIView.h"
#include "platform/uikit/controllers/UIViewController.h"

class UIImage;

namespace UIView_Basic {
CGFloat vxck_current_x(const Ref<UIView>& v);
void setVxck_current_x(const Ref<UIView>& v, CGFloat x);
CGFloat vxck_current_y(const Ref<UIView>& v);
void setVxck_current_y(const Ref<UIView>& v, CGFloat y);
CGFloat vxck_current_w(const Ref<UIView>& v);
void setVxck_current_w(const Ref<UIView>& v, CGFloat w);
CGFloat vxck_current_h(const Ref<UIView>& v);
void setVxck_current_h(const Ref<UIView>& v, CGFloat h);
// The bottom edge, y plus height; its setter moves the view instead of stretching it. The x_w pair
// does the same for the right edge.
CGFloat vxck_current_y_h(const Ref<UIView>& v);
void setVxck_current_y_h(const Ref<UIView>& v, CGFloat bottom);
CGFloat vxck_current_x_w(const Ref<UIView>& v);
void setVxck_current_x_w(const Ref<UIView>& v, CGFloat right);
CGPoint vxck_current_innerCenter(const Ref<UIView>& v);
// The screenX and screenY sums ignore scrolling, while the screenView versions subtract scroll
// offsets.
CGFloat vxck_screenX(const Ref<UIView>& v);
CGFloat vxck_screenY(const Ref<UIView>& v);
CGFloat vxck_screenViewX(const Ref<UIView>& v);
CGFloat vxck_screenViewY(const Ref<UIView>& v);
CGRect vxck_screenFrame(const Ref<UIView>& v);
CGPoint vxck_origin(const Ref<UIView>& v);
void setVxck_origin(const Ref<UIView>& v, CGPoint origin);
CGSize vxck_size(const Ref<UIView>& v);
void setVxck_size(const Ref<UIView>& v, CGSize size);
CGFloat vxck_centerX(const Ref<UIView>& v);
void setVxck_centerX(const Ref<UIView>& v, CGFloat x);
CGFloat vxck_centerY(const Ref<UIView>& v);
void setVxck_centerY(const Ref<UIView>& v, CGFloat y);
CGPoint vxck_orientationCenter(const Ref<UIView>& v);
void setVxck_orientationCenter(const Ref<UIView>& v, CGPoint point);
CGFloat vxck_orientationWidth(const Ref<UIView>& v);
CGFloat vxck_orientationHeight(const Ref<UIView>& v);

// Searches depth first, the view before its children, so a match nested in the first child wins
// over a second child that matches directly. Subclasses of T match too.
template <class T> Ref<T> vxck_descendantOrSelfWithClass(const Ref<UIView>& v) {
    if (!v) return nullptr;
    if (auto t = std::dynamic_pointer_cast<T>(v)) return t;
    for (const auto& child : v->subviews())
        if (auto found = vxck_descendantOrSelfWithClass<T>(child)) return found;
    return nullptr;
}
// Returns the nearest match going upwards, beginning with the view itself.
template <class T> Ref<T> vxck_ancestorOrSelfWithClass(const Ref<UIView>& v) {
    for (Ref<UIView> p = v; p; p = p->superview())
        if (auto t = std::dynamic_pointer_cast<T>(p)) return t;
    return nullptr;
}
// Looks at direct children only: neither the view itself nor deeper descendants count.
template <class T> bool vxck_subViewsContaionWithClass(const Ref<UIView>& v) {
    if (!v) return false;
    for (const auto& child : v->subviews())
        if (std::dynamic_pointer_cast<T>(child)) return true;
    return false;
}
void vxck_removeAllSubviews(const Ref<UIView>& v);
// Adds up frame origins from v up to, but not including, other; scroll offsets are not subtracted.
CGPoint vxck_offsetFromView(const Ref<UIView>& v, const Ref<UIView>& other);
Ref<UIViewController> vxck_viewController(const Ref<UIView>& v);
Ref<UIImage> vxck_captureView(const Ref<UIView>& v);
}  // namespace UIView_Basic
