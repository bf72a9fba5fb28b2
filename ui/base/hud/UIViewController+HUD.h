#pragma once
// One working HUD per view controller, and the short hint toasts of the recording screens.

#include <string>

#include "platform/uikit/controllers/UIViewController.h"
#include "ui/base/hud/HUDView.h"

namespace UIViewController_HUD {
Ref<HUDView> HUD(const Ref<UIViewController>& controller);
void setHUD(const Ref<UIViewController>& controller, const Ref<HUDView>& hud);
// A working HUD in the view with the hint as its main text, stored as the controller's HUD
// (an earlier one is replaced, not hidden).
void showHudInView(const Ref<UIViewController>& controller, const Ref<UIView>& view, const std::string& hint);
// Fades the stored HUD out; it stays in its view, invisible, and stays stored.
void hideHud(const Ref<UIViewController>& controller);
// A hint over the application window for 2 s, below its centre.
void showHint(const Ref<UIViewController>& controller, const std::string& hint);
void showHint(const Ref<UIViewController>& controller, const std::string& hint, float yOffset);
}  // namespace UIViewController_HUD
