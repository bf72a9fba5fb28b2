#include "platform/net/image/UIImageView+WebCache.h"

#include "platform/net/image/WebCacheSlots.h"

#include <deque>
#include <mutex>
#include <utility>

namespace {

WebCacheSlots<UIImageView, int>& imageViewSlots() {
    static WebCacheSlots<UIImageView, int> table;
    return table;
}

Ref<ImageLoadSlot> slotFor(const Ref<UIImageView>& view, bool create) { return imageViewSlots().slotFor(view, 0, create); }

Ref<UIImage> decode(const Bytes& data) { return data.empty() ? nullptr : UIImage::imageWithData(data); }

// Pictures the download check decoded (on a worker), each taken once by the delivery of the same
// bytes on the main queue, so a download is decoded once and not on the main thread. Bounded: a
// load cancelled between the two leaves its entry to be pushed out.
class CheckedPictures {
public:
    void put(const Bytes& data, Ref<UIImage> image) {
        std::lock_guard lock(mutex_);
        if (entries_.size() == kKept) entries_.pop_front();
        entries_.push_back({data, std::move(image)});
    }
    Ref<UIImage> take(const Bytes& data) {
        std::lock_guard lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->first == data) {
                Ref<UIImage> image = std::move(it->second);
                entries_.erase(it);
                return image;
            }
        return nullptr;
    }

private:
    static constexpr size_t kKept = 8;
    std::mutex mutex_;
    std::deque<std::pair<Bytes, Ref<UIImage>>> entries_;
};

CheckedPictures& checkedPictures() {
    static auto* pictures = new CheckedPictures;  // used by workers until the process ends
    return *pictures;
}

// The shared downloader, set to cache only data that decodes as an image.
Ref<ImageDownloader> sharedDownloader() {
    auto downloader = ImageDownloader::sharedDownloader();
    if (!downloader->dataValidator)
        downloader->dataValidator = [](const Bytes& data) {
            Ref<UIImage> image = decode(data);
            if (image) checkedPictures().put(data, image);
            return image != nullptr;
        };
    return downloader;
}

// The downloader's outcome as an image: data that does not decode is a failure.
void deliver(const UIImageView_WebCache::Completed& completed, const Bytes* data, const Ref<NSError>& error,
             ImageCacheType type, const std::string& url) {
    Ref<UIImage> image;
    if (data && type == ImageCacheTypeNone) image = checkedPictures().take(*data);
    if (!image && data) image = decode(*data);
    Ref<NSError> failure = error;
    if (!image && !failure)
        failure = NSError::errorWithDomain(NSURLErrorDomain, NSURLErrorCannotDecodeContentData, "下载的图片无效");
    if (completed) completed(image, failure, type, url);
}

}  // namespace

namespace UIImageView_WebCache {

void setImageWithURL(const Ref<UIImageView>& view, const std::string& url, const Ref<UIImage>& placeholder,
                     unsigned options, Completed completed) {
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
    loadImageWithURL(slot, url, options, [weak, completed](const Ref<UIImage>& image, const Ref<NSError>& failure,
                                                           ImageCacheType type, const std::string& loaded) {
        auto view = weak.lock();
        if (!view) return;
        if (image) view->setImage(image);
        if (completed) completed(image, failure, type, loaded);
    });
}

void loadImageWithURL(const Ref<ImageLoadSlot>& slot, const std::string& url, unsigned options, Completed completed) {
    sharedDownloader();  // the slot loads through it, checked as images
    slot->load(url, options, [completed](const Bytes* data, const Ref<NSError>& error, ImageCacheType type,
                                         const std::string& loaded) { deliver(completed, data, error, type, loaded); });
}

Ref<ImageLoadOperation> loadImageWithURL(const std::string& url, unsigned options, Completed completed) {
    return sharedDownloader()->loadImageWithURL(
        url, options, [completed](const Bytes* data, const Ref<NSError>& error, ImageCacheType type, const std::string& u) {
            deliver(completed, data, error, type, u);
        });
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
    return data ? decode(*data) : nullptr;
}

Ref<UIImage> imageFromDiskCacheForKey(const std::string& key) {
    auto data = ImageCache::sharedImageCache()->imageDataFromDiskCache(key);
    return data ? decode(*data) : nullptr;
}

}  // namespace ImageCache_UIImage
