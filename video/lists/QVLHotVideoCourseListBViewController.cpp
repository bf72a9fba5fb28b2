/*
 * Turns two header buttons into a choice of ranking for the inherited list page. A button's tag
 * becomes hotType, paging is reset and requestServer() is called; sendListRequest() then reads
 * hotType to build the request. Results go back to the base class through its Reply and Failure
 * callbacks, so no rows are handled here.
 */
#include "video/lists/QVLHotVideoCourseListBViewController.h"

#include "network/api/APIClient+Search.h"
#include "network/core/Response.h"
#include "platform/uikit/controls/UIButton.h"
#include "ui/base/refresh/UIRefreshTableView.h"
#include "ui/widgets/controls/LineSegmentControl.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

void QVLHotVideoCourseListBViewController::viewDidLoad() {
    VideoCourseRowsViewController::viewDidLoad();
    // The first page is asked for before the views are made.
    requestServer();
    buildTableView();
    tableView->accessibilityIdentifier = "video.hot-list";
    std::vector<Ref<UIButton>> buttons;
    for (auto [title, tag] : {std::pair{"免费", kFreeTag}, std::pair{"畅销", kBestSellingTag}}) {
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setFrame(CGRectMake(0, 0, 100, 40));
        button->setTitle(std::string(title), UIControlStateNormal);
        // The tag is the only link between a button and its ranking, and commentTypeChange() does
        // arithmetic on it.
        button->tag = tag;
        button->addTarget(self<QVLHotVideoCourseListBViewController>(), &QVLHotVideoCourseListBViewController::commentTypeChange,
                          UIControlEventTouchUpInside);
        buttons.push_back(button);
    }
    segmentControl = make<LineSegmentControl>(CGRectMake(0, 0, view()->bounds().size.width, 50), buttons);
    segmentControl->setLineColor(UIColor_VXCommon::vx_orange());
    segmentControl->setTitleSelectColor(UIColor_VXCommon::vx_grey_600());
    // As the table's header view, the segments scroll away with the rows.
    tableView->setTableHeaderView(segmentControl);
}

// Adapts the network callbacks to the narrower ones of the list page: the request parameters and
// the error object are dropped, and only the response or the fact of failure is passed on.
APIOperation QVLHotVideoCourseListBViewController::sendListRequest(Reply reply, Failure failure) {
    return APIClient::networkRequestVideoRankDataWithType(
        Json(hotType), [reply](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) { reply(r); },
        [failure](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { failure(); });
}

void QVLHotVideoCourseListBViewController::commentTypeChange(const Ref<UIButton>& sender) {
    if (!sender) return;
    // Tag 100 gives 1 and tag 101 gives 2, matching the values of hotType. Changing the tags means
    // changing this offset too.
    hotType = static_cast<unsigned long>(sender->tag - 99);
    // Reset before the request, so the new ranking does not continue from the old one's page.
    // Tapping the current segment also goes through here and loads it again.
    resetPaging();
    requestServer();
}
