#pragma once
// Loading a URL into an image view and fading it in. The view's current URL is the one the
// image downloader records on it; a view asked not to be visible loads only from memory.
#include <functional>
#include <string>

#include "platform/uikit/images/UIImageView.h"

namespace UIImageView_LazyLoad {
void setLazyLoadURL(const Ref<UIImageView>& view, const std::string& url, const std::string& placeholderImage);
void setLazyLoadURL(const Ref<UIImageView>& view, const std::string& url, bool isVisible, const std::string& placeholderImage);
// The view is left at alpha 0 until the image arrives for this URL; then `animateBlock` runs.
void setLazyLoadURL(const Ref<UIImageView>& view, const std::string& url, bool isVisible, const std::string& placeholderImage,
                    const std::function<void()>& animateBlock);
}  // namespace UIImageView_LazyLoad
