/*
 * Runs the data detector over mostly Chinese sentences and compares the links, phone numbers and
 * dates it finds, in text order. A helper flattens each match into its kind, its matched text and
 * its value, so a table row can state the whole result. Further tests cover the choice of kinds
 * and the unit in which ranges are counted.
 */
#include <gtest/gtest.h>

#include "platform/foundation/text/NSDataDetector.h"
#include "platform/foundation/text/NSString.h"

namespace {

struct DetectedItem {
    uint64_t type;
    std::string text;   // the matched text
    std::string value;  // the link's URL or the phone number; "" for a date
};

std::vector<DetectedItem> detect(const std::string& text, uint64_t types) {
    auto detector = NSDataDetector::dataDetectorWithTypes(types);
    std::vector<DetectedItem> found;
    if (!detector) return found;
    for (const auto& r : detector->matchesInString(text)) {
        // The text is cut out again by the reported range, so a wrong range shows up as a wrong
        // text.
        std::string back = NSString_substringWithRange(text, r.range);
        found.push_back({r.resultType, back, r.URL.value_or(r.phoneNumber.value_or(""))});
    }
    return found;
}

constexpr uint64_t kAllKinds = NSTextCheckingTypeLink | NSTextCheckingTypePhoneNumber | NSTextCheckingTypeDate;
constexpr uint64_t L = NSTextCheckingTypeLink, P = NSTextCheckingTypePhoneNumber, D = NSTextCheckingTypeDate;

TEST(DataDetectorTest, FindsLinksPhonesAndDatesInText) {
    struct Case {
        std::string text;
        std::vector<DetectedItem> found;
    } cases[] = {
        {"看这里http://www.a.cn/x?y=1，好", {{L, "http://www.a.cn/x?y=1", "http://www.a.cn/x?y=1"}}},
        {"HTTPS://A.CN/p.", {{L, "HTTPS://A.CN/p", "HTTPS://A.CN/p"}}},
        {"去www.quorvel.cn看看", {{L, "www.quorvel.cn", "http://www.quorvel.cn"}}},
        {"官网 quorvel.com/about 有", {{L, "quorvel.com/about", "http://quorvel.com/about"}}},
        {"(见 http://a.cn/x(1))", {{L, "http://a.cn/x(1)", "http://a.cn/x(1)"}}},
        {"写信给 me@a.com", {}},
        {"版本 1.2.3 与 a.b", {}},
        {"电话13800138000", {{P, "13800138000", "13800138000"}}},
        {"打 138-0013-8000 或 138 0013 8000", {{P, "138-0013-8000", "138-0013-8000"}, {P, "138 0013 8000", "138 0013 8000"}}},
        {"座机0755-12345678，客服400-810-1234", {{P, "0755-12345678", "0755-12345678"}, {P, "400-810-1234", "400-810-1234"}}},
        {"+86 13800138000", {{P, "+86 13800138000", "+86 13800138000"}}},
        {"订单号 1380013800012345", {}},
        {"12345 和 138", {}},
        {"2026年12月19日上课", {{D, "2026年12月19日", ""}}},
        {"12月19号 10:30 见", {{D, "12月19号 10:30", ""}}},
        {"2026-12-19 和 2026/1/2", {{D, "2026-12-19", ""}, {D, "2026/1/2", ""}}},
        {"2026-12/19", {}},
        {"明天下午3点半", {{D, "明天下午3点半", ""}}},
        {"25:99 不是时间", {}},
        {"http://a.cn/13800138000 明天10:00", {{L, "http://a.cn/13800138000", "http://a.cn/13800138000"}, {D, "明天10:00", ""}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto found = detect(c.text, kAllKinds);
        // Has to stop the row on a mismatch, because the loop below indexes the expected list by
        // the size of the found one.
        ASSERT_EQ(found.size(), c.found.size());
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].type, c.found[i].type) << i;
            EXPECT_EQ(found[i].text, c.found[i].text) << i;
            EXPECT_EQ(found[i].value, c.found[i].value) << i;
        }
    }
}

TEST(DataDetectorTest, FindsOnlyTheKindsAskedFor) {
    // Holds one item of each kind, so the list of kinds shows both the filtering and the order of
    // the matches.
    const std::string text = "http://a.cn 13800138000 2026-12-19";
    struct Case {
        uint64_t types;
        std::vector<uint64_t> kinds;
    } cases[] = {{L, {L}}, {P, {P}}, {D, {D}}, {L | D, {L, D}}, {kAllKinds, {L, P, D}}};
    for (const auto& c : cases) {
        std::vector<uint64_t> kinds;
        for (const auto& f : detect(text, c.types)) kinds.push_back(f.type);
        EXPECT_EQ(kinds, c.kinds) << c.types;
    }
    // A mask that names none of the known kinds, be it zero or a stray high bit, gives no detector
    // rather than one that finds nothing.
    EXPECT_EQ(NSDataDetector::dataDetectorWithTypes(0), nullptr);
    EXPECT_EQ(NSDataDetector::dataDetectorWithTypes(1ULL << 40), nullptr);
}

TEST(DataDetectorTest, RangesCountUtf16Units) {
    auto detector = NSDataDetector::dataDetectorWithTypes(kAllKinds);
    auto found = detector->matchesInString("😀好 13800138000");
    ASSERT_EQ(found.size(), 1u);
    // Two units for the emoji, one for the Chinese character and one for the space make 4; counted
    // in UTF-8 bytes it would be 8.
    EXPECT_EQ(found[0].range.location, 4u);  // the emoji is two units
    EXPECT_EQ(found[0].range.length, 11u);
}

}  // namespace
