/*
 * Reads and writes single parts of a scroll view's inset, offset and size, which the platform
 * exposes only as whole structs. Each setter reads the current struct, replaces one field and
 * writes the whole back, so the other fields keep their values. A null view reads as zero and
 * ignores writes.
 */
#include "foundation/kit/categories/UIScrollView+Extension.h"

namespace UIScrollView_Extension {
namespace {
// The closure gets the inset by reference and the result is written back once: setting top to 64
// on {10, 0, 20, 0} stores {64, 0, 20, 0}.
template <class F> void editInset(const Ref<UIScrollView>& s, F f) {
    if (!s) return;
    UIEdgeInsets i = s->contentInset();
    f(i);
    s->setContentInset(i);
}
// Zero can mean a null view as well as a real zero inset.
UIEdgeInsets insetOf(const Ref<UIScrollView>& s) { return s ? s->contentInset() : UIEdgeInsetsZero; }
}  // namespace

CGFloat vxck_ContentInsetTop(const Ref<UIScrollView>& s) { return insetOf(s).top; }
void setVxck_ContentInsetTop(const Ref<UIScrollView>& s, CGFloat v) {
    editInset(s, [&](UIEdgeInsets& i) { i.top = v; });
}
CGFloat vxck_ContentInsetBottom(const Ref<UIScrollView>& s) { return insetOf(s).bottom; }
void setVxck_ContentInsetBottom(const Ref<UIScrollView>& s, CGFloat v) {
    editInset(s, [&](UIEdgeInsets& i) { i.bottom = v; });
}
CGFloat vxck_ContentInsetLeft(const Ref<UIScrollView>& s) { return insetOf(s).left; }
void setVxck_ContentInsetLeft(const Ref<UIScrollView>& s, CGFloat v) {
    editInset(s, [&](UIEdgeInsets& i) { i.left = v; });
}
CGFloat vxck_ContentInsetRight(const Ref<UIScrollView>& s) { return insetOf(s).right; }
void setVxck_ContentInsetRight(const Ref<UIScrollView>& s, CGFloat v) {
    editInset(s, [&](UIEdgeInsets& i) { i.right = v; });
}
CGFloat vxck_ContentOffsetX(const Ref<UIScrollView>& s) { return s ? s->contentOffset().x : 0; }
// The y is read at the time of the call, so an offset of {0, 120} with x 30 becomes {30, 120}. No
// limit is applied to the value here.
void setVxck_ContentOffsetX(const Ref<UIScrollView>& s, CGFloat x) {
    if (s) s->setContentOffset({x, s->contentOffset().y});
}
CGFloat vxck_ContentOffsetY(const Ref<UIScrollView>& s) { return s ? s->contentOffset().y : 0; }
void setVxck_ContentOffsetY(const Ref<UIScrollView>& s, CGFloat y) {
    if (s) s->setContentOffset({s->contentOffset().x, y});
}
CGFloat vxck_ContentSizeWidth(const Ref<UIScrollView>& s) { return s ? s->contentSize().width : 0; }
// The height is carried over unchanged; the new width is not checked against the view's bounds.
void setVxck_ContentSizeWidth(const Ref<UIScrollView>& s, CGFloat w) {
    if (s) s->setContentSize({w, s->contentSize().height});
}
CGFloat vxck_ContentSizeHeight(const Ref<UIScrollView>& s) { return s ? s->contentSize().height : 0; }
void setVxck_ContentSizeHeight(const Ref<UIScrollView>& s, CGFloat h) {
    if (s) s->setContentSize({s->contentSize().width, h});
}
}  // namespace UIScrollView_Extension
