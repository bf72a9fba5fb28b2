#include "pay/sdk/ui/UIImage+vxp.h"

#include "foundation/kit/categories/UIImage+VXCKUitls.h"

namespace UIImage_vxp {

Ref<UIImage> vxp_imageWithColor(const Ref<UIColor>& color) { return vxp_imageWithColor(color, {1, 1}); }

Ref<UIImage> vxp_imageWithColor(const Ref<UIColor>& color, CGSize size) {
    return UIImage_VXCKUitls::vxck_imageWithColor(color, size);
}

Ref<UIImage> vxp_imageNamed(const std::string& name) { return UIImage::imageNamed("pay-iOS.bundle/" + name); }

Ref<UIImage> vxp_imageToSize(const Ref<UIImage>& image, CGSize size) { return UIImage_VXCKUitls::vxck_imageToSize(image, size); }

Ref<UIImage> vxp_grayImage(const Ref<UIImage>& image) {
    if (!image || image->size().width < 1 || image->size().height < 1) return nullptr;
    return UIImage_VXCKUitls::vxck_grayImage(image);
}

Ref<UIImage> vxp_imageWithRenderingOriginal(const Ref<UIImage>& image) {
    return UIImage_VXCKUitls::vxck_imageWithRenderingOriginal(image);
}

}  // namespace UIImage_vxp
