/*
 * Lets callers change one edge, axis or dimension of a scroll view without rebuilding the struct
 * around it.
 */
#pragma once
// The kit's content-inset, content-offset and content-size parts of a scroll view; each
// setter keeps the other parts.
#include "platform/uikit/scrolling/UIScrollView.h"

namespace UIScrollView_Extension {
// A null view gives 0 from the getters and makes the setters do nothing.
CGFloat vxck_ContentInsetTop(const Ref<UIScrollView>& s);
void setVxck_ContentInsetTop(const Ref<UIScrollView>& s, CGFloat value);
CGFloat vxck_ContentInsetBottom(const Ref<UIScrollView>& s);
void setVxck_ContentInsetBottom(const Ref<UIScrollView>& s, CGFloat value);
CGFloat vxck_ContentInsetLeft(const Ref<UIScrollView>& s);
void setVxck_ContentInsetLeft(const Ref<UIScrollView>& s, CGFloat value);
CGFloat vxck_ContentInsetRight(const Ref<UIScrollView>& s);
void setVxck_ContentInsetRight(const Ref<UIScrollView>& s, CGFloat value);
CGFloat vxck_ContentOffsetX(const Ref<UIScrollView>& s);
// Setting x and then y makes two separate writes, so the view passes through a position with the
// new x and the old y. Use the view's own setContentOffset when both must change together.
void setVxck_ContentOffsetX(const Ref<UIScrollView>& s, CGFloat x);
CGFloat vxck_ContentOffsetY(const Ref<UIScrollView>& s);
void setVxck_ContentOffsetY(const Ref<UIScrollView>& s, CGFloat y);
CGFloat vxck_ContentSizeWidth(const Ref<UIScrollView>& s);
void setVxck_ContentSizeWidth(const Ref<UIScrollView>& s, CGFloat width);
CGFloat vxck_ContentSizeHeight(const Ref<UIScrollView>& s);
void setVxck_ContentSizeHeight(const Ref<UIScrollView>& s, CGFloat height);
}  // namespace UIScrollView_Extension
