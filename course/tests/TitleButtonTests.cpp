// The title button: the title and its arrow centred together, the measuring box's width cap,
// and the arrows the selection brings back.
#include <gtest/gtest.h>

#include "course/detail/titleButton.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class TitleButtonTest : public UIKitTest {};

TEST_F(TitleButtonTest, TitleAndArrowCentredTogether) {
    useFixedAdvanceText();
    struct Case {
        const char* title;
        double fontSize, titleWidth;
    };
    const Case cases[] = {
        {"全部评价(3)", 13, 72},  // 4 × 13 + 3 × 6.5, rounded up as the measure is
        // Thirteen glyphs of 20 points wrap in the 200-point box: the title counts as 200 wide.
        {"一二三四五六七八九十一二三", 20, 200},
    };
    for (const auto& c : cases) {
        auto button = make<titleButton>(CGRect{0, 0, 375, 44});
        button->titleLabel()->setFont(UIFont::systemFontOfSize(c.fontSize));
        button->settitle(c.title);
        double left = (375 - (c.titleWidth + 15)) / 2;
        EXPECT_EQ(button->titleForState(UIControlStateNormal).value_or(""), c.title);
        EXPECT_DOUBLE_EQ(button->titleEdgeInsets.left, left) << c.title;
        EXPECT_EQ(button->contentHorizontalAlignment, UIControlContentHorizontalAlignmentLeft);
        auto icon = button->iconView->frame();
        EXPECT_DOUBLE_EQ(icon.origin.x, c.titleWidth + left + 5) << c.title;
        EXPECT_DOUBLE_EQ(icon.origin.y, (44 - 13) / 2.0);
        EXPECT_DOUBLE_EQ(icon.size.width, 13);
        EXPECT_DOUBLE_EQ(icon.size.height, 13);
    }
}

TEST_F(TitleButtonTest, SelectionBringsTheArrowsBackAfterAReplacedImage) {
    auto button = make<titleButton>(CGRect{0, 0, 200, 44});
    EXPECT_DOUBLE_EQ(button->iconView->frame().origin.x, 185);
    EXPECT_EQ(button->iconView->image(), button->normalImage);
    auto other = UIImage::imageNamed("ic_arrow_next_gray_n");
    button->setimage(other);
    EXPECT_EQ(button->iconView->image(), other);
    button->setSelected(true);
    EXPECT_EQ(button->iconView->image(), button->selectImage);
    button->setimage(other);
    button->setSelected(false);
    EXPECT_EQ(button->iconView->image(), button->normalImage);
    EXPECT_NE(button->normalImage, button->selectImage);
}

}  // namespace
