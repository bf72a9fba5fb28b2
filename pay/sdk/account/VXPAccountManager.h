#pragma once
// The pay login of the registered user: the pay token, the bound phone number, its expiry and
// the host-app token it was obtained for ("vxp_Account"), and the pay account's information
// ("vxp_UserInfo": owner name, national ID number, agreement and pay-key pages). Both hold
// personal data and a credential, so both live in the keychain, one item per user scope
// ("<user id>-<role>", then "-<environment>" outside production); without a registered user
// there is no scope: reads give nothing and writes are dropped. The national ID number is kept
// only beside a pay login for the same app token: a new login drops the record, and so does
// signing out.

#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"

class VXPAccountManager : public NSObject {
public:
    static Ref<VXPAccountManager> shareInstance();
    // The store name of the registered user; none without a user id.
    static std::optional<std::string> userScopeName();

    // Usable: a pay token, an expiry strictly later than now + 300 s, for today's app token.
    bool isLogin() const;
    // The "auth/login" reply's data for the app token `appAuthToken`.
    void loginAndUpdateCache(const Json& data, const std::string& appAuthToken);
    // The order information reply's "additional" dictionary (null when it had none).
    void updateWithAddtional(const Json& additional, const std::string& appAuthToken);

    // The signed-in user has left: the pay login and the pay account's record leave the keychain.
    void clearLogin();

    std::string authToken() const;
    std::string mobile() const;
    double expireTime() const;
    std::string appAuthToken() const;
    std::string name() const;
    std::string ownerId() const;
    std::string agreementWebUrl() const;
    std::string payKeyWebUrl() const;

    bool hasPayPwd = false;
    bool needPayPwd = true;
    double coinBalance = 0;

private:
    static Json read(const std::string& service);
    static void write(const std::string& service, const Json& record);
};
