/*
 * Pins down the picker's text rules as pure functions, without a server or a screen. Region
 * records become a Region, and the Region becomes either the row text or the prefix of a saved
 * address; blank text and coordinate text are checked on their own.
 */
#include <gtest/gtest.h>

#include "location/service/LocationAddressFormat.h"
#include "platform/foundation/coding/Json.h"

namespace {
using namespace LocationAddressFormat;

// In the second case the detail already starts with "北京朝阳区": that copy is removed and the prefix
// put back, so saving an already saved address changes nothing. In the third all three parts are
// equal and "澳门" is written once.
TEST(AddressFormatTest, TheRegionPrefixFollowsTheMunicipalityRulesAndIsNeverDoubled) {
    struct Case {
        Region region;
        const char* detail;
        const char* prefix;
        const char* address;
    } cases[] = {
        {{"北京", "北京", "朝阳区", ""}, "建国路88号", "北京朝阳区", "北京朝阳区建国路88号"},
        {{"北京", "北京", "朝阳区", ""}, "北京朝阳区建国路88号", "北京朝阳区", "北京朝阳区建国路88号"},
        {{"澳门", "澳门", "澳门", ""}, "大三巴", "澳门", "澳门大三巴"},
        {{"广东省", "深圳市", "南山区", ""}, "科技园", "广东省深圳市南山区", "广东省深圳市南山区科技园"},
        {{"", "", "", ""}, "科技园", "", "科技园"},
        // Only the leading copy goes: a later mention is part of the detail.
        {{"北京", "北京", "朝阳区", ""}, "北京朝阳区北京朝阳区大厦", "北京朝阳区", "北京朝阳区北京朝阳区大厦"},
        {{"北京", "北京", "朝阳区", ""}, "中关村北京朝阳区分部", "北京朝阳区", "北京朝阳区中关村北京朝阳区分部"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.detail);
        EXPECT_EQ(regionPrefix(c.region), c.prefix);
        EXPECT_EQ(addressWithRegionPrefix(c.region, c.detail), c.address);
    }
}

TEST(AddressFormatTest, TheRegionComesFromTheRecordsByLevelAndShowsAsFarAsKnown) {
    // The keys are out of level order on purpose: only sorting by "level" puts 北京 first and makes
    // 110105 the last id.
    Region r = regionFromAreaList(Json::parse(R"({"district": {"id": 110105, "name": "朝阳区", "level": 3},
        "province": {"id": 110000, "name": "北京", "level": 1}, "city": {"id": 110100, "name": "北京", "level": 2}})"));
    EXPECT_EQ(r.province, "北京");
    EXPECT_EQ(r.city, "北京");
    EXPECT_EQ(r.district, "朝阳区");
    EXPECT_EQ(r.areaId, "110105");
    EXPECT_EQ(regionRowText(r), "北京 > 北京 > 朝阳区");
    EXPECT_EQ(regionRowText({"广东省", "深圳市", "", ""}), "广东省 > 深圳市");
    // The row stops at the first unknown part, so a district without its city is not shown.
    EXPECT_EQ(regionRowText({"广东省", "", "南山区", ""}), "广东省");
    EXPECT_EQ(regionRowText({}), "");
    // The records may come as an array as well as an object.
    Region one = regionFromAreaList(Json::parse(R"([{"id": 440000, "name": "广东省", "level": 1}])"));
    EXPECT_EQ(one.city, "");
    EXPECT_EQ(one.areaId, "440000");
}

TEST(AddressFormatTest, BlankTextsAndTheLongitudeFirstCoordinateText) {
    // The last text is a full-width space, several bytes in UTF-8, which a byte-by-byte check for
    // ASCII white space would miss.
    for (const char* blank : {"", " ", "\n\t  ", "　"}) EXPECT_TRUE(isBlankAddress(blank)) << "[" << blank << "]";
    EXPECT_FALSE(isBlankAddress(" 建国路 "));
    auto c = locationFromStr("116.4605,39.9087");
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ(c->latitude, 39.9087);
    EXPECT_DOUBLE_EQ(c->longitude, 116.4605);
    EXPECT_FALSE(locationFromStr("116.4605"));
    EXPECT_FALSE(locationFromStr("东,西"));
}
}  // namespace
