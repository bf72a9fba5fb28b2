/*
 * Loads the live-course categories when the page first appears and turns them into a tab strip
 * with one child page per category. A tab's index, a page's index and a position in itemsArray are
 * the same number, so itemsArray has to be filled before buildTabs runs. Control goes both ways: a
 * tapped tab scrolls the pages, and a scrolled page selects its tab.
 */
#include "course/lists/LocalCourseViewController.h"

#include "course/lists/LocalCourseTypeViewController.h"
#include "network/api/APIClient+VideoCourse.h"
#include "network/core/Response.h"
#include "platform/uikit/UIApplication.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/scrolling/VXSegmentStyle3ScrollView.h"

namespace {
// The categories of the live-course pages.
constexpr const char* kLivePageType = "3";
}  // namespace

LocalCourseViewController::~LocalCourseViewController() {
    // Stops a category request that is still held when the page goes away.
    if (op) op->cancel();
}

void LocalCourseViewController::viewDidLoad() {
    PageBaseViewController::viewDidLoad();
    setTitle("直播课");
    auto b = view()->bounds();
    segmentControl = make<VXSegmentStyle3ScrollView>(CGRect{0, kNavBarHeight, b.size.width, kTabBarHeight});
    segmentControl->addTarget(self<LocalCourseViewController>(), &LocalCourseViewController::segmentChanged,
                              UIControlEventValueChanged);
    view()->addSubview(segmentControl);
    double top = kNavBarHeight + kTabBarHeight;
    scrollView()->setFrame({0, top, b.size.width, b.size.height - top});
}

void LocalCourseViewController::viewDidAppear(bool animated) {
    PageBaseViewController::viewDidAppear(animated);
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleDefault, false);
    // viewDidAppear runs again on each return to this page, so the flag keeps the tabs from being
    // requested and rebuilt every time.
    if (requested_) return;
    requested_ = true;
    requestServer();
}

void LocalCourseViewController::requestServer() {
    CustomProgressHUD::showAboveView(view());
    // The page holds op, so the callbacks take a weak reference; a reply that comes after the page
    // is gone finds nothing to lock and does nothing.
    auto weak = weakSelf<LocalCourseViewController>();
    // A network failure is left to the network layer's own handling.
    op = APIClient::networkLiveCategoryWithPage_type(
        Json(kLivePageType),
        [weak](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            if (auto page = weak.lock()) page->handleReply(reply);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto page = weak.lock()) CustomProgressHUD::hideViewAboveView(page->view());
        });
}

void LocalCourseViewController::handleReply(const Ref<Response>& reply) {
    // Hidden before the checks, so the early returns below can't leave the progress view on
    // screen.
    CustomProgressHUD::hideViewAboveView(view());
    if (!reply) return;
    // Code 1 is the success case; with another code the server's message is shown and the tabs
    // stay as they were.
    if (reply->code != 1) return HUDView::showError(reply->message, view());
    itemsArray = MintorCategroyModel::initWithNSArrayDic(jsonArray(reply->result, "common_category_list"));
    buildTabs();
}

void LocalCourseViewController::buildTabs() {
    auto strip = segmentControl->scrollView();
    std::vector<std::string> titles;
    // A null item still gets an empty title, since skipping it would shift the later tabs away
    // from their pages.
    for (const auto& item : itemsArray) titles.push_back(item ? item->name.value_or("") : "");
    strip->divideLineIndex = kDividerIndex;
    strip->highLightIndexArray.assign(std::begin(kHighlightIndexes), std::end(kHighlightIndexes));
    strip->setDataArray(titles);
    strip->setSelectedIndex(0, false, false);
    setupWithNumberOfPages(static_cast<long>(itemsArray.size()));
}

Ref<UIViewController> LocalCourseViewController::generateViewControllerOfPage(long page) {
    // Tested while page is still signed: -1 cast to size_t would become a huge index. An empty
    // category list yields no page at all.
    if (page < 0 || page >= static_cast<long>(itemsArray.size())) return nullptr;
    auto list = make<LocalCourseTypeViewController>();
    list->type = itemsArray[static_cast<size_t>(page)];
    return list;
}

void LocalCourseViewController::segmentChanged(const Ref<NSObject>&) {
    // Jumps without animation, and didScrollToPage then finds the tab already selected.
    scrollToPage(static_cast<long>(segmentControl->scrollView()->selectedIndex()), false);
}

void LocalCourseViewController::didScrollToPage(long page, bool animated) {
    PageBaseViewController::didScrollToPage(page, animated);
    // A page reached by paging selects its tab; a tab tap already has it selected.
    auto strip = segmentControl ? segmentControl->scrollView() : nullptr;
    // The test for a negative page comes before the cast to unsigned, which would otherwise turn
    // -1 into a very large tab index.
    if (strip && page >= 0 && static_cast<unsigned long>(page) != strip->selectedIndex())
        strip->setSelectedIndex(static_cast<unsigned long>(page), true, false);
}
