#pragma once
// The image downloader's memory and disk cache of encoded image data, by cache key.
// Disk files live in Library/Caches/ImageCache; memory entries go when cleared.
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include "platform/foundation/threads/Dispatch.h"

enum ImageCacheType : long { ImageCacheTypeNone = 0, ImageCacheTypeDisk = 1, ImageCacheTypeMemory = 2 };

class ImageCache : public NSObject {
public:
    static Ref<ImageCache> sharedImageCache();
    ImageCache();

    static std::string cacheKeyForURL(const std::string& url);
    void storeImageData(const Bytes& data, const std::string& key, bool toDisk = true);
    std::optional<Bytes> imageDataFromMemoryCache(const std::string& key) const;
    // Reads the disk on the calling thread; a hit is kept in memory too.
    std::optional<Bytes> imageDataFromDiskCache(const std::string& key);
    bool diskImageExistsWithKey(const std::string& key) const;
    bool isCached(const std::string& key) const;
    void removeImageForKey(const std::string& key);
    void clearMemory();
    // Empties the disk part on the cache's own queue, then runs `completion` on the main queue.
    void clearDiskOnCompletion(std::function<void()> completion);
    // Bytes of the disk part.
    uint64_t getSize() const;
    std::string diskCachePath() const { return folder_; }
    std::string defaultCachePathForKey(const std::string& key) const;

private:
    std::string folder_;
    mutable std::mutex mutex_;
    std::map<std::string, Bytes> memory_;
    dispatch_queue_t ioQueue_;
};
