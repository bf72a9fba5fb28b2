#include "live/VXLiveCourseFloatView.h"

#include "platform/uikit/UIViewController.h"

Ref<VXLiveCourseFloatView> VXLiveCourseFloatView::shareInstance() {
    return Singletons::shared<VXLiveCourseFloatView>();
}

void VXLiveCourseFloatView::didInit() {
    UIView::didInit();
    setHidden(true);  // until a lesson is due
}

void VXLiveCourseFloatView::vxLiveHelpViewhandleViewDidAppear(const Ref<UIViewController>& screen) {
    if (!screen || !screen->isViewLoaded()) return;
    host_ = screen;
    if (!isHidden()) screen->view()->addSubview(self<VXLiveCourseFloatView>());
}

void VXLiveCourseFloatView::vxLiveHelpViewhandleViewWillDisAppear(const Ref<UIViewController>& screen) {
    if (!screen || host_.lock() != screen) return;
    host_.reset();
    if (superview() && superview() == (screen->isViewLoaded() ? screen->view() : nullptr)) removeFromSuperview();
}
