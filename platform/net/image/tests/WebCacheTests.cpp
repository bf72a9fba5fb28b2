/*
 * Tests image views and buttons loading pictures from a sandbox server, through the shared
 * downloader and its memory and disk cache. Each picture has its own size, so a width tells which
 * one arrived: red is 4, green 6 and blue 8. Tests about replaced or cancelled loads delay some
 * replies by 0.3 seconds, then wait until no request is active and the queue is idle before
 * checking that nothing more came.
 */
#include "platform/net/image/UIButton+WebCache.h"
#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/net/tests/NetTest.h"

namespace {

// At scale 1 the side in points is also the side in pixels, so a decoded width equals `side`.
std::string png(uint32_t argb, CGFloat side) {
    Bytes data = UIImagePNGRepresentation(UIImage::imageWithSize(CGSize{side, side}, 1, argb));
    return std::string(data.begin(), data.end());
}

}  // namespace

class WebCacheTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        red = png(0xFFFF0000, 4);
        blue = png(0xFF0000FF, 8);
        sandbox.route("GET", "/red.png", [this](const SandboxRequest&) { return SandboxReply{200, "image/png", red, {}}; });
        sandbox.route("GET", "/blue.png", [this](const SandboxRequest&) { return SandboxReply{200, "image/png", blue, {}}; });
        // Status and content type claim a picture, so only decoding the body can reveal that it is
        // not one.
        sandbox.route("GET", "/text.png", [](const SandboxRequest&) {
            return SandboxReply{200, "image/png", "not an image", {}};
        });
    }
    std::string red, blue;
};

// Loads one URL three times and checks where each answer came from: network first, then memory,
// then disk after memory is cleared.
TEST_F(WebCacheTest, PlaceholderFirstThenTheImageWithItsCacheType) {
    auto view = make<UIImageView>();
    auto placeholder = UIImage::imageWithSize(CGSize{2, 2}, 1, 0xFF00FF00);
    std::vector<ImageCacheType> types;
    auto completed = [&](const Ref<UIImage>& image, const Ref<NSError>& error, ImageCacheType type, const std::string&) {
        EXPECT_TRUE(image);
        EXPECT_FALSE(error);
        types.push_back(type);
    };
    UIImageView_WebCache::setImageWithURL(view, url("/red.png"), placeholder, 0, completed);
    // Checked before the run loop turns, so the placeholder must have been set inside the call
    // itself.
    EXPECT_EQ(view->image(), placeholder);
    ASSERT_TRUE(runUntil([&] { return types.size() == 1; }));
    ASSERT_TRUE(view->image());
    EXPECT_EQ(view->image()->size().width, 4);
    UIImageView_WebCache::setImageWithURL(view, url("/red.png"), nullptr, 0, completed);
    ASSERT_TRUE(runUntil([&] { return types.size() == 2; }));
    ImageCache::sharedImageCache()->clearMemory();
    EXPECT_TRUE(ImageCache_UIImage::imageFromDiskCacheForKey(url("/red.png")));
    // Cleared a second time in case the disk read above put the data back in memory, which would
    // make the third load report memory instead of disk.
    ImageCache::sharedImageCache()->clearMemory();
    UIImageView_WebCache::setImageWithURL(view, url("/red.png"), nullptr, 0, completed);
    ASSERT_TRUE(runUntil([&] { return types.size() == 3; }));
    EXPECT_EQ(types, (std::vector<ImageCacheType>{ImageCacheTypeNone, ImageCacheTypeMemory, ImageCacheTypeDisk}));
    // The server saw one request for three loads, so the last two were answered from the cache
    // alone.
    EXPECT_EQ(sandbox.requests("/red.png").size(), 1u);
}

// A picture is decoded once: the download's check decodes it, and the views and cache readers
// that show it later get that picture; it answers only for its bytes (the key's new bytes, or
// none once the cache lost them).
TEST_F(WebCacheTest, APictureIsDecodedOnceAndAnswersOnlyForItsBytes) {
    auto view = make<UIImageView>();
    bool done = false;
    UIImageView_WebCache::setImageWithURL(
        view, url("/red.png"), nullptr, 0,
        [&](const Ref<UIImage>&, const Ref<NSError>&, ImageCacheType, const std::string&) { done = true; });
    ASSERT_TRUE(runUntil([&] { return done; }));
    std::string key = ImageCache::cacheKeyForURL(url("/red.png"));
    ASSERT_TRUE(view->image());
    // Compares references, not pixels: the reader must return the very object the view shows,
    // which a second decode would not give.
    EXPECT_EQ(ImageCache_UIImage::imageFromMemoryCacheForKey(key), view->image());
    ImageCache::sharedImageCache()->clearMemory();
    // The bytes now come from disk, but their size and digest match the decoded entry, so the same
    // object is found again.
    EXPECT_EQ(ImageCache_UIImage::imageFromDiskCacheForKey(key), view->image());
    // Blue's bytes under red's key no longer match the entry's size and digest, so the old picture
    // is passed over and the new bytes are decoded, giving width 8.
    ImageCache::sharedImageCache()->storeImageData(Bytes(blue.begin(), blue.end()), key, true);
    auto replaced = ImageCache_UIImage::imageFromMemoryCacheForKey(key);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->size().width, 8);
    // Readers fetch the cached bytes before looking for a decoded picture, so once the bytes are
    // gone they return null whatever was decoded earlier.
    ImageCache::sharedImageCache()->removeImageForKey(key);
    EXPECT_FALSE(ImageCache_UIImage::imageFromDiskCacheForKey(key));
    EXPECT_FALSE(ImageCache_UIImage::imageFromMemoryCacheForKey(key));
}

TEST_F(WebCacheTest, LatestLoadOfTheViewWinsAndBadDataIsNotCached) {
    SandboxFault slow;
    slow.delaySeconds = 0.3;
    // With red held back, blue finishes first, and red's reply would come late enough to overwrite
    // it if its load were still live.
    sandbox.setFault("GET", "/red.png", slow);
    auto view = make<UIImageView>();
    int calls = 0;
    auto completed = [&](const Ref<UIImage>&, const Ref<NSError>&, ImageCacheType, const std::string&) { ++calls; };
    UIImageView_WebCache::setImageWithURL(view, url("/red.png"), nullptr, 0, completed);
    UIImageView_WebCache::setImageWithURL(view, url("/blue.png"), nullptr, 0, completed);
    ASSERT_TRUE(runUntil([&] { return calls == 1; }));
    // Waiting for `calls == 1` only proves blue arrived; red's request must also end and the queue
    // drain before a wrong second call could be ruled out.
    ASSERT_TRUE(runUntil([&] { return HTTPClient::sharedClient()->activeCount() == 0; }));
    runUntilIdle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(view->image()->size().width, 8);
    EXPECT_EQ(UIImageView_WebCache::imageURL(view), url("/blue.png"));

    Ref<NSError> error;
    UIImageView_WebCache::setImageWithURL(
        view, url("/text.png"), nullptr, 0,
        [&](const Ref<UIImage>&, const Ref<NSError>& e, ImageCacheType, const std::string&) { error = e; });
    ASSERT_TRUE(runUntil([&] { return error != nullptr; }));
    // The downloader's validator refuses bytes that do not decode, so the bad reply is not stored
    // and a later load does not meet it in the cache.
    EXPECT_FALSE(ImageCache::sharedImageCache()->isCached(url("/text.png")));
}

TEST_F(WebCacheTest, AButtonLoadsEachPictureOfEachStateOnItsOwnAndTheLatestWins) {
    std::string green = png(0xFF00FF00, 6);
    sandbox.route("GET", "/green.png", [&](const SandboxRequest&) { return SandboxReply{200, "image/png", green, {}}; });
    SandboxFault slow;
    slow.delaySeconds = 0.3;
    // Red is slow so that blue replaces it on the normal state while it is still loading; green is
    // slow so that the cancel and the button's release below come before its reply.
    sandbox.setFault("GET", "/red.png", slow);
    sandbox.setFault("GET", "/green.png", slow);
    auto button = make<UIButton>(CGRect{0, 0, 40, 40});
    auto placeholder = UIImage::imageWithSize(CGSize{2, 2}, 1, 0xFF888888);
    int calls = 0;
    auto completed = [&](const Ref<UIImage>& image, const Ref<NSError>&, ImageCacheType, const std::string&) {
        EXPECT_TRUE(image);
        ++calls;
    };
    UIButton_WebCache::setImageWithURL(button, url("/red.png"), UIControlStateNormal, placeholder, 0, completed);
    EXPECT_EQ(button->imageForState(UIControlStateNormal), placeholder) << "the placeholder shows at once";
    // A later load of the same picture and state replaces the slow one; another state and the
    // background load beside it, the same URL included.
    UIButton_WebCache::setImageWithURL(button, url("/blue.png"), UIControlStateNormal, nullptr, 0, completed);
    UIButton_WebCache::setImageWithURL(button, url("/red.png"), UIControlStateHighlighted, nullptr, 0, completed);
    UIButton_WebCache::setBackgroundImageWithURL(button, url("/blue.png"), UIControlStateNormal, nullptr, 0, completed);
    // Four loads were started and three complete: the first red one was cancelled when blue took
    // over its slot.
    ASSERT_TRUE(runUntil([&] { return calls == 3; }));
    ASSERT_TRUE(runUntil([&] { return HTTPClient::sharedClient()->activeCount() == 0; }));
    runUntilIdle();
    EXPECT_EQ(calls, 3) << "the replaced load never completes";
    EXPECT_EQ(button->imageForState(UIControlStateNormal)->size().width, 8);
    // The highlighted state still gets red, so cancelling the normal state's load of the same URL
    // did not stop this one.
    EXPECT_EQ(button->imageForState(UIControlStateHighlighted)->size().width, 4);
    EXPECT_EQ(button->backgroundImageForState(UIControlStateNormal)->size().width, 8);
    EXPECT_EQ(UIButton_WebCache::imageURLForState(button, UIControlStateNormal), url("/blue.png"));
    EXPECT_EQ(UIButton_WebCache::imageURLForState(button, UIControlStateHighlighted), url("/red.png"));
    // No background was ever asked for in this state, so there is no slot and the answer is an
    // empty string.
    EXPECT_EQ(UIButton_WebCache::backgroundImageURLForState(button, UIControlStateHighlighted), "");

    // A cancelled load leaves the placeholder; a button that goes away takes no picture.
    UIButton_WebCache::setImageWithURL(button, url("/green.png"), UIControlStateSelected, placeholder, 0, completed);
    UIButton_WebCache::cancelImageLoadForState(button, UIControlStateSelected);
    auto gone = make<UIButton>(CGRect{0, 0, 40, 40});
    UIButton_WebCache::setBackgroundImageWithURL(gone, url("/green.png"), UIControlStateNormal, nullptr, 0, completed);
    // Drops the last strong reference while green is on its way; the load's completion then finds
    // no button and returns without calling `completed`.
    gone.reset();
    ASSERT_TRUE(runUntil([&] { return HTTPClient::sharedClient()->activeCount() == 0; }));
    runUntilIdle();
    EXPECT_EQ(button->imageForState(UIControlStateSelected), placeholder);
    // Still three: neither the cancelled load nor the one whose button went away has completed.
    EXPECT_EQ(calls, 3);

    Ref<NSError> error;
    UIButton_WebCache::setImageWithURL(
        button, "", UIControlStateNormal, nullptr, 0,
        [&](const Ref<UIImage>&, const Ref<NSError>& e, ImageCacheType, const std::string&) { error = e; });
    // Asserted without running the loop, since an empty URL is answered inside the call.
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, NSURLErrorBadURL);
    EXPECT_FALSE(button->imageForState(UIControlStateNormal)) << "no URL: the picture is cleared to the placeholder";
}
