/*
 * Shows one teacher's video courses in a paged table and opens a tapped course as a web page.
 * requestServer asks for the page at the current cursor; its reply passes through handleReply to
 * handleDataToUpdateView, which fills videoCourseArray, the array that the rows are drawn from. In
 * order mode the first request goes out when the view loads, otherwise one goes out at each
 * appearance. Paging starts over at an appearance only while needRefresh is set. The callbacks
 * hold the controller weakly, so an answer that comes after the page is gone is dropped.
 */
#include "video/lists/AllVideoCourseViewController.h"

#include <cstdlib>

#include "app/Base/Model/AppendUnlisted.h"
#include "network/api/APIClient+Map.h"
#include "network/core/Response.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "routing/BaseWebViewController.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/base/refresh/UIRefreshTableView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"

namespace {
constexpr const char* kCell = "VideoCourseCell";
// Dividing by 255.0 keeps the fraction, which an integer division would cut to 0.
Ref<UIColor> pageGrey() { return UIColor::colorWithRed(230 / 255.0, 230 / 255.0, 230 / 255.0, 1); }

// The teacher number as a 32-bit integer; a text that is not a number is 0.
int32_t teacherNumberValue(const std::string& text) {
    char* end = nullptr;
    // Reading stops at the first character that is not a digit, so "12ab" gives 12.
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // If end has not moved, no digits were found, as with "ab".
    if (text.empty() || end == text.c_str()) return 0;
    return static_cast<int32_t>(value);
}
}  // namespace

void AllVideoCourseViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (customNavBar) customNavBar->setHidden(true);
    view()->setBackgroundColor(pageGrey());
    setTitle("全部视频课");
    needRefresh = true;
    resetPaging();
    // This request leaves before the table exists, which is why requestServer tests tableView. The
    // reply handlers do not test it, so they rely on the answer arriving after this method has
    // finished.
    if (inOrderMode()) requestServer();
    videoCourseArray.clear();
    const CGRect b = view()->bounds();
    // A view 568 points high gives a table from 64 down with a height of 502. In order mode the
    // table starts at 0 and is 504 high, less the segment bar when isTwoType is set.
    CGRect frame = CGRectMake(0, 64, b.size.width, b.size.height - 64 - 2);
    if (inOrderMode()) {
        setTitle("购买课时");
        frame = CGRectMake(0, 0, b.size.width, b.size.height - 64 - (isTwoType ? kSegmentBar : 0));
    }
    tableView = make<UIRefreshTableView>(frame, UITableViewStylePlain);
    tableView->accessibilityIdentifier = "video.teacher-courses";
    auto me = self<AllVideoCourseViewController>();
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(me));
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    // Loading more stays off until a reply has arrived; handleDataToUpdateView then calls
    // showLoadMore.
    tableView->setCanEnableLoadMore(false);
    tableView->autoresizingMask = UIViewAutoresizingFlexibleBottomMargin;
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setBackgroundColor(UIColor::clearColor());
    view()->addSubview(tableView);
    attachList(tableView);
}

void AllVideoCourseViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // In order mode viewDidLoad has already sent the request, so asking here would fetch the list
    // twice.
    if (inOrderMode()) return;
    // viewDidLoad sets the flag and requestServer clears it, so the first appearance starts from
    // the beginning. Later ones ask again at the cursor already reached and keep the rows, unless
    // the flag has been set again.
    if (needRefresh) resetPaging();
    requestServer();
}

void AllVideoCourseViewController::requestServer() {
    needRefresh = false;
    // Clears what an earlier attempt may have left, here the failure panel and below the
    // empty-list note, so that neither stays above the new result.
    LoadFailedView::hideFailedViewForView(view());
    CustomProgressHUD::showAboveView(view());
    if (tableView) tableView->scrollEnabled = true;
    NoRecordView::hideRecordViewForView(view());
    auto weak = weakSelf<AllVideoCourseViewController>();
    APIClient::networkTeacherVideoCourseListWithNumber(
        Json(teacherNumberValue(teacherNumber)), Json(cursor()),
        [weak](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            if (auto page = weak.lock()) page->handleReply(reply);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto page = weak.lock()) page->handleFailure();
        });
}

void AllVideoCourseViewController::handleReply(const Ref<Response>& reply) {
    // The progress display goes away before the reply is judged, so a refused reply removes it
    // too.
    CustomProgressHUD::hideViewAboveView(view());
    if (!reply || reply->code != ResponseCodeSuccess) return;
    resultDic = reply->result;
    handleDataToUpdateView();
}

void AllVideoCourseViewController::handleDataToUpdateView() {
    // This has to come before the new rows are added: when it returns true the reply replaces the
    // list, otherwise it extends it.
    if (takeCursorPage(resultDic, 1)) videoCourseArray.clear();
    const auto page = VideoCourseModel::initWithNSArrayDic(jsonArray(resultDic, "video_course_list"));
    // A later appearance asks for the last cursor again.
    appendUnlisted(videoCourseArray, page);
    showLoadMore();
    // Reloads straight after the array has changed, so that the table's row count matches it.
    tableView->reloadData();
    // Tests the whole list and not just this page, so an empty later page does not cover rows
    // already shown.
    if (videoCourseArray.empty()) showNoRecordView();
    // Worked out now and copied into the block, because the paging state may have moved on when
    // the block runs. Asking for more than one course also makes sure that there is a row 0 to
    // scroll to.
    const bool backToTop = isFirstPage() && page.size() > 1;
    auto weak = weakSelf<AllVideoCourseViewController>();
    endRefreshingThenReload([weak, backToTop] {
        auto me = weak.lock();
        if (me && backToTop)
            me->tableView->scrollToRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0), UITableViewScrollPositionTop, false);
    });
}

// The text tells the user that there are no videos yet.
void AllVideoCourseViewController::showNoRecordView() { NoRecordView::showRecordViewAddedTo(view(), "暂无视频"); }

void AllVideoCourseViewController::handleFailure() {
    // Rows already loaded are kept; the failure panel is laid over the table's own frame.
    CustomProgressHUD::hideViewAboveView(view());
    endRefreshing();
    showFailedPanel(view(), tableView->frame(), false);
}

// --- rows

long AllVideoCourseViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(videoCourseArray.size());
}

Ref<UITableViewCell> AllVideoCourseViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                   const NSIndexPath& indexPath) {
    auto cell =
        std::dynamic_pointer_cast<TeacherDetailsAllVideoCourseTableViewCell>(table->dequeueReusableCellWithIdentifier(kCell));
    // The cast gives null when no cell is waiting for reuse, and the fixed look is set just once,
    // when the cell is made.
    if (!cell) {
        cell = make<TeacherDetailsAllVideoCourseTableViewCell>(UITableViewCellStyleDefault, std::string(kCell));
        cell->setBackgroundColor(pageGrey());
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
    }
    // Set on reused cells as well, so that a button in any row reports to this page through
    // pushNext.
    cell->delegate = self<AllVideoCourseViewController>();
    const auto row = static_cast<size_t>(indexPath.row);
    // A row outside the array returns the cell without new data instead of reading past the end.
    if (indexPath.row >= 0 && row < videoCourseArray.size()) cell->setData(videoCourseArray[row]);
    return cell;
}

std::optional<CGFloat> AllVideoCourseViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                       const NSIndexPath&) {
    return kRowHeight;
}
std::optional<CGFloat> AllVideoCourseViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long) {
    return 1;
}
std::optional<CGFloat> AllVideoCourseViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long) {
    return 10;
}

Ref<UIView> AllVideoCourseViewController::tableView_viewForHeaderInSection(const Ref<UITableView>& table, long) {
    // The height of 1 repeats the value that tableView_heightForHeaderInSection returns; the
    // footer does the same with 10. Change each pair together.
    auto header = make<UIView>(CGRectMake(0, 0, table->bounds().size.width, 1));
    header->setBackgroundColor(UIColor::clearColor());
    return header;
}

Ref<UIView> AllVideoCourseViewController::tableView_viewForFooterInSection(const Ref<UITableView>& table, long) {
    auto footer = make<UIView>(CGRectMake(0, 0, table->bounds().size.width, 10));
    footer->setBackgroundColor(UIColor::clearColor());
    return footer;
}

void AllVideoCourseViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    const auto row = static_cast<size_t>(indexPath.row);
    // Ignores a tap on a row that is no longer in the array or that holds no course.
    if (indexPath.row < 0 || row >= videoCourseArray.size() || !videoCourseArray[row]) return;
    pushWebPage(videoCourseArray[row]->url, videoCourseArray[row]->title);
}

void AllVideoCourseViewController::pushNext(const Ref<TeacherDetailsAllVideoCourseTableViewCell>&,
                                            const std::optional<std::string>& url, const std::optional<std::string>&,
                                            const std::optional<std::string>& name) {
    pushWebPage(url, name);
}

void AllVideoCourseViewController::pushWebPage(const std::optional<std::string>& url, const std::optional<std::string>& title) {
    auto nav = navigationController();
    // Without a navigation controller there is nowhere to push the page, so the tap does nothing.
    if (!nav) return;
    auto web = make<BaseWebViewController>();
    // Address and title are set before the push, so that they are in place when the page's view
    // loads. Either may be unset and is handed on as it is.
    web->setUrl(url);
    web->setName(title);
    web->setHideBackgroundTitle(true);
    nav->pushViewController(web, true);
}
