/*
 * Runs a scripted payment: startPay validates the request, presents a screen and queues a callback
 * for one outcome. A delivered outcome goes first to the vendor service, then to a delayed
 * main-queue block that dismisses the screen, and the delegate hears the result from the
 * dismissal's completion. The callbacks hold the screen and the delegate weakly, so either may
 * vanish while a payment waits.
 */
#include "platform/sdk/unionpay/UPPayPlugin.h"

#include <algorithm>

#include "platform/foundation/threads/Dispatch.h"
#include "platform/sdk/handover/VendorPayService.h"
#include "platform/sdk/journal/SDKJournal.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UILabel.h"

void UPPayPluginViewController::viewDidLoad() {
    view()->setBackgroundColor(UIColor::whiteColor());
    auto label = make<UILabel>(CGRect{{0, 120}, {view()->bounds().size.width, 30}});
    label->textAlignment = NSTextAlignmentCenter;
    label->setText("银联在线支付");
    view()->addSubview(label);
}

Ref<UPPayPlugin> UPPayPlugin::shared() { return Singletons::shared<UPPayPlugin>(); }

bool UPPayPlugin::startPay(const std::string& tn, const std::string& mode, const Ref<UIViewController>& viewController,
                           const Weak<UPPayPluginDelegate>& delegate) {
    SDKJournal::shared()->record("unionpay", "startPay");
    auto me = shared();
    bool refused = me->refuseNext_;
    // The refusal is consumed before the other checks, so a start that fails for an empty tn also
    // uses it up.
    me->refuseNext_ = false;
    if (refused || tn.empty() || (mode != "00" && mode != "01") || !viewController) return false;
    me->starts_.push_back({tn, mode});
    auto screen = make<UPPayPluginViewController>();
    screen->tn = tn;
    viewController->presentViewController(screen, true);
    Weak<UPPayPluginViewController> weakScreen = screen;
    auto answer = [weakScreen, delegate](const VendorPayOutcome& outcome) {
        // A user who neither pays nor leaves keeps the plug-in on screen.
        if (outcome.kind == VendorPayOutcome::ReturnLost || outcome.kind == VendorPayOutcome::NeverBack) return;
        // A result string carried by the outcome wins over its kind; without one, a kind that is
        // neither Paid nor Cancelled gives "fail".
        std::string result = outcome.pluginResult                          ? *outcome.pluginResult
                             : outcome.kind == VendorPayOutcome::Paid      ? "success"
                             : outcome.kind == VendorPayOutcome::Cancelled ? "cancel"
                                                                           : "fail";
        auto finish = [weakScreen, delegate, result] {
            auto tell = [delegate, result] {
                SDKJournal::shared()->record("unionpay", "result");
                if (auto d = delegate.lock()) d->UPPayPluginResult(result);
            };
            auto shown = weakScreen.lock();
            auto presenter = shown ? shown->presentingViewController() : nullptr;
            // With the screen gone or no longer presented there is no dismissal to wait for, so
            // the delegate is told at once.
            if (!presenter) return tell();
            presenter->dismissViewControllerAnimated(true, tell);
        };
        // Negative delays are clamped to zero; an after of 1.5 seconds becomes 1500000000
        // nanoseconds.
        dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(std::max(0.0, outcome.after) * double(NSEC_PER_SEC))),
                       dispatch_get_main_queue(), finish);
    };
    // UnionPay's server hears the user's decision, by the transaction number, before the plug-in answers.
    me->answers_.wait([answer, tn](const VendorPayOutcome& outcome) {
        VendorPayService::tell("unionpay", tn, outcome, [answer, outcome] { answer(outcome); });
    });
    return true;
}
