#pragma once
// The kit's navigation controller: an opaque single-coloured bar without a hairline, a back
// swipe that is off while a push runs and on a one-screen stack, and screens that leave the
// stack once another screen has been shown.
#include "platform/uikit/events/UIGestureRecognizer.h"
#include "platform/uikit/controllers/UINavigationController.h"

class VXCKNavigationController : public UINavigationController,
                                 public UINavigationControllerDelegate,
                                 public UIGestureRecognizerDelegate {
public:
    using UINavigationController::UINavigationController;

    // The first controller of the stack; none when empty.
    Ref<UIViewController> rootViewController() const;

    void viewDidLoad() override;
    void pushViewController(const Ref<UIViewController>& controller, bool animated) override;
    UIStatusBarStyle preferredStatusBarStyle() const override;

    void navigationController_willShowViewController_animated(const Ref<UINavigationController>& nav,
                                                              const Ref<UIViewController>& controller, bool animated) override;
    void navigationController_didShowViewController_animated(const Ref<UINavigationController>& nav,
                                                             const Ref<UIViewController>& controller, bool animated) override;
    bool gestureRecognizerShouldBegin(const Ref<UIGestureRecognizer>& recognizer) override;
};

namespace UIViewController_VXCKNavigationController {
// The controller's navigation controller, whatever its class.
Ref<UINavigationController> VXCKNavigationController(const Ref<UIViewController>& vc);
}  // namespace UIViewController_VXCKNavigationController
