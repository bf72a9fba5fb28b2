/*
 * Works out where a picture can come from and delivers it to a completion on the main queue.
 * source() is the one place that classifies a picture, and both loading and imageExist switch on
 * its answer. Fetched results pass through the local deliver closure, which stores underlyingImage
 * before calling back; pictures that need no fetch, or have no source, go through
 * imageLoadingComplete. The callbacks hold the picture weakly, so once it is gone its completion
 * is not called at all.
 */
#include "media/PictureBrowser/VXPicture.h"

#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSURL.h"
#include "platform/media/ALAssetsLibrary.h"
#include "platform/net/ImageDownloader.h"

namespace {
std::string lower(std::string s) {
    // The cast matters because std::tolower is undefined for negative char values.
    for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

Ref<VXPicture> VXPicture::photoWithImage(const Ref<UIImage>& image) {
    auto p = make<VXPicture>();
    // Only image_ is filled in here; underlyingImage stays empty until a load is asked for.
    p->image_ = image;
    return p;
}

Ref<VXPicture> VXPicture::photoWithURL(const Ref<NSURL>& url) {
    auto p = make<VXPicture>();
    p->photoURL_ = url;
    return p;
}

Ref<VXPicture> VXPicture::photoWithLocalURL(const Ref<NSURL>& url) {
    auto p = photoWithURL(url);
    p->localAllowed_ = true;
    return p;
}

// An image in hand wins over any address. File and library addresses count only when localAllowed_
// is set, so the same library address is Library through photoWithLocalURL and None through
// photoWithURL. A scheme written as HTTPS is lowered first and gives Web.
VXPicture::Source VXPicture::source() const {
    if (image_) return Source::Image;
    if (!photoURL_) return Source::None;
    std::string scheme = lower(photoURL_->scheme());
    if (scheme == "assets-library") return localAllowed_ ? Source::Library : Source::None;
    if (photoURL_->isFileURL()) return localAllowed_ ? Source::File : Source::None;
    if (scheme == "http" || scheme == "https") return Source::Web;
    return Source::None;
}

void VXPicture::loadUnderlyingImageProgress(ProgressBlock progress, CompletionBlock completed) {
    loadUnderlyingImageOnlyLocal(false, std::move(progress), std::move(completed));
}

void VXPicture::loadUnderlyingImageOnlyLocal(bool onlyLocal, ProgressBlock progress, CompletionBlock completed) {
    // A picture that is already loaded starts no new fetch and reports no progress, but its
    // completion still comes on a later turn.
    if (underlyingImage) return imageLoadingComplete(nullptr, true, std::move(completed));
    Weak<VXPicture> weak = weakSelf<VXPicture>();
    // Results are set on the main queue, where the browser and its pages read them.
    auto deliver = [weak, completed](Ref<UIImage> image, Ref<NSError> error, bool finished) {
        dispatch_async(dispatch_get_main_queue(), [weak, completed, image, error, finished] {
            auto self = weak.lock();
            if (!self) return;
            // Stored before the callback so that code reading underlyingImage from inside it sees
            // the new value. A failed load stores null here.
            self->underlyingImage = image;
            if (completed) completed(self->underlyingImage, error, finished);
        });
    };
    switch (source()) {
        case Source::Image: underlyingImage = image_; return imageLoadingComplete(nullptr, true, std::move(completed));
        case Source::Library: {
            auto library = make<ALAssetsLibrary>();
            // The scheme is matched without regard to case; the library knows it in lower case.
            std::string text = photoURL_->absoluteString();
            // Swaps the leading characters, as many as the scheme has, so it relies on the address
            // text beginning with its scheme.
            text.replace(0, photoURL_->scheme().size(), "assets-library");
            library->assetForURL(
                NSURL::URLWithString(text),
                [library, deliver](const Ref<ALAsset>& asset) {
                    Ref<UIImage> image;
                    if (asset)
                        if (auto rep = asset->defaultRepresentation()) image = rep->fullScreenImage();
                    // A missing asset still finishes, with neither image nor error, so receivers
                    // must test the image and not the finished flag.
                    deliver(image, nullptr, true);
                },
                [library, deliver](const Ref<NSError>& error) { deliver(nullptr, error, false); });
            return;
        }
        case Source::File: {
            std::string path = photoURL_->path();
            // The file is read off the main queue. The block takes a copy of the path, so it does
            // not need the picture to stay alive.
            dispatch_async(dispatch_get_global_queue(0, 0),
                           [path, deliver] { deliver(UIImage::imageWithContentsOfFile(path), nullptr, true); });
            return;
        }
        case Source::Web: {
            std::string url = photoURL_->absoluteString();
            if (onlyLocal) {
                dispatch_async(dispatch_get_global_queue(0, 0), [url, deliver] {
                    auto cache = ImageCache::sharedImageCache();
                    std::string key = ImageCache::cacheKeyForURL(url);
                    // Memory is tried before the disk, and a miss in both is reported as an error
                    // instead of falling through to the download.
                    auto data = cache->imageDataFromMemoryCache(key);
                    if (!data) data = cache->imageDataFromDiskCache(key);
                    if (!data) {
                        deliver(nullptr, NSError::errorWithDomain(NSURLErrorDomain, NSURLErrorFileDoesNotExist, ""), false);
                        return;
                    }
                    deliver(UIImage::imageWithData(*data), nullptr, true);
                });
                return;
            }
            auto onProgress = [progress](int64_t received, int64_t expected) {
                // Only a size the server announced gives a fraction.
                if (!progress || expected < 1) return;
                // With 50000 of 200000 bytes received the fraction is 0.25.
                float fraction = float(received) / float(expected);
                dispatch_async(dispatch_get_main_queue(), [progress, fraction] { progress(fraction); });
            };
            // The operation is kept so that cancelAnyLoading can reach it, and the callback drops
            // it once the load has ended.
            webOperation_ = ImageDownloader::sharedDownloader()->loadImageWithURL(
                url, 0, onProgress,
                [weak, deliver](const Bytes* data, const Ref<NSError>& error, ImageCacheType, const std::string&) {
                    if (auto self = weak.lock()) self->webOperation_ = nullptr;
                    Ref<UIImage> image = data ? UIImage::imageWithData(*data) : nullptr;
                    // Bytes that do not decode to an image count as unfinished, even when there is
                    // no error.
                    deliver(image, error, image != nullptr);
                });
            return;
        }
        case Source::None:
            // Nothing to load from: no image, not finished.
            return imageLoadingComplete(nullptr, false, std::move(completed));
    }
}

// The image is read when the block runs, not when it is queued, so unloading the picture in
// between makes the completion receive null.
void VXPicture::imageLoadingComplete(const Ref<NSError>& error, bool finished, CompletionBlock completed) {
    Weak<VXPicture> weak = weakSelf<VXPicture>();
    dispatch_async(dispatch_get_main_queue(), [weak, error, finished, completed] {
        auto self = weak.lock();
        if (self && completed) completed(self->underlyingImage, error, finished);
    });
}

// Images in hand and local addresses count as present by their kind alone, without opening
// anything; a web picture is looked up in the disk cache.
bool VXPicture::imageExist() const {
    switch (source()) {
        case Source::Image:
        case Source::Library:
        case Source::File: return true;
        case Source::Web:
            return ImageCache::sharedImageCache()->diskImageExistsWithKey(
                ImageCache::cacheKeyForURL(photoURL_->absoluteString()));
        case Source::None: return false;
    }
    return false;
}

// Only a web load can be stopped. Library and file loads run on and still deliver their result.
void VXPicture::cancelAnyLoading() {
    if (webOperation_) webOperation_->cancel();
    webOperation_ = nullptr;
}
