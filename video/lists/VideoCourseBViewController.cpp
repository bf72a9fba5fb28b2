/*
 * Loads the category list on the first appearance and builds tabs and pages from it. A good reply
 * is stored in resultDic, parsed into itemsArray, and turned into tab names and a page count. Tab
 * i and page i both stand for itemsArray[i], so the three must stay in step. Page controllers are
 * made on request, by category tag. Tab taps scroll the pages, and page scrolls move the tab
 * selection back into line.
 */
#include "video/lists/VideoCourseBViewController.h"

#include "network/api/APIClient+VideoCourse.h"
#include "network/core/Response.h"
#include "platform/uikit/UIApplication.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/scrolling/VXSegmentStyle3ScrollView.h"
#include "video/lists/QVLHotVideoCourseListBViewController.h"
#include "video/lists/VideoCourseContentViewController.h"
#include "video/lists/VideoCourseTypeViewController.h"

namespace {
// The categories of the video-course pages.
constexpr const char* kVideoPageType = "2";
}  // namespace

VideoCourseBViewController::~VideoCourseBViewController() {
    // The operation is null if the page never appeared, since the request is only sent from
    // viewDidAppear().
    if (op) op->cancel();
}

void VideoCourseBViewController::viewDidLoad() {
    PageBaseViewController::viewDidLoad();
    setTitle("视频课");
    const CGRect b = view()->bounds();
    segmentControl = make<VXSegmentStyle3ScrollView>(CGRect{0, kNavBarHeight, b.size.width, kTabBarHeight});
    segmentControl->addTarget(self<VideoCourseBViewController>(), &VideoCourseBViewController::segmentChanged,
                              UIControlEventValueChanged);
    view()->addSubview(segmentControl);
    // The pages start below the navigation bar and the 40-point tab strip, and take the height
    // that is left.
    const double pagesTop = kNavBarHeight + kTabBarHeight;
    scrollView()->setFrame({0, pagesTop, b.size.width, b.size.height - pagesTop});
}

void VideoCourseBViewController::viewDidAppear(bool animated) {
    PageBaseViewController::viewDidAppear(animated);
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleDefault, false);
    // The flag is set before sending and is not cleared, so coming back to the page does not ask
    // again, whatever the first result was.
    if (!requested_) {
        requested_ = true;
        requestServer();
    }
}

void VideoCourseBViewController::requestServer() {
    CustomProgressHUD::showAboveView(view());
    // The callbacks hold the controller weakly, so a pending request does not keep it alive, and a
    // reply that comes after it is gone does nothing.
    auto weak = weakSelf<VideoCourseBViewController>();
    // A network failure is the network layer's own to handle (it hides every indicator).
    op = APIClient::networkLiveCategoryWithPage_type(
        Json(kVideoPageType),
        [weak](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) me->handleReply(reply);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) CustomProgressHUD::hideViewAboveView(me->view());
        });
}

void VideoCourseBViewController::handleReply(const Ref<Response>& reply) {
    // Hidden before any check, so the early returns below cannot leave the indicator on screen.
    CustomProgressHUD::hideViewAboveView(view());
    if (!reply) return;
    // Code 1 means success. Any other code shows the server's message and leaves the current tabs
    // and pages untouched.
    if (reply->code != 1) {
        HUDView::showError(reply->message, view());
        return;
    }
    resultDic = reply->result;
    handleDataToUpdateView();
}

void VideoCourseBViewController::handleDataToUpdateView() {
    itemsArray = MintorCategroyModel::initWithNSArrayDic(jsonArray(resultDic, "common_category_list"));
    std::vector<std::string> names;
    names.reserve(itemsArray.size());
    // A null category or a missing name still adds an empty title. Skipping it would shift later
    // tabs away from their pages.
    for (const auto& category : itemsArray) names.push_back(category ? category->name.value_or("") : "");
    auto tabs = segmentControl->scrollView();
    // The divider and highlight positions are fixed indexes, not taken from the reply. They are
    // set before the names so that they are in place when the data arrives.
    tabs->divideLineIndex = kDividerIndex;
    tabs->highLightIndexArray.assign(std::begin(kHighlightIndexes), std::end(kHighlightIndexes));
    tabs->setDataArray(names);
    tabs->setSelectedIndex(0, false, false);
    // Comes last because generateViewControllerOfPage() reads itemsArray, which must already hold
    // the new categories.
    setupWithNumberOfPages(static_cast<long>(names.size()));
}

// Makes a new controller at each call. An index outside itemsArray or a null category gives
// nullptr.
Ref<UIViewController> VideoCourseBViewController::generateViewControllerOfPage(long page) {
    if (page < 0 || page >= static_cast<long>(itemsArray.size()) || !itemsArray[size_t(page)]) return nullptr;
    const auto& category = itemsArray[size_t(page)];
    // A missing tag counts as 0, which matches none of the page kinds and so falls to the default.
    switch (static_cast<long>(category->tag.value_or(0))) {
        case kCourseList: {
            auto list = make<VideoCourseTypeViewController>();
            list->setType(category);
            return list;
        }
        case kRecommendation: return make<VideoCourseContentViewController>();
        case kHotList: return make<QVLHotVideoCourseListBViewController>();
        // An unknown kind gets a blank page, so its tab still has something to show.
        default: return make<UIViewController>();
    }
}

void VideoCourseBViewController::segmentChanged(const Ref<NSObject>&) {
    scrollToPage(static_cast<long>(segmentControl->scrollView()->selectedIndex()), false);
}

void VideoCourseBViewController::didScrollToPage(long page, bool animated) {
    PageBaseViewController::didScrollToPage(page, animated);
    // Paging selects the page's tab; a tab tap has selected it already.
    auto tabs = segmentControl ? segmentControl->scrollView() : nullptr;
    // The negative check comes before the cast, which would otherwise turn -1 into a huge index.
    // Comparing with the current selection avoids selecting the same tab again: after a tap on tab
    // 2, page 2 already matches. The null check above covers a call before viewDidLoad() has made
    // the strip.
    if (tabs && page >= 0 && static_cast<unsigned long>(page) != tabs->selectedIndex())
        tabs->setSelectedIndex(static_cast<unsigned long>(page), true, false);
}
