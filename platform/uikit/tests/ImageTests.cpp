/*
 * Checks how images are drawn, encoded, decoded, looked up by name and given cap insets. The
 * helper draws a solid image in a bitmap context, and the tests send it through PNG and JPEG or
 * write it to a temporary resource folder for the name lookup. Sizes are in points while files
 * hold pixels, so the scale links the two in nearly every check. An environment variable points
 * the lookup at the temporary folder and must be set before the first lookup there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/drawing/UIGraphics.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class ImageTest : public UIKitTest {};

// Fills an image of the given size in points with one colour. The image must be taken before the
// context ends, and the begin and end calls must stay paired so that no context is left current.
Ref<UIImage> drawn(CGSize size, CGFloat scale, const Ref<UIColor>& color) {
    UIGraphicsBeginImageContextWithOptions(size, false, scale);
    UIGraphicsSetFillColor(color);
    UIRectFill(CGRectMake(0, 0, size.width, size.height));
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return image;
}

TEST_F(ImageTest, DrawnImagesRoundTripThroughPNGAndJPEG) {
    auto image = drawn({10, 6}, 2, UIColor::redColor());
    EXPECT_EQ(image->size(), CGSizeMake(10, 6));
    EXPECT_EQ(image->scale(), 2);
    // The value is laid out as alpha, red, green, blue, one byte apiece: opaque red is FF, FF, 00,
    // 00.
    EXPECT_EQ(image->pixelAt(3, 3), 0xFFFF0000u);
    // The scale is passed again when decoding: 20 by 12 pixels at scale 2 are 10 by 6 points. The
    // JPEG below is decoded without it and reports 20 by 12.
    auto png = UIImage::imageWithData(UIImagePNGRepresentation(image), 2);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->size(), CGSizeMake(10, 6));
    EXPECT_EQ(png->pixelAt(1, 1), 0xFFFF0000u);
    auto jpeg = UIImage::imageWithData(UIImageJPEGRepresentation(image, 0.9));
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->size(), CGSizeMake(20, 12));
    // JPEG is lossy, so the red byte is shifted out and merely has to be close to full.
    EXPECT_GT((jpeg->pixelAt(5, 5) >> 16) & 0xFF, 0xE0u);
    EXPECT_EQ(UIImage::imageWithData(Bytes{'n', 'o', 'p', 'e'}), nullptr);
    Bytes truncated = UIImagePNGRepresentation(image);
    // Half the data still begins like a PNG, so the decoder has to notice the missing rest and
    // give null, not a partly filled image.
    truncated.resize(truncated.size() / 2);
    EXPECT_EQ(UIImage::imageWithData(truncated), nullptr);
}

TEST_F(ImageTest, NamedImagesPreferTheScreenScaleAndElseGiveAPlaceholder) {
    namespace fs = std::filesystem;
    fs::path resources = fs::path(home()) / "resources";
    fs::create_directories(resources / "images");
    std::ofstream(resources / "settings.json") << "{}";
    // Writes a PNG of size times scale pixels: 10 by 10 points at scale 2 become a 20 by 20 file.
    auto write = [&](const std::string& name, CGSize size, CGFloat scale) {
        Bytes png = UIImagePNGRepresentation(drawn(size, scale, UIColor::blueColor()));
        std::ofstream out(resources / "images" / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<long>(png.size()));
    };
    write("ic_star.png", {10, 10}, 1);
    write("ic_star@2x.png", {10, 10}, 2);
    write("ic_star@3x.png", {10, 10}, 3);
    // The variable belongs to the whole process, so the destructor removes it even when a failed
    // ASSERT leaves the test early.
    struct EnvGuard {
        explicit EnvGuard(const std::string& v) { setenv("QUORVEL_RESOURCES", v.c_str(), 1); }
        ~EnvGuard() { unsetenv("QUORVEL_RESOURCES"); }
    } env(resources.string());

    auto star = UIImage::imageNamed("ic_star");
    ASSERT_NE(star, nullptr);
    EXPECT_FALSE(star->isPlaceholder());
    EXPECT_EQ(star->scale(), 2) << "the 375x667@2 screen takes @2x";
    EXPECT_EQ(star->size(), CGSizeMake(10, 10));
    // Compares the references: the second lookup must return the same object, not an equal one.
    EXPECT_EQ(UIImage::imageNamed("ic_star"), star) << "cached";

    // A shipped file wins over the one the build draws for the same name.
    write("ic_home_pressed_n@2x.png", {10, 10}, 2);
    auto shipped = UIImage::imageNamed("ic_home_pressed_n.png");
    EXPECT_EQ(shipped->size(), CGSizeMake(10, 10));
    EXPECT_EQ(shipped->pixelAt(5, 5), 0xFF0000FFu);
    EXPECT_FALSE(UIImage::imageNamed("ic_my_pressed_n.png")->isPlaceholder()) << "drawn by the build";

    auto missing = UIImage::imageNamed("ic_no_such_picture");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->isPlaceholder());
    EXPECT_EQ(missing->name(), "ic_no_such_picture");
    EXPECT_EQ(missing->size(), CGSizeMake(UIImage::kPlaceholderSide, UIImage::kPlaceholderSide));
    EXPECT_TRUE(UIImage::imageNamed("../settings")->isPlaceholder()) << "names never leave the images folder";

    // The files behind the names.
    EXPECT_EQ(UIImage::pathForImageNamed("ic_star"), (resources / "images" / "ic_star@2x.png").string());
    // The asked scale wins over the screen's here: the name says 3x while the screen is 2x. The
    // jpg ending does not stop the PNG from being found.
    auto drawnFile = UIImage::pathForImageNamed("ic_my_pressed_n@3x.jpg");
    ASSERT_TRUE(drawnFile) << "a name with its scale finds the file drawn for it, in the build's format";
    EXPECT_EQ(fs::path(*drawnFile).filename(), "ic_my_pressed_n@3x.png");
    EXPECT_EQ(UIImage::imageWithContentsOfFile(*drawnFile)->bitmap()->width, 72) << "24 points at 3x";
    // Unlike imageNamed, the path lookup has no placeholder to fall back on and returns an empty
    // optional.
    EXPECT_FALSE(UIImage::pathForImageNamed("ic_no_such_picture"));
    EXPECT_FALSE(UIImage::pathForImageNamed("../settings"));
}

TEST_F(ImageTest, ResizableAndStretchableKeepCapInsets) {
    auto image = drawn({21, 11}, 1, UIColor::whiteColor());
    auto r = image->resizableImageWithCapInsets(UIEdgeInsetsMake(2, 3, 4, 5));
    EXPECT_TRUE(r->isResizable());
    EXPECT_EQ(r->capInsets(), UIEdgeInsetsMake(2, 3, 4, 5));
    EXPECT_FALSE(image->isResizable()) << "the original is left as it was";
    // One point is left to stretch between the caps: the right cap is 21 - 10 - 1 = 10 and the
    // bottom cap is 11 - 5 - 1 = 5.
    auto s = image->stretchableImageWithLeftCapWidth(10, 5);
    EXPECT_EQ(s->capInsets(), UIEdgeInsetsMake(5, 10, 5, 10));
    EXPECT_EQ(s->leftCapWidth(), 10);
    auto t = image->imageWithRenderingMode(UIImageRenderingModeAlwaysTemplate);
    EXPECT_EQ(t->renderingMode(), UIImageRenderingModeAlwaysTemplate);
}

}  // namespace
