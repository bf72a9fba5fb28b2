/*
 * Keeps one HUD per view controller as an associated value under a single key, so these free
 * functions need no field in the controller's class. showHudInView stores the HUD it makes and
 * hideHud finds it there again. The showHint toasts go over the application window, ignore the
 * controller and are not stored, so hideHud does not reach them.
 */
#include "ui/base/hud/UIViewController+HUD.h"

#include <cfloat>
#include <cmath>

#include "foundation/common/detail/AssociatedValues.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIWindow.h"
#include "ui/base/detail/WidgetKit.h"

namespace UIViewController_HUD {
namespace {
constexpr const char* kHUDKey = "UIViewController_HUD.HUD";
}

Ref<HUDView> HUD(const Ref<UIViewController>& controller) {
    if (!controller) return nullptr;
    auto slot = detail::associated<Ref<HUDView>>(controller, kHUDKey);
    return slot ? *slot : nullptr;
}

void setHUD(const Ref<UIViewController>& controller, const Ref<HUDView>& hud) {
    // Storing null leaves a slot holding a null Ref, which HUD() returns just as it does for a
    // missing slot.
    if (controller) detail::setAssociatedValue(controller, kHUDKey, std::make_shared<Ref<HUDView>>(hud));
}

void showHudInView(const Ref<UIViewController>& controller, const Ref<UIView>& view, const std::string& hint) {
    if (!view) return;
    auto hud = HUDView::HUDWithView(view);
    hud->labelText = hint;
    view->addSubview(hud);
    hud->show(true);
    setHUD(controller, hud);
}

void hideHud(const Ref<UIViewController>& controller) {
    if (auto hud = HUD(controller)) hud->hide(true);
}

void showHint(const Ref<UIViewController>& controller, const std::string& hint) { showHint(controller, hint, 0); }

void showHint(const Ref<UIViewController>&, const std::string& hint, float yOffset) {
    auto window = WidgetKit::applicationWindow();
    if (!window) return;
    auto hud = HUDView::showHUDAddedTo(window, true);
    // Touches go through the hint to the content behind it.
    hud->userInteractionEnabled = false;
    hud->mode = HUDViewModeText;
    hud->labelText = hint;
    hud->margin = 10;
    // A screen 568 high uses 200 as the base and other heights 150, so a yOffset of 20 gives 220
    // or 170.
    bool shortScreen = std::fabs(UIScreen::mainScreen()->bounds().size.height - 568) < DBL_EPSILON;
    hud->yOffset = (shortScreen ? 200 : 150) + yOffset;
    hud->removeFromSuperViewOnHide = true;
    hud->updateLayout();
    hud->hide(true, 2);
}
}  // namespace UIViewController_HUD
