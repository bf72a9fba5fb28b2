#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <filesystem>
#include <fstream>

#include "platform/foundation/NSURL.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/images/ImageMetadata.h"
#include "platform/uikit/images/PhotoLibraryFiles.h"
#include "platform/uikit/drawing/UIGraphics.h"
#include "platform/uikit/images/UIImage+GIF.h"
#include "platform/uikit/images/UIImagePickerController.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {
// The orientation entry in a big-endian EXIF block: tag 0x0112, type short.
const uint8_t kOrientationTag[] = {0x01, 0x12, 0x00, 0x03};

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), {});
}
void writeFile(const std::string& path, const Bytes& data) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
}

// A JPEG of `size` with an EXIF block holding the orientation value (0: no block).
Bytes jpegWithOrientation(CGSize size, int orientation) {
    Bytes jpeg = UIImageJPEGRepresentation(UIImage::imageWithSize(size, 1, 0xFFFF0000), 0.9);
    if (orientation == 0) return jpeg;
    // Written through libexif, with the value as given (also one outside the eight).
    Bytes tagged = ImageMetadata::jpegWithOrientation(jpeg, UIImageOrientationUp);
    auto at = std::search(tagged.begin(), tagged.end(), std::begin(kOrientationTag), std::end(kOrientationTag));
    EXPECT_NE(at, tagged.end());
    *(at + 9) = uint8_t(orientation);  // tag, type, count (2 + 2 + 4), then the big-endian short
    return tagged;
}

class PictureTest : public UIKitTest {};

TEST_F(PictureTest, PhotoOrientationComesFromEXIF) {
    struct Case {
        int exif;
        UIImageOrientation orientation;
        CGSize size;
    } cases[] = {
        {0, UIImageOrientationUp, {40, 20}},    {1, UIImageOrientationUp, {40, 20}},
        {3, UIImageOrientationDown, {40, 20}},  {6, UIImageOrientationRight, {20, 40}},
        {8, UIImageOrientationLeft, {20, 40}},  {2, UIImageOrientationUpMirrored, {40, 20}},
        {9, UIImageOrientationUp, {40, 20}},    // not one of the eight
    };
    for (const auto& c : cases) {
        auto image = UIImage::imageWithData(jpegWithOrientation({40, 20}, c.exif));
        ASSERT_NE(image, nullptr) << c.exif;
        EXPECT_EQ(image->imageOrientation, c.orientation) << c.exif;
        EXPECT_EQ(image->size().width, c.size.width) << c.exif;
        if (c.exif >= 1 && c.exif <= 8) {
            EXPECT_EQ(ImageMetadata::exifValue(c.orientation), c.exif);
        }
    }
}

TEST_F(PictureTest, UprightImageTurnsThePixels) {
    auto bitmap = std::make_shared<UIImageBitmap>();
    bitmap->width = 2;
    bitmap->height = 1;
    bitmap->pixels = {0xFFAA0000, 0xFF00BB00};  // A B
    struct Case {
        UIImageOrientation orientation;
        int width;
        std::vector<uint32_t> pixels;
    } cases[] = {
        {UIImageOrientationRight, 1, {0xFFAA0000, 0xFF00BB00}},     // A over B
        {UIImageOrientationLeft, 1, {0xFF00BB00, 0xFFAA0000}},      // B over A
        {UIImageOrientationDown, 2, {0xFF00BB00, 0xFFAA0000}},      // B A
        {UIImageOrientationUpMirrored, 2, {0xFF00BB00, 0xFFAA0000}},
        {UIImageOrientationLeftMirrored, 1, {0xFFAA0000, 0xFF00BB00}},
    };
    for (const auto& c : cases) {
        auto image = make<UIImage>(bitmap, 1);
        image->imageOrientation = c.orientation;
        auto up = ImageMetadata::uprightImage(image);
        EXPECT_EQ(up->imageOrientation, UIImageOrientationUp);
        EXPECT_EQ(up->bitmap()->width, c.width) << c.orientation;
        EXPECT_EQ(up->bitmap()->pixels, c.pixels) << c.orientation;
    }
}

TEST_F(PictureTest, AnimatedGIFFramesAndDelays) {
    std::string path = home() + "/anim.gif";
    ASSERT_EQ(std::system(("convert -size 8x6 -delay 20 xc:red -delay 50 xc:blue -delay 0 xc:lime -loop 0 '" + path + "'").c_str()), 0);
    Bytes data = readFile(path);
    auto image = UIImage_GIF::animatedImageWithGIFData(data);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->images().size(), 3u);
    EXPECT_DOUBLE_EQ(image->duration(), 0.2 + 0.5 + 0.1);
    EXPECT_EQ(image->size().width, 8);
    EXPECT_EQ(image->images()[0]->pixelAt(3, 3), 0xFFFF0000u);
    EXPECT_EQ(image->images()[1]->pixelAt(3, 3), 0xFF0000FFu);
    EXPECT_EQ(image->images()[2]->pixelAt(3, 3), 0xFF00FF00u);
    EXPECT_EQ(image->pixelAt(0, 0), 0xFFFF0000u);  // draws as its first frame
    auto still = UIImage::imageWithData(data);
    ASSERT_NE(still, nullptr);
    EXPECT_TRUE(still->images().empty());

    // Broken pictures give nil, never a crash.
    Bytes huge = data;  // a canvas of 65535 × 65535
    huge[6] = huge[7] = huge[8] = huge[9] = 0xFF;
    for (const Bytes& bad : {Bytes{'G', 'I', 'F', '8', '9', 'a'}, Bytes(data.begin(), data.begin() + 20), huge,
                             Bytes{'n', 'o', 't', ' ', 'g', 'i', 'f'}}) {
        EXPECT_EQ(UIImage_GIF::animatedImageWithGIFData(bad), nullptr);
        EXPECT_EQ(UIImage::imageWithData(bad), nullptr);
    }
}

// The largest single allocation of the process while `run` runs, through the sanitizer's
// allocation hooks (nothing is known without a sanitizer).
#if defined(__SANITIZE_ADDRESS__)
#define PICTURE_TESTS_COUNT_ALLOCATIONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PICTURE_TESTS_COUNT_ALLOCATIONS 1
#endif
#endif
#ifdef PICTURE_TESTS_COUNT_ALLOCATIONS
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t), void (*)(const volatile void*));
std::atomic<bool> gifAllocationsCounted{false};
std::atomic<size_t> gifLargestAllocation{0};
void gifMallocHook(const volatile void*, size_t size) {
    if (!gifAllocationsCounted.load(std::memory_order_relaxed)) return;
    size_t seen = gifLargestAllocation.load(std::memory_order_relaxed);
    while (size > seen && !gifLargestAllocation.compare_exchange_weak(seen, size)) {
    }
}
void gifFreeHook(const volatile void*) {}
#endif
template <class Run> std::optional<size_t> largestAllocationDuring(Run run) {
#ifdef PICTURE_TESTS_COUNT_ALLOCATIONS
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(gifMallocHook, gifFreeHook) > 0;
    if (!installed) return std::nullopt;
    gifLargestAllocation = 0;
    gifAllocationsCounted = true;
    run();
    gifAllocationsCounted = false;
    return gifLargestAllocation.load();
#else
    run();
    return std::nullopt;
#endif
}

// A GIF of a `canvas`-square screen with two colours and one frame of `frame` at the origin,
// its pixel data a few bytes of LZW (one white pixel): 35 bytes that can name a frame of any size.
Bytes gifWithFrame(uint16_t canvas, uint16_t frame) {
    Bytes gif = {'G', 'I', 'F', '8', '9', 'a'};
    auto word = [&](uint16_t v) {
        gif.push_back(uint8_t(v & 0xFF));
        gif.push_back(uint8_t(v >> 8));
    };
    word(canvas), word(canvas);
    gif.insert(gif.end(), {0x80, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF});  // a global table: black, white
    gif.push_back(',');
    word(0), word(0), word(frame), word(frame);
    gif.insert(gif.end(), {0x00, 0x02, 0x02, 0x4C, 0x01, 0x00, ';'});
    return gif;
}

TEST_F(PictureTest, AFrameBeyondTheCanvasIsRefusedBeforeItsPixelsAreAllocated) {
    // The fuzz target's seed fuzz/media/seeds/fuzz_media_gif_decoder/frame-beyond-canvas.gif.
    const Bytes crafted = gifWithFrame(1, 46000);
    ASSERT_EQ(crafted.size(), 35u);
    struct Case {
        const char* what;
        Bytes data;
        bool decodes;
    } cases[] = {
        {"a 46000² frame on a 1×1 canvas", crafted, false},
        {"a frame one pixel wider than its canvas", gifWithFrame(64, 65), false},
        {"a frame the size of its canvas", gifWithFrame(1, 1), true},
        {"a frame of 65535² on the largest canvas", gifWithFrame(4096, 65535), false},
    };
    for (const auto& c : cases) {
        Ref<UIImage> image;
        auto largest = largestAllocationDuring([&] { image = UIImage_GIF::animatedImageWithGIFData(c.data); });
        EXPECT_EQ(image != nullptr, c.decodes) << c.what;
        // Nothing near the frame's size: the canvas of a refused picture is all it may take.
        if (largest && !c.decodes) { EXPECT_LT(*largest, 4096u * 4096u * 4 + 1) << c.what; }
        if (largest && c.data == crafted) { EXPECT_LT(*largest, size_t(1) << 20) << c.what; }
    }
    // An interlaced picture still decodes row by row into place.
    std::string plain = home() + "/rows.gif", interlaced = home() + "/interlaced.gif";
    ASSERT_EQ(std::system(("convert -size 4x16 gradient:red-blue '" + plain + "' && convert '" + plain +
                           "' -interlace GIF '" + interlaced + "'").c_str()),
              0);
    auto a = UIImage_GIF::animatedImageWithGIFData(readFile(plain));
    auto b = UIImage_GIF::animatedImageWithGIFData(readFile(interlaced));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->bitmap()->pixels, a->bitmap()->pixels);
    EXPECT_NE(a->pixelAt(0, 0), a->pixelAt(0, 15));
}

class PickerListener : public NSObject, public UIImagePickerControllerDelegate {
public:
    std::vector<UIImagePickerMediaInfo> picked;
    int cancels = 0;
    void imagePickerController_didFinishPickingMediaWithInfo(const Ref<UIImagePickerController>& picker,
                                                             const UIImagePickerMediaInfo& info) override {
        picked.push_back(info);
        picker->dismissViewControllerAnimated(true);
    }
    void imagePickerControllerDidCancel(const Ref<UIImagePickerController>& picker) override {
        ++cancels;
        UIImagePickerControllerDelegate::imagePickerControllerDidCancel(picker);
    }
};

// A delegate of the older kind: only the image and its editing info.
class OldListener : public NSObject, public UIImagePickerControllerDelegate {
public:
    Ref<UIImage> image;
    void imagePickerController_didFinishPickingImage_editingInfo(const Ref<UIImagePickerController>&,
                                                                 const Ref<UIImage>& picked,
                                                                 const UIImagePickerMediaInfo&) override {
        image = picked;
    }
};

class PickerTest : public UIKitTest {
protected:
    Ref<UIViewController> root = make<UIViewController>();
    Ref<PickerListener> listener = make<PickerListener>();
    void SetUp() override {
        UIKitTest::SetUp();
        showWindow(root);
    }
    Ref<UIImagePickerController> present(UIImagePickerControllerSourceType source, bool editing) {
        advance(1);  // an earlier picker's dismissal ends first
        auto picker = make<UIImagePickerController>();
        picker->sourceType = source;
        picker->allowsEditing = editing;
        picker->delegate = listener;
        root->presentViewController(picker, true);
        advance(1);
        EXPECT_EQ(root->presentedViewController(), picker);
        return picker;
    }
    std::string libraryPhoto(const std::string& name, CGSize size) {
        std::string path = PhotoLibraryFiles::folder() + "/" + PhotoLibraryFiles::kSavedPhotosAlbum + "/" + name;
        writeFile(path, UIImageJPEGRepresentation(UIImage::imageWithSize(size, 1, 0xFF2080FF), 0.9));
        return path;
    }
};

TEST_F(PickerTest, ChoiceReachesTheDelegateWithOriginalEditedImageAndReference) {
    auto picker = present(UIImagePickerControllerSourceTypePhotoLibrary, true);
    EXPECT_EQ(UIImagePickerController::presentedPicker(), picker);
    std::string path = libraryPhoto("IMG_0001.JPG", {300, 200});
    ASSERT_TRUE(picker->pickFile(path));
    ASSERT_EQ(listener->picked.size(), 1u);
    const auto& info = listener->picked[0];
    EXPECT_EQ(info.mediaType, kUTTypeImage);
    ASSERT_NE(info.originalImage, nullptr);
    EXPECT_EQ(info.originalImage->size().width, 300);
    ASSERT_NE(info.editedImage, nullptr);
    EXPECT_EQ(info.editedImage->size().width, 200);
    EXPECT_EQ(info.editedImage->size().height, 200);
    EXPECT_EQ(info.cropRect->origin.x, 50);
    EXPECT_EQ(info.objectForKey(UIImagePickerControllerOriginalImage), info.originalImage);
    ASSERT_NE(info.referenceURL, nullptr);
    EXPECT_EQ(PhotoLibraryFiles::pathForAssetURL(info.referenceURL->absoluteString()), path);
    advance(1);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(PickerTest, CancelCameraAndRefusedChoices) {
    auto picker = present(UIImagePickerControllerSourceTypeCamera, false);
    std::string shot = home() + "/shot.jpg";
    writeFile(shot, UIImageJPEGRepresentation(UIImage::imageWithSize({40, 30}, 1, 0xFF000000), 0.8));
    ASSERT_TRUE(picker->pickFile(shot));
    EXPECT_EQ(listener->picked.back().referenceURL, nullptr);  // a camera shot is in no album
    EXPECT_EQ(listener->picked.back().editedImage, nullptr);

    listener->picked.clear();
    picker = present(UIImagePickerControllerSourceTypeSavedPhotosAlbum, false);
    std::string junk = home() + "/junk.jpg", movie = home() + "/clip.mov";
    writeFile(junk, Bytes{'n', 'o', 'p', 'e'});
    writeFile(movie, Bytes{0, 0, 0, 0});
    std::string why;
    EXPECT_FALSE(picker->pickFile(junk, &why));
    EXPECT_NE(why.find("does not decode"), std::string::npos);
    EXPECT_FALSE(picker->pickFile(movie));  // pictures only
    EXPECT_FALSE(picker->pickFile(home() + "/missing.jpg"));
    EXPECT_TRUE(listener->picked.empty());
    picker->cancel();
    EXPECT_EQ(listener->cancels, 1);
    advance(1);
    EXPECT_EQ(root->presentedViewController(), nullptr);

    Settings::shared()->set("device.hasCamera", false);
    EXPECT_FALSE(UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceTypeCamera));
    EXPECT_TRUE(UIImagePickerController::availableMediaTypesForSourceType(UIImagePickerControllerSourceTypeCamera).empty());
    picker = present(UIImagePickerControllerSourceTypeCamera, false);
    EXPECT_FALSE(picker->pickFile(shot));
}

TEST_F(PickerTest, OlderDelegateGetsTheImageAndAssetURLsStayInTheLibrary) {
    auto old = make<OldListener>();
    auto picker = present(UIImagePickerControllerSourceTypePhotoLibrary, false);
    picker->delegate = old;
    ASSERT_TRUE(picker->pickFile(libraryPhoto("a.jpg", {10, 10})));
    ASSERT_NE(old->image, nullptr);
    EXPECT_EQ(old->image->size().width, 10);

    for (const std::string& url : {std::string("assets-library://asset/asset.JPG?id=2e2e2f2e2e2f6574632f706173737764&ext=JPG"),
                                   std::string("assets-library://asset/asset.JPG?id=2f6574632f706173737764&ext=JPG"),
                                   std::string("assets-library://asset/asset.JPG?id=zz&ext=JPG"), std::string("file:///etc/passwd")})
        EXPECT_EQ(PhotoLibraryFiles::pathForAssetURL(url), std::nullopt) << url;
    EXPECT_EQ(PhotoLibraryFiles::assetURLForPath("/etc/passwd"), std::nullopt);
}
}  // namespace
