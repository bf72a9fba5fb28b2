#pragma once
// A pay service of the tests' own on a loopback server: it checks every request's signature
// and the login's app token as the pay server does, answers the pay login, and credits store
// receipts once per transaction after the platform's receipt check.

#include <map>
#include <set>
#include <string>

#include "pay/sdk/account/VOVevUze.h"
#include "pay/sdk/network/VXPApiSignature.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/Settings.h"
#include "platform/store/StoreReceipt.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/SandboxServer.h"

class PayServiceTest : public UIKitTest {
protected:
    static constexpr const char* kPayTestKey = "pay-key-for-tests";

    void SetUp() override {
        UIKitTest::SetUp();
        ASSERT_GT(server.start(), 0);
        Settings::shared()->set("pay.host.production", server.baseURL() + "/paysvc");
        server.route("POST", "/paysvc/auth/login", [this](const SandboxRequest& r) {
            if (!signedRight(r)) return refusal(2003000001, "签名错误");
            if (r.header("qvlthird") != md5Hex(r.field("third_token"))) return refusal(2003000002, "token");
            return SandboxReply::json(R"({"code":0,"data":{"token":"pt-)" + r.field("third_token") +
                                      R"(","mobile":"13800138000","expire_time":7200}})");
        });
        server.route("POST", "/paysvc/pay/iosPayPurchaseReturn", [this](const SandboxRequest& r) {
            if (!signedRight(r) || r.header("qvltoken").empty()) return refusal(2003000001, "签名错误");
            auto receipt = NSData_initWithBase64EncodedString(r.field("receipt"));
            auto contents = receipt ? StoreReceipt::verify(*receipt, Settings::shared()->string("store.receiptKey"),
                                                           Settings::shared()->string("bundle.identifier"))
                                    : std::nullopt;
            if (!contents || contents->productId != r.field("product_id")) return refusal(2003000003, "收据无效");
            if (!credited.insert(contents->transactionId).second) return refusal(2003000008, "已充值");
            creditedTo[contents->transactionId] = r.field("user_id") + "-" + r.field("user_role");
            return SandboxReply::json(R"({"code":0,"data":{}})");
        });
    }
    void registerUser(const std::string& user, const std::string& token) {
        ASSERT_TRUE(VOVevUze::registerAppType(2, kPayTestKey));
        ASSERT_TRUE(VOVevUze::registerUserId(user, 2, token));
    }
    static SandboxReply refusal(long code, const std::string& msg) {
        return SandboxReply::json(Json{{"code", code}, {"msg", msg}}.dump());
    }
    bool signedRight(const SandboxRequest& r) const {
        Json fields = Json::object();
        for (const auto& [name, value] : r.fields) fields[name] = value;
        return r.header("qvlsign") ==
               VXPApiSignature::signatureWithUrl(r.path.substr(1), fields, r.header("qvltoken"), kPayTestKey);
    }
    SandboxServer server;
    std::set<std::string> credited;
    std::map<std::string, std::string> creditedTo;
};
