#pragma once
// A navigation controller whose transitions are safe on systems before 8: a push, pop or
// stack replacement asked for while another still runs waits in a queue and starts when the
// running one's screen has appeared. From system 8 on every call goes straight through.
#include <functional>
#include <vector>

#include "platform/uikit/controllers/UINavigationController.h"

class APBaseNavigationController : public UINavigationController, public UINavigationControllerDelegate {
public:
    using Transition = std::function<void()>;

    APBaseNavigationController();
    explicit APBaseNavigationController(Ref<UIViewController> root);

    bool isTransitionInProgress() const { return transitionInProgress_; }
    // NO starts the next waiting transition.
    void setTransitionInProgress(bool inProgress);
    // Runs the transition now when idle, else queues it.
    void addTransitionBlock(Transition transition);
    void runNextTransition();
    const std::vector<Transition>& peddingBlocks() const { return peddingBlocks_; }
    double systemVersion() const { return systemVersion_; }

    void pushViewController(const Ref<UIViewController>& controller, bool animated) override;
    // Before system 8 these queue and return nil / empty.
    Ref<UIViewController> popViewControllerAnimated(bool animated) override;
    std::vector<Ref<UIViewController>> popToViewController(const Ref<UIViewController>& controller, bool animated) override;
    std::vector<Ref<UIViewController>> popToRootViewControllerAnimated(bool animated) override;
    void setViewControllers(const std::vector<Ref<UIViewController>>& controllers, bool animated = false) override;

    // The platform's navigation controller answers the other rotation questions with its top
    // screen's answers already; this one joins them (portrait on an empty stack).
    UIInterfaceOrientation preferredInterfaceOrientationForPresentation() const override;

    void didInit() override;

private:
    bool queues() const { return systemVersion_ < 8; }

    bool transitionInProgress_ = false;
    std::vector<Transition> peddingBlocks_;
    double systemVersion_ = 0;
};
