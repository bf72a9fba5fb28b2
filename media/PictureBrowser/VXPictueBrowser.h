#pragma once
// Pictures full screen on black, one a page, paged horizontally with 20 points of black
// between neighbours. The browser never owns the list: it asks its delegate for the count
// and for each picture when it needs it, keeps images only for the current picture and its
// two neighbours, and keeps at most two detached pages for reuse.

#include <climits>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "media/PictureBrowser/VXPictureZoomAnimator.h"
#include "media/PictureBrowser/VXPictureBrowserDelegate.h"
#include "media/PictureBrowser/VXZoomingScrollView.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/controllers/UIViewController.h"

class HUDView;
class VXCaptionView;
class VXPictueBrowser;
class VXPicture;

class VXPictueBrowser : public UIViewController,
                        public UIScrollViewDelegate,
                        public VXPictureZoomAnimatorDelegate,
                        public UIViewControllerTransitioningDelegate {
public:
    static constexpr CGFloat kPadding = 10;

    explicit VXPictueBrowser(const Weak<VXPictureBrowserDelegate>& delegate = {});
    void didInit() override;
    ~VXPictueBrowser() override;

    Weak<VXPictureBrowserDelegate> delegate;
    // A delegate made for this browser alone (a list of picture addresses), kept while it lives.
    std::shared_ptr<VXPictureBrowserDelegate> keptDelegate;
    Ref<VXPictureZoomAnimator> animator;
    UIInterfaceOrientation originOrientation = UIInterfaceOrientationPortrait;

    unsigned long currentIndex() const { return currentPageIndex_; }
    void setCurrentPhotoIndex(unsigned long index);
    void presentInViewController(const Ref<UIViewController>& presenter, std::function<void()> completion);
    void dismissViewControllerAnimated(bool animated, std::function<void()> completion = nullptr) override;
    void reloadData();
    void savePhoto();

    // --- inspection
    unsigned long numberOfPhotos();
    const Ref<UIScrollView>& pagingScrollView() const { return pagingScrollView_; }
    std::vector<Ref<VXZoomingScrollView>> visiblePages() const;
    size_t recycledPageCount() const { return recycledPages_.size(); }
    Ref<VXZoomingScrollView> pageDisplayedAtIndex(unsigned long index) const;
    // The slot of an index: the picture kept there, or nil when the slot is empty.
    Ref<VXPicture> photoInSlot(unsigned long index) const;
    CGRect frameForPageAtIndex(unsigned long index) const;

    // --- view controller
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillLayoutSubviews() override;
    void didReceiveMemoryWarning() override;
    void willMoveToParentViewController(const Ref<UIViewController>& parent) override;
    void didMoveToParentViewController(const Ref<UIViewController>& parent) override;
    UIInterfaceOrientationMask supportedInterfaceOrientations() const override { return UIInterfaceOrientationMaskAll; }
    bool shouldAutorotate() const override { return true; }
    bool shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation) const override { return true; }
    void willRotateToInterfaceOrientation(UIInterfaceOrientation orientation, double duration) override;
    void didRotateFromInterfaceOrientation(UIInterfaceOrientation from) override;
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;

    // --- transitions: the animator, when there is one; else the standard cross-dissolve
    Ref<UIViewControllerAnimatedTransitioning> animationControllerForPresentedController_presentingController_sourceController(
        const Ref<UIViewController>& presented, const Ref<UIViewController>& presenting,
        const Ref<UIViewController>& source) override;
    Ref<UIViewControllerAnimatedTransitioning> animationControllerForDismissedController(
        const Ref<UIViewController>& dismissed) override;

    // --- zoom animator
    Ref<UIView> fromViewForAnimator(const Ref<VXPictureZoomAnimator>&) override;
    Ref<UIView> toViewForAnimator(const Ref<VXPictureZoomAnimator>&) override;
    UIInterfaceOrientation fromOrientationForAnimator(const Ref<VXPictureZoomAnimator>&) override;
    UIInterfaceOrientation toOrientationForAnimator(const Ref<VXPictureZoomAnimator>&) override;

private:
    static constexpr unsigned long kNotAsked = LONG_MAX;
    Ref<VXPicture> photoAtIndex(unsigned long index);
    Ref<VXPicture> thumbPhotoAtIndex(unsigned long index);
    Ref<VXCaptionView> captionViewForPhotoAtIndex(unsigned long index);
    CGRect frameForPagingScrollView();
    CGSize contentSizeForPagingScrollView();
    CGPoint contentOffsetForPageAtIndex(unsigned long index) const;
    CGRect frameForCaptionView(const Ref<VXCaptionView>& caption, unsigned long index) const;
    void jumpToPageAtIndex(unsigned long index);
    void tilePages();
    bool isDisplayingPageForIndex(unsigned long index) const;
    Ref<VXZoomingScrollView> pageDisplayingPhoto(const Ref<VXPicture>& photo) const;
    void configurePage(const Ref<VXZoomingScrollView>& page, unsigned long index);
    void didStartViewingPageAtIndex(unsigned long index);
    void loadAdjacentPhotosIfNecessary(const Ref<VXPicture>& photo);
    void layoutVisiblePages();
    void releaseAllUnderlyingPhotos(bool keepCurrent);
    void presentWithFlight(const Ref<UIViewController>& presenter, const Ref<VXPicture>& picture, bool thumb,
                           std::function<void()> completion);
    Ref<HUDView> progressHUD();
    bool presenting_ = false;  // between presentInViewController and the end of the presentation

    unsigned long photoCount_ = kNotAsked;
    std::vector<Ref<VXPicture>> photos_;
    std::vector<Ref<VXPicture>> thumbPhotos_;
    Ref<UIScrollView> pagingScrollView_;
    mutable std::recursive_mutex pagesLock_;
    std::set<Ref<VXZoomingScrollView>> visiblePages_;
    std::set<Ref<VXZoomingScrollView>> recycledPages_;
    unsigned long currentPageIndex_ = 0;
    unsigned long previousPageIndex_ = ULONG_MAX;
    unsigned long pageIndexBeforeRotation_ = 0;
    CGRect previousLayoutBounds_ = CGRectZero;
    bool performingLayout_ = false;
    bool rotating_ = false;
    bool viewIsActive_ = false;
    bool hasBelongedToViewController_ = false;
    Ref<HUDView> progressHUD_;
};
