/*
 * Checks the image helpers by drawing small bitmaps and reading single pixels back as ARGB values.
 * The cases cover canvas sizes and cap insets, pressed-state veils, tinting, transparency, cutting
 * by a mask and the speech-bubble background. Sample points are chosen well inside or outside a
 * shape, so edge smoothing does not decide a result. Source images come from the helpers
 * themselves or from an image context, which has to be ended after the image is taken from it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/uikit/drawing/UIGraphics.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/categories/UIImage+utils.h"

namespace {
using namespace UIImage_utils;

class ImageUtilsTest : public UIKitTest {
protected:
    // A 20 x 20 pt icon at scale 2: an opaque red square (5...15) on a transparent ground.
    static Ref<UIImage> icon() {
        // The false argument makes the context non-opaque, so whatever is not filled keeps alpha
        // 0; the transparency checks depend on that.
        UIGraphicsBeginImageContextWithOptions({20, 20}, false, 2);
        UIGraphicsSetFillColor(UIColor::redColor());
        UIRectFill(CGRectMake(5, 5, 10, 10));
        auto image = UIGraphicsGetImageFromCurrentImageContext();
        UIGraphicsEndImageContext();
        return image;
    }
    // A pixel is packed as 0xAARRGGBB, and the colour parts are premultiplied by alpha.
    static int alpha(uint32_t argb) { return static_cast<int>(argb >> 24); }
    static int red(uint32_t argb) { return static_cast<int>((argb >> 16) & 0xFF); }
    static int green(uint32_t argb) { return static_cast<int>((argb >> 8) & 0xFF); }
};

// The cap insets are the margins that keep their size when the image is stretched. The framed
// square of 15 with insets of 4 has 15 - 4 - 4 = 7 points left to stretch.
TEST_F(ImageUtilsTest, CanvasSizesAndCapInsetsKeepTheCorners) {
    struct Case {
        const char* name;
        std::function<Ref<UIImage>()> make;
        CGSize size;
        UIEdgeInsets insets;
    };
    auto tenByTen = imageWithColor(UIColor::blueColor(), CGSizeMake(10, 10));
    // The explicit CGFloat casts choose the overload that takes a radius. The 10 x 10 source grows
    // to 12 x 12 with a border of 1 on both sides, and the radius-4 call gives the same size, so
    // its number is not a border width.
    const std::vector<Case> cases = {
        {"one colour", [] { return imageWithColor(UIColor::redColor()); }, {1, 1}, {0, 0, 0, 0}},
        {"the frame is not used",
         [] { return buttonImageFromColor(UIColor::redColor(), CGRectMake(3, 4, 40, 40)); },
         {1, 1},
         {0, 0, 0, 0}},
        {"rounded r 5", [] { return imageWithColor(UIColor::redColor(), CGFloat(5)); }, {11, 10}, {5.5, 5.5, 5, 5}},
        {"bordered r 0", [&] { return imageWithBorderColor(tenByTen, UIColor::redColor(), 1, 0); }, {12, 12}, {6, 6, 6, 6}},
        {"bordered r 4", [&] { return imageWithBorderColor(tenByTen, UIColor::redColor(), CGFloat(4)); }, {12, 12}, {4, 4, 4, 4}},
        {"framed square",
         [] { return imageWithBorderColor(UIColor::redColor(), 2, UIColor::blueColor(), 4); },
         {15, 15},
         {4, 4, 4, 4}},
        {"clear framed square", [] { return imageWithBorderColor(UIColor::redColor(), CGFloat(3)); }, {11, 11}, {3, 3, 3, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto image = c.make();
        // A missing image ends the test here, before the size and insets are read through a null
        // reference.
        ASSERT_TRUE(image);
        EXPECT_TRUE(image->isResizable());
        EXPECT_DOUBLE_EQ(image->size().width, c.size.width);
        EXPECT_DOUBLE_EQ(image->size().height, c.size.height);
        UIEdgeInsets got = image->capInsets();
        EXPECT_DOUBLE_EQ(got.top, c.insets.top);
        EXPECT_DOUBLE_EQ(got.left, c.insets.left);
        EXPECT_DOUBLE_EQ(got.bottom, c.insets.bottom);
        EXPECT_DOUBLE_EQ(got.right, c.insets.right);
    }
    // Empty canvases give no image.
    EXPECT_FALSE(imageWithColor(UIColor::redColor(), CGFloat(0)));
    // One zero side is enough to make the canvas empty.
    EXPECT_FALSE(imageWithColor(UIColor::redColor(), CGSizeMake(0, 4)));
    EXPECT_FALSE(imageWithBorderColor(nullptr, UIColor::redColor(), 1, 2));
}

// The first colour and width are the border, the second colour the fill. The image is 15 points
// wide, so x 0 and x 14 are its outermost columns and both must be red, while (7, 7) is the
// middle.
TEST_F(ImageUtilsTest, FramedSquareHasTheBorderOutsideTheFillAndClippedCorners) {
    auto image = imageWithBorderColor(UIColor::redColor(), 2, UIColor::blueColor(), 4);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelAt(7, 7), 0xFF0000FFu) << "inside";
    EXPECT_EQ(image->pixelAt(0, 7), 0xFFFF0000u) << "border";
    EXPECT_EQ(image->pixelAt(14, 7), 0xFFFF0000u) << "border";
    EXPECT_EQ(alpha(image->pixelAt(0, 0)), 0) << "the corner is cut off";
}

// The dark veil leaves 54% of the red, the effect of 46% black on top. The white veil is half
// strength: green rises from 0 to about 127, while red is already full and stays at 255.
TEST_F(ImageUtilsTest, PressedVeilsDarkenOrLightenOnlyOpaquePixels) {
    auto dark = highlightImage(icon());
    auto light = highlightWhiteImage(icon());
    ASSERT_TRUE(dark && light);
    EXPECT_DOUBLE_EQ(dark->scale(), 2);
    EXPECT_EQ(alpha(dark->pixelAt(10, 10)), 255);
    EXPECT_NEAR(red(dark->pixelAt(10, 10)), 255 * 0.54, 1.5);
    EXPECT_EQ(green(dark->pixelAt(10, 10)), 0);
    EXPECT_EQ(red(light->pixelAt(10, 10)), 255);
    EXPECT_NEAR(green(light->pixelAt(10, 10)), 255 * 0.5, 1.5);
    for (const auto& image : {dark, light}) {
        EXPECT_EQ(image->pixelAt(2, 2), 0u) << "transparent ground stays transparent";
        // Pixels are addressed in points: x 17 lies right of the square's edge at 15, although the
        // bitmap holds two pixels a point.
        EXPECT_EQ(image->pixelAt(17, 10), 0u);
    }
}

TEST_F(ImageUtilsTest, TintAndColourMaskFollowTheShape) {
    auto tinted = imageWithTintColor(icon(), UIColor::blueColor());
    auto masked = maskWithColor(icon(), UIColor::greenColor());
    ASSERT_TRUE(tinted && masked);
    EXPECT_EQ(tinted->pixelAt(10, 10), 0xFF0000FFu);
    EXPECT_EQ(tinted->pixelAt(2, 2), 0u);
    // The colour mask gives an image of scale 1 even from this scale 2 icon.
    EXPECT_DOUBLE_EQ(masked->scale(), 1);
    EXPECT_EQ(masked->pixelAt(10, 10), 0xFF00FF00u);
    EXPECT_EQ(masked->pixelAt(2, 2), 0u);
}

// The limits 0 and 1 belong to the range and are taken as asked; 1.5 and -0.1 fall back to 0.5,
// which is 127.5 of 255.
TEST_F(ImageUtilsTest, AlphaOutsideTheRangeIsTakenAsHalf) {
    auto solid = imageWithColor(UIColor::redColor(), CGSizeMake(4, 4));
    struct Case {
        CGFloat asked;
        double expected;  // alpha of a pixel, 0...255
    };
    for (const auto& c : std::vector<Case>{{1.5, 127.5}, {-0.1, 127.5}, {0, 0}, {0.25, 63.75}, {1, 255}}) {
        SCOPED_TRACE(c.asked);
        auto image = imageByApplyingAlpha(solid, c.asked);
        ASSERT_TRUE(image);
        EXPECT_NEAR(alpha(image->pixelAt(2, 2)), c.expected, 1);
        // With premultiplied colour, full red fades together with alpha, so both parts have the
        // same expected value: 0.25 × 255 = 63.75.
        EXPECT_NEAR(red(image->pixelAt(2, 2)), c.expected, 1) << "premultiplied red";
    }
}

TEST_F(ImageUtilsTest, ImageMaskCoversTheMaskCentredAndCutsItOut) {
    // A 40 x 10 image: left half red, right half blue; the mask: 10 x 10, top half opaque.
    UIGraphicsBeginImageContextWithOptions({40, 10}, false, 1);
    UIGraphicsSetFillColor(UIColor::redColor());
    UIRectFill(CGRectMake(0, 0, 20, 10));
    UIGraphicsSetFillColor(UIColor::blueColor());
    UIRectFill(CGRectMake(20, 0, 20, 10));
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    UIGraphicsBeginImageContextWithOptions({10, 10}, false, 1);
    // The mask's own colour does not matter: the pixels checked below show the image's red and
    // blue where the mask is opaque.
    UIRectFill(CGRectMake(0, 0, 10, 5));
    auto mask = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();

    // The result takes the mask's size. The image already covers it at 40 x 10, and centring hides
    // (40 - 10) / 2 = 15 points on the left, so result x 2 is image x 17, red, and x 7 is image x
    // 22, blue.
    auto cut = maskWithImage(image, mask);
    ASSERT_TRUE(cut);
    EXPECT_DOUBLE_EQ(cut->size().width, 10);
    EXPECT_DOUBLE_EQ(cut->size().height, 10);
    // Scaled to 40 x 10 and centred: x 15...25 of the image shows, red then blue.
    EXPECT_EQ(cut->pixelAt(2, 2), 0xFFFF0000u);
    EXPECT_EQ(cut->pixelAt(7, 2), 0xFF0000FFu);
    EXPECT_EQ(cut->pixelAt(2, 7), 0u) << "outside the mask";
    EXPECT_FALSE(maskWithImage(image, nullptr));
}

// The arrow is 10 wide at its base and 6 high, and the offset moves it along its edge from the
// middle. On top with offset 10 its axis is at x 20 + 10 = 30, so (30, 3) is filled and (20, 3) is
// empty. On the right edge with offset 5 the axis is at y 15 + 5 = 20.
TEST_F(ImageUtilsTest, BubbleArrowTipSitsOnItsEdgeMovedByTheOffset) {
    const CGSize size{40, 30}, arrow{10, 6};
    struct Case {
        unsigned long edge;
        CGFloat offset;
        CGPoint inArrow, besideArrow, inBody;
    };
    const std::vector<Case> cases = {
        {kPopEdgeTop, 0, {20, 3}, {12, 3}, {20, 18}},      {kPopEdgeTop, 10, {30, 3}, {20, 3}, {20, 18}},
        {kPopEdgeBottom, 0, {20, 27}, {12, 27}, {20, 12}}, {kPopEdgeBottom, -10, {10, 27}, {20, 27}, {20, 12}},
        {kPopEdgeLeft, 0, {3, 15}, {3, 7}, {20, 15}},      {kPopEdgeRight, 5, {37, 20}, {37, 12}, {20, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "edge " << c.edge << " offset " << c.offset);
        auto image = arrowPopBgImage(nullptr, size, UIColor::redColor(), 2, arrow, c.edge, c.offset);
        ASSERT_TRUE(image);
        EXPECT_DOUBLE_EQ(image->size().width, 40);
        EXPECT_EQ(image->pixelAt(int(c.inArrow.x), int(c.inArrow.y)), 0xFFFF0000u);
        EXPECT_EQ(image->pixelAt(int(c.besideArrow.x), int(c.besideArrow.y)), 0u);
        EXPECT_EQ(image->pixelAt(int(c.inBody.x), int(c.inBody.y)), 0xFFFF0000u);
    }
    // These values match none of the four edges: the result is still an image of the full size,
    // but nothing is drawn on it.
    for (unsigned long edge : {0ul, 3ul}) {
        auto empty = arrowPopBgImage(nullptr, size, UIColor::redColor(), 2, arrow, edge, 0);
        ASSERT_TRUE(empty);
        EXPECT_DOUBLE_EQ(empty->size().height, 30);
        for (uint32_t p : empty->bitmap()->pixels) ASSERT_EQ(p, 0u);
    }
}
}  // namespace
