// The client's toasts on the HUD view: text and icon toasts that go by themselves after
// 2 s, and the working HUD a screen keeps and later turns into a success or error toast.

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/UIWindow.h"
#include "ui/base/detail/WidgetKit.h"
#include "ui/base/hud/HUDView.h"

namespace {
constexpr double kToastSeconds = 2;

// The result is still nil when there is no key window, so callers test it before adding a HUD.
Ref<UIView> hostOr(const Ref<UIView>& view) { return view ? view : std::static_pointer_cast<UIView>(WidgetKit::keyWindow()); }

// The icons of the HUD view's resource bundle.
Ref<UIImageView> iconView(const std::string& name) { return make<UIImageView>(UIImage::imageNamed(name)); }

// Puts a new HUD on the host, even over an earlier toast. An absent `userInteraction` keeps the
// HUD view's own setting; true makes the HUD take touches, false lets them through.
void textToast(const std::string& text, const Ref<UIView>& view, std::optional<bool> userInteraction, double delay) {
    auto host = hostOr(view);
    if (!host) return;
    auto hud = HUDView::showHUDAddedTo(host, true);
    hud->detailsLabelFont = UIFont::systemFontOfSize(16);
    hud->detailsLabelText = text;
    // A missing or empty text shows a bare spinner for the same time.
    hud->mode = text.empty() ? HUDViewModeIndeterminate : HUDViewModeText;
    if (userInteraction) hud->userInteractionEnabled = *userInteraction;
    // Without this the finished toast would stay on its host as a transparent subview.
    hud->removeFromSuperViewOnHide = true;
    hud->dimBackground = false;
    // showHUDAddedTo laid the box out before the text and mode were set, so it has to be laid out
    // again.
    hud->updateLayout();
    hud->hide(true, delay);
}

// Changes a HUD that is already up, in place: it sets the contents and schedules the hide but does
// not call show, so the HUD must still be visible.
void turnInto(const Ref<HUDView>& hud, const std::string& text, const std::string& icon, double delay) {
    hud->detailsLabelText = text;
    hud->detailsLabelFont = UIFont::systemFontOfSize(16);
    // The image view takes the icon's size, and updateLayout reads that size for the top row.
    hud->customView = iconView(icon);
    hud->mode = HUDViewModeCustomView;
    hud->removeFromSuperViewOnHide = true;
    hud->updateLayout();
    hud->hide(true, delay);
}
}  // namespace

void HUDView::showMessage(const std::string& text, const Ref<UIView>& view) {
    // Resolved before the window test below, so that a nil view counts as the key window it stands
    // for.
    auto host = hostOr(view);
    // On a window the toast takes the touches for its 2 s; on an ordinary view they pass through
    // to the content.
    textToast(text, host, std::dynamic_pointer_cast<UIWindow>(host) != nullptr, kToastSeconds);
}

void HUDView::showMessage(const std::string& text, const Ref<UIView>& view, double delay) {
    // Passing no interaction choice is what sets this overload apart from the one with a flag.
    textToast(text, view, std::nullopt, delay);
}

void HUDView::showMessage(const std::string& text, const Ref<UIView>& view, bool userInteractionEnabled) {
    showMessage(text, view, userInteractionEnabled, kToastSeconds);
}

void HUDView::showMessage(const std::string& text, const Ref<UIView>& view, bool userInteractionEnabled, double delay) {
    textToast(text, view, userInteractionEnabled, delay);
}

void HUDView::showSuccess(const std::string& text, const Ref<UIView>& view) { show(text, "success.png", view); }
void HUDView::showError(const std::string& text, const Ref<UIView>& view) { show(text, "error.png", view); }

void HUDView::show(const std::string& text, const std::string& icon, const Ref<UIView>& view) {
    auto host = hostOr(view);
    if (!host) return;
    auto hud = showHUDAddedTo(host, true);
    turnInto(hud, text, icon, kToastSeconds);
}

// Schedules no hide: the returned HUD stays until the caller hides it or calls one of its
// showSuccess or showError methods. Returns nil when there is no host.
Ref<HUDView> HUDView::showMessag(const std::string& text, const Ref<UIView>& view) {
    auto host = hostOr(view);
    if (!host) return nullptr;
    auto hud = showHUDAddedTo(host, true);
    hud->mode = HUDViewModeIndeterminate;
    hud->detailsLabelText = text;
    hud->removeFromSuperViewOnHide = true;
    hud->dimBackground = false;
    hud->updateLayout();
    return hud;
}

void HUDView::showSuccess(const std::string& text) { showSuccess(text, kToastSeconds); }
// Reuses this HUD, so the spinner gives way to the icon without a second box; the delay counts
// from this call.
void HUDView::showSuccess(const std::string& text, double delay) { turnInto(self<HUDView>(), text, "success.png", delay); }
void HUDView::showError(const std::string& text) { showError(text, kToastSeconds); }
void HUDView::showError(const std::string& text, double delay) { turnInto(self<HUDView>(), text, "error.png", delay); }
