#pragma once
// The pay library's back button and the pop to the previous screen.

#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UIViewController.h"

namespace UIViewController_vxp {
// The back button with the appearance's back image.
void vxp_setBack(const Ref<UIViewController>& controller);
void vxp_setBackWithImage(const Ref<UIViewController>& controller, const Ref<UIImage>& image);
// The back button's action: a screen with its own back action runs it; a screen whose back
// callback is set reports type 1 there; any other pops itself, animated.
void vxp_onBack(const Ref<UIViewController>& controller);
// What vxp_onBack does for a screen without a back action of its own.
void vxp_defaultOnBack(const Ref<UIViewController>& controller);
// Pops to the screen just below this one; nothing for a root screen or one not in the stack.
void vxp_popCurrentViewController(const Ref<UIViewController>& controller);
}  // namespace UIViewController_vxp
