/*
 * Runs the launch ad from pre-download to dismiss action against a local picture server, with time
 * moved by the test. The usual path is to build pages around the current time, cache their images,
 * show them, then advance the clock and read the recorded dismissals. Caching has to come first,
 * since a page whose image is not on disk is passed over. An ad that was shown needs its fade to
 * end before the next one can be checked, which is why dismiss is followed by an advance of one
 * second.
 */
#include <gtest/gtest.h>

#include "app/Base/UserDefaultTool.h"
#include "app/LaunchAd/HomeAdView.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/ImageCache.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/SandboxPictures.h"

namespace {

// One record per run of the dismiss action, so the size of the list shows whether it ran once,
// twice or not at all.
struct Dismissal {
    bool shown = false, tapped = false;
    Json page;
};

// The launch ad on the manual clock, its pictures served by the sandbox's picture service.
class HomeAdViewTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        ASSERT_GT(server.start(), 0);
        resizer = std::make_unique<SandboxPictureResizer>(SandboxPictures::serve(server));
    }
    void TearDown() override {
        // A shown ad and its window hold each other until the fade ends.
        HomeAdView::dismiss();
        // One second covers the 0.25 s delay and the 0.5 s fade. The singletons go after that,
        // when the ad has released its window.
        advance(1);
        Singletons::resetAll();
        server.stop();
        UIKitTest::TearDown();
    }
    void useScreen(const char* profile) {
        Settings::shared()->set("device.screen", profile);
        UIScreen::mainScreen()->reloadProfile();
    }
    // The offsets from and to are seconds relative to now: by default the page opened a minute ago
    // and closes in an hour. A null seconds leaves the key out altogether, which is a different
    // case from 0.
    Json page(const std::string& picture, const std::string& url, Json seconds, double from = -60, double to = 3600) {
        double now = NSDate::date().timeIntervalSince1970();
        Json p{{"thumb", SandboxPictures::url(server, picture)},
               {"url", url},
               {"title", "春季班"},
               {"start_time", now + from},
               {"end_time", now + to}};
        if (!seconds.is_null()) p["seconds"] = seconds;
        return p;
    }
    // Downloads the pages' images through the ad's own pre-download.
    void cache(const Json& pages) {
        HomeAdView::cacheImages(pages);
        // The pre-download returns before the pictures arrive, so this waits until each page's key
        // is in the cache.
        ASSERT_TRUE(runUntil([&] {
            for (const Json& p : pages)
                if (!cached(p)) return false;
            return true;
        }));
    }
    static bool cached(const Json& p) {
        return ImageCache::sharedImageCache()->isCached(ImageCache::cacheKeyForURL(HomeAdView::imageURLForItem(p)));
    }
    Ref<HomeAdView> show(const Json& pages) {
        return HomeAdView::showInView(nullptr, pages, [this](bool shown, bool tapped, const Json& p) {
            dismissals.push_back({shown, tapped, p});
        });
    }
    std::string countdown() const { return ad()->timeBtn->titleForState(UIControlStateNormal).value_or(""); }
    static Ref<HomeAdView> ad() { return HomeAdView::shareInstance(); }

    SandboxServer server;
    std::unique_ptr<SandboxPictureResizer> resizer;
    std::vector<Dismissal> dismissals;
};

TEST_F(HomeAdViewTest, CountdownTicksOnTheClockAndEndsOnceAfterTheFade) {
    Json pages = Json::array({page("ad/start-spring.png", "http://m.quorvel.com/spring", 3)});
    cache(pages);
    ASSERT_TRUE(show(pages));
    ASSERT_TRUE(ad()->isShow);
    ASSERT_TRUE(ad()->hasWindow());
    // This reference keeps the window alive after the ad drops it, so that the test can check
    // below that it was hidden.
    auto window = ad()->window();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowLevel, UIWindowLevelAlert - 1);
    EXPECT_FALSE(window->isKeyWindow());
    EXPECT_TRUE(ad()->contentImageView->image());

    // The first reading is taken before a tick. The third tick brings the countdown to 0, which
    // clears isShow at once while the view is still fading.
    std::vector<std::string> seen{countdown()};
    for (int i = 0; i < 3; ++i) {
        advance(1.0);
        seen.push_back(countdown());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3秒", "2秒", "1秒", "0秒"}));
    EXPECT_FALSE(ad()->isShow);
    EXPECT_TRUE(dismissals.empty());  // the fade: 0.25 s delay, then 0.5 s

    // A skip and a tap during the fade end nothing more.
    ad()->cancelBtnAction();
    ad()->cellTapAction();
    // Slightly more than the 0.75 s that delay and fade take together.
    advance(0.8);
    ASSERT_EQ(dismissals.size(), 1u);
    EXPECT_TRUE(dismissals[0].shown);
    EXPECT_FALSE(dismissals[0].tapped);
    EXPECT_EQ(dismissals[0].page, pages[0]);
    EXPECT_FALSE(ad()->superview());
    EXPECT_FALSE(ad()->hasWindow());
    EXPECT_TRUE(window->isHidden());
    // More time brings no second dismissal, so the timer has stopped as well.
    advance(5);
    EXPECT_EQ(dismissals.size(), 1u);
}

TEST_F(HomeAdViewTest, HowAnAdEnds) {
    struct Case {
        const char* name;
        Json seconds;
        std::string url;
        std::function<void()> act;  // after showing
        // Counted from the show and including the 0.75 s of delay and fade. A page of 2.5 seconds
        // needs three ticks, so 3 + 0.75 = 3.75; a skip needs no tick, so 0.75.
        double endsAfter;           // seconds until the dismiss action
        bool tapped;
    };
    auto tapPicture = [this] { tap(ad()->contentImageView); };
    auto skip = [this] { tap(ad()->closeBtn); };
    auto countdownButton = [this] { tap(ad()->timeBtn); };
    const Case cases[] = {
        {"no seconds: the first tick", Json(), "http://m.quorvel.com/a", nullptr, 1.75, false},
        {"zero seconds: the first tick", 0, "http://m.quorvel.com/a", nullptr, 1.75, false},
        {"fractional seconds", 2.5, "http://m.quorvel.com/a", nullptr, 3.75, false},
        {"skip", 5, "http://m.quorvel.com/a", skip, 0.75, false},
        {"the countdown button does nothing", 2, "http://m.quorvel.com/a", countdownButton, 2.75, false},
        {"tap with a link", 5, "http://m.quorvel.com/a", tapPicture, 0.75, true},
        {"tap without a link: the countdown goes on", 2, "", tapPicture, 2.75, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dismissals.clear();
        Json pages = Json::array({page("ad/start-spring.png", c.url, c.seconds)});
        cache(pages);
        ASSERT_TRUE(show(pages));
        // Taken before the act, so that the time a tap uses is subtracted from the wait below.
        const double shown = PlatformClock::now();
        if (c.act) c.act();  // a tap itself takes a little of the clock
        // Stops 0.05 s before the expected end, and the next advance goes 0.05 s past it. The
        // action must therefore fall inside a window of 0.1 s, which also has to absorb the time
        // of the tap.
        advance(shown + c.endsAfter - 0.05 - PlatformClock::now());
        EXPECT_TRUE(dismissals.empty());
        advance(0.1);
        ASSERT_EQ(dismissals.size(), 1u);
        EXPECT_TRUE(dismissals[0].shown);
        EXPECT_EQ(dismissals[0].tapped, c.tapped);
        EXPECT_FALSE(ad()->isShow);
    }
    // "2.5 seconds read 2.5秒".
    cache(Json::array({page("ad/start-spring.png", "", 2.5)}));
    // This page is built anew but finds the cached image, because the key depends on the picture
    // and the screen, not on the page's times.
    show(Json::array({page("ad/start-spring.png", "", 2.5)}));
    EXPECT_EQ(countdown(), "2.5秒");
    advance(1);
    EXPECT_EQ(countdown(), "1.5秒");
}

TEST_F(HomeAdViewTest, OnlyCachedPagesInTheirWindowAreShown) {
    // Its window closed an hour ago, so having its image cached must not be enough to show it.
    Json past = page("ad/start-spring.png", "http://m.quorvel.com/old", 3, -7200, -3600);
    Json current = page("ad/start-summer.png", "http://m.quorvel.com/new", 3);
    Json noTimes = current;
    // Without times the end counts as 0, long past, so this page stays out even though it shares
    // its picture with the current one.
    noTimes.erase("start_time");
    noTimes.erase("end_time");

    // Nothing cached: no ad, the dismiss action at once.
    EXPECT_FALSE(show(Json::array({past, current})));
    ASSERT_EQ(dismissals.size(), 1u);
    EXPECT_FALSE(dismissals[0].shown);
    EXPECT_TRUE(dismissals[0].page.is_null());
    // A null list takes the same way out as a list with nothing cached: no ad, and the action runs
    // at once.
    EXPECT_FALSE(show(Json()));
    EXPECT_EQ(dismissals.size(), 2u);

    // The pre-download fetches every page, the past one too, at the screen's pixel size.
    cache(Json::array({past, current}));
    EXPECT_TRUE(cached(past));
    EXPECT_TRUE(cached(current));
    ASSERT_EQ(resizer->asked().size(), 2u);
    EXPECT_EQ(resizer->asked()[0].width, 750);
    EXPECT_EQ(resizer->asked()[0].height, 1114);

    EXPECT_FALSE(HomeAdView::checkImageCache(Json::array({past})));
    EXPECT_FALSE(HomeAdView::checkImageCache(Json::array({noTimes})));
    EXPECT_TRUE(HomeAdView::checkImageCache(Json::array({past, current})));
    // One page of the three qualifies, so whatever the draw, the remainder by 1 is 0 and the
    // current page comes out.
    for (uint32_t draw : {0u, 1u, 7u}) {
        HomeAdView::randomSource() = [draw] { return draw; };
        EXPECT_EQ(ad()->setDisplayImage(Json::array({past, current, noTimes})), current);
    }

    // A second show while one is up is ignored: its dismiss action never runs.
    ASSERT_TRUE(show(Json::array({current})));
    bool secondCalled = false;
    EXPECT_EQ(HomeAdView::showInView(nullptr, Json::array({current}), [&](bool, bool, const Json&) { secondCalled = true; }),
              ad());
    HomeAdView::dismiss();
    advance(1);
    EXPECT_FALSE(secondCalled);
    // Two from the shows that found nothing to show, one from the ad just dismissed.
    EXPECT_EQ(dismissals.size(), 3u);
}

TEST_F(HomeAdViewTest, TwoCachedPagesAreChosenAtRandom) {
    Json pages = Json::array(
        {page("ad/start-spring.png", "http://m.quorvel.com/a", 3), page("ad/start-summer.png", "http://m.quorvel.com/b", 3)});
    cache(pages);
    // Draws beyond the list wrap round: 2 gives the first page again and 3 the second.
    for (uint32_t draw : {0u, 1u, 2u, 3u}) {
        HomeAdView::randomSource() = [draw] { return draw; };
        EXPECT_EQ(ad()->setDisplayImage(pages), pages[draw % 2]);
    }
}

TEST_F(HomeAdViewTest, PreviewAdTakesThePlaceOfTheOnlineListOnlyWhenCached) {
    auto store = UserDefaultTool::shareInstance();
    Json online = page("ad/start-spring.png", "http://m.quorvel.com/online", 3);
    Json preview = page("ad/start-summer.png", "http://m.quorvel.com/preview", 3);
    // The preview's image is left out on purpose, so that the first show has to fall back.
    cache(Json::array({online}));

    // Preview pages not cached yet: downloaded now, the online list shown this time.
    store->setCustomAdUrl("http://m.quorvel.com/preview");
    store->setCustomAdParam(Json{{"start_page_list", Json::array({preview})}});
    ASSERT_TRUE(show(Json::array({online})));
    EXPECT_EQ(ad()->contentImageView->data, online);
    // The show above started this download itself; the test does not ask for it.
    ASSERT_TRUE(runUntil([&] { return cached(preview); }));
    HomeAdView::dismiss();
    // Lets the fade finish, so that the next show starts from an ad that is fully gone.
    advance(1);

    // Cached now: the preview is shown.
    ASSERT_TRUE(show(Json::array({online})));
    EXPECT_EQ(ad()->contentImageView->data, preview);
    HomeAdView::dismiss();
    advance(1);

    // A link that matches no preview page is cleared and the online list is used.
    store->setCustomAdUrl("http://m.quorvel.com/gone");
    ASSERT_TRUE(show(Json::array({online})));
    EXPECT_EQ(ad()->contentImageView->data, online);
    // The preview list is still stored; it is the link that gets removed, and that alone turns the
    // preview off.
    EXPECT_FALSE(store->customAdUrl());
}

TEST_F(HomeAdViewTest, LayoutPerScreenClassProbedInTheRender) {
    struct Case {
        const char* profile;
        CGFloat width, height;
        // The strip's 110 points come off before scaling: 568 gives 458 * 2 = 916 and 736 gives
        // 626 * 3 = 1878, while 480 keeps its full 960.
        int pixelsWide, pixelsHigh;  // the image asked for
        bool strip;
    };
    const Case cases[] = {
        {"320x480@2", 320, 480, 640, 960, false},
        {"320x568@2", 320, 568, 640, 916, true},
        {"375x667@2", 375, 667, 750, 1114, true},
        {"414x736@3", 414, 736, 1242, 1878, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        // The shared ad keeps the frame it was made with, so it is dropped here to be rebuilt with
        // the new profile's bounds.
        Singletons::resetAll();
        useScreen(c.profile);
        // Forgets the requests of the earlier profiles, so that the count below covers this one.
        resizer->clear();
        Json pages = Json::array({page("ad/start-spring.png", "http://m.quorvel.com/a", 3)});
        cache(pages);
        ASSERT_EQ(resizer->asked().size(), 1u);
        EXPECT_EQ(resizer->asked()[0].width, c.pixelsWide);
        EXPECT_EQ(resizer->asked()[0].height, c.pixelsHigh);

        auto shown = show(pages);
        ASSERT_TRUE(shown);
        // Set after the show, which works because the setter also updates a strip that already
        // exists.
        shown->setBackgroundImageView(UIImage::imageNamed("bg_bot"));
        EXPECT_EQ(shown->frame(), (CGRect{0, 0, c.width, c.height}));
        EXPECT_EQ(shown->contentImageView->frame(), (CGRect{0, 0, c.width, c.strip ? c.height - 110 : c.height}));
        EXPECT_EQ(shown->imageView != nullptr, c.strip);
        EXPECT_EQ(shown->closeBtn->frame(), (CGRect{c.width - 60, 20, 60, 35}));
        EXPECT_EQ(shown->timeBtn->frame(), (CGRect{c.width - 100, 20, 40, 35}));

        // At scale 1 a pixel of the render is a point of the layout, so the frames above can be
        // used as coordinates.
        auto picture = ViewRenderer::renderScreen(1);
        ASSERT_TRUE(picture);
        // A shift of 16 picks the red byte of an ARGB value.
        auto channel = [](uint32_t argb, int shift) { return (argb >> shift) & 0xFF; };
        // The picture's orange fills the top left; the skip button darkens it.
        uint32_t open = picture->pixelAt(4, 80);
        // Four points in from the right and two below the button's top edge, a corner chosen
        // inside its 60x35 frame.
        uint32_t underSkip = picture->pixelAt(static_cast<int>(c.width) - 4, 22);
        EXPECT_GT(channel(open, 16), 0xB0u);
        // Black at half opacity roughly halves the red: 255 would become about 128, well under the
        // limit of 191.
        EXPECT_LT(channel(underSkip, 16), channel(open, 16) * 3 / 4);
        // The bottom strip is white at its left edge (the picture is fitted in its middle).
        uint32_t stripEdge = picture->pixelAt(1, static_cast<int>(c.height) - 5);
        // On the 480-point screen the picture reaches the bottom, so the same spot must not be
        // white there.
        EXPECT_EQ((stripEdge & 0xFFFFFF) == 0xFFFFFFu, c.strip);
        HomeAdView::dismiss();
        advance(1);
    }
}

}  // namespace
