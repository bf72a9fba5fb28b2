#pragma once
// The sandbox's pay service, under a path of its own (kPrefix; the pay hosts point there):
// every request carries the pay library's signature (qvlsign over the form and the endpoint
// path, with the pay token of qvltoken and the app key of the setting "pay.appKey"); the pay
// login ("auth/login": qvlthird is the MD5 of the app token, a token the app's account service
// issued, setAppAccounts) issues a pay token. A request's signed time stamp (qvltime) more than
// kRequestWindow seconds from now is refused, and so is a second request with the signature of
// one that moved money or a login. "order/
// studyCoin" lists the store catalogue's coin products; "pay/iosPayPurchaseReturn" credits a
// store receipt that passes the platform's receipt check, once per transaction (a repeat
// answers 2003000008), to the user it names, whose coin balance grows. For the marketplace's
// orders (setOrders): "order/orderInfo" answers with the order, the user's bound card and the
// two groups of pay methods; "pay/thirdPay" gives a vendor's pay order, one trade per attempt,
// which the order settles by only when the vendor's service says it was paid (POST
// kVendorPrefix/<wechat|alipay|unionpay>/answer with "trade" and "result" paid, cancel or fail,
// as the vendor's stand-in sends it; OrderRoutes::settleVendorPay); "order/getPurchase" tells its pay status;
// "pay/unionReturn" takes UnionPay's return. "system/notice" gives the service's notice. The
// password and study-coin routes are PayCashierRoutes'.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "sandbox/SandboxServer.h"

class OrderRoutes;
class PayCashierRoutes;

class PayRoutes {
public:
    static constexpr const char* kPrefix = "/pay";
    static constexpr long kSignatureError = 2003000001;
    static constexpr long kAlreadyCredited = 2003000008;
    static constexpr long kStaleRequest = 2003000014;
    static constexpr long kReplayedRequest = 2003000015;
    static constexpr long kRequestWindow = 300;
    static constexpr const char* kVendorPrefix = "/vendor";

    explicit PayRoutes(SandboxServer& server);

    // The app's account service: the user an app token was issued to, "" for none. Until it is
    // set no pay login is given.
    void setAppAccounts(std::function<std::string(const std::string& appToken)> userOfAppToken);
    // Coins every user holds before any purchase (the wallet's sample).
    void setOpeningCoins(long coins);
    // A user's coins as "order/orderInfo" reports them: opening, bought, granted, less spent.
    double coins(const std::string& appToken) const;

    // Seconds a new pay token stays valid.
    void setExpireSeconds(long seconds);
    // Coins credited to "<user id>-<role>".
    long coinBalance(const std::string& user) const;
    // Transaction id → the user credited.
    std::map<std::string, std::string> credits() const;

    // The marketplace's orders the pay service pays (a copy sharing their state).
    void setOrders(const OrderRoutes& orders);
    // The password and study-coin side (SMS codes, pay password, coin payments).
    PayCashierRoutes& cashier() const;
    // The notice "system/notice" gives (empty: none).
    void setNotice(const std::string& content);

    // The pay library's signature of a request, as the pay server computes it.
    static std::string expectedSignature(const SandboxRequest& request, const std::string& appKey);

private:
    // Whether a request to the endpoint is taken once only (it moves money or a login).
    static bool takenOnce(const std::string& endpoint);
    struct State;
    // The routes' handlers, in the source file.
    struct Handlers;
    std::shared_ptr<State> state_;
};
