#include <gtest/gtest.h>

#include "app/Base/CommonUtil.h"
#include "app/Base/UIDevice+IdentifierAddition.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/testing/PlatformTest.h"

namespace {

class DeviceFactsTest : public PlatformTest {};

TEST_F(DeviceFactsTest, DigestsAreTheStandardOnes) {
    EXPECT_EQ(CommonUtil::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(CommonUtil::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(NSString_MD5::md5("abc"), CommonUtil::md5("abc"));
    EXPECT_EQ(CommonUtil::sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST_F(DeviceFactsTest, IPAddressByPreferredFamily) {
    struct Case {
        const char* name;
        const char* addresses;
        bool preferIPv4;
        const char* expected;
    };
    const Case cases[] = {
        {"only cellular v4", R"({"pdp_ip0/ipv4":"10.1.2.3"})", true, "10.1.2.3"},
        {"wifi before cellular", R"({"pdp_ip0/ipv4":"10.1.2.3","en0/ipv6":"fe80::1"})", true, "fe80::1"},
        {"v6 preferred", R"({"en0/ipv4":"192.168.1.2","en0/ipv6":"fe80::1"})", false, "fe80::1"},
        {"v4 preferred", R"({"en0/ipv4":"192.168.1.2","en0/ipv6":"fe80::1"})", true, "192.168.1.2"},
        {"none", "null", true, "0.0.0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CommonUtil::getIPAddress(c.preferIPv4, Json::parse(c.addresses)), c.expected);
    }
    // The real list never names a loopback interface.
    Json real = CommonUtil::getIPAddresses();
    if (real.is_object()) {
        for (auto& [key, value] : real.items()) {
            EXPECT_EQ(key.rfind("lo/", 0), std::string::npos) << key;
        }
    }
}

TEST_F(DeviceFactsTest, DeviceIdentifierIsNeverTheSharedNullForm) {
    std::string bundle = Settings::shared()->string("bundle.identifier");
    std::string id = UIDevice_IdentifierAddition::uniqueDeviceIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(UIDevice_IdentifierAddition::uniqueDeviceIdentifier(), id);
    EXPECT_NE(id, md5Hex("(null)" + bundle));
    EXPECT_NE(id, md5Hex(bundle));
}

TEST_F(DeviceFactsTest, ScreenAndSystemTests) {
    struct Case {
        const char* model;
        const char* screen;
        bool iphone5;
    };
    const Case cases[] = {
        {"iPhone", "320x568@2", true},
        {"iPhone", "375x667@2", false},
        {"iPad", "320x568@2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.screen);
        Settings::shared()->set("device.model", c.model);
        Settings::shared()->set("device.screen", c.screen);
        EXPECT_EQ(UIDevice_IdentifierAddition::iphone5Screen(), c.iphone5);
    }
    EXPECT_TRUE(UIDevice_IdentifierAddition::isIos7());
}

}  // namespace
