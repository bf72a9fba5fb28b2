/*
 * Draws strings into a white bitmap and counts the pixels that changed, so placement, wrapping,
 * clipping and colour are checked without comparing whole images. A test passes a drawing closure
 * to drawn, which runs it in an image context and returns the picture, then asks inkIn about
 * rectangles given in points. Rectangles over the text must hold ink, and those beside it must
 * hold none.
 */
#include <gtest/gtest.h>

#include "platform/uikit/text/NSParagraphStyle.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/drawing/UIGraphics.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class StringDrawingTest : public UIKitTest {
protected:
    static constexpr CGFloat kScale = 2;
    // A white image context of `size` at scale 2, `draw` run in it.
    Ref<UIImage> drawn(CGSize size, const std::function<void()>& draw) {
        UIGraphicsBeginImageContextWithOptions(size, true, kScale);
        // inkIn treats pure white as background, so the context is filled before draw runs. The
        // fill colour is still white afterwards, which matters to text drawn in the current fill
        // colour.
        UIGraphicsSetFillColor(UIColor::whiteColor());
        UIRectFill({{0, 0}, size});
        draw();
        auto image = UIGraphicsGetImageFromCurrentImageContext();
        UIGraphicsEndImageContext();
        return image;
    }
    // Pixels in a rectangle of points that are not the white background, and how many of them
    // lean to the colour channel (16: red, 0: blue).
    struct Ink {
        int marked = 0;
        int tinted = 0;
    };
    Ink inkIn(const Ref<UIImage>& image, CGRect r, int channelShift) {
        Ink ink;
        auto bmp = image->bitmap();
        // Points become pixels at kScale and are clamped to the bitmap, so callers may pass
        // rectangles that run past the image.
        int x0 = std::max(0, static_cast<int>(r.origin.x * kScale)), y0 = std::max(0, static_cast<int>(r.origin.y * kScale));
        int x1 = std::min(bmp->width, static_cast<int>(CGRectGetMaxX(r) * kScale));
        int y1 = std::min(bmp->height, static_cast<int>(CGRectGetMaxY(r) * kScale));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                uint32_t p = bmp->pixels[static_cast<size_t>(y) * bmp->width + x];
                if ((p & 0xFFFFFF) == 0xFFFFFF) continue;
                ++ink.marked;
                int c = (p >> channelShift) & 0xFF;
                int others =
                    channelShift == 16 ? std::max((p >> 8) & 0xFF, p & 0xFF) : std::max((p >> 16) & 0xFF, (p >> 8) & 0xFF);
                // The channel must lead the stronger of the other two by more than 60. Red at a
                // quarter coverage over white reads about 255, 191, 191, a lead of 64, so it
                // counts; fainter edges are only marked.
                if (c > others + 60) ++ink.tinted;
            }
        return ink;
    }
};

TEST_F(StringDrawingTest, TextAtAPointPaintsItsMeasuredRectInItsColour) {
    TextAttributes a;
    a.font = UIFont::systemFontOfSize(20);
    a.foregroundColor = UIColor::redColor();
    const std::string text = "课程 Lesson";
    CGSize size = NSString_Drawing::sizeWithAttributes(text, a);
    auto image = drawn({240, 80}, [&] { NSString_Drawing::drawAtPoint(text, {10, 10}, a); });
    Ink inside = inkIn(image, {{10, 10}, size}, 16);
    EXPECT_GT(inside.marked, 100);
    EXPECT_GT(inside.tinted, inside.marked / 2);
    EXPECT_EQ(inkIn(image, {{0, 10 + size.height + 1}, {240, 80}}, 16).marked, 0);
    EXPECT_EQ(inkIn(image, {{12 + size.width, 0}, {240, 80}}, 16).marked, 0);
}

TEST_F(StringDrawingTest, TextInARectWrapsAndStopsAtItsBottom) {
    TextAttributes a;
    a.font = UIFont::systemFontOfSize(16);
    const std::string text = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";
    CGFloat line = a.font->lineHeight();
    // Two lines' room in 100 points: the text would need more.
    CGRect rect = CGRectMake(5, 5, 100, line * 2 + 2);
    auto image = drawn({200, 120}, [&] { NSString_Drawing::drawInRect(text, rect, a); });
    EXPECT_GT(inkIn(image, {{5, 5}, {100, line}}, 16).marked, 50);
    EXPECT_GT(inkIn(image, {{5, 5 + line}, {100, line}}, 16).marked, 50);
    EXPECT_EQ(inkIn(image, {{0, CGRectGetMaxY(rect) + 1}, {200, 120}}, 16).marked, 0);
    // The rectangle ends at 5 + 100 = 105, so starting at 106 leaves one point for edge pixels.
    EXPECT_EQ(inkIn(image, {{106, 0}, {94, 120}}, 16).marked, 0);
}

TEST_F(StringDrawingTest, FontFormsPaintInTheFillColourAndCentre) {
    auto font = UIFont::boldSystemFontOfSize(18);
    CGSize drawnSize;
    auto image = drawn({200, 40}, [&] {
        // The font forms take no colour argument. Without this line the text would be painted in
        // the white left by drawn and leave no ink.
        UIGraphicsSetFillColor(UIColor::blueColor());
        drawnSize = NSString_Drawing::drawInRect("居中", CGRectMake(0, 5, 200, 30), font, NSLineBreakByWordWrapping,
                                                 NSTextAlignmentCenter);
    });
    EXPECT_GT(drawnSize.width, 0);
    // Centring splits the free width evenly: a drawn width of 36 would start the text at 82.
    CGFloat left = (200 - drawnSize.width) / 2;
    Ink inside = inkIn(image, {{left - 1, 5}, {drawnSize.width + 2, 30}}, 0);
    EXPECT_GT(inside.tinted, 50);
    EXPECT_EQ(inkIn(image, {{0, 0}, {left - 2, 40}}, 0).marked, 0);
    // No context: nothing happens, nothing breaks.
    NSString_Drawing::drawAtPoint("无处", {0, 0}, font);
}

}  // namespace
