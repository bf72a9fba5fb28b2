#pragma once
// One pay request's outcome, read from the pay envelope {"code", "msg", "data", "ts", "rid"}:
// code 0 is success, any other code an error with "msg" as its reason.

#include <string>

#include "pay/sdk/network/VXPError.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"

class VXPHTTPResult : public NSObject {
public:
    static Ref<VXPHTTPResult> initWithResponse(const Json& response);
    static Ref<VXPHTTPResult> initWithError(const Ref<NSError>& error);
    static Ref<VXPHTTPResult> initWithVXPError(const Ref<VXPError>& error);

    Ref<VXPError> error;
    std::string rid;
    Json data;  // null when none
    double timestamp = 0;
};
