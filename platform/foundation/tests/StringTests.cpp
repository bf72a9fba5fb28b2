/*
 * Exercises string functions on UTF-8 text whose positions and lengths are given in UTF-16 units,
 * then trimming, percent-encoding, GB18030 conversion, regular expressions and query splitting.
 * Several tests run a table of inputs and print the input on failure, so a broken row names
 * itself. Failure shows as an empty optional, a null pointer, false or NSNotFound depending on the
 * function, and is kept apart from a valid empty result.
 */
#include <gtest/gtest.h>

#include "platform/foundation/text/NSRegularExpression.h"
#include "platform/foundation/text/NSString.h"

namespace {
const std::string kEmoji = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units

TEST(NSStringLength, CountsUtf16Units) {
    struct Case {
        std::string text;
        unsigned long length;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"中文字", 3},
        {kEmoji, 2},
        {"a" + kEmoji + "中", 4},
        {"e\xCC\x81", 2},  // e + combining acute: two code points
        {"\xFF"
         "a",
         2},  // a stray byte counts as one replacement character
    };
    for (const auto& c : cases) EXPECT_EQ(NSString_length(c.text), c.length) << c.text;
}

TEST(NSStringSubstring, ClipsAndNeverSplitsASurrogatePair) {
    // The units are a at 0, b at 1, the emoji at 2 and 3, 中 at 4 and d at 5, six in all. Range {3,
    // 2} therefore covers the emoji's low half and 中, and only 中 comes back, since half a pair has
    // no valid UTF-8 form.
    const std::string text = "ab" + kEmoji + "中d";  // units: a b [hi lo] 中 d
    struct Case {
        NSRange range;
        std::string expected;
    } cases[] = {
        {NSMakeRange(0, 2), "ab"},          {NSMakeRange(0, 3), "ab"},  // would end inside the emoji: it is left out
        {NSMakeRange(0, 4), "ab" + kEmoji}, {NSMakeRange(3, 2), "中"},  // starts inside the emoji
        {NSMakeRange(4, 100), "中d"},                                   // clipped to the end
        {NSMakeRange(10, 2), ""},           {NSMakeRange(1, NSNotFound), "b" + kEmoji + "中d"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NSString_substringWithRange(text, c.range), c.expected) << c.range.location << "," << c.range.length;
    EXPECT_EQ(NSString_substringToIndex(text, 3), "ab");
    EXPECT_EQ(NSString_substringFromIndex(text, 4), "中d");
    EXPECT_EQ(NSString_characterAtIndex(text, 2), char16_t(0xD83D));
    EXPECT_EQ(NSString_characterAtIndex(text, 3), char16_t(0xDE00));
    EXPECT_EQ(NSString_characterAtIndex(text, 4), u'中');
    // Index 6 equals the length, one past the last unit, and reads as zero.
    EXPECT_EQ(NSString_characterAtIndex(text, 6), char16_t(0));
}

TEST(NSStringSearch, RangeIsInUtf16Units) {
    // The emoji takes two units and the ideographs one each, so the match starts at 2 + 2 = 4;
    // counted in bytes it would start at 10.
    EXPECT_EQ(NSString_rangeOfString(kEmoji + "中文abc", "abc"), NSMakeRange(4, 3));
    EXPECT_EQ(NSString_rangeOfString("abc", "x").location, NSNotFound);
    // Searching for nothing counts as not found, not as a match at 0.
    EXPECT_EQ(NSString_rangeOfString("abc", "").location, NSNotFound);
}

TEST(NSStringTrim, WhitespaceAndNewlines) {
    auto both = NSCharacterSet::whitespaceAndNewlineCharacterSet();
    EXPECT_EQ(NSString_stringByTrimmingCharactersInSet(" \t\n 中 文\r\n\xE3\x80\x80", both), "中 文");  // U+3000 too
    EXPECT_EQ(NSString_stringByTrimmingCharactersInSet(" \n \t", both), "");
    // This set has no newline, so trimming at the end stops at once and only the leading space
    // goes.
    EXPECT_EQ(NSString_stringByTrimmingCharactersInSet(" a\n", NSCharacterSet::whitespaceCharacterSet()), "a\n");
}

TEST(NSStringPercent, EncodesOutsideTheAllowedSet) {
    auto unreserved =
        NSCharacterSet::characterSetWithCharactersInString("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~");
    auto queryWithoutDelimiters = NSCharacterSet::URLQueryAllowedCharacterSet();
    // Without this, a value holding & or = would be read back as extra fields, and form decoders
    // turn a bare + into a space.
    queryWithoutDelimiters.removeCharactersInString("&=+");
    struct Case {
        std::string text;
        NSCharacterSet allowed;
        std::string expected;
    } cases[] = {
        {"a b/c", unreserved, "a%20b%2Fc"},
        {"~.-_", unreserved, "~.-_"},
        {"!*'();:@&=+$,/?%#[]", unreserved, "%21%2A%27%28%29%3B%3A%40%26%3D%2B%24%2C%2F%3F%25%23%5B%5D"},
        {"北京", unreserved, "%E5%8C%97%E4%BA%AC"},
        {"a=1&b=2 c?d/e#f", NSCharacterSet::URLQueryAllowedCharacterSet(), "a=1&b=2%20c?d/e%23f"},
        {"a=1&b+c", queryWithoutDelimiters, "a%3D1%26b%2Bc"},
        {"/p a;t", NSCharacterSet::URLPathAllowedCharacterSet(), "/p%20a%3Bt"},
        {"x\xFFy", unreserved, "x%FFy"},  // a stray byte is escaped, not lost
        // Allowed characters beyond ASCII stay, between a stray byte and ASCII that is not allowed.
        {"中\xFF文a b", NSCharacterSet::characterSetWithCharactersInString("中a"), "中%FF%E6%96%87a%20%62"},
        {"a b", unreserved.invertedSet(), "%61 %62"},
    };
    // Escaping works on UTF-8 bytes, so 北京 gives six escapes. The inverted set turns the usual
    // result round: letters are escaped and the space stays.
    for (const auto& c : cases)
        EXPECT_EQ(NSString_stringByAddingPercentEncodingWithAllowedCharacters(c.text, c.allowed), c.expected) << c.text;
}

TEST(NSStringPercent, DecodesOrGivesNothing) {
    struct Case {
        std::string text;
        std::optional<std::string> expected;
    } cases[] = {
        {"a%20b%2fc", "a b/c"}, {"a+b", "a+b"},       {"%E5%8C%97", "北"},   {"%E4%B8", std::nullopt},  // a cut UTF-8 sequence
        {"100%", std::nullopt}, {"%4", std::nullopt}, {"%zz", std::nullopt}, {"", ""},
    };
    // One bad escape or a cut sequence rejects the whole text, while an empty text is a valid
    // empty result. A plus stays a plus, since form decoding is not done here.
    for (const auto& c : cases) EXPECT_EQ(NSString_stringByRemovingPercentEncoding(c.text), c.expected) << c.text;
}

TEST(NSStringEncoding, GB18030RoundTrip) {
    auto bytes = NSString_dataUsingEncoding("中a" + kEmoji, kCFStringEncodingGB_18030_2000);
    // The bytes are dereferenced below, which is undefined on an empty optional, so the test must
    // stop here on failure.
    ASSERT_TRUE(bytes);
    // 中 is D6 D0 in GB2312; U+1F600 takes the four-byte form 94 39 FC 36.
    EXPECT_EQ(*bytes, (Bytes{0xD6, 0xD0, 'a', 0x94, 0x39, 0xFC, 0x36}));
    EXPECT_EQ(NSString_initWithData(*bytes, kCFStringEncodingGB_18030_2000), "中a" + kEmoji);
    EXPECT_FALSE(NSString_initWithData(Bytes{0xD6}, kCFStringEncodingGB_18030_2000));  // cut in half
    EXPECT_FALSE(NSString_dataUsingEncoding("\xFF", kCFStringEncodingGB_18030_2000));
    EXPECT_FALSE(NSString_initWithData(Bytes{0xE4, 0xB8}, NSUTF8StringEncoding));
    EXPECT_EQ(NSString_dataUsingEncoding("", kCFStringEncodingGB_18030_2000), Bytes{});
}

TEST(NSRegularExpressionTest, WholeTextMatches) {
    struct Case {
        std::string text, pattern;
        bool matches;
    } cases[] = {
        {"中文", "(^[一-龥]+$)", true},
        {"中a", "(^[一-龥]+$)", false},
        {"a.b@example.com", "[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,4}", true},
        {"x a.b@example.com", "[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,4}", false},  // must cover the whole text
        {"13800138000", "^1[0-9]{10}$", true},
        {"1233345", "[0-9]*?(\\d)\\1{2}[0-9]*?", true},
        {"abc", "(", false},  // a pattern that does not compile
    };
    // In 1233345 the group takes the first 3 and \1{2} the next two, with the lazy parts covering
    // 12 and 45. A pattern that fails to compile gives false, the same answer as no match.
    for (const auto& c : cases) EXPECT_EQ(NSString_matchesRegex(c.text, c.pattern), c.matches) << c.text << " ~ " << c.pattern;
}

TEST(NSRegularExpressionTest, FindsAndReplacesWithUtf16Ranges) {
    auto tag = NSRegularExpression::regularExpressionWithPattern("<([^>]+)>");
    ASSERT_TRUE(tag);
    auto matches = tag->matchesInString(kEmoji + "<b>x</b>");
    ASSERT_EQ(matches.size(), 2u);
    // The emoji fills units 0 and 1, so <b> starts at 2 with length 3 and its captured b is at 3.
    // The second match is the closing tag.
    EXPECT_EQ(matches[0].range, NSMakeRange(2, 3));
    EXPECT_EQ(matches[0].rangeAtIndex(1), NSMakeRange(3, 1));
    EXPECT_EQ(tag->rangeOfFirstMatchInString("none").location, NSNotFound);

    auto strip = NSRegularExpression::regularExpressionWithPattern("[<> ]");
    EXPECT_EQ(strip->stringByReplacingMatchesInString("<12ab 34cd>", ""), "12ab34cd");
    EXPECT_EQ(NSRegularExpression::regularExpressionWithPattern("(a)(b)")->stringByReplacingMatchesInString("ab", "$2$1"), "ba");
    EXPECT_EQ(NSRegularExpression::regularExpressionWithPattern("[", 0), nullptr);
    EXPECT_EQ(NSRegularExpression::regularExpressionWithPattern("ABC", NSRegularExpressionCaseInsensitive)
                  ->numberOfMatchesInString("abc Abc"),
              2u);
}
}  // namespace

TEST(NSStringQuery, FieldsSplitAndDecodeInOrder) {
    using Fields = std::vector<std::pair<std::string, std::optional<std::string>>>;
    // A name without = and one with nothing after it both give no value. A piece with two = signs,
    // an empty piece or a name that does not decode is dropped, while a value that does not decode
    // keeps its name.
    const std::pair<const char*, Fields> cases[] = {
        {"a=1&b=%E4%BD%A0", {{"a", "1"}, {"b", "你"}}},
        {"a&b=&c=2", {{"a", std::nullopt}, {"b", std::nullopt}, {"c", "2"}}},
        {"x=a=b&&y=3", {{"y", "3"}}},
        {"%zz=1&k=%zz", {{"k", std::nullopt}}},
        {"", {}},
    };
    for (const auto& [query, fields] : cases) EXPECT_EQ(NSString_queryFields(query), fields) << query;
}

#include "platform/foundation/text/NSString+CaseInsensitive.h"

TEST(StringCaseInsensitive, FindsTheFirstOccurrenceInUTF16UnitsOfTheText) {
    struct Case {
        const char* text;
        const char* search;
        NSRange expected;
    };
    // ß folds to two letters, so the seven letters of STRASSE match the six units of Straße. The
    // length returned is that of the matched text, not of the search text, so it can be used to
    // cut the original.
    const Case cases[] = {
        {"看 Quorvel 和 quorvel", "QUORVEL", {2, 7}},
        {"😀abc ABC", "abc", {2, 3}},
        {"Straße", "STRASSE", {0, 6}},
        {"没有", "x", {NSNotFound, 0}},
        {"abc", "", {NSNotFound, 0}},
    };
    for (const auto& c : cases) {
        NSRange found = NSString_rangeOfStringCaseInsensitive(c.text, c.search);
        EXPECT_EQ(found.location, c.expected.location) << c.text;
        EXPECT_EQ(found.length, c.expected.length) << c.text;
    }
}
