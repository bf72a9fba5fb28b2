#include <gtest/gtest.h>

#include <random>

#include "media/Category/UIImage+Compress.h"
#include "media/Category/UIImage+compressionSize.h"
#include "media/Category/UIImage+imagePickerOrientation.h"
#include "platform/uikit/images/ImageMetadata.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {
namespace O = UIImage_imagePickerOrientation;

constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;

// Raw pixels of w × h: quadrants red (top left), green (top right), blue (bottom left), white.
Ref<UIImage> quadrants(int w, int h) {
    auto b = std::make_shared<UIImageBitmap>();
    b->width = w, b->height = h;
    b->pixels.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b->pixels[size_t(y) * size_t(w) + size_t(x)] = y < h / 2 ? (x < w / 2 ? kRed : kGreen) : (x < w / 2 ? kBlue : kWhite);
    return make<UIImage>(b, 1);
}
// Vertical stripes of equal width, one colour each.
Ref<UIImage> stripes(int w, int h, std::vector<uint32_t> colours) {
    auto b = std::make_shared<UIImageBitmap>();
    b->width = w, b->height = h;
    b->pixels.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b->pixels[size_t(y) * size_t(w) + size_t(x)] = colours[size_t(x * int(colours.size()) / w)];
    return make<UIImage>(b, 1);
}
Ref<UIImage> noise(int w, int h) {
    auto b = std::make_shared<UIImageBitmap>();
    b->width = w, b->height = h;
    b->pixels.resize(size_t(w) * size_t(h));
    std::mt19937 rng(7);
    for (auto& p : b->pixels) p = 0xFF000000u | (rng() & 0xFFFFFFu);
    return make<UIImage>(b, 1);
}
// Through a real file format and back.
Ref<UIImage> viaPNG(const Ref<UIImage>& image) { return UIImage::imageWithData(UIImagePNGRepresentation(image)); }

// Colours after JPEG: each channel within a tolerance.
bool near(uint32_t a, uint32_t b, int tolerance = 40) {
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
    return true;
}
CGSize decodedSize(const Bytes& jpeg) {
    auto image = UIImage::imageWithData(jpeg);
    return image ? image->size() : CGSizeZero;
}

class ImageHelperTest : public UIKitTest {};

TEST_F(ImageHelperTest, TurningAndMirroringOnlyRetagsTheSamePixels) {
    auto image = quadrants(40, 20);
    for (int tag = 0; tag < 8; ++tag) {
        auto start = make<UIImage>(image->bitmap(), 2);
        start->imageOrientation = UIImageOrientation(tag);
        auto turned = start;
        for (int i = 0; i < 4; ++i) turned = O::rotate90Clockwise(turned);
        EXPECT_EQ(turned->imageOrientation, start->imageOrientation) << tag;
        EXPECT_EQ(turned->bitmap(), start->bitmap());
        EXPECT_EQ(turned->scale(), 1);
        EXPECT_EQ(O::flipAll(start)->imageOrientation, O::rotate180(start)->imageOrientation);
        EXPECT_EQ(O::flipHorizontal(O::flipHorizontal(start))->imageOrientation, start->imageOrientation);
        EXPECT_EQ(O::rotate90Clockwise(O::rotate90CounterClockwise(start))->imageOrientation, start->imageOrientation);
    }
    EXPECT_EQ(O::rotate90CounterClockwise(image)->imageOrientation, UIImageOrientationLeft);
    EXPECT_EQ(O::flipVertical(image)->imageOrientation, UIImageOrientationDownMirrored);
}

TEST_F(ImageHelperTest, FixOrientationOfALeftTaggedJPEGGivesAnUprightPortrait) {
    // A camera picture stored 400 × 300 and tagged to be shown turned left: 300 × 400 as shown.
    Bytes jpeg = ImageMetadata::jpegWithOrientation(UIImageJPEGRepresentation(quadrants(400, 300), 0.95), UIImageOrientationLeft);
    auto photo = UIImage::imageWithData(jpeg);
    ASSERT_TRUE(photo);
    ASSERT_EQ(photo->imageOrientation, UIImageOrientationLeft);
    EXPECT_EQ(photo->size(), (CGSize{300, 400}));
    auto up = O::fixOrientation(photo);
    EXPECT_EQ(up->imageOrientation, UIImageOrientationUp);
    EXPECT_EQ(up->bitmap()->width, 300);
    EXPECT_EQ(up->bitmap()->height, 400);
    EXPECT_TRUE(near(up->pixelAt(20, 20), kGreen));
    EXPECT_TRUE(near(up->pixelAt(280, 20), kWhite));
    EXPECT_TRUE(near(up->pixelAt(20, 380), kRed));
    EXPECT_TRUE(near(up->pixelAt(280, 380), kBlue));
    // Already upright: the image itself.
    auto plain = viaPNG(quadrants(10, 10));
    EXPECT_EQ(O::fixOrientation(plain), plain);

    struct Case {
        UIImageOrientation tag;
        uint32_t topLeft, topRight;
    };
    for (auto c : {Case{UIImageOrientationDown, kWhite, kBlue}, Case{UIImageOrientationRight, kBlue, kRed},
                   Case{UIImageOrientationUpMirrored, kGreen, kRed}, Case{UIImageOrientationDownMirrored, kBlue, kWhite}}) {
        auto tagged = make<UIImage>(plain->bitmap(), 1);
        tagged->imageOrientation = c.tag;
        auto fixed = O::fixOrientation(tagged);
        EXPECT_EQ(fixed->pixelAt(1, 1), c.topLeft) << c.tag;
        EXPECT_EQ(fixed->pixelAt(8, 1), c.topRight) << c.tag;
    }
    // Upright rendering at pixel size.
    auto twice = make<UIImage>(plain->bitmap(), 2);
    twice->imageOrientation = UIImageOrientationDown;
    auto rendered = O::rotateImageToOrientationUp(twice);
    EXPECT_EQ(rendered->size(), (CGSize{10, 10}));
    EXPECT_EQ(rendered->pixelAt(1, 1), kWhite);
}

TEST_F(ImageHelperTest, AspectFillCropKeepsTheCentre) {
    // 400 × 200 in four stripes, cropped to 100 × 100: drawn 200 × 100 at x = −50.
    auto image = viaPNG(stripes(400, 200, {kRed, kGreen, kBlue, kWhite}));
    auto square = UIImage_Compress::imageByScalingAndCroppingForSize(image, {100, 100});
    ASSERT_TRUE(square);
    EXPECT_EQ(square->size(), (CGSize{100, 100}));
    EXPECT_EQ(square->pixelAt(10, 50), kGreen);
    EXPECT_EQ(square->pixelAt(45, 50), kGreen);
    EXPECT_EQ(square->pixelAt(55, 50), kBlue);
    EXPECT_EQ(square->pixelAt(90, 50), kBlue);
    // A tall one is moved up instead.
    auto tall = UIImage_Compress::imageByScalingAndCroppingForSize(O::rotate90Clockwise(image), {100, 100});
    EXPECT_EQ(tall->size(), (CGSize{100, 100}));
    EXPECT_EQ(tall->pixelAt(50, 10), kGreen);
    EXPECT_EQ(tall->pixelAt(50, 90), kBlue);
    auto stretched = UIImage_compressionSize::imageToSize(image, {40, 10});
    EXPECT_EQ(stretched->size(), (CGSize{40, 10}));
    EXPECT_EQ(stretched->pixelAt(35, 5), kWhite);
}

TEST_F(ImageHelperTest, FitsWithin1000And480By720) {
    auto small = viaPNG(stripes(1000, 600, {kRed}));
    EXPECT_EQ(UIImage_Compress::compressedImage(small), small);
    auto wide = viaPNG(stripes(2000, 1000, {kRed, kBlue}));
    auto fitted = UIImage_Compress::compressedImage(wide);
    EXPECT_EQ(fitted->size(), (CGSize{1000, 500}));
    EXPECT_EQ(fitted->pixelAt(900, 250), kBlue);
    auto empty = UIImage::imageWithSize({0, 10}, 1, kRed);
    EXPECT_EQ(UIImage_Compress::compressedImage(empty), empty);

    EXPECT_EQ(decodedSize(UIImage_Compress::compressedDataWithRate(viaPNG(stripes(960, 1440, {kRed})))), (CGSize{480, 720}));
    EXPECT_EQ(decodedSize(UIImage_Compress::compressedDataWithRate(viaPNG(stripes(1000, 500, {kRed})))), (CGSize{480, 240}));
    EXPECT_EQ(decodedSize(UIImage_Compress::compressedDataWithRate(viaPNG(stripes(400, 900, {kRed})))), (CGSize{400, 900}));
}

TEST_F(ImageHelperTest, QualitiesAndTheSizeLimitReencodeOnce) {
    auto big = noise(1400, 1400);
    Bytes full = UIImageJPEGRepresentation(big, 1.0);
    double length = double(full.size());
    ASSERT_GT(length, 2.0 * 1048576);
    EXPECT_NEAR(UIImage_Compress::compressionQuality(big), 1 - 1000000 / length, 1e-9);
    EXPECT_NEAR(UIImage_Compress::compressionQuality(big, 500), 500000 / length, 1e-9);

    Bytes limited = UIImage_compressionSize::vx_jpgDataWithCompressionSize(big, 1);
    EXPECT_LT(limited.size(), full.size());
    EXPECT_EQ(limited, UIImageJPEGRepresentation(big, 1048576 / length));
    EXPECT_EQ(decodedSize(limited), (CGSize{1400, 1400}));
    EXPECT_EQ(UIImage_compressionSize::vx_jpgDataWithCompressionSize(big, 100), full);

    auto small = viaPNG(stripes(50, 50, {kRed}));
    EXPECT_EQ(UIImage_Compress::compressionQuality(small), 1.0);
    EXPECT_EQ(UIImage_Compress::compressionQuality(small, 100), 1.0);
    EXPECT_EQ(UIImage_Compress::compressedData(small), UIImageJPEGRepresentation(small, 1.0));
    // A quality out of range is held to it, not fatal.
    EXPECT_EQ(decodedSize(UIImage_Compress::compressedData(small, 7)), (CGSize{50, 50}));
    EXPECT_EQ(decodedSize(UIImage_Compress::compressedDataSize(small, 1)), (CGSize{50, 50}));
}

}  // namespace
