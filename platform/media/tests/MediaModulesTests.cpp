// A program linking the platform's media maps zxing's module only when it first looks for a
// code, FFmpeg only at its first decode and SDL only at its first sound to a device; each then
// works. What a process has mapped is a matter of a fresh
// process, so the check runs in a child of its own.
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/media/AVMetadataMachineReadableCodeObject.h"
#include "platform/media/detail/CodeReader.h"
#include "platform/media/detail/VideoDecoder.h"
#include "platform/media/sound/AudioDevice.h"
#include "platform/media/sound/testing/DiskSoundOutput.h"
#include "platform/media/tests/MediaFiles.h"
#include "platform/testing/ChildTest.h"
#include "platform/testing/PlatformTest.h"
#include "platform/uikit/images/UIImage.h"

namespace {
constexpr const char* kMediaModulesChild = "QUORVEL_MEDIA_MODULES_CHILD";

// The files of a stack, by the start of their names.
const std::vector<std::string> kFFmpegFiles = {"libavformat.so",   "libavcodec.so", "libavutil.so",
                                               "libswresample.so", "libswscale.so", "quorvel-codecs.so"};
const std::vector<std::string> kSoundFiles = {"libSDL2", "quorvel-sound.so"};
// zxing itself is linked by this test program, to draw its codes.
const std::vector<std::string> kCodeFiles = {"quorvel-codes.so"};
const std::vector<std::string> kNoFiles;

// Those of `files` this process has mapped now, in their order.
std::vector<std::string> mappedOf(const std::vector<std::string>& files) {
    std::vector<std::string> names;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (auto slash = line.rfind('/'); slash != std::string::npos) names.push_back(line.substr(slash + 1));
    std::vector<std::string> found;
    for (const auto& f : files)
        if (std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n.rfind(f, 0) == 0; })) found.push_back(f);
    return found;
}

class MediaModulesChild : public PlatformTest {};

TEST_F(MediaModulesChild, Run) {
    if (!std::getenv(kMediaModulesChild)) GTEST_SKIP() << "runs only as the child of MediaModules";
    EXPECT_EQ(mappedOf(kCodeFiles), kNoFiles) << "the code reader mapped before any code was looked for";
    EXPECT_EQ(mappedOf(kFFmpegFiles), kNoFiles) << "FFmpeg mapped before any decode";
    EXPECT_EQ(mappedOf(kSoundFiles), kNoFiles) << "SDL mapped before any sound";

    // The first code looked for: a QR code, black on white, read back.
    ZXing::BitMatrix bits = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).setMargin(4).encode("quorvel", 120, 120);
    UIImageBitmap picture{bits.width(), bits.height(), {}};
    for (int y = 0; y < bits.height(); ++y)
        for (int x = 0; x < bits.width(); ++x) picture.pixels.push_back(bits.get(x, y) ? 0xFF000000u : 0xFFFFFFFFu);
    auto codes = CodeReader::read(picture, {{0, 0}, {1, 1}}, {AVMetadataObjectTypeQRCode});
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0].text, "quorvel");
    EXPECT_EQ(mappedOf(kCodeFiles), kCodeFiles) << "a code read without the code reader mapped";
    EXPECT_EQ(mappedOf(kFFmpegFiles), kNoFiles) << "reading a code mapped FFmpeg";

    // The first decode: a red clip, its first frame red.
    const std::string clip = home() + "/red.mp4";
    ASSERT_TRUE(MediaFiles::make("color=c=red:s=64x48:r=10:d=1", "-pix_fmt yuv420p -c:v mpeg4 -q:v 3", clip));
    std::string why;
    auto decoder = VideoDecoder::open(clip, &why, std::make_shared<std::atomic<bool>>(false));
    ASSERT_NE(decoder, nullptr) << why;
    EXPECT_EQ(decoder->info().width, 64);
    auto frame = decoder->frameAt(0.2);
    ASSERT_NE(frame.bitmap, nullptr);
    uint32_t pixel = frame.bitmap->pixels[size_t(frame.bitmap->width) * 24 + 32];
    EXPECT_GT(pixel >> 16 & 0xFF, 200u) << std::hex << pixel;
    EXPECT_LT(pixel >> 8 & 0xFF, 60u) << std::hex << pixel;
    EXPECT_LT(pixel & 0xFF, 60u) << std::hex << pixel;
    EXPECT_EQ(mappedOf(kFFmpegFiles), kFFmpegFiles) << "a decode without FFmpeg mapped";
    EXPECT_EQ(mappedOf(kSoundFiles), kNoFiles) << "a decode mapped the sound output";

    // The first sound to a device: what is written is what the device takes.
    DiskSoundOutput device(home() + "/device.raw");
    auto output = AudioDevice::open(8000, 1);
    ASSERT_NE(output, nullptr);
    std::vector<int16_t> tone(800, 4096);
    output->write(tone.data(), tone.size());
    auto played = device.played([](const std::vector<int16_t>& s) { return std::count(s.begin(), s.end(), 4096) >= 800; });
    EXPECT_EQ(std::count(played.begin(), played.end(), int16_t(4096)), 800);
    EXPECT_EQ(mappedOf(kSoundFiles), kSoundFiles) << "sound played without SDL mapped";
}

TEST(MediaModules, AProcessMapsEachMediaStackAtItsFirstUseAndNotBefore) {
    EXPECT_EQ(runTestInChild("MediaModulesChild.Run", kMediaModulesChild), 0)
        << "the child mapped a stack too early, or its code reading, decode or sound failed";
}
}  // namespace
