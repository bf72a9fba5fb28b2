// EffectPixel probes on the blur of visual-effect views and the glow of glowing labels.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/ViewRenderer.h"
#include "platform/testing/PlatformTest.h"
#include "platform/uikit/text/GlowLabel.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/views/UIVisualEffectView.h"

namespace {

struct EffectPixel {
    int a, r, g, b;
};
EffectPixel effectAt(const Ref<UIImage>& image, int x, int y) {
    uint32_t v = image->pixelAt(x, y);
    return {int(v >> 24), int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF)};
}

Ref<UIView> effectBox(CGRect frame, const Ref<UIColor>& color) {
    auto v = make<UIView>(frame);
    v->setBackgroundColor(color);
    return v;
}

// Red on the left half, blue on the right, an effect view over the middle band.
Ref<UIView> scene(UIBlurEffectStyle style, CGFloat parentAlpha = 1) {
    auto root = effectBox(CGRectMake(0, 0, 100, 40), UIColor::whiteColor());
    auto holder = make<UIView>(CGRectMake(0, 0, 100, 40));
    holder->setAlpha(parentAlpha);
    root->addSubview(holder);
    holder->addSubview(effectBox(CGRectMake(0, 0, 50, 40), UIColor::redColor()));
    holder->addSubview(effectBox(CGRectMake(50, 0, 50, 40), UIColor::blueColor()));
    auto effect = make<UIVisualEffectView>(UIBlurEffect::effectWithStyle(style), CGRectMake(20, 10, 60, 20));
    holder->addSubview(effect);
    return root;
}

class EffectTest : public PlatformTest {};

TEST_F(EffectTest, BlurMixesWhatLiesBehindOnlyInsideTheViewUnderTheStyleTint) {
    auto dark = ViewRenderer::renderView(scene(UIBlurEffectStyleDark), 1);
    auto light = ViewRenderer::renderView(scene(UIBlurEffectStyleExtraLight), 1);
    // Outside the effect view the backdrop is untouched.
    for (auto& image : {dark, light}) {
        EXPECT_EQ(image->pixelAt(48, 5), 0xFFFF0000u);
        EXPECT_EQ(image->pixelAt(52, 35), 0xFF0000FFu);
    }
    // On the edge between red and blue the blur mixes both.
    EffectPixel d = effectAt(dark, 50, 20);
    EXPECT_GT(d.r, 10);
    EXPECT_GT(d.b, 10);
    EXPECT_LT(std::abs(d.r - d.b), 25) << "the edge is an even mix";
    // Far left inside the band: mostly red behind the tint; the dark tint darkens, the light one lightens.
    EffectPixel dl = effectAt(dark, 24, 20), ll = effectAt(light, 24, 20);
    EXPECT_GT(dl.r, dl.b);
    EXPECT_LT(dl.r, 128);
    EXPECT_GT(ll.g, 150) << "extra light is mostly white";
    EXPECT_GT(ll.r, ll.b);
}

TEST_F(EffectTest, BlurSeesTheBackdropInsideATranslucentParent) {
    auto image = ViewRenderer::renderView(scene(UIBlurEffectStyleDark, 0.5), 1);
    // The parent's own picture is the backdrop: red and blue, met at x 50 where the blur mixes
    // them evenly (a misplaced copy would shift the mix).
    EffectPixel left = effectAt(image, 24, 20), edge = effectAt(image, 50, 20), right = effectAt(image, 76, 20);
    EXPECT_GT(left.r, left.b + 20);
    EXPECT_GT(right.b, right.r + 20);
    EXPECT_LT(std::abs(edge.r - edge.b), 25);
}

TEST_F(EffectTest, GlowLabelsGlowAroundTheirTextInTheGlowColour) {
    auto root = effectBox(CGRectMake(0, 0, 120, 60), UIColor::blackColor());
    auto label = make<GlowLabel>(CGRectMake(0, 0, 120, 60));
    label->setText("光");
    label->setFont(UIFont::systemFontOfSize(30));
    label->textAlignment = NSTextAlignmentCenter;
    label->textColor = UIColor::whiteColor();
    label->glowColor = UIColor::redColor();
    label->glowAmount = 10;
    root->addSubview(label);
    auto glowing = ViewRenderer::renderView(root, 1);
    label->glowColor = nullptr;
    auto plain = ViewRenderer::renderView(root, 1);
    // Beside the glyph: red glow with the glow, black without.
    long redGlow = 0, redPlain = 0;
    for (int x = 0; x < 120; ++x) {
        redGlow += effectAt(glowing, x, 30).r - effectAt(glowing, x, 30).g;
        redPlain += effectAt(plain, x, 30).r - effectAt(plain, x, 30).g;
    }
    EXPECT_GT(redGlow, 150);
    EXPECT_EQ(redPlain, 0);
    EXPECT_EQ(glowing->pixelAt(2, 2), 0xFF000000u) << "the glow stays near the text";
}

}  // namespace
