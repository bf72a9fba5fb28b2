#pragma once
// The shared floating live-lesson reminder, made once on first use; hidden until a lesson is
// due (the live subsystem fills it).

#include "platform/uikit/UIView.h"

class UIViewController;

class VXLiveCourseFloatView : public UIView {
public:
    static Ref<VXLiveCourseFloatView> shareInstance();
    // A tab root came on screen: the reminder, when a lesson has made it visible, stands on
    // the root's view.
    void vxLiveHelpViewhandleViewDidAppear(const Ref<UIViewController>& screen);
    // That root goes away: the reminder leaves it.
    void vxLiveHelpViewhandleViewWillDisAppear(const Ref<UIViewController>& screen);

    void didInit() override;

private:
    Weak<UIViewController> host_;
};
