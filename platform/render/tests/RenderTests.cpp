// Pixel probes on rendered views: colours where views are, nothing where they are not.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/render/CairoDrawing.h"
#include "platform/render/ViewRenderer.h"
#include "platform/testing/PlatformTest.h"
#include "platform/uikit/drawing/CAGradientLayer.h"
#include "platform/uikit/drawing/CAShapeLayer.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/NSTextAttachment.h"
#include "platform/uikit/text/TextMeasurer.h"
#include "platform/uikit/drawing/UIBezierPath.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/drawing/UIGraphics.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/bars/UINavigationBar.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "platform/uikit/editing/UITextField.h"
#include "platform/uikit/views/UIView.h"

namespace {

// Channels run from 0 to 255, with the colour already divided by the alpha. A fully transparent
// pixel has all four at zero, so its colour says nothing and isColor() skips it.
struct Pixel {
    int a, r, g, b;
};

// The pixel at a point (scale 1 renders keep points and pixels equal), un-premultiplied.
Pixel at(const Ref<UIImage>& image, CGFloat x, CGFloat y) {
    auto& bmp = *image->bitmap();
    // Scaling and then truncating picks the device pixel that holds the point. At scale 2, y 64.25
    // becomes 128.5 and so row 128, while 64.75 becomes row 129, which is how tests address single
    // device rows with quarter points.
    int px = static_cast<int>(x * image->scale()), py = static_cast<int>(y * image->scale());
    // A point outside the picture reads as fully transparent. Such a probe fails against an opaque
    // colour but passes an expectation of alpha 0, so transparent probes must lie within the
    // picture to prove anything.
    if (px < 0 || py < 0 || px >= bmp.width || py >= bmp.height) return {0, 0, 0, 0};
    uint32_t v = bmp.pixels[static_cast<size_t>(py) * bmp.width + px];
    int a = v >> 24;
    // Stored channels are multiplied by alpha, so this divides it out again, and a / 2 rounds to
    // nearest. With alpha 128 a stored 64 gives (64 * 255 + 64) / 128 = 128. Alpha 0 is caught
    // first, since it would divide by zero.
    auto un = [a](int c) { return a == 0 ? 0 : (c * 255 + a / 2) / a; };
    return {a, un((v >> 16) & 0xFF), un((v >> 8) & 0xFF), un(v & 0xFF)};
}

::testing::AssertionResult isColor(const Pixel& p, int r, int g, int b, int a = 255, int tolerance = 3) {
    auto near = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    // The tolerance covers alpha as well as the colours. When the expected alpha is 0 the colours
    // are not compared at all, whatever r, g and b the caller passes.
    if (near(p.a, a) && (a == 0 || (near(p.r, r) && near(p.g, g) && near(p.b, b)))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel is argb(" << p.a << "," << p.r << "," << p.g << "," << p.b
                                         << "), expected argb(" << a << "," << r << "," << g << "," << b << ")";
}

Ref<UIView> box(CGRect frame, const Ref<UIColor>& color) {
    auto v = make<UIView>(frame);
    v->setBackgroundColor(color);
    return v;
}

class RenderTest : public PlatformTest {};

TEST_F(RenderTest, PlaceholdersAreDrawnLightAndCountedByName) {
    auto root = box(CGRectMake(0, 0, 100, 60), UIColor::whiteColor());
    // The name has no picture behind it, so the view gets a placeholder that remembers the name it
    // was asked for. The generated picture further down is the control: it must be drawn as it is
    // and add nothing to the tally.
    auto missing = make<UIImageView>(UIImage::imageNamed("ic_no_such_picture"));
    missing->setFrame(CGRectMake(10, 10, 40, 40));
    root->addSubview(missing);
    auto real = make<UIImageView>(UIImage::imageWithSize({20, 20}, 1, 0xFF0000FF));
    real->setFrame(CGRectMake(60, 10, 20, 20));
    root->addSubview(real);
    // The expectation starts from the tally as it stands before the render, so placeholders
    // counted earlier in the same process do not upset the comparison. It has to be taken before
    // renderView(), which does the counting. The increment also works for a name not yet in the
    // map, whose count starts at zero.
    auto expected = CairoDrawing::placeholdersDrawn();
    ++expected["ic_no_such_picture"];
    auto image = ViewRenderer::renderView(root, 1);
    EXPECT_EQ(CairoDrawing::placeholdersDrawn(), expected) << "the missing one once, the real one not at all";
    EXPECT_TRUE(isColor(at(image, 70, 20), 0, 0, 255));
    // Light: the box barely greys the white under it, so the screen around it still reads.
    Pixel inside = at(image, 20, 35);
    // The lowest channel must stay at 225 or more, so the box may take at most 30 of 255 levels
    // from the white. The next check sets the other limit: some darkening has to remain.
    EXPECT_GE(std::min({inside.r, inside.g, inside.b}), 225) << inside.r;
    EXPECT_LT(inside.r, 255) << "still seen";
}

TEST_F(RenderTest, BackgroundsAlphaAndHiddenViews) {
    auto root = box(CGRectMake(0, 0, 100, 100), UIColor::whiteColor());
    root->addSubview(box(CGRectMake(10, 10, 20, 20), UIColor::redColor()));
    auto hidden = box(CGRectMake(40, 10, 20, 20), UIColor::blueColor());
    hidden->setHidden(true);
    root->addSubview(hidden);
    // Half-transparent parent: its opaque child is composited with it as one picture.
    auto faded = box(CGRectMake(10, 50, 40, 40), UIColor::blackColor());
    // At half opacity black over white gives 0.5 * 255, about 128. The blue child must come out as
    // (128, 128, 255). Were the opacity applied to parent and child separately, the child would
    // blend with the grey already there and give about (64, 64, 192).
    faded->setAlpha(0.5);
    faded->addSubview(box(CGRectMake(0, 0, 20, 20), UIColor::blueColor()));
    root->addSubview(faded);
    auto image = ViewRenderer::renderView(root, 1);
    ASSERT_EQ(image->bitmap()->width, 100);
    EXPECT_TRUE(isColor(at(image, 20, 20), 255, 0, 0));
    EXPECT_TRUE(isColor(at(image, 50, 20), 255, 255, 255)) << "a hidden view is not drawn";
    EXPECT_TRUE(isColor(at(image, 40, 80), 128, 128, 128));
    EXPECT_TRUE(isColor(at(image, 15, 55), 128, 128, 255)) << "the child takes its parent's opacity";
    EXPECT_TRUE(isColor(at(image, 5, 5), 255, 255, 255));
}

// Caps wider than a one-colour picture leave it no middle: it still fills the view.
TEST_F(RenderTest, CapsLargerThanThePictureStretchItWhole) {
    auto root = box(CGRectMake(0, 0, 40, 40), UIColor::blackColor());
    auto view = make<UIImageView>(CGRectMake(0, 0, 40, 40));
    view->setImage(UIImage::imageWithSize({1, 1}, 1, 0xFFFF0000)->resizableImageWithCapInsets({4, 4, 4, 4}));
    root->addSubview(view);
    auto image = ViewRenderer::renderView(root, 1);
    // One probe is in the middle and the other, at (2, 2), is within the 4-pt cap area, so neither
    // the stretched part nor a corner may be left black.
    EXPECT_TRUE(isColor(at(image, 20, 20), 255, 0, 0));
    EXPECT_TRUE(isColor(at(image, 2, 2), 255, 0, 0));
}

// The picture rounded buttons are made of: a 5 × 4-pt rounded rectangle at 2× (10 × 8 px) with
// caps of 2.5 pt above and left and 2 pt below and right, which leave it no middle row.
Ref<UIImage> roundedButtonPicture() {
    // The drawing calls act on the current image context, so the picture has to be fetched before
    // the context is ended, and each begin needs its end.
    UIGraphicsBeginImageContextWithOptions({5, 4}, false, 2);
    UIGraphicsSetFillColor(UIColor::colorWithRed(1, 0.5, 0, 1));
    UIGraphicsFillPath(UIBezierPath::bezierPathWithRoundedRect(CGRectMake(0, 0, 5, 4), 2));
    auto picture = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    // The insets go top, left, bottom, right. Vertically 2.5 + 2 = 4.5 pt exceeds the height of 4
    // pt, so the caps overlap. Horizontally the same 4.5 pt leaves 0.5 pt of the 5, one pixel
    // column to stretch.
    return picture->resizableImageWithCapInsets(UIEdgeInsetsMake(2.5, 2.5, 2, 2));
}

// Stretched to 345 × 44 pt, the picture keeps 2-pt round corners and straight crisp edges, both
// as a button's background and drawn into a graphics context.
TEST_F(RenderTest, ANinePartPictureKeepsItsCornersWhenItsCapsLeaveNoMiddle) {
    auto picture = roundedButtonPicture();
    ASSERT_EQ(picture->bitmap()->width, 10);
    ASSERT_EQ(picture->bitmap()->height, 8);
    auto root = box(CGRectMake(0, 0, 365, 64), UIColor::whiteColor());
    auto button = make<UIButton>(CGRectMake(10, 10, 345, 44));
    button->setBackgroundImage(picture, UIControlStateNormal);
    root->addSubview(button);
    // This picture and the one drawn by hand below share size, scale, white ground and target
    // rectangle, so one table of probes serves both drawing paths.
    auto rendered = ViewRenderer::renderView(root, 2);
    UIGraphicsBeginImageContextWithOptions({365, 64}, false, 2);
    UIGraphicsSetFillColor(UIColor::whiteColor());
    UIRectFill(CGRectMake(0, 0, 365, 64));
    UIGraphicsDrawImage(picture, CGRectMake(10, 10, 345, 44));
    auto drawn = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    struct Probe {
        CGFloat x, y;
        bool orange;
        const char* where;
    };
    for (const auto& image : {rendered, drawn}) {
        // The button covers x 10 to 355 and y 10 to 54. The top-left curve has its centre at (12,
        // 12) and radius 2. The pixel at 10.1 spans 10 to 10.5, and even its nearest corner is
        // 2.12 pt from that centre, so it must be white. The pixel at 11.6 spans 11.5 to 12 and
        // lies wholly inside.
        for (const auto& p : std::vector<Probe>{{10.1, 10.1, false, "outside the top-left corner"},
                                                {11.6, 11.6, true, "inside the top-left corner's curve"},
                                                {354.9, 53.9, false, "outside the bottom-right corner"},
                                                {353.4, 52.4, true, "inside the bottom-right corner's curve"},
                                                {100, 10.1, true, "the top edge's first pixel row"},
                                                {100, 9.9, false, "above the top edge"},
                                                // The picture's sides are half circles: their
                                                // outermost column is not quite covered.
                                                {10.6, 32, true, "the left edge's second pixel column"},
                                                {9.9, 32, false, "left of the left edge"},
                                                {182, 53.9, true, "the bottom edge's last pixel row"},
                                                {182, 32, true, "the middle"}}) {
            if (p.orange) EXPECT_TRUE(isColor(at(image, p.x, p.y), 255, 128, 0, 255, 4)) << p.where;
            else EXPECT_TRUE(isColor(at(image, p.x, p.y), 255, 255, 255)) << p.where;
        }
    }
}

// A button at a fractional place (a row below a text of measured height): the seams between its
// picture's nine parts fall inside device pixels, where two half-covered parts must still add up
// to the picture's colour, not to a paler line across the button.
TEST_F(RenderTest, ANinePartPictureAtAFractionalPlaceShowsNoSeams) {
    UIGraphicsBeginImageContextWithOptions({16, 16}, false, 2);
    UIGraphicsSetFillColor(UIColor::colorWithRed(1, 0.5, 0, 1));
    UIGraphicsFillPath(UIBezierPath::bezierPathWithRoundedRect(CGRectMake(0, 0, 16, 16), 4));
    auto picture = UIGraphicsGetImageFromCurrentImageContext()->resizableImageWithCapInsets({4, 4, 4, 4});
    UIGraphicsEndImageContext();
    auto root = box(CGRectMake(0, 0, 375, 120), UIColor::whiteColor());
    // At scale 2 the button runs from 40.6 to 710.6 px across and 74.6 to 174.6 px down. The left
    // cap ends at 24.3 pt, or 48.6 px, so pixel 48 is 60% cap and 40% middle. Blended one over the
    // other, these would cover 0.4 + 0.6 * 0.6 = 0.76 of it and let white through.
    auto button = make<UIButton>(CGRectMake(20.3, 37.3, 335, 50));
    button->setBackgroundImage(picture, UIControlStateNormal);
    root->addSubview(button);
    auto image = ViewRenderer::renderView(root, 2);
    // Every device pixel between the outer edges' rows and columns, down the middle and across it.
    for (int py = 76; py < 174; ++py) EXPECT_TRUE(isColor(at(image, 180, py / 2.0), 255, 128, 0, 255, 4)) << py;
    // Half points times the scale of 2 give back whole pixel numbers exactly, so each step tests
    // one device pixel. The ranges leave out the partly covered outer pixels, which rightly blend
    // with the white.
    for (int px = 42; px < 710; ++px) EXPECT_TRUE(isColor(at(image, px / 2.0, 62), 255, 128, 0, 255, 4)) << px;
}

// A disabled button draws its pictures at half strength unless it has a disabled picture of its
// own or does not adjust them; its title takes the disabled title colour.
TEST_F(RenderTest, DisabledButtonsDrawTheirPicturesDimmedAndTheDisabledTitleColour) {
    // One pixel with zero caps stretches into an even fill, so a single probe is enough to tell
    // which picture was drawn and at what strength.
    auto orange = UIImage::imageWithSize({1, 1}, 1, 0xFFFF8000)->resizableImageWithCapInsets(UIEdgeInsetsZero);
    auto green = UIImage::imageWithSize({1, 1}, 1, 0xFF00FF00)->resizableImageWithCapInsets(UIEdgeInsetsZero);
    struct Case {
        bool enabled, ownDisabledPicture, adjusts;
        int r, g, b;     // the background where no title is
        bool blueTitle;  // the disabled title colour, else the normal red one
    };
    // The cases are an enabled button, a disabled one that dims, one with its own disabled picture
    // and one told not to adjust. Dimming puts (255, 128, 0) at half strength over white: 255,
    // about 191 and about 128. The green picture stays at full strength although adjusts is true.
    for (const auto& c : std::vector<Case>{{true, false, true, 255, 128, 0, false},
                                           {false, false, true, 255, 191, 128, true},
                                           {false, true, true, 0, 255, 0, true},
                                           {false, false, false, 255, 128, 0, true}}) {
        auto root = box(CGRectMake(0, 0, 120, 40), UIColor::whiteColor());
        auto button = make<UIButton>(CGRectMake(0, 0, 120, 40));
        button->setBackgroundImage(orange, UIControlStateNormal);
        if (c.ownDisabledPicture) button->setBackgroundImage(green, UIControlStateDisabled);
        button->adjustsImageWhenDisabled = c.adjusts;
        button->setTitle(std::string("提交"), UIControlStateNormal);
        button->setTitleColor(UIColor::redColor(), UIControlStateNormal);
        button->setTitleColor(UIColor::blueColor(), UIControlStateDisabled);
        button->setEnabled(c.enabled);
        root->addSubview(button);
        auto image = ViewRenderer::renderView(root, 1);
        SCOPED_TRACE(testing::Message() << "enabled " << c.enabled << ", own picture " << c.ownDisabledPicture << ", adjusts "
                                        << c.adjusts);
        EXPECT_TRUE(isColor(at(image, 4, 4), c.r, c.g, c.b, 255, 4));
        // The title's frame is in the button's coordinates. It can be used directly on the picture
        // because the button sits at the root's origin and the render is at scale 1.
        CGRect title = button->titleLabel()->frame();
        int blue = 0, red = 0;
        for (CGFloat y = title.origin.y; y < CGRectGetMaxY(title); ++y)
            for (CGFloat x = title.origin.x; x < CGRectGetMaxX(title); ++x) {
                Pixel p = at(image, x, y);
                if (p.b > 200 && p.r < 80 && p.g < 80) ++blue;
                // The limit on green keeps the orange background, with green at 128 or dimmed to
                // 191, from counting as title red. Without it the zero expected for the other
                // colour below would fail.
                if (p.r > 200 && p.g < 60 && p.b < 60) ++red;
            }
        EXPECT_GT(c.blueTitle ? blue : red, 10);
        EXPECT_EQ(c.blueTitle ? red : blue, 0);
    }
}

// An attachment in attributed text shows its image where the layout puts its character.
TEST_F(RenderTest, AttachmentsInAttributedTextShowTheirImages) {
    TextAttributes attributes;
    attributes.font = UIFont::systemFontOfSize(15);
    auto text = make<NSMutableAttributedString>("ab", attributes);
    auto attachment = make<NSTextAttachment>();
    attachment->image = UIImage::imageWithSize({10, 10}, 1, 0xFF0000FF);
    // The attachment is appended as a string of its own, between "ab" and "cd", so the image has
    // text on both sides and its place depends on the layout of what comes before it.
    text->appendAttributedString(NSAttributedString::attributedStringWithAttachment(attachment));
    text->appendAttributedString(make<NSAttributedString>("cd", attributes));
    auto root = box(CGRectMake(0, 0, 200, 40), UIColor::whiteColor());
    auto label = make<UILabel>(CGRectMake(0, 0, 200, 40));
    label->setAttributedText(text);
    root->addSubview(label);
    auto image = ViewRenderer::renderView(root, 1);
    int blue = 0;
    // Starting at the label's right edge lets std::min find the leftmost blue column. If no blue
    // is found it stays at 200, far from the expected place.
    CGFloat left = 200;
    for (CGFloat y = 0; y < 40; ++y)
        for (CGFloat x = 0; x < 200; ++x)
            if (isColor(at(image, x, y), 0, 0, 255)) {
                ++blue;
                left = std::min(left, x);
            }
    // The full image is 100 pixels. At a fractional place in both directions only 9 × 9 = 81
    // pixels are wholly covered, which still meets the lower limit. The upper limit catches an
    // image drawn too large or twice.
    EXPECT_GE(blue, 80) << "the 10 × 10 image (its edge pixels may blend)";
    EXPECT_LE(blue, 110);
    CGFloat ab = TextMeasurer::current()->widthOfText("ab", *attributes.font);
    EXPECT_NEAR(left, ab, 1.5) << "after \"ab\"";
}

// Attributed text that does not fit its one line ends in "…" as plain text does: the same
// characters, the same ellipsis, within the label. Runs without a font are laid out, as they
// are drawn, in the label's.
TEST_F(RenderTest, AttributedTextTruncatesWithAnEllipsisLikePlainText) {
    const std::string words = "abcdefghijklmnopqrstuvwxyz";
    auto font = UIFont::systemFontOfSize(15);
    TextAttributes attributes;
    // The font is left unset on purpose: the run has to take the label's 15-pt font, or its
    // letters would end elsewhere than those of the plain label.
    attributes.foregroundColor = UIColor::blackColor();
    // The scan covers the whole 300-pt root although the label is 120 wide, so text running past
    // the label is found. A picture without ink gives -1.
    auto rightmostInk = [](const Ref<UIImage>& image) {
        CGFloat right = -1;
        for (CGFloat y = 0; y < 30; ++y)
            for (CGFloat x = 0; x < 300; ++x)
                if (at(image, x, y).r < 128) right = std::max(right, x);
        return right;
    };
    auto render = [&](bool attributed) {
        auto root = box(CGRectMake(0, 0, 300, 30), UIColor::whiteColor());
        auto label = make<UILabel>(CGRectMake(0, 0, 120, 30));
        label->setFont(font);
        if (attributed) label->setAttributedText(make<NSAttributedString>(words, attributes));
        else label->setText(words);
        root->addSubview(label);
        return ViewRenderer::renderView(root, 1);
    };
    CGFloat plain = rightmostInk(render(false)), attributed = rightmostInk(render(true));
    EXPECT_LT(attributed, 120);
    EXPECT_NEAR(attributed, plain, 1.5);
    auto layout = TextMeasurer::current()->layoutText(words, *font, 120, 1, NSLineBreakByTruncatingTail);
    ASSERT_TRUE(layout.truncated);
    // The line's width less the ellipsis's is where the kept letters end, so ink beyond that point
    // belongs to the ellipsis. This also rules out two blank pictures, which would both give -1
    // and so agree with each other above.
    EXPECT_GT(plain, layout.lines[0].width - TextMeasurer::current()->widthOfText(TextMeasurer::kEllipsis, *font))
        << "the ink reaches into the ellipsis";
}

// The bar's hairline is one device pixel just below the bar, over what lies under it.
TEST_F(RenderTest, TheNavigationBarsHairlineHangsBelowTheBar) {
    auto root = box(CGRectMake(0, 0, 320, 100), UIColor::whiteColor());
    auto bar = make<UINavigationBar>(CGRectMake(0, 20, 320, 44));
    root->addSubview(bar);
    // The bar ends at y 64, and at scale 2 each point has two rows. Row 127 (63.75) is the bar's
    // last, row 128 (64.25) the hairline and row 129 (64.75) the white root again. At scale 1 the
    // hairline and the row under it could not be told apart within one point.
    auto image = ViewRenderer::renderView(root, 2);
    EXPECT_TRUE(isColor(at(image, 160, 63.75), 247, 247, 247, 255, 2)) << "the bar's last row";
    Pixel line = at(image, 160, 64.25);
    EXPECT_LT(line.r, 200) << "the hairline's row";
    EXPECT_GT(line.r, 150);
    EXPECT_TRUE(isColor(at(image, 160, 64.75), 255, 255, 255)) << "the row below it";
}

TEST_F(RenderTest, RoundedCornerLeavesTheCornerTransparentAndClipsSubviews) {
    auto card = box(CGRectMake(0, 0, 100, 60), UIColor::greenColor());
    card->layer()->cornerRadius = 20;
    card->setClipsToBounds(true);
    // A child that spills over the card's right edge and over its bottom-left corner.
    card->addSubview(box(CGRectMake(-10, 30, 140, 40), UIColor::redColor()));
    // The outer view has no background, so whatever the card leaves uncovered reads as alpha 0. It
    // is also wider than the card, which gives the child's overflow between x 100 and 130
    // somewhere to show.
    auto outer = make<UIView>(CGRectMake(0, 0, 140, 80));
    outer->addSubview(card);
    auto image = ViewRenderer::renderView(outer, 1);
    EXPECT_TRUE(isColor(at(image, 1, 1), 0, 0, 0, 0)) << "outside the rounded corner";
    EXPECT_TRUE(isColor(at(image, 50, 10), 0, 255, 0));
    EXPECT_TRUE(isColor(at(image, 50, 50), 255, 0, 0));
    EXPECT_TRUE(isColor(at(image, 120, 50), 0, 0, 0, 0)) << "clipped at the card's edge";
    // The bottom-left curve has its centre at (20, 40) and radius 20. This pixel is about 26 pt
    // away from it, so it is outside the curve though inside the card's rectangle and the child's.
    // Clipping to the plain bounds would leave it red.
    EXPECT_TRUE(isColor(at(image, 1, 58), 0, 0, 0, 0)) << "clipped to the rounded corner";
    // Without clipping the child shows outside.
    card->setClipsToBounds(false);
    // The same tree is rendered again after the change, so clipping has to follow the view's
    // present state and not a picture kept from the first render.
    image = ViewRenderer::renderView(outer, 1);
    EXPECT_TRUE(isColor(at(image, 120, 50), 255, 0, 0));
}

TEST_F(RenderTest, BorderTransformAndScale) {
    auto root = box(CGRectMake(0, 0, 100, 100), UIColor::whiteColor());
    auto framed = box(CGRectMake(10, 10, 40, 40), UIColor::whiteColor());
    framed->layer()->borderWidth = 4;
    framed->layer()->borderColor = UIColor::blackColor();
    root->addSubview(framed);
    // A 10×10 square scaled 3× about its centre (75, 75): 60…90.
    auto grown = box(CGRectMake(70, 70, 10, 10), UIColor::blueColor());
    grown->setTransform(CGAffineTransformMakeScale(3, 3));
    root->addSubview(grown);
    auto image = ViewRenderer::renderView(root, 2);
    ASSERT_EQ(image->bitmap()->width, 200);
    // The 4-pt border covers x 10 to 14. A border centred on the edge would end at 12 and one
    // outside the bounds at 10, so black at 11 together with white at 15 fixes both its place and
    // its greatest width.
    EXPECT_TRUE(isColor(at(image, 11, 30), 0, 0, 0));
    EXPECT_TRUE(isColor(at(image, 15, 30), 255, 255, 255)) << "the border lies inside the bounds";
    EXPECT_TRUE(isColor(at(image, 62, 62), 0, 0, 255));
    EXPECT_TRUE(isColor(at(image, 58, 62), 255, 255, 255));
}

TEST_F(RenderTest, ShapeAndGradientLayers) {
    auto root = box(CGRectMake(0, 0, 100, 100), UIColor::whiteColor());
    auto shape = CAShapeLayer::layer();
    shape->setFrame(CGRectMake(0, 0, 50, 50));
    shape->path = UIBezierPath::bezierPathWithOvalInRect(CGRectMake(0, 0, 50, 50));
    shape->fillColor = UIColor::redColor();
    root->layer()->addSublayer(shape);
    auto gradient = CAGradientLayer::layer();
    gradient->setFrame(CGRectMake(0, 60, 100, 40));
    gradient->colors = {UIColor::blackColor(), UIColor::whiteColor()};
    // The two points are fractions of the layer's own size. Both have y 0.5, so the colour changes
    // only from left to right: x 50 of 100 is halfway from black to white, about 128. The
    // tolerance of 8 allows for x 1 being slightly past pure black.
    gradient->startPoint = {0, 0.5};
    gradient->endPoint = {1, 0.5};
    root->layer()->addSublayer(gradient);
    auto image = ViewRenderer::renderView(root, 1);
    EXPECT_TRUE(isColor(at(image, 25, 25), 255, 0, 0));
    EXPECT_TRUE(isColor(at(image, 2, 2), 255, 255, 255)) << "outside the oval";
    EXPECT_TRUE(isColor(at(image, 1, 80), 0, 0, 0, 255, 8));
    EXPECT_TRUE(isColor(at(image, 50, 80), 128, 128, 128, 255, 8));
}

// A view that draws a triangle in its own coordinates.
class TriangleView : public UIView {
public:
    using UIView::UIView;
    bool drawsContent() const override { return true; }
    // The path starts at {0, 0} wherever the view stands in its parent, so it lands correctly only
    // if the context's origin is already the view's. The fill covers the half nearest that corner,
    // which makes a shifted or flipped drawing visible.
    void drawRect(CGRect rect) override {
        auto path = UIBezierPath::bezierPath();
        path->moveToPoint({0, 0});
        path->addLineToPoint({rect.size.width, 0});
        path->addLineToPoint({0, rect.size.height});
        path->closePath();
        UIGraphicsSetFillColor(UIColor::blueColor());
        UIGraphicsFillPath(path);
    }
};

TEST_F(RenderTest, DrawRectDrawsInTheViewsCoordinatesEveryTime) {
    auto root = box(CGRectMake(0, 0, 100, 100), UIColor::whiteColor());
    root->addSubview(make<TriangleView>(CGRectMake(50, 50, 40, 40)));
    // In the view's coordinates the probes are (5, 5) and (35, 35), and the slanted side runs
    // where x + y = 40, so the first is blue and the second is not. The second pass catches
    // content drawn just once and drawing state carried over from the first.
    for (int pass = 0; pass < 2; ++pass) {
        auto image = ViewRenderer::renderView(root, 1);
        EXPECT_TRUE(isColor(at(image, 55, 55), 0, 0, 255)) << "pass " << pass;
        EXPECT_TRUE(isColor(at(image, 85, 85), 255, 255, 255)) << "pass " << pass;
    }
}

// Ink bounds of dark pixels inside a rectangle.
CGRect inkBox(const Ref<UIImage>& image, CGRect area) {
    // CGRectNull joined with a rectangle gives that rectangle, so the result grows from the first
    // dark pixel and stays null when there is none. Callers test for null before using its edges.
    CGRect ink = CGRectNull;
    // Whole points are stepped through as pixels, so this is for scale 1 pictures. A fractional
    // origin is rounded down, which can take in one more row or column before the area.
    for (int y = static_cast<int>(area.origin.y); y < CGRectGetMaxY(area); ++y) {
        for (int x = static_cast<int>(area.origin.x); x < CGRectGetMaxX(area); ++x) {
            // Only red is looked at, and a transparent pixel reads as red 0, which would count as
            // ink. The view rendered therefore needs a light, opaque background, as both tests
            // that call this give it.
            if (at(image, x, y).r < 128) ink = CGRectUnion(ink, CGRectMake(x, y, 1, 1));
        }
    }
    return ink;
}

TEST_F(RenderTest, FieldTextIsDrawnWhereTheMeasurerSaysAndThePlaceholderWhenEmpty) {
    auto field = make<UITextField>(CGRectMake(0, 0, 300, 40));
    field->setBackgroundColor(UIColor::whiteColor());
    field->font = UIFont::systemFontOfSize(20);
    field->textAlignment = NSTextAlignmentCenter;
    field->setText("Hello 你好");
    auto image = ViewRenderer::renderView(field, 1);
    CGFloat width = TextMeasurer::current()->widthOfText("Hello 你好", *field->font);
    FontMetrics metrics = TextMeasurer::current()->metricsOfFont(*field->font);
    CGRect ink = inkBox(image, CGRectMake(0, 0, 300, 40));
    ASSERT_FALSE(CGRectIsNull(ink));
    // Centred text leaves half of the spare width on each side. The 3-pt allowance is for glyphs
    // whose ink does not reach the ends of their measured width. Vertically the ink need only stay
    // within the centred line, give or take a point.
    CGFloat left = (300 - width) / 2;
    EXPECT_NEAR(ink.origin.x, left, 3);
    EXPECT_NEAR(CGRectGetMaxX(ink), left + width, 3);
    CGFloat top = (40 - metrics.lineHeight) / 2;
    EXPECT_GE(ink.origin.y, top - 1);
    EXPECT_LE(CGRectGetMaxY(ink), top + metrics.lineHeight + 1);

    field->setText("");
    field->placeholder = std::string("Phone");
    image = ViewRenderer::renderView(field, 1);
    bool grey = false, black = false;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 300; ++x) {
            Pixel p = at(image, x, y);
            // Smoothed edges of black text would pass the grey test too, so grey alone proves
            // little. Finding no pixel below 60 is what shows that the earlier text is gone and
            // that the placeholder is the lighter colour.
            if (p.r < 60) black = true;
            if (p.r > 120 && p.r < 230) grey = true;
        }
    }
    EXPECT_TRUE(grey) << "the placeholder shows in grey";
    EXPECT_FALSE(black);
}

TEST_F(RenderTest, ScrollOffsetShiftsTheContentAndTheViewClipsIt) {
    auto root = box(CGRectMake(0, 0, 100, 150), UIColor::whiteColor());
    auto scroll = make<UIScrollView>(CGRectMake(0, 0, 100, 100));
    scroll->setClipsToBounds(true);
    scroll->addSubview(box(CGRectMake(0, 0, 100, 100), UIColor::redColor()));
    scroll->addSubview(box(CGRectMake(0, 100, 100, 100), UIColor::blueColor()));
    root->addSubview(scroll);
    // An offset of 60 moves content up by 60 pt, so the blue box that starts at 100 appears from y
    // 40. The probe at 60 shows content y 120. At 120 it would show content y 180, still blue, if
    // the scroll view did not clip at 100.
    scroll->setContentOffset(CGPointMake(0, 60));
    auto image = ViewRenderer::renderView(root, 1);
    EXPECT_TRUE(isColor(at(image, 50, 20), 255, 0, 0));
    EXPECT_TRUE(isColor(at(image, 50, 60), 0, 0, 255));
    EXPECT_TRUE(isColor(at(image, 50, 120), 255, 255, 255)) << "content below the scroll view is clipped";
}

TEST_F(RenderTest, LabelLinesStandWhereTheMeasurerPutsThem) {
    auto label = make<UILabel>(CGRectMake(0, 0, 120, 100));
    label->setBackgroundColor(UIColor::whiteColor());
    label->setFont(UIFont::systemFontOfSize(20));
    label->setNumberOfLines(0);
    label->setText("一二三四五六七八九十");
    auto image = ViewRenderer::renderView(label, 1);
    auto layout = TextMeasurer::current()->layoutText(label->text(), *label->font(), 120);
    // Both the expected top and the loop below count on two lines, so another result has to stop
    // the test before lines[i] is read.
    ASSERT_EQ(layout.lines.size(), 2u);
    // The block of lines is centred in the 100-pt label, so half of the spare height lies above
    // it. Each line then gets a band of one line height, and its ink must end near the width
    // measured for that same line.
    CGFloat top = (100 - 2 * layout.lineHeight) / 2;
    for (size_t i = 0; i < 2; ++i) {
        CGRect band = CGRectMake(0, top + layout.lineHeight * i, 120, layout.lineHeight);
        CGRect ink = inkBox(image, band);
        ASSERT_FALSE(CGRectIsNull(ink)) << "line " << i;
        EXPECT_LE(CGRectGetMaxX(ink), layout.lines[i].width + 2) << "line " << i;
    }
    EXPECT_TRUE(CGRectIsNull(inkBox(image, CGRectMake(0, 0, 120, top - 1)))) << "nothing above the text block";
}

TEST_F(RenderTest, WritesAPngThatReadsBack) {
    auto root = box(CGRectMake(0, 0, 30, 20), UIColor::redColor());
    std::string path = home() + "/shot.png";
    ASSERT_TRUE(ViewRenderer::writePNG(ViewRenderer::renderView(root, 2), path));
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    // Cairo returns a surface even when reading fails and reports the error through its status, so
    // that is checked before the size. The surface belongs to the caller and has to be destroyed
    // here.
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(s), 60);
    EXPECT_EQ(cairo_image_surface_get_height(s), 40);
    cairo_surface_destroy(s);
    // A path in a directory that does not exist must make writePNG() return false, so callers can
    // rely on its result to learn that nothing was written there.
    EXPECT_FALSE(ViewRenderer::writePNG(ViewRenderer::renderView(root, 1), home() + "/missing/dir/x.png"));
}

}  // namespace

#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/controllers/UITabBarController.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/UIWindow.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class ScreenRenderTest : public UIKitTest {};

TEST_F(ScreenRenderTest, WindowsInLevelOrderAtTheScreensScaleWithTheStatusBarOnTop) {
    auto root = make<UIViewController>();
    showWindow(root);
    root->view()->setBackgroundColor(UIColor::whiteColor());
    // An alert-level window shown first must still cover the normal one.
    auto alert = make<UIWindow>(CGRectMake(0, 300, 100, 100));
    alert->windowLevel = UIWindowLevelAlert;
    alert->setBackgroundColor(UIColor::greenColor());
    alert->setHidden(false);
    // This window is shown after the alert and overlaps it at x 0 to 100. Green at x 50 proves
    // that the level outranks the order of showing, and red at x 150 that this later window covers
    // the root one.
    auto low = make<UIWindow>(CGRectMake(0, 300, 200, 100));
    low->setBackgroundColor(UIColor::redColor());
    low->setHidden(false);
    runUntilIdle();
    auto image = ViewRenderer::renderScreen();
    CGSize size = UIScreen::mainScreen()->bounds().size;
    CGFloat scale = UIScreen::mainScreen()->scale();
    EXPECT_EQ(image->bitmap()->width, static_cast<int>(size.width * scale));
    EXPECT_EQ(image->bitmap()->height, static_cast<int>(size.height * scale));
    EXPECT_TRUE(isColor(at(image, 50, 350), 0, 255, 0));
    EXPECT_TRUE(isColor(at(image, 150, 350), 255, 0, 0));
    EXPECT_TRUE(isColor(at(image, 300, 500), 255, 255, 255));
    // The status bar's battery outline in black at the top right.
    EXPECT_TRUE(isColor(at(image, size.width - 31.5, 10), 0, 0, 0, 255, 60));
    // With the bar hidden, the same point must show the root's white. This proves that the black
    // found before came from the status bar and not from a window under it.
    UIApplication::sharedApplication()->setStatusBarHidden(true);
    image = ViewRenderer::renderScreen();
    EXPECT_TRUE(isColor(at(image, size.width - 31.5, 10), 255, 255, 255));
    alert->setHidden(true);
    low->setHidden(true);
}

// The bars draw only their background; what they show are subviews the renderer draws like
// any other: the back arrow and title in the tint, the title in black, the tab in its colours.
TEST_F(ScreenRenderTest, BarContentsAreTheirItemViews) {
    auto first = make<UIViewController>(), second = make<UIViewController>();
    first->setTitle("首页");
    second->setTitle("详情");
    second->view()->setBackgroundColor(UIColor::whiteColor());
    auto nav = make<UINavigationController>(first);
    nav->tabBarItem()->title = "学习";
    nav->tabBarItem()->image = UIImage::imageNamed("tab_icon");
    auto tabs = make<UITabBarController>();
    tabs->setViewControllers({nav, make<UIViewController>()});
    showWindow(tabs);
    // The push is not animated and the run loop is drained before rendering, so the picture shows
    // the settled bar with its back button and the second title, not a state in between.
    nav->pushViewController(second, false);
    runUntilIdle();
    auto image = ViewRenderer::renderScreen(1);
    auto bar = nav->navigationBar();
    // Converting to a null view gives window coordinates, which serve as picture coordinates here
    // because the screen is rendered at scale 1 and the window is taken to start at the screen's
    // corner. The predicate is a plain function pointer, so the lambdas passed in cannot capture
    // anything.
    auto inked = [&](const Ref<UIView>& v, bool (*wanted)(const Pixel&)) {
        CGRect r = v->convertRectToView(v->bounds(), nullptr);
        int hits = 0;
        for (CGFloat y = r.origin.y; y < CGRectGetMaxY(r); y += 1)
            for (CGFloat x = r.origin.x; x < CGRectGetMaxX(r); x += 1)
                if (wanted(at(image, x, y))) ++hits;
        return hits;
    };
    auto blue = [](const Pixel& p) { return p.b > 200 && p.r < 120; };
    auto dark = [](const Pixel& p) { return p.r < 90 && p.g < 90 && p.b < 90; };
    // The back button exists only when there is something to go back to, so the test stops here if
    // it is null, before its image and title are used.
    ASSERT_NE(bar->backButton(), nullptr);
    EXPECT_GT(inked(bar->backButton()->imageView(), blue), 10);
    EXPECT_GT(inked(bar->backButton()->titleLabel(), blue), 10);
    EXPECT_GT(inked(bar->titleLabel(), dark), 10);
    // The navigation controller was given to the tab bar controller first, so item 0 is its tab,
    // the one on show. That is why its title is looked for in the tint's blue.
    auto item = tabs->tabBar()->itemViews().at(0);
    EXPECT_GT(inked(item->titleLabel(), blue), 3);
}

}  // namespace
