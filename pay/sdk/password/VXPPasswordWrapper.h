#pragma once
// The pay-password requests: an SMS code to the account's bound mobile, its check, and the new
// pay password with the checked code. An empty code or password is refused at once with
// 1003013002. The password and the code go into their request only, never into a log.

#include <functional>
#include <string>

#include "pay/sdk/network/VXPError.h"

class VXPPasswordWrapper {
public:
    using Result = std::function<void(const Ref<VXPError>& error)>;
    static void sendMobileVerify(Result result);
    static void verifyMobileCode(const std::string& code, Result result);
    // On success the account's hasPayPwd becomes true before the result is called.
    static void setPayPwd(const std::string& password, const std::string& verifyCode, Result result);
};
