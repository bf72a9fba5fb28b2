#pragma once
// The sandbox's pay service, under a path of its own (kPrefix; the pay hosts point there):
// every request carries the pay library's signature (qvlsign over the form and the endpoint
// path, with the pay token of qvltoken and the app key of the setting "pay.appKey"); the pay
// login ("auth/login": qvlthird is the MD5 of the app token) issues a pay token; "order/
// studyCoin" lists the store catalogue's coin products; "pay/iosPayPurchaseReturn" credits a
// store receipt that passes the platform's receipt check, once per transaction (a repeat
// answers 2003000008), to the user it names, whose coin balance grows. For the marketplace's
// orders (setOrders): "order/orderInfo" answers with the order, the user's bound card and the
// two groups of pay methods; "pay/thirdPay" gives a vendor's pay order and settles the order as
// its sample data says (OrderRoutes::settleVendorPay); "order/getPurchase" tells its pay status;
// "pay/unionReturn" takes UnionPay's return. "system/notice" gives the service's notice. The
// password and study-coin routes are PayCashierRoutes'.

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

    explicit PayRoutes(SandboxServer& server);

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
    struct State;
    std::shared_ptr<State> state_;
};
