#pragma once
// Shows an image (or its highlighted image), sized by its content mode; can cycle through
// animation images on the platform clock.

#include <vector>

#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/views/UIView.h"

class UIImageView : public UIView {
public:
    UIImageView();
    explicit UIImageView(CGRect frame);
    // initWithImage: sized to the image.
    explicit UIImageView(const Ref<UIImage>& image);
    UIImageView(const Ref<UIImage>& image, const Ref<UIImage>& highlightedImage);
    ~UIImageView() override;

    Ref<UIImage> image() const { return image_; }
    virtual void setImage(const Ref<UIImage>& image);
    Ref<UIImage> highlightedImage;
    bool highlighted = false;
    // The image shown now: the current animation frame, else the highlighted or plain image.
    Ref<UIImage> displayedImage() const;

    std::vector<Ref<UIImage>> animationImages;
    std::vector<Ref<UIImage>> highlightedAnimationImages;
    double animationDuration = 0;   // 0: 1/30 s a frame
    long animationRepeatCount = 0;  // 0: for ever
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }
    size_t currentFrame() const { return frame_; }

    CGSize sizeThatFits(CGSize size) override;
    CGSize intrinsicContentSize() override;

private:
    void tick();
    Ref<UIImage> image_;
    bool animating_ = false;
    size_t frame_ = 0;
    long ticks_ = 0;
    Ref<NSObject> timer_;
};
