/*
 * Lists the teachers around the entry screen's centre, page by page. Each appearance starts a
 * refresh; requestServer sends the current cursor, and applyReply replaces or extends listArray
 * and takes the next cursor from the reply. The table reads its rows from listArray, so every
 * change to it is followed by a table reload. One operation is kept at a time, and its callbacks
 * hold the screen weakly.
 */
#include "location/nearby/LbsListViewController.h"

#include "location/maps/LBSMapSupport.h"
#include "location/service/LBSScreenClass.h"
#include "location/nearby/LbsAroundTeacherRequest.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "teacher/cells/TeacherTableViewCell.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"

using namespace UIScrollView_VXRefresh;

// Nobody is left to show the reply, so the running request is cancelled.
LbsListViewController::~LbsListViewController() { APIClient::cancelWithObject(op); }

void LbsListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // List and paging are reset together, so that the first request asks for the first page.
    listArray.clear();
    resetPaging();
    // The list lives inside the nearby-teachers screen, under its bar.
    if (customNavBar) customNavBar->setHidden(true);
    tableView = make<UIRefreshTableView>(view()->bounds(), UITableViewStylePlain);
    tableView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    tableView->setDataSource(weakSelf<LbsListViewController>());
    tableView->setDelegate(self<LbsListViewController>());
    tableView->setCanEnableLoadMore(false);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->registerClass<TeacherTableViewCell>(TeacherTableViewCell::kIdentifier);
    setHeaderHidden(tableView, true);
    view()->addSubview(tableView);
    attachList(tableView);
}

// Reloads on each appearance, not just the first, so a changed filter or centre is picked up when
// the user returns.
void LbsListViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    reloadData();
}

void LbsListViewController::reloadData() { refreshViewDidStartRefreshing(tableView); }

// Can be called before the view exists, in which case it does nothing, since the table it uses is
// made in viewDidLoad.
void LbsListViewController::requestServer() {
    if (!isViewLoaded()) return;
    CustomProgressHUD::hideViewForView(view());
    NoRecordView::hideRecordViewForView(tableView);
    // The progress view covers the screen only while there is no earlier result; later refreshes
    // leave the rows visible.
    if (resultDic.is_null() || resultDic.empty()) CustomProgressHUD::showInView(view());
    // Reverses the scroll lock that an unsuccessful reply sets.
    tableView->scrollEnabled = true;
    // Drops the previous request, so an older reply does not get mixed into the list of a newer
    // one.
    APIClient::cancelWithObject(op);
    auto entry = parentVC.lock();
    const CLLocationCoordinate2D centre = entry ? entry->coordinate : CLLocationCoordinate2D{0, 0};
    // The cursor is captured with the request, because the reply must be judged by the page that
    // was asked for, not by the cursor at arrival.
    const long sent = cursor();
    Weak<LbsListViewController> weak = weakSelf<LbsListViewController>();
    op = LbsAroundTeacherRequest::send(
        entry, centre, filterDic ? *filterDic : Json::object(), false, sent,
        [weak, sent](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) me->applyReply(response, sent);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) me->showFailed();
        });
}

void LbsListViewController::applyReply(const Ref<Response>& response, long sentCursor) {
    CustomProgressHUD::hideViewForView(view());
    LoadFailedView::hideFailedViewForView(view());
    // A reply with an error code empties the list and shows the notice in its place. Clearing
    // resultDic also makes the next request show the progress view again.
    if (response->code != ResponseCodeSuccess) {
        resultDic = Json();
        listArray.clear();
        tableView->reloadData();
        footerEndRefreshing(tableView);
        NoRecordView::showRecordViewAddedTo(tableView, kNoTeacherMessage);
        tableView->scrollEnabled = false;
        return;
    }
    resultDic = response->result;
    // Cursor 1 is the first page and replaces the list; any other page is appended. With 20 rows
    // shown, a first page of 15 leaves 15, and a following page of 10 makes 25.
    if (sentCursor == 1) listArray.clear();
    auto teachers = TeacherModel::initWithNSArrayDic(jsonArray(resultDic, "teacher_list"));
    listArray.insert(listArray.end(), teachers.begin(), teachers.end());
    takeCursorPage(resultDic);
    showLoadMore();
    Weak<LbsListViewController> weak = weakSelf<LbsListViewController>();
    // The scroll to the top waits until the table has reloaded, as row 0 must exist in the table
    // by then. Later pages keep the user's position.
    endRefreshingThenReload([weak] {
        auto me = weak.lock();
        if (me && me->isFirstPage() && me->listArray.size() > 1)
            me->tableView->scrollToRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0), UITableViewScrollPositionTop, false);
    });
}

// Unlike an error code in a reply, a failed request keeps the rows and resultDic and only puts the
// failure panel up.
void LbsListViewController::showFailed() {
    footerEndRefreshing(tableView);
    CustomProgressHUD::hideViewForView(view());
    showFailedPanel(view(), tableView->frame(), false);
}

long LbsListViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(listArray.size());
}

Ref<UITableViewCell> LbsListViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                            const NSIndexPath& indexPath) {
    auto cell =
        cast<TeacherTableViewCell>(table->dequeueReusableCellWithIdentifier(TeacherTableViewCell::kIdentifier, indexPath));
    cell->setBackgroundColor(UIColor::colorWithRed(247 / 255.0, 247 / 255.0, 247 / 255.0, 1));
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    cell->setData(listArray.at(static_cast<size_t>(indexPath.row)));
    return cell;
}

std::optional<CGFloat> LbsListViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                const NSIndexPath& indexPath) {
    // The first teacher of other cities carries its band above the card.
    const auto row = static_cast<size_t>(indexPath.row);
    // A row beyond the list is passed on as a null teacher instead of reading past the end.
    return TeacherTableViewCell::rowHeight(row < listArray.size() ? listArray[row] : nullptr);
}

void LbsListViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, true);
    // The teacher shown in the tapped cell comes first; the list is the fallback when the table
    // has no cell for the row or the cell holds no teacher.
    auto cell = cast<TeacherTableViewCell>(table->cellForRowAtIndexPath(indexPath));
    auto teacher = cell ? cell->data() : nullptr;
    if (!teacher && indexPath.row >= 0 && static_cast<size_t>(indexPath.row) < listArray.size())
        teacher = listArray[static_cast<size_t>(indexPath.row)];
    if (!teacher) return;
    LBSMapSupport::openTeacher(self<UIViewController>(), teacher);
}
