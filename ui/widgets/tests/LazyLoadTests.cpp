/*
 * Loads images by URL into image views against a local server and checks when a request is made,
 * when the view fades in and when the arrival closure runs. The server's request log shows whether
 * an image came over the network or from memory. The server has to be running before a URL is
 * built, because url() prefixes the server's own base address.
 */
#include <gtest/gtest.h>

#include "platform/net/ImageDownloader.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/SandboxServer.h"
#include "ui/widgets/categories/UIImageView+LazyLoad.h"

namespace {
using namespace UIImageView_LazyLoad;

class LazyLoadTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        ASSERT_NE(sandbox.start(), 0);
        Bytes data = UIImagePNGRepresentation(UIImage::imageWithSize(CGSize{4, 4}, 1, 0xFFFF0000));
        std::string png(data.begin(), data.end());
        // The closure copies the PNG bytes, so the route can still answer after SetUp has
        // returned.
        sandbox.route("GET", "/red.png", [png](const SandboxRequest&) { return SandboxReply{200, "image/png", png, {}}; });
    }
    void TearDown() override {
        // The first test relies on /red.png not being in memory when it starts, so shared state is
        // dropped between tests, while the server is still up.
        Singletons::resetAll();
        sandbox.stop();
        UIKitTest::TearDown();
    }
    std::string url(const std::string& path) const { return sandbox.baseURL() + path; }
    SandboxServer sandbox;
};

TEST_F(LazyLoadTest, HiddenViewLoadsOnlyFromMemoryAndTheSameURLIsNotLoadedTwice) {
    auto view = make<UIImageView>();
    int arrived = 0;
    auto count = [&] { ++arrived; };
    setLazyLoadURL(view, url("/red.png"), false, "ic_default", count);
    runUntilIdle();
    EXPECT_EQ(view->alpha(), 0);
    EXPECT_TRUE(sandbox.requests("/red.png").empty()) << "not visible and not in memory: nothing loads";

    setLazyLoadURL(view, url("/red.png"), true, "ic_default", count);
    ASSERT_TRUE(runUntil([&] { return arrived == 1; }));
    ASSERT_TRUE(view->image());
    EXPECT_EQ(view->image()->size().width, 4);
    // Alpha is set by hand so that a second load would show itself, either by a changed alpha or
    // by a second arrival.
    view->setAlpha(1);
    setLazyLoadURL(view, url("/red.png"), true, "ic_default", count);
    runUntilIdle();
    EXPECT_EQ(view->alpha(), 1) << "the view already shows that URL";
    EXPECT_EQ(arrived, 1);

    // Now in memory: a hidden view loads it and fades it in as a visible one does.
    auto other = make<UIImageView>();
    setLazyLoadURL(other, url("/red.png"), false, "ic_default");
    ASSERT_TRUE(runUntil([&] { return other->image() && other->alpha() == 1; }));
    // Two views have shown the image after a single request, so the second one was filled from
    // memory.
    EXPECT_EQ(sandbox.requests("/red.png").size(), 1u);
}

TEST_F(LazyLoadTest, FailedDownloadLeavesTheViewTransparent) {
    auto view = make<UIImageView>();
    bool arrived = false;
    setLazyLoadURL(view, url("/missing.png"), true, "ic_default", [&] { arrived = true; });
    // No arrival is expected, so the wait is on the downloader's failure mark; running until idle
    // afterwards gives a stray closure the chance to show up.
    ASSERT_TRUE(runUntil([&] { return ImageDownloader::sharedDownloader()->hasFailed(url("/missing.png")); }));
    runUntilIdle();
    EXPECT_FALSE(arrived);
    EXPECT_EQ(view->alpha(), 0);
}
}  // namespace
