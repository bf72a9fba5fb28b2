#pragma once
// A base screen that lays its pages side by side in a horizontally paging scroll view and
// makes a page's controller only when the page is first needed. Subclasses answer which
// controller a page gets. Page indexes out of range are ignored.
#include <vector>

#include "platform/uikit/scrolling/UIScrollView.h"
#include "ui/base/screens/BaseViewController.h"

class PageBaseViewController : public BaseViewController, public UIScrollViewDelegate {
public:
    long numberOfPages() const { return numberOfPages_; }
    long currentPage() const { return currentPage_; }
    // One slot per page: the page's controller, or nil while the page has none.
    const std::vector<Ref<UIViewController>>& viewControllers() const { return viewControllers_; }

    void viewDidLoad() override;
    // Made on first use (the view is loaded first).
    Ref<UIScrollView> scrollView();
    void setupWithNumberOfPages(long numberOfPages);
    Ref<UIViewController> viewControllerOfPage(long page) const;
    // Every subclass answers this; the base screen has no pages of its own and answers nil.
    virtual Ref<UIViewController> generateViewControllerOfPage(long page);
    virtual UIEdgeInsets viewInsetOfPage(long page) {
        (void)page;
        return UIEdgeInsets{};
    }
    void setCurrentPage(long page) { setCurrentPage(page, false); }
    void setCurrentPage(long page, bool animated);
    void scrollToPage(long page, bool animated);
    virtual void willScrollToPage(long page, bool animated) { (void)page, (void)animated; }
    virtual void didScrollToPage(long page, bool animated) { (void)page, (void)animated; }
    void loadChildViewControllerOfPage(long page);
    void addChildViewControllerOfPage(long page);
    void updateChildViewControllerOfPage(long page);
    void removeChildViewControllerOfPage(long page);
    void unloadChildViewControllerOfPage(long page);
    void updateScrollViewContentSize();
    void didReceiveMemoryWarning() override;

    void scrollViewWillBeginDragging(const Ref<UIScrollView>& scrollView) override;
    void scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& scrollView, bool decelerate) override;
    void scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) override;
    void scrollViewDidEndScrolling(const Ref<UIScrollView>& scrollView);

private:
    bool hasSlot(long page) const { return page >= 0 && page < static_cast<long>(viewControllers_.size()); }
    void leaveHierarchy(const Ref<UIViewController>& controller);

    long numberOfPages_ = 0;
    long currentPage_ = 0;
    Ref<UIScrollView> scrollView_;
    std::vector<Ref<UIViewController>> viewControllers_;
};
