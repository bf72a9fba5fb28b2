#pragma once
// The image downloader's memory and disk cache of encoded image data, by cache key.
// Disk files live in Library/Caches/ImageCache. Both parts are bounded: in memory the least
// recently used entries go past `maxMemoryCost` bytes; on disk the oldest files go past
// `maxCacheSize` bytes (looked at on the cache's own queue every kStoresBetweenCleans stores
// to disk), down to half of it, as the platform's image cache cleans its folder.
#include <cstdint>
#include <functional>
#include <list>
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

    static constexpr uint64_t kDefaultMaxMemoryCost = 24ull << 20;
    static constexpr uint64_t kDefaultMaxCacheSize = 128ull << 20;
    static constexpr int kStoresBetweenCleans = 32;
    uint64_t maxMemoryCost = kDefaultMaxMemoryCost;
    uint64_t maxCacheSize = kDefaultMaxCacheSize;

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
    // Removes the oldest files of the disk part, on the cache's own queue, while it holds more
    // than maxCacheSize (down to half of it); then `completion` on the main queue.
    void cleanDiskOnCompletion(std::function<void()> completion);
    // Bytes of the disk part; bytes held in memory.
    uint64_t getSize() const;
    uint64_t memoryCost() const;
    std::string diskCachePath() const { return folder_; }
    std::string defaultCachePathForKey(const std::string& key) const;

private:
    struct Entry {
        Bytes data;
        std::list<std::string>::iterator use;
    };
    // Under mutex_: keeps an entry, the most recently used, and drops the least recently used
    // ones past the bound.
    void keepInMemory(const std::string& key, Bytes data);
    void dropFromMemory(std::map<std::string, Entry>::iterator it);

    std::string folder_;
    mutable std::mutex mutex_;
    std::map<std::string, Entry> memory_;
    // Most recently used first.
    mutable std::list<std::string> uses_;
    uint64_t memoryCost_ = 0;
    int storesSinceClean_ = 0;
    dispatch_queue_t ioQueue_;
};
