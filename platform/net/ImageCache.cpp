#include "platform/net/ImageCache.h"

#include <filesystem>

#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/net/CacheFiles.h"

Ref<ImageCache> ImageCache::sharedImageCache() { return Singletons::shared<ImageCache>(); }

ImageCache::ImageCache()
    : folder_(CacheFiles::cachesFolder("ImageCache")), ioQueue_(dispatch_queue_create("ImageCache.io")) {}

std::string ImageCache::cacheKeyForURL(const std::string& url) { return url; }

std::string ImageCache::defaultCachePathForKey(const std::string& key) const {
    return NSStringByAppendingPathComponent(folder_, CacheFiles::fileNameForKey(key));
}

void ImageCache::storeImageData(const Bytes& data, const std::string& key, bool toDisk) {
    if (key.empty()) return;
    {
        std::lock_guard lock(mutex_);
        memory_[key] = data;
    }
    if (toDisk) CacheFiles::writeAtomically(defaultCachePathForKey(key), data);
}

std::optional<Bytes> ImageCache::imageDataFromMemoryCache(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = memory_.find(key);
    if (it == memory_.end()) return std::nullopt;
    return it->second;
}

std::optional<Bytes> ImageCache::imageDataFromDiskCache(const std::string& key) {
    if (auto hit = imageDataFromMemoryCache(key)) return hit;
    auto data = CacheFiles::read(defaultCachePathForKey(key));
    if (data) {
        std::lock_guard lock(mutex_);
        memory_[key] = *data;
    }
    return data;
}

bool ImageCache::diskImageExistsWithKey(const std::string& key) const {
    std::error_code ec;
    return std::filesystem::exists(defaultCachePathForKey(key), ec);
}

bool ImageCache::isCached(const std::string& key) const {
    return imageDataFromMemoryCache(key).has_value() || diskImageExistsWithKey(key);
}

void ImageCache::removeImageForKey(const std::string& key) {
    {
        std::lock_guard lock(mutex_);
        memory_.erase(key);
    }
    std::error_code ec;
    std::filesystem::remove(defaultCachePathForKey(key), ec);
}

void ImageCache::clearMemory() {
    std::lock_guard lock(mutex_);
    memory_.clear();
}

void ImageCache::clearDiskOnCompletion(std::function<void()> completion) {
    std::string folder = folder_;
    dispatch_async(ioQueue_, [folder, completion] {
        CacheFiles::clearFolder(folder);
        if (completion) dispatch_async(dispatch_get_main_queue(), completion);
    });
}

uint64_t ImageCache::getSize() const { return CacheFiles::folderSize(folder_); }
