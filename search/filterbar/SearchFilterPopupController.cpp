/*
 * Slides a content view out from an anchor line over a dimming mask, and back again. Opening links
 * the content controller to its pop-up, so the content can find it; closing first asks the
 * delegate, then unlinks and removes the views. The pop-up counts as closed as soon as closing
 * starts, so it can be reopened during the animation. A count of openings tells the finishing
 * animation whether the views are still its own to remove.
 */
#include "search/filterbar/SearchFilterPopupController.h"

#include <map>

#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"

namespace {

using Links = std::map<Weak<UIViewController>, Weak<SearchFilterPopupController>, std::owner_less<Weak<UIViewController>>>;

// Created at the first call, so it does not depend on the order in which static objects are set
// up.
Links& links() {
    static Links map;
    return map;
}

void link(const Ref<UIViewController>& controller, const Ref<SearchFilterPopupController>& popup) {
    if (!controller) return;
    // Entries of dead controllers are swept out at each change. Ordering by owner keeps expired
    // keys comparable, so the map stays valid until then.
    for (auto it = links().begin(); it != links().end();) it = it->first.expired() ? links().erase(it) : std::next(it);
    if (popup) links()[controller] = popup;
    else links().erase(controller);
}

}  // namespace

Ref<SearchFilterPopupController> UIViewController_popupController::popupController(const Ref<UIViewController>& controller) {
    if (!controller) return nullptr;
    auto it = links().find(controller);
    return it == links().end() ? nullptr : it->second.lock();
}

SearchFilterPopupController::SearchFilterPopupController(const Ref<UIViewController>& content) : contentViewController(content) {
    auto screen = UIScreen::mainScreen();
    bool wide = (screen->scale() == 2 && screen->bounds().size.height == 667) || screen->scale() == 3;
    // Only a starting size, such as 375 by 500 on a 375 by 667 screen at scale 2; the owner may
    // replace it before presenting.
    popupContentSize = CGSizeMake(wide ? screen->bounds().size.width : 320, 500);
}

// The tap target needs a shared pointer to this object, which does not exist yet inside the
// constructor.
void SearchFilterPopupController::didInit() {
    popupView = make<UIView>();
    popupView->setBackgroundColor(UIColor::clearColor());
    maskView = make<UIView>();
    maskView->setBackgroundColor(UIColor::blackColor()->colorWithAlphaComponent(0.3));
    maskView->addGestureRecognizer(
        make<UITapGestureRecognizer>(self<SearchFilterPopupController>(), &SearchFilterPopupController::maskViewTapped));
}

SearchFilterPopupController::~SearchFilterPopupController() {
    // Closing here cannot ask a delegate about this object any more; the views simply go.
    if (visible_) {
        link(contentViewController, nullptr);
        removeViews();
    }
}

void SearchFilterPopupController::presentInView(const Ref<UIView>& view, CGPoint point, bool) {
    if (visible_ || !view || !contentViewController) return;
    // Marks any closing animation still running as outdated, so its end leaves the reused views in
    // place.
    ++openings_;
    auto me = self<SearchFilterPopupController>();
    link(contentViewController, me);
    visible_ = true;
    if (auto d = delegate.lock()) d->popupController_willPresentinView(me, view);
    CGRect host = view->frame();
    // An x of 0 stands for the middle of the host. The point is kept for the way back.
    fromPoint = point.x == 0 ? CGPointMake(host.size.width / 2, point.y) : point;
    CGRect content = CGRectMake(0, 0, popupContentSize.width, popupContentSize.height);
    contentViewController->view()->setFrame(content);
    popupView->setFrame(content);
    popupView->addSubview(contentViewController->view());
    double W = host.size.width, H = host.size.height, y = point.y, h = popupContentSize.height;
    bool up = direction == SearchFilterPopupDirectionUp;
    // Going up, the panel starts with its top edge on the anchor and ends with its bottom edge
    // there: for y 500 and height 300 the centre moves from 650 to 350.
    popupView->setCenter(CGPointMake(W / 2, up ? y + h / 2 : y - h / 2));
    // Going down, the area above the anchor stays undimmed: y 100 in a host 600 high gives a mask
    // of 500.
    maskView->setFrame(up ? CGRectMake(0, 0, W, H) : CGRectMake(0, y, W, H - y));
    view->addSubview(maskView);
    view->addSubview(popupView);
    maskView->setAlpha(0);
    Ref<UIView> mask = maskView, panel = popupView;
    CGPoint end = CGPointMake(W / 2, up ? y - h / 2 : y + h / 2);
    UIView::animateWithDuration(kAnimationTime, [mask, panel, end] {
        mask->setAlpha(1);
        panel->setCenter(end);
    });
}

void SearchFilterPopupController::removeViews() {
    // Asking for the view would load it, so a content that was never shown is skipped.
    if (contentViewController && contentViewController->isViewLoaded()) contentViewController->view()->removeFromSuperview();
    popupView->removeFromSuperview();
    maskView->removeFromSuperview();
}

void SearchFilterPopupController::dismissPopupAnimated(bool animated) {
    if (!visible_) return;
    auto me = self<SearchFilterPopupController>();
    // A refusal leaves the pop-up open and linked, as nothing has been changed yet.
    if (auto d = delegate.lock(); d && !d->popupControllerShouldDismissPopover(me)) return;
    visible_ = false;
    link(contentViewController, nullptr);
    if (!animated) {
        removeViews();
        if (auto d = delegate.lock()) d->popupControllerDidDismissPopover(me);
        return;
    }
    double h = popupContentSize.height;
    bool up = direction == SearchFilterPopupDirectionUp;
    CGPoint end = CGPointMake(fromPoint.x, up ? fromPoint.y + h / 2 : fromPoint.y - h / 2);
    Ref<UIView> mask = maskView, panel = popupView;
    // The closing remembers its opening; if the number has moved on when the animation ends, the
    // pop-up was presented again meanwhile.
    unsigned long opening = openings_;
    Weak<SearchFilterPopupController> weak = me;
    UIView::animateWithDuration(
        kAnimationTime, 0, 0,
        [mask, panel, end] {
            panel->setCenter(end);
            mask->setAlpha(0);
        },
        [weak, opening, mask, panel](bool) {
            auto popup = weak.lock();
            if (!popup) {
                // Dropped while closing (a bar letting go of its pop-ups): nothing can reopen it.
                panel->removeFromSuperview();
                mask->removeFromSuperview();
                return;
            }
            // A newer opening owns the views now.
            if (popup->openings_ == opening) popup->removeViews();
            if (auto d = popup->delegate.lock()) d->popupControllerDidDismissPopover(popup);
        });
}

void SearchFilterPopupController::maskViewTapped(const Ref<UIGestureRecognizer>& recognizer) {
    // Takes the same path as any other close, so the delegate is asked here too.
    if (recognizer && recognizer->state() == UIGestureRecognizerStateEnded) dismissPopupAnimated(true);
}
