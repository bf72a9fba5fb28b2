#pragma once
// UnionPay's pay plug-in: started with a transaction number and a mode ("00" production, "01"
// test), it presents its own screen on the given controller; when the user ends the payment the
// screen is dismissed and then the delegate hears "success", "fail" or "cancel". How the user
// ends it comes from a test or the driver (deliverOutcome, `vendorpay unionpay paid|cancel|fail`
// or a result string of its own); the plug-in stays inside the client.

#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/sdk/handover/AnswerQueue.h"
#include "platform/sdk/handover/VendorPayOutcome.h"
#include "platform/uikit/controllers/UIViewController.h"

class UPPayPluginDelegate {
public:
    virtual ~UPPayPluginDelegate() = default;
    virtual void UPPayPluginResult(const std::string& result) = 0;
};

// The plug-in's own screen, shown while the payment runs.
class UPPayPluginViewController : public UIViewController {
public:
    std::string tn;
    void viewDidLoad() override;
};

class UPPayPlugin : public NSObject {
public:
    // NO (and nothing shown) for an empty transaction number, a mode other than "00" / "01",
    // no controller, or a refusal by script.
    static bool startPay(const std::string& tn, const std::string& mode, const Ref<UIViewController>& viewController,
                         const Weak<UPPayPluginDelegate>& delegate);

    static Ref<UPPayPlugin> shared();
    // Ends the payment waiting in the plug-in, else the next one.
    void deliverOutcome(const VendorPayOutcome& outcome) { answers_.deliver(outcome); }
    void refuseNextStart() { refuseNext_ = true; }
    size_t waitingPayments() const { return answers_.waiting(); }

    struct Start {
        std::string tn, mode;
    };
    const std::vector<Start>& starts() const { return starts_; }

private:
    AnswerQueue<VendorPayOutcome> answers_;
    std::vector<Start> starts_;
    bool refuseNext_ = false;
};
