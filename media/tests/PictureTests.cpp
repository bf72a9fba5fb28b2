/*
 * Loads pictures from memory, local files, the photo library and a sandbox web server, and checks
 * the image, error and flags handed to the completion. The fixture serves one PNG at a fixed
 * route, and its load() helper starts a load, checks that nothing completes on the calling turn,
 * and runs the loop until it does. The server's request log tells a network load from a cached
 * one. The web test depends on its order: a local-only miss, a download, then a local-only hit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "media/PictureBrowser/VXPicture.h"
#include "platform/foundation/NSURL.h"
#include "platform/permissions/PermissionProvider.h"
#include "platform/uikit/images/PhotoLibraryFiles.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/SandboxServer.h"

namespace {

// done says that the completion ran at all; finished is the flag it was given, which is false in
// the failures tested here.
struct Result {
    bool done = false;
    Ref<UIImage> image;
    Ref<NSError> error;
    bool finished = false;
};

class PictureTest : public UIKitTest {
protected:
    SandboxServer server;
    Bytes png = UIImagePNGRepresentation(UIImage::imageWithSize({30, 20}, 1, 0xFF3366CC));

    void SetUp() override {
        UIKitTest::SetUp();
        // A fatal failure here skips the test body, so no test runs against a server that didn't
        // start.
        ASSERT_GT(server.start(), 0);
        std::string body(png.begin(), png.end());
        // The handler keeps its own copy of the body and doesn't depend on the local string, which
        // is gone when requests arrive.
        server.route("GET", "/pictures/photo.png", [body](const SandboxRequest&) {
            SandboxReply r;
            r.contentType = "image/png";
            r.body = body;
            return r;
        });
    }
    void TearDown() override {
        server.stop();
        UIKitTest::TearDown();
    }
    // Gathers values over all loads of one test and isn't cleared in between, so back() belongs to
    // the latest load that reported anything.
    std::vector<float> progress;
    Result load(const Ref<VXPicture>& p, bool onlyLocal = false) {
        // Shared with the completion, so a callback that comes after the wait has given up still
        // writes to a living object.
        auto r = std::make_shared<Result>();
        p->loadUnderlyingImageOnlyLocal(
            onlyLocal, [this](float f) { progress.push_back(f); },
            [r](const Ref<UIImage>& i, const Ref<NSError>& e, bool f) {
                r->done = true, r->image = i, r->error = e, r->finished = f;
            });
        EXPECT_FALSE(r->done);  // never on the calling turn
        EXPECT_TRUE(runUntil([&] { return r->done; }));
        return *r;
    }
};

TEST_F(PictureTest, AnImageInHandIsLocalAndCompletesOnALaterTurn) {
    auto image = UIImage::imageWithSize({5, 5}, 1, 0xFF000000);
    auto p = VXPicture::photoWithImage(image);
    EXPECT_TRUE(p->imageExist());
    auto r = load(p);
    EXPECT_EQ(r.image, image);
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(p->underlyingImage, image);
    // Unloading drops the displayed image but not the one the picture was made with, so
    // imageExist() stays true and it can be loaded again.
    p->unloadUnderlyingImage();
    EXPECT_EQ(p->underlyingImage, nullptr);
    EXPECT_TRUE(p->imageExist());
    p->cancelAnyLoading();  // never downloaded: nothing happens
}

TEST_F(PictureTest, WebPictureLocalOnlyNeverTouchesTheNetworkUntilCached) {
    auto url = NSURL::URLWithString(server.baseURL() + "/pictures/photo.png");
    auto p = VXPicture::photoWithURL(url);
    EXPECT_FALSE(p->imageExist());
    auto miss = load(p, true);
    EXPECT_EQ(miss.image, nullptr);
    ASSERT_TRUE(miss.error);
    EXPECT_EQ(miss.error->domain, NSURLErrorDomain);
    EXPECT_EQ(miss.error->code, -1100);
    EXPECT_FALSE(miss.finished);
    // The empty log proves that the local-only miss was decided without a request.
    EXPECT_TRUE(server.requests("/pictures/photo.png").empty());

    auto got = load(p);
    ASSERT_TRUE(got.image);
    ASSERT_FALSE(progress.empty());  // the sandbox announces the size
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(got.image->size(), (CGSize{30, 20}));
    EXPECT_TRUE(got.finished);
    EXPECT_EQ(server.requests("/pictures/photo.png").size(), 1u);
    // The completion can come before the file is written, so the next local-only load has to wait
    // for this.
    ASSERT_TRUE(runUntil([&] { return p->imageExist(); }));  // on disk now

    // Another picture of the same address, local only: from the cache.
    auto again = VXPicture::photoWithURL(url);
    auto cached = load(again, true);
    ASSERT_TRUE(cached.image);
    EXPECT_TRUE(cached.finished);
    EXPECT_EQ(server.requests("/pictures/photo.png").size(), 1u);
}

TEST_F(PictureTest, ClientFilesAndLibraryLoadButOutsideAddressesMustBeWeb) {
    std::string path = home() + "/local.png";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // The local factory accepts a file address. The first address in the loop below names this
    // same file, so its refusal there comes from the factory used and not from a missing file.
    auto file = VXPicture::photoWithLocalURL(NSURL::fileURLWithPath(path));
    EXPECT_TRUE(file->imageExist());
    auto r = load(file);
    ASSERT_TRUE(r.image);
    EXPECT_EQ(r.image->size(), (CGSize{30, 20}));

    // The same file named by a page or the server is refused: no source.
    for (const std::string& text : {std::string("file://") + path, std::string("assets-library://asset/asset.PNG?id=1"),
                                    std::string("ftp://example.com/a.png")}) {
        auto outside = VXPicture::photoWithURL(NSURL::URLWithString(text));
        EXPECT_FALSE(outside->imageExist()) << text;
        // A refused address still completes, later and with no image, so a caller waiting for the
        // completion isn't left hanging.
        auto refused = load(outside);
        EXPECT_EQ(refused.image, nullptr) << text;
        EXPECT_FALSE(refused.finished) << text;
    }
    // Neither image nor address.
    auto none = load(VXPicture::photoWithURL(nullptr));
    EXPECT_FALSE(none.finished);
}

TEST_F(PictureTest, PhotoLibraryAddressInCapitalsLoadsFromTheLibrary) {
    PermissionProvider::forKind(PermissionKindPhotos)->status = PlatformAuthorizationAuthorized;
    std::string album = PhotoLibraryFiles::folder() + "/" + PhotoLibraryFiles::kSavedPhotosAlbum;
    std::filesystem::create_directories(album);
    std::string photo = album + "/IMG_0001.png";
    std::ofstream(photo, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    auto asset = PhotoLibraryFiles::assetURLForPath(photo);
    ASSERT_TRUE(asset);
    std::string upper = *asset;
    // Only the scheme is put in capitals and the rest of the address stays as it was, so the load
    // succeeds only if schemes are compared without regard to case.
    upper.replace(0, std::string("assets-library").size(), "ASSETS-LIBRARY");
    auto p = VXPicture::photoWithLocalURL(NSURL::URLWithString(upper));
    EXPECT_TRUE(p->imageExist());
    auto r = load(p);
    ASSERT_TRUE(r.image);
    EXPECT_TRUE(r.finished);
}

}  // namespace
