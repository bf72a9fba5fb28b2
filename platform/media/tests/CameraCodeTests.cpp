/*
 * Puts generated pictures in front of a simulated camera and checks which codes the capture
 * session reports. QR codes and bar codes are drawn through the graphics layer, then shown
 * directly, from a file, by a setting or by a driver script. The fixture wires a camera input and
 * a metadata output to a reader that stores each report, and `read` waits for the first one, so
 * reports are cleared before a new picture is expected. Other tests cover the rect of interest,
 * the preview layer, and a missing, forbidden or blind camera.
 */
#include <gtest/gtest.h>

#include <qrencode.h>
// The ZXing headers look at this macro, so it has to be defined before they are included.
#define ZX_USE_UTF8 1
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <fstream>

#include "platform/foundation/storage/Settings.h"
#include "platform/media/AVCaptureSession.h"
#include "platform/render/driver/ScriptDriver.h"
#include "platform/media/AVCaptureVideoPreviewLayer.h"
#include "platform/uikit/drawing/CGBitmapContext.h"
#include "platform/uikit/drawing/CGContext.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/SandboxPictures.h"

namespace {
// A QR code drawn the way the client draws one: libqrencode's modules as one filled path in
// a P × P RGBA bitmap context whose transform is flipped to run top-down, margins transparent.
Ref<UIImage> qrImage(const std::string& text, int side) {
    // Version 0 lets libqrencode pick the smallest symbol that holds the text; the last argument
    // keeps upper and lower case apart.
    QRcode* code = QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_L, QR_MODE_8, 1);
    if (!code) return nullptr;
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    CGContextRef c =
        CGBitmapContextCreate(nullptr, size_t(side), size_t(side), 8, size_t(side) * 4, space, kCGImageAlphaPremultipliedLast);
    // The shift is applied first and the mirroring second, so y becomes side - y: with a side of
    // 400, y = 10 lands at 390. Module row 0 therefore comes out at the top.
    CGContextConcatCTM(c, CGAffineTransformConcat(CGAffineTransformMakeTranslation(0, -side), CGAffineTransformMakeScale(1, -1)));
    // Modules are a whole number of pixels wide and the remainder is split into margins: 29
    // modules in 400 pixels get 13 each, 377 in all, with a margin of 11. A side smaller than the
    // module count would give modules of size 0.
    int n = code->width, m = side / n, margin = (side - m * n) / 2;
    CGContextSetFillColorWithColor(c, UIColor::blackColor());
    // The lowest bit of a module's byte says whether it is dark; the other bits mark what kind of
    // module it is and are masked off.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (code->data[i * n + j] & 1)
                CGContextAddRect(c, {{double(margin + j * m), double(margin + i * m)}, {double(m), double(m)}});
    CGContextFillPath(c);
    auto image = CGBitmapContextCreateImage(c);
    CGContextRelease(c);
    CGColorSpaceRelease(space);
    QRcode_free(code);
    return image;
}

// A bar code from zxing's writer, black on white, placed at `at` inside a white picture.
Ref<UIImage> barcodeImage(ZXing::BarcodeFormat format, const std::string& digits, CGSize size, CGPoint at) {
    // The margin leaves the quiet zone that a reader needs at both ends of the bars.
    ZXing::BitMatrix bits = ZXing::MultiFormatWriter(format).setMargin(10).encode(digits, 300, 120);
    // Opaque and at scale 1, so a point is a pixel and each 1 × 1 rectangle below covers exactly
    // one bit of the matrix.
    UIGraphicsBeginImageContextWithOptions(size, true, 1);
    CGContextRef c = UIGraphicsGetCurrentContext();
    CGContextSetFillColorWithColor(c, UIColor::whiteColor());
    CGContextFillRect(c, {{0, 0}, size});
    CGContextSetFillColorWithColor(c, UIColor::blackColor());
    for (int y = 0; y < bits.height(); ++y)
        for (int x = 0; x < bits.width(); ++x)
            if (bits.get(x, y)) CGContextAddRect(c, {{at.x + x, at.y + y}, {1, 1}});
    CGContextFillPath(c);
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return image;
}

// Keeps each callback's objects as a separate report, so tests can count how often a picture was
// read. `onMain` stays false once a single call has come in off the main queue.
class Reader : public NSObject, public AVCaptureMetadataOutputObjectsDelegate {
public:
    std::vector<std::vector<Ref<AVMetadataObject>>> reports;
    bool onMain = true;
    void captureOutput_didOutputMetadataObjects_fromConnection(const Ref<AVCaptureOutput>&,
                                                               const std::vector<Ref<AVMetadataObject>>& objects,
                                                               const Ref<NSObject>&) override {
        onMain = onMain && dispatch_get_main_queue()->isCurrent();
        reports.push_back(objects);
    }
};

class CameraCodeTest : public UIKitTest {
protected:
    Ref<AVCaptureSession> session = make<AVCaptureSession>();
    Ref<AVCaptureMetadataOutput> output = make<AVCaptureMetadataOutput>();
    Ref<Reader> reader = make<Reader>();

    // The scanner's set-up: camera input, metadata output on the main queue, the four types.
    void setUpSession() {
        Ref<NSError> error;
        auto input =
            AVCaptureDeviceInput::deviceInputWithDevice(AVCaptureDevice::defaultDeviceWithMediaType(AVMediaTypeVideo), &error);
        ASSERT_NE(input, nullptr);
        output->setMetadataObjectsDelegate(reader, dispatch_get_main_queue());
        if (session->canAddInput(input)) session->addInput(input);
        if (session->canAddOutput(output)) session->addOutput(output);
        // On AVFoundation the types can be asked for only once the output belongs to a session
        // with a suitable input, so this follows addOutput.
        output->metadataObjectTypes = {AVMetadataObjectTypeEAN13Code, AVMetadataObjectTypeEAN8Code,
                                       AVMetadataObjectTypeCode128Code, AVMetadataObjectTypeQRCode};
    }
    // Gives "type:text" of the first object in the oldest report, or "(nothing)" after the time
    // limit, so a failed comparison shows what was seen. An old report left in the reader would be
    // returned at once.
    std::string read() {
        if (!runUntil([&] { return !reader->reports.empty(); }, 10)) return "(nothing)";
        auto code = cast<AVMetadataMachineReadableCodeObject>(reader->reports.front().front());
        return code->type + ":" + code->stringValue.value_or("(no text)");
    }
    std::string savePNG(const Ref<UIImage>& image, const std::string& name) {
        std::string path = home() + "/" + name;
        Bytes png = UIImagePNGRepresentation(image);
        // The temporary stream closes with the statement, so the file is complete when the path is
        // returned.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        return path;
    }
};

TEST_F(CameraCodeTest, GeneratedQRCodeIsReadBackFromAFileInFrontOfTheCamera) {
    // The text holds characters outside ASCII, so the comparison also covers their UTF-8 bytes on
    // the way through drawing and reading.
    const std::string text = "https://m.example.com/teacher/88?from=qr&名=老师";
    auto image = qrImage(text, 400);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->bitmap()->pixels[0] >> 24, 0u);  // the margin stays transparent
    // The first row's finder pattern stands at the top left, one module in from the margin.
    QRcode* code = QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_L, QR_MODE_8, 1);
    // Repeats the arithmetic of `qrImage`. For 29 modules it gives 13 and 11, and the pixel
    // checked below is 11 + 6 = 17 both ways, inside the dark corner module.
    int m = 400 / code->width, margin = (400 - m * code->width) / 2;
    QRcode_free(code);
    EXPECT_EQ(image->pixelAt(margin + m / 2, margin + m / 2), 0xFF000000u);
    setUpSession();
    ASSERT_TRUE(AVCaptureDevice::showImageFile(savePNG(image, "qr.png")));
    session->startRunning();
    EXPECT_EQ(read(), std::string(AVMetadataObjectTypeQRCode) + ":" + text);
    EXPECT_TRUE(reader->onMain);
    ASSERT_EQ(reader->reports.size(), 1u);
    // The same picture is read once per run; a new one is read again.
    runUntilIdle();
    EXPECT_EQ(reader->reports.size(), 1u);
    AVCaptureDevice::showImage(qrImage("second", 300));
    // The session was not restarted: a changed picture alone is enough for a second report.
    EXPECT_TRUE(runUntil([&] { return reader->reports.size() == 2; }));
}

TEST_F(CameraCodeTest, BarCodesOfTheRequestedTypesAreRead) {
    struct Case {
        ZXing::BarcodeFormat format;
        // For the two EAN formats the last digit is the check digit: in 4006381333931 the first
        // twelve, weighted 1 and 3 in turn, add up to 89, and 1 brings that to 90.
        std::string digits;
        std::string expected;
    } cases[] = {
        {ZXing::BarcodeFormat::EAN13, "4006381333931", std::string(AVMetadataObjectTypeEAN13Code) + ":4006381333931"},
        {ZXing::BarcodeFormat::EAN8, "96385074", std::string(AVMetadataObjectTypeEAN8Code) + ":96385074"},
        {ZXing::BarcodeFormat::Code128, "QVL-2026", std::string(AVMetadataObjectTypeCode128Code) + ":QVL-2026"},
    };
    setUpSession();
    for (const auto& c : cases) {
        // `read` takes the oldest report, so the previous case's code would otherwise be compared
        // again.
        reader->reports.clear();
        // 300 × 120 bits placed at (30, 40) end at (330, 160), inside the 360 × 200 picture with
        // white on each side.
        AVCaptureDevice::showImage(barcodeImage(c.format, c.digits, {360, 200}, {30, 40}));
        session->startRunning();
        EXPECT_EQ(read(), c.expected);
        session->stopRunning();
    }
}

TEST_F(CameraCodeTest, OnlyTheRectOfInterestAndTheAskedTypesAreRead) {
    setUpSession();
    // The code stands in the upper half of a portrait picture.
    AVCaptureDevice::showImage(barcodeImage(ZXing::BarcodeFormat::EAN13, "4006381333931", {360, 640}, {30, 20}));
    // The bars lie between 20 and 140 of 640 pixels down, about 0.03 to 0.22, well outside this
    // half.
    output->rectOfInterest = {{0.5, 0}, {0.5, 1}};  // x runs down the picture: the lower half
    session->startRunning();
    // Lets the pending work finish, so an empty list means that nothing was found and not that
    // nothing was tried yet.
    runUntilIdle();
    EXPECT_TRUE(reader->reports.empty());
    session->stopRunning();

    // The rect now covers the code, which leaves the requested type as the one reason for finding
    // nothing.
    output->rectOfInterest = {{0, 0}, {0.5, 1}};
    output->metadataObjectTypes = {AVMetadataObjectTypeQRCode};
    session->startRunning();
    runUntilIdle();
    EXPECT_TRUE(reader->reports.empty());
    session->stopRunning();

    // With rect and type both right the same picture is read, which shows that the two empty runs
    // came from the filters.
    output->metadataObjectTypes = {AVMetadataObjectTypeEAN13Code};
    session->startRunning();
    EXPECT_EQ(read(), std::string(AVMetadataObjectTypeEAN13Code) + ":4006381333931");
}

TEST_F(CameraCodeTest, PreviewLayerShowsThePictureWhileRunning) {
    setUpSession();
    auto preview = AVCaptureVideoPreviewLayer::layerWithSession(session);
    preview->setVideoGravity(AVLayerVideoGravityResizeAspectFill);
    auto picture = barcodeImage(ZXing::BarcodeFormat::EAN8, "96385074", {360, 200}, {30, 40});
    AVCaptureDevice::showImage(picture);
    session->startRunning();
    // The layer is checked once pending work has run, after the start and again after the stop,
    // which has to empty it.
    runUntilIdle();
    EXPECT_EQ(preview->contents, picture);
    EXPECT_EQ(preview->contentsGravity, kCAGravityResizeAspectFill);
    session->stopRunning();
    runUntilIdle();
    EXPECT_EQ(preview->contents, nullptr);
}

TEST_F(CameraCodeTest, NoCameraNoAccessAndUnreadablePictures) {
    AVCaptureDevice::setCameraPresent(false);
    EXPECT_EQ(AVCaptureDevice::defaultDeviceWithMediaType(AVMediaTypeVideo), nullptr);
    Ref<NSError> error;
    EXPECT_EQ(AVCaptureDeviceInput::deviceInputWithDevice(nullptr, &error), nullptr);
    EXPECT_EQ(error->code, AVErrorDeviceNotConnected);

    // Camera presence is set on the class, not on a session, so it is put back first; otherwise
    // the next failure would be about the missing device and not about access.
    AVCaptureDevice::setCameraPresent(true);
    PermissionProvider::forKind(PermissionKindCamera)->status = PlatformAuthorizationDenied;
    EXPECT_EQ(AVCaptureDevice::authorizationStatusForMediaType(AVMediaTypeVideo), AVAuthorizationStatusDenied);
    EXPECT_EQ(AVCaptureDeviceInput::deviceInputWithDevice(AVCaptureDevice::defaultDeviceWithMediaType(AVMediaTypeVideo), &error),
              nullptr);
    EXPECT_EQ(error->code, AVErrorApplicationIsNotAuthorizedToUseDevice);

    std::string junk = home() + "/junk.png";
    std::ofstream(junk) << "not a picture";
    EXPECT_FALSE(AVCaptureDevice::showImageFile(junk));
    // The refused file must leave nothing in view.
    EXPECT_EQ(AVCaptureDevice::imageInView(), nullptr);
}
TEST_F(CameraCodeTest, TheDeviceSettingAndTheDriverChooseWhatTheCameraSees) {
    setUpSession();
    // The scanner's reading square on a 375 × 667 screen: 260 × 375 / 320 points, centred (the
    // reader's x runs down the portrait picture).
    double side = 260 * 375.0 / 320, width = 375, height = 667;
    // The square's side is 304.6875 points. Down the picture it starts at 181.16 / 667 = 0.272 and
    // spans 0.457; across it starts at 35.16 / 375 = 0.094 and spans 0.8125. The vertical values
    // go into x, as the reader's axes are turned.
    output->rectOfInterest = {{(height - side) / 2 / height, (width - side) / 2 / width}, {side / height, side / width}};
    // The demo's teacher card, as the build draws it for the sandbox.
    Settings::shared()->set("device.cameraPicture", SandboxPictures::directory() + "/camera/teacher-880001-card.png");
    session->startRunning();
    EXPECT_EQ(read(), std::string(AVMetadataObjectTypeQRCode) + ":quorvel-teacher:880001");

    // The driver puts another picture in front of it; a file that is no picture changes nothing.
    auto driver = make<ScriptDriver>(home() + "/shots");
    std::string path = savePNG(qrImage("quorvel-teacher:880002", 300), "other.png");
    std::ofstream(home() + "/junk.png") << "not a picture";
    EXPECT_FALSE(driver->run("camera \"" + home() + "/junk.png\""));
    // The message names the script line, repeats the command and then gives the reason.
    EXPECT_EQ(driver->error(), "line 1: camera \"" + home() + "/junk.png\": \"" + home() + "/junk.png\" is no picture file");
    // The command without a path is refused as well.
    EXPECT_FALSE(driver->run("camera"));
    // The session is still running and the first card's report is still stored, so it has to go
    // before the driver's picture is read.
    reader->reports.clear();
    // Opens the rect to the whole picture, so the reading square plays no part in this step.
    output->rectOfInterest = {{0, 0}, {1, 1}};
    ASSERT_TRUE(driver->run("camera \"" + path + "\"")) << driver->error();
    EXPECT_EQ(read(), std::string(AVMetadataObjectTypeQRCode) + ":quorvel-teacher:880002");

    // A setting that names no picture leaves the camera seeing nothing.
    AVCaptureDevice::showImage(nullptr);
    Settings::shared()->set("device.cameraPicture", home() + "/junk.png");
    // The driver's picture was taken away two lines up, so the setting is left to decide, and its
    // file cannot be read as a picture.
    EXPECT_EQ(AVCaptureDevice::imageInView(), nullptr);
}
}  // namespace
