/*
 * Loads a GIF by resource name and reports it as playing while image and window are both set.
 */
#include "ui/base/detail/GIFImageView.h"

#include "platform/uikit/UIWindow.h"

Ref<UIImage> GIFImageView::gifImageNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    return UIImage::imageNamed(name);
}

bool GIFImageView::isPlaying() const { return image() != nullptr && window() != nullptr; }
