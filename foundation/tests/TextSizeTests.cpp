/*
 * Measures one string under three limits: roomy, narrow, and narrow with the height of a single
 * line. The first result is the yardstick for the other two.
 */
#include <cmath>

#include "foundation/base/NSString+VXCFSize.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class TextSizeTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
    }
};

TEST_F(TextSizeTest, WrapsInTheWidthAndRoundsUpToWholePoints) {
    auto font = UIFont::systemFontOfSize(13.5);
    const std::string text = "大学物理一对一辅导课程";  // 11 glyphs of 13.5 pt
    CGSize one = NSString_VXCFSize::vxcf_maxSizeWithConstrainedSize(text, {1000, 1000}, font, NSLineBreakByWordWrapping);
    // 11 * 13.5 is 148.5, so the width has to come back as 149.
    EXPECT_EQ(one.width, std::ceil(11 * 13.5));
    EXPECT_EQ(one.width, std::floor(one.width));
    EXPECT_EQ(one.height, std::floor(one.height));

    CGSize wrapped = NSString_VXCFSize::vxcf_maxSizeWithConstrainedSize(text, {60, 1000}, font, NSLineBreakByWordWrapping);
    EXPECT_LE(wrapped.width, 60);
    // Four glyphs take 54 of the 60 points and a fifth would need 67.5, so the 11 glyphs fill
    // three lines.
    EXPECT_GT(wrapped.height, 2 * one.height);

    CGSize capped = NSString_VXCFSize::vxcf_maxSizeWithConstrainedSize(text, {60, one.height}, font, NSLineBreakByWordWrapping);
    EXPECT_LE(capped.height, one.height);
}

}  // namespace
