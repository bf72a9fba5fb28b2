/*
 * Shows one picture as a zoomable page, with a thumbnail, a progress ring or a failure image
 * standing in until it arrives. setPhoto starts the load, and its completion leads to displayImage
 * or displayImageFailure; setThumbPhoto may fill the page earlier. displayingImage_ records that
 * the full picture is up, which blocks a second display until prepareForReuse clears it. Sizes
 * come from fit(), so zoom scale 1 means the fitted picture and not its natural size. Taps on the
 * picture and around it end in the same handlers.
 */
#include "media/PictureBrowser/VXZoomingScrollView.h"

#include <cmath>

#include <fmt/core.h>

#include "media/PictureBrowser/VXCaptionView.h"
#include "media/PictureBrowser/VXPictueBrowser.h"
#include "media/PictureBrowser/VXPicture.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/text/UIFont.h"

namespace {
// With all four margins flexible, a centred view keeps its size and stays roughly centred when the
// page is resized.
constexpr auto kFlexibleMargins = UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin |
                                  UIViewAutoresizingFlexibleTopMargin | UIViewAutoresizingFlexibleBottomMargin;

// Floored halves in single precision, as the page centres everything.
CGFloat centred(CGFloat outer, CGFloat inner) { return CGFloat(std::floor(float((outer - inner) / 2))); }
}  // namespace

void VXZoomingScrollView::didInit() {
    UIScrollView::didInit();
    index = kNoIndex;
    // Subview order matters: the tap view lies at the bottom, so it receives only the touches that
    // miss the picture, and the progress ring lies on top.
    tapView = make<VXTapDetectingView>(bounds());
    tapView->tapDelegate = weakSelf<VXZoomingScrollView>();
    tapView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    tapView->setBackgroundColor(UIColor::blackColor());
    addSubview(tapView);

    photoImageView = make<VXTapDetectingImageView>(CGRectZero);
    photoImageView->tapDelegate = weakSelf<VXZoomingScrollView>();
    photoImageView->setClipsToBounds(true);
    photoImageView->autoresizingMask = kFlexibleMargins;
    photoImageView->contentMode = UIViewContentModeScaleAspectFill;
    photoImageView->setBackgroundColor(UIColor::clearColor());
    addSubview(photoImageView);

    loadingIndicator = make<VXCircularProgressView>(CGRect{{140, 30}, {40, 40}});
    // Lets touches pass through the ring to the picture or the tap view beneath.
    loadingIndicator->userInteractionEnabled = false;
    loadingIndicator->innerTintColor = UIColor::colorWithWhite(150 / 255.0, 0.8);
    loadingIndicator->trackTintColor = UIColor::colorWithWhite(100 / 255.0, 0.8);
    loadingIndicator->progressTintColor = UIColor::whiteColor();
    loadingIndicator->progressLabel->setFont(UIFont::systemFontOfSize(12));
    loadingIndicator->progressLabel->textColor = UIColor::whiteColor();
    loadingIndicator->thicknessRatio = 0.2;
    loadingIndicator->roundedCorners = false;
    loadingIndicator->setBackgroundColor(UIColor::clearColor());
    loadingIndicator->autoresizingMask = kFlexibleMargins;
    addSubview(loadingIndicator);

    setBackgroundColor(UIColor::blackColor());
    // The page is its own scroll delegate, which is how scrollViewDidScroll below gets called.
    setDelegate(weakSelf<VXZoomingScrollView>());
    showsHorizontalScrollIndicator = false;
    showsVerticalScrollIndicator = false;
    decelerationRate = UIScrollViewDecelerationRateFast;
    autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
}

// Shrinks an image to fit but never enlarges it, and centres it on whichever axis has room left. A
// 640x480 image in 320x480 gets factor 0.5 and a 320x240 frame at (0, 120); a 100x100 image keeps
// factor 1 and sits at (110, 190). An image with a zero side skips the division and keeps factor
// 1.
VXZoomingScrollView::Fit VXZoomingScrollView::fit(CGSize b, CGSize i) {
    CGFloat f = 1;
    if ((i.width > b.width || i.height > b.height) && i.width > 0 && i.height > 0)
        f = std::min(b.width / i.width, b.height / i.height);
    CGSize s{i.width * f, i.height * f};
    CGPoint o{s.width < b.width ? centred(b.width, s.width) : 0, s.height < b.height ? centred(b.height, s.height) : 0};
    return {f, {o, s}};
}

CGFloat VXZoomingScrollView::maxZoomFor(CGFloat f) const {
    bool pad = UIDevice::currentDevice()->userInterfaceIdiom() == UIUserInterfaceIdiomPad;
    // Dividing by the fit factor makes the limit relative to the natural size. With a factor of
    // 0.5 on a phone the limit is 6, so a 640-wide image shown at 320 can grow to 1920, three
    // times its own width. The factor must not be 0.
    return (pad ? 4 : 3) / f;
}

// Returns the page to an empty state before it takes another picture. Passing null to setPhoto
// cancels a web load and clears photo_, so a late completion no longer matches. The image and
// displayingImage_ must be cleared too, or the next thumbnail and the next full picture would be
// refused.
void VXZoomingScrollView::prepareForReuse() {
    imageDidLoadBlock = nullptr;
    hideImageFailure();
    setPhoto(nullptr);
    thumbPhoto_ = nullptr;
    captionView.reset();
    photoImageView->setImage(nullptr);
    displayingImage_ = false;
    index = kNoIndex;
}

void VXZoomingScrollView::setThumbPhoto(const Ref<VXPicture>& thumb) {
    thumbPhoto_ = thumb;
    if (!thumb) return;
    Weak<VXZoomingScrollView> weak = weakSelf<VXZoomingScrollView>();
    // Asks for local data only, so a web thumbnail not yet in the cache simply does not appear.
    // The callback shows whatever thumbPhoto_ is by then, not necessarily the one that was asked
    // for.
    thumb->loadUnderlyingImageOnlyLocal(true, nullptr, [weak](const Ref<UIImage>& image, const Ref<NSError>&, bool) {
        if (auto me = weak.lock(); me && image) me->displayThumbImage();
    });
}

void VXZoomingScrollView::setPhoto(const Ref<VXPicture>& photo) {
    // Only clearing the page cancels a load. When one picture directly replaces another, the
    // earlier load goes on and its result is discarded by the identity check in the completion.
    if (!photo && photo_) photo_->cancelAnyLoading();
    photo_ = photo;
    showLoadingIndicator();
    if (!photo) return;
    Weak<VXZoomingScrollView> weak = weakSelf<VXZoomingScrollView>();
    // Held weakly so that this callback does not by itself keep a picture alive that the page has
    // let go.
    Weak<VXPicture> weakPhoto = photo;
    photo->loadUnderlyingImageProgress(
        [weak](float p) {
            if (auto me = weak.lock()) me->setProgress(p);
        },
        [weak, weakPhoto](const Ref<UIImage>& image, const Ref<NSError>&, bool) {
            auto me = weak.lock();
            auto photo = weakPhoto.lock();
            // A load for a picture this page no longer shows changes nothing.
            if (!me || !photo || me->photo_ != photo) return;
            if (image) {
                // The picture is put in place before the block runs, so the block sees the page
                // with its final zoom limits and content size.
                me->displayImage();
                if (me->imageDidLoadBlock) me->imageDidLoadBlock(me, photo);
            } else {
                me->displayImageFailure();
            }
        });
}

void VXZoomingScrollView::showLoadingIndicator() {
    // The zoom range stays at 0 until displayImage or displayThumbImage sets it to 1.
    setZoomScale(0);
    minimumZoomScale = 0;
    maximumZoomScale = 0;
    loadingIndicator->setProgress(0);
    loadingIndicator->setHidden(false);
    loadingIndicator->progressLabel->setText(fmt::format("{}%", 0));
    hideImageFailure();
}

void VXZoomingScrollView::hideLoadingIndicator() { loadingIndicator->setHidden(true); }

void VXZoomingScrollView::setProgress(double progress) {
    progress_ = progress;
    // The ring accepts 0 to 1, hence the clamp. The label shows a rounded percentage: 0.256 reads
    // 26%.
    loadingIndicator->setProgress(std::clamp(progress, 0.0, 1.0));
    loadingIndicator->progressLabel->setText(fmt::format("{:.0f}%", progress * 100));
}

void VXZoomingScrollView::displayImage() {
    if (!photo_ || displayingImage_) return;
    // The scale goes back to 1 before anything is measured, because the fitted frame and content
    // size are meant for an unzoomed page.
    maximumZoomScale = 1;
    minimumZoomScale = 1;
    setZoomScale(1);
    auto image = photo_->underlyingImage;
    if (!image) {
        setContentSize(CGSizeZero);
        if (!photoImageView->image()) displayImageFailure();
        setNeedsLayout();
        return;
    }
    displayingImage_ = true;
    // Has to be worked out before setImage below replaces the thumbnail, as it compares the image
    // currently on show.
    bool thumbShowing = thumbPhoto_ && thumbPhoto_->underlyingImage && photoImageView->image() == thumbPhoto_->underlyingImage;
    hideLoadingIndicator();
    photoImageView->setImage(image);
    photoImageView->setHidden(false);
    CGRect noted = photoImageView->frame();
    Fit fitted = fit(bounds().size, image->size());
    minimumZoomScale = 1;
    maximumZoomScale = maxZoomFor(fitted.scale);
    setContentSize(fitted.frame.size);
    if (thumbShowing) {
        // When the thumbnail was showing, the full picture starts in the thumbnail's frame and
        // grows or shrinks to its own, which avoids a jump. Otherwise it is placed at once.
        photoImageView->setFrame(noted);
        auto view = photoImageView;
        UIView::animateWithDuration(0.4, [view, fitted] { view->setFrame(fitted.frame); });
    } else {
        photoImageView->setFrame(fitted.frame);
    }
    setNeedsLayout();
}

void VXZoomingScrollView::displayThumbImage() {
    // Any image already on the page wins, so a thumbnail that arrives late cannot cover the full
    // picture. displayingImage_ is left unset here, which lets the full picture replace the
    // thumbnail later.
    if (!thumbPhoto_ || photoImageView->image()) return;
    maximumZoomScale = 1;
    minimumZoomScale = 1;
    setZoomScale(1);
    setContentSize(CGSizeZero);
    if (auto image = thumbPhoto_->underlyingImage) {
        hideImageFailure();
        photoImageView->setImage(image);
        photoImageView->setHidden(false);
        Fit fitted = fit(bounds().size, image->size());
        photoImageView->setFrame(fitted.frame);
        setContentSize(fitted.frame.size);
    }
    setNeedsLayout();
}

void VXZoomingScrollView::displayImageFailure() {
    hideLoadingIndicator();
    if (photoImageView->image()) return;  // the thumbnail stays
    photoImageView->setImage(nullptr);
    // Built on first need and thrown away by hideImageFailure, so repeated failures do not stack
    // up views.
    if (!loadingError_) {
        loadingError_ = make<UIImageView>(UIImage::imageNamed("ImageError.png"));
        loadingError_->userInteractionEnabled = false;
        loadingError_->autoresizingMask = kFlexibleMargins;
        CGSize s = loadingError_->frame().size;
        loadingError_->setFrame({{centred(bounds().size.width, s.width), centred(bounds().size.height, s.height)}, s});
        addSubview(loadingError_);
    }
}

void VXZoomingScrollView::hideImageFailure() {
    if (!loadingError_) return;
    loadingError_->removeFromSuperview();
    loadingError_ = nullptr;
}

void VXZoomingScrollView::adjustMaxMinZoomScalesForCurrentBounds() {
    // Refits a full picture to the current bounds. A page showing only a thumbnail, or nothing, is
    // left as it is.
    if (!displayingImage_ || !photoImageView->image()) return;
    Fit fitted = fit(bounds().size, photoImageView->image()->size());
    minimumZoomScale = 1;
    maximumZoomScale = maxZoomFor(fitted.scale);
    setContentSize(fitted.frame.size);
    photoImageView->setFrame(fitted.frame);
}

void VXZoomingScrollView::layoutSubviews() {
    // The origin of a scroll view's bounds is its content offset, so giving the tap view these
    // bounds keeps it over the visible area while the page scrolls.
    CGRect b = bounds();
    tapView->setFrame(b);
    for (const Ref<UIView>& v : {Ref<UIView>(loadingIndicator), Ref<UIView>(loadingError_)}) {
        // loadingError_ is null unless a failure is on show, so an empty entry in this list is
        // normal.
        if (!v || v->isHidden()) continue;
        CGSize s = v->frame().size;
        v->setFrame({{centred(b.size.width, s.width), centred(b.size.height, s.height)}, s});
    }
    UIScrollView::layoutSubviews();
}

// Keeps the picture centred as zooming changes its size. In 320x480 bounds, a 320x240 picture
// zoomed to 1.5 measures 480x360: the width now overflows, so x is 0, while y becomes 60.
void VXZoomingScrollView::scrollViewDidScroll(const Ref<UIScrollView>&) {
    CGSize b = bounds().size;
    CGRect f = photoImageView->frame();
    CGPoint o{f.size.width < b.width ? centred(b.width, f.size.width) : 0,
              f.size.height < b.height ? centred(b.height, f.size.height) : 0};
    if (o != f.origin) photoImageView->setFrame({o, f.size});
}

void VXZoomingScrollView::scrollViewWillBeginZooming_withView(const Ref<UIScrollView>&, const Ref<UIView>&) {
    scrollEnabled = true;
}

void VXZoomingScrollView::handleSingleTap(CGPoint) {
    if (auto browser = photoBrowser.lock()) browser->dismissViewControllerAnimated(true, nullptr);
}

void VXZoomingScrollView::handleDoubleTap(CGPoint point) {
    // Drops the delayed calls still pending on the browser, so none of them goes off in the middle
    // of the zoom.
    if (auto browser = photoBrowser.lock()) NSObject::cancelPreviousPerformRequestsWithTarget(browser.get());
    if (zoomScale() != minimumZoomScale) {
        setZoomScale(minimumZoomScale, true);
        return;
    }
    // Zooms in to halfway between the limits: with 1 and 6 the scale is 3.5. The rectangle is the
    // page size divided by that scale, about 91 wide on a 320-wide page, centred on the tapped
    // point. From any scale other than the minimum, a double tap zooms out instead.
    CGFloat s = (maximumZoomScale + minimumZoomScale) / 2;
    CGSize b = bounds().size;
    CGFloat w = b.width / s, h = b.height / s;
    zoomToRect({{point.x - w / 2, point.y - h / 2}, {w, h}}, true);
}

CGPoint VXZoomingScrollView::imagePointFromTapView(CGPoint p) const {
    CGPoint offset = contentOffset();
    return {p.x / zoomScale() + offset.x, p.y / zoomScale() + offset.y};
}

void VXZoomingScrollView::imageView_singleTapDetected(const Ref<VXTapDetectingImageView>& v, const Ref<UIGestureRecognizer>& r) {
    handleSingleTap(r->locationInView(v));
}
void VXZoomingScrollView::imageView_doubleTapDetected(const Ref<VXTapDetectingImageView>& v, const Ref<UIGestureRecognizer>& r) {
    handleDoubleTap(r->locationInView(v));
}
void VXZoomingScrollView::view_singleTapDetected(const Ref<VXTapDetectingView>& v, const Ref<UIGestureRecognizer>& r) {
    handleSingleTap(imagePointFromTapView(r->locationInView(v)));
}
void VXZoomingScrollView::view_doubleTapDetected(const Ref<VXTapDetectingView>& v, const Ref<UIGestureRecognizer>& r) {
    handleDoubleTap(imagePointFromTapView(r->locationInView(v)));
}
void VXZoomingScrollView::imageView_longPressDetected(const Ref<VXTapDetectingImageView>&, const Ref<UIGestureRecognizer>&) {
    showSaveSheet();
}
void VXZoomingScrollView::view_longPressDetected(const Ref<VXTapDetectingView>&, const Ref<UIGestureRecognizer>&) {
    showSaveSheet();
}

// The sheet has one action besides cancel and reports back to this page. It is shown in the
// browser's view and needs the browser to be alive.
void VXZoomingScrollView::showSaveSheet() {
    auto browser = photoBrowser.lock();
    if (!browser) return;
    auto sheet =
        make<UIActionSheet>("", self<VXZoomingScrollView>(), std::string("取消"), std::nullopt, std::vector<std::string>{"保存"});
    sheet->showInView(browser->view());
}

void VXZoomingScrollView::actionSheet_clickedButtonAtIndex(const Ref<UIActionSheet>& sheet, long index) {
    // With a single action on the sheet, any index that is not cancel means save; adding another
    // button would require telling them apart here.
    if (index == sheet->cancelButtonIndex) return;
    if (auto browser = photoBrowser.lock()) browser->savePhoto();
}
