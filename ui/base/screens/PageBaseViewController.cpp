/*
 * Keeps one controller slot per page and moves the controllers in and out of a paging scroll view.
 * A page's controller is first made and stored in its slot, then its view is added to the scroll
 * view, and later it leaves the hierarchy while the slot still holds it. setCurrentPage does the
 * first two steps; scrollToPage and the end of a user's scroll take the other pages out.
 * setupWithNumberOfPages has to come first, because with a count of zero every page index is
 * refused.
 */
#include "ui/base/screens/PageBaseViewController.h"

#include <cmath>

#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSLog.h"

void PageBaseViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->addSubview(scrollView());
}

Ref<UIScrollView> PageBaseViewController::scrollView() {
    // Asked for before the check below: loading the view runs viewDidLoad, which calls this method
    // itself. Were the check made first, the inner call would make one scroll view and the outer
    // call a second one.
    auto host = view();
    if (!scrollView_) {
        auto s = make<UIScrollView>(host->bounds());
        // The scroll view does not follow its host's size, so code that resizes it must call
        // updateScrollViewContentSize to lay the pages out again.
        s->autoresizingMask = UIViewAutoresizingNone;
        s->setDelegate(std::dynamic_pointer_cast<UIScrollViewDelegate>(self<PageBaseViewController>()));
        s->pagingEnabled = true;
        s->scrollsToTop = false;
        s->bounces = true;
        s->alwaysBounceHorizontal = true;
        s->alwaysBounceVertical = false;
        s->showsHorizontalScrollIndicator = false;
        s->showsVerticalScrollIndicator = false;
        scrollView_ = s;
    }
    return scrollView_;
}

void PageBaseViewController::leaveHierarchy(const Ref<UIViewController>& controller) {
    if (!controller) return;
    controller->willMoveToParentViewController(nullptr);
    // The check keeps a controller whose view was never needed from loading it just to have it
    // removed.
    if (controller->isViewLoaded()) controller->view()->removeFromSuperview();
    controller->removeFromParentViewController();
}

void PageBaseViewController::setupWithNumberOfPages(long numberOfPages) {
    numberOfPages_ = numberOfPages < 0 ? 0 : numberOfPages;
    // The old controllers leave before their slots are cleared; afterwards nothing here could find
    // their views to remove them.
    for (auto& controller : viewControllers_) leaveHierarchy(controller);
    viewControllers_.assign(static_cast<size_t>(numberOfPages_), nullptr);
    // The content must have its new width before the scroll, or a later page's rectangle would lie
    // outside it.
    updateScrollViewContentSize();
    scrollToPage(currentPage_, false);
}

Ref<UIViewController> PageBaseViewController::viewControllerOfPage(long page) const {
    return hasSlot(page) ? viewControllers_[static_cast<size_t>(page)] : nullptr;
}

Ref<UIViewController> PageBaseViewController::generateViewControllerOfPage(long page) {
    NSLog("{} does not make the controller of page {}", className(), page);
    return nullptr;
}

void PageBaseViewController::setCurrentPage(long page, bool animated) {
    // The current page is skipped only if its controller exists. After a setup the slots are
    // empty, so asking for page 0 while on page 0 still makes and adds it.
    if (page == currentPage_ && viewControllerOfPage(page)) return;
    if (page < 0 || page >= numberOfPages_) return;
    loadChildViewControllerOfPage(page);
    // This hook runs with the new controller already made but currentPage_ still naming the old
    // page; didScrollToPage runs once the page is current and its view is in place.
    willScrollToPage(page, animated);
    currentPage_ = page;
    addChildViewControllerOfPage(page);
    didScrollToPage(page, animated);
    // The neighbours are made in advance, on the next turn of the main queue.
    Weak<PageBaseViewController> weak = self<PageBaseViewController>();
    dispatch_async(dispatch_get_main_queue(), [weak, page] {
        if (auto me = weak.lock()) {
            me->loadChildViewControllerOfPage(page + 1);
            me->loadChildViewControllerOfPage(page - 1);
        }
    });
}

void PageBaseViewController::scrollToPage(long page, bool animated) {
    if (page < 0 || page >= numberOfPages_) return;
    // Kept because setCurrentPage overwrites it; the old page is taken out only if the current
    // page really changed.
    const long old = currentPage_;
    setCurrentPage(page, animated);
    if (currentPage_ != old) removeChildViewControllerOfPage(old);
    auto s = scrollView();
    const UIEdgeInsets inset = s->contentInset();
    const CGFloat w = s->bounds().size.width - inset.left - inset.right;
    const CGFloat h = s->bounds().size.height - inset.top - inset.bottom;
    // The flag reaches the hooks only; the scroll view moves at once.
    s->scrollRectToVisible(CGRect{static_cast<CGFloat>(page) * w, 0, w, h}, false);
}

// A nil answer leaves the slot empty, so the subclass is asked again the next time the page is
// needed.
void PageBaseViewController::loadChildViewControllerOfPage(long page) {
    if (page < 0 || page >= numberOfPages_ || viewControllerOfPage(page)) return;
    auto controller = generateViewControllerOfPage(page);
    if (!controller) return;
    controller->loadViewIfNeeded();
    // Checked again because the subclass's code has just run and may have set up a smaller number
    // of pages.
    if (hasSlot(page)) viewControllers_[static_cast<size_t>(page)] = controller;
}

void PageBaseViewController::addChildViewControllerOfPage(long page) {
    auto controller = viewControllerOfPage(page);
    auto s = scrollView();
    // A page without a controller is left out, not made here, and a view already in place makes
    // repeated calls harmless.
    if (!controller || controller->view()->superview() == s) return;
    addChildViewController(controller);
    s->addSubview(controller->view());
    controller->didMoveToParentViewController(self<UIViewController>());
    // Comes after the view is added, since the update passes over views outside the scroll view.
    updateChildViewControllerOfPage(page);
}

void PageBaseViewController::updateChildViewControllerOfPage(long page) {
    auto controller = viewControllerOfPage(page);
    auto s = scrollView();
    if (!controller || !controller->isViewLoaded() || controller->view()->superview() != s) return;
    const CGSize size = s->bounds().size;
    controller->view()->setFrame(CGRect{static_cast<CGFloat>(page) * size.width, 0, size.width, size.height});
}

void PageBaseViewController::removeChildViewControllerOfPage(long page) { leaveHierarchy(viewControllerOfPage(page)); }

// Unlike removal, this also empties the slot, so the next need for the page makes a new
// controller.
void PageBaseViewController::unloadChildViewControllerOfPage(long page) {
    auto controller = viewControllerOfPage(page);
    if (!controller) return;
    leaveHierarchy(controller);
    viewControllers_[static_cast<size_t>(page)] = nullptr;
}

void PageBaseViewController::updateScrollViewContentSize() {
    auto s = scrollView();
    const CGSize size = s->bounds().size;
    // Three pages of 320 points give a width of 960; with no pages the content is still one page
    // wide.
    const long pages = numberOfPages_ > 0 ? numberOfPages_ : 1;
    s->setContentSize(CGSize{size.width * static_cast<CGFloat>(pages), size.height});
    for (long i = 0; i < static_cast<long>(viewControllers_.size()); ++i) updateChildViewControllerOfPage(i);
}

void PageBaseViewController::didReceiveMemoryWarning() {
    BaseViewController::didReceiveMemoryWarning();
    // Keeps the current page and its two neighbours: on page 4, only 3, 4 and 5 keep their
    // controllers.
    for (long i = 0; i < static_cast<long>(viewControllers_.size()); ++i)
        if (i < currentPage_ - 1 || i > currentPage_ + 1) unloadChildViewControllerOfPage(i);
}

void PageBaseViewController::scrollViewWillBeginDragging(const Ref<UIScrollView>& s) {
    if (s != scrollView_ || numberOfPages_ <= 0) return;
    // The other pages are out of the hierarchy at rest, so those already made are put back for the
    // drag to show them.
    for (long i = 0; i < numberOfPages_; ++i)
        if (i != currentPage_) addChildViewControllerOfPage(i);
}

void PageBaseViewController::scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& s, bool decelerate) {
    // Without deceleration no scrollViewDidEndDecelerating follows, so the scroll is settled here.
    if (!decelerate) scrollViewDidEndScrolling(s);
}

void PageBaseViewController::scrollViewDidEndDecelerating(const Ref<UIScrollView>& s) { scrollViewDidEndScrolling(s); }

void PageBaseViewController::scrollViewDidEndScrolling(const Ref<UIScrollView>& s) {
    if (s != scrollView_) return;
    const CGFloat width = s->bounds().size.width;
    if (width <= 0) return;
    // Rounds to the nearest page: at a width of 320, an offset of 500 gives page 2 and 470 gives
    // page 1.
    const long page = std::lround(s->contentOffset().x / width);
    setCurrentPage(page, true);
    // Runs even if the page did not change, as it undoes what scrollViewWillBeginDragging added.
    if (numberOfPages_ > 0)
        for (long i = 0; i < numberOfPages_; ++i)
            if (i != currentPage_) removeChildViewControllerOfPage(i);
}
