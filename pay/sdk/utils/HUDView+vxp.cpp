/*
 * Shows loading and message HUDs on a view and finds them again by searching its subviews, so no
 * separate record of them is kept. The error and success forms that take a view pick a host, reuse
 * or add a HUD there, and pass it to vxp_showMessageWithIcon, where the forms that take a HUD also
 * end. Plain messages build a HUD of their own. Closures run from a main-queue timer set to the
 * same delay as the hide.
 */
#include "pay/sdk/utils/HUDView+vxp.h"

#include "foundation/base/log/VXCFLog.h"
#include "pay/sdk/utils/NSString+vxpUtils.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIWindow.h"

namespace HUDView_vxp {
namespace {
constexpr double kMessageDelay = 2, kErrorDelay = 3, kSuccessDelay = 1;

// The timer is independent of the HUD: the closure still runs after the delay if the HUD was
// hidden earlier. An empty closure schedules nothing.
void later(double seconds, OnHide onHide) {
    if (!onHide) return;
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(seconds * double(NSEC_PER_SEC))), dispatch_get_main_queue(),
                   std::move(onHide));
}

// The view a message HUD goes on: the given one, else the application's last window.
Ref<UIView> hostFor(const Ref<UIView>& view, const char* method) {
    if (view) return view;
    auto windows = UIApplication::sharedApplication()->windows();
    if (!windows.empty()) return windows.back();
    VXCFLog::error("错误没找到view %s", method);
    return nullptr;
}

// The view's HUD, or a new one added to it.
Ref<HUDView> hudOn(const Ref<UIView>& host, const char* method) {
    // Reusing a HUD already on the host lets an error or success replace a loading HUD in place
    // instead of stacking on it.
    Ref<HUDView> hud = host ? vxp_HUDForView(host) : nullptr;
    if (!hud && host) hud = HUDView::showHUDAddedTo(host, true);
    if (!hud) VXCFLog::error("错误hud为nil %s", method);
    return hud;
}

void showOn(const std::string& message, const Ref<UIView>& view, double yOffset, double delay, OnHide onHide,
            const char* method) {
    auto hud = hudOn(hostFor(view, method), method);
    // Without a HUD nothing is shown and the closure is not called.
    if (!hud) return;
    // Set before the message call, which leaves the offset alone but updates the layout that uses
    // it.
    hud->yOffset = yOffset;
    vxp_showMessageWithIcon(hud, "", message, delay, std::move(onHide));
}
}  // namespace

Ref<HUDView> vxp_HUDForView(const Ref<UIView>& view) {
    if (!view) return nullptr;
    const auto& subviews = view->subviews();
    // Subviews run from back to front, so searching from the end finds the topmost HUD first.
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it)
        if (auto hud = std::dynamic_pointer_cast<HUDView>(*it)) return hud;
    return nullptr;
}

Ref<HUDView> vxp_showLoading(const std::string& text, const Ref<UIView>& view, double yOffset) {
    if (!view) return nullptr;
    auto hud = vxp_HUDForView(view);
    // A reused HUD may still hold a message, so the mode, texts, font and offset below are set in
    // either case.
    if (!hud) hud = HUDView::showHUDAddedTo(view, true);
    hud->mode = HUDViewModeIndeterminate;
    hud->labelText.clear();
    hud->detailsLabelText = text;
    hud->detailsLabelFont = UIFont::systemFontOfSize(16);
    // A hidden HUD left among the subviews would be found and reused by the next search.
    hud->removeFromSuperViewOnHide = true;
    hud->yOffset = yOffset;
    hud->updateLayout();
    return hud;
}

void vxp_closeLoadingView(const Ref<UIView>& view) {
    if (auto hud = vxp_HUDForView(view)) hud->hide(true);
}

void vxp_showMessageThenHide(const std::string& message, const Ref<UIView>& view, double yOffset, OnHide onHide) {
    auto host = hostFor(view, "vxp_showMessageThenHide:toView:yOffset:onHide:");
    if (!host) return;
    // Adds a new HUD even if the host has one, so a loading HUD on the same view stays until it is
    // closed.
    auto hud = HUDView::showHUDAddedTo(host, true);
    hud->mode = HUDViewModeText;
    hud->labelText.clear();
    hud->detailsLabelText = message;
    hud->detailsLabelFont = UIFont::systemFontOfSize(16);
    // Touches go through to the view beneath while the message is up.
    hud->userInteractionEnabled = false;
    hud->dimBackground = false;
    hud->removeFromSuperViewOnHide = true;
    hud->yOffset = yOffset;
    hud->updateLayout();
    hud->hide(true, kMessageDelay);
    later(kMessageDelay, std::move(onHide));
}

void vxp_showErrorThenHide(const std::string& message, const Ref<UIView>& view, double yOffset, OnHide onHide) {
    showOn(message, view, yOffset, kErrorDelay, std::move(onHide), "vxp_showErrorThenHide:toView:yOffset:onHide:");
}

void vxp_showSuccessThenHide(const std::string& message, const Ref<UIView>& view, double yOffset, OnHide onHide) {
    showOn(message, view, yOffset, kSuccessDelay, std::move(onHide), "vxp_showSuccessThenHide:toView:yOffset:onHide:");
}

void vxp_showErrorThenHide(const Ref<HUDView>& hud, const std::string& message, OnHide onHide) {
    vxp_showMessageWithIcon(hud, "", message, kErrorDelay, std::move(onHide));
}

void vxp_showSuccessThenHide(const Ref<HUDView>& hud, const std::string& message, OnHide onHide) {
    vxp_showMessageWithIcon(hud, "", message, kSuccessDelay, std::move(onHide));
}

void vxp_showMessageWithIcon(const Ref<HUDView>& hud, const std::string&, const std::string& message, double delay,
                             OnHide onHide) {
    if (!hud) return;
    if (message.empty()) {
        hud->hide(true);
        // Runs before this call returns, unlike the delayed path below, so a caller must be ready
        // for its closure at once.
        if (onHide) onHide();
        return;
    }
    hud->labelText.clear();
    hud->detailsLabelText.clear();
    hud->userInteractionEnabled = false;
    hud->removeFromSuperViewOnHide = true;
    hud->dimBackground = false;
    hud->mode = HUDViewModeCustomView;
    auto font = UIFont::systemFontOfSize(16);
    // Wraps the text at 220 points with no limit on height; the label then takes exactly the
    // measured size.
    CGSize size = NSString_vxpUtils::vxp_maxSizeWithConstrainedSize_font_lineMode(message, {220, CGFLOAT_MAX}, font,
                                                                                  NSLineBreakByWordWrapping);
    auto label = make<UILabel>(CGRect{{5, 0}, size});
    label->setFont(font);
    label->textColor = UIColor::whiteColor();
    label->setNumberOfLines(0);
    label->lineBreakMode = NSLineBreakByWordWrapping;
    label->setBackgroundColor(UIColor::clearColor());
    label->setText(message);
    // Ten points wider than the label, which starts at x = 5, so 5 points remain on each side: a
    // text 100 wide gets a container of 110.
    auto container = make<UIView>(CGRect{{0, 0}, {size.width + 10, size.height}});
    container->addSubview(label);
    hud->customView = container;
    hud->show(true);
    hud->updateLayout();
    hud->hide(true, delay);
    later(delay, std::move(onHide));
}

}  // namespace HUDView_vxp
