/*
 * Fits an image inside the view and keeps a crop rectangle over it, stored in the view's
 * coordinates. imageFrame() and scale() link the two systems: setImageCropRect multiplies by the
 * scale on the way in, and zoomedCropRect divides by it on the way out for croppedImage. Both are
 * worked out afresh from the current bounds while cropRect_ is stored, so set a rectangle once the
 * view has its final size.
 */
#include "media/PhotoEdit/PECropView.h"

#include <algorithm>

#include "media/Category/UIImage+imagePickerOrientation.h"
#include "platform/uikit/drawing/UIColor.h"

namespace {
constexpr CGFloat kMargin = 20;
}

void PECropView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::blackColor());
    imageView_ = make<UIImageView>(CGRectZero);
    addSubview(imageView_);
}

CGFloat PECropView::scale() const {
    if (!image_) return 1;
    CGSize s = image_->size(), b = bounds().size;
    // Falling back to 1 keeps the divisions in zoomedCropRect defined. Otherwise the tighter axis
    // decides: a 1000 x 500 image in a 400 x 600 view gives min(360 / 1000, 560 / 500) = 0.36,
    // shown as 360 x 180 at (20, 210).
    if (s.width <= 0 || s.height <= 0 || b.width <= 2 * kMargin || b.height <= 2 * kMargin) return 1;
    return std::min((b.width - 2 * kMargin) / s.width, (b.height - 2 * kMargin) / s.height);
}

CGRect PECropView::imageFrame() const {
    if (!image_) return CGRectZero;
    CGFloat k = scale();
    CGSize s{image_->size().width * k, image_->size().height * k}, b = bounds().size;
    return {{(b.width - s.width) / 2, (b.height - s.height) / 2}, s};
}

void PECropView::setImage(const Ref<UIImage>& image) {
    image_ = image;
    imageView_->setImage(image);
    resetCropRect();
}

void PECropView::layoutSubviews() {
    UIView::layoutSubviews();
    imageView_->setFrame(imageFrame());
}

void PECropView::setCropRect(CGRect rect) {
    CGRect f = imageFrame();
    // Clipping to the image keeps empty borders out of the cropped picture; with no image there is
    // nothing to clip to.
    cropRect_ = image_ ? CGRectIntersection(rect, f) : rect;
}

void PECropView::setImageCropRect(CGRect r) {
    CGRect f = imageFrame();
    CGFloat k = scale();
    setCropRect({{f.origin.x + r.origin.x * k, f.origin.y + r.origin.y * k}, {r.size.width * k, r.size.height * k}});
}

CGRect PECropView::zoomedCropRect() const {
    CGRect f = imageFrame();
    CGFloat k = scale();
    return {{(cropRect_.origin.x - f.origin.x) / k, (cropRect_.origin.y - f.origin.y) / k},
            {cropRect_.size.width / k, cropRect_.size.height / k}};
}

void PECropView::setLockedAspectRatio(CGFloat ratio) {
    lockedAspectRatio_ = ratio;
    if (ratio <= 0) return;
    CGRect r = cropRect_, f = imageFrame();
    CGFloat w = r.size.width, h = w * ratio;
    // The width is kept unless the height it needs exceeds the image's: at ratio 1, a 360 x 180
    // crop on an image shown 180 high becomes 180 x 180.
    if (h > f.size.height) h = f.size.height, w = h / ratio;
    CGPoint c{CGRectGetMidX(r), CGRectGetMidY(r)};
    CGRect locked{{c.x - w / 2, c.y - h / 2}, {w, h}};
    // Slide it back inside the image.
    locked.origin.x = std::clamp(locked.origin.x, f.origin.x, std::max(f.origin.x, CGRectGetMaxX(f) - w));
    // std::max keeps the upper limit from falling below the lower one, which std::clamp does not
    // allow.
    locked.origin.y = std::clamp(locked.origin.y, f.origin.y, std::max(f.origin.y, CGRectGetMaxY(f) - h));
    cropRect_ = locked;
}

Ref<UIImage> PECropView::croppedImage() const {
    if (!image_) return nullptr;
    CGRect z = zoomedCropRect();
    CGSize s = image_->size();
    // Drawing the whole image shifted by minus the crop's origin, on a canvas of the crop's size,
    // leaves just the crop.
    return UIImage_imagePickerOrientation::drawInContext(image_, z.size, {{-z.origin.x, -z.origin.y}, s});
}

void PECropView::resetCropRect() { cropRect_ = imageFrame(); }
void PECropView::resetCropRectAnimated(bool) { resetCropRect(); }
