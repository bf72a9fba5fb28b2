#pragma once
// One request for a local chat picture: scaled to twice the view's size (stretched), kept as
// a JPEG in the chat image folder under a name made from the picture's stable path and the
// size, and set on the view on the main thread. Runs on the cache's queue.

#include <string>

#include "platform/foundation/threads/NSOperationQueue.h"
#include "platform/uikit/CGGeometry.h"

class UIImage;
class UIImageView;

class LoadLocalImageOperation : public NSOperation {
public:
    LoadLocalImageOperation(std::string fileUrl, CGSize size, const Ref<UIImageView>& imageView)
        : fileUrl(std::move(fileUrl)),
          size(size),
          imageView(imageView) {}

    const std::string fileUrl;
    const CGSize size;
    const Weak<UIImageView> imageView;

    void main() override;
    // The picture at the path stretched to twice the size in pixels; nothing when it cannot be read.
    static Ref<UIImage> getNewImage(const std::string& path, CGSize size);
    static std::string getStringWithStringByMD5(const std::string& text);
    // The path without the application's container folder, whose name changes with updates.
    static std::string stablePath(const std::string& path);
    // The cache file's name for a picture path and a size.
    static std::string cacheNameFor(const std::string& path, CGSize size);
};
