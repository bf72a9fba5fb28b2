/*
 * Checks the gazetteer's queries against the shipped data file, so the expected names, addresses
 * and counts depend on its contents. The tables run one query per row, covering reverse lookup,
 * geocoding, keyword search and a failed load.
 */
#include <gtest/gtest.h>

#include "platform/location/Gazetteer.h"
#include "platform/testing/PlatformTest.h"

class GazetteerTest : public PlatformTest {
protected:
    Ref<Gazetteer> gazetteer = Gazetteer::shared();
};

TEST_F(GazetteerTest, ReverseFindsTheNearPlaceElseTheDistrictElseNothing) {
    struct Case {
        CLLocationCoordinate2D point;
        std::optional<std::string> name, address;
    } cases[] = {
        {{39.9060, 116.3980}, "天安门广场", "北京市东城区东长安街"},
        {{23.1060, 113.3240}, "广州塔", "广东省广州市海珠区阅江西路222号"},
        {{39.8000, 116.2000}, "丰台区", "北京市丰台区"},    // no place within 2 km
        {{30.0000, 125.0000}, std::nullopt, std::nullopt},  // the East China Sea
    };
    for (const auto& c : cases) {
        auto found = gazetteer->reverse(c.point);
        // Comparing optionals makes a row fail both when a result is missing and when one turns up
        // unexpectedly.
        EXPECT_EQ(found ? std::optional(found->name) : std::nullopt, c.name);
        EXPECT_EQ(found ? std::optional(found->address()) : std::nullopt, c.address);
    }
}

// 朝阳区 exists in both Beijing and Changchun, so the first three rows differ only in what picks the
// city: the full city name, the name without its unit, or the address itself.
TEST_F(GazetteerTest, GeocodeTakesTheMostSpecificNameWithinTheNamedCity) {
    struct Case {
        std::string address, city, name, inCity;
    } cases[] = {
        {"朝阳区", "北京市", "朝阳区", "北京市"},
        {"朝阳区", "长春", "朝阳区", "长春市"},
        {"吉林省长春市朝阳区", "", "朝阳区", "长春市"},              // the address names its city
        {"北京市朝阳区三里屯路19号三里屯", "", "三里屯", "北京市"},  // a place beats its district
        {"江北区", "宁波", "江北区", "宁波市"},
        {"杭州西湖", "杭州市", "西湖", "杭州市"},
        {"上海", "", "上海市", "上海市"},
    };
    for (const auto& c : cases) {
        auto found = gazetteer->geocode(c.address, c.city);
        // Must be an ASSERT, as the lines below dereference the result.
        ASSERT_TRUE(found) << c.address;
        EXPECT_EQ(found->name, c.name) << c.address;
        EXPECT_EQ(found->city, c.inCity) << c.address;
    }
    EXPECT_FALSE(gazetteer->geocode("火星基地", ""));
    EXPECT_FALSE(gazetteer->geocode("", "北京市"));
}

TEST_F(GazetteerTest, SearchListsTheCitysMatchesFirstWithinTheLimit) {
    // Both cities have a match by this name; Taiyuan's comes first because that city was asked
    // for, and Changsha's follows from the rest.
    auto found = gazetteer->search("五一广场", "太原", 10);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].city, "太原市");
    EXPECT_EQ(found[1].city, "长沙市");
    // Many districts contain this character, so the limit decides the count.
    EXPECT_EQ(gazetteer->search("区", "", 3).size(), 3u);
    EXPECT_TRUE(gazetteer->search("", "北京市", 10).empty());
    for (const auto& e : gazetteer->search("大街", "北京市", 10, true)) EXPECT_EQ(e.level, GazetteerEntry::Place);
}

TEST_F(GazetteerTest, AnUnreadableFileKeepsTheEntries) {
    size_t before = gazetteer->entries().size();
    // Shows that the shipped file was loaded, so the equality below does not merely compare zero
    // with zero.
    EXPECT_GT(before, 150u);
    EXPECT_FALSE(gazetteer->loadFile(home() + "/missing.json"));
    EXPECT_EQ(gazetteer->entries().size(), before);
}
