#pragma once
// The photo picker's thumbnails. Making one reads the photo's file, decodes it, turns it upright
// and scales it: too slow for the main thread once a grid shows a few dozen photos. A worker of
// its own makes them, one at a time, and each is handed to the main queue when it is ready; made
// ones are kept by the photo's path, a bounded number, the least recently used going first.
// Used on the main thread.

#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/foundation/threads/Dispatch.h"
#include "platform/media/ALAsset.h"

class PhotoThumbnails : public NSObject {
public:
    // 150-pixel squares of 88 KB each: about 8.4 MB of rasters, three screens of the grid.
    static constexpr size_t kMaxCount = 96;
    using Ready = std::function<void(const Ref<UIImage>&)>;

    explicit PhotoThumbnails(size_t maxCount = kMaxCount) : maxCount_(maxCount) {}

    // The kept thumbnail of the photo, at once; otherwise nil, and `ready` is called on the main
    // queue once it is made (with nil when the file no longer decodes). Asks for a photo that is
    // being made wait for that one.
    Ref<UIImage> thumbnailFor(const Ref<ALAsset>& asset, Ready ready);
    size_t count() const { return kept_.size(); }
    size_t maxCount() const { return maxCount_; }

private:
    void made(const std::string& path, const Ref<UIImage>& image);
    struct Entry {
        Ref<UIImage> image;
        std::list<std::string>::iterator use;
    };
    size_t maxCount_;
    dispatch_queue_t worker_ = dispatch_queue_create("photo.thumbnails");
    std::unordered_map<std::string, Entry> kept_;
    std::list<std::string> uses_;  // most recently used first
    std::unordered_map<std::string, std::vector<Ready>> waiting_;
};
