/*
 * Tests two edges of image loading: file URLs going through the shared downloader and cache, and a
 * cancelled load being freed. The file tests write into the home directory and load through a
 * fresh image view each time; the cancel test works on a bare load operation against a delayed
 * sandbox reply.
 */
#include <gtest/gtest.h>

#include "platform/foundation/NSData.h"
#include "platform/foundation/NSURL.h"
#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/net/tests/NetTest.h"
#include "platform/testing/PlatformTest.h"

namespace {

class FileURLTest : public PlatformTest {
protected:
    void TearDown() override {
        Singletons::resetAll();
        PlatformTest::TearDown();
    }
    struct Outcome {
        Ref<UIImage> image;
        Ref<NSError> error;
        ImageCacheType type = ImageCacheTypeNone;
        bool done = false;
    };
    // Turns one asynchronous load into a returned result by running until the completion sets
    // `done`. The view has to live through that wait, because the completion is skipped for a view
    // that is gone.
    Outcome load(const std::string& url) {
        Outcome out;
        auto view = make<UIImageView>();
        UIImageView_WebCache::setImageWithURL(
            view, url, nullptr, 0,
            [&](const Ref<UIImage>& image, const Ref<NSError>& error, ImageCacheType type, const std::string&) {
                out = {image, error, type, true};
            });
        EXPECT_TRUE(runUntil([&] { return out.done; }));
        return out;
    }
};

// Pictures among the app's own files come through the same downloader and cache as remote ones.
TEST_F(FileURLTest, AFileURLLoadsTheFileAndCachesItAMissingOneFails) {
    // The space in the name makes the path go through URL escaping and back.
    std::string path = home() + "/banner one.png";
    ASSERT_TRUE(NSDataWriteToFile(UIImagePNGRepresentation(UIImage::imageWithSize(CGSize{6, 3}, 1, 0xFF00FF00)), path, true));
    std::string url = NSURL::fileURLWithPath(path)->absoluteString();

    auto first = load(url);
    ASSERT_TRUE(first.image);
    EXPECT_FALSE(first.error);
    EXPECT_EQ(first.image->size().width, 6);
    EXPECT_EQ(first.type, ImageCacheTypeNone);
    // This load uses a new view, so the memory hit comes from the shared cache and not from
    // anything the first view kept.
    EXPECT_EQ(load(url).type, ImageCacheTypeMemory);

    auto missing = load(NSURL::fileURLWithPath(home() + "/none.png")->absoluteString());
    EXPECT_FALSE(missing.image);
    ASSERT_TRUE(missing.error);

    std::string text = home() + "/text.png";
    // The file exists and can be read, but its two bytes do not decode, so the load has to fail on
    // the image check and store nothing.
    ASSERT_TRUE(NSDataWriteToFile(Bytes{'n', 'o'}, text, true));
    auto bad = load(NSURL::fileURLWithPath(text)->absoluteString());
    EXPECT_FALSE(bad.image);
    EXPECT_TRUE(bad.error);
    EXPECT_FALSE(
        ImageCache::sharedImageCache()->isCached(ImageCache::cacheKeyForURL(NSURL::fileURLWithPath(text)->absoluteString())));
}

}  // namespace

namespace {
class CancelledLoadTest : public NetTest {};

// A cancelled load lets go of its request, so a view that goes away mid-load leaves nothing
// behind, even when the downloader goes before the request ends.
TEST_F(CancelledLoadTest, ACancelledOperationIsFreedWithItsRequest) {
    SandboxFault slow;
    slow.delaySeconds = 0.3;
    sandbox.setFault("GET", "/slow.png", slow);
    bool called = false;
    auto operation = UIImageView_WebCache::loadImageWithURL(url("/slow.png"), 0, [&](auto&&...) { called = true; });
    // After the reset below, the test holds no strong reference, so whatever still owned the
    // operation would show as `weak` not expiring.
    Weak<ImageLoadOperation> weak = operation;
    operation->cancel();
    operation.reset();
    Singletons::resetAll();  // the downloader goes while the request is still out
    ASSERT_TRUE(runUntil([] { return HTTPClient::sharedClient()->activeCount() == 0; }));
    // Blocks already queued get their turn here, so a late completion would set `called` before it
    // is checked.
    runUntilIdle();
    EXPECT_FALSE(called);
    EXPECT_TRUE(weak.expired());
}
}  // namespace
