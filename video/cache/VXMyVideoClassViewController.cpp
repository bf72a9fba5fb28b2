/*
 * Lays three tab pages side by side in a scroll view and keeps the tab header, the scroll offset
 * and the shared edit button in step. A tap travels from the header's buttonAction through
 * setSelectedIndex to its delegate, the page, which loads the chosen tab, refreshes the edit
 * button and scrolls. The tab controllers hold the real edit state; the page's `isEdit` is a copy,
 * read back from them after a change. The header's delegate is attached late in viewDidLoad, since
 * the callback uses the tabs and the button.
 */
#include "video/cache/VXMyVideoClassViewController.h"

#include "app/Base/UserDefaultTool.h"
#include "foundation/statistics/VXLogStat.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "video/channel/QVLVideoChannelViewController.h"
#include "video/course/views/VXVideoStateViews.h"
#include "video/myvideos/VXPlayHistoryViewController.h"
#include "video/myvideos/VXVideoClassListViewController.h"

namespace {
constexpr CGFloat kTabHeaderHeight = 44, kSlideWidth = 68, kSlideHeight = 2;
// Tab indexes follow the order of the titles, of the header's buttons and of the `tabs` array in
// viewDidLoad; a change to one order has to be made in all of them.
constexpr long kHistoryTab = 1;
}  // namespace

// --- the tab header

void VXPlayHistoryHeaderView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::whiteColor());
    const char* titles[] = {"我的视频", "学习记录", "离线缓存"};
    Ref<UIButton>* buttons[] = {&button1, &button2, &button3};
    auto me = self<VXPlayHistoryHeaderView>();
    for (long i = 0; i < 3; ++i) {
        auto b = UIButton::buttonWithType(UIButtonTypeCustom);
        // The tag carries the tab index, and buttonAction subtracts kFirstTag to get it back: the
        // third button has 20152481, which gives 2.
        b->tag = kFirstTag + i;
        b->setTitle(std::string(titles[i]), UIControlStateNormal);
        b->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        b->setTitleColor(UIColor_VXCommon::vx_grey_400(), UIControlStateNormal);
        b->addTarget(me, &VXPlayHistoryHeaderView::buttonAction, UIControlEventTouchUpInside);
        addSubview(b);
        *buttons[i] = b;
    }
    slideView = make<UIView>();
    slideView->setBackgroundColor(UIColor_VXCommon::vx_orange());
    addSubview(slideView);
    bottomLine = make<UIView>();
    bottomLine->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
    addSubview(bottomLine);
    // Built on the first tab, before anyone listens.
    setSelectedIndex(0);
}

// The buttons get their frames before placeSlide runs, because the slide is centred on the current
// button's frame.
void VXPlayHistoryHeaderView::layoutSubviews() {
    UIView::layoutSubviews();
    CGSize size = bounds().size;
    // Multiples of half the header's width. At a width of 320 the centres fall at 64, 160 and 256;
    // each button is 105.6 wide, so neighbours overlap by 9.6 points.
    const double centres[] = {0.4, 1.0, 1.6};
    Ref<UIButton> buttons[] = {button1, button2, button3};
    for (int i = 0; i < 3; ++i) {
        CGFloat w = size.width * 0.33;
        buttons[i]->setFrame(CGRectMake(size.width / 2 * centres[i] - w / 2, 0, w, size.height));
    }
    // One physical pixel in points, for example 0.5 on a screen of scale 2, which keeps the line
    // as thin as the screen can draw it.
    CGFloat pixel = 1 / UIScreen::mainScreen()->scale();
    bottomLine->setFrame(CGRectMake(0, size.height - pixel, size.width, pixel));
    placeSlide();
}

// Centres the slide under the current button, along the bottom edge. In a header of 320 by 44 with
// the first tab chosen, it starts at x = 64 − 34 = 30 and y = 42. Without a current button it
// stays where it is.
void VXPlayHistoryHeaderView::placeSlide() {
    auto current = currentButton();
    if (!current) return;
    CGSize size = bounds().size;
    slideView->setFrame(
        CGRectMake(CGRectGetMidX(current->frame()) - kSlideWidth / 2, size.height - kSlideHeight, kSlideWidth, kSlideHeight));
}

// Null for an index outside 0 to 2, which includes the −1 held before the first selection.
Ref<UIButton> VXPlayHistoryHeaderView::currentButton() const {
    switch (selectedIndex_) {
        case 0: return button1;
        case 1: return button2;
        case 2: return button3;
        default: return nullptr;
    }
}

// The index is stored first, because placeSlide, the title colours and the delegate's handler all
// read it. The delegate is told even when the index has not changed; buttonAction is what filters
// out repeated taps. An index without a button leaves the titles in the lighter grey and is still
// passed on.
void VXPlayHistoryHeaderView::setSelectedIndex(long index) {
    selectedIndex_ = index;
    Weak<VXPlayHistoryHeaderView> weak = self<VXPlayHistoryHeaderView>();
    UIView::animateWithDuration(0.5, [weak] {
        if (auto me = weak.lock()) me->placeSlide();
    });
    for (auto& b : {button1, button2, button3})
        b->setTitleColor(b == currentButton() ? UIColor_VXCommon::vx_grey_600() : UIColor_VXCommon::vx_grey_400(),
                         UIControlStateNormal);
    if (auto d = delegate.lock()) d->VXPlayHistoryHeaderView_selectedIndex(self<VXPlayHistoryHeaderView>(), selectedIndex_);
}

void VXPlayHistoryHeaderView::buttonAction(const Ref<NSObject>& sender) {
    auto button = std::dynamic_pointer_cast<UIButton>(sender);
    // A tap on the tab already shown is dropped, so it neither reloads that tab nor scrolls.
    if (!button || button->tag == selectedIndex_ + kFirstTag) return;
    setSelectedIndex(button->tag - kFirstTag);
}

// --- the page

void VXMyVideoClassViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    if (customNavBar) customNavBar->setBackgroundColor(UIColor_VXCommon::vx_grey_50());
    setTitle("我的视频");
    auto me = self<VXMyVideoClassViewController>();
    CGFloat w = UIScreen::mainScreen()->bounds().size.width, h = view()->bounds().size.height;
    headerView = make<VXPlayHistoryHeaderView>(CGRectMake(0, kNavBarHeight, w, kTabHeaderHeight));
    view()->addSubview(headerView);
    scrollView =
        make<VXPlayHistoryScrollView>(CGRectMake(0, CGRectGetMaxY(headerView->frame()), w, h - kNavBarHeight - kTabHeaderHeight));
    scrollView->setBackgroundColor(UIColor::clearColor());
    scrollView->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(me));
    scrollView->pagingEnabled = true;
    scrollView->bounces = false;
    // Dragging does not change tabs; the offset moves from code, so the header and the edit button
    // cannot fall behind the page on show.
    scrollView->scrollEnabled = false;
    scrollView->directionalLockEnabled = true;
    scrollView->canCancelContentTouches = false;
    CGSize page = scrollView->bounds().size;
    scrollView->setContentSize(CGSizeMake(page.width * 3, page.height));
    view()->addSubview(scrollView);

    classListViewController = make<VXVideoClassListViewController>();
    historyViewController = make<VXPlayHistoryViewController>();
    // The delegates are set before the loop below first asks the tabs for their views.
    historyViewController->delegate = std::static_pointer_cast<VXPlayHistoryViewControllerDelegate>(me);
    cacheViewController = make<VXCacheVideoViewController>();
    cacheViewController->delegate = std::static_pointer_cast<VXCacheVideoViewControllerDelegate>(me);
    Ref<UIViewController> tabs[] = {classListViewController, historyViewController, cacheViewController};
    // Child containment order: the child is added, its view is placed, then it is told that the
    // move is complete. With pages 320 wide the views start at x = 0, 320 and 640.
    for (long i = 0; i < 3; ++i) {
        addChildViewController(tabs[i]);
        tabs[i]->view()->setFrame(CGRectMake(double(i) * page.width, 0, page.width, page.height));
        scrollView->addSubview(tabs[i]->view());
        tabs[i]->didMoveToParentViewController(me);
    }

    editButton = UIButton::buttonWithType(UIButtonTypeCustom);
    editButton->setFrame(CGRectMake(0, 0, 40, 40));
    editButton->setTitle("编辑", UIControlStateNormal);
    editButton->setTitleColor(UIColor_VXCommon::vx_orange(), UIControlStateNormal);
    editButton->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    editButton->addTarget(me, &VXMyVideoClassViewController::editButtonAction, UIControlEventTouchUpInside);
    // Hidden at first because the page opens on the first tab, which has no edit mode; the
    // header's callback shows it for the other two.
    editButton->setHidden(true);
    addRightBarButtonItem(make<UIBarButtonItem>(std::static_pointer_cast<UIView>(editButton)));

    headerView->delegate = std::static_pointer_cast<VXPlayHistoryHeaderViewDelegate>(me);
    // A signed-out student, or one coming for the study record, starts there.
    if (selectIndex == -1 && (UserDefaultTool::shareInstance()->isAnonymous() || showHistory) &&
        !VXNoLoginView::isShownInView(classListViewController->view()))
        selectIndex = kHistoryTab;
    // With −1 the header stays on its first tab and the callback below is not triggered. Otherwise
    // the offset jumps without animation first, so the animated scroll the callback then starts
    // has no distance left to cover and the page opens directly on the chosen tab.
    if (selectIndex != -1) {
        scrollView->setContentOffset(CGPointMake(double(selectIndex) * page.width, 0), false);
        headerView->setSelectedIndex(selectIndex);
    }
}

void VXMyVideoClassViewController::VXPlayHistoryHeaderView_selectedIndex(const Ref<VXPlayHistoryHeaderView>&, long index) {
    editButton->setHidden(index == 0);
    if (index == kHistoryTab) {
        VXLogStat::event("PageMineMyVideoLesson_VideoRecord", std::nullopt);
        AnalyticsSDK::shared()->event("PageMineMyVideoLesson_VideoRecord");
    }
    if (!editButton->isHidden()) {
        if (index == kHistoryTab) {
            // The tab is asked to load before the button is refreshed, since the button's title
            // and enabled state come from the tab's own edit and empty flags. The cache branch
            // keeps the same order.
            historyViewController->shoudLoadData();
            showEditButtonCurrectState();
        } else if (index == kCacheTab) {
            AnalyticsSDK::shared()->event("PageMineMyVideoLesson_DownloadPage");
            cacheViewController->shoudLoadData();
            showEditButtonState();
        }
    }
    scrollView->setContentOffset(CGPointMake(double(index) * scrollView->bounds().size.width, 0), true);
}

void VXMyVideoClassViewController::editButtonAction() { setIsEdit(!isEdit); }

// Passes the wish to the visible tab, then reads the result back through showTabState, so `isEdit`
// ends up as whatever the tab reports, even if that differs from `edit`. On the first tab just the
// flag changes.
void VXMyVideoClassViewController::setIsEdit(bool edit) {
    isEdit = edit;
    if (headerView->selectedIndex() == kHistoryTab) {
        historyViewController->setIsEdit(edit);
        showEditButtonCurrectState();
    } else if (headerView->selectedIndex() == kCacheTab) {
        cacheViewController->setIsEdit(edit);
        showEditButtonState();
    }
}

// An empty tab has nothing to edit, so its button turns grey and stops taking taps, whatever the
// edit state. For a filled tab in edit mode the title is "完成" in orange.
void VXMyVideoClassViewController::showTabState(bool edit, bool empty) {
    isEdit = edit;
    editButton->setTitle(edit ? "完成" : "编辑", UIControlStateNormal);
    editButton->setTitleColor(empty ? UIColor_VXCommon::vx_grey_300() : UIColor_VXCommon::vx_orange(), UIControlStateNormal);
    editButton->setEnabled(!empty);
}

void VXMyVideoClassViewController::showEditButtonCurrectState() {
    showTabState(historyViewController->isEdit(), historyViewController->isEmpty());
}

void VXMyVideoClassViewController::showEditButtonState() {
    showTabState(cacheViewController->isEdit(), cacheViewController->isEmpty());
}

// Puts the page back out of edit mode, then decides from the header's current tab, not from the
// page passed in, whether editing is possible. On the first tab the enabled state is left as it
// was, and the colour follows it.
void VXMyVideoClassViewController::VXPlayHistoryViewControllerEditStateChange(const Ref<UIViewController>&) {
    isEdit = false;
    editButton->setTitle("编辑", UIControlStateNormal);
    if (headerView->selectedIndex() == kHistoryTab) editButton->setEnabled(!historyViewController->isEmpty());
    else if (headerView->selectedIndex() == kCacheTab) editButton->setEnabled(!cacheViewController->isEmpty());
    editButton->setTitleColor(editButton->isEnabled() ? UIColor_VXCommon::vx_orange() : UIColor_VXCommon::vx_grey_300(),
                              UIControlStateNormal);
}

void VXMyVideoClassViewController::backAction(const Ref<NSObject>& sender) {
    auto nav = navigationController();
    // Without a navigation controller there is no stack of pages to unwind, so the base class
    // handles the step back.
    if (!nav) return BaseViewController::backAction(sender);
    videoStackGoBack(nav, VideoStackPage::MyVideos);
}
