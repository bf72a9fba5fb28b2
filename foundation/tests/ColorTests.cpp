/*
 * Checks how hex text becomes a colour and how colours convert to hue, saturation and value and
 * back. The hex test compares channels with the parsed digits and expects the clear colour for
 * text of a wrong length. The HSV test first splits known colours, then rebuilds others with
 * numbers chosen to reach the formula's edges.
 */
#include <gtest/gtest.h>

#include "foundation/common/UIColor+HSV.h"
#include "foundation/common/UIColor+Util.h"
#include "foundation/kit/categories/UIColor+VXCKUtil.h"

namespace {

TEST(HexColors, AcceptedFormsAndClearOtherwise) {
    // The prefixes #, 0x and both together are dropped, as are surrounding blanks and letter case.
    // The digits 91 are 145, hence green 145 / 255.
    for (const char* text : {"#ff9100", "ff9100", "0Xff9100", "0x#FF9100", " #ff9100\n"}) {
        auto c = UIColor_Util::colorWithHexString(text);
        EXPECT_FLOAT_EQ(c->red(), 1.0f) << text;
        EXPECT_FLOAT_EQ(c->green(), 145 / 255.0f) << text;
        EXPECT_FLOAT_EQ(c->blue(), 0.0f) << text;
        EXPECT_FLOAT_EQ(c->alpha(), 1.0f) << text;
    }
    // Three, five and seven digits are refused; "#fff" is not widened to "#ffffff".
    for (const char* text : {"#fff", "#ff910", "#ff91000"})
        EXPECT_TRUE(UIColor_Util::colorWithHexString(text)->isEqual(UIColor::clearColor())) << text;
    EXPECT_FLOAT_EQ(UIColor_VXCKUtil::vxck_colorWithHexString("00ccff", 0.5)->alpha(), 0.5f);
}

TEST(HSVColors, ConversionsFollowTheHexcone) {
    struct Case {
        Ref<UIColor> color;
        double hue, saturation, value;
    } cases[] = {{UIColor::colorWithRed(1, 0, 0, 1), 0, 1, 1},
                 {UIColor::colorWithRed(0, 1, 0, 1), 120, 1, 1},
                 {UIColor::colorWithRed(0, 0, 1, 1), 240, 1, 1},
                 {UIColor::colorWithRed(0, 0, 0, 1), -1, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(UIColor_HSV::hue(c.color), c.hue);
        EXPECT_DOUBLE_EQ(UIColor_HSV::saturation(c.color), c.saturation);
        EXPECT_DOUBLE_EQ(UIColor_HSV::value(c.color), c.value);
    }
    // With saturation 0 each channel equals the value, so the hue of 200 has no effect.
    auto grey = UIColor_HSV::colorWithHue(200, 0, 0.3, 1);
    EXPECT_DOUBLE_EQ(grey->red(), 0.3);
    EXPECT_DOUBLE_EQ(grey->blue(), 0.3);
    // Value 0.9 × 1.2 converts back from 1.08 (the platform colour holds at most 1), and the
    // saturation falls to 0.4.
    auto pale = UIColor_HSV::highlight(UIColor::colorWithRed(0.9, 0, 0, 1));
    EXPECT_DOUBLE_EQ(pale->red(), 1.0);
    // Green is v(1 - s) = 1.08 × 0.6 = 0.648, computed from the value before it is limited to 1.
    EXPECT_NEAR(pale->green(), 1.08 * 0.6, 1e-9);
    // A hue moved to 360 is not wrapped and takes the last branch (v, p, q).
    auto moved = UIColor_HSV::addHue(UIColor::colorWithRed(1, 0, 0, 1), 360, 0, 0);
    EXPECT_DOUBLE_EQ(moved->red(), 1);
    EXPECT_DOUBLE_EQ(moved->green(), 0);
    EXPECT_NEAR(moved->blue(), 1.0, 1e-9);  // q = v(1 - s·f) with f = 0
}

}  // namespace
