/*
 * Lays a dimmed overlay with a custom view over a host. Showing and hiding both find the host
 * through hostOr, so a null view means the application window for either call. The caller sets
 * dismissBlock on the overlay it gets back, and a tap just runs that closure.
 */
#include "ui/widgets/TutorialView.h"

#include "platform/uikit/UIApplication.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/UIWindow.h"

namespace {
Ref<UIView> hostOr(const Ref<UIView>& view) {
    if (view) return view;
    auto delegate = UIApplication::sharedApplication()->currentDelegate();
    return delegate ? delegate->window() : nullptr;
}
}  // namespace

TutorialView::TutorialView(CGRect frame, const Ref<UIView>& custom) : UIView(frame), customView(custom) {}

void TutorialView::didInit() {
    UIView::didInit();
    // The alpha is in the colour, not on the view, so the custom view stays fully opaque.
    setBackgroundColor(UIColor::blackColor()->colorWithAlphaComponent(0.6));
    if (customView) addSubview(customView);
    addGestureRecognizer(make<UITapGestureRecognizer>(self<TutorialView>(), &TutorialView::tapped));
}

void TutorialView::tapped() {
    if (dismissBlock) dismissBlock();
}

Ref<TutorialView> TutorialView::showTutorialViewAddedTo(const Ref<UIView>& view, const Ref<UIView>& custom) {
    auto host = hostOr(view);
    // With no view and no application window there is no overlay, so callers must expect null.
    if (!host) return nullptr;
    auto overlay = make<TutorialView>(host->bounds(), custom);
    host->addSubview(overlay);
    return overlay;
}

// Looks at direct subviews alone and returns its own list, so hideRecordViewForView can remove
// overlays without changing the list it walks.
std::vector<Ref<TutorialView>> TutorialView::allHUDsForView(const Ref<UIView>& view) {
    std::vector<Ref<TutorialView>> found;
    if (!view) return found;
    for (const auto& v : view->subviews())
        if (auto t = std::dynamic_pointer_cast<TutorialView>(v)) found.push_back(t);
    return found;
}

void TutorialView::hideRecordViewForView(const Ref<UIView>& view) {
    for (auto& t : allHUDsForView(hostOr(view))) t->removeFromSuperview();
}
