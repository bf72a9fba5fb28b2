#include "platform/net/image/UIImageView+WebCache.h"

#include "platform/foundation/threads/Dispatch.h"
#include "platform/net/image/WebCacheSlots.h"

#include <algorithm>
#include <functional>
#include <list>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

WebCacheSlots<UIImageView, int>& imageViewSlots() {
    static WebCacheSlots<UIImageView, int> table;
    return table;
}

Ref<ImageLoadSlot> slotFor(const Ref<UIImageView>& view, bool create) { return imageViewSlots().slotFor(view, 0, create); }

Ref<UIImage> decode(const Bytes& data) { return data.empty() ? nullptr : UIImage::imageWithData(data); }

// Pictures decoded from the cache's bytes, by cache key, so a picture is decoded once (a
// download's on the worker that checks it) and not again on the main thread each time a view
// shows it. An entry answers only for the bytes it was decoded from (their size and digest).
// Bounded by the rasters' bytes, the least recently used going first.
class DecodedPictures {
public:
    static constexpr size_t kMaxRasterBytes = 16u << 20;

    void put(const std::string& key, const Bytes& data, const Ref<UIImage>& image) {
        size_t cost = rasterBytes(image);
        if (!image || cost > kMaxRasterBytes) return;
        std::lock_guard lock(mutex_);
        drop(key);
        uses_.push_front(key);
        entries_.emplace(key, Entry{image, digest(data), data.size(), cost, uses_.begin()});
        bytes_ += cost;
        while (bytes_ > kMaxRasterBytes) drop(uses_.back());
    }
    Ref<UIImage> find(const std::string& key, const Bytes& data) {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(key);
        if (it == entries_.end() || it->second.size != data.size() || it->second.digest != digest(data)) return nullptr;
        uses_.splice(uses_.begin(), uses_, it->second.use);
        return it->second.image;
    }

private:
    struct Entry {
        Ref<UIImage> image;
        size_t digest, size, cost;
        std::list<std::string>::iterator use;
    };
    static size_t digest(const Bytes& data) {
        return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    }
    static size_t rasterBytes(const Ref<UIImage>& image) {
        if (!image) return 0;
        CGSize size = image->size();
        double scale = image->scale();
        return static_cast<size_t>(std::max(0.0, size.width * scale) * std::max(0.0, size.height * scale) * 4);
    }
    void drop(const std::string& key) {
        auto it = entries_.find(key);
        if (it == entries_.end()) return;
        bytes_ -= it->second.cost;
        uses_.erase(it->second.use);
        entries_.erase(it);
    }
    std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
    std::list<std::string> uses_;  // most recently used first
    size_t bytes_ = 0;
};

DecodedPictures& decodedPictures() {
    static auto* pictures = new DecodedPictures;  // used by workers until the process ends
    return *pictures;
}

// The picture of the cache's bytes for `key`: decoded once, then found again.
Ref<UIImage> picture(const std::string& key, const Bytes& data) {
    if (data.empty()) return nullptr;
    if (auto found = decodedPictures().find(key, data)) return found;
    Ref<UIImage> image = decode(data);
    if (image) decodedPictures().put(key, data, image);
    return image;
}

// The shared downloader, set to cache only data that decodes as an image.
Ref<ImageDownloader> sharedDownloader() {
    auto downloader = ImageDownloader::sharedDownloader();
    if (!downloader->dataValidator)
        downloader->dataValidator = [](const Bytes& data, const std::string& key) { return picture(key, data) != nullptr; };
    return downloader;
}

// The downloader's outcome as an image: data that does not decode is a failure.
void deliverImage(const UIImageView_WebCache::Completed& completed, const Ref<UIImage>& image, const Ref<NSError>& error,
                  ImageCacheType type, const std::string& url) {
    Ref<NSError> failure = error;
    if (!image && !failure)
        failure = NSError::errorWithDomain(NSURLErrorDomain, NSURLErrorCannotDecodeContentData, "下载的图片无效");
    if (completed) completed(image, failure, type, url);
}

void deliver(const UIImageView_WebCache::Completed& completed, const Bytes* data, const Ref<NSError>& error, ImageCacheType type,
             const std::string& url) {
    deliverImage(completed, data ? picture(ImageCache::cacheKeyForURL(url), *data) : nullptr, error, type, url);
}

}  // namespace

namespace UIImageView_WebCache {

void setImageWithURL(const Ref<UIImageView>& view, const std::string& url, const Ref<UIImage>& placeholder, unsigned options,
                     Completed completed) {
    if (!view) return;
    auto slot = slotFor(view, true);
    slot->cancel();
    view->setImage(placeholder);
    if (url.empty()) {
        if (completed)
            completed(nullptr, NSError::errorWithDomain(NSURLErrorDomain, NSURLErrorBadURL, "URL 错误"), ImageCacheTypeNone, url);
        return;
    }
    Weak<UIImageView> weak = view;
    loadImageWithURL(slot, url, options,
                     [weak, completed](const Ref<UIImage>& image, const Ref<NSError>& failure, ImageCacheType type,
                                       const std::string& loaded) {
                         auto view = weak.lock();
                         if (!view) return;
                         if (image) view->setImage(image);
                         if (completed) completed(image, failure, type, loaded);
                     });
}

void loadImageWithURL(const Ref<ImageLoadSlot>& slot, const std::string& url, unsigned options, Completed completed) {
    sharedDownloader();  // the slot loads through it, checked as images
    slot->load(url, options,
               [completed](const Bytes* data, const Ref<NSError>& error, ImageCacheType type, const std::string& loaded) {
                   deliver(completed, data, error, type, loaded);
               });
}

Ref<ImageLoadOperation> loadImageWithURL(const std::string& url, unsigned options, Completed completed) {
    // A cached picture not decoded yet (or no longer) is decoded on a worker, so a large one does
    // not hold the main thread; it comes back to the main queue unless the load was cancelled.
    auto operation = std::make_shared<Weak<ImageLoadOperation>>();
    auto started = sharedDownloader()->loadImageWithURL(
        url, options,
        [completed, operation](const Bytes* data, const Ref<NSError>& error, ImageCacheType type, const std::string& u) {
            std::string key = ImageCache::cacheKeyForURL(u);
            if (!data || data->empty() || error || decodedPictures().find(key, *data))
                return deliver(completed, data, error, type, u);
            auto bytes = std::make_shared<Bytes>(*data);
            dispatch_async(dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0), [=] {
                auto image = std::make_shared<Ref<UIImage>>(picture(key, *bytes));
                dispatch_async(dispatch_get_main_queue(), [=] {
                    if (auto live = operation->lock(); live && live->isCancelled()) return;
                    deliverImage(completed, *image, nullptr, type, u);
                });
            });
        });
    *operation = started;
    return started;
}

void cancelCurrentImageLoad(const Ref<UIImageView>& view) {
    if (auto slot = view ? slotFor(view, false) : nullptr) slot->cancel();
}

std::string imageURL(const Ref<UIImageView>& view) {
    auto slot = view ? slotFor(view, false) : nullptr;
    return slot ? slot->url() : std::string();
}

}  // namespace UIImageView_WebCache

namespace ImageCache_UIImage {

Ref<UIImage> imageFromMemoryCacheForKey(const std::string& key) {
    auto data = ImageCache::sharedImageCache()->imageDataFromMemoryCache(key);
    return data ? picture(key, *data) : nullptr;
}

Ref<UIImage> imageFromDiskCacheForKey(const std::string& key) {
    auto data = ImageCache::sharedImageCache()->imageDataFromDiskCache(key);
    return data ? picture(key, *data) : nullptr;
}

}  // namespace ImageCache_UIImage
