/*
 * Shows a remote picture in two stacked image views, the placeholder below and the loaded picture
 * above. The URL forms all end in the three-argument setImageWithURL, which drops the previous
 * load and picture, puts up the placeholder and then reads the disk cache or starts a download.
 * Either way the result arrives in setImage, which swaps it in at once or fades it in. The
 * resizing forms only rewrite the address before taking the same path. image_ and operation tie
 * these steps together: they tell a late fade or a new request what is still current.
 */
#include "ui/widgets/AsynImageView.h"

#include <cstdio>

#include "platform/net/ImageCache.h"
#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIImage+utils.h"

namespace {
Ref<UIImageView> pictureView(CGRect frame) {
    auto view = make<UIImageView>(frame);
    view->setBackgroundColor(UIColor::clearColor());
    view->contentMode = UIViewContentModeScaleAspectFill;
    // Aspect fill scales the picture until it covers the view, so one dimension may overhang;
    // clipping cuts that off.
    view->setClipsToBounds(true);
    return view;
}
}  // namespace

void AsynImageView::didInit() {
    UIControl::didInit();
    setBackgroundColor(UIColor::clearColor());
    adjustsImageWhenHighlighted = true;
    defaultImageView = pictureView(bounds());
    // Added before imageView so that the picture fades in on top of the placeholder.
    addSubview(defaultImageView);
    imageView = pictureView(bounds());
    addSubview(imageView);
    // Off until addTarget turns it on, so a purely decorative picture does not take touches meant
    // for the view around it.
    userInteractionEnabled = false;
}

// Ends a download that has nowhere left to go. The load callback holds the view weakly, so a
// running download does not keep it from getting here.
AsynImageView::~AsynImageView() {
    if (operation) operation->cancel();
}

Ref<UIView> AsynImageView::maskView() {
    if (!maskView_) {
        maskView_ = make<UIView>(bounds());
        maskView_->setBackgroundColor(UIColor::colorWithWhite(0.2, 0.5));
        // Starts invisible, because cleanUp and layoutSubviews also make the overlay just by
        // asking for it.
        maskView_->setAlpha(0);
        maskView_->userInteractionEnabled = false;  // touches stay the control's
        addSubview(maskView_);
    }
    return maskView_;
}

Ref<UIActivityIndicatorView> AsynImageView::loadingWheel() {
    if (!loadingWheel_) {
        loadingWheel_ = make<UIActivityIndicatorView>(UIActivityIndicatorViewStyleWhiteLarge);
        // Layout makes the wheel even when showLoadingWheel is off; hidden while stopped, it then
        // stays out of sight.
        loadingWheel_->hidesWhenStopped = true;
        loadingWheel_->setCenter(imageView->center());
        addSubview(loadingWheel_);
    }
    return loadingWheel_;
}

void AsynImageView::setImage(const Ref<UIImage>& image) { setImage(image, false); }

void AsynImageView::setImage(const Ref<UIImage>& image, bool animated) {
    // Compares the objects, not the pixels. Setting the same picture again starts no second fade.
    if (image == image_) return;
    image_ = image;
    imageView->setImage(image);
    // The pressed look was made from the previous picture; cleared, it is made anew at the next
    // press.
    imageView->highlightedImage = nullptr;
    if (animated) {
        if (animations) {
            // The placeholder is not cleared on this path, so the closure has to call
            // finishAnimation once its own effect is over.
            animations(self<AsynImageView>());
        } else {
            imageView->setAlpha(0);
            // The completion holds the view weakly, so a half-second fade does not prolong its
            // life; the fade itself needs just the image view.
            Weak<AsynImageView> weak = self<AsynImageView>();
            UIView::animateWithDuration(
                0.5, [shown = imageView] { shown->setAlpha(1); },
                [weak, image](bool) {
                    // A picture set since then keeps the placeholder it brought.
                    if (auto me = weak.lock(); me && me->image_ == image) me->finishAnimation();
                });
        }
    } else {
        // Without a fade the placeholder goes at once, or it would show through transparent parts
        // of the picture.
        defaultImageView->setImage(nullptr);
        defaultImageView->setAlpha(0);
    }
    if (showLoadingWheel && loadingWheel_ && loadingWheel_->isAnimating()) loadingWheel_->stopAnimating();
}

void AsynImageView::setImageWithURL(const Ref<NSURL>& url) { setImageWithURL(url, nullptr); }

void AsynImageView::setImageWithURL(const Ref<NSURL>& url, const Ref<UIImage>& placeholder) {
    setImageWithURL(url, placeholder, true);
}

// Order matters here: the old load is cancelled first so that its result cannot replace what is
// set up below.
void AsynImageView::setImageWithURL(const Ref<NSURL>& newURL, const Ref<UIImage>& placeholder, bool async) {
    cancelCurrentImageLoad();
    // Also resets image_, without which setImage would ignore the same cached picture coming back
    // and leave the placeholder up.
    if (image_) cleanUp();
    // After cleanUp, which stops the wheel.
    if (showLoadingWheel) loadingWheel()->startAnimating();
    defaultImageView->setImage(placeholder);
    // An earlier picture left the placeholder view at alpha 0.
    defaultImageView->setAlpha(1);
    if (!newURL) {
        // Nothing to load: the placeholder stays and the wheel stops.
        if (loadingWheel_) loadingWheel_->stopAnimating();
        return;
    }
    url = newURL;
    const std::string& text = newURL->absoluteString();
    // A picture found on disk is shown without a fade, and setImage stops the wheel. If none is
    // found, the normal load below takes over.
    if (!async) {
        if (auto cached = ImageCache_UIImage::imageFromDiskCacheForKey(ImageCache::cacheKeyForURL(text))) {
            setImage(cached, false);
            return;
        }
    }
    Weak<AsynImageView> weak = self<AsynImageView>();
    operation = UIImageView_WebCache::loadImageWithURL(
        text, ImageDownloaderRetryFailed,
        [weak](const Ref<UIImage>& image, const Ref<NSError>&, ImageCacheType type, const std::string&) {
            auto me = weak.lock();
            if (!me) return;
            if (image) me->setImage(image, type != ImageCacheTypeMemory);
            // setImage stops the wheel for a picture that arrived; a failed load brings none, so
            // it must be stopped here too, with the placeholder left showing.
            if (me->loadingWheel_ && me->loadingWheel_->isAnimating()) me->loadingWheel_->stopAnimating();
            me->operation = nullptr;
        });
}

void AsynImageView::setAliyunImageWithURL(const Ref<NSURL>& url) { setAliyunImageWithURL(url, nullptr); }

void AsynImageView::setAliyunImageWithURL(const Ref<NSURL>& url, bool async) { setAliyunImageWithURL(url, nullptr, async); }

// Takes the size the picture view has at this moment, so call it once the view has its frame: at
// zero size the address would ask for 0 × 0 pixels.
void AsynImageView::setAliyunImageWithURL(const Ref<NSURL>& url, const Ref<UIImage>& placeholder) {
    setAliyunImageWithURL(url, placeholder, imageView->bounds().size);
}

void AsynImageView::setAliyunImageWithURL(const Ref<NSURL>& url, const Ref<UIImage>& placeholder, bool async) {
    setAliyunImageWithURL(url, placeholder, imageView->bounds().size, async);
}

void AsynImageView::setAliyunImageWithURL(const Ref<NSURL>& url, const Ref<UIImage>& placeholder, CGSize size) {
    setAliyunImageWithURL(url, placeholder, size, true);
}

void AsynImageView::setAliyunImageWithURL(const Ref<NSURL>& url, const Ref<UIImage>& placeholder, CGSize size, bool async) {
    setImageWithURL(aliyunURL(url, size), placeholder, async);
}

// Example: 100 × 50 points on a screen of scale 2 append "@0e_200w_100h_1c_0i_1o_90Q_1x.png". File
// URLs skip this because the suffix is a request to a server.
Ref<NSURL> AsynImageView::aliyunURL(const Ref<NSURL>& url, CGSize size) {
    if (!url || url->isFileURL()) return url;
    CGFloat scale = UIScreen::mainScreen()->scale();
    return NSURL::URLWithString(url->absoluteString() + aliyunSuffix(0, size.width * scale, size.height * scale));
}

// Fractions are cut off, not rounded: 187.5 points at scale 3 are 562.5 and give 562. The buffer
// holds the longest result: 26 fixed characters and three ints of up to 11 each make 59, plus the
// terminator.
std::string AsynImageView::aliyunSuffix(int edge, CGFloat width, CGFloat height) {
    char suffix[96];
    std::snprintf(suffix, sizeof suffix, "@%de_%dw_%dh_1c_0i_1o_90Q_1x.png", edge, static_cast<int>(width),
                  static_cast<int>(height));
    return suffix;
}

void AsynImageView::cancelCurrentImageLoad() {
    if (operation) operation->cancel();
    operation = nullptr;
}

// Empties the picture side and leaves the placeholder view as it is; setImageWithURL sets that
// itself afterwards.
void AsynImageView::cleanUp() {
    cancelCurrentImageLoad();
    image_ = nullptr;
    imageView->setImage(nullptr);
    imageView->highlightedImage = nullptr;
    maskView()->setAlpha(0);
    if (loadingWheel_) loadingWheel_->stopAnimating();
}

void AsynImageView::finishAnimation() {
    defaultImageView->setImage(nullptr);
    defaultImageView->setAlpha(0);
}

void AsynImageView::setContentMode(UIViewContentMode mode) { imageView->contentMode = mode; }

void AsynImageView::setHighlighted(bool highlighted) {
    UIControl::setHighlighted(highlighted);
    if (!adjustsImageWhenHighlighted) return;
    if (highlighted) {
        // The pressed copies are made at the first press, and just for a view that is visible and
        // has a picture; imageView's copy is reused until setImage or cleanUp clears it.
        for (const auto& view : {imageView, defaultImageView})
            if (view->alpha() != 0 && !view->highlightedImage && view->image())
                view->highlightedImage = UIImage_utils::highlightImage(view->image());
    }
    imageView->highlighted = highlighted;
    defaultImageView->highlighted = highlighted;
}

// The subviews get their frames by hand on each pass. The wheel comes last because its centre is
// read from imageView's new frame.
void AsynImageView::layoutSubviews() {
    UIControl::layoutSubviews();
    defaultImageView->setFrame(bounds());
    imageView->setFrame(bounds());
    maskView()->setFrame(bounds());
    loadingWheel()->setCenter(imageView->center());
}
