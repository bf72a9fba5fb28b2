/*
 * Builds a tab header and a paging scroll view from a data source and keeps the two in step. View
 * loading builds the header, the pages view and page 0; the remaining pages are added at the first
 * appearance. A tap, a swipe that settles on another page and setSelectIndex all end in
 * selectNameButton, which moves the underline and, when that animation completes, tells the
 * delegate and positions the pages. These paths share the selected index, and a flag set by swipes
 * keeps the pages from being positioned twice.
 */
#include "ui/base/screens/VXPageViewController.h"

#include <cmath>

#include "foundation/kit/categories/UIView+Basic.h"
#include "foundation/kit/categories/UIView+VXCKline.h"
#include "platform/uikit/drawing/CAGradientLayer.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/scrolling/VXScrollContentView.h"
#include "app/Base/NSString+utils.h"

namespace {
constexpr CGFloat kTabFontSize = 15;
constexpr CGFloat kSelectedTabFontSize = 16;
constexpr long kDefaultMargin = 20;
// The header's content is this much wider than its tabs and gaps.
constexpr CGFloat kHeaderTrailing = 19;
}  // namespace

VXPageViewController::VXPageViewController()
    : tabItemNormalColor(UIColor_VXCommon::vx_grey_600()),
      tabItemSelectedColor(UIColor_VXCommon::vx_orange_600()) {}

VXPageViewController::~VXPageViewController() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

// No data source and a negative count both give 0, so the loops over pages do nothing, and
// initItem can use the source inside its loop without a null check.
long VXPageViewController::pageCount() {
    auto source = dataSource.lock();
    return source ? std::max(0L, source->numberOfPages(self<VXPageViewController>())) : 0;
}

void VXPageViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setUpView();
    if (customNavBar) customNavBar->setHidden(true);
    NSNotificationCenter::defaultCenter()->addObserver(self<VXPageViewController>(), &VXPageViewController::orientationChanged,
                                                       UIDeviceOrientationDidChangeNotification);
}

void VXPageViewController::setUpView() {
    // The base screen's bar and grey background stay behind in the old view.
    auto pageView = make<VXPageView>(view()->frame());
    setView(pageView);
    const CGFloat w = pageView->bounds().size.width;
    const CGFloat h = pageView->bounds().size.height;
    const CGFloat top = kNavBarHeight;

    headScrollView = make<UIScrollView>(CGRect{0, top, w, kHeaderHeight});
    headScrollView->setBackgroundColor(UIColor::whiteColor());
    headScrollView->pagingEnabled = false;
    headScrollView->showsHorizontalScrollIndicator = false;
    headScrollView->showsVerticalScrollIndicator = false;
    headScrollView->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    headScrollView->scrollsToTop = false;
    pageView->addSubview(headScrollView);

    // The fade is a sibling above the header, not part of its content, so it stays at the left
    // edge while the tabs scroll under it; touches pass through to the tabs.
    auto fade = make<UIView>(CGRect{0, top, 20, kHeaderHeight});
    fade->userInteractionEnabled = false;
    auto gradient = make<CAGradientLayer>();
    gradient->setFrame(fade->bounds());
    gradient->borderWidth = 0;
    gradient->colors = {UIColor::whiteColor(), UIColor::colorWithWhite(1, 0.4)};
    gradient->startPoint = {0, 0};
    gradient->endPoint = {1, 0};
    fade->layer()->insertSublayer(gradient, 0);
    pageView->addSubview(fade);

    const CGFloat bottom = top + kHeaderHeight;
    const CGFloat scale = UIScreen::mainScreen()->scale();
    // One device pixel high and centred on the header's bottom edge: at scale 2 it is 0.5 pt high
    // and starts 0.25 pt above the edge.
    pageView->addSubview(
        UIView_VXCKline::vxck_lineWithColor(UIColor_VXCommon::vx_grey_300(), CGRect{0, bottom - 0.5 / scale, w, 1 / scale}));

    underline_ = make<UIView>(CGRect{0, kHeaderHeight - 2, 2, 2});
    underline_->setBackgroundColor(UIColor_VXCommon::vx_orange());
    headScrollView->addSubview(underline_);

    initItem();

    auto pages = make<VXScrollContentView>(CGRect{0, bottom, w, h - bottom});
    pages->setDelegate(std::dynamic_pointer_cast<UIScrollViewDelegate>(self<VXPageViewController>()));
    pages->pagingEnabled = true;
    pages->userInteractionEnabled = true;
    pages->bounces = false;
    pages->showsHorizontalScrollIndicator = false;
    pages->showsVerticalScrollIndicator = false;
    pages->autoresizingMask =
        UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight | UIViewAutoresizingFlexibleBottomMargin;
    pages->scrollsToTop = false;
    pageView->addSubview(pages);
    pageScrollView_ = pages;

    addViewController(0);
    if (auto first = getCurrentVC(0)) {
        const CGSize size = pages->frame().size;
        first->view()->setFrame(CGRect{0, 0, size.width, size.height});
        pages->addSubview(first->view());
        current_ = first;
    }
}

void VXPageViewController::viewDidAppealedFistHangdle() { layoutPages(); }

void VXPageViewController::initItem() {
    if (!headScrollView) return;
    UIView_Basic::vxck_removeAllSubviews(headScrollView);
    headScrollView->addSubview(underline_);
    underline_->setHidden(!isNeedLine);
    auto source = dataSource.lock();
    auto me = self<VXPageViewController>();
    const long margin = source ? source->widthOfButtonMargin(me).value_or(kDefaultMargin) : kDefaultMargin;
    const long n = pageCount();
    const CGFloat height = headScrollView->frame().size.height;
    CGFloat x = static_cast<CGFloat>(margin);
    CGFloat total = 0;
    for (long i = 0; i < n; ++i) {
        const std::string title = source->pageViewController_titleForPageIndex(me, i);
        auto tab = UIButton::buttonWithType(UIButtonTypeCustom);
        tab->setTitle(title, UIControlStateNormal);
        tab->titleLabel()->setFont(UIFont::systemFontOfSize(kTabFontSize));
        tab->setTitleColor(tabItemNormalColor, UIControlStateNormal);
        tab->setTitleColor(tabItemSelectedColor, UIControlStateSelected);
        // The offset keeps tab tags clear of 0, the default tag of a UIView such as the underline.
        tab->tag = kTabTagBase + i;
        tab->addTarget(me, &VXPageViewController::selectNameButton, UIControlEventTouchUpInside);
        CGFloat w = NSString_utils::stringLengthWithFont(title, UIFont::systemFontOfSize(kTabFontSize));
        if (i == 0) {
            w = NSString_utils::stringLengthWithFont(title, UIFont::systemFontOfSize(kSelectedTabFontSize));
            tab->titleLabel()->setFont(UIFont::systemFontOfSize(kSelectedTabFontSize));
            tab->setSelected(true);
            underline_->setFrame(CGRect{static_cast<CGFloat>(margin), height - 2, w, 2});
        }
        tab->setFrame(CGRect{x, 0, w, height});
        headScrollView->addSubview(tab);
        // With margin 20 and widths 30 and 40 the tabs start at x 20 and 70, total ends at 110 and
        // the content width is 129.
        x += static_cast<CGFloat>(margin) + w;
        total += static_cast<CGFloat>(margin) + w;
    }
    headScrollView->setContentSize(CGSize{kHeaderTrailing + total, height});
}

// Lays the pages side by side: at width 320 three pages start at 0, 320 and 640 and the content is
// 960 wide. Running it again places the same views anew, as a page that is already a child is not
// adopted twice.
void VXPageViewController::layoutPages() {
    if (!pageScrollView_) return;
    const CGSize size = pageScrollView_->frame().size;
    const long n = pageCount();
    for (long i = 0; i < n; ++i) {
        addViewController(i);
        auto page = getCurrentVC(i);
        if (!page) continue;
        page->view()->setFrame(CGRect{static_cast<CGFloat>(i) * size.width, 0, size.width, size.height});
        pageScrollView_->addSubview(page->view());
        if (i == selectIndex_) current_ = page;
    }
    pageScrollView_->setContentSize(CGSize{static_cast<CGFloat>(n) * size.width, size.height});
}

void VXPageViewController::initPageView() {
    removeAllChildViewController();
    if (pageScrollView_) UIView_Basic::vxck_removeAllSubviews(pageScrollView_);
    layoutPages();
}

void VXPageViewController::reloadData() {
    // The index goes back to 0 first because initItem marks tab 0 as selected and layoutPages
    // picks current_ by this index.
    selectIndex_ = 0;
    initItem();
    initPageView();
}

void VXPageViewController::itemReloadData() { initItem(); }

Ref<UIButton> VXPageViewController::tabAt(long index) const {
    if (!headScrollView) return nullptr;
    for (auto& sub : headScrollView->subviews())
        if (sub->tag == kTabTagBase + index)
            if (auto tab = std::dynamic_pointer_cast<UIButton>(sub)) return tab;
    return nullptr;
}

// The font change alters the text width, so the frame is measured again; the tab keeps its x and
// its neighbours are not moved.
void VXPageViewController::styleTab(const Ref<UIButton>& tab, bool selected, CGFloat fontSize) {
    if (!tab) return;
    tab->setSelected(selected);
    auto font = UIFont::systemFontOfSize(fontSize);
    tab->titleLabel()->setFont(font);
    CGRect frame = tab->frame();
    frame.size.width = NSString_utils::stringLengthWithFont(tab->titleForState(UIControlStateNormal).value_or(""), font);
    tab->setFrame(frame);
}

// selectIndex_ is stored before selectNameButton runs, so the branch there that restyles the
// previous tab is skipped; the loop here clears the old selection instead. The new tab must be
// unselected too, or selectNameButton would stop after centring it.
void VXPageViewController::setSelectIndex(long index) {
    if (index == selectIndex_) return;
    auto tab = tabAt(index);
    if (!tab) return;
    selectIndex_ = index;
    for (auto& sub : headScrollView->subviews())
        if (auto button = std::dynamic_pointer_cast<UIButton>(sub)) {
            button->setSelected(false);
            button->titleLabel()->setFont(UIFont::systemFontOfSize(kTabFontSize));
        }
    tab->titleLabel()->setFont(UIFont::systemFontOfSize(kSelectedTabFontSize));
    selectNameButton(tab);
}

void VXPageViewController::selectNameButton(const Ref<UIButton>& tab) {
    if (!tab) return;
    adjustScrollViewContentX(tab);
    // On a tap or a swipe selectIndex_ still names the old tab, which is reset to the small font
    // before the index moves on.
    if (tab->tag != selectIndex_ + kTabTagBase) {
        styleTab(tabAt(selectIndex_), false, kTabFontSize);
        selectIndex_ = tab->tag - kTabTagBase;
    }
    if (tab->isSelected()) return;  // the selected tab is only centred
    styleTab(tab, true, kSelectedTabFontSize);
    const CGRect tabFrame = tab->frame();
    const CGFloat height = headScrollView->frame().size.height;
    auto underline = underline_;
    Weak<VXPageViewController> weak = self<VXPageViewController>();
    const long page = tab->tag - kTabTagBase;
    UIView::animateWithDuration(
        kUnderlineDuration,
        [underline, tabFrame, height] {
            underline->setFrame(CGRect{tabFrame.origin.x, height - 2, tabFrame.size.width, 2});
        },
        [weak, page](bool) {
            auto me = weak.lock();
            if (!me) return;
            me->changeCurrentViewController();
            if (me->pageScrollFlag_) {
                // A swipe brought the pages here already.
                me->pageScrollFlag_ = false;
            } else if (me->pageScrollView_) {
                // Set without animation, once the underline has arrived. Page 2 at width 320 gives
                // offset 640.
                me->pageScrollView_->setContentOffset(
                    CGPoint{static_cast<CGFloat>(page) * me->pageScrollView_->frame().size.width, 0}, false);
            }
        });
}

void VXPageViewController::adjustScrollViewContentX(const Ref<UIButton>& tab) {
    if (!tab || !headScrollView) return;
    const CGRect header = headScrollView->frame();
    const CGRect f = tab->frame();
    // The rectangle is as wide as the header and centred on the tab: a tab at x 300, 40 wide, in a
    // header 320 wide gives 340 - 160 - 20 = 160, so the tab's middle, 320, lies halfway between
    // 160 and 480. The first tabs can give a negative x.
    const float x = static_cast<float>(f.origin.x + f.size.width) - static_cast<float>(header.size.width) / 2.0f -
                    static_cast<float>(f.size.width) / 2.0f;
    headScrollView->scrollRectToVisible(CGRect{x, 0, header.size.width, header.size.height}, true);
}

// The delegate is told before current_ changes, so inside the callback currentViewController()
// still returns the page held until then.
void VXPageViewController::changeCurrentViewController() {
    auto page = getCurrentVC(selectIndex_);
    if (auto d = delegate.lock())
        d->pageViewController_willDisplayController_forRowAtIndexPath(self<VXPageViewController>(), page, selectIndex_);
    current_ = page;
}

// Asks the data source on each call; nothing is cached here, so adding and removing children rely
// on getting the same instance back for an index.
Ref<UIViewController> VXPageViewController::getCurrentVC(long index) {
    auto source = dataSource.lock();
    if (!source || index < 0 || index >= pageCount()) return nullptr;
    return source->pageViewController_viewControllerForPageIndex(self<VXPageViewController>(), index);
}

void VXPageViewController::addViewController(long index) {
    auto page = getCurrentVC(index);
    auto me = self<UIViewController>();
    if (!page || page->parentViewController() == me) return;
    addChildViewController(page);
    page->didMoveToParentViewController(me);
}

void VXPageViewController::removeViewController(long index) {
    auto page = getCurrentVC(index);
    if (!page || page->parentViewController().get() != this) return;
    page->willMoveToParentViewController(nullptr);
    page->removeFromParentViewController();
}

void VXPageViewController::removeAllChildViewController() {
    const long n = pageCount();
    for (long i = 0; i < n; ++i) removeViewController(i);
}

void VXPageViewController::orientationChanged(const NSNotification&) {
    const auto orientation = UIDevice::currentDevice()->orientation();
    // Other orientations, such as landscape or face up, leave the offset alone. Back in portrait
    // it is computed anew from the current page width, so that the selected page lines up.
    if (orientation != UIDeviceOrientationPortrait && orientation != UIDeviceOrientationPortraitUpsideDown) return;
    if (pageScrollView_)
        pageScrollView_->setContentOffset(CGPoint{static_cast<CGFloat>(selectIndex_) * pageScrollView_->frame().size.width, 0});
}

// Counts the whole pages to the left of the offset: 640 at width 320 is page 2, 480 is page 1. A
// width of 0 returns the selected index, which the callers treat as no change.
long VXPageViewController::swipedPage(const Ref<UIScrollView>& scrollView) const {
    const CGFloat width = scrollView->frame().size.width;
    if (width <= 0) return selectIndex_;
    return static_cast<long>(std::trunc(std::trunc(scrollView->contentOffset().x) / width));
}

void VXPageViewController::scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) {
    if (scrollView != pageScrollView_) return;
    const long page = swipedPage(scrollView);
    auto tab = tabAt(page);
    if (page == selectIndex_ || !tab) return;
    // Set after the checks above: for a page that is already selected, or has no tab, no
    // completion would follow to clear the flag.
    pageScrollFlag_ = true;
    selectNameButton(tab);
}

void VXPageViewController::scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& scrollView, bool decelerate) {
    // With decelerate true the pages are still moving, and scrollViewDidEndDecelerating picks the
    // page where they stop; an offset read here would be one in mid-movement.
    if (decelerate || scrollView != pageScrollView_) return;
    const long page = swipedPage(scrollView);
    auto tab = tabAt(page);
    if (page == selectIndex_ || !tab) return;
    pageScrollFlag_ = true;
    selectNameButton(tab);
    selectIndex_ = page;
}
