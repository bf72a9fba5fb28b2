// The toasts of the IM screens on the HUD view: error and icon toasts, a text toast that reuses
// the HUD already on its view, and the loading HUD the group pages keep while they wait.

#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIWindow.h"
#include "ui/base/hud/HUDView.h"

namespace {
constexpr double kIMToastSeconds = 2;

Ref<UIView> imLastWindowOr(const Ref<UIView>& view) {
    if (view) return view;
    auto windows = UIApplication::sharedApplication()->windows();
    return windows.empty() ? nullptr : std::static_pointer_cast<UIView>(windows.back());
}

Ref<HUDView> imHUDOn(const Ref<UIView>& host) {
    if (auto hud = HUDView::HUDForView(host)) return hud;
    return HUDView::showHUDAddedTo(host, true);
}
}  // namespace

Ref<HUDView> HUDView::HUDForView(const Ref<UIView>& view) {
    if (!view) return nullptr;
    const auto& subviews = view->subviews();
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it)
        if (auto hud = std::dynamic_pointer_cast<HUDView>(*it)) return hud;
    return nullptr;
}

bool HUDView::hideHUDForView(const Ref<UIView>& view, bool animated) {
    auto hud = HUDForView(view);
    if (!hud) return false;
    hud->removeFromSuperViewOnHide = true;
    hud->hide(animated);
    return true;
}

void HUDView::imShowError(const std::string& text) { imShowError(text, nullptr); }

void HUDView::imShowError(const std::string& text, const Ref<UIView>& view) { imShow(text, "error.png", view); }

// The client's icon toast is the IM one: a new HUD with the icon and the text for 2 s.
void HUDView::imShow(const std::string& text, const std::string& icon, const Ref<UIView>& view) { show(text, icon, view); }

void HUDView::imShowMessageThenHide(const std::string& text, const Ref<UIView>& view, std::function<void()> onHide) {
    auto host = imLastWindowOr(view);
    if (host) {
        auto hud = imHUDOn(host);
        hud->mode = HUDViewModeText;
        hud->detailsLabelText = text;
        hud->detailsLabelFont = UIFont::systemFontOfSize(16);
        hud->dimBackground = false;
        hud->userInteractionEnabled = false;
        hud->removeFromSuperViewOnHide = true;
        hud->show(true);
        hud->updateLayout();
        hud->hide(true, kIMToastSeconds);
    }
    if (onHide)
        dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(kIMToastSeconds * NSEC_PER_SEC)), dispatch_get_main_queue(),
                       std::move(onHide));
}

Ref<HUDView> HUDView::imShowLoading(const std::string& text, const Ref<UIView>& view) {
    auto host = imLastWindowOr(view);
    if (!host) return nullptr;
    auto hud = imHUDOn(host);
    hud->mode = HUDViewModeIndeterminate;
    hud->detailsLabelText = text;
    hud->detailsLabelFont = UIFont::systemFontOfSize(16);
    hud->removeFromSuperViewOnHide = true;
    hud->show(true);
    hud->updateLayout();
    return hud;
}
