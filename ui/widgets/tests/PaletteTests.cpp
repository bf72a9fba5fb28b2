/*
 * Pins the colour palette to its exact values and checks how colour words are turned into palette
 * entries. Both tests walk a table and compare 24-bit RGB numbers, with the row's name or word in
 * the failure message. A changed shade therefore has to be changed in the table too.
 */
#include <gtest/gtest.h>

#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {

using namespace UIColor_VXCommon;

class PaletteTest : public UIKitTest {};

TEST_F(PaletteTest, EntriesHaveTheirValuesAndOnlyTheMaskIsTranslucent) {
    struct Case {
        const char* name;
        // The row holds the function, not a finished colour, so the colour is made inside the
        // loop.
        Ref<UIColor> (*make)();
        unsigned rgb;
    };
    const Case cases[] = {
        {"vx_orange", vx_orange, 0xff9100},
        {"vx_orange_800", vx_orange_800, 0xf16c00},
        {"vx_orange_600", vx_orange_600, 0xff6c00},
        {"vx_orange_500", vx_orange_500, 0xf57c00},
        {"vx_orange_300", vx_orange_300, 0xffb74d},
        {"vx_orange_200", vx_orange_200, 0xffcc80},
        {"vx_orange_50", vx_orange_50, 0xfff3e0},
        {"vx_blue_800", vx_blue_800, 0x2b5490},
        {"vx_blue_600", vx_blue_600, 0x0f86e8},
        {"vx_blue", vx_blue, 0x37a4f5},
        {"vx_blue_300", vx_blue_300, 0x64b5f6},
        {"vx_blue_200", vx_blue_200, 0x8cc8fd},
        {"vx_blue_100", vx_blue_100, 0xbbdefb},
        {"vx_blue_50", vx_blue_50, 0xe3f2fd},
        {"vx_green", vx_green, 0x48b14b},
        {"vx_red", vx_red, 0xf95e5e},
        {"vx_red_100", vx_red_100, 0xffcdd2},
        {"vx_grey_800", vx_grey_800, 0x283038},
        {"vx_grey_700", vx_grey_700, 0x323c46},
        {"vx_grey_600", vx_grey_600, 0x3c3d3d},
        {"vx_grey_500", vx_grey_500, 0x6d6d6e},
        {"vx_grey_400", vx_grey_400, 0x9d9e9e},
        {"vx_grey_300", vx_grey_300, 0xdcddde},
        {"vx_grey_200", vx_grey_200, 0xebeced},
        {"vx_grey_100", vx_grey_100, 0xf2f4f5},
        {"vx_grey_50", vx_grey_50, 0xf7f9fa},
        {"vx_grey_40", vx_grey_40, 0xf8f8f8},
        {"vx_gold_600", vx_gold_600, 0xc38c3b},
        {"vx_gold", vx_gold, 0xd19d4f},
    };
    for (const auto& c : cases) {
        auto color = c.make();
        EXPECT_EQ(rgbValue(color), c.rgb) << c.name;
        // rgbValue leaves alpha out, so opacity needs a check of its own.
        EXPECT_DOUBLE_EQ(color->alpha(), 1.0) << c.name;
    }
    // The mask is black at 0.6 alpha. It stays out of the table because the loop demands an alpha
    // of exactly 1.
    auto mask = vx_bg_mask();
    EXPECT_EQ(rgbValue(mask), 0u);
    EXPECT_DOUBLE_EQ(mask->alpha(), 0.6);
}

TEST_F(PaletteTest, ColourWordsMatchExactlyElseOrange) {
    struct Case {
        // Optional, so that a missing word can be told apart from an empty one; both end up
        // orange.
        std::optional<std::string> word;
        unsigned rgb;
    };
    // The lookup neither folds case nor trims: "gray" gives 0x9d9e9e, while "grey", "Blue" and "
    // red" miss and fall back to 0xff9100. The word "orange" gives that same value.
    const Case cases[] = {
        {"blue", 0x37a4f5}, {"red", 0xf95e5e},  {"gray", 0x9d9e9e}, {"orange", 0xff9100}, {"green", 0x48b14b},
        {"grey", 0xff9100}, {"Blue", 0xff9100}, {" red", 0xff9100}, {"", 0xff9100},       {std::nullopt, 0xff9100},
    };
    // value_or only supplies a printable word for the message; the lookup itself receives the
    // empty optional.
    for (const auto& c : cases) EXPECT_EQ(rgbValue(getColorFromStr(c.word)), c.rgb) << c.word.value_or("(none)");
}

}  // namespace
