#include "app/LaunchAd/HomeAdView.h"

#include <fmt/format.h>

#include "platform/foundation/NSDate.h"
#include "platform/net/ImageCache.h"
#include "platform/net/ImageDownloader.h"
#include "platform/uikit/UIScreen.h"

namespace {
struct ShownAd : NSObject {
    Ref<HomeAdView> ad;
};
Ref<ShownAd> shownAd() { return Singletons::shared<ShownAd>(); }
}  // namespace

Ref<HomeAdView> HomeAdView::currentAd() { return shownAd()->ad; }

std::vector<Json> HomeAdView::pagesInWindow(const Json& items) {
    std::vector<Json> pages;
    if (!items.is_array()) return pages;
    double now = NSDate::date().timeIntervalSince1970();
    for (const Json& item : items) {
        if (!item.is_object()) continue;
        double start = jsonAsDouble(jsonValue(item, "start_time")).value_or(0);
        double end = jsonAsDouble(jsonValue(item, "end_time")).value_or(0);
        if (start <= now && now <= end) pages.push_back(item);
    }
    return pages;
}

std::string HomeAdView::imageURLForItem(const Json& item) {
    auto screen = UIScreen::mainScreen();
    CGRect bounds = screen->bounds();
    double area = bounds.size.height == 480 ? bounds.size.height : bounds.size.height - 110;
    int w = static_cast<int>(bounds.size.width * screen->scale());
    int h = static_cast<int>(area * screen->scale());
    return fmt::format("{}@0e_{}w_{}h_1c_0i_1o_90Q_1x.png", jsonAsText(jsonValue(item, "thumb")).value_or(""), w, h);
}

Ref<HomeAdView> HomeAdView::showInView(const Ref<UIView>&, const Json& items, DismissAction dismissAction) {
    auto cache = ImageCache::sharedImageCache();
    for (const Json& page : pagesInWindow(items)) {
        if (!cache->isCached(ImageCache::cacheKeyForURL(imageURLForItem(page)))) continue;
        auto ad = make<HomeAdView>(UIScreen::mainScreen()->bounds());
        ad->shownItem = page;
        ad->dismissAction_ = std::move(dismissAction);
        shownAd()->ad = ad;
        return ad;
    }
    if (dismissAction) dismissAction(false, false, Json());
    return nullptr;
}

void HomeAdView::finish(bool tapped) {
    auto keep = self<HomeAdView>();
    if (shownAd()->ad.get() == this) shownAd()->ad = nullptr;
    auto action = std::move(dismissAction_);
    dismissAction_ = nullptr;
    if (action) action(true, tapped, tapped ? shownItem : Json());
}

void HomeAdView::cacheImages(const Json& items) {
    auto cache = ImageCache::sharedImageCache();
    std::vector<std::string> urls;
    for (const Json& page : pagesInWindow(items)) {
        std::string url = imageURLForItem(page);
        if (!cache->isCached(ImageCache::cacheKeyForURL(url))) urls.push_back(url);
    }
    if (!urls.empty()) ImageDownloader::sharedDownloader()->prefetchURLs(urls);
}
