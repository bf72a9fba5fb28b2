/*
 * Checks the JSON readers against one document whose keys hold different kinds of value, then the
 * response parsers, and in a separate fixture the lookup of the library's resource bundle. The
 * expectations fix when a reader converts a value and when it gives back the caller's default.
 */
#include <gtest/gtest.h>

#include "pay/sdk/utils/NSDictionary+VXPJsonUtils.h"

namespace {

TEST(PayJsonReaders, DefaultsForMissingNullAndWrongTypes) {
    using namespace NSDictionary_VXPJsonUtils;
    const Json d = Json::parse(R"({"n": 12, "s": "42", "arr": [], "obj": {}, "nul": null, "f": "3.5x", "yes": "Yes",
                                   "one": "1", "zero": "0", "a": null, "b": 7, "c": [1], "neg": "-3"})");
    EXPECT_EQ(vxp_stringValueForKey(d, "n", "d"), "12");
    EXPECT_EQ(vxp_stringValueForKey(d, "nul", "d"), "d");
    EXPECT_EQ(vxp_stringValueForKey(d, "arr", "d"), "d");
    EXPECT_EQ(vxp_stringValueForKey(d, "missing", "d"), "d");
    EXPECT_EQ(vxp_integerValueForKey(d, "s", -1), 42);
    EXPECT_EQ(vxp_integerValueForKey(d, "obj", -1), -1);
    EXPECT_EQ(vxp_integerValueForKey(d, "neg", 0), -3);
    // The number at the front of the text counts and the rest is dropped, so "3.5x" reads as 3.5.
    EXPECT_DOUBLE_EQ(vxp_doubleValueForKey(d, "f", 0), 3.5);
    EXPECT_TRUE(vxp_boolValueForKey(d, "yes", false));
    EXPECT_TRUE(vxp_boolValueForKey(d, "one", false));
    EXPECT_FALSE(vxp_boolValueForKey(d, "zero", true));
    // The first key with a non-null value decides. "a" is null, so "b" supplies 7; "c" holds an
    // array, which ends the search with the default although "b" follows.
    EXPECT_EQ(vxp_intValueForkeys(d, {"a", "b"}, -1), 7);
    EXPECT_EQ(vxp_intValueForkeys(d, {"c", "b"}, -1), -1);
    EXPECT_EQ(vxp_intValueForkeys(d, {"x", "y"}, -1), -1);
    EXPECT_TRUE(vxp_dictionaryValueForKey(d, "arr").is_null());
    EXPECT_TRUE(vxp_dictionaryValueForKey(d, "obj").is_object());
    EXPECT_TRUE(vxp_arrayValueForKey(d, "obj").is_null());
    struct TypeCase {
        const char* key;
        long type;
    } types[] = {{"missing", 0}, {"nul", 0}, {"s", 1}, {"arr", 2}, {"obj", 3}, {"n", 4}};
    // A missing key and an explicit null share type 0.
    for (const auto& t : types) EXPECT_EQ(vxp_jsonTypeForKey(d, t.key), t.type) << t.key;

    using namespace NSDictionary_VXPResponseParse;
    EXPECT_EQ(vxp_errorCode(Json{{"code", "0"}}), 0);
    // Unlike the double reader above, the code must be numeric as a whole: "0x" is not taken for
    // 0.
    EXPECT_EQ(vxp_errorCode(Json{{"code", "0x"}}), 1003013000);
    EXPECT_EQ(vxp_message(Json{{"code", 1003013002}}), "未知错误");
}

}  // namespace

#include "pay/sdk/utils/NSBundle+vxp.h"
#include "platform/testing/PlatformTest.h"

namespace {
class PayBundleTest : public PlatformTest {};

// The library's bundle sits inside the main bundle.
TEST_F(PayBundleTest, TheLibrarysBundleIsFoundInTheMainBundle) {
    auto bundle = NSBundle_vxp::vxp_MainBundle();
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->bundleIdentifier(), "com.quorvel.pay.resources");
    EXPECT_EQ(bundle->bundlePath(), NSBundle::mainBundle()->bundlePath() + "/pay-iOS.bundle");
    EXPECT_TRUE(bundle->pathForResource("Info", "json"));
}
}  // namespace
