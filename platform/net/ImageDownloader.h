#pragma once
// Loads images through the shared image cache: memory, then disk, then the network (or the
// file, for a file URL).
// Completions run on the main queue with the data, the error, where it came from and the URL.
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>
#include "platform/net/HTTPClient.h"
#include "platform/net/ImageCache.h"

enum ImageDownloaderOptions : unsigned {
    ImageDownloaderRetryFailed = 1 << 0,  // try again a URL that failed before
    ImageDownloaderLowPriority = 1 << 1,
    ImageDownloaderCacheMemoryOnly = 1 << 2,
};

using ImageLoadCompletion =
    std::function<void(const Bytes* data, const Ref<NSError>& error, ImageCacheType cacheType, const std::string& url)>;

// One load; cancelling it calls nothing more.
class ImageLoadOperation : public NSObject {
public:
    void cancel();
    bool isCancelled() const { return cancelled_; }

private:
    friend class ImageDownloader;
    bool cancelled_ = false;
    Ref<HTTPTask> task_;
};

class ImageDownloader : public NSObject {
public:
    static Ref<ImageDownloader> sharedDownloader();
    ImageDownloader();

    Ref<ImageLoadOperation> loadImageWithURL(const std::string& url, unsigned options, ImageLoadCompletion completion);
    // The same, with the bytes received and expected (0 when the server does not say) on the
    // main queue while a download runs; cache hits and files report none.
    using ImageLoadProgress = std::function<void(int64_t received, int64_t expected)>;
    Ref<ImageLoadOperation> loadImageWithURL(const std::string& url, unsigned options, ImageLoadProgress progress,
                                             ImageLoadCompletion completion);
    // Fills the cache with these URLs in the background; nothing is reported.
    void prefetchURLs(const std::vector<std::string>& urls);
    // Checks that downloaded data (to be cached under the key) is an image before it is cached
    // (the image layer sets it); a download's check runs on a worker.
    std::function<bool(const Bytes& data, const std::string& cacheKey)> dataValidator;
    bool hasFailed(const std::string& url) const;
    double downloadTimeout = 15;

private:
    Ref<HTTPOperationQueue> queue_;
    mutable std::mutex mutex_;
    std::set<std::string> failedURLs_;
};

// Keeps the loads of one image view: starting a load cancels the previous one, so only the
// latest load may set the view's image.
class ImageLoadSlot : public NSObject {
public:
    void load(const std::string& url, unsigned options, ImageLoadCompletion completion);
    void cancel();
    const std::string& url() const { return url_; }

private:
    Ref<ImageLoadOperation> current_;
    std::string url_;
    uint64_t generation_ = 0;
};
