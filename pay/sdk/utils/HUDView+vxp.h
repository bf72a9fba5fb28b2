#pragma once
// The pay library's HUDs: a loading HUD kept until closed, and message, error and success HUDs
// that hide themselves after 2, 3 and 1 seconds and then call their closure. A HUD is shown on
// a view and found again through it; without a view the message forms use the application's
// last window.

#include <functional>
#include <string>

#include "ui/base/hud/HUDView.h"

namespace HUDView_vxp {
using OnHide = std::function<void()>;

// The HUD shown on the view, if any.
Ref<HUDView> vxp_HUDForView(const Ref<UIView>& view);
// None without a view.
Ref<HUDView> vxp_showLoading(const std::string& text, const Ref<UIView>& view, double yOffset = 0);
void vxp_closeLoadingView(const Ref<UIView>& view);
void vxp_showMessageThenHide(const std::string& message, const Ref<UIView>& view, double yOffset = 0, OnHide onHide = nullptr);
void vxp_showErrorThenHide(const std::string& message, const Ref<UIView>& view, double yOffset = 0, OnHide onHide = nullptr);
void vxp_showSuccessThenHide(const std::string& message, const Ref<UIView>& view, double yOffset = 0, OnHide onHide = nullptr);
// On a HUD: the message alone (the icon changes nothing), hidden after `delay`; no message:
// hidden at once and the closure called at once.
void vxp_showErrorThenHide(const Ref<HUDView>& hud, const std::string& message, OnHide onHide = nullptr);
void vxp_showSuccessThenHide(const Ref<HUDView>& hud, const std::string& message, OnHide onHide = nullptr);
void vxp_showMessageWithIcon(const Ref<HUDView>& hud, const std::string& icon, const std::string& message, double delay,
                             OnHide onHide);
}  // namespace HUDView_vxp
