#pragma once
// The pay service's password and study-coin side, per app user (auth token): the SMS code sent
// to the bound mobile ("auth/sendMobileVerify", kept in the record for a test or the demo to
// read), its check ("auth/mobileVerify"), the pay password set with a checked code
// ("pay/setPayPassword"), and the study-coin payment of "pay/thirdPay" ("coinpay": the password
// checked when the account needs one, the coin price taken from the balance, the order paid).
// PayRoutes installs it behind its signature and pay-login check.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sandbox/SandboxServer.h"

class OrderRoutes;

class PayCashierRoutes {
public:
    static constexpr long kParameterError = 2003000002;
    static constexpr long kWrongCode = 2003000010;
    static constexpr long kWrongPassword = 2003000011;
    static constexpr long kShortBalance = 2003000012;
    static constexpr long kMustRebind = 2003000009;
    static constexpr long kOverLimit = 2003000013;

    // A handler given the request and the app token behind its pay token.
    using Handler = std::function<SandboxReply(const SandboxRequest&, const std::string& appToken)>;
    using Checked = std::function<SandboxHandler(Handler)>;
    PayCashierRoutes(SandboxServer& server, const std::string& prefix, const Checked& checked);

    // The "additional" part of an order's pay information for the user.
    nlohmann::json additional(const std::string& appToken, long storeCoins) const;
    // "coinpay" for the order (as the pay service holds it): the reply to send.
    SandboxReply coinPay(const SandboxRequest& request, const std::string& appToken, const nlohmann::json& order,
                         OrderRoutes& orders, long storeCoins);

    // Coins given to the user besides the store's credits (sample data, tests).
    // The bound-card payments of an order (its cards are its pay information's "bank_list"):
    // "pay/fastPayVerify" sends an SMS code and answers a third type and token, "pay/fastPay" pays
    // with them and the code (a credit card also with a three-digit check code), "pay/keyPay" pays
    // with the pay password. A card marked "rebind" answers 2003000009; an amount above a card's
    // "pay_each" (−1: none) is refused. The order is paid on success.
    static constexpr const char* kCardPaths[] = {"pay/fastPayVerify", "pay/fastPay", "pay/keyPay"};
    SandboxReply cardPay(const std::string& path, const SandboxRequest& request, const std::string& appToken,
                         const nlohmann::json& payInformation, OrderRoutes& orders);

    // New cards: "pay/suggestBank" answers the bank of a number by its first digits (none for
    // a number it does not know), "pay/supportBankList" the banks for credit and debit cards.
    // "pay/bankPayVerify" checks the holder, the card and its bank's limit and sends an SMS code;
    // "pay/bankPay" pays with that code and the third type and token it answered, the same card.
    static constexpr const char* kNewCardPaths[] = {"pay/bankPayVerify", "pay/bankPay"};
    SandboxReply newCardPay(const std::string& path, const SandboxRequest& request, const std::string& appToken,
                            OrderRoutes& orders);
    // The bank of a card number as "pay/suggestBank" knows it; null for none.
    static nlohmann::json bankOfNumber(const std::string& number, const std::string& pictures);

    // A user whose study-coin payments need no pay password (sample data, tests).
    void setNeedsNoPayPassword(const std::string& appToken);

    // Coins given to the user besides the store's credits (sample data, tests).
    void grantCoins(const std::string& appToken, double coins);
    // The store's credits plus the coins granted, less the coins spent.
    double coinBalance(const std::string& appToken, long storeCoins) const;
    void setPayPassword(const std::string& appToken, const std::string& password);
    bool hasPayPassword(const std::string& appToken) const;
    // The SMS codes sent, oldest first (the phone's inbox in the sandbox).
    std::vector<std::string> smsCodes(const std::string& appToken) const;

private:
    struct State;
    std::shared_ptr<State> state_;
    const SandboxServer* server_;
};
