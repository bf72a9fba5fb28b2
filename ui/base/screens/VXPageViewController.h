#pragma once
// A row of tabs in a horizontally scrolling header over one page per tab in a paging scroll
// view. Tapping a tab moves the orange underline under it, centres it and shows its page;
// swiping the pages selects the matching tab. Its own bar is hidden: the host screen gives
// the bar. Tab indexes out of range are ignored.
#include <optional>
#include <string>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "ui/base/screens/BaseViewController.h"

class VXPageViewController;

class VXPageViewControllerDataSource {
public:
    virtual ~VXPageViewControllerDataSource() = default;
    virtual long numberOfPages(const Ref<VXPageViewController>& controller) = 0;
    // The same controller for the same index every time.
    virtual Ref<UIViewController> pageViewController_viewControllerForPageIndex(const Ref<VXPageViewController>& controller,
                                                                                long index) = 0;
    virtual std::string pageViewController_titleForPageIndex(const Ref<VXPageViewController>& controller, long index) = 0;
    // The gap before each tab; 20 pt when not answered.
    virtual std::optional<long> widthOfButtonMargin(const Ref<VXPageViewController>& controller) {
        (void)controller;
        return std::nullopt;
    }
};

class VXPageViewControllerDelegate {
public:
    virtual ~VXPageViewControllerDelegate() = default;
    virtual void pageViewController_willDisplayController_forRowAtIndexPath(const Ref<VXPageViewController>& controller,
                                                                            const Ref<UIViewController>& page, long index) {
        (void)controller, (void)page, (void)index;
    }
    // Never called by the controller.
    virtual void pageViewController_willDisAppearController_forRowAtIndexPath(const Ref<VXPageViewController>& controller,
                                                                              const Ref<UIViewController>& page, long index) {
        (void)controller, (void)page, (void)index;
    }
};

// The controller's view; it adds no behaviour.
class VXPageView : public UIView {
public:
    using UIView::UIView;
};

class VXPageViewController : public BaseViewController, public UIScrollViewDelegate {
public:
    VXPageViewController();
    ~VXPageViewController() override;

    static constexpr CGFloat kHeaderHeight = 40;
    static constexpr long kTabTagBase = 100;
    static constexpr double kUnderlineDuration = 0.25;

    Weak<VXPageViewControllerDataSource> dataSource;
    Weak<VXPageViewControllerDelegate> delegate;
    Ref<UIScrollView> headScrollView;  // a host may move or resize it after the view loaded
    Ref<UIColor> tabItemNormalColor;
    Ref<UIColor> tabItemSelectedColor;
    Ref<UIImage> tabItemNormalBackgroundImage;    // stored for hosts
    Ref<UIImage> tabItemSelectedBackgroundImage;  // stored for hosts
    bool isNeedLine = true;                       // shows from the next initItem
    long selectIndex() const { return selectIndex_; }
    void setSelectIndex(long index);
    const Ref<UIScrollView>& pageScrollView() const { return pageScrollView_; }
    const Ref<UIView>& underlineView() const { return underline_; }
    Ref<UIViewController> currentViewController() const { return current_; }

    void viewDidLoad() override;
    void setUpView() override;
    void viewDidAppealedFistHangdle() override;
    void initItem();
    void initPageView();
    void reloadData();
    void itemReloadData();
    void selectNameButton(const Ref<UIButton>& tab);
    void adjustScrollViewContentX(const Ref<UIButton>& tab);
    void changeCurrentViewController();
    Ref<UIViewController> getCurrentVC(long index);
    void addViewController(long index);
    void removeViewController(long index);
    void removeAllChildViewController();
    void orientationChanged(const NSNotification& notification);

    void scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) override;
    void scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& scrollView, bool decelerate) override;

private:
    long pageCount();
    void layoutPages();
    Ref<UIButton> tabAt(long index) const;
    void styleTab(const Ref<UIButton>& tab, bool selected, CGFloat fontSize);
    long swipedPage(const Ref<UIScrollView>& scrollView) const;

    long selectIndex_ = 0;
    Ref<UIScrollView> pageScrollView_;
    Ref<UIView> underline_;
    Ref<UIViewController> current_;
    bool pageScrollFlag_ = false;
};
