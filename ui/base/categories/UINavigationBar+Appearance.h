#pragma once
// The hairline under a navigation bar: found as the bar's thin image view, hidden or coloured.
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/bars/UINavigationBar.h"

namespace UINavigationBar_Appearance {
// `view` itself when it is an image view at most 1 pt high, else the first such view of its
// subviews, depth first; nil when there is none.
Ref<UIImageView> bottomLineImageViewInView(const Ref<UIView>& view);
// NO when the bar has no hairline.
bool isBottomLineHidden(const Ref<UINavigationBar>& bar);
void setBottomLineHidden(const Ref<UINavigationBar>& bar, bool hidden);
// A hairline with a background colour takes the colour; one with an image gets a one-colour
// image; any other is left alone.
void setBottomLineColor(const Ref<UINavigationBar>& bar, const Ref<UIColor>& color);
}  // namespace UINavigationBar_Appearance
