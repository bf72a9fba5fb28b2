/*
 * Tests the text helpers for card and phone entry: validity checks, masks, digit grouping, edits
 * that keep the cursor in place, and text measuring. Most cases sit in tables of input and
 * expected result that a loop compares. The measuring test compares sizes with one another instead
 * of with fixed numbers, so it does not depend on the exact metrics of the font.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "pay/sdk/utils/NSString+vxpBankNum.h"
#include "pay/sdk/utils/NSString+vxpPhone.h"
#include "pay/sdk/utils/NSString+vxpPredicate.h"
#include "pay/sdk/utils/NSString+vxpUtils.h"
#include "platform/uikit/text/NSParagraphStyle.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

using namespace NSString_vxpBankNum;
using namespace NSString_vxpPhone;
using namespace NSString_vxpPredicate;
using namespace NSString_vxpUtils;

class PayTextUtilitiesTest : public UIKitTest {};

// Several rows sit on either side of a limit: 13 digits fail and 14 pass, period 1299 passes and
// 1312 fails. The repeat check wants equal digits side by side: 1112 has three in a row, while
// 1121 has three ones but only two adjacent.
TEST_F(PayTextUtilitiesTest, CardFormChecks) {
    struct Case {
        const char* what;
        bool got, expected;
    } cases[] = {
        {"13 digits", vxp_isLegalBankNum("6222021234567"), false},
        {"14 digits", vxp_isLegalBankNum("62220212345678"), true},
        {"eight zeros", vxp_isLegalBankNum("6222000000001234"), false},
        {"eight zeros with a space", vxp_isLegalBankNum("6222 000000001234"), true},
        {"repeat 1", vxp_isRepeatNum("1111", 1), false},
        {"repeat 3 of 1112", vxp_isRepeatNum("1112", 3), true},
        {"repeat 3 of 1121", vxp_isRepeatNum("1121", 3), false},
        {"repeat with a letter", vxp_isRepeatNum("111a", 3), false},
        {"period 0012", vxp_isLegalCardPeriod("0012"), true},
        {"period 1299", vxp_isLegalCardPeriod("1299"), true},
        {"period 1312", vxp_isLegalCardPeriod("1312"), false},
        {"period 123", vxp_isLegalCardPeriod("123"), false},
        {"id of 15 digits", vxp_isLegalOwnerId("110105199001011"), true},
        {"id of 17 digits and X", vxp_isLegalOwnerId("11010519900101123X"), true},
        {"id of 19 digits", vxp_isLegalOwnerId("1101051990010112345"), false},
        {"two ideographs", vxp_isLegalOwnerName("张三"), true},
        {"ideograph and asterisk", vxp_isLegalOwnerName("张*"), true},
        {"latin", vxp_isLegalOwnerName("Zhang"), false},
        {"21 ideographs", vxp_isLegalOwnerName("一二三四五六七八九十一二三四五六七八九十一"), false},
        {"code 123", vxp_isLegalCardCode("123"), true},
        {"code 12345", vxp_isLegalCardCode("12345"), false},
        {"phone", vxp_isLegalPhone("13800138000"), true},
        {"phone not starting with 1", vxp_isLegalPhone("23800138000"), false},
        {"only number empty", vxp_isOnlyNumber(""), true},
        {"only number with a dash", vxp_isOnlyNumber("12-3"), false},
        {"has space", vxp_hasSpaceBankNum("6222 0212"), true},
    };
    // The helpers already ran while the table was built, so the label is what identifies a failing
    // row.
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

// The phone mask keeps three digits at each end around four asterisks, turning 11 characters into
// 10; the id mask keeps the first three and last four. Input too short is handled differently: a
// 10 digit phone gives empty text, a 7 character id comes back unchanged.
TEST_F(PayTextUtilitiesTest, MasksGroupingAndDigits) {
    struct Case {
        std::string got, expected;
    } cases[] = {
        {vxp_maintainPhoneStr("13800138000"), "138****000"},
        {vxp_maintainPhoneStr("1380013800"), ""},
        {vxp_idNumhiddenStr("11010519900101123X"), "110****123X"},
        {vxp_idNumhiddenStr("1234567"), "1234567"},
        {vxp_bankNumHasSpace("12345678"), "1234 5678 "},
        {vxp_bankNumHasSpace("123456789"), "1234 5678 9"},
        {vxp_bankNumHasSpace("12"), "12"},
        {vxp_bankNumNormal("6222 0212 345"), "62220212345"},
        {vxp_removeNonNumberStr("1003-013 002"), "1003013002"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
    // The leading number counts, text without one gives 0, and a value too large for 64 bits stops
    // at INT64_MAX instead of wrapping.
    EXPECT_EQ(vxp_errorIntegerValue("12ab"), 12);
    EXPECT_EQ(vxp_errorIntegerValue("-1001"), -1001);
    EXPECT_EQ(vxp_errorIntegerValue("abc"), 0);
    EXPECT_EQ(vxp_errorIntegerValue("99999999999999999999"), INT64_MAX);
}

TEST_F(PayTextUtilitiesTest, TypingACardNumberKeepsTheCursorWithItsDigit) {
    // In the first row the cursor stands after "6222 02a", which holds six digits, so it becomes 6
    // in the bare number. Grouping puts one space before the sixth digit, which makes it 7. In the
    // second row it moves from 8 to 9 and stays at the end, as no space is added after a final
    // full group.
    struct Case {
        std::string text;
        unsigned long cursor;
        std::string digits;
        unsigned long digitsCursor;
        std::string spaced;
        unsigned long spacedCursor;
    } cases[] = {
        {"6222 02a12345", 8,
         "622202"
         "12345",
         6, "6222 0212 345", 7},
        {"12345678", 8, "12345678", 8, "1234 5678", 9},
        {"1234", 0, "1234", 0, "1234", 0},
        {"a1b2", 4, "12", 2, "12", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        unsigned long cursor = c.cursor;
        EXPECT_EQ(vxp_removeNonDigitsWithPreserveCursorPosition(c.text, &cursor), c.digits);
        EXPECT_EQ(cursor, c.digitsCursor);
        // The call above overwrote the cursor, so it is set back: the grouping helper also starts
        // from the raw text and its position.
        cursor = c.cursor;
        EXPECT_EQ(vxp_insertSpacesWithPreserveCursorPosition(c.text, &cursor), c.spaced);
        EXPECT_EQ(cursor, c.spacedCursor);
    }
}

TEST_F(PayTextUtilitiesTest, MeasuringRoundsUpAndWrapsAtTheWidth) {
    auto font = UIFont::systemFontOfSize(13);
    const std::string text = "支付遇到问题请拨打客服电话，我们会尽快为您处理。";
    // A width of 10000 keeps the text on one line; half of the measured width then forces it to
    // wrap.
    CGSize one = vxp_sizeWithFont_andWidth(text, font, 10000);
    CGSize wrapped = vxp_sizeWithFont_andWidth(text, font, one.width / 2);
    // Two lines are about twice as high as one, so 1.5 tells them apart without knowing the line
    // height.
    EXPECT_GT(wrapped.height, one.height * 1.5);
    auto style = make<NSMutableParagraphStyle>();
    style->lineSpacing = 5;
    CGSize max = vxp_maxSizeWithConstrainedSize_font_paragraphStyle(text, {one.width / 2, 10000}, font, style);
    EXPECT_EQ(max.width, std::ceil(max.width));
    EXPECT_EQ(max.height, std::ceil(max.height));
    EXPECT_GE(max.height, wrapped.height);
    EXPECT_LE(max.width, std::ceil(one.width / 2));
    // The expected width is narrowed to float before rounding up. A double a hair above a whole
    // number, such as 312.00000001, would round up to 313, but as a float it is 312.
    EXPECT_EQ(vxp_widthWithSize_font_lineMode(text, {10000, 100}, font, NSLineBreakByWordWrapping), std::ceil(float(one.width)));
}

}  // namespace
