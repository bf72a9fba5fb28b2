#include <cmath>
#include <functional>

#include "platform/uikit/CGContext.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

constexpr uint32_t kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu, kClear = 0u;

// Draws into a 20 x 20 pt context at scale 1 and hands back the image.
Ref<UIImage> draw(const std::function<void(CGContextRef)>& body) {
    UIGraphicsBeginImageContextWithOptions({20, 20}, false, 1);
    body(UIGraphicsGetCurrentContext());
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return image;
}

using CGContextTest = UIKitTest;

TEST_F(CGContextTest, PathsFillStrokeAndUseUpThePath) {
    auto image = draw([](CGContextRef c) {
        CGContextSetFillColorWithColor(c, UIColor::redColor());
        CGContextMoveToPoint(c, 0, 0);
        CGContextAddLineToPoint(c, 10, 0);
        CGContextAddLineToPoint(c, 10, 10);
        CGContextAddLineToPoint(c, 0, 10);
        CGContextClosePath(c);
        CGContextFillPath(c);
        // The path is used up: this stroke draws nothing.
        CGContextSetStrokeColorWithColor(c, UIColor::blueColor());
        CGContextStrokePath(c);
        CGContextSetLineWidth(c, 4);
        CGContextMoveToPoint(c, 10, 15);
        CGContextAddLineToPoint(c, 20, 15);
        CGContextStrokePath(c);
    });
    EXPECT_EQ(image->pixelAt(5, 5), kRed);
    EXPECT_EQ(image->pixelAt(9, 9), kRed);
    EXPECT_EQ(image->pixelAt(12, 5), kClear);
    EXPECT_EQ(image->pixelAt(15, 14), kBlue);
    EXPECT_EQ(image->pixelAt(15, 18), kClear);  // 4 pt wide: 13 to 17
}

TEST_F(CGContextTest, ArcsTurnClockwiseOnScreenWhenTheFlagIsZero) {
    // From 0 to pi with clockwise 0 sweeps through the bottom half of the screen.
    auto image = draw([](CGContextRef c) {
        CGContextSetFillColorWithColor(c, UIColor::redColor());
        CGContextMoveToPoint(c, 10, 10);
        CGContextAddArc(c, 10, 10, 8, 0, M_PI, 0);
        CGContextClosePath(c);
        CGContextFillPath(c);
    });
    EXPECT_EQ(image->pixelAt(10, 15), kRed);
    EXPECT_EQ(image->pixelAt(10, 5), kClear);
}

TEST_F(CGContextTest, StateClipClearAndTransform) {
    auto image = draw([](CGContextRef c) {
        CGContextSetFillColorWithColor(c, UIColor::blueColor());
        CGContextSaveGState(c);
        CGContextSetFillColorWithColor(c, UIColor::redColor());
        CGContextClipToRect(c, CGRectMake(0, 0, 5, 20));
        CGContextFillRect(c, CGRectMake(0, 0, 20, 5));
        CGContextRestoreGState(c);
        CGContextRestoreGState(c);  // unbalanced: ignored
        CGContextTranslateCTM(c, 10, 10);
        CGContextFillRect(c, CGRectMake(0, 0, 10, 10));  // blue again, clip gone
        CGContextClearRect(c, CGRectMake(5, 5, 5, 5));
    });
    EXPECT_EQ(image->pixelAt(2, 2), kRed);
    EXPECT_EQ(image->pixelAt(8, 2), kClear);   // outside the clip
    EXPECT_EQ(image->pixelAt(12, 12), kBlue);
    EXPECT_EQ(image->pixelAt(17, 17), kClear);  // cleared
    EXPECT_EQ(draw([](CGContextRef) { CGContextFillRect(nullptr, CGRectMake(0, 0, 5, 5)); })->pixelAt(1, 1), kClear);
}

TEST_F(CGContextTest, BlendModesApplyToFillsAndImages) {
    // A red square (0...10) on a transparent ground, then a second colour over the whole canvas.
    auto over = [](int mode, const Ref<UIColor>& color) {
        return draw([&](CGContextRef) {
            UIGraphicsSetFillColor(UIColor::redColor());
            UIRectFill(CGRectMake(0, 0, 10, 10));
            UIGraphicsSetFillColor(color);
            UIRectFillUsingBlendMode(CGRectMake(0, 0, 20, 20), mode);
        });
    };
    auto atop = over(kCGBlendModeSourceAtop, UIColor::blueColor());
    EXPECT_EQ(atop->pixelAt(5, 5), kBlue);
    EXPECT_EQ(atop->pixelAt(15, 15), kClear) << "source-atop paints only where something is";
    auto multiply = over(kCGBlendModeMultiply, UIColor::whiteColor());
    EXPECT_EQ(multiply->pixelAt(5, 5), kRed) << "white multiplies to the same colour";
    EXPECT_EQ(multiply->pixelAt(15, 15), 0xFFFFFFFFu) << "over nothing it is the colour";

    // Images take a mode and an alpha of their own.
    auto red = draw([](CGContextRef c) {
        CGContextSetFillColorWithColor(c, UIColor::redColor());
        CGContextFillRect(c, CGRectMake(0, 0, 10, 10));
    });
    auto faded = draw([&](CGContextRef) { UIGraphicsDrawImage(red, CGRectMake(0, 0, 20, 20), kCGBlendModeNormal, 0.5); });
    EXPECT_NEAR(double(faded->pixelAt(5, 5) >> 24), 127.5, 1) << "half the image's alpha";
    auto cut = draw([&](CGContextRef c) {
        CGContextSetFillColorWithColor(c, UIColor::blueColor());
        CGContextFillRect(c, CGRectMake(0, 0, 20, 20));
        UIGraphicsDrawImage(red, CGRectMake(0, 0, 20, 20), kCGBlendModeDestinationIn, 1);
    });
    EXPECT_EQ(cut->pixelAt(5, 5), kBlue);
    EXPECT_EQ(cut->pixelAt(15, 15), kClear) << "destination-in keeps only what the image covers";

    // The context's mode applies to later fills until the state is restored.
    auto stamped = draw([&](CGContextRef c) {
        CGContextSetFillColorWithColor(c, UIColor::blueColor());
        CGContextFillRect(c, CGRectMake(0, 0, 20, 10));
        CGContextSaveGState(c);
        CGContextSetBlendMode(c, kCGBlendModeDestinationOut);
        CGContextFillRect(c, CGRectMake(0, 0, 5, 10));
        CGContextRestoreGState(c);
        CGContextFillRect(c, CGRectMake(0, 15, 5, 5));
    });
    EXPECT_EQ(stamped->pixelAt(2, 5), kClear) << "destination-out cut the fill away";
    EXPECT_EQ(stamped->pixelAt(7, 5), kBlue);
    EXPECT_EQ(stamped->pixelAt(2, 17), kBlue) << "restored to normal";
}

}  // namespace
