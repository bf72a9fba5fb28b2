/*
 * Checks the section titles of the collation, A to Z and then #, and which of them a string is
 * filed under.
 */
#include <gtest/gtest.h>

#include "platform/uikit/scrolling/UILocalizedIndexedCollation.h"

TEST(IndexedCollation, TwentySixLettersThenHash) {
    auto collation = UILocalizedIndexedCollation::currentCollation();
    const auto& titles = collation->sectionTitles();
    ASSERT_EQ(titles.size(), 27u);
    EXPECT_EQ(titles.front(), "A");
    EXPECT_EQ(titles[25], "Z");
    EXPECT_EQ(titles.back(), "#");
    EXPECT_EQ(collation->sectionIndexTitles(), titles);
}

TEST(IndexedCollation, FilesAStringByItsFirstCharacter) {
    auto collation = UILocalizedIndexedCollation::currentCollation();
    const struct {
        // The cases cover lower case, accented and full-width letters, which fold to a plain Latin
        // letter; other input, including empty text and a byte that is not valid UTF-8, goes to #.
        const char* text;
        const char* title;
    } cases[] = {
        {"A", "A"},    {"zhang", "Z"}, {"Wang", "W"}, {"Émile", "E"}, {"ñ", "N"}, {"Ｂ", "B"},
        {"1abc", "#"}, {"_x", "#"},    {"", "#"},     {"王", "#"},    {"😀", "#"}, {"\xff", "#"},
    };
    for (const auto& c : cases) {
        const long section = collation->sectionForObject(c.text);
        // The range is asserted first because the section is used as an index into the titles just
        // below.
        ASSERT_GE(section, 0) << c.text;
        ASSERT_LT(section, 27) << c.text;
        EXPECT_EQ(collation->sectionTitles()[static_cast<size_t>(section)], c.title) << c.text;
    }
}
