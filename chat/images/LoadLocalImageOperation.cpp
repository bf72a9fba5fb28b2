/*
 * Produces a scaled copy of one local picture and puts it on a view. main works out the cache
 * file's name, uses that file if it can be read, and otherwise scales the original and writes the
 * file. The view is held weakly throughout, so if it goes away the work still fills the cache.
 */
#include "chat/images/LoadLocalImageOperation.h"

#include <filesystem>
#include <fmt/format.h>

#include "chat/files/VXChatFileCacheManager.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/drawing/UIGraphics.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/images/UIImageView.h"

std::string LoadLocalImageOperation::getStringWithStringByMD5(const std::string& text) { return md5Hex(text); }

// Keeps "Application" but drops the folder after it: "/Data/Application/1A2B/Documents/a.jpg"
// becomes "/Data/Application/Documents/a.jpg". Empty parts vanish, so doubled and trailing slashes
// make no difference.
std::string LoadLocalImageOperation::stablePath(const std::string& path) {
    std::string stable;
    bool skipNext = false;
    size_t start = 0;
    // start may equal the length after a trailing slash; substr then yields an empty part and the
    // loop ends.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) {
            if (skipNext) skipNext = false;
            else stable += "/" + part;
            if (part == "Application") skipNext = true;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return stable;
}

std::string LoadLocalImageOperation::cacheNameFor(const std::string& path, CGSize size) {
    // The size is part of the hashed text, so one picture shown at two sizes has two cache files.
    return getStringWithStringByMD5(fmt::format("{}/{:f}/{:f}", stablePath(path), size.width, size.height)) + ".jpg";
}

Ref<UIImage> LoadLocalImageOperation::getNewImage(const std::string& path, CGSize size) {
    auto picture = UIImage::imageWithContentsOfFile(path);
    if (!picture || size.width <= 0 || size.height <= 0) return nullptr;
    // A view of 60 by 80 gets 120 by 160 pixels; the context's scale of 1 makes its units pixels.
    const CGSize pixels{size.width * 2, size.height * 2};
    UIGraphicsBeginImageContextWithOptions(pixels, false, 1);
    UIGraphicsDrawImage(picture, {0, 0, pixels.width, pixels.height});
    auto scaled = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return scaled;
}

void LoadLocalImageOperation::main() {
    // The only look at the cancel flag: once past it, the load runs to its end.
    if (isCancelled()) return;
    auto url = NSURL::URLWithString(fileUrl);
    // Text that is not a file URL is taken as a plain path.
    const std::string path = url && url->isFileURL() ? url->path() : fileUrl;
    auto cachePath = VXChatFileCacheManager::imageCachePathWithName(cacheNameFor(path, size));
    if (!cachePath) return;
    Ref<UIImage> image;
    std::error_code error;
    // A cache file that cannot be decoded leaves the image null, so it is made again and
    // overwritten below.
    if (std::filesystem::is_regular_file(*cachePath, error)) image = UIImage::imageWithContentsOfFile(*cachePath);
    if (!image) {
        image = getNewImage(path, size);
        // An unreadable picture leaves no cache file behind, so a later request tries again.
        if (!image) return;
        (void)NSDataWriteToFile(UIImageJPEGRepresentation(image, 1.0), *cachePath, true);
    }
    Weak<UIImageView> target = imageView;
    auto show = [target, image] {
        if (auto view = target.lock()) view->setImage(image);
    };
    // Queued to the main thread rather than waited for, so a queue that goes down with the
    // process never waits on a main thread that is taking it down.
    if (NSThread::isMainThread()) show();
    else dispatch_async(dispatch_get_main_queue(), show);
}
