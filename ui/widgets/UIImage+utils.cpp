/*
 * Hands on just the rectangle's size to the shared colour fill; its origin plays no part.
 */
#include "ui/widgets/UIImage+utils.h"

#include "foundation/kit/UIImage+VXCKUitls.h"

namespace UIImage_utils {
Ref<UIImage> buttonImageFromColor(const Ref<UIColor>& color, CGRect frame) {
    return UIImage_VXCKUitls::vxck_imageWithColor(color, frame.size);
}
}  // namespace UIImage_utils
