/*
 * Gives the kit its own names for loading images into a view. The image-service versions pass
 * their arguments straight on, while the plain loader adapts the kit's shorter completion closure
 * to the one the web cache expects.
 */
#pragma once
// The kit's image-service loaders, and plain loaders without a suffix.
#include "foundation/common/UIImageView+Aliyun.h"
#include "platform/net/image/UIImageView+WebCache.h"

namespace UIImageView_Aliyun {
inline void vxck_setAliyunImageWithURL(const Ref<UIImageView>& view, const Ref<NSURL>& url, const Ref<UIImage>& placeholder,
                                       CGSize size, bool cut) {
    setAliyunImageWithURL(view, url, placeholder, size, cut);
}
inline void vxck_setAliyunImageWithURL(const Ref<UIImageView>& view, const Ref<NSURL>& url, const Ref<UIImage>& placeholder,
                                       CGSize size) {
    setAliyunImageWithURL(view, url, placeholder, size);
}
// Without a size, the choice is left to the shared overload that takes the same three arguments.
inline void vxck_setAliyunImageWithURL(const Ref<UIImageView>& view, const Ref<NSURL>& url, const Ref<UIImage>& placeholder) {
    setAliyunImageWithURL(view, url, placeholder);
}

using VXCKImageCompleted = std::function<void(const Ref<UIImage>& image, const Ref<NSError>& error, ImageCacheType cacheType)>;
inline void vxck_setImageWithURL(const Ref<UIImageView>& view, const Ref<NSURL>& url, const Ref<UIImage>& placeholder,
                                 VXCKImageCompleted completed = nullptr) {
    // Stays empty when the caller gave no closure, so no wrapper around an empty function is
    // handed on.
    UIImageView_WebCache::Completed done;
    if (completed)
        done = [completed](const Ref<UIImage>& image, const Ref<NSError>& error, ImageCacheType type, const std::string&) {
            completed(image, error, type);
        };
    // A null url still reaches the loader, as an empty string.
    UIImageView_WebCache::setImageWithURL(view, url ? url->absoluteString() : std::string(), placeholder, 0, std::move(done));
}
}  // namespace UIImageView_Aliyun
