/*
 * Tests how JPEG, PNG and GIF pictures decode, their orientation and size limits, and the image
 * picker that hands a chosen file to a delegate. Inputs are images encoded in the test, files made
 * by running ImageMagick's convert, and byte vectors built or patched by helpers so that a header
 * claims a size its data does not have. Size tests run the decoder inside largestAllocationDuring,
 * which measures in builds with a sanitizer. The picker tests share a fixture that presents
 * pickers from a root controller, where animations need advance() to finish.
 */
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
#include "platform/uikit/detail/CairoImage.h"

namespace {
// The orientation entry in a big-endian EXIF block: tag 0x0112, type short.
const uint8_t kOrientationTag[] = {0x01, 0x12, 0x00, 0x03};

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), {});
}
// Makes the parent folders first, since an album folder may not exist yet. The stream is a
// temporary, so the file is closed when the statement ends and can be read on the next line.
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
    // The entry is found by its tag and type rather than at a fixed offset, as its position
    // depends on how the block was written. Changing the low byte of the value is enough: the high
    // byte is already 0 for an orientation of 1.
    auto at = std::search(tagged.begin(), tagged.end(), std::begin(kOrientationTag), std::end(kOrientationTag));
    EXPECT_NE(at, tagged.end());
    *(at + 9) = uint8_t(orientation);  // tag, type, count (2 + 2 + 4), then the big-endian short
    return tagged;
}

class PictureTest : public UIKitTest {};

// A quarter turn swaps the sides: the stored raster is 40 by 20 in each case, and the values 6 and
// 8 report 20 by 40. A missing EXIF block and the value 9 both fall back to Up.
TEST_F(PictureTest, PhotoOrientationComesFromEXIF) {
    struct Case {
        int exif;
        UIImageOrientation orientation;
        CGSize size;
    } cases[] = {
        {0, UIImageOrientationUp, {40, 20}},   {1, UIImageOrientationUp, {40, 20}},
        {3, UIImageOrientationDown, {40, 20}}, {6, UIImageOrientationRight, {20, 40}},
        {8, UIImageOrientationLeft, {20, 40}}, {2, UIImageOrientationUpMirrored, {40, 20}},
        {9, UIImageOrientationUp, {40, 20}},  // not one of the eight
    };
    for (const auto& c : cases) {
        auto image = UIImage::imageWithData(jpegWithOrientation({40, 20}, c.exif));
        ASSERT_NE(image, nullptr) << c.exif;
        EXPECT_EQ(image->imageOrientation, c.orientation) << c.exif;
        EXPECT_EQ(image->size().width, c.size.width) << c.exif;
        // The way back is checked for real EXIF values alone: 0 and 9 also gave Up, whose value is
        // 1, so they cannot round-trip.
        if (c.exif >= 1 && c.exif <= 8) {
            EXPECT_EQ(ImageMetadata::exifValue(c.orientation), c.exif);
        }
    }
}

// The two pixels differ, so their order in the result shows the turn. With a single row, a half
// turn and a mirroring give the same order, B A, and a quarter turn makes a picture one wide and
// two high.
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
        {UIImageOrientationRight, 1, {0xFFAA0000, 0xFF00BB00}},  // A over B
        {UIImageOrientationLeft, 1, {0xFF00BB00, 0xFFAA0000}},   // B over A
        {UIImageOrientationDown, 2, {0xFF00BB00, 0xFFAA0000}},   // B A
        {UIImageOrientationUpMirrored, 2, {0xFF00BB00, 0xFFAA0000}},
        {UIImageOrientationLeftMirrored, 1, {0xFFAA0000, 0xFF00BB00}},
    };
    for (const auto& c : cases) {
        // The bitmap is shared by the cases, so uprightImage must leave its source pixels as they
        // are.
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
    ASSERT_EQ(
        std::system(("convert -size 8x6 -delay 20 xc:red -delay 50 xc:blue -delay 0 xc:lime -loop 0 '" + path + "'").c_str()), 0);
    Bytes data = readFile(path);
    auto image = UIImage_GIF::animatedImageWithGIFData(data);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->images().size(), 3u);
    // GIF delays count hundredths of a second, here 20, 50 and 0. The last frame's 0 is expected
    // to play as 0.1 s, which makes the total 0.8.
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
    // Bytes 6 to 9 of a GIF are the screen's width and height, low byte first, so four 0xFF bytes
    // claim 65535 by 65535.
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
// Runs inside the allocator on whatever thread allocates, so it takes no lock and allocates
// nothing. A failed exchange reloads `seen`, so the loop ends once this size is stored or one at
// least as large is already there.
void gifMallocHook(const volatile void*, size_t size) {
    if (!gifAllocationsCounted.load(std::memory_order_relaxed)) return;
    size_t seen = gifLargestAllocation.load(std::memory_order_relaxed);
    while (size > seen && !gifLargestAllocation.compare_exchange_weak(seen, size)) {}
}
void gifFreeHook(const volatile void*) {}
#endif
template <class Run> std::optional<size_t> largestAllocationDuring(Run run) {
#ifdef PICTURE_TESTS_COUNT_ALLOCATIONS
    // The static belongs to one instantiation, so a lambda of another type registers the hooks
    // again. Recording the same size twice leaves the maximum unchanged.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(gifMallocHook, gifFreeHook) > 0;
    if (!installed) return std::nullopt;
    // Cleared before counting starts, or a size left from an earlier call would be reported.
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
    // GIF stores words low byte first: 46000 is 0xB3B0 and goes out as B0 B3.
    auto word = [&](uint16_t v) {
        gif.push_back(uint8_t(v & 0xFF));
        gif.push_back(uint8_t(v >> 8));
    };
    word(canvas), word(canvas);
    gif.insert(gif.end(), {0x80, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF});  // a global table: black, white
    gif.push_back(',');
    word(0), word(0), word(frame), word(frame);
    gif.insert(gif.end(), {0x00, 0x02, 0x02, 0x4C, 0x01, 0x00, ';'});
    // The length is 6 + 4 + 9 + 1 + 8 + 7 = 35 bytes whatever the sizes say, as they are written
    // as fixed-width words.
    return gif;
}

// A GIF of a `canvas`-square screen whose `frames` frames each paint one white pixel: all at
// the origin (the canvas stays as the first frame left it), or each one further along.
Bytes gifOfPixelFrames(uint16_t canvas, int frames, bool moving) {
    Bytes gif = gifWithFrame(canvas, 1);
    gif.pop_back();  // the trailer
    // The first frame is already in the file, so the loop starts at 1. A further frame adds 15
    // bytes, which puts five frames at 35 + 4 × 15 = 95 bytes.
    for (int i = 1; i < frames; ++i) {
        uint16_t x = moving ? uint16_t(i) : 0;
        gif.insert(gif.end(), {',', uint8_t(x & 0xFF), uint8_t(x >> 8), 0, 0, 1, 0, 1, 0, 0x00, 0x02, 0x02, 0x4C, 0x01, 0x00});
    }
    gif.push_back(';');
    return gif;
}

// The budget covers the frames of a picture together, not one by one: 4 × 2048² = 4096² = 16777216
// pixels, which four distinct frames use up exactly.
TEST_F(PictureTest, AnimatedGIFFramesTogetherStayWithinThePixelBudget) {
    // 2048² is a quarter of the budget: four different frames fit, a fifth does not.
    const Bytes four = gifOfPixelFrames(2048, 4, true), five = gifOfPixelFrames(2048, 5, true),
                still = gifOfPixelFrames(2048, 40, false);
    EXPECT_LT(five.size(), 120u);
    auto image = UIImage_GIF::animatedImageWithGIFData(four);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->images().size(), 4u);
    // The last frame paints column 3, so its picture has the pixel. The picture before it must
    // not, which shows that a kept frame is not altered when the next one is painted.
    EXPECT_EQ(image->images()[3]->pixelAt(3, 0), 0xFFFFFFFFu);
    EXPECT_EQ(image->images()[2]->pixelAt(3, 0), 0u);  // not painted yet
    EXPECT_EQ(UIImage_GIF::animatedImageWithGIFData(five), nullptr);
    // Frames that change nothing share the frame before them, so forty cost one.
    auto unchanged = UIImage_GIF::animatedImageWithGIFData(still);
    ASSERT_NE(unchanged, nullptr);
    ASSERT_EQ(unchanged->images().size(), 40u);
    // The same bitmap object is expected, not an equal copy; this sharing is what keeps forty
    // frames within the budget of four.
    EXPECT_EQ(unchanged->images()[39]->bitmap(), unchanged->images()[0]->bitmap());
}

// The decoder has to compare the frame with its canvas before reserving room for the frame's
// pixels. A nil result alone would not show that order, so the largest allocation is measured too.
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
        if (largest && !c.decodes) {
            // A canvas of 4096² at four bytes a pixel is 64 MiB, and the added 1 lets an
            // allocation of just that size pass. Where nothing was measured, the limits are
            // skipped.
            EXPECT_LT(*largest, 4096u * 4096u * 4 + 1) << c.what;
        }
        if (largest && c.data == crafted) {
            // Here the canvas is 1 by 1, so the limit can be far tighter: 1 MiB, against 46000² =
            // 2116000000 pixels in the frame.
            EXPECT_LT(*largest, size_t(1) << 20) << c.what;
        }
    }
    // An interlaced picture still decodes row by row into place.
    std::string plain = home() + "/rows.gif", interlaced = home() + "/interlaced.gif";
    // Interlaced files store every eighth row first and fill the gaps in later passes; sixteen
    // rows are enough for all four passes to hold some.
    ASSERT_EQ(std::system(("convert -size 4x16 gradient:red-blue '" + plain + "' && convert '" + plain + "' -interlace GIF '" +
                           interlaced + "'")
                              .c_str()),
              0);
    auto a = UIImage_GIF::animatedImageWithGIFData(readFile(plain));
    auto b = UIImage_GIF::animatedImageWithGIFData(readFile(interlaced));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->bitmap()->pixels, a->bitmap()->pixels);
    // The top and bottom rows must differ, or misplaced rows could go unnoticed in the comparison
    // above.
    EXPECT_NE(a->pixelAt(0, 0), a->pixelAt(0, 15));
}

// The bytes of a PNG with its header's size replaced (and the header's check sum made again).
Bytes pngClaiming(Bytes png, uint32_t width, uint32_t height) {
    // PNG numbers are stored high byte first. The width sits at 16 and the height at 20, after the
    // 8-byte signature and the chunk's length and type.
    auto put = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) png[at + size_t(i)] = uint8_t(v >> (24 - 8 * i));
    };
    put(16, width), put(20, height);
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 12; i < 29; ++i) {  // the chunk's type and data
        crc ^= png[i];
        // The mask is all ones when the low bit is set and zero otherwise, so the polynomial is
        // applied without a branch. With a stale check sum the reader could refuse the file for
        // that reason and hide whether the size was looked at.
        for (int k = 0; k < 8; ++k) crc = crc >> 1 ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    put(29, ~crc);
    return png;
}
// The bytes of a JPEG with its frame header's size replaced.
Bytes jpegClaiming(Bytes jpeg, uint16_t width, uint16_t height) {
    // Looks for the first baseline (0xC0) or progressive (0xC2) frame header, past the two-byte
    // start marker. After the marker come two bytes of length and one of precision, so the height
    // sits at 5 and the width at 7. Data without such a header comes back unchanged.
    for (size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] != 0xFF || (jpeg[i + 1] != 0xC0 && jpeg[i + 1] != 0xC2)) continue;
        jpeg[i + 5] = uint8_t(height >> 8), jpeg[i + 6] = uint8_t(height);
        jpeg[i + 7] = uint8_t(width >> 8), jpeg[i + 8] = uint8_t(width);
        break;
    }
    return jpeg;
}

// The limit is on pixels: 4096 × 4097 = 16781312 is one row over the 16777216 allowed, and 12000²
// = 144000000 is far past it although neither side is extreme.
TEST_F(PictureTest, APictureClaimingMoreThanThePixelBudgetIsRefusedBeforeItsRaster) {
    auto small = UIImage::imageWithSize({16, 16}, 1, 0xFF336699);
    const Bytes png = UIImagePNGRepresentation(small), jpeg = UIImageJPEGRepresentation(small, 0.9);
    std::string progressiveFile = home() + "/progressive.jpg";
    writeFile(home() + "/small.jpg", jpeg);
    // Converted to a progressive file so that the other kind of frame header is covered as well.
    ASSERT_EQ(std::system(("convert '" + home() + "/small.jpg' -interlace JPEG '" + progressiveFile + "'").c_str()), 0);
    const Bytes progressive = readFile(progressiveFile);
    struct Case {
        const char* what;
        Bytes data;
        bool decodes;
    } cases[] = {
        {"a PNG claiming 65500²", pngClaiming(png, 65500, 65500), false},
        {"a PNG claiming 12000², within a side but past the budget", pngClaiming(png, 12000, 12000), false},
        {"a PNG one row past the budget", pngClaiming(png, 4096, 4097), false},
        {"a JPEG claiming 65500²", jpegClaiming(jpeg, 65500, 65500), false},
        {"a progressive JPEG claiming 65500²", jpegClaiming(progressive, 65500, 65500), false},
        {"a JPEG one row past the budget", jpegClaiming(jpeg, 4096, 4097), false},
        {"a GIF claiming 65500²", gifWithFrame(65500, 1), false},
        {"the PNG itself", png, true},
        {"the JPEG itself", jpeg, true},
        {"the progressive JPEG", progressive, true},
    };
    for (const auto& c : cases) {
        Ref<UIImage> image;
        auto largest = largestAllocationDuring([&] { image = UIImage::imageWithData(c.data); });
        EXPECT_EQ(image != nullptr, c.decodes) << c.what;
        // Refused from the header: nothing near a raster of the budget was allocated.
        if (largest && !c.decodes) {
            // A raster of the whole budget would take 64 MiB at four bytes a pixel, so 1 MiB
            // leaves room for a decoder's working memory but not for the picture.
            EXPECT_LT(*largest, size_t(1) << 20) << c.what;
        }
        if (image) {
            EXPECT_EQ(image->size().width, 16) << c.what;
        }
    }
}

TEST_F(PictureTest, PNGsOfEveryKindDecodeAsCairoDecodesThem) {
    // Each kind of PNG the encoders write: the pixels the client gets are the ones cairo's own
    // reader gives, premultiplied, opaque ones with full alpha.
    const std::pair<const char*, const char*> kinds[] = {
        {"rgb", "-size 5x3 gradient:red-blue PNG24:"},
        {"alpha", "-size 5x3 gradient:'rgba(255,0,0,0.2)'-'rgba(0,0,255,0.9)' PNG32:"},
        {"palette", "-size 5x3 xc:blue -fill yellow -draw 'point 1,1' PNG8:"},
        {"palette with transparency", "-size 5x3 xc:none -fill red -draw 'point 2,1' PNG8:"},
        {"grey", "-size 5x3 gradient:white-black -colorspace Gray -define png:color-type=0 PNG:"},
        {"grey with alpha",
         "-size 5x3 gradient:white-black -colorspace Gray -alpha set -channel A -evaluate set 50% "
         "-define png:color-type=4 PNG:"},
        {"16-bit", "-size 5x3 gradient:lime-purple -depth 16 PNG48:"},
        {"interlaced", "-size 5x3 gradient:red-blue -interlace PNG PNG24:"},
    };
    for (const auto& [kind, args] : kinds) {
        std::string path = home() + "/kind.png";
        // Removed first, so that a file left by the previous kind cannot stand in for one that was
        // not written.
        std::filesystem::remove(path);
        // The arguments end in a format prefix such as PNG24: and the quoted path must follow
        // without a space, or convert would take them as two words.
        ASSERT_EQ(std::system(("convert " + std::string(args) + "'" + path + "'").c_str()), 0) << kind;
        auto ours = UIImage::imageWithContentsOfFile(path);
        cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
        auto cairo = uikit_detail::bitmapFromSurface(surface);
        cairo_surface_destroy(surface);
        ASSERT_TRUE(ours && cairo) << kind;
        EXPECT_EQ(ours->bitmap()->width, 5) << kind;
        EXPECT_EQ(ours->bitmap()->height, 3) << kind;
        EXPECT_EQ(ours->bitmap()->pixels, cairo->pixels) << kind;
    }
    // Cut anywhere, a PNG is no picture (and no crash).
    Bytes whole = UIImagePNGRepresentation(UIImage::imageWithSize({30, 30}, 1, 0xFFFF0000));
    // 8 is the signature alone, 20 ends inside the header chunk, and 33 = 8 + 25 ends right after
    // it, before any pixel data.
    for (size_t cut : {size_t(8), size_t(20), size_t(33), whole.size() / 2})
        EXPECT_EQ(UIImage::imageWithData(Bytes(whole.begin(), whole.begin() + long(cut))), nullptr) << cut;
}

// Records what the picker delivers and dismisses it. The cancel override also calls the protocol's
// own version, which it would otherwise replace.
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
    // The newer callback is not overridden here, so a picture arriving at this one shows that the
    // picker still serves delegates written for it.
    void imagePickerController_didFinishPickingImage_editingInfo(const Ref<UIImagePickerController>&, const Ref<UIImage>& picked,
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
    // Returns a picker that is fully on screen: the second advance() lets the presentation finish,
    // and the check reports one that did not take place.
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
    // The file goes under the library's folder, because a picture outside it gets no asset URL.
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
    // The delegate is called before pickFile returns, so its record is read at once; the dismissal
    // it starts is complete after the next advance().
    ASSERT_TRUE(picker->pickFile(path));
    ASSERT_EQ(listener->picked.size(), 1u);
    const auto& info = listener->picked[0];
    EXPECT_EQ(info.mediaType, kUTTypeImage);
    ASSERT_NE(info.originalImage, nullptr);
    EXPECT_EQ(info.originalImage->size().width, 300);
    ASSERT_NE(info.editedImage, nullptr);
    // The edited image is the centred square on the shorter side: 200 by 200, cut from x = (300 -
    // 200) / 2 = 50.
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

    // Cleared so that the emptiness check below speaks for the three refused files alone.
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
    // A refused choice leaves the picker open, so it can still be cancelled.
    picker->cancel();
    EXPECT_EQ(listener->cancels, 1);
    advance(1);
    EXPECT_EQ(root->presentedViewController(), nullptr);

    // Switched off last, because the first part of the test needs the camera. The picker can still
    // be presented without one, but the shot accepted above is now refused.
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

    // None of these URLs leads to a picture in the library, be it through the id or the scheme, so
    // there must be no path at all. The lookup the other way keeps the same rule for a file
    // elsewhere.
    for (const std::string& url :
         {std::string("assets-library://asset/asset.JPG?id=2e2e2f2e2e2f6574632f706173737764&ext=JPG"),
          std::string("assets-library://asset/asset.JPG?id=2f6574632f706173737764&ext=JPG"),
          std::string("assets-library://asset/asset.JPG?id=zz&ext=JPG"), std::string("file:///etc/passwd")})
        EXPECT_EQ(PhotoLibraryFiles::pathForAssetURL(url), std::nullopt) << url;
    EXPECT_EQ(PhotoLibraryFiles::assetURLForPath("/etc/passwd"), std::nullopt);
}
}  // namespace
