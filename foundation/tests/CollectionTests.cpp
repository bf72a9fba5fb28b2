#include <gtest/gtest.h>

#include "foundation/base/NSArray+VXCF.h"
#include "foundation/base/NSDictionary+VXCF.h"
#include "foundation/base/NSString+VXCF.h"
#include "foundation/base/NSString+VXCFVersion.h"

namespace {
using namespace NSArray_VXCF;
using namespace NSMutableArray_VXCF;
using namespace NSDictionary_VXCFDataValue;

TEST(NilSafeList, BoundsAndAbsentObjectsAreIgnored) {
    Json list = Json::array({"a", "b"});
    EXPECT_FALSE(VXCF_objectAtIndex(list, 2).has_value());
    VXCF_removeObjectAtIndex(list, 2);
    VXCF_insertObjectNonNil(list, Json("c"), 3);
    VXCF_insertObjectNonNil(list, std::nullopt, 0);
    VXCF_addObjectNonNil(list, std::nullopt);
    EXPECT_FALSE(VXCF_replaceObjectAtIndex(list, 2, Json("x")));
    EXPECT_EQ(list, Json::array({"a", "b"}));
    VXCF_insertObjectNonNil(list, Json("c"), 2);  // index equal to the count appends
    EXPECT_EQ(list, Json::array({"a", "b", "c"}));

    std::vector<Ref<NSObject>> objects;
    VXCF_addObjectNonNil(objects, Ref<NSObject>());
    EXPECT_TRUE(objects.empty());
    EXPECT_EQ(VXCF_objectAtIndex(objects, 0), nullptr);
}

TEST(NilSafeList, JoiningSkipsOtherKindsWithoutTheirSeparator) {
    EXPECT_EQ(VXCF_separateStringWithStr(Json::array({"a", 3, nullptr}), ","), "a,3,");
    EXPECT_EQ(VXCF_separateStringWithStr(Json::array({"a", "a"}), ","), "a,a");
    EXPECT_EQ(VXCF_separateStringWithStr(Json::array(), ","), "");
    EXPECT_EQ(VXCF_separateStringWithStr(Json::array({"a", 1.5}), std::nullopt), "a1.5");
}

TEST(TypedReads, ConvertOnlyTextsAndNumbers) {
    Json d = {{"t", "12abc"}, {"null", nullptr}, {"dict", Json::object()}, {"no", "no"},     {"true", "true"},
              {"empty", ""},  {"three", 3},      {"neg", " -007"},         {"zeroY", "00y"}, {"f", 2.75}};
    EXPECT_EQ(VXCF_intForKey(d, "t"), 12);
    EXPECT_EQ(VXCF_intForKey(d, "null"), 0);
    EXPECT_EQ(VXCF_intForKey(d, "dict", 5), 5);
    EXPECT_EQ(VXCF_longLongForKey(d, "neg"), -7);
    EXPECT_EQ(VXCF_integerForKey(d, "f"), 2);
    EXPECT_DOUBLE_EQ(VXCF_doubleForKey(d, "t"), 12.0);
    EXPECT_TRUE(VXCF_boolForKey(d, "missing", true));
    EXPECT_FALSE(VXCF_boolForKey(d, "no", true));
    EXPECT_TRUE(VXCF_boolForKey(d, "true"));
    EXPECT_TRUE(VXCF_boolForKey(d, "zeroY"));
    EXPECT_TRUE(VXCF_boolForKey(d, "neg"));
    EXPECT_EQ(VXCF_stringForKey(d, "empty", "dflt"), "dflt");
    EXPECT_EQ(VXCF_stringForKey(d, "three"), "3");
    EXPECT_FALSE(VXCF_arrayForKey(d, "dict").has_value());
    EXPECT_TRUE(VXCF_dictionaryForKey(d, "dict").has_value());
}

TEST(Versions, CompareComponentsAsNumbers) {
    struct Case {
        const char *a, *b;
        int64_t expected;
    } cases[] = {{"1.0", "1", 0}, {"1.10", "1.9", 1}, {"2.0", "2.0.1", -1}, {"2.3.0", "2.10.0", -1}, {"3", "3", 0}};
    for (const auto& c : cases) EXPECT_EQ(NSString_VXCFVersion::VXCF_compareToVersion(c.a, c.b), c.expected) << c.a << " " << c.b;
    EXPECT_TRUE(NSString_VXCFVersion::VXCF_isEqualOrOlderThanVersion("1.0", "1"));
}

TEST(TextTests, RegexFormsMatchTheWholeText) {
    using namespace NSString_VXCF;
    EXPECT_TRUE(vxcf_isRepeatNum("12333", 3));
    EXPECT_FALSE(vxcf_isRepeatNum("12a333", 3));
    EXPECT_FALSE(vxcf_isRepeatNum("1111", 1));
    EXPECT_TRUE(vxcf_isOnlyNumber(""));
    EXPECT_FALSE(vxcf_isOnlyNumber("12a"));
    EXPECT_TRUE(vxcf_isLegalOwnerId("11010519491231002X"));
    EXPECT_FALSE(vxcf_isLegalOwnerId("1101051949123"));
    EXPECT_EQ(vxcf_removeNonNumberStr("a1-2 3"), "123");
}

TEST(TextTests, UrlCodingEscapesReservedCharacters) {
    using namespace NSString_VXCFEncoding;
    EXPECT_EQ(VXCF_urlEncodedString("a b+c=d&中'’\""), "a%20b%2Bc%3Dd%26%E4%B8%AD%27%E2%80%99%22");
    EXPECT_EQ(VXCF_urlDecodedString("1+1%3D2"), "1+1=2");
    EXPECT_FALSE(VXCF_urlDecodedString("%E4%B8").has_value());
}

}  // namespace

#include "foundation/base/NSString+VXCFMD5.h"

namespace {
TEST(Digest, MD5OfTextUpToItsFirstNul) {
    EXPECT_EQ(NSString_VXCFMD5::vxcf_stringFromMD5(std::string("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(NSString_MD5Addition::stringFromMD5(std::string("abc\0def", 7)), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_FALSE(NSString_VXCFMD5::vxcf_stringFromMD5(std::string()).has_value());
    EXPECT_FALSE(NSString_VXCFMD5::vxcf_stringFromMD5(std::nullopt).has_value());
}
}  // namespace
