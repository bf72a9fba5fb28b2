/*
 * Checks the drawing functions by painting small pictures and reading single pixels back. Most
 * tests go through draw(), which wraps a closure in a 20 x 20 image context at scale 1, so a
 * coordinate in points is also a pixel index. Others create bitmap contexts directly, or begin
 * image contexts themselves to get another size or thread. Shapes and sample points are chosen so
 * that a wrong clip, offset, blend or state restore changes the colour of a sampled pixel.
 */
#include <cmath>
#include <functional>
#include <thread>

#include "platform/uikit/drawing/CGBitmapContext.h"
#include "platform/uikit/drawing/CGContext.h"
#include "platform/uikit/drawing/UIGraphics.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

// Pixels read as alpha, red, green, blue from the high byte down. kClear has zero alpha as well,
// so matching it means that nothing was left at that pixel.
constexpr uint32_t kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu, kClear = 0u;

// Draws into a 20 x 20 pt context at scale 1 and hands back the image.
Ref<UIImage> draw(const std::function<void(CGContextRef)>& body) {
    // Passing false makes the context non-opaque, so it starts out clear. The image must be taken
    // before the context is ended, because ending it removes it as the current one.
    UIGraphicsBeginImageContextWithOptions({20, 20}, false, 1);
    body(UIGraphicsGetCurrentContext());
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return image;
}

using CGContextTest = UIKitTest;

// Filling or stroking consumes the current path, so the second shape must start with a move of its
// own.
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
    // This pixel also guards the used-up path: a default 1-point blue stroke along the edge at 10
    // would cover half of pixel 9 and spoil the pure red.
    EXPECT_EQ(image->pixelAt(9, 9), kRed);
    EXPECT_EQ(image->pixelAt(12, 5), kClear);
    EXPECT_EQ(image->pixelAt(15, 14), kBlue);
    EXPECT_EQ(image->pixelAt(15, 18), kClear);  // 4 pt wide: 13 to 17
}

TEST_F(CGContextTest, ArcsTurnClockwiseOnScreenWhenTheFlagIsZero) {
    // From 0 to pi with clockwise 0 sweeps through the bottom half of the screen.
    auto image = draw([](CGContextRef c) {
        CGContextSetFillColorWithColor(c, UIColor::redColor());
        // Starting at the centre makes the arc call add a line to (18, 10) first. The sweep then
        // passes (10, 18), since y grows downwards, and ends at (2, 10), where closing the path
        // returns to the centre.
        CGContextMoveToPoint(c, 10, 10);
        CGContextAddArc(c, 10, 10, 8, 0, M_PI, 0);
        CGContextClosePath(c);
        CGContextFillPath(c);
    });
    EXPECT_EQ(image->pixelAt(10, 15), kRed);
    EXPECT_EQ(image->pixelAt(10, 5), kClear);
}

// One drawing runs through clip, restore, translation and clearing, and each sampled pixel
// isolates one of them.
TEST_F(CGContextTest, StateClipClearAndTransform) {
    auto image = draw([](CGContextRef c) {
        CGContextSetFillColorWithColor(c, UIColor::blueColor());
        // Saves the blue fill and the unclipped state, so the restore has to bring both back.
        CGContextSaveGState(c);
        CGContextSetFillColorWithColor(c, UIColor::redColor());
        CGContextClipToRect(c, CGRectMake(0, 0, 5, 20));
        CGContextFillRect(c, CGRectMake(0, 0, 20, 5));
        CGContextRestoreGState(c);
        CGContextRestoreGState(c);  // unbalanced: ignored
        // The origin moves to (10, 10), so the fill covers 10 to 20 on both axes and the clear
        // below takes away 15 to 20.
        CGContextTranslateCTM(c, 10, 10);
        CGContextFillRect(c, CGRectMake(0, 0, 10, 10));  // blue again, clip gone
        CGContextClearRect(c, CGRectMake(5, 5, 5, 5));
    });
    EXPECT_EQ(image->pixelAt(2, 2), kRed);
    EXPECT_EQ(image->pixelAt(8, 2), kClear);  // outside the clip
    EXPECT_EQ(image->pixelAt(12, 12), kBlue);
    EXPECT_EQ(image->pixelAt(17, 17), kClear);  // cleared
    // A fill sent to a null context must be dropped, not redirected to the image context that is
    // current at that moment.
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
    // The pixel inside the square has something beneath it, so the opaque blue replaces the red
    // there.
    EXPECT_EQ(atop->pixelAt(5, 5), kBlue);
    EXPECT_EQ(atop->pixelAt(15, 15), kClear) << "source-atop paints only where something is";
    auto multiply = over(kCGBlendModeMultiply, UIColor::whiteColor());
    EXPECT_EQ(multiply->pixelAt(5, 5), kRed) << "white multiplies to the same colour";
    EXPECT_EQ(multiply->pixelAt(15, 15), 0xFFFFFFFFu) << "over nothing it is the colour";

    // Images take a mode and an alpha of their own.
    auto red = draw([](CGContextRef c) {
        // Only the top left quarter is painted. The rest stays transparent, which the
        // destination-in check below depends on.
        CGContextSetFillColorWithColor(c, UIColor::redColor());
        CGContextFillRect(c, CGRectMake(0, 0, 10, 10));
    });
    auto faded = draw([&](CGContextRef) { UIGraphicsDrawImage(red, CGRectMake(0, 0, 20, 20), kCGBlendModeNormal, 0.5); });
    // Half of 255 is 127.5, so the tolerance of 1 admits rounding either way.
    EXPECT_NEAR(double(faded->pixelAt(5, 5) >> 24), 127.5, 1) << "half the image's alpha";
    auto cut = draw([&](CGContextRef c) {
        CGContextSetFillColorWithColor(c, UIColor::blueColor());
        CGContextFillRect(c, CGRectMake(0, 0, 20, 20));
        // The image's alpha decides what stays and its red is not used, so the surviving pixels
        // are still blue.
        UIGraphicsDrawImage(red, CGRectMake(0, 0, 20, 20), kCGBlendModeDestinationIn, 1);
    });
    EXPECT_EQ(cut->pixelAt(5, 5), kBlue);
    EXPECT_EQ(cut->pixelAt(15, 15), kClear) << "destination-in keeps only what the image covers";

    // The context's mode applies to later fills until the state is restored.
    auto stamped = draw([&](CGContextRef c) {
        CGContextSetFillColorWithColor(c, UIColor::blueColor());
        CGContextFillRect(c, CGRectMake(0, 0, 20, 10));
        // Saved before the mode is set, so the restore returns to normal blending.
        CGContextSaveGState(c);
        CGContextSetBlendMode(c, kCGBlendModeDestinationOut);
        // With destination-out an opaque fill erases what lies beneath it and adds no colour,
        // removing x from 0 to 5 of the blue strip.
        CGContextFillRect(c, CGRectMake(0, 0, 5, 10));
        CGContextRestoreGState(c);
        // Drawn on empty ground, where destination-out would leave nothing. Blue here can only
        // come from the restored mode.
        CGContextFillRect(c, CGRectMake(0, 15, 5, 5));
    });
    EXPECT_EQ(stamped->pixelAt(2, 5), kClear) << "destination-out cut the fill away";
    EXPECT_EQ(stamped->pixelAt(7, 5), kBlue);
    EXPECT_EQ(stamped->pixelAt(2, 17), kBlue) << "restored to normal";
}

TEST_F(CGContextTest, ShadowsFollowTheShapeOffsetDownInImageContextsAndGoWithTheState) {
    auto image = draw([](CGContextRef c) {
        CGContextSaveGState(c);
        // With no blur, the square at 2 to 8 casts an exact copy at 8 to 14, which the sample at y
        // = 12 falls into.
        CGContextSetShadowWithColor(c, CGSizeMake(0, 6), 0, UIColor::blackColor());
        // Set after the save, so the restore drops this red as well, and the second square is
        // painted in the default black.
        CGContextSetFillColorWithColor(c, UIColor::redColor());
        CGContextFillRect(c, CGRectMake(2, 2, 6, 6));
        CGContextRestoreGState(c);
        CGContextFillRect(c, CGRectMake(12, 2, 6, 6));  // after the restore: no shadow
    });
    EXPECT_EQ(image->pixelAt(5, 5), kRed);
    EXPECT_EQ(image->pixelAt(5, 12), 0xFF000000u) << "a sharp shadow 6 pt below";
    EXPECT_EQ(image->pixelAt(15, 12), kClear);
    EXPECT_EQ(image->pixelAt(15, 5), 0xFF000000u) << "black was the fill colour after the restore";

    auto blurred = draw([](CGContextRef c) {
        // Without blur the shadow would cover x from 8 to 14. Pixel 14 lies just beyond that edge,
        // so any alpha there comes from the blur.
        CGContextSetShadowWithColor(c, CGSizeMake(6, 0), 4, UIColor::blueColor());
        CGContextSetFillColorWithColor(c, UIColor::redColor());
        CGContextFillRect(c, CGRectMake(2, 2, 6, 16));
    });
    uint32_t edge = blurred->pixelAt(14, 10), far = blurred->pixelAt(19, 10);
    EXPECT_GT(edge >> 24, 40u) << "the blurred shadow reaches past the sharp one's edge";
    EXPECT_LT(edge >> 24, 255u);
    EXPECT_LT(far >> 24, edge >> 24) << "and fades with distance";
    // The mask picks out the red and green bytes; both must be zero, since the shadow is pure blue
    // and takes nothing from the red shape.
    EXPECT_EQ(edge & 0x00FFFF00u, 0u) << "in the shadow colour";
}

TEST_F(CGContextTest, ImageMasksClipByAlphaOrBrightnessPlacedAsCoreGraphicsPlacesImages) {
    // A mask whose top half is opaque, bottom half clear.
    auto topHalf = draw([](CGContextRef c) {
        CGContextSetFillColorWithColor(c, UIColor::blackColor());
        CGContextFillRect(c, CGRectMake(0, 0, 20, 10));
    });
    // In a bitmap context (y up) the mask stands upright: only the top of the picture shows.
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    // Twenty pixels of 4 bytes each make the 80-byte row. With a null buffer the context provides
    // its own memory.
    CGContextRef bitmap = CGBitmapContextCreate(nullptr, 20, 20, 8, 80, rgb, kCGImageAlphaPremultipliedLast);
    // The colour space is needed only for the creation call, so this reference is given up
    // straight away.
    CGColorSpaceRelease(rgb);
    ASSERT_TRUE(bitmap);
    CGContextClipToMask(bitmap, CGRectMake(0, 0, 20, 20), topHalf);
    CGContextSetFillColorWithColor(bitmap, UIColor::redColor());
    CGContextFillRect(bitmap, CGRectMake(0, 0, 20, 20));
    // The image is taken while the context still exists; the checks then run on the image alone.
    auto masked = CGBitmapContextCreateImage(bitmap);
    CGContextRelease(bitmap);
    // Rows count from the top of the picture, so row 3 is under the opaque half of the mask and
    // row 16 under the clear half.
    EXPECT_EQ(masked->pixelAt(10, 3), kRed);
    EXPECT_EQ(masked->pixelAt(10, 16), kClear);

    // An opaque mask works by brightness; in UIKit's flipped space it lands upside down, and the
    // clip ends with the state it was set in.
    auto whiteTop = draw([](CGContextRef c) {
        CGContextSetFillColorWithColor(c, UIColor::blackColor());
        CGContextFillRect(c, CGRectMake(0, 0, 20, 20));
        CGContextSetFillColorWithColor(c, UIColor::whiteColor());
        CGContextFillRect(c, CGRectMake(0, 0, 20, 10));
    });
    auto flipped = draw([&](CGContextRef c) {
        // This outer save bounds the clip; the matching restore further down is what lifts it.
        CGContextSaveGState(c);
        CGContextClipToMask(c, CGRectMake(0, 0, 20, 20), whiteTop);
        // A state saved and restored after the clip ends inside it and leaves the clip.
        CGContextSaveGState(c);
        CGContextRestoreGState(c);
        CGContextSetFillColorWithColor(c, UIColor::blueColor());
        CGContextFillRect(c, CGRectMake(0, 0, 20, 20));
        CGContextRestoreGState(c);
        CGContextSetFillColorWithColor(c, UIColor::redColor());
        // Placed in the top left corner, which the flipped mask blocks, so red shows there only if
        // the clip has ended.
        CGContextFillRect(c, CGRectMake(0, 0, 4, 4));
    });
    EXPECT_EQ(flipped->pixelAt(10, 16), kBlue);
    EXPECT_EQ(flipped->pixelAt(10, 6), kClear);
    EXPECT_EQ(flipped->pixelAt(1, 1), kRed) << "unmasked after the restore";
}

TEST_F(CGContextTest, TransparencyLayersCompositeTheirDrawingAsOnePicture) {
    // Two strips, the lower one's shadow 5 pt up over the upper one; and two overlapping squares
    // at half alpha. Drawn one by one, the shadow lands on the upper strip and the overlap is
    // denser; in a layer the strips cast one shadow behind both and the overlap is no denser.
    auto body = [](CGContextRef c, bool layer) {
        CGContextSetShadowWithColor(c, CGSizeMake(0, -5), 0, UIColor::blackColor());
        // The shadow is set before the layer begins, so it applies once to the finished layer and
        // not to each strip. The same order matters for the alpha below.
        if (layer) CGContextBeginTransparencyLayer(c, nullptr);
        CGContextSetFillColorWithColor(c, UIColor::redColor());
        CGContextFillRect(c, CGRectMake(0, 5, 10, 5));
        // This strip covers y from 10 to 15, so its own shadow would fall on 5 to 10, exactly over
        // the strip above.
        CGContextFillRect(c, CGRectMake(0, 10, 10, 5));
        if (layer) CGContextEndTransparencyLayer(c);
        // A null colour turns the shadow off, so the squares are judged by their alpha alone.
        CGContextSetShadowWithColor(c, CGSizeZero, 0, nullptr);
        CGContextSetAlpha(c, 0.5);
        if (layer) CGContextBeginTransparencyLayer(c, nullptr);
        CGContextSetFillColorWithColor(c, UIColor::blueColor());
        CGContextFillRect(c, CGRectMake(12, 2, 6, 6));
        // The squares cover y from 2 to 8 and from 5 to 11, so they overlap from 5 to 8. Drawn
        // singly at half alpha, the overlap reaches 1 - 0.5 x 0.5 = 0.75.
        CGContextFillRect(c, CGRectMake(12, 5, 6, 6));
        if (layer) CGContextEndTransparencyLayer(c);
    };
    auto loose = draw([&](CGContextRef c) { body(c, false); });
    auto grouped = draw([&](CGContextRef c) { body(c, true); });
    EXPECT_EQ(loose->pixelAt(5, 7), 0xFF000000u) << "the lower strip's shadow over the upper one";
    EXPECT_EQ(grouped->pixelAt(5, 7), kRed);
    // The strips together cover 5 to 15, and their joint shadow covers 0 to 10. The part above 5
    // is all that shows.
    EXPECT_EQ(grouped->pixelAt(5, 2), 0xFF000000u) << "one shadow above the pair";
    EXPECT_EQ(grouped->pixelAt(5, 17), kClear);
    // The sample at y = 6 lies in the overlap and the one at y = 3 in the upper square alone.
    EXPECT_GT(loose->pixelAt(15, 6) >> 24, loose->pixelAt(15, 3) >> 24);
    EXPECT_EQ(grouped->pixelAt(15, 6) >> 24, grouped->pixelAt(15, 3) >> 24);
    EXPECT_NEAR(static_cast<int>(grouped->pixelAt(15, 6) >> 24), 128, 2);
}

// Covers the layer's borders: an end without a begin, settings made before it, and a save left
// open inside it.
TEST_F(CGContextTest, InsideALayerTheStateStartsOverAndEndsWithIt) {
    auto image = draw([](CGContextRef c) {
        CGContextEndTransparencyLayer(c);  // none open: nothing happens
        // Shadow and blend mode are set outside, so they wait for the layer's end and then act on
        // its finished picture.
        CGContextSetShadowWithColor(c, CGSizeMake(6, 0), 0, UIColor::blackColor());
        CGContextSetBlendMode(c, kCGBlendModeMultiply);
        CGContextBeginTransparencyLayer(c, nullptr);
        CGContextSetFillColorWithColor(c, UIColor::redColor());
        CGContextFillRect(c, CGRectMake(0, 0, 6, 6));
        // Left saved and changed inside the layer; the end call ends it.
        CGContextSaveGState(c);
        CGContextSetFillColorWithColor(c, UIColor::blueColor());
        CGContextFillRect(c, CGRectMake(0, 10, 6, 6));
        CGContextEndTransparencyLayer(c);
        // The fill colour set inside went with the layer, so this square takes the default black.
        // The shadow is in force again, but 6 points to the right it starts at x = 20, beyond the
        // canvas.
        CGContextFillRect(c, CGRectMake(14, 14, 6, 6));
    });
    EXPECT_EQ(image->pixelAt(3, 3), kRed) << "no shadow or blend mode inside the layer";
    EXPECT_EQ(image->pixelAt(3, 13), kBlue);
    EXPECT_EQ(image->pixelAt(9, 3), 0xFF000000u) << "the layer's shadow, 6 pt right";
    // The shadow of the blue square, which was drawn after the open save: it belongs to the same
    // layer and is cast with it.
    EXPECT_EQ(image->pixelAt(9, 13), 0xFF000000u);
    EXPECT_EQ(image->pixelAt(17, 17), 0xFF000000u) << "black again after the layer, with the shadow off the picture";
}

TEST_F(CGContextTest, GreyBitmapsKeepLuminanceAndRefuseWhatTheyCannotHold) {
    CGColorSpaceRef grey = CGColorSpaceCreateDeviceGray();
    // Grey takes one byte per pixel, so ten pixels need a row of at least 10 bytes and 9 is
    // refused. A refusal shows as a null context.
    EXPECT_FALSE(CGBitmapContextCreate(nullptr, 10, 10, 8, 9, grey, kCGImageAlphaNone)) << "row too short";
    EXPECT_FALSE(CGBitmapContextCreate(nullptr, 10, 10, 8, 10, grey, kCGImageAlphaPremultipliedLast)) << "no alpha in grey";
    CGContextRef c = CGBitmapContextCreate(nullptr, 10, 10, 8, 10, grey, kCGImageAlphaNone);
    // Released only now, because all three creation calls share this colour space.
    CGColorSpaceRelease(grey);
    ASSERT_TRUE(c);
    CGContextSetFillColorWithColor(c, UIColor::redColor());
    CGContextFillRect(c, CGRectMake(0, 0, 5, 10));
    CGContextSetFillColorWithColor(c, UIColor::whiteColor());
    CGContextFillRect(c, CGRectMake(5, 0, 5, 10));
    auto image = CGBitmapContextCreateImage(c);
    CGContextRelease(c);
    // Full red gives 0.299 x 255 = 76.2, stored as 76, or 0x4C, and read back in all three colour
    // channels.
    EXPECT_EQ(image->pixelAt(2, 5), 0xFF4C4C4Cu) << "red's luminance, 0.299";
    EXPECT_EQ(image->pixelAt(7, 5), 0xFFFFFFFFu);
    EXPECT_EQ(image->pixelAt(0, 0) >> 24, 0xFFu) << "grey has no transparency";
}

TEST_F(CGContextTest, PatternColoursRepeatTheirImageInFillsAndStrokes) {
    // A 2 x 1 tile: red then blue.
    UIGraphicsBeginImageContextWithOptions({2, 1}, false, 1);
    // The tile is drawn by hand because draw() has a fixed size. It is 2 pixels wide, so a repeat
    // starting at 0 puts red on even columns and blue on odd ones.
    UIGraphicsSetFillColor(UIColor::redColor());
    UIRectFill(CGRectMake(0, 0, 1, 1));
    UIGraphicsSetFillColor(UIColor::blueColor());
    UIRectFill(CGRectMake(1, 0, 1, 1));
    auto pattern = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    auto filled = draw([&](CGContextRef c) {
        // The upper half sets the pattern through the context call and the lower half through the
        // UIKit call, so both routes are covered.
        CGContextSetFillColorWithColor(c, UIColor::colorWithPatternImage(pattern));
        CGContextFillRect(c, CGRectMake(0, 0, 20, 10));
        UIGraphicsSetFillColor(UIColor::colorWithPatternImage(pattern));
        UIRectFill(CGRectMake(0, 10, 20, 10));
    });
    // One row from each half. Column 18 is far from the first tile, so red there shows that the
    // pattern repeats across the full width.
    for (int y : {3, 15}) {
        EXPECT_EQ(filled->pixelAt(4, y), kRed);
        EXPECT_EQ(filled->pixelAt(5, y), kBlue);
        EXPECT_EQ(filled->pixelAt(18, y), kRed);
    }
}

}  // namespace

namespace {

// Each thread has its own stack of image contexts: a worker scaling a picture neither sees the
// main thread's context nor ends it.
TEST_F(CGContextTest, ImageContextsBelongToTheThreadThatBeganThem) {
    UIGraphicsBeginImageContextWithOptions({10, 10}, false, 1);
    CGContextRef mainContext = UIGraphicsGetCurrentContext();
    ASSERT_TRUE(mainContext);
    // The worker only writes to these locals and the checks wait until after join(), so both
    // threads never touch them at once.
    bool workerSawNone = false;
    CGSize workerImage{0, 0};
    std::thread worker([&] {
        // Has to be read before the worker begins a context of its own, or it would find that one.
        workerSawNone = UIGraphicsGetCurrentContext() == nullptr;
        // The size differs from the main context's 10 x 10, so an image taken from the wrong
        // context would show in the checks.
        UIGraphicsBeginImageContextWithOptions({4, 6}, false, 1);
        auto image = UIGraphicsGetImageFromCurrentImageContext();
        UIGraphicsEndImageContext();
        if (image) workerImage = image->size();
    });
    worker.join();
    EXPECT_TRUE(workerSawNone);
    EXPECT_EQ(workerImage.width, 4);
    EXPECT_EQ(workerImage.height, 6);
    // The worker's begin and end must have left this thread's stack as it was, with the same
    // context still on top.
    EXPECT_EQ(UIGraphicsGetCurrentContext(), mainContext);
    // Balances the begin at the start of the test, so no context is left on this thread.
    UIGraphicsEndImageContext();
}

}  // namespace
