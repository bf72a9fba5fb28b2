/*
 * Makes QR images from text and checks them both by pixel and by reading them back with the code
 * reader. The pixel checks pin down module size, margin and colour; the round trip through
 * readBack shows that the drawn symbol still decodes. Sizes are asked for in points, and the
 * expected pixels assume the 2x screen that the first test asserts.
 */
#include <gtest/gtest.h>

#include "media/QRCode/UIImage+MDQRCode.h"
#include "platform/media/AVMetadataMachineReadableCodeObject.h"
#include "platform/media/detail/CodeReader.h"
#include "platform/uikit/drawing/CGContext.h"
#include "platform/uikit/drawing/UIGraphics.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

// 40 bytes: version 3 at level L, 29 modules.
const std::string kText29 = "https://m.quorvel.example/teacher/880017";

// The top byte of a pixel is its alpha, so a module of another colour counts as dark too, and a
// light module is transparent, not white. A half-transparent pixel is neither dark nor clear.
bool dark(const Ref<UIImage>& image, int x, int y) { return (image->pixelAt(x, y) >> 24) == 0xFF; }
bool clear(const Ref<UIImage>& image, int x, int y) { return (image->pixelAt(x, y) >> 24) == 0; }

// What a reader sees: the image on white with a margin around it.
std::optional<std::string> readBack(const Ref<UIImage>& image) {
    CGSize size = image->size();
    // The generated image has a transparent background, so it is drawn on opaque white with 40
    // pixels on every side. Scale 1 keeps one image pixel to one bitmap pixel.
    UIGraphicsBeginImageContextWithOptions({size.width + 80, size.height + 80}, true, 1);
    CGContextRef c = UIGraphicsGetCurrentContext();
    CGContextSetFillColorWithColor(c, UIColor::whiteColor());
    CGContextFillRect(c, {{0, 0}, {size.width + 80, size.height + 80}});
    UIGraphicsDrawImage(image, {{40, 40}, size});
    auto flat = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    auto codes = CodeReader::read(*flat->bitmap(), {{0, 0}, {1, 1}}, {AVMetadataObjectTypeQRCode});
    if (codes.empty()) return std::nullopt;
    return codes.front().text;
}

class QRCodeImageTest : public UIKitTest {};

// 200 points are 400 pixels; 400 / 29 rounds down to 13 pixels a module, so the symbol is 377
// wide. The 23 left over give 11 before it and 12 after, which puts its last column at 387.
TEST_F(QRCodeImageTest, TwoHundredPointsOnA2xScreenGivesThirteenPixelModulesAndAnElevenPixelMargin) {
    ASSERT_EQ(UIScreen::mainScreen()->scale(), 2);
    auto image = UIImage_MDQRCode::mdQRCodeForString(kText29, 200);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->scale(), 1);
    EXPECT_EQ(image->size(), (CGSize{400, 400}));
    // The top-left finder pattern starts at (11, 11); the top-right one ends at 11 + 29 × 13 − 1.
    EXPECT_TRUE(clear(image, 10, 10));
    EXPECT_TRUE(dark(image, 11, 11));
    EXPECT_TRUE(dark(image, 387, 11));
    EXPECT_TRUE(clear(image, 388, 11));
    EXPECT_TRUE(clear(image, 399, 399));
    EXPECT_EQ(image->pixelAt(11, 11), 0xFF000000u);  // black by default
    EXPECT_EQ(readBack(image), kText29);
}

TEST_F(QRCodeImageTest, SidesAtTheSymbolsWidthAndBelow) {
    struct Case {
        CGFloat points;
        bool made;
        bool darkCorner;  // no margin: the finder pattern touches (0, 0)
    };
    // 145 points are 290 pixels, 10 a module; 14.5 points are 29 pixels, 1 a module; both leave no
    // margin. 14 points are 28 pixels, less than the 29 modules, so no image is made and a message
    // is printed.
    for (Case c : {Case{145, true, true}, Case{14.5, true, true}, Case{14, false, false}}) {
        ::testing::internal::CaptureStdout();
        auto image = UIImage_MDQRCode::mdQRCodeForString(kText29, c.points);
        std::string printed = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(bool(image), c.made) << c.points;
        if (!c.made) {
            EXPECT_EQ(printed, "Image size is less than qr code size (29)\n");
            continue;
        }
        EXPECT_EQ(image->size().width, c.points * 2);
        EXPECT_EQ(dark(image, 0, 0), c.darkCorner);
        EXPECT_EQ(readBack(image), kText29) << c.points;
    }
}

TEST_F(QRCodeImageTest, ColourChineseTextAndEmptyText) {
    auto image = UIImage_MDQRCode::mdQRCodeForString("扫码查看老师主页", 100, UIColor::colorWithRed(1, 0, 0, 1));
    ASSERT_TRUE(image);
    bool red = false;
    // Walks down the diagonal from the corner, so the check holds whether or not there is a
    // margin.
    for (int i = 0; i < 40 && !red; ++i) red = image->pixelAt(i, i) == 0xFFFF0000u;
    EXPECT_TRUE(red);
    EXPECT_EQ(readBack(image), "扫码查看老师主页");
    EXPECT_EQ(UIImage_MDQRCode::mdQRCodeForString("", 200), nullptr);
}

}  // namespace
