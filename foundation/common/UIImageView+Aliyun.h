#pragma once
// Pictures from the image service, asked for at the size they are shown.
#include "foundation/common/detail/ImageServiceURL.h"

namespace UIImageView_Aliyun {
inline void setAliyunImageWithURL(const Ref<UIImageView>& view, const Ref<NSURL>& url, const Ref<UIImage>& placeholder,
                                  CGSize size, bool cut) {
    ::detail::setImageServiceImage(view, url, placeholder, size, cut);
}
inline void setAliyunImageWithURL(const Ref<UIImageView>& view, const Ref<NSURL>& url, const Ref<UIImage>& placeholder,
                                  CGSize size) {
    if (view) view->contentMode = UIViewContentModeScaleAspectFill;
    ::detail::setImageServiceImage(view, url, placeholder, size, false);
}
inline void setAliyunImageWithURL(const Ref<UIImageView>& view, const Ref<NSURL>& url, const Ref<UIImage>& placeholder) {
    ::detail::setImageServiceImage(view, url, placeholder, view ? view->frame().size : CGSizeZero, false);
}
}  // namespace UIImageView_Aliyun
