#pragma once
// The client's short frame accessors, screen positions, orientation accessors, view-tree
// searches and view capture. The maker's kit offers the very same operations under its own
// prefix; these are those operations under the client's names, so both read one arithmetic.
#include "foundation/kit/categories/UIView+Basic.h"

namespace UIView_Basic {
inline CGFloat current_x(const Ref<UIView>& v) { return vxck_current_x(v); }
inline void setCurrent_x(const Ref<UIView>& v, CGFloat x) { setVxck_current_x(v, x); }
inline CGFloat current_y(const Ref<UIView>& v) { return vxck_current_y(v); }
inline void setCurrent_y(const Ref<UIView>& v, CGFloat y) { setVxck_current_y(v, y); }
inline CGFloat current_w(const Ref<UIView>& v) { return vxck_current_w(v); }
inline void setCurrent_w(const Ref<UIView>& v, CGFloat w) { setVxck_current_w(v, w); }
inline CGFloat current_h(const Ref<UIView>& v) { return vxck_current_h(v); }
inline void setCurrent_h(const Ref<UIView>& v, CGFloat h) { setVxck_current_h(v, h); }
// The right edge; the setter moves the view, width kept (a value below the width gives a
// negative x).
inline CGFloat current_x_w(const Ref<UIView>& v) { return vxck_current_x_w(v); }
inline void setCurrent_x_w(const Ref<UIView>& v, CGFloat right) { setVxck_current_x_w(v, right); }
// The bottom edge; the setter moves the view, height kept.
inline CGFloat current_y_h(const Ref<UIView>& v) { return vxck_current_y_h(v); }
inline void setCurrent_y_h(const Ref<UIView>& v, CGFloat bottom) { setVxck_current_y_h(v, bottom); }
inline CGPoint current_innerCenter(const Ref<UIView>& v) { return vxck_current_innerCenter(v); }
inline CGPoint origin(const Ref<UIView>& v) { return vxck_origin(v); }
inline void setOrigin(const Ref<UIView>& v, CGPoint o) { setVxck_origin(v, o); }
inline CGSize size(const Ref<UIView>& v) { return vxck_size(v); }
inline void setSize(const Ref<UIView>& v, CGSize s) { setVxck_size(v, s); }
inline CGFloat centerX(const Ref<UIView>& v) { return vxck_centerX(v); }
inline void setCenterX(const Ref<UIView>& v, CGFloat x) { setVxck_centerX(v, x); }
inline CGFloat centerY(const Ref<UIView>& v) { return vxck_centerY(v); }
inline void setCenterY(const Ref<UIView>& v, CGFloat y) { setVxck_centerY(v, y); }

// Sums of frame origins up to the top of the hierarchy (the window included); the View
// forms subtract the content offsets of the scroll views on the way, the view's own too.
inline CGFloat screenX(const Ref<UIView>& v) { return vxck_screenX(v); }
inline CGFloat screenY(const Ref<UIView>& v) { return vxck_screenY(v); }
inline CGFloat screenViewX(const Ref<UIView>& v) { return vxck_screenViewX(v); }
inline CGFloat screenViewY(const Ref<UIView>& v) { return vxck_screenViewY(v); }
inline CGRect screenFrame(const Ref<UIView>& v) { return vxck_screenFrame(v); }
// The origins of the view and its ancestors, stopping before `other`.
inline CGPoint offsetFromView(const Ref<UIView>& v, const Ref<UIView>& other) { return vxck_offsetFromView(v, other); }

// Landscape (status bar orientation 3 or 4) exchanges x and y, width and height.
inline CGPoint orientationCenter(const Ref<UIView>& v) { return vxck_orientationCenter(v); }
inline void setOrientationCenter(const Ref<UIView>& v, CGPoint p) { setVxck_orientationCenter(v, p); }
inline CGFloat orientationWidth(const Ref<UIView>& v) { return vxck_orientationWidth(v); }
inline CGFloat orientationHeight(const Ref<UIView>& v) { return vxck_orientationHeight(v); }

// The receiver when it matches, else the first match depth-first, pre-order, in subview order.
template <class T> Ref<T> descendantOrSelfWithClass(const Ref<UIView>& v) { return vxck_descendantOrSelfWithClass<T>(v); }
template <class T> Ref<T> ancestorOrSelfWithClass(const Ref<UIView>& v) { return vxck_ancestorOrSelfWithClass<T>(v); }
// Direct subviews only.
template <class T> bool subViewsContaionWithClass(const Ref<UIView>& v) { return vxck_subViewsContaionWithClass<T>(v); }
inline void removeAllSubviews(const Ref<UIView>& v) { vxck_removeAllSubviews(v); }
// Walks up from the superview, so a controller's root view finds a controller further up.
inline Ref<UIViewController> viewController(const Ref<UIView>& v) { return vxck_viewController(v); }
// The view's layer in a bitmap of its bounds size at the main screen's scale.
inline Ref<UIImage> captureView(const Ref<UIView>& v) { return vxck_captureView(v); }
}  // namespace UIView_Basic
