/*
 * Picks a start page that is in its time window and has its image on disk, then runs it through
 * one shared view: show, count down by the second, fade, report. The static entry may put a
 * preview list in place of the given one, and the instance draws one page from those that qualify.
 * Countdown, skip and tap meet in dismissWitdHasCacheImages, where isShow lets the first through.
 * Download, cache check and picture cell build the address with imageURLForItem, so a change there
 * affects them together.
 */
#include "app/LaunchAd/HomeAdView.h"

#include <cstdlib>

#include <fmt/format.h>

#include "app/Base/UserDefaultTool.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/net/ImageCache.h"
#include "platform/net/ImageDownloader.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "ui/base/popups/VXViewRotateController.h"

namespace {
// Geometry of the ad, from the screen bounds.
constexpr CGFloat kShortScreenHeight = 480;  // no bottom strip; the picture fills the screen
constexpr CGFloat kStripHeight = 110;
// On a 375-point screen this runs from 275 to 315, where the skip button starts.
constexpr CGRect kTimeButton{-100, 20, 40, 35};  // x from the right edge
constexpr CGRect kCloseButton{-60, 20, 60, 35};  // x from the right edge
constexpr CGFloat kButtonFontSize = 16;
constexpr double kFadeDelay = 0.25;
constexpr double kFadeDuration = 0.5;

// Keeps the instance in the singleton registry, where dismiss can ask whether it exists without
// creating it.
struct SharedAd : NSObject {
    Ref<HomeAdView> ad;
};

CGRect screenBounds() { return UIScreen::mainScreen()->bounds(); }
// An exact match: a screen of another height gets the strip. didInit makes the same test on its
// own frame, so the image size fits the picture view as long as that frame equals the screen
// bounds.
bool shortScreen() { return screenBounds().size.height == kShortScreenHeight; }

Ref<UIButton> overlayButton(CGRect frame) {
    auto button = make<UIButton>(frame);
    button->setBackgroundColor(UIColor::colorWithWhite(0, 0.5));
    button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(kButtonFontSize));
    return button;
}

// A whole number of seconds prints without decimals, while 2.5 keeps its fraction.
std::string secondsText(double seconds) { return fmt::format("{}秒", seconds); }
}  // namespace

// --- class operations ------------------------------------------------------------------

Ref<HomeAdView> HomeAdView::shareInstance() {
    auto holder = Singletons::shared<SharedAd>();
    if (!holder->ad) holder->ad = make<HomeAdView>(screenBounds());
    return holder->ad;
}

std::function<uint32_t()>& HomeAdView::randomSource() {
    static std::function<uint32_t()> source = [] { return static_cast<uint32_t>(::arc4random()); };
    return source;
}

// Asks for the picture area in pixels: 375x667 at scale 2 gives 750 wide and (667 - 110) * 2 =
// 1114 high. The size is part of the address, so a picture cached for one screen size is not found
// for another.
std::string HomeAdView::imageURLForItem(const Json& item) {
    auto screen = UIScreen::mainScreen();
    CGRect bounds = screen->bounds();
    double area = shortScreen() ? bounds.size.height : bounds.size.height - kStripHeight;
    int w = static_cast<int>(bounds.size.width * screen->scale());
    int h = static_cast<int>(area * screen->scale());
    return fmt::format("{}@0e_{}w_{}h_1c_0i_1o_90Q_1x.png", jsonAsText(jsonValue(item, "thumb")).value_or(""), w, h);
}

// Both ends are inclusive, in seconds since 1970. A missing start counts as 0 and so has passed
// already; a missing end also counts as 0, which keeps the page out.
bool HomeAdView::inTheTimeRang(const Json& item) {
    double now = NSDate::date().timeIntervalSince1970();
    double start = jsonAsDouble(jsonValue(item, "start_time")).value_or(0);
    double end = jsonAsDouble(jsonValue(item, "end_time")).value_or(0);
    return start <= now && now <= end;
}

namespace {
bool pageCached(const Json& page) {
    return ImageCache::sharedImageCache()->isCached(ImageCache::cacheKeyForURL(HomeAdView::imageURLForItem(page)));
}
}  // namespace

bool HomeAdView::checkImageCache(const Json& items) {
    if (!items.is_array()) return false;
    for (const Json& page : items)
        if (page.is_object() && inTheTimeRang(page) && pageCached(page)) return true;
    return false;
}

Json HomeAdView::getCustomDisplayImage(const Json& items) {
    auto store = UserDefaultTool::shareInstance();
    auto wanted = store->customAdUrl();
    Json matching = Json::array();
    if (items.is_array() && wanted)
        for (const Json& page : items)
            if (page.is_object() && jsonAsText(jsonValue(page, "url")) == *wanted) matching.push_back(page);
    // No match gives a null value rather than an empty array, and that is what showInView tests
    // for. Clearing the stored link lets later starts skip the preview lookup.
    if (matching.empty()) {
        store->setCustomAdUrl(std::nullopt);
        return Json();
    }
    return matching;
}

void HomeAdView::cacheImages(const Json& items) {
    if (!items.is_array() || items.empty()) return;
    std::vector<std::string> urls;
    for (const Json& page : items)
        if (page.is_object() && !pageCached(page)) urls.push_back(imageURLForItem(page));
    if (!urls.empty()) ImageDownloader::sharedDownloader()->prefetchURLs(urls);
}

Ref<HomeAdView> HomeAdView::showInView(const Ref<UIView>& view, const Json& items, DismissAction action) {
    Json inForce = items;
    auto store = UserDefaultTool::shareInstance();
    if (store->customAdUrl()) {
        Json preview = jsonValue(store->customAdParam(), "start_page_list");
        Json matching = getCustomDisplayImage(preview);
        if (!matching.is_null()) {
            // The preview wins when one of its matches is in its time window with its image on
            // disk. Otherwise the whole preview list, not just the matches, is fetched for a later
            // start and the given list stays in force.
            if (checkImageCache(matching)) inForce = matching;
            else cacheImages(preview);
        }
    }
    if (checkImageCache(inForce)) {
        auto ad = shareInstance();
        // While an ad is up, the new action is dropped without being called, though the caller
        // still gets the instance.
        if (!ad->isShow) ad->showInView_imagesUrlArray(view, inForce, std::move(action));
        return ad;
    }
    if (action) action(false, false, Json());
    return nullptr;
}

void HomeAdView::dismiss() {
    // Asking first keeps a dismiss with no ad from building the whole view.
    if (Singletons::exists<SharedAd>()) {
        auto ad = Singletons::shared<SharedAd>()->ad;
        if (ad && ad->isShow) ad->cancelBtnAction();
    }
}

// --- the view ------------------------------------------------------------------------------

void HomeAdView::didInit() {
    UIView::didInit();
    CGFloat w = frame().size.width, h = frame().size.height;
    setBackgroundColor(UIColor::whiteColor());
    accessibilityIdentifier = "launchAd";

    bool strip = h != kShortScreenHeight;
    contentImageView = make<AdViewCell>(CGRect{0, 0, w, strip ? h - kStripHeight : h});
    contentImageView->contentMode = UIViewContentModeScaleToFill;
    contentImageView->setClipsToBounds(true);
    contentImageView->setBackgroundColor(UIColor::lightGrayColor());
    // Image views ignore touches by default, so the tap recognizer needs this.
    contentImageView->userInteractionEnabled = true;
    contentImageView->accessibilityIdentifier = "launchAd.image";
    contentImageView->addGestureRecognizer(make<UITapGestureRecognizer>(self<HomeAdView>(), &HomeAdView::cellTapAction));
    addSubview(contentImageView);

    if (strip) {
        imageView = make<UIImageView>(CGRect{0, h - kStripHeight, w, kStripHeight});
        imageView->contentMode = UIViewContentModeScaleAspectFit;
        imageView->setBackgroundColor(UIColor::whiteColor());
        imageView->setImage(backgroundImageView);
        addSubview(imageView);
    }

    // Both buttons are added after the picture, so they lie above it and take touches in their
    // area before its tap recognizer.
    timeBtn =
        overlayButton(CGRect{w + kTimeButton.origin.x, kTimeButton.origin.y, kTimeButton.size.width, kTimeButton.size.height});
    timeBtn->accessibilityIdentifier = "launchAd.countdown";
    timeBtn->addTarget(self<HomeAdView>(), &HomeAdView::delayBtnAction, UIControlEventTouchUpInside);
    addSubview(timeBtn);

    closeBtn = overlayButton(
        CGRect{w + kCloseButton.origin.x, kCloseButton.origin.y, kCloseButton.size.width, kCloseButton.size.height});
    closeBtn->setTitle("跳过>>", UIControlStateNormal);
    closeBtn->accessibilityIdentifier = "launchAd.skip";
    closeBtn->addTarget(self<HomeAdView>(), &HomeAdView::cancelBtnAction, UIControlEventTouchUpInside);
    addSubview(closeBtn);
}

Ref<UIWindow> HomeAdView::cusWindow() {
    if (!cusWindow_) {
        cusWindow_ = make<UIWindow>(screenBounds());
        cusWindow_->setRootViewController(make<VXViewRotateController>(false));
        // One step below alerts, so an alert still covers the ad. Unhiding shows the window
        // without making it the key window.
        cusWindow_->windowLevel = UIWindowLevelAlert - 1;
        cusWindow_->setHidden(false);
    }
    return cusWindow_;
}

void HomeAdView::setBackgroundImageView(const Ref<UIImage>& image) {
    if (!image) return;
    backgroundImageView = image;
    // Screens without the strip have no view to update, but the image is still kept.
    if (imageView) imageView->setImage(image);
}

Json HomeAdView::setDisplayImage(const Json& items) {
    std::vector<Json> shown;
    if (items.is_array())
        for (const Json& page : items)
            if (page.is_object() && inTheTimeRang(page) && pageCached(page)) shown.push_back(page);
    if (shown.empty()) return Json();
    // The empty case has returned above, so the modulus is at least 1. With two candidates, draws
    // 0 and 2 both give the first.
    return shown[randomSource()() % shown.size()];
}

void HomeAdView::showInView_imagesUrlArray(const Ref<UIView>& view, const Json& items, DismissAction action) {
    isShow = true;
    // The view holds its window here and the window holds the view as a subview; the end of the
    // fade breaks this cycle.
    parentView = view ? view : std::static_pointer_cast<UIView>(cusWindow());
    dismissAction = std::move(action);
    // The instance is reused, and the last fade left it at alpha 0.
    setAlpha(1);

    Json page = setDisplayImage(items);
    contentImageView->setData(page);
    // Without "seconds" the countdown starts at 0 and the first tick, one second later, ends the
    // ad.
    timeInterval = jsonAsDouble(jsonValue(page, "seconds")).value_or(0);
    parentView->addSubview(self<UIView>());

    if (timer) timer->invalidate();
    showCountdown();
    // The view owns the timer, so a strong capture in the repeating block would make the two keep
    // each other alive.
    Weak<HomeAdView> weak = self<HomeAdView>();
    timer = NSTimer::scheduledTimerWithTimeInterval(1.0, true, [weak](const Ref<NSTimer>&) {
        if (auto me = weak.lock()) me->timerAction();
    });
}

void HomeAdView::showCountdown() { timeBtn->setTitle(secondsText(timeInterval), UIControlStateNormal); }

void HomeAdView::timerAction() {
    timeInterval -= 1;
    showCountdown();
    // Not a test for equality, because fractions can step over 0: 2.5 goes to 1.5, 0.5 and -0.5,
    // ending on the third tick.
    if (timeInterval <= 0) dismissWitdHasCacheImages(true, false);
}

void HomeAdView::cellTapAction() {
    if (!isShow || !contentImageView->data.is_object()) return;
    auto url = jsonAsText(jsonValue(contentImageView->data, "url"));
    // A page without a link ignores the tap and its countdown goes on.
    if (url && !url->empty()) dismissWitdHasCacheImages(true, true);
}

void HomeAdView::cancelBtnAction() { dismissWitdHasCacheImages(true, false); }

void HomeAdView::dismissWitdHasCacheImages(bool hasCacheImages, bool isTap) {
    // The countdown, the skip button and a tap may all come while the fade runs: only the
    // first one ends the ad.
    if (!isShow) return;
    isShow = false;
    if (timer) timer->invalidate();
    timer = nullptr;

    // The strong reference keeps the view alive until the completion block has run.
    auto me = self<HomeAdView>();
    UIView::animateWithDuration(
        kFadeDuration, kFadeDelay, UIViewAnimationOptionCurveEaseInOut, [me] { me->setAlpha(0); },
        [me, hasCacheImages, isTap](bool) {
            me->removeFromSuperview();
            me->parentView = nullptr;
            if (me->cusWindow_) {
                me->cusWindow_->setRootViewController(nullptr);
                me->cusWindow_->setHidden(true);
                me->cusWindow_ = nullptr;
            }
            // The action is taken out of the field before it runs, so an action that shows another
            // ad can store a new one there without losing it. The window and parent are already
            // released by then.
            auto action = std::move(me->dismissAction);
            me->dismissAction = nullptr;
            if (action) action(hasCacheImages, isTap, me->contentImageView->data);
        });
}
