#include "ui/base/popups/VXFloatHelpView.h"

#include <algorithm>

#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/events/UIEvent.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITouch.h"
#include "platform/uikit/UIWindow.h"
#include "ui/base/detail/WidgetKit.h"

VXFloatHelpView::VXFloatHelpView(CGRect) : UIView(CGRectMake(0, 0, 40, 40)), area_(UIScreen::mainScreen()->bounds().size) {}

void VXFloatHelpView::showInView(const Ref<UIView>& view) {
    Ref<UIView> host = view;
    if (!host)
        if (auto delegate = UIApplication::sharedApplication()->currentDelegate()) host = delegate->window();
    if (!host || superview() == host) return;
    host->addSubview(self<UIView>());
    area_ = host->bounds().size;
}

void VXFloatHelpView::dismiss() {
    auto me = self<UIView>();
    dispatch_async(dispatch_get_main_queue(), [me] { me->removeFromSuperview(); });
}

void VXFloatHelpView::layout() {
    CGRect f = frame();
    f.size = size_;
    setFrame(f);
    setCenter(point_);
    setNeedsLayout();
}

void VXFloatHelpView::setSize(CGSize size) {
    size_ = size;
    layout();
}
void VXFloatHelpView::setPoint(CGPoint point) {
    point_ = point;
    layout();
}
void VXFloatHelpView::setEdgeInset(UIEdgeInsets inset) {
    edgeInset_ = inset;
    layout();
}
void VXFloatHelpView::setAttachBound(bool attach) {
    attachBound_ = attach;
    if (!attach) bounces_ = false;
}
void VXFloatHelpView::setBounces(bool bounces) { bounces_ = attachBound_ && bounces; }

void VXFloatHelpView::touchesBegan(const UITouchSet& touches, const Ref<UIEvent>&) {
    if (touches.empty()) return;
    CGPoint p = touches.front()->locationInView(self<UIView>());
    offset = {p.x - size_.width / 2, p.y - size_.height / 2};
}

void VXFloatHelpView::touchesMoved(const UITouchSet& touches, const Ref<UIEvent>&) {
    if (touches.empty()) return;
    // In the key window's coordinates, so a finger that left the view is still followed.
    followMoving(touches.front()->locationInView(WidgetKit::keyWindow()));
}

void VXFloatHelpView::touchesEnded(const UITouchSet& touches, const Ref<UIEvent>&) {
    if (touches.empty()) return;
    if (attachBound_) attachToBounds(center());
    else point_ = center();
}

void VXFloatHelpView::touchesCancelled(const UITouchSet&, const Ref<UIEvent>&) {}

void VXFloatHelpView::followMoving(CGPoint location) {
    CGPoint c{location.x - offset.x, location.y - offset.y};
    if (!bounces_) {
        CGFloat w = size_.width, h = size_.height;
        if (c.x < edgeInset_.left + w / 2) c.x = edgeInset_.left + w / 2;
        if (c.x > area_.width - edgeInset_.right - w / 2) c.x = area_.width - edgeInset_.right - w / 2;
        if (c.y < edgeInset_.top + h / 2) c.y = edgeInset_.top + h / 2;
        if (c.y > area_.height - edgeInset_.bottom - h / 2) c.y = area_.height - edgeInset_.bottom - h / 2;
    }
    setCenter(c);
}

void VXFloatHelpView::attachToBounds(CGPoint c) {
    CGFloat W = area_.width, H = area_.height, D = verAttachVaileDistance;
    bool right = c.x > W / 2;
    Edge side = right ? EdgeRight : EdgeLeft;
    CGFloat sideDistance = right ? W - c.x : c.x;
    bool applied = false;
    if (D > H - c.y) {
        attachAnimation(H - c.y < sideDistance ? EdgeBottom : side);
        applied = true;
    }
    if (D > c.y) {
        attachAnimation(c.y < sideDistance ? EdgeTop : side);
        applied = true;
    }
    if (!applied) attachAnimation(side);
}

void VXFloatHelpView::attachAnimation(Edge edge) {
    CGFloat W = area_.width, H = area_.height, w = size_.width, h = size_.height;
    const UIEdgeInsets& in = edgeInset_;
    CGPoint c = center();
    auto along = [](CGFloat v, CGFloat low, CGFloat high) { return v > high ? high : v < low ? low : v; };
    CGPoint target;
    switch (edge) {
        case EdgeTop: target = {along(c.x, in.left + w / 2, W - in.right - w / 2), in.top + h / 2}; break;
        case EdgeBottom: target = {along(c.x, in.left + w / 2, W - in.right - w / 2), H - in.bottom - h / 2}; break;
        case EdgeLeft: target = {in.left + w / 2, along(c.y, in.top + h / 2, H - in.bottom - h / 2)}; break;
        case EdgeRight: target = {W - in.right - w / 2, along(c.y, in.top + h / 2, H - in.bottom - h / 2)}; break;
    }
    auto me = self<VXFloatHelpView>();
    UIView::animateWithDuration(
        0.2, 0, UIViewAnimationOptionAllowUserInteraction | UIViewAnimationOptionBeginFromCurrentState,
        [me, target] { me->setCenter(target); }, [me](bool) { me->point_ = me->center(); });
}
