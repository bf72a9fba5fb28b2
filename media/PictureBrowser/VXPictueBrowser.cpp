/*
 * Drives a horizontal pager from one number, currentPageIndex_: scrolling changes it, tilePages
 * builds the pages that touch the visible bounds, and didStartViewingPageAtIndex drops distant
 * pictures and starts loading the adjacent ones. reloadData has to run before photoAtIndex can
 * fetch anything, because it sizes the slots; viewDidLoad sees to that. Scroll callbacks count
 * only after the view has appeared and outside a layout pass or rotation, so reloadData and
 * setCurrentPhotoIndex tile for themselves. Presenting and dismissing use either a zoom animator,
 * which asks back here for its views, or a cross-dissolve.
 */
#include "media/PictureBrowser/VXPictueBrowser.h"

#include <cmath>

#include "media/PictureBrowser/VXCaptionView.h"
#include "media/PictureBrowser/VXPicture.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSLog.h"
#include "platform/media/ALAssetsLibrary.h"
#include "platform/net/ImageCache.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/drawing/UIColor.h"
#include "ui/base/hud/HUDView.h"

namespace {
// Page arithmetic is done in single precision, as the pager's geometry is.
unsigned long floorIndex(CGFloat value, CGFloat width) {
    // A middle at 850 with width 340 gives 2.5, so page 2. Pulling left of the first page gives a
    // negative value, which becomes 0 before the unsigned conversion.
    float v = std::floor(float(value) / float(width));
    return v < 0 ? 0 : (unsigned long)(v);
}
}  // namespace

VXPictueBrowser::VXPictueBrowser(const Weak<VXPictureBrowserDelegate>& d) : delegate(d) {}

void VXPictueBrowser::didInit() {
    UIViewController::didInit();
    // Otherwise UIKit may inset the pager under bars and shift the pages from the frames computed
    // here.
    automaticallyAdjustsScrollViewInsets = false;
    // The browser is its own transitioning delegate, so UIKit asks it for the animator on
    // presenting and on dismissing.
    transitioningDelegate = weakSelf<VXPictueBrowser>();
}

VXPictueBrowser::~VXPictueBrowser() {
    if (pagingScrollView_) pagingScrollView_->setDelegate({});
    releaseAllUnderlyingPhotos(false);
    // This empties the memory of the shared cache, including images that other screens put there.
    ImageCache::sharedImageCache()->clearMemory();
}

// --- data

unsigned long VXPictueBrowser::numberOfPhotos() {
    if (photoCount_ == kNotAsked) {
        auto d = delegate.lock();
        // The answer is kept until reloadData resets it. With no delegate the kept answer is 0, so
        // a delegate set afterwards is not asked until the next reload.
        photoCount_ = d ? d->numberOfPhotosInPhotoBrowser(self<VXPictueBrowser>()).value_or(0) : 0;
    }
    // An answer equal to the marker counts as no pictures; left as it is, it would pass for a huge
    // count.
    if (photoCount_ == kNotAsked) photoCount_ = 0;
    return photoCount_;
}

Ref<VXPicture> VXPictueBrowser::photoAtIndex(unsigned long index) {
    // The slots are empty until reloadData has run, so an early call returns null even for a valid
    // index.
    if (index >= photos_.size()) return nullptr;
    // A null answer leaves the slot empty, and the delegate is asked again next time.
    if (!photos_[index])
        if (auto d = delegate.lock()) photos_[index] = d->photoBrowser_photoAtIndex(self<VXPictueBrowser>(), index);
    return photos_[index];
}

Ref<VXPicture> VXPictueBrowser::thumbPhotoAtIndex(unsigned long index) {
    if (index >= thumbPhotos_.size()) return nullptr;
    if (!thumbPhotos_[index])
        if (auto d = delegate.lock()) thumbPhotos_[index] = d->photoBrowser_thumbPhotoAtIndex(self<VXPictueBrowser>(), index);
    return thumbPhotos_[index];
}

Ref<VXPicture> VXPictueBrowser::photoInSlot(unsigned long index) const {
    return index < photos_.size() ? photos_[index] : nullptr;
}

Ref<VXCaptionView> VXPictueBrowser::captionViewForPhotoAtIndex(unsigned long index) {
    // An answer from the delegate wins over the default bar, which is made only for a picture that
    // has a caption.
    if (auto d = delegate.lock())
        if (auto answer = d->photoBrowser_captionViewForPhotoAtIndex(self<VXPictueBrowser>(), index)) return *answer;
    auto photo = photoAtIndex(index);
    if (photo && photo->caption) return make<VXCaptionView>(photo);
    return nullptr;
}

void VXPictueBrowser::releaseAllUnderlyingPhotos(bool keepCurrent) {
    // photoInSlot only looks at the slot; photoAtIndex could ask the delegate for a new picture in
    // the middle of a release. Thumbnails are unloaded even for the current page.
    auto current = keepCurrent ? photoInSlot(currentPageIndex_) : nullptr;
    for (auto& p : photos_)
        if (p && p != current) p->unloadUnderlyingImage();
    for (auto& p : thumbPhotos_)
        if (p) p->unloadUnderlyingImage();
}

void VXPictueBrowser::reloadData() {
    photoCount_ = kNotAsked;
    unsigned long count = numberOfPhotos();
    // This must come before the slots are replaced and the index is clamped, since it finds the
    // current picture by its old index in the old slots.
    releaseAllUnderlyingPhotos(true);
    photos_.assign(count, nullptr);
    thumbPhotos_.assign(count, nullptr);
    // With index 7 and a new count of 5, the browser moves to page 4.
    currentPageIndex_ = count > 0 ? std::min(currentPageIndex_, count - 1) : 0;
    // Before the view exists only the slots and the index are prepared; viewDidLoad calls this
    // method again to build the pages.
    if (!isViewLoaded()) return;
    while (!pagingScrollView_->subviews().empty()) pagingScrollView_->subviews().back()->removeFromSuperview();
    {
        // The old pages are dropped from both sets instead of being recycled, so tilePages below
        // starts with new ones.
        std::lock_guard lock(pagesLock_);
        visiblePages_.clear();
        recycledPages_.clear();
    }
    pagingScrollView_->setContentOffset(contentOffsetForPageAtIndex(currentPageIndex_));
    tilePages();
    view()->setNeedsLayout();
}

// --- geometry

CGRect VXPictueBrowser::frameForPagingScrollView() {
    CGRect b = view()->bounds();
    // A 320-wide view gives a pager at x −10 and 340 wide. UIKit pages by the scroll view's own
    // width, so one swipe covers a picture and its gap, and at rest the gap lies off both screen
    // edges.
    return CGRectIntegral({{b.origin.x - kPadding, b.origin.y}, {b.size.width + 2 * kPadding, b.size.height}});
}

CGRect VXPictueBrowser::frameForPageAtIndex(unsigned long index) const {
    CGRect b = pagingScrollView_->bounds();
    // With a pager 340 wide, page 2 starts at 690 and is 320 wide: 680 for the two pages before
    // it, plus 10 of padding.
    return CGRectIntegral({{double(index) * b.size.width + kPadding, b.origin.y}, {b.size.width - 2 * kPadding, b.size.height}});
}

CGSize VXPictueBrowser::contentSizeForPagingScrollView() {
    CGRect b = pagingScrollView_->bounds();
    return {b.size.width * double(numberOfPhotos()), b.size.height};
}

CGPoint VXPictueBrowser::contentOffsetForPageAtIndex(unsigned long index) const {
    return {pagingScrollView_->bounds().size.width * double(index), 0};
}

CGRect VXPictueBrowser::frameForCaptionView(const Ref<VXCaptionView>& caption, unsigned long index) const {
    CGRect page = frameForPageAtIndex(index);
    CGSize size = caption->sizeThatFits(page.size);
    // The caption sits at the foot of its page, in the pager's coordinates: a page 568 high and a
    // caption 41 high give y 527.
    return CGRectIntegral({{page.origin.x, page.size.height - size.height}, {page.size.width, size.height}});
}

void VXPictueBrowser::jumpToPageAtIndex(unsigned long index) {
    if (index >= numberOfPhotos()) return;
    // Removing the padding yields the same offset as contentOffsetForPageAtIndex, for example 690
    // − 10 = 680 for page 2.
    pagingScrollView_->setContentOffset({frameForPageAtIndex(index).origin.x - kPadding, 0});
}

// --- pages

std::vector<Ref<VXZoomingScrollView>> VXPictueBrowser::visiblePages() const {
    std::lock_guard lock(pagesLock_);
    return {visiblePages_.begin(), visiblePages_.end()};
}

bool VXPictueBrowser::isDisplayingPageForIndex(unsigned long index) const {
    std::lock_guard lock(pagesLock_);
    for (auto& p : visiblePages_)
        if (p->index == index) return true;
    return false;
}

Ref<VXZoomingScrollView> VXPictueBrowser::pageDisplayedAtIndex(unsigned long index) const {
    std::lock_guard lock(pagesLock_);
    for (auto& p : visiblePages_)
        if (p->index == index) return p;
    return nullptr;
}

Ref<VXZoomingScrollView> VXPictueBrowser::pageDisplayingPhoto(const Ref<VXPicture>& photo) const {
    std::lock_guard lock(pagesLock_);
    for (auto& p : visiblePages_)
        if (p->photo() && p->photo() == photo) return p;
    return nullptr;
}

// Matches the visible pages to the scroll position: pages out of range are recycled, then missing
// ones are made or reused. Pages already in range stay as they are, so it can run on each scroll
// step.
void VXPictueBrowser::tilePages() {
    CGRect visible = pagingScrollView_->bounds();
    CGFloat W = visible.size.width;
    if (W <= 0) return;
    long count = long(numberOfPhotos());
    auto clampIndex = [count](float v) {
        long i = long(v);
        if (i < 0) i = 0;
        // With no pictures this gives −1, which the return turns into 0, so an empty browser still
        // gets one page, without a picture.
        if (i > count - 1) i = count - 1;
        return i < 0 ? 0L : i;
    };
    // The extra 20 points leave out pages of which only the gap is in range. With width 340,
    // offset 340 gives pages 1 to 1, offset 170 gives 0 to 1, and page 0 goes at offset 320, just
    // as its right edge at 330 leaves the screen.
    long first = clampIndex(std::floor((float(CGRectGetMinX(visible)) + float(2 * kPadding)) / float(W)));
    long last = clampIndex(std::floor((float(CGRectGetMaxX(visible)) - float(2 * kPadding) - 1) / float(W)));

    // The lock must be recursive, because isDisplayingPageForIndex and other lookups take it again
    // on this thread while it is held.
    std::lock_guard lock(pagesLock_);
    for (auto it = visiblePages_.begin(); it != visiblePages_.end();) {
        auto page = *it;
        long i = long(page->index);
        if (i < first || i > last) {
            // The caption is a sibling of the page inside the pager, so removing the page alone
            // would leave it on screen.
            if (auto caption = page->captionView.lock()) caption->removeFromSuperview();
            page->prepareForReuse();
            page->removeFromSuperview();
            recycledPages_.insert(page);
            it = visiblePages_.erase(it);
        } else {
            ++it;
        }
    }
    while (recycledPages_.size() > 2) recycledPages_.erase(recycledPages_.begin());

    for (long i = first; i <= last; ++i) {
        if (isDisplayingPageForIndex((unsigned long)i)) continue;
        Ref<VXZoomingScrollView> page;
        if (!recycledPages_.empty()) {
            page = *recycledPages_.begin();
            recycledPages_.erase(recycledPages_.begin());
        } else {
            page = make<VXZoomingScrollView>(CGRectZero);
        }
        page->photoBrowser = weakSelf<VXPictueBrowser>();
        // The page joins the visible set before it is configured, so a lookup made during
        // configuration can already find it.
        visiblePages_.insert(page);
        configurePage(page, (unsigned long)i);
        pagingScrollView_->addSubview(page);
        if (auto caption = captionViewForPhotoAtIndex((unsigned long)i)) {
            caption->setFrame(frameForCaptionView(caption, (unsigned long)i));
            pagingScrollView_->addSubview(caption);
            // The page's link to the caption is weak; the pager's subview list keeps the caption
            // alive.
            page->captionView = caption;
        }
    }
}

void VXPictueBrowser::configurePage(const Ref<VXZoomingScrollView>& page, unsigned long index) {
    page->setFrame(frameForPageAtIndex(index));
    page->photoBrowser = weakSelf<VXPictueBrowser>();
    page->index = index;
    auto photo = photoAtIndex(index);
    if (!photo || !photo->imageExist()) page->setThumbPhoto(thumbPhotoAtIndex(index));
    page->setPhoto(photo);
    Weak<VXPictueBrowser> weak = weakSelf<VXPictueBrowser>();
    Weak<VXPicture> weakPhoto = photo;
    // Pages are reused, so the block remembers which picture it was made for and ignores a load
    // that finishes for another one. The weak references keep the page from holding the browser or
    // the picture.
    page->imageDidLoadBlock = [weak, weakPhoto](const Ref<VXZoomingScrollView>&, const Ref<VXPicture>& loaded) {
        auto me = weak.lock();
        auto photo = weakPhoto.lock();
        if (me && photo && loaded == photo) me->loadAdjacentPhotosIfNecessary(photo);
    };
}

void VXPictueBrowser::didStartViewingPageAtIndex(unsigned long index) {
    unsigned long count = numberOfPhotos();
    if (count == 0) return;
    for (unsigned long i = 0; i < photos_.size(); ++i) {
        // For index 5 the slots 4, 5 and 6 stay. The test for index ≥ 1 keeps index − 1 from
        // wrapping round at page 0.
        if ((index >= 1 && i < index - 1) || i > index + 1) {
            if (photos_[i]) {
                photos_[i]->unloadUnderlyingImage();
                photos_[i] = nullptr;
            }
        }
    }
    auto current = photoAtIndex(index);
    // Neighbours wait until the current picture has its image; if it is still loading, the page's
    // imageDidLoadBlock starts them later.
    if (current && current->underlyingImage) loadAdjacentPhotosIfNecessary(current);
    // Each layout pass comes through here too, so the delegate is told only when the index
    // differs. The initial ULONG_MAX makes the first page count as a change, even page 0.
    if (index != previousPageIndex_) {
        previousPageIndex_ = index;
        if (auto d = delegate.lock()) d->photoBrowser_didDisplayPhotoAtIndex(self<VXPictueBrowser>(), index);
    }
}

void VXPictueBrowser::loadAdjacentPhotosIfNecessary(const Ref<VXPicture>& photo) {
    auto page = pageDisplayingPhoto(photo);
    // Only the current page's picture pulls in neighbours. Without this check each finished
    // neighbour would load its own neighbours in turn, through the whole list.
    if (!page || page->index != currentPageIndex_) return;
    unsigned long index = page->index;
    std::vector<unsigned long> neighbours;
    if (index > 0) neighbours.push_back(index - 1);
    if (index + 1 < numberOfPhotos()) neighbours.push_back(index + 1);
    Weak<VXPictueBrowser> weak = weakSelf<VXPictueBrowser>();
    for (unsigned long n : neighbours) {
        auto neighbour = photoAtIndex(n);
        if (!neighbour || neighbour->underlyingImage) continue;
        Weak<VXPicture> weakNeighbour = neighbour;
        neighbour->loadUnderlyingImageProgress(
            [weak, weakNeighbour](float progress) {
                auto me = weak.lock();
                auto p = weakNeighbour.lock();
                if (!me || !p) return;
                // The page is looked up at each call, since the neighbour may have gained or lost
                // its page while loading.
                if (auto page = me->pageDisplayingPhoto(p)) page->setProgress(progress);
            },
            [weak, weakNeighbour](const Ref<UIImage>& image, const Ref<NSError>&, bool) {
                auto me = weak.lock();
                auto p = weakNeighbour.lock();
                if (!me || !p) return;
                auto page = me->pageDisplayingPhoto(p);
                if (!page) return;
                if (image) {
                    page->displayImage();
                    // This goes further only if the user has moved to this neighbour in the
                    // meantime and it is now the current page.
                    me->loadAdjacentPhotosIfNecessary(p);
                } else {
                    page->displayImageFailure();
                }
            });
    }
}

void VXPictueBrowser::layoutVisiblePages() {
    // Changing the content size or offset can call scrollViewDidScroll, which would take an
    // intermediate offset for a page change; the flag makes it return at once.
    performingLayout_ = true;
    unsigned long index = currentPageIndex_;
    pagingScrollView_->setContentSize(contentSizeForPagingScrollView());
    {
        std::lock_guard lock(pagesLock_);
        bool boundsChanged = view()->bounds() != previousLayoutBounds_;
        for (auto& page : visiblePages_) {
            page->setFrame(frameForPageAtIndex(page->index));
            if (auto caption = page->captionView.lock()) caption->setFrame(frameForCaptionView(caption, page->index));
            // Zoom limits depend on the size of the view, so they are worked out again only when
            // its bounds have changed.
            if (boundsChanged) page->adjustMaxMinZoomScalesForCurrentBounds();
        }
        previousLayoutBounds_ = view()->bounds();
    }
    pagingScrollView_->setContentOffset(contentOffsetForPageAtIndex(index));
    didStartViewingPageAtIndex(currentPageIndex_);
    currentPageIndex_ = index;
    performingLayout_ = false;
}

// --- view controller

void VXPictueBrowser::viewDidLoad() {
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::blackColor());
    view()->setClipsToBounds(true);
    pagingScrollView_ = make<UIScrollView>(frameForPagingScrollView());
    pagingScrollView_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    pagingScrollView_->pagingEnabled = true;
    pagingScrollView_->showsHorizontalScrollIndicator = false;
    pagingScrollView_->showsVerticalScrollIndicator = false;
    pagingScrollView_->setBackgroundColor(UIColor::blackColor());
    // The pager already reports scrolling from here on, but scrollViewDidScroll ignores it until
    // viewDidAppear.
    pagingScrollView_->setDelegate(weakSelf<VXPictueBrowser>());
    pagingScrollView_->setContentSize(contentSizeForPagingScrollView());
    view()->addSubview(pagingScrollView_);
    reloadData();
}

void VXPictueBrowser::viewWillLayoutSubviews() {
    UIViewController::viewWillLayoutSubviews();
    // The pager's frame comes first, because page frames, content size and offset are all computed
    // from its bounds.
    if (pagingScrollView_) pagingScrollView_->setFrame(frameForPagingScrollView());
    layoutVisiblePages();
}

void VXPictueBrowser::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    UIApplication::sharedApplication()->setStatusBarHidden(true, UIStatusBarAnimationFade);
}

void VXPictueBrowser::viewWillDisappear(bool animated) {
    // The status bar is shown again whatever its state was before the browser appeared.
    UIApplication::sharedApplication()->setStatusBarHidden(false, UIStatusBarAnimationFade);
    UIViewController::viewWillDisappear(animated);
}

void VXPictueBrowser::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    viewIsActive_ = true;
}

void VXPictueBrowser::didReceiveMemoryWarning() {
    releaseAllUnderlyingPhotos(true);
    UIViewController::didReceiveMemoryWarning();
}

void VXPictueBrowser::willMoveToParentViewController(const Ref<UIViewController>& parent) {
    // A browser is made for one showing.
    if (parent && hasBelongedToViewController_) NSLog("VXPictueBrowser instances cannot be reused.");
    UIViewController::willMoveToParentViewController(parent);
}

void VXPictueBrowser::didMoveToParentViewController(const Ref<UIViewController>& parent) {
    if (!parent) hasBelongedToViewController_ = true;
    UIViewController::didMoveToParentViewController(parent);
}

void VXPictueBrowser::willRotateToInterfaceOrientation(UIInterfaceOrientation orientation, double duration) {
    // The index is saved and put back around the base call, so nothing that runs inside it can
    // change the page shown. Scroll callbacks stay ignored until
    // didRotateFromInterfaceOrientation.
    pageIndexBeforeRotation_ = currentPageIndex_;
    rotating_ = true;
    UIViewController::willRotateToInterfaceOrientation(orientation, duration);
    currentPageIndex_ = pageIndexBeforeRotation_;
    if (isViewLoaded()) layoutVisiblePages();
}

void VXPictueBrowser::didRotateFromInterfaceOrientation(UIInterfaceOrientation from) {
    rotating_ = false;
    UIViewController::didRotateFromInterfaceOrientation(from);
}

void VXPictueBrowser::setCurrentPhotoIndex(unsigned long index) {
    unsigned long count = numberOfPhotos();
    if (count == 0) index = 0;
    else if (index >= count) index = count - 1;
    currentPageIndex_ = index;
    if (isViewLoaded()) {
        jumpToPageAtIndex(index);
        // Before the view has appeared the jump's scroll callback does nothing, so the pages are
        // tiled here; afterwards the callback does it.
        if (!viewIsActive_) tilePages();
    }
}

void VXPictueBrowser::scrollViewDidScroll(const Ref<UIScrollView>&) {
    if (!viewIsActive_ || performingLayout_ || rotating_) return;
    tilePages();
    CGRect b = pagingScrollView_->bounds();
    unsigned long count = numberOfPhotos();
    // The page under the middle of the pager is current. With width 340, offset 169 puts the
    // middle at 339, still page 0, and offset 170 makes it page 1.
    unsigned long index = floorIndex(CGRectGetMidX(b), b.size.width);
    if (count > 0 && index > count - 1) index = count - 1;
    if (count == 0) index = 0;
    if (index != currentPageIndex_) {
        // Set before the call below, because loadAdjacentPhotosIfNecessary compares the page with
        // currentPageIndex_.
        currentPageIndex_ = index;
        didStartViewingPageAtIndex(index);
    }
}

// --- presenting and dismissing

void VXPictueBrowser::presentInViewController(const Ref<UIViewController>& presenter, std::function<void()> completion) {
    auto d = delegate.lock();
    auto me = self<VXPictueBrowser>();
    unsigned long index = currentPageIndex_;
    // The delegate is asked directly, as the slots may not be sized before the view is loaded. The
    // flight needs a thumbnail view to start from and an image to show, the full picture first and
    // the thumbnail second; otherwise the browser fades in.
    auto picture = d ? d->photoBrowser_photoAtIndex(me, index) : nullptr;
    auto thumb = d ? d->photoBrowser_thumbPhotoAtIndex(me, index) : nullptr;
    auto thumbView = d ? d->photoBrowser_thumbImageViewAtIndex(me, index) : nullptr;
    if (thumbView && picture && picture->imageExist()) return presentWithFlight(presenter, picture, false, std::move(completion));
    if (thumbView && thumb && thumb->imageExist()) return presentWithFlight(presenter, thumb, true, std::move(completion));
    // A null animator makes the transition methods below answer null, so UIKit uses the modal
    // style set here.
    animator = nullptr;
    modalTransitionStyle = UIModalTransitionStyleCrossDissolve;
    presenting_ = true;
    presenter->presentViewController(me, true, [weak = weakSelf<VXPictueBrowser>(), completion] {
        if (auto me = weak.lock()) me->presenting_ = false;
        if (completion) completion();
    });
}

Ref<UIViewControllerAnimatedTransitioning>
VXPictueBrowser::animationControllerForPresentedController_presentingController_sourceController(const Ref<UIViewController>&,
                                                                                                 const Ref<UIViewController>&,
                                                                                                 const Ref<UIViewController>&) {
    return animator;
}

Ref<UIViewControllerAnimatedTransitioning> VXPictueBrowser::animationControllerForDismissedController(
    const Ref<UIViewController>&) {
    return animator;
}

void VXPictueBrowser::presentWithFlight(const Ref<UIViewController>& presenter, const Ref<VXPicture>& picture, bool thumb,
                                        std::function<void()> completion) {
    animator = make<VXPictureZoomAnimator>();
    animator->delegate = weakSelf<VXPictueBrowser>();
    originOrientation = UIApplication::sharedApplication()->statusBarOrientation();
    Weak<VXPictueBrowser> weak = weakSelf<VXPictueBrowser>();
    Weak<UIViewController> weakPresenter = presenter;
    // The presentation waits for this load. Only weak references are held meanwhile, so the caller
    // must keep the browser and the presenter alive; if either is gone, nothing is presented and
    // completion is not called.
    picture->loadUnderlyingImageOnlyLocal(
        true, nullptr, [weak, weakPresenter, thumb, completion](const Ref<UIImage>& image, const Ref<NSError>&, bool) {
            auto me = weak.lock();
            auto presenter = weakPresenter.lock();
            if (!me || !presenter) return;
            if (me->animator) me->animator->fromImage = image;
            me->view();  // loads, reloads and tiles
            // The image goes onto the page before presenting, so that the flight has a filled view
            // to land on.
            if (auto page = me->pageDisplayedAtIndex(me->currentPageIndex_)) {
                if (thumb) page->displayThumbImage();
                else page->displayImage();
            }
            // Set before presenting, so the animator's questions are answered as for a
            // presentation even while isBeingPresented is still false.
            me->presenting_ = true;
            presenter->presentViewController(me, true, [weak, completion] {
                if (auto me = weak.lock()) me->presenting_ = false;
                if (completion) completion();
            });
        });
}

void VXPictueBrowser::dismissViewControllerAnimated(bool animated, std::function<void()> completion) {
    if (!animated) {
        // Drops the animator left from presenting, which would otherwise still be offered for this
        // dismissal.
        animator = nullptr;
        UIViewController::dismissViewControllerAnimated(false, std::move(completion));
        return;
    }
    originOrientation = UIApplication::sharedApplication()->statusBarOrientation();
    auto me = self<VXPictueBrowser>();
    auto d = delegate.lock();
    if (d) d->photoBrowserWillFinishModalPresentation(me);
    auto picture = d ? d->photoBrowser_photoAtIndex(me, currentPageIndex_) : nullptr;
    auto page = pageDisplayedAtIndex(currentPageIndex_);
    // Flying back needs a visible image view on the current page and the full picture; a thumbnail
    // alone leads to the cross-dissolve.
    if (page && page->photoImageView && !page->photoImageView->isHidden() && picture && picture->imageExist()) {
        animator = make<VXPictureZoomAnimator>();
        animator->delegate = weakSelf<VXPictueBrowser>();
    } else {
        animator = nullptr;
        modalTransitionStyle = UIModalTransitionStyleCrossDissolve;
    }
    UIViewController::dismissViewControllerAnimated(true, std::move(completion));
}

// The flight starts at the delegate's thumbnail view when presenting and at the page's image view
// when dismissing; toViewForAnimator answers the reverse.
Ref<UIView> VXPictueBrowser::fromViewForAnimator(const Ref<VXPictureZoomAnimator>&) {
    auto d = delegate.lock();
    if (isBeingPresented() || presenting_)
        return d ? d->photoBrowser_thumbImageViewAtIndex(self<VXPictueBrowser>(), currentPageIndex_) : nullptr;
    if (isBeingDismissed()) {
        auto page = pageDisplayedAtIndex(currentPageIndex_);
        return page ? page->photoImageView : nullptr;
    }
    return nullptr;
}

Ref<UIView> VXPictueBrowser::toViewForAnimator(const Ref<VXPictureZoomAnimator>&) {
    if (isBeingPresented() || presenting_) {
        // Laying out first gives the page its final frame and zoom, from which the animator takes
        // its target.
        layoutVisiblePages();
        auto page = pageDisplayedAtIndex(currentPageIndex_);
        if (!page) return nullptr;
        page->adjustMaxMinZoomScalesForCurrentBounds();
        return page->photoImageView;
    }
    if (isBeingDismissed()) {
        auto d = delegate.lock();
        return d ? d->photoBrowser_thumbImageViewAtIndex(self<VXPictueBrowser>(), currentPageIndex_) : nullptr;
    }
    return nullptr;
}

UIInterfaceOrientation VXPictueBrowser::fromOrientationForAnimator(const Ref<VXPictureZoomAnimator>&) {
    // This is the orientation stored when the presentation or dismissal began, while
    // toOrientationForAnimator reads the present one, so the animator can tell if the device
    // turned in between.
    return isBeingPresented() || presenting_ || isBeingDismissed() ? originOrientation : UIInterfaceOrientationPortrait;
}

UIInterfaceOrientation VXPictueBrowser::toOrientationForAnimator(const Ref<VXPictureZoomAnimator>&) {
    return isBeingPresented() || presenting_ || isBeingDismissed() ? UIApplication::sharedApplication()->statusBarOrientation()
                                                                   : UIInterfaceOrientationPortrait;
}

// --- saving

Ref<HUDView> VXPictueBrowser::progressHUD() {
    // Made on first use and then kept, so savePhoto and its completion work on the same view.
    if (!progressHUD_) {
        progressHUD_ = make<HUDView>(view()->bounds());
        progressHUD_->customView = make<UIImageView>(UIImage::imageNamed("Checkmark.png"));
        view()->addSubview(progressHUD_);
    }
    return progressHUD_;
}

void VXPictueBrowser::savePhoto() {
    auto photo = photoAtIndex(currentPageIndex_);
    if (!photo || !photo->underlyingImage) return;
    auto hud = progressHUD();
    hud->labelText = "保存中…";
    hud->mode = HUDViewModeIndeterminate;
    hud->show(true);
    // The block holds the image itself, because moving to another page may unload it from the
    // picture before the save runs.
    auto image = photo->underlyingImage;
    Weak<VXPictueBrowser> weak = weakSelf<VXPictueBrowser>();
    dispatch_async(dispatch_get_main_queue(), [weak, image] {
        UIImageWriteToSavedPhotosAlbum(image, [weak](const Ref<NSError>& error) {
            // If the browser has closed by now the save has still taken place; only the message is
            // dropped.
            auto me = weak.lock();
            if (!me) return;
            auto hud = me->progressHUD();
            hud->show(false);
            hud->labelText = error ? "保存失败" : "保存成功";
            hud->mode = HUDViewModeCustomView;
            // The result stays up for 1.5 seconds, then fades.
            hud->hide(true, 1.5);
        });
    });
}
