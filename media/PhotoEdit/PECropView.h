#pragma once
// The crop editor's view: the image shown whole (aspect fit, 20 points in from the edges)
// under a crop rectangle that can be set in the view's or the image's coordinates, locked to
// an aspect ratio (height / width), and read back as the cropped image.

#include "platform/uikit/images/UIImageView.h"

class PECropView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;

    const Ref<UIImage>& image() const { return image_; }
    void setImage(const Ref<UIImage>& image);
    // A rotation gesture turns the crop; this platform offers no rotation recogniser, so the
    // flag is kept and the rotation stays the identity.
    bool rotationGestureEnabled = true;
    CGFloat lockedAspectRatio() const { return lockedAspectRatio_; }
    void setLockedAspectRatio(CGFloat ratio);
    bool keepingAspectRatio = false;

    // In the view's coordinates.
    CGRect cropRect() const { return cropRect_; }
    void setCropRect(CGRect rect);
    // In the image's coordinates (points of the upright image).
    void setImageCropRect(CGRect rect);
    CGRect zoomedCropRect() const;
    CGAffineTransform rotation() const { return CGAffineTransformIdentity; }
    Ref<UIImage> croppedImage() const;
    void resetCropRect();
    void resetCropRectAnimated(bool animated);

    // Where the image is shown, and its points per image point.
    CGRect imageFrame() const;

    void layoutSubviews() override;

private:
    CGFloat scale() const;
    Ref<UIImage> image_;
    Ref<UIImageView> imageView_;
    CGRect cropRect_ = CGRectZero;
    CGFloat lockedAspectRatio_ = 0;
};
