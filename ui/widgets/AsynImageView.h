#pragma once
// The standard remote picture: a control that shows its placeholder at once, loads the picture
// through the image downloader (memory and disk cache), fades it in over the placeholder (not
// when it came from memory), may turn a loading wheel meanwhile and darkens while pressed. The
// resizing form asks the picture service for a copy of the view's own pixel size.

#include <functional>
#include <string>

#include "platform/foundation/NSURL.h"
#include "platform/uikit/controls/UIActivityIndicatorView.h"
#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/images/UIImageView.h"

class ImageLoadOperation;

class AsynImageView : public UIControl {
public:
    using UIControl::UIControl;
    ~AsynImageView() override;
    void didInit() override;

    // Above defaultImageView: shows the loaded picture.
    Ref<UIImageView> imageView;
    // Shows the placeholder.
    Ref<UIImageView> defaultImageView;
    // The picture last set.
    Ref<UIImage> image() const { return image_; }
    // The URL last asked for.
    Ref<NSURL> url;
    bool showLoadingWheel = false;
    bool adjustsImageWhenHighlighted = true;
    // Replaces the standard fade-in when set.
    std::function<void(const Ref<AsynImageView>&)> animations;
    // The dimming overlay and the wheel, made and added on top when first asked for.
    Ref<UIView> maskView();
    Ref<UIActivityIndicatorView> loadingWheel();
    // The running download.
    Ref<ImageLoadOperation> operation;

    void setImage(const Ref<UIImage>& image);
    void setImage(const Ref<UIImage>& image, bool animated);
    void setImageWithURL(const Ref<NSURL>& url);
    void setImageWithURL(const Ref<NSURL>& url, const Ref<UIImage>& placeholder);
    // With async off a picture in the disk cache is read at once, on this thread.
    void setImageWithURL(const Ref<NSURL>& url, const Ref<UIImage>& placeholder, bool async);
    void setAliyunImageWithURL(const Ref<NSURL>& url);
    void setAliyunImageWithURL(const Ref<NSURL>& url, bool async);
    void setAliyunImageWithURL(const Ref<NSURL>& url, const Ref<UIImage>& placeholder);
    void setAliyunImageWithURL(const Ref<NSURL>& url, const Ref<UIImage>& placeholder, bool async);
    void setAliyunImageWithURL(const Ref<NSURL>& url, const Ref<UIImage>& placeholder, CGSize size);
    // The picture cut to `size` points × the screen's scale; a file URL goes unchanged.
    void setAliyunImageWithURL(const Ref<NSURL>& url, const Ref<UIImage>& placeholder, CGSize size, bool async);
    // The address of the copy of `url` cut to `size` points on this screen; none for none.
    static Ref<NSURL> aliyunURL(const Ref<NSURL>& url, CGSize size);
    // The picture service's suffix asking for a copy of width × height pixels; `edge` is its
    // "e" field (0 for this view, 1 for banners).
    static std::string aliyunSuffix(int edge, CGFloat width, CGFloat height);

    void cancelCurrentImageLoad();
    void cleanUp();
    void finishAnimation();

    // A target makes the view take touches.
    template <class T> void addTarget(const Ref<T>& target, void (T::*action)(), UIControlEvents events) {
        userInteractionEnabled = true;
        UIControl::addTarget(target, action, events);
    }
    template <class T, class S> void addTarget(const Ref<T>& target, void (T::*action)(const Ref<S>&), UIControlEvents events) {
        userInteractionEnabled = true;
        UIControl::addTarget(target, action, events);
    }
    // The content mode of the picture (the placeholder keeps its own).
    void setContentMode(UIViewContentMode mode);
    void setHighlighted(bool highlighted) override;
    void layoutSubviews() override;

private:
    Ref<UIImage> image_;
    Ref<UIView> maskView_;
    Ref<UIActivityIndicatorView> loadingWheel_;
};
