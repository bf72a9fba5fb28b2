#include <gtest/gtest.h>

#include "app/Base/NSDate+CategoryExt.h"
#include "app/Base/NSDictionary+utils.h"
#include "app/Base/NSString+URLComposition.h"
#include "app/Base/NSString+Valid.h"
#include "app/Base/NSString+utils.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

using namespace NSString_utils;

class ShellExtensions : public UIKitTest {};

TEST_F(ShellExtensions, NilAndBlankTests) {
    EXPECT_TRUE(isNil(Json()));
    EXPECT_FALSE(isNil(Json("")));
    EXPECT_TRUE(isBlankString(Json("  \n")));
    EXPECT_FALSE(isBlankString(Json(" a ")));
    EXPECT_EQ(getStrByNil(Json()), "");
    EXPECT_EQ(getStrByNil(Json(5)), "5");
    EXPECT_EQ(defaultString(Json(), Json("d")), Json("d"));
    EXPECT_EQ(defaultString(Json(""), Json("d")), Json(""));
}

TEST_F(ShellExtensions, MeasuringRoundsAsTheLayoutExpects) {
    useFixedAdvanceText();
    auto font = UIFont::systemFontOfSize(10);
    // Four CJK glyphs at 10 points, one Latin letter at 5: 45 wide.
    EXPECT_EQ(stringLengthWithFont("中文测试a", font), 45);
    EXPECT_EQ(stringLengthWithFont("中文\n更长的一行文字", font), 20);  // the first line only
    EXPECT_EQ(stringLengthWithFont("", font), 0);
    // Two lines of 12 points each (1.2 × 10), plus one: 25.
    EXPECT_EQ(stringHeightWithFont("中文中文中文", font, {30, 999}), 25);
    EXPECT_EQ(stringHeightWithFont("", font, {30, 999}), 1);

    auto label = make<UILabel>(CGRect{0, 0, 30, 30});
    label->setFont(font);
    label->setText("一二三四五六七八九");
    // Three lines laid out at 30 wide, only two fit 30 high.
    EXPECT_EQ(getSeparatedLinesFromLabel(label), (std::vector<std::string>{"一二三", "四五六"}));
}

TEST_F(ShellExtensions, EscapesUrlsAndTags) {
    EXPECT_EQ(encodeToPercentEscapeString("a b/c~._-中"), "a%20b%2Fc~._-%E4%B8%AD");
    EXPECT_EQ(decodeFromPercentEscapeString("a+b%20c"), "a b c");
    EXPECT_EQ(decodeFromPercentEscapeString("%E4%B8"), std::nullopt);
    EXPECT_TRUE(containsHTMLTag("<p>Hi</p>"));
    EXPECT_FALSE(containsHTMLTag("1 < 2"));
    EXPECT_EQ(stringByStrippingHTML("<p>Hi</p> <b>you</b>"), "Hi you");
    EXPECT_TRUE(isUrl("http://www.quorvel.com/teacher/1"));
    EXPECT_TRUE(isUrl("https://127.0.0.1:8080/a"));
    EXPECT_FALSE(isUrl("quorvel.com"));

    using NSString_URLComposition::urlStringWithParameters;
    // Keys and values are escaped, so a value cannot add a field of its own.
    EXPECT_EQ(urlStringWithParameters("/p", Json{{"a", "x=y?&b=2"}}), "/p?a=x%3Dy%3F%26b%3D2");
    EXPECT_EQ(urlStringWithParameters("/p?z=1", Json{{"a b", 3}}), "/p?z=1&a%20b=3");
    EXPECT_EQ(urlStringWithParameters("/p", Json::object()), "/p?");
}

TEST_F(ShellExtensions, FormatChecks) {
    struct Row {
        const char* text;
        bool chinese, contact, mobile, email;
    };
    const Row rows[] = {
        {"中文", true, false, true, false},  {"中文a", false, false, true, false}, {"", false, false, false, false},
        {"1", false, true, false, false},    {"a@b.cn", false, false, true, true}, {"a@b.c", false, false, true, false},
        {"ab12@", false, true, true, false},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(NSString_Valid::isChinese(r.text), r.chinese) << r.text;
        EXPECT_EQ(NSString_Valid::isContactFormate(r.text), r.contact) << r.text;
        EXPECT_EQ(NSString_match::isValidMobile(r.text), r.mobile) << r.text;
        EXPECT_EQ(NSString_match::isValidEmail(r.text), r.email) << r.text;
    }
    EXPECT_FALSE(NSString_match::isValidateMobile(std::nullopt));
}

TEST_F(ShellExtensions, RelativeTimesOfChatsAndContacts) {
    // The clock stands at Monday 2026-03-02 10:00 (Asia/Shanghai); today starts at 1772380800.
    const double today = kStartTime - 10 * 3600;
    struct Row {
        double at;
        const char* chat;
        const char* contact;
    };
    const Row rows[] = {
        {today + 8 * 3600 + 300, "上午 08:05", "上午 08:05"},
        {today + 14 * 3600, "下午 14:00", "下午 14:00"},
        {today + 24 * 3600, "晚上 00:00", "晚上 00:00"},
        {today - 50 * 60, "昨天 23:10", "昨天"},
        {today - 6 * 86400 + 9 * 3600, "02月24日 09:00", "02月24日"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(NSDate_CategoryExt::chatFormattedTime(NSDate(r.at)), r.chat);
        EXPECT_EQ(NSDate_CategoryExt::contactFormattedTime(NSDate(r.at)), r.contact);
    }
    // Two days ahead is in the same week (a Wednesday).
    EXPECT_EQ(NSDate_CategoryExt::chatFormattedTime(NSDate(today + 2 * 86400 + 9 * 3600)), "星期三 09:00");
    EXPECT_EQ(NSDate_CategoryExt::contactFormattedTime(NSDate(today + 2 * 86400 + 9 * 3600)), "星期三");
    EXPECT_EQ(NSDate_CategoryExt::weekDayStr(NSDate(today - 86400)), "星期日");
    EXPECT_EQ(NSDate_CategoryExt::weekDayStr1(NSDate(today + 5 * 86400)), "周六");
    EXPECT_EQ(NSDate_CategoryExt::monthStr(NSDate(today + 300 * 86400)), "十二月");
    EXPECT_EQ(NSDate_CategoryExt::timeSliceStr(NSDate(today + 15 * 3600)), "下午");
    auto jan31 = NSDate_CategoryExt::dateFromStr(std::string("2026-01-31"), "yyyy-MM-dd");
    ASSERT_TRUE(jan31);
    EXPECT_EQ(NSDate_CategoryExt::strFromDate(NSDate_CategoryExt::dateByAddingMonths(*jan31, 1), "yyyy-MM-dd"), "2026-02-28");
    EXPECT_EQ(NSDate_CategoryExt::dateFromStr(std::string(""), "yyyy"), std::nullopt);
    EXPECT_EQ(NSDate_CategoryExt::dateFromStr(std::string("x"), "yyyy"), std::nullopt);
}

TEST_F(ShellExtensions, DictionaryReadsWithDefaults) {
    using namespace NSDictionary_utils;
    Json d = Json::parse(R"({"n":5,"null":null,"yes":"yes","one":"1","no":"no","zero":"0","mixed":"12abc","list":[1]})");
    EXPECT_EQ(stringValueForKey(d, "n", "x"), Json(5));
    EXPECT_EQ(stringValueForKey(d, "null", "x"), Json("x"));
    EXPECT_EQ(objectValueForKey(d, "null"), std::nullopt);
    EXPECT_TRUE(boolValueForKey(d, "yes", false));
    EXPECT_TRUE(boolValueForKey(d, "one", false));
    EXPECT_FALSE(boolValueForKey(d, "no", true));
    EXPECT_FALSE(boolValueForKey(d, "zero", true));
    EXPECT_EQ(intValueForkey(d, "mixed", 7), 12);
    EXPECT_EQ(intValueForkey(d, "absent", 7), 7);
    EXPECT_EQ(intValueForkey(d, "list", 7), 7);
    EXPECT_EQ(floatValueForKey(d, "n", 0), 5.0f);
}

}  // namespace
