#pragma once
// A tap anywhere on the screen ends editing while the keyboard is shown.
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/controllers/UIViewController.h"

namespace UIViewController_DismissKeyboard {
// One tap recogniser and one pair of keyboard observers per screen, however often this is
// called: the recogniser joins the screen's view when the keyboard is about to show and
// leaves it when the keyboard is about to hide. Both go when the screen goes.
void setupForDismissKeyboard(const Ref<UIViewController>& vc);
// The recogniser set up for the screen (nil before set-up).
Ref<UITapGestureRecognizer> dismissKeyboardRecognizer(const Ref<UIViewController>& vc);
// Ends editing in the screen's view, so the keyboard goes.
void tapAnywhereToDismissKeyboard(const Ref<UIViewController>& vc, const Ref<UIGestureRecognizer>& recognizer);
}  // namespace UIViewController_DismissKeyboard
