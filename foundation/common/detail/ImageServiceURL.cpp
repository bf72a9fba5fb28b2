#include "foundation/common/detail/ImageServiceURL.h"

#include <cstdio>

#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/UIScreen.h"

namespace detail {

std::string imageServiceSuffix(CGSize size, CGFloat screenScale, bool cut) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "@%ldw_%ldh_1o", static_cast<long>(size.width), static_cast<long>(size.height));
    std::string suffix = buf;
    long scale = static_cast<long>(screenScale);
    if (scale >= 2) {
        std::snprintf(buf, sizeof buf, "_%ldx", scale);
        suffix += buf;
    }
    if (cut) suffix += "_1e_1c";
    return suffix;
}

std::string imageServiceURLText(const std::string& a, const std::string& suffix) {
    size_t slash = a.rfind('/');
    std::string last = slash == std::string::npos ? a : a.substr(slash + 1);
    size_t dot = last.rfind('.');
    std::string ext = dot == std::string::npos ? std::string() : "." + last.substr(dot + 1);
    size_t q = a.find('?');
    if (q == std::string::npos) return a + suffix + ext;
    if (!ext.empty()) return a.substr(0, q) + suffix + ext;
    return a.substr(0, q) + suffix + a.substr(q);
}

void setImageServiceImage(const Ref<UIImageView>& view, const Ref<NSURL>& url, const Ref<UIImage>& placeholder, CGSize size,
                          bool cut) {
    if (!view) return;
    if (!url) {
        view->setImage(placeholder);
        return;
    }
    if (url->isFileURL()) {
        view->setImage(UIImage::imageWithContentsOfFile(url->path()));
        return;
    }
    std::string suffix = imageServiceSuffix(size, UIScreen::mainScreen()->scale(), cut);
    UIImageView_WebCache::setImageWithURL(view, imageServiceURLText(url->absoluteString(), suffix), placeholder,
                                          ImageDownloaderRetryFailed);
}

}  // namespace detail
