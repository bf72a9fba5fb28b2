#pragma once
// Pictures from the image service: the size suffix it reads from the URL, and loading a view.
#include <string>

#include "platform/foundation/NSURL.h"
#include "platform/uikit/images/UIImageView.h"

namespace detail {
// The suffix "@<w>w_<h>h_1o", then "_<s>x" for a screen scale s of 2 or more, then "_1e_1c"
// when cut; sizes and scale have their fractions dropped.
std::string imageServiceSuffix(CGSize size, CGFloat screenScale, bool cut);
// The address with the suffix placed before the extension (or before the query when the last
// component has no extension).
std::string imageServiceURLText(const std::string& absolute, const std::string& suffix);
// No URL: the placeholder is shown. A file URL: the file's image. Otherwise the suffixed URL
// through the image downloader, retrying URLs that failed before.
void setImageServiceImage(const Ref<UIImageView>& view, const Ref<NSURL>& url, const Ref<UIImage>& placeholder, CGSize size,
                          bool cut);
}  // namespace detail
