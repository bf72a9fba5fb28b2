// The stack blur of pictures: pixel probes on a red-and-blue picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/render/UIImage+StackBlur.h"
#include "platform/testing/PlatformTest.h"

namespace {

int red(uint32_t v) { return int((v >> 16) & 0xFF); }
int blue(uint32_t v) { return int(v & 0xFF); }

// Red on the left half, blue on the right, `width` × 8 pixels at scale 2.
Ref<UIImage> halves(int width) {
    auto bmp = std::make_shared<UIImageBitmap>();
    bmp->width = width;
    bmp->height = 8;
    bmp->pixels.resize(size_t(width) * 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < width; ++x) bmp->pixels[size_t(y) * width + x] = x < width / 2 ? 0xFFFF0000u : 0xFF0000FFu;
    return make<UIImage>(std::shared_ptr<const UIImageBitmap>(bmp), 2);
}

class StackBlurTest : public PlatformTest {};

TEST_F(StackBlurTest, TheRadiusSpreadsTheEdgeAndLeavesTheSourceAlone) {
    auto source = halves(400);
    auto blurred = UIImage_StackBlur::stackBlurImage(source, 60);
    ASSERT_TRUE(blurred);
    ASSERT_NE(blurred, source);
    EXPECT_EQ(blurred->size().width, source->size().width);
    EXPECT_EQ(blurred->scale(), 2);
    EXPECT_EQ(source->bitmap()->pixels[200], 0xFF0000FFu) << "the source picture is untouched";
    const auto& px = blurred->bitmap()->pixels;
    // At the edge both colours mix evenly; 30 pixels in, still mixed; far away, pure again.
    EXPECT_LT(std::abs(red(px[200]) - blue(px[200])), 30);
    EXPECT_GT(blue(px[170]), 10) << "a radius of 60 reaches 30 pixels into the red half";
    EXPECT_GT(red(px[170]), blue(px[170]));
    EXPECT_EQ(px[0], 0xFFFF0000u);
    EXPECT_EQ(px[399], 0xFF0000FFu);
    // Opaque stays opaque.
    EXPECT_EQ(px[185] >> 24, 0xFFu);
}

TEST_F(StackBlurTest, SmallRadiiAndMissingPicturesChangeNothing) {
    auto source = halves(40);
    EXPECT_EQ(UIImage_StackBlur::stackBlurImage(source, 0), source);
    EXPECT_EQ(UIImage_StackBlur::stackBlurImage(nullptr, 60), nullptr);
    struct Case {
        int stack, box;
    };
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{6, 2}, Case{60, 24}})
        EXPECT_EQ(UIImage_StackBlur::boxRadiusForStackRadius(c.stack), c.box) << c.stack;
}

}  // namespace
