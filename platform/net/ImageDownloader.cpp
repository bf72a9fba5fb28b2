/*
 * Finds image bytes for a URL in the first source that has them and answers once through a shared
 * closure on the main queue. An empty URL or one known to have failed is refused first; then come
 * the memory cache, the disk cache, a local file and last a download. Files and downloads are
 * checked on a worker, then stored in the cache and reported from the main queue. The set of
 * failed URLs is shared between threads and guarded by the mutex. The slot sits on top and numbers
 * its loads, so that an answer to an older one is dropped.
 */
#include "platform/net/ImageDownloader.h"

#include "platform/foundation/NSData.h"
#include "platform/foundation/NSURL.h"

void ImageLoadOperation::cancel() {
    // The flag goes up before the task is cancelled, so an answer already queued, or one the
    // cancellation brings about, finds it set and calls nothing.
    cancelled_ = true;
    // The task's completion holds this operation: letting go of the task ends that cycle.
    if (auto task = std::move(task_)) task->cancel();
}

Ref<ImageDownloader> ImageDownloader::sharedDownloader() { return Singletons::shared<ImageDownloader>(); }

ImageDownloader::ImageDownloader() : queue_(make<HTTPOperationQueue>(6)) {}

// Takes the mutex, which is not recursive, so code that already holds it must not call this.
bool ImageDownloader::hasFailed(const std::string& url) const {
    std::lock_guard lock(mutex_);
    return failedURLs_.count(url) > 0;
}

Ref<ImageLoadOperation> ImageDownloader::loadImageWithURL(const std::string& url, unsigned options,
                                                          ImageLoadCompletion completion) {
    return loadImageWithURL(url, options, nullptr, std::move(completion));
}

Ref<ImageLoadOperation> ImageDownloader::loadImageWithURL(const std::string& url, unsigned options, ImageLoadProgress progress,
                                                          ImageLoadCompletion completion) {
    auto operation = make<ImageLoadOperation>();
    // Each path below answers through this closure. It holds the operation, so a caller may drop
    // the returned reference and still be answered. The data pointer is good only during the call:
    // the bytes belong to the closure or the reply behind it, and a completion that wants them
    // later must copy them.
    auto finish = [operation, completion, url](const Bytes* data, const Ref<NSError>& error, ImageCacheType type) {
        if (!operation->isCancelled() && completion) completion(data, error, type, url);
    };
    if (url.empty()) {
        // Even an immediate answer is queued, so a caller on the main thread has the returned
        // operation in hand before its completion runs.
        dispatch_async(dispatch_get_main_queue(), [finish] {
            finish(nullptr, NSError::errorWithDomain(NSURLErrorDomain, NSURLErrorBadURL, "URL 错误"), ImageCacheTypeNone);
        });
        return operation;
    }
    // Asked before the caches, so a URL in the failed set costs no disk access unless the caller
    // passes the retry option.
    if (!(options & ImageDownloaderRetryFailed) && hasFailed(url)) {
        dispatch_async(dispatch_get_main_queue(), [finish] {
            finish(nullptr, NSError::errorWithDomain(NSURLErrorDomain, NSURLErrorFileDoesNotExist, "文件不存在。"),
                   ImageCacheTypeNone);
        });
        return operation;
    }
    auto cache = ImageCache::sharedImageCache();
    std::string key = ImageCache::cacheKeyForURL(url);
    if (auto hit = cache->imageDataFromMemoryCache(key)) {
        // The bytes move into shared storage so that copying the closure copies a pointer and not
        // the picture.
        auto data = std::make_shared<Bytes>(std::move(*hit));
        dispatch_async(dispatch_get_main_queue(), [finish, data] { finish(data.get(), nullptr, ImageCacheTypeMemory); });
        return operation;
    }
    if (cache->diskImageExistsWithKey(key)) {
        // The file can go away between the check and the read; an empty result then falls through
        // to the file or network path.
        if (auto hit = cache->imageDataFromDiskCache(key)) {
            auto data = std::make_shared<Bytes>(std::move(*hit));
            dispatch_async(dispatch_get_main_queue(), [finish, data] { finish(data.get(), nullptr, ImageCacheTypeDisk); });
            return operation;
        }
    }
    // The download's closures hold the downloader weakly. If it is gone by then, the failed set is
    // left alone but the caller is still answered.
    Weak<ImageDownloader> weak = self<ImageDownloader>();
    // The worker uses its own copy of the check, so it needs nothing from the downloader.
    auto validator = dataValidator;
    bool memoryOnly = options & ImageDownloaderCacheMemoryOnly;
    // A picture among the app's own files is read and checked off the main thread and cached as a
    // download is.
    if (auto fileURL = NSURL::URLWithString(url); fileURL && fileURL->isFileURL()) {
        std::string path = fileURL->path();
        dispatch_async(dispatch_get_global_queue(0, 0), [finish, path, key, validator, memoryOnly] {
            auto data = std::make_shared<std::optional<Bytes>>(NSDataWithContentsOfFile(path));
            // The order matters: the optional is tested before it is dereferenced, and the
            // validator sees only data that is not empty. A failure here is not added to the
            // failed set, so the file is read again on the next load.
            bool valid = *data && !(*data)->empty() && (!validator || validator(**data, key));
            dispatch_async(dispatch_get_main_queue(), [finish, data, key, valid, memoryOnly] {
                if (!valid) {
                    finish(nullptr, NSError::errorWithDomain(NSURLErrorDomain, NSURLErrorFileDoesNotExist, "文件不存在。"),
                           ImageCacheTypeNone);
                    return;
                }
                ImageCache::sharedImageCache()->storeImageData(**data, key, !memoryOnly);
                finish(&**data, nullptr, ImageCacheTypeNone);
            });
        });
        return operation;
    }
    HTTPRequest request;
    request.url = url;
    request.timeout = downloadTimeout;
    // The reply is checked on a worker (the check decodes the picture); the rest runs on the
    // main queue, as every completion does. The worker is a serial queue: a task's progress and
    // its completion are delivered on its completion queue, and on a concurrent one they would
    // race (the completion clears the progress handler another worker is calling).
    static const auto checks = dispatch_queue_create("image.download.checks");
    request.completionQueue = checks;
    // Runs on the main queue with the worker's verdict. A 404 reply, for example, has no transport
    // error but is not valid: it becomes a bad server response carrying status 404, its URL joins
    // the failed set, and the next load without the retry option ends at once with "file does not
    // exist".
    auto checked = [weak, finish, key, url, memoryOnly](const HTTPResponse& r, bool valid) {
        auto me = weak.lock();
        Ref<NSError> error = r.error;
        if (!error && !valid) {
            error = NSError::errorWithDomain(NSURLErrorDomain, NSURLErrorBadServerResponse, "下载的图片无效");
            error->statusCode = r.statusCode;
        }
        if (error) {
            // A refused or broken image is not asked for again unless the caller insists; a
            // cancelled or timed-out load may be retried.
            if (me && error->code != NSURLErrorCancelled && error->code != NSURLErrorTimedOut &&
                error->code != NSURLErrorNotConnectedToInternet) {
                // The lock ends with this block, before finish runs. A completion may therefore
                // start another load, which takes the same mutex, without a deadlock.
                std::lock_guard lock(me->mutex_);
                me->failedURLs_.insert(url);
            }
            finish(nullptr, error, ImageCacheTypeNone);
            return;
        }
        // A success after a forced retry takes the URL off the failed set, so plain loads work
        // again.
        if (me) {
            std::lock_guard lock(me->mutex_);
            me->failedURLs_.erase(url);
        }
        // Stored even if the operation has been cancelled by now, since only finish looks at the
        // flag; the next load can use the bytes.
        ImageCache::sharedImageCache()->storeImageData(r.body, key, !memoryOnly);
        finish(&r.body, nullptr, ImageCacheTypeNone);
    };
    operation->task_ = queue_->start(
        request,
        [checked, validator, key](const HTTPResponse& r) {
            // Any status from 200 to 299 passes, but the body must hold something: a 204 without a
            // body counts as invalid.
            bool valid = !r.error && r.statusCode >= 200 && r.statusCode <= 299 && !r.body.empty() &&
                         (!validator || validator(r.body, key));
            // The reply is copied because the closure runs on the main queue after this callback
            // has returned.
            auto reply = std::make_shared<HTTPResponse>(r);
            dispatch_async(dispatch_get_main_queue(), [checked, reply, valid] { checked(*reply, valid); });
        },
        nullptr,
        progress ? HTTPTask::ProgressHandler([operation, progress](const HTTPProgress& p) {
            // Cancellation is tested on the main queue just before the call, so progress queued
            // before a cancel is dropped too.
            dispatch_async(dispatch_get_main_queue(), [operation, progress, p] {
                if (!operation->isCancelled()) progress(p.totalBytes, p.totalExpected);
            });
        })
                 : HTTPTask::ProgressHandler());
    return operation;
}

// With no completion the results show only in the cache and the failed set. The operations are not
// kept, so a prefetch cannot be cancelled, and URLs that failed before are not tried again.
void ImageDownloader::prefetchURLs(const std::vector<std::string>& urls) {
    for (const auto& url : urls) loadImageWithURL(url, ImageDownloaderLowPriority, nullptr);
}

// Both cancel and load raise the generation. From 0, a first load runs as 2 and a second as 4; the
// first one's late answer still carries 2 and is ignored.
void ImageLoadSlot::load(const std::string& url, unsigned options, ImageLoadCompletion completion) {
    cancel();
    url_ = url;
    uint64_t generation = ++generation_;
    Weak<ImageLoadSlot> weak = self<ImageLoadSlot>();
    current_ = ImageDownloader::sharedDownloader()->loadImageWithURL(
        url, options,
        [weak, generation, completion](const Bytes* data, const Ref<NSError>& error, ImageCacheType type,
                                       const std::string& loaded) {
            auto me = weak.lock();
            if (!me || me->generation_ != generation) return;  // a newer load owns the view
            // Cleared before the completion runs: the completion may start a new load in this
            // slot, and clearing afterwards would lose that load's operation.
            me->current_ = nullptr;
            if (completion) completion(data, error, type, loaded);
        });
}

void ImageLoadSlot::cancel() {
    // Raising the number here makes a pending answer stale even when no new load follows. The URL
    // keeps its last value.
    ++generation_;
    if (current_) current_->cancel();
    current_ = nullptr;
}
