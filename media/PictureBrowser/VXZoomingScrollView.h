#pragma once
// One page of the picture browser: the picture fitted into the page (never enlarged), zoom
// up to three times its own size, a loading ring with the percentage, the thumbnail until
// the picture arrives, a failure image when it does not. A single tap closes the browser, a
// double tap zooms in or out, a long press offers to save the picture.

#include <climits>
#include <functional>

#include "media/PictureBrowser/VXCircularProgressView.h"
#include "media/PictureBrowser/VXTapDetectingView.h"
#include "platform/uikit/alerts/UIActionSheet.h"
#include "platform/uikit/scrolling/UIScrollView.h"

class VXCaptionView;
class VXPicture;
class VXPictueBrowser;

class VXZoomingScrollView : public UIScrollView,
                            public UIScrollViewDelegate,
                            public VXTapDetectingImageViewDelegate,
                            public VXTapDetectingViewDelegate,
                            public UIActionSheetDelegate {
public:
    static constexpr unsigned long kNoIndex = ULONG_MAX;

    using UIScrollView::UIScrollView;
    void didInit() override;

    unsigned long index = kNoIndex;
    const Ref<VXPicture>& photo() const { return photo_; }
    void setPhoto(const Ref<VXPicture>& photo);
    const Ref<VXPicture>& thumbPhoto() const { return thumbPhoto_; }
    void setThumbPhoto(const Ref<VXPicture>& thumb);
    double progress() const { return progress_; }
    void setProgress(double progress);

    Ref<VXTapDetectingImageView> photoImageView;
    Weak<VXCaptionView> captionView;
    Weak<VXPictueBrowser> photoBrowser;
    std::function<void(const Ref<VXZoomingScrollView>&, const Ref<VXPicture>&)> imageDidLoadBlock;
    Ref<VXTapDetectingView> tapView;
    Ref<VXCircularProgressView> loadingIndicator;
    Ref<UIImageView> loadingError() const { return loadingError_; }
    bool isDisplayingImage() const { return displayingImage_; }

    void prepareForReuse();
    void displayImage();
    void displayThumbImage();
    void displayImageFailure();
    void hideImageFailure();
    void adjustMaxMinZoomScalesForCurrentBounds();
    void showLoadingIndicator();
    void hideLoadingIndicator();
    void handleSingleTap(CGPoint point);
    void handleDoubleTap(CGPoint point);

    // The fitted frame of an image of `image` points in a page of `bounds`, and its scale.
    struct Fit {
        CGFloat scale;
        CGRect frame;
    };
    static Fit fit(CGSize bounds, CGSize image);

    void layoutSubviews() override;
    Ref<UIView> viewForZoomingInScrollView(const Ref<UIScrollView>&) override { return photoImageView; }
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;
    void scrollViewWillBeginZooming_withView(const Ref<UIScrollView>& scrollView, const Ref<UIView>& view) override;
    void imageView_singleTapDetected(const Ref<VXTapDetectingImageView>& view, const Ref<UIGestureRecognizer>& r) override;
    void imageView_doubleTapDetected(const Ref<VXTapDetectingImageView>& view, const Ref<UIGestureRecognizer>& r) override;
    void imageView_longPressDetected(const Ref<VXTapDetectingImageView>& view, const Ref<UIGestureRecognizer>& r) override;
    void view_singleTapDetected(const Ref<VXTapDetectingView>& view, const Ref<UIGestureRecognizer>& r) override;
    void view_doubleTapDetected(const Ref<VXTapDetectingView>& view, const Ref<UIGestureRecognizer>& r) override;
    void view_longPressDetected(const Ref<VXTapDetectingView>& view, const Ref<UIGestureRecognizer>& r) override;
    void actionSheet_clickedButtonAtIndex(const Ref<UIActionSheet>& sheet, long index) override;

private:
    CGPoint imagePointFromTapView(CGPoint point) const;
    void showSaveSheet();
    CGFloat maxZoomFor(CGFloat fitScale) const;

    Ref<VXPicture> photo_;
    Ref<VXPicture> thumbPhoto_;
    double progress_ = 0;
    Ref<UIImageView> loadingError_;
    bool displayingImage_ = false;
};
