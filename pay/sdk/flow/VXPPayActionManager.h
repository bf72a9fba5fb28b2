#pragma once
// The direct-pay dispatcher: the result closure of the payment under way, which the facade sets
// at the start of every payment, and the payment by a pay-action code.

#include <string>

#include "pay/sdk/ui/VXPViewControllerBackProtocol.h"
#include "platform/foundation/NSObject.h"
#include "platform/uikit/controllers/UINavigationController.h"

class VXPPayActionManager : public NSObject {
public:
    static Ref<VXPPayActionManager> shareInstance();
    VXPResultCallback payResultCallback;

    // A payment by its pay-action code without the pay page: a vendor app at once, its result
    // to the callback as 0 paid, 1 failed (with the error), 2 cancelled; a bound card (the first
    // of the order's list), a new card or POS on the library's own screens, which report the
    // result. Nothing without a callback or for a code outside 0…6; code 0 is refused with
    // 1003013017.
    void payWithOrderId(const std::string& orderId, const std::string& payMoney, long payAction,
                        const Ref<UINavigationController>& navi);
};
