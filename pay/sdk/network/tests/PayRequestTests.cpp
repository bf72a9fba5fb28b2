#include <gtest/gtest.h>

#include "pay/sdk/network/VXPApiSignature.h"
#include "pay/sdk/network/VXPHTTPResult.h"
#include "platform/foundation/Crypto.h"
#include "platform/testing/PlatformTest.h"

namespace {

class PaySignatureTest : public PlatformTest {};

TEST_F(PaySignatureTest, SourceTextOfTheSortedEncodedFields) {
    const std::string url = "https://pay.example.test/pay/thirdPay";
    struct Case {
        Json params;
        std::string token, source;
    } cases[] = {
        {Json{{"b", "x y"}, {"a", 1}}, "", "token=,values=a#1,b#x%20y,pay_url#pay%2FthirdPay"},
        {Json{{"a", "1"}, {"Z", "2"}}, "T1", "token=T1,values=Z#2,a#1,pay_url#pay%2FthirdPay"},
        {Json{{"empty", ""}}, "", "token=,values=empty#,pay_url#pay%2FthirdPay"},
        {Json{{"v", "1,2#3"}}, "", "token=,values=pay_url#pay%2FthirdPay,v#1%2C2%233"},
        {Json{{"name", "学币"}}, "", "token=,values=name#%E5%AD%A6%E5%B8%81,pay_url#pay%2FthirdPay"},
        {Json{{"is_sandbox", true}, {"qvllat", 39.9042}}, "", "token=,values=is_sandbox#1,pay_url#pay%2FthirdPay,qvllat#39.9042"},
    };
    for (const auto& c : cases) EXPECT_EQ(VXPApiSignature::signatureSource(url, c.params, c.token), c.source);
    EXPECT_EQ(VXPApiSignature::signatureSource("order/getPurchase", Json::object(), ""),
              "token=,values=pay_url#order%2FgetPurchase");
}

TEST_F(PaySignatureTest, SignatureIsTwoMD5PassesWithTheKeyAndChangesWithAnyField) {
    const std::string url = "https://pay.example.test/pay/thirdPay";
    Json params{{"b", "x y"}, {"a", 1}};
    const std::string key = "k-for-tests-only";
    std::string expected = md5Hex(md5Hex("token=,values=a#1,b#x%20y,pay_url#pay%2FthirdPay") + "," + key);
    EXPECT_EQ(VXPApiSignature::signatureWithUrl(url, params, "", key), expected);
    EXPECT_EQ(expected.size(), 32u);
    Json changed = params;
    changed["b"] = "x z";
    EXPECT_NE(VXPApiSignature::signatureWithUrl(url, changed, "", key), expected);
    EXPECT_NE(VXPApiSignature::signatureWithUrl(url, params, "tok", key), expected);
    EXPECT_NE(VXPApiSignature::signatureWithUrl(url, params, "", key + "x"), expected);
}

TEST_F(PaySignatureTest, ErrorCodesAndEnvelopes) {
    struct CodeCase {
        int64_t platform, library;
    } codes[] = {{-1001, 1003011001}, {0, 1003010000}, {7, 1003010007}, {123456, 1003013456}};
    for (const auto& c : codes) EXPECT_EQ(VXPError::errorCodeWithCode(c.platform), c.library) << c.platform;

    auto ok = VXPHTTPResult::initWithResponse(Json{{"code", 0}});
    EXPECT_FALSE(ok->error);
    EXPECT_EQ(ok->rid, "");
    EXPECT_EQ(ok->timestamp, 0);
    EXPECT_TRUE(ok->data.is_null());

    struct EnvelopeCase {
        Json reply;
        int64_t code;
        std::string reason;
    } envelopes[] = {
        {Json::object(), 1003013000, "未知错误"},  {Json{{"code", "2003000008"}, {"msg", "x"}}, 2003000008, "x"},
        {Json{{"code", 7}, {"msg", 12}}, 7, "12"}, {Json{{"code", "abc"}}, 1003013000, "未知错误"},
        {Json::array(), 1003013000, "未知错误"},
    };
    for (const auto& e : envelopes) {
        auto result = VXPHTTPResult::initWithResponse(e.reply);
        ASSERT_TRUE(result->error) << e.reply.dump();
        EXPECT_EQ(result->error->code, e.code);
        EXPECT_EQ(result->error->reason, e.reason);
        EXPECT_EQ(result->error->domain, VXPErrorDomain);
    }
    auto data = VXPHTTPResult::initWithResponse(Json{{"code", 0}, {"data", {{"status", 1}}}, {"ts", 1.5}, {"rid", "r1"}});
    EXPECT_EQ(jsonLong(data->data, "status"), 1);
    EXPECT_EQ(data->timestamp, 1.5);
    EXPECT_EQ(data->rid, "r1");

    auto network = VXPHTTPResult::initWithError(NSError::errorWithDomain(NSURLErrorDomain, NSURLErrorTimedOut, "timed out"));
    EXPECT_EQ(network->error->code, 1003011001);
    EXPECT_EQ(network->error->reason, "您的网络不流畅哦");
    EXPECT_EQ(network->error->domain, NSURLErrorDomain);
    EXPECT_EQ(network->error->originalCode, NSURLErrorTimedOut);
    EXPECT_EQ(network->error->originalReason, "timed out");
    EXPECT_EQ(VXPError::errorWithError(NSError::errorWithDomain("Other", 5, ""))->reason, "未知错误");
    // A platform error that says why keeps its own reason.
    auto refused = NSError::errorWithDomain(NSURLErrorDomain, NSURLErrorSecureConnectionFailed, "ssl");
    refused->localizedFailureReason = "证书无效";
    EXPECT_EQ(VXPError::errorWithError(refused)->reason, "证书无效");
    EXPECT_EQ(VXPError::errorWithError(refused)->originalReason, "证书无效");
}

}  // namespace
