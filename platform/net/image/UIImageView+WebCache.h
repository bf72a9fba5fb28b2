#pragma once
// Loading a remote image into an image view through the shared image downloader: the
// placeholder shows at once, and only the latest load of a view may set its image.
#include <functional>
#include <string>
#include "platform/net/ImageDownloader.h"
#include "platform/uikit/images/UIImageView.h"

namespace UIImageView_WebCache {

using Completed =
    std::function<void(const Ref<UIImage>& image, const Ref<NSError>& error, ImageCacheType cacheType, const std::string& url)>;

void setImageWithURL(const Ref<UIImageView>& view, const std::string& url, const Ref<UIImage>& placeholder = nullptr,
                     unsigned options = 0, Completed completed = nullptr);
void cancelCurrentImageLoad(const Ref<UIImageView>& view);
// One load through the shared downloader, the data checked and decoded as an image; for views
// that keep their own operation.
Ref<ImageLoadOperation> loadImageWithURL(const std::string& url, unsigned options, Completed completed);
// One load through a view's own slot (only the slot's latest load completes), the data checked
// and decoded as an image.
void loadImageWithURL(const Ref<ImageLoadSlot>& slot, const std::string& url, unsigned options, Completed completed);
// The URL last asked for on the view ("" when none).
std::string imageURL(const Ref<UIImageView>& view);

}  // namespace UIImageView_WebCache

namespace ImageCache_UIImage {
// The cached image of a key, decoded; none when absent or not an image.
Ref<UIImage> imageFromMemoryCacheForKey(const std::string& key);
Ref<UIImage> imageFromDiskCacheForKey(const std::string& key);
}  // namespace ImageCache_UIImage
