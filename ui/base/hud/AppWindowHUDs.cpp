/*
 * Hides the key window's own HUDs without a fade; one with removeFromSuperViewOnHide off stays
 * there as a transparent subview.
 */
#include "ui/base/hud/AppWindowHUDs.h"

#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIWindow.h"
#include "ui/base/hud/HUDView.h"

void AppWindowHUDs::hideAll() {
    auto window = UIApplication::sharedApplication()->keyWindow();
    if (!window) return;
    for (const auto& view : window->subviews())
        if (auto hud = std::dynamic_pointer_cast<HUDView>(view)) hud->hide(false);
}
