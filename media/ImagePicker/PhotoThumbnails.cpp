/*
 * Answers each thumbnail request from a bounded store, or queues the caller while the worker makes
 * the picture. made() then runs on the main queue, stores the result and calls everyone who
 * waited. The containers are touched on the main thread alone, so they have no lock.
 */
#include "media/ImagePicker/PhotoThumbnails.h"

#include <utility>

Ref<UIImage> PhotoThumbnails::thumbnailFor(const Ref<ALAsset>& asset, Ready ready) {
    if (!asset) return nullptr;
    const std::string& path = asset->path();
    if (auto it = kept_.find(path); it != kept_.end()) {
        uses_.splice(uses_.begin(), uses_, it->second.use);
        return it->second.image;
    }
    // Only the first ask for a path starts work; later ones just add their callback, so three asks
    // cost one decode.
    auto [waiting, first] = waiting_.try_emplace(path);
    if (ready) waiting->second.push_back(std::move(ready));
    if (!first) return nullptr;
    Weak<PhotoThumbnails> weak = weakSelf<PhotoThumbnails>();
    dispatch_async(worker_, [weak, asset] {
        if (weak.expired()) return;
        auto image = asset->thumbnail();
        dispatch_async(dispatch_get_main_queue(), [weak, asset, image] {
            if (auto me = weak.lock()) me->made(asset->path(), image);
        });
    });
    return nullptr;
}

void PhotoThumbnails::made(const std::string& path, const Ref<UIImage>& image) {
    if (image && maxCount_ > 0) {
        uses_.push_front(path);
        kept_[path] = Entry{image, uses_.begin()};
        while (kept_.size() > maxCount_) {
            kept_.erase(uses_.back());
            uses_.pop_back();
        }
    }
    auto it = waiting_.find(path);
    if (it == waiting_.end()) return;
    // Moved out and erased before the calls, because a callback may ask for a thumbnail and so
    // change waiting_.
    auto readies = std::move(it->second);
    waiting_.erase(it);
    for (auto& ready : readies) ready(image);
}
