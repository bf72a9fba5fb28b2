#include <gtest/gtest.h>

#include <string>

#include "app/Base/PinYinConverter.h"
#include "app/Base/detail/PinYinTables.h"

namespace {

TEST(PinYinConverterTest, SortTextOfMixedStrings) {
    struct Case {
        std::optional<std::string> text;
        std::optional<std::string> pinyin;
    };
    const Case cases[] = {
        {"张三", "ZHANGSAN"},   {"李", "LI"},        {"Tom李", "TOMLI"},
        {"a1-b", "A1-B"},       {"`{|}~", "@[\\]^"},  // bytes 96..126 lowered by 32
        {"绿女", "LUNU"},                             // ü written U
        {"亍兀齄", "CHUWUZHA"},                       // level 2
        {"啊阿埃", "AAAI"},                           // the first level-1 run
        {"（１）", ""},                               // full-width symbols and digits have no syllable
        {"王𠀀五", "WANGWU"},                         // outside GB2312 (four bytes): dropped whole
        {"张A", "ZHANGA"},      {"", std::nullopt},  {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or("(nil)"));
        EXPECT_EQ(PinYinConverter::pinyinFromChineseString(c.text), c.pinyin);
    }
}

TEST(PinYinConverterTest, SectionLetters) {
    struct Case {
        std::optional<std::string> text;
        char letter;
    };
    const Case cases[] = {
        {"abc", 'A'}, {"Zoe", 'Z'}, {"张三", 'Z'},       {"李四", 'L'},   {"学", 'X'},     {"一", 'Y'}, {"万", 'W'},
        {"1号", '#'}, {"", '#'},    {std::nullopt, '#'}, {"\u9FA6", '#'}, {"\u9FA5", 'Y'}, {"Ω", '#'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or("(nil)"));
        EXPECT_EQ(PinYinConverter::sortSectionTitle(c.text), c.letter);
    }
}

// The generated tables keep the shape the sort relies on.
TEST(PinYinConverterTest, TablesHaveTheirShape) {
    struct Row {
        int first, last;
        const char* syllable;
    };
    const Row rows[] = {{1601, 1602, "A"},   {1603, 1615, "AI"},  {1616, 1624, "AN"},   {1625, 1627, "ANG"}, {1628, 1636, "AO"},
                        {1637, 1654, "BA"},  {5566, 5573, "ZU"},  {5574, 5575, "ZUAN"}, {5576, 5579, "ZUI"}, {5580, 5581, "ZUN"},
                        {5582, 5589, "ZUO"}, {5601, 5601, "CHU"}, {5603, 5603, "WU"},   {8794, 8794, "ZHA"}};
    for (const Row& r : rows)
        for (int code = r.first; code <= r.last; ++code) {
            const char* s = PinYinTables::syllableForCode(code);
            ASSERT_TRUE(s) << code;
            EXPECT_STREQ(s, r.syllable) << code;
        }
    // Level 1: one run per syllable, in alphabetical order, covering every character.
    std::string previous;
    int runs = 0;
    for (int code = 1601; code <= 5589; ++code) {
        if (code % 100 == 0 || code % 100 > 94) continue;
        const char* s = PinYinTables::syllableForCode(code);
        ASSERT_TRUE(s) << code;
        if (s != previous) {
            EXPECT_GT(std::string(s), previous) << code;
            previous = s;
            ++runs;
        }
    }
    EXPECT_GT(runs, 390);
    // Symbols, empty positions and codes out of range have none.
    for (int code : {101, 301, 1500, 5590, 8795, 9999}) EXPECT_EQ(PinYinTables::syllableForCode(code), nullptr) << code;
    // First letters: every ideograph has one, never i, u or v.
    for (char16_t c = 0x4E00; c <= 0x9FA5; ++c) {
        char letter = PinYinTables::firstLetter(c);
        ASSERT_TRUE(letter >= 'a' && letter <= 'z' && letter != 'i' && letter != 'u' && letter != 'v') << int(c);
    }
    const std::pair<char16_t, char> telling[] = {{0x4E00, 'y'}, {0x4E01, 'd'}, {0x4E03, 'q'}, {0x4E07, 'w'},
                                                 {0x5B66, 'x'}, {0x5F20, 'z'}, {0x674E, 'l'}};
    for (auto [c, letter] : telling) EXPECT_EQ(PinYinTables::firstLetter(c), letter) << int(c);
    EXPECT_EQ(PinYinTables::firstLetter(0x9FA6), 0);
}

}  // namespace
