/*
 * Loads pictures into asynchronous image views and banner cells and checks what shows, which
 * requests reach a local server and whether a fade runs. The fixture starts that server, writes
 * PNG files of known side lengths into a served folder and adds a resizer that records the sizes
 * asked for. Tests give a view a URL, turn the run loop until a condition holds, then read the
 * view and the logs. The image cache and animation recorder are process-wide, so they are emptied
 * where an earlier step could count for a later one.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/foundation/NSData.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/HTTPClient.h"
#include "platform/net/ImageCache.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/animation/UIViewAnimationRecorder.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/SandboxPictureResizer.h"
#include "sandbox/SandboxServer.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/scrolling/BannerCellView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {

// Pictures the test writes into a folder the sandbox serves, with the picture service's
// resize suffixes answered and recorded.
class AsynImageViewTest : public UIKitTest {
protected:
    // The server has to run before picture() can build addresses from its base URL. After a failed
    // assertion here gtest skips the test body but still runs TearDown.
    void SetUp() override {
        UIKitTest::SetUp();
        ASSERT_NE(sandbox.start(), 0);
        folder = home() + "/pictures";
        std::filesystem::create_directories(folder);
        // The sides differ, 40 for red and 20 for blue, so a test can tell from an image's width
        // which file arrived.
        writePicture("red.png", 0xFFFF0000, 40);
        writePicture("blue.png", 0xFF0000FF, 20);
        sandbox.serveStatic("/pictures", folder);
        resizer = std::make_unique<SandboxPictureResizer>(sandbox, "/pictures", folder);
        placeholder = UIImage::imageWithSize(CGSize{10, 10}, 1, 0xFF00FF00);
    }
    // Undoes SetUp from the far end: the singletons are reset while the server still runs, then
    // the server stops, and the base fixture cleans up last.
    void TearDown() override {
        Singletons::resetAll();
        sandbox.stop();
        UIKitTest::TearDown();
    }
    // A failed write records a fatal failure but returns just from this helper, so the caller runs
    // on; from SetUp, gtest then skips the test body.
    void writePicture(const std::string& name, uint32_t argb, CGFloat side) {
        ASSERT_TRUE(NSDataWriteToFile(UIImagePNGRepresentation(UIImage::imageWithSize(CGSize{side, side}, 1, argb)),
                                      folder + "/" + name, true));
    }
    // Call this before making the view under test, because the pixel sizes it asks for are worked
    // out from the screen scale.
    void useScreen(const char* profile) {
        Settings::shared()->set("device.screen", profile);
        UIScreen::mainScreen()->reloadProfile();
    }
    Ref<NSURL> picture(const std::string& name) const { return NSURL::URLWithString(sandbox.baseURL() + "/pictures/" + name); }
    // The recorder is shared and keeps earlier records, so this says whether the view has faded
    // since the last clear(), not whether a fade is running now.
    bool fadedIn(const Ref<AsynImageView>& view) const {
        return !UIViewAnimationRecorder::shared()->recordsFor(view->imageView, "opacity").empty();
    }
    bool settled() {
        return runUntil([] { return HTTPClient::sharedClient()->activeCount() == 0; });
    }

    SandboxServer sandbox;
    std::string folder;
    std::unique_ptr<SandboxPictureResizer> resizer;
    Ref<UIImage> placeholder;
    Ref<UIViewController> page;
};

TEST_F(AsynImageViewTest, ResizedPicturesAskTheViewsPixelSizeOnTheScreenScale) {
    struct Case {
        const char* screen;
        CGRect frame;
        int width, height;
    };
    // Width and height are points times the screen scale with the fraction dropped: 33.5 x 10.2 at
    // scale 3 is 100.5 x 30.6 and asks for 100 x 30, where rounding would make the height 31.
    const std::vector<Case> cases = {
        {"414x736@3", {0, 0, 100, 100}, 300, 300},
        {"375x667@2", {0, 0, 40, 30}, 80, 60},
        {"414x736@3", {0, 0, 33.5, 10.2}, 100, 30},  // cut to whole pixels
        {"414x736@3", CGRectZero, 0, 0},             // made empty and not laid out yet
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen + std::string(" ") + std::to_string(c.frame.size.width));
        useScreen(c.screen);
        // Makes the count below mean this case alone. The disk cache can stay, since each row has
        // its own size in the suffix and so its own URL.
        resizer->clear();
        ImageCache::sharedImageCache()->clearMemory();
        auto view = make<AsynImageView>(c.frame);
        view->setAliyunImageWithURL(picture("red.png"), placeholder);
        ASSERT_TRUE(runUntil([&] { return view->image() != nullptr; }));
        ASSERT_EQ(resizer->asked().size(), 1u);
        EXPECT_EQ(resizer->asked()[0], (SandboxPictureResizer::Asked{"red.png", 0, c.width, c.height}));
        EXPECT_EQ(view->url->absoluteString(), picture("red.png")->absoluteString() + "@0e_" + std::to_string(c.width) + "w_" +
                                                   std::to_string(c.height) + "h_1c_0i_1o_90Q_1x.png");
        // A row of zeros has no width to compare; it just has to deliver some picture, which the
        // wait above has already checked.
        if (c.width) {
            EXPECT_EQ(view->image()->size().width, c.width);
        }
    }

    // A file URL is loaded as it stands, without the service.
    resizer->clear();
    sandbox.clearRequests();
    auto local = make<AsynImageView>(CGRectMake(0, 0, 50, 50));
    local->setAliyunImageWithURL(NSURL::fileURLWithPath(folder + "/blue.png"), placeholder, CGSize{50, 50}, true);
    ASSERT_TRUE(runUntil([&] { return local->image() != nullptr; }));
    EXPECT_EQ(local->url->absoluteString(), NSURL::fileURLWithPath(folder + "/blue.png")->absoluteString());
    EXPECT_EQ(local->image()->size().width, 20);
    EXPECT_TRUE(sandbox.requests().empty());
    EXPECT_FALSE(AsynImageView::aliyunURL(nullptr, CGSize{10, 10}));
}

// Follows one picture through three sources: network for the first view, memory for the second,
// disk for the third. The request count for red.png stays at 1 to the end.
TEST_F(AsynImageViewTest, ACacheHitShowsAtOnceWithoutAFetchOrAFade) {
    auto first = make<AsynImageView>(CGRectMake(0, 0, 40, 40));
    first->setImageWithURL(picture("red.png"), placeholder);
    EXPECT_EQ(first->defaultImageView->image(), placeholder) << "the placeholder shows at once";
    ASSERT_TRUE(runUntil([&] { return first->image() != nullptr; }));
    EXPECT_TRUE(fadedIn(first)) << "a picture from the network fades in";
    EXPECT_EQ(first->defaultImageView->image(), placeholder) << "under the fade the placeholder stays";
    advance(0.5);
    EXPECT_FALSE(first->defaultImageView->image()) << "the finished fade removes the placeholder";
    EXPECT_EQ(first->defaultImageView->alpha(), 0);

    // From memory: no request, no fade, the placeholder goes at once.
    auto second = make<AsynImageView>(CGRectMake(0, 0, 40, 40));
    second->setImageWithURL(picture("red.png"), placeholder);
    ASSERT_TRUE(runUntil([&] { return second->image() != nullptr; }));
    EXPECT_FALSE(fadedIn(second));
    EXPECT_EQ(second->imageView->alpha(), 1);
    EXPECT_FALSE(second->defaultImageView->image());
    EXPECT_EQ(sandbox.requests("/pictures/red.png").size(), 1u);

    // Setting the picture it already shows does not fade again.
    UIViewAnimationRecorder::shared()->clear();
    first->setImage(first->image(), true);
    EXPECT_FALSE(fadedIn(first));

    // Async off reads the disk cache at once, on this thread.
    ImageCache::sharedImageCache()->clearMemory();
    auto third = make<AsynImageView>(CGRectMake(0, 0, 40, 40));
    // The last argument turns async off. No loop turn comes before the checks, so the picture has
    // to be there when the call returns, with no operation left behind.
    third->setImageWithURL(picture("red.png"), placeholder, false);
    ASSERT_TRUE(third->image());
    EXPECT_FALSE(third->operation);
    EXPECT_FALSE(fadedIn(third));
    EXPECT_EQ(sandbox.requests("/pictures/red.png").size(), 1u);
}

TEST_F(AsynImageViewTest, ANewURLCancelsTheLoadAndClearsThePicture) {
    auto view = make<AsynImageView>(CGRectMake(0, 0, 40, 40));
    view->showLoadingWheel = true;
    view->setImageWithURL(picture("red.png"), placeholder);
    EXPECT_TRUE(view->loadingWheel()->isAnimating());
    ASSERT_TRUE(runUntil([&] { return view->image() != nullptr; }));
    EXPECT_FALSE(view->loadingWheel()->isAnimating());
    advance(0.5);

    SandboxFault slow;
    slow.delaySeconds = 0.4;
    sandbox.setFault("GET", "/pictures/blue.png", slow);
    auto other = UIImage::imageWithSize(CGSize{10, 10}, 1, 0xFFFFFF00);
    view->setImageWithURL(picture("blue.png"), other);
    EXPECT_FALSE(view->image()) << "the old picture is gone at once";
    EXPECT_FALSE(view->imageView->image());
    EXPECT_EQ(view->defaultImageView->image(), other);
    EXPECT_EQ(view->defaultImageView->alpha(), 1);

    // A newer URL while blue is still on its way: blue never shows.
    writePicture("green.png", 0xFF00FF00, 30);
    view->setImageWithURL(picture("green.png"), other);
    ASSERT_TRUE(runUntil([&] { return view->image() != nullptr; }));
    // Waiting for the client to go quiet and then draining the loop gives a late blue result its
    // chance to land. If it did, the width would read 20 instead of green's 30.
    ASSERT_TRUE(settled());
    runUntilIdle();
    EXPECT_EQ(view->image()->size().width, 30);
    EXPECT_EQ(view->url->absoluteString(), picture("green.png")->absoluteString());

    // A new URL in the middle of a fade: the old fade's end leaves the new placeholder alone.
    ASSERT_TRUE(fadedIn(view));
    // The clock has not moved since green arrived, so its fade is still open here. Advancing 0.5
    // seconds passes the old fade's end, whose cleanup would otherwise remove the placeholder just
    // set.
    view->setImageWithURL(picture("blue.png"), placeholder);
    advance(0.5);
    EXPECT_EQ(view->defaultImageView->image(), placeholder);
    EXPECT_EQ(view->defaultImageView->alpha(), 1);
    ASSERT_TRUE(settled());
}

TEST_F(AsynImageViewTest, NoURLOrAFailedLoadLeavesThePlaceholder) {
    auto view = make<AsynImageView>(CGRectMake(0, 0, 40, 40));
    view->showLoadingWheel = true;
    view->setImageWithURL(nullptr, placeholder);
    EXPECT_EQ(view->defaultImageView->image(), placeholder);
    EXPECT_FALSE(view->operation);
    EXPECT_FALSE(view->loadingWheel()->isAnimating());
    runUntilIdle();
    EXPECT_TRUE(sandbox.requests().empty());

    view->setImageWithURL(picture("missing.png"), placeholder);
    EXPECT_TRUE(view->loadingWheel()->isAnimating());
    ASSERT_TRUE(runUntil([&] { return view->operation == nullptr; }));
    EXPECT_FALSE(view->image());
    EXPECT_EQ(view->defaultImageView->image(), placeholder);
    EXPECT_EQ(view->defaultImageView->alpha(), 1);
    EXPECT_FALSE(view->loadingWheel()->isAnimating());
}

TEST_F(AsynImageViewTest, PressingDarkensWhatShowsUnlessTurnedOff) {
    auto view = make<AsynImageView>(CGRectMake(0, 0, 40, 40));
    // Without a URL the placeholder is all there is to see, so the darkened copy has to go to
    // defaultImageView and not to the empty imageView.
    view->setImageWithURL(nullptr, placeholder);
    view->setHighlighted(true);
    ASSERT_TRUE(view->defaultImageView->highlightedImage) << "the placeholder darkens while the picture is away";
    EXPECT_TRUE(view->defaultImageView->highlighted);
    EXPECT_FALSE(view->imageView->highlightedImage);
    view->setHighlighted(false);
    EXPECT_FALSE(view->defaultImageView->highlighted);

    // Touches reach the view only once it has a target; the overlay on top does not take them.
    struct Target : NSObject {
        void tapped() { ++taps; }
        int taps = 0;
    };
    page = make<UIViewController>();
    showWindow(page);
    auto button = make<AsynImageView>(CGRectMake(20, 80, 40, 40));
    page->view()->addSubview(button);
    layout();
    EXPECT_FALSE(button->userInteractionEnabled);
    auto target = make<Target>();
    button->addTarget(target, &Target::tapped, UIControlEventTouchUpInside);
    EXPECT_TRUE(button->userInteractionEnabled);
    tap(button);
    EXPECT_EQ(target->taps, 1);

    auto plain = make<AsynImageView>(CGRectMake(0, 0, 40, 40));
    // Turned off before the press: the control still counts as highlighted, but neither a darkened
    // image nor the highlighted flag reaches imageView.
    plain->adjustsImageWhenHighlighted = false;
    plain->setImage(placeholder);
    plain->setHighlighted(true);
    EXPECT_TRUE(plain->isHighlighted());
    EXPECT_FALSE(plain->imageView->highlightedImage);
    EXPECT_FALSE(plain->imageView->highlighted);
}

// Keeps the models in tap order, so both the number of reports and their content can be checked.
struct TapRecorder : NSObject, BannerCellViewDelegate {
    void bannerCellViewTapAction(const Ref<BannerModel>& model) override { tapped.push_back(model); }
    std::vector<Ref<BannerModel>> tapped;
};

Ref<BannerModel> banner(const std::string& imgUrl) {
    auto model = make<BannerModel>();
    model->imgUrl = imgUrl;
    return model;
}

TEST_F(AsynImageViewTest, BannerCellsAskTheirPixelsOnTheScreenScaleTwice) {
    struct Case {
        const char* screen;
        std::string scheme;
        CGSize size;
        int width, height;
    };
    // Points are multiplied by the scale twice: 320 x 150 gives 1280 x 600 at scale 2 (times 4)
    // and 2880 x 1350 at scale 3 (times 9). The last row has a capitalised scheme, which still
    // counts as a web address.
    const std::vector<Case> cases = {
        {"375x667@2", "http", {320, 150}, 1280, 600},
        {"414x736@3", "http", {320, 150}, 2880, 1350},
        {"375x667@2", "Http", {100, 50}, 400, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen + std::string(" ") + c.scheme);
        useScreen(c.screen);
        resizer->clear();
        ImageCache::sharedImageCache()->clearMemory();
        std::string address = picture("red.png")->absoluteString();
        address.replace(0, 4, c.scheme);
        auto cell = make<BannerCellView>(CGRect{{0, 0}, c.size}, banner(address));
        EXPECT_EQ(cell->imageView()->defaultImageView->image(), UIImage::imageNamed("ic_emotion_default_n"));
        EXPECT_EQ(cell->imageView()->defaultImageView->contentMode, UIViewContentModeCenter);
        EXPECT_TRUE(cell->imageView()->defaultImageView->backgroundColor()->isEqual(UIColor_VXCommon::vx_grey_300()));
        ASSERT_TRUE(runUntil([&] { return cell->imageView()->image() != nullptr; }));
        ASSERT_EQ(resizer->asked().size(), 1u);
        EXPECT_EQ(resizer->asked()[0], (SandboxPictureResizer::Asked{"red.png", 1, c.width, c.height}));
        EXPECT_EQ(cell->imageView()->frame(), cell->bounds());
    }

    // A picture already on disk shows once the loop runs, with no request.
    ImageCache::sharedImageCache()->clearMemory();
    std::string address = picture("red.png")->absoluteString();
    address.replace(0, 4, "Http");
    resizer->clear();
    // Repeats the last row of the table: scale 2, the Http spelling and 100 x 50. The cache key
    // comes from the full URL, so a change to one of these would miss the disk entry.
    auto again = make<BannerCellView>(CGRectMake(0, 0, 100, 50), banner(address));
    ASSERT_TRUE(runUntil([&] { return again->imageView()->image() != nullptr; }));
    EXPECT_FALSE(again->imageView()->operation);
    EXPECT_TRUE(resizer->asked().empty());
}

// A carousel's new page is made in the turn that shows it: a cached picture not decoded yet is
// neither read nor decoded there, and shows once a worker has decoded it; a page whose load was
// cancelled first shows none.
TEST_F(AsynImageViewTest, BannerCellsDecodeCachedPicturesOffTheMainThread) {
    // Stores PNG data under the key a 320 x 150 cell looks up, with no file in the served folder,
    // so a picture that shows came from the cache. The size is part of the URL and has to match
    // the cells below.
    auto cached = [&](const std::string& name, CGFloat side) {
        std::string address = picture(name)->absoluteString();
        auto url = BannerCellView::pictureURL(address, CGSize{320, 150});
        ImageCache::sharedImageCache()->storeImageData(
            UIImagePNGRepresentation(UIImage::imageWithSize(CGSize{side, side}, 1, 0xFF0000FF)),
            ImageCache::cacheKeyForURL(url->absoluteString()), true);
        return address;
    };
    std::string shown = cached("never-decoded.png", 30), dropped = cached("dropped.png", 20);
    auto cell = make<BannerCellView>(CGRectMake(0, 0, 320, 150), banner(shown));
    EXPECT_FALSE(cell->imageView()->image()) << "decoded in the turn that made the cell";
    EXPECT_EQ(cell->imageView()->defaultImageView->image(), UIImage::imageNamed("ic_emotion_default_n"));
    auto gone = make<BannerCellView>(CGRectMake(0, 0, 320, 150), banner(dropped));
    // Cancelled before the loop has turned, so no decoded picture has had a chance to be delivered
    // yet.
    gone->imageView()->cancelCurrentImageLoad();
    ASSERT_TRUE(runUntil([&] { return cell->imageView()->image() != nullptr; }));
    EXPECT_EQ(cell->imageView()->image()->size(), (CGSize{30, 30}));
    EXPECT_FALSE(cell->imageView()->operation);
    // The condition is never true, so this is a plain wait of 0.3 seconds. It gives a decode that
    // escaped the cancel time to show.
    runUntil([] { return false; }, 0.3);
    EXPECT_FALSE(gone->imageView()->image());
    EXPECT_TRUE(resizer->asked().empty());
}

TEST_F(AsynImageViewTest, BannerCellsWithAPictureNameLoadTheAppsFileAndReportTaps) {
    // A value that is not a web address is looked up among the app's files. When nothing is found,
    // or the name is empty, the URL stays null and nothing is fetched.
    auto missing = make<BannerCellView>(CGRectMake(0, 0, 320, 150), banner("no_such_banner"));
    EXPECT_FALSE(missing->imageView()->url);
    auto empty = make<BannerCellView>(CGRectMake(0, 0, 320, 150), banner(""));
    EXPECT_FALSE(empty->imageView()->url);
    runUntilIdle();
    EXPECT_TRUE(sandbox.requests().empty());
    EXPECT_EQ(missing->imageView()->defaultImageView->image(), UIImage::imageNamed("ic_emotion_default_n"));
    auto bundled = BannerCellView::pictureURL("Info", CGSize{320, 150});
    EXPECT_FALSE(bundled) << "a file of another type is no picture";

    page = make<UIViewController>();
    showWindow(page);
    auto recorder = make<TapRecorder>();
    auto cell = make<BannerCellView>(CGRectMake(0, 0, 320, 150), banner(picture("red.png")->absoluteString()));
    page->view()->addSubview(cell);
    // The first tap has no delegate to go to and must pass quietly; the second, after
    // setDelegate(), reports the very model object the cell holds.
    tap(cell);
    EXPECT_TRUE(recorder->tapped.empty());
    cell->setDelegate(recorder);
    tap(cell);
    ASSERT_EQ(recorder->tapped.size(), 1u);
    EXPECT_EQ(recorder->tapped[0], cell->model);
}

}  // namespace
