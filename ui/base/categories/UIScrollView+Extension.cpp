/*
 * Reads and writes one number at a time of a scroll view's insets, offset and content size. Most
 * functions forward straight to the kit's vxck_ counterparts, so their handling of a null view is
 * whatever the kit does. The indicator functions work on the view directly and check for null
 * themselves.
 */
#include "ui/base/categories/UIScrollView+Extension.h"

// The inset, offset and size components are the kit's; the indicator insets are added here.
namespace UIScrollView_Extension {

CGFloat contentInsetTop(const Ref<UIScrollView>& s) { return vxck_ContentInsetTop(s); }
void setContentInsetTop(const Ref<UIScrollView>& s, CGFloat v) { setVxck_ContentInsetTop(s, v); }
CGFloat contentInsetBottom(const Ref<UIScrollView>& s) { return vxck_ContentInsetBottom(s); }
void setContentInsetBottom(const Ref<UIScrollView>& s, CGFloat v) { setVxck_ContentInsetBottom(s, v); }
CGFloat contentInsetLeft(const Ref<UIScrollView>& s) { return vxck_ContentInsetLeft(s); }
void setContentInsetLeft(const Ref<UIScrollView>& s, CGFloat v) { setVxck_ContentInsetLeft(s, v); }
CGFloat contentInsetRight(const Ref<UIScrollView>& s) { return vxck_ContentInsetRight(s); }
void setContentInsetRight(const Ref<UIScrollView>& s, CGFloat v) { setVxck_ContentInsetRight(s, v); }
CGFloat contentOffsetX(const Ref<UIScrollView>& s) { return vxck_ContentOffsetX(s); }
void setContentOffsetX(const Ref<UIScrollView>& s, CGFloat v) { setVxck_ContentOffsetX(s, v); }
CGFloat contentOffsetY(const Ref<UIScrollView>& s) { return vxck_ContentOffsetY(s); }
void setContentOffsetY(const Ref<UIScrollView>& s, CGFloat v) { setVxck_ContentOffsetY(s, v); }
CGFloat contentSizeWidth(const Ref<UIScrollView>& s) { return vxck_ContentSizeWidth(s); }
void setContentSizeWidth(const Ref<UIScrollView>& s, CGFloat v) { setVxck_ContentSizeWidth(s, v); }
CGFloat contentSizeHeight(const Ref<UIScrollView>& s) { return vxck_ContentSizeHeight(s); }
void setContentSizeHeight(const Ref<UIScrollView>& s, CGFloat v) { setVxck_ContentSizeHeight(s, v); }

// A null view reads as 0, the same value as a view whose top indicator inset is zero, so the
// result can't tell the two apart.
CGFloat scrollIndicatorInsetTop(const Ref<UIScrollView>& s) { return s ? s->scrollIndicatorInsets().top : 0; }
void setScrollIndicatorInsetTop(const Ref<UIScrollView>& s, CGFloat v) {
    if (!s) return;
    // The view takes its indicator insets as one whole value, so the current ones are copied, one
    // side is changed and the set is written back. With top 10 and bottom 20, setting top to 44
    // writes top 44 and bottom 20.
    UIEdgeInsets insets = s->scrollIndicatorInsets();
    insets.top = v;
    s->setScrollIndicatorInsets(insets);
}
CGFloat scrollIndicatorInsetBottom(const Ref<UIScrollView>& s) { return s ? s->scrollIndicatorInsets().bottom : 0; }
void setScrollIndicatorInsetBottom(const Ref<UIScrollView>& s, CGFloat v) {
    if (!s) return;
    // Starts from the current insets for the same reason as the top setter: a fresh value would
    // reset the other three sides to their defaults.
    UIEdgeInsets insets = s->scrollIndicatorInsets();
    insets.bottom = v;
    s->setScrollIndicatorInsets(insets);
}

}  // namespace UIScrollView_Extension
