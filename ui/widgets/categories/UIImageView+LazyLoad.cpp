/*
 * Fades an image view in once the image for its URL has loaded. The shorter overloads fill in
 * defaults, a visible view and a quarter-second fade, and end in the last one, which decides
 * whether to load.
 */
#include "ui/widgets/categories/UIImageView+LazyLoad.h"

#include "platform/net/ImageCache.h"
#include "platform/net/image/UIImageView+WebCache.h"

namespace UIImageView_LazyLoad {
void setLazyLoadURL(const Ref<UIImageView>& view, const std::string& url, const std::string& placeholderImage) {
    setLazyLoadURL(view, url, true, placeholderImage);
}

void setLazyLoadURL(const Ref<UIImageView>& view, const std::string& url, bool isVisible, const std::string& placeholderImage) {
    Weak<UIImageView> weak = view;
    // Held weakly, so the block waiting for a load does not keep the view alive.
    setLazyLoadURL(view, url, isVisible, placeholderImage, [weak] {
        if (auto shown = weak.lock()) UIView::animateWithDuration(0.25, [shown] { shown->setAlpha(1); });
    });
}

void setLazyLoadURL(const Ref<UIImageView>& view, const std::string& url, bool isVisible, const std::string& placeholderImage,
                    const std::function<void()>& animateBlock) {
    if (!view) return;
    // Repeating the recorded URL returns before alpha is zeroed, so a shown image does not vanish.
    if (!url.empty() && UIImageView_WebCache::imageURL(view) == url) return;
    view->setAlpha(0);
    if (!isVisible && !ImageCache_UIImage::imageFromMemoryCacheForKey(ImageCache::cacheKeyForURL(url))) return;
    // Stored cookies go along: the downloader's requests carry them.
    UIImageView_WebCache::setImageWithURL(
        view, url, UIImage::imageNamed(placeholderImage), 0,
        [url, animateBlock](const Ref<UIImage>&, const Ref<NSError>& error, ImageCacheType, const std::string& loaded) {
            // On an error the view stays at alpha 0, placeholder included.
            if (error || loaded != url) return;
            if (animateBlock) animateBlock();
        });
}
}  // namespace UIImageView_LazyLoad
