/*
 * Keeps encoded image bytes in a memory map backed by files named from their keys. A store fills
 * memory, then writes the file on the calling thread; a disk lookup tries memory first and copies
 * a file hit back into it. One mutex guards the map, the use list, the cost and the store counter,
 * but not the files. Sweeping and clearing the folder run on a separate queue.
 */
#include "platform/net/ImageCache.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/net/CacheFiles.h"

Ref<ImageCache> ImageCache::sharedImageCache() { return Singletons::shared<ImageCache>(); }

ImageCache::ImageCache() : folder_(CacheFiles::cachesFolder("ImageCache")), ioQueue_(dispatch_queue_create("ImageCache.io")) {}

std::string ImageCache::cacheKeyForURL(const std::string& url) { return url; }

std::string ImageCache::defaultCachePathForKey(const std::string& key) const {
    return NSStringByAppendingPathComponent(folder_, CacheFiles::fileNameForKey(key));
}

// Call with mutex_ held. The cost and list node are released first, as both are reached through
// the iterator that the map erase invalidates.
void ImageCache::dropFromMemory(std::map<std::string, Entry>::iterator it) {
    memoryCost_ -= it->second.data.size();
    uses_.erase(it->second.use);
    memory_.erase(it);
}

void ImageCache::keepInMemory(const std::string& key, Bytes data) {
    // Dropping the old entry first keeps its bytes from being counted twice, and an oversized
    // replacement leaves no stale picture behind.
    if (auto it = memory_.find(key); it != memory_.end()) dropFromMemory(it);
    // One picture larger than the whole bound is not kept at all.
    if (data.size() > maxMemoryCost) return;
    memoryCost_ += data.size();
    // The key enters the list first because the entry stores its position there. With the default
    // bound, 20 MiB held plus 6 MiB added makes 26, so entries leave from the back until at most
    // 24 remain. The new one fits by itself and stays.
    uses_.push_front(key);
    memory_.emplace(key, Entry{std::move(data), uses_.begin()});
    while (memoryCost_ > maxMemoryCost && !uses_.empty()) dropFromMemory(memory_.find(uses_.back()));
}

void ImageCache::storeImageData(const Bytes& data, const std::string& key, bool toDisk) {
    if (key.empty()) return;
    bool clean = false;
    {
        std::lock_guard lock(mutex_);
        keepInMemory(key, data);
        if (toDisk && ++storesSinceClean_ >= kStoresBetweenCleans) {
            storesSinceClean_ = 0;
            clean = true;
        }
    }
    // Written outside the lock, so memory lookups don't wait for the disk, and before the sweep is
    // queued.
    if (toDisk) CacheFiles::writeAtomically(defaultCachePathForKey(key), data);
    if (clean) cleanDiskOnCompletion(nullptr);
}

std::optional<Bytes> ImageCache::imageDataFromMemoryCache(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = memory_.find(key);
    if (it == memory_.end()) return std::nullopt;
    // Splicing moves the node without invalidating the iterator stored in the entry.
    uses_.splice(uses_.begin(), uses_, it->second.use);
    return it->second.data;
}

std::optional<Bytes> ImageCache::imageDataFromDiskCache(const std::string& key) {
    // This lookup takes mutex_ itself, and the mutex is not recursive, so it must run before the
    // lock below.
    if (auto hit = imageDataFromMemoryCache(key)) return hit;
    auto data = CacheFiles::read(defaultCachePathForKey(key));
    if (data) {
        std::lock_guard lock(mutex_);
        keepInMemory(key, *data);
    }
    return data;
}

uint64_t ImageCache::memoryCost() const {
    std::lock_guard lock(mutex_);
    return memoryCost_;
}

void ImageCache::cleanDiskOnCompletion(std::function<void()> completion) {
    // The job works on copies, so it doesn't touch this object, and a later change of maxCacheSize
    // affects only later sweeps.
    std::string folder = folder_;
    uint64_t limit = maxCacheSize;
    dispatch_async(ioQueue_, [folder, limit, completion] {
        namespace fs = std::filesystem;
        struct File {
            fs::path path;
            fs::file_time_type written;
            uint64_t size;
        };
        std::vector<File> files;
        uint64_t total = 0;
        std::error_code ec;
        // A missing folder sets ec and skips the loop; the completion still runs.
        for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
            std::error_code fileError;
            if (!it->is_regular_file(fileError)) continue;
            File f{it->path(), it->last_write_time(fileError), it->file_size(fileError)};
            if (fileError) continue;
            total += f.size;
            files.push_back(std::move(f));
        }
        if (total > limit) {
            // With the default limit of 128 MiB, a folder of 130 MiB loses its oldest files until
            // 64 or less remain, while one of exactly 128 is left alone.
            std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.written < b.written; });
            for (const auto& f : files) {
                if (total <= limit / 2) break;
                std::error_code removeError;
                // Only a file really removed lowers the total, so after a failed removal the loop
                // goes on to newer files.
                if (fs::remove(f.path, removeError)) total -= f.size;
            }
        }
        if (completion) dispatch_async(dispatch_get_main_queue(), completion);
    });
}

bool ImageCache::diskImageExistsWithKey(const std::string& key) const {
    std::error_code ec;
    return std::filesystem::exists(defaultCachePathForKey(key), ec);
}

bool ImageCache::isCached(const std::string& key) const {
    // A memory hit also marks the entry as most recently used; a disk hit is not loaded.
    return imageDataFromMemoryCache(key).has_value() || diskImageExistsWithKey(key);
}

void ImageCache::removeImageForKey(const std::string& key) {
    {
        std::lock_guard lock(mutex_);
        if (auto it = memory_.find(key); it != memory_.end()) dropFromMemory(it);
    }
    std::error_code ec;
    std::filesystem::remove(defaultCachePathForKey(key), ec);
}

void ImageCache::clearMemory() {
    std::lock_guard lock(mutex_);
    // The map, list and cost must be reset together, or later evictions would look up keys that
    // are gone.
    memory_.clear();
    uses_.clear();
    memoryCost_ = 0;
}

// Leaves memory alone, so a picture held there is still found afterwards.
void ImageCache::clearDiskOnCompletion(std::function<void()> completion) {
    std::string folder = folder_;
    dispatch_async(ioQueue_, [folder, completion] {
        CacheFiles::clearFolder(folder);
        if (completion) dispatch_async(dispatch_get_main_queue(), completion);
    });
}

uint64_t ImageCache::getSize() const { return CacheFiles::folderSize(folder_); }
