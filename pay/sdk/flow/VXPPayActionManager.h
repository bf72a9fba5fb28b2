#pragma once
// The direct-pay dispatcher's share that the rest of the library reads: the result closure of
// the payment under way, which the facade sets at the start of every payment.

#include "pay/sdk/ui/VXPViewControllerBackProtocol.h"
#include "platform/foundation/NSObject.h"

class VXPPayActionManager : public NSObject {
public:
    static Ref<VXPPayActionManager> shareInstance();
    VXPResultCallback payResultCallback;
};
