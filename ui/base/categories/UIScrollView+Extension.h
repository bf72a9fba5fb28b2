/*
 * Gives callers per-component access to a scroll view's geometry as free functions in getter and
 * setter pairs. They keep no state of their own: a value set here lives in the scroll view.
 */
#pragma once
// Single components of a scroll view's content inset, content offset, content size and
// indicator insets; each setter keeps the other components.
#include "foundation/kit/categories/UIScrollView+Extension.h"

namespace UIScrollView_Extension {
CGFloat contentInsetTop(const Ref<UIScrollView>& s);
void setContentInsetTop(const Ref<UIScrollView>& s, CGFloat value);
CGFloat contentInsetBottom(const Ref<UIScrollView>& s);
void setContentInsetBottom(const Ref<UIScrollView>& s, CGFloat value);
CGFloat contentInsetLeft(const Ref<UIScrollView>& s);
void setContentInsetLeft(const Ref<UIScrollView>& s, CGFloat value);
CGFloat contentInsetRight(const Ref<UIScrollView>& s);
void setContentInsetRight(const Ref<UIScrollView>& s, CGFloat value);
CGFloat contentOffsetX(const Ref<UIScrollView>& s);
void setContentOffsetX(const Ref<UIScrollView>& s, CGFloat value);
CGFloat contentOffsetY(const Ref<UIScrollView>& s);
void setContentOffsetY(const Ref<UIScrollView>& s, CGFloat value);
CGFloat contentSizeWidth(const Ref<UIScrollView>& s);
void setContentSizeWidth(const Ref<UIScrollView>& s, CGFloat value);
CGFloat contentSizeHeight(const Ref<UIScrollView>& s);
void setContentSizeHeight(const Ref<UIScrollView>& s, CGFloat value);
// Indicator insets have accessors for top and bottom here, not for left and right. These four
// accept a null view: the getters return 0 and the setters do nothing.
CGFloat scrollIndicatorInsetTop(const Ref<UIScrollView>& s);
void setScrollIndicatorInsetTop(const Ref<UIScrollView>& s, CGFloat value);
CGFloat scrollIndicatorInsetBottom(const Ref<UIScrollView>& s);
// Changing both top and bottom takes two calls, and each writes the full insets to the view once.
void setScrollIndicatorInsetBottom(const Ref<UIScrollView>& s, CGFloat value);
}  // namespace UIScrollView_Extension
