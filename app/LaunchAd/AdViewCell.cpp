/*
 * Looks the page's picture up in the disk cache under its screen-sized URL; a missing file clears
 * the picture shown before.
 */
#include "app/LaunchAd/AdViewCell.h"

#include "app/LaunchAd/HomeAdView.h"
#include "platform/net/ImageCache.h"
#include "platform/uikit/images/UIImage.h"

void AdViewCell::setData(const Json& page) {
    if (page.is_null()) return;
    data = page;
    auto cache = ImageCache::sharedImageCache();
    auto bytes = cache->imageDataFromDiskCache(ImageCache::cacheKeyForURL(HomeAdView::imageURLForItem(page)));
    setImage(bytes ? UIImage::imageWithData(*bytes) : nullptr);
}
