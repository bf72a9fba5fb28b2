/*
 * Loads the evaluations tab by tab and page by page and feeds them to the table. The first load
 * and each change of tab reset the cursor and call requestServer, which notes the tab and cursor
 * it sends; handleReply then merges the page into that tab's list, refreshes the counts and
 * reloads. The table callbacks read their records through shownList, which follows the segment's
 * selection. currentIndex_ holds the tab last asked for, which is how repeated taps and outdated
 * replies are recognised.
 */
#include "me/credit/MyCreditViewController.h"

#include "me/credit/MyCreditCell.h"
#include "me/profile/ProfileStyle.h"
#include "network/api/APIClient+Course.h"
#include "network/core/Response.h"
#include "platform/foundation/threads/Dispatch.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"

namespace {
constexpr CGFloat kSegmentHeight = 45, kListGap = 10;
constexpr const char* kCellId = "CreditCell";
constexpr const char* kEmptyText = "亲！没有评价噢~";

// Tab index = the rating filter sent; the counts come from the reply's additional.face_type.
struct CreditTab {
    const char* title;
    const char* countKey;  // nullptr: "全部" keeps its plain title
};
// kTabCount sizes both this table and creditModels, so a new tab needs it raised together with the
// entry here.
const CreditTab kTabs[MyCreditViewController::kTabCount] = {
    {"全部", nullptr}, {"好评", "great"}, {"中评", "middle"}, {"差评", "lower"}};
}  // namespace

void MyCreditViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("我的信用");
    // Must come before requestServer at the end of this method, which reads the cursor.
    resetPaging();
    const CGSize size = view()->bounds().size;
    std::vector<std::string> titles;
    for (const auto& tab : kTabs) titles.emplace_back(tab.title);
    // The controller owns the segment and the segment keeps this closure, so a strong reference
    // would form a cycle.
    Weak<MyCreditViewController> weak = weakSelf<MyCreditViewController>();
    segment = make<CustomSegmentControl>(CGRect{0, kNavBarHeight, size.width, kSegmentHeight}, titles, [weak](long index) {
        if (auto me = weak.lock()) me->segmentIndexAction(index);
    });
    segment->setBackgroundColor(UIColor::whiteColor());
    for (size_t i = 0; i < segment->btnItems.size(); ++i)
        segment->btnItems[i]->accessibilityIdentifier = "credit.tab-" + std::to_string(i);
    // Placed in the segment's own coordinates: with a height of 45 it sits at 44.5, along the
    // bottom edge.
    auto line = make<UIView>(CGRect{0, kSegmentHeight - 0.5, size.width, 0.5});
    line->setBackgroundColor(profileHex(0xE5E5E5));
    segment->addSubview(line);
    // Starts at 1 because the first tab carries no count. The others show 0 until a reply brings
    // real numbers.
    for (long i = 1; i < kTabCount; ++i) setSegmentControl_Title_num_index(segment, kTabs[i].title, 0, i);
    // currentIndex_ is already 0, so if the control reports this selection, segmentIndexAction
    // returns before it touches tableView, which does not exist yet.
    segment->setCurrentSelectIndex(0);
    view()->addSubview(segment);

    const CGFloat listY = kNavBarHeight + kSegmentHeight + kListGap;
    tableView = make<UIRefreshTableView>(CGRect{0, listY, size.width, size.height - listY});
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->autoresizingMask = UIViewAutoresizingFlexibleBottomMargin;
    tableView->setTableFooterView(make<UIView>(CGRect{0, 0, size.width, 10}));
    tableView->setDataSource(weakSelf<MyCreditViewController>());
    tableView->setDelegate(self<MyCreditViewController>());
    // Both stay off until a page has arrived and handleReply calls showLoadMore.
    tableView->setCanEnableRefresh(false);
    tableView->setCanEnableLoadMore(false);
    view()->addSubview(tableView);
    attachList(tableView);
    requestServer();
}

void MyCreditViewController::setSegmentControl_Title_num_index(const Ref<CustomSegmentControl>& control, const std::string& title,
                                                               long num, long index) {
    if (control) control->setCountedTitle(title, num, index);
}

void MyCreditViewController::updateSegment(const Json& counts) {
    // The null countKey of tab 0 must not reach jsonLong. The three counts are rewritten on each
    // accepted reply, whichever tab it was for.
    for (long i = 1; i < kTabCount; ++i)
        setSegmentControl_Title_num_index(segment, kTabs[i].title, jsonLong(counts, kTabs[i].countKey), i);
}

// A tab other than the one last asked for restarts empty; the one already loaded stays.
void MyCreditViewController::segmentIndexAction(long index) {
    if (index < 0 || index >= kTabCount || index == currentIndex_) return;
    resetPaging();
    // The reset cursor fetches this tab from its start again, so its old records go first and the
    // reload shows an empty list until the reply.
    creditModels[size_t(index)].clear();
    tableView->reloadData();
    requestServer();
}

void MyCreditViewController::requestServer() {
    // Read from the segment, so the control must already hold the new selection when it calls
    // segmentIndexAction.
    const long tab = segment->currentSelectIndex();
    // If tab 1 is tapped and then tab 2 before the first reply, that reply carries 1 while this
    // holds 2, and it is dropped.
    currentIndex_ = tab;
    LoadFailedView::hideFailedViewForView(view());
    NoRecordView::hideRecordViewForView(tableView);
    // Undoes the scroll lock that handleReply sets along with the empty notice.
    tableView->scrollEnabled = true;
    // A copy of the cursor as sent. The reply is used only if the live cursor still equals it, so
    // a page overtaken by a reset or by another page is not merged twice.
    const long sent = cursor();
    if (sent == 1) CustomProgressHUD::showInView(view());
    // The reply's closures keep the page until they have run.
    Ref<MyCreditViewController> me = self<MyCreditViewController>();
    APIClient::networkGetMyCreditWithFacetype(
        tab, Json(sent),
        [me, tab, sent](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            // Comes before the checks below, because a reply that is then dropped must still take
            // down the HUD it put up.
            if (sent == 1) CustomProgressHUD::hideViewForView(me->view());
            // Another tab asked since: its own request brings its records.
            if (tab != me->currentIndex_ || tab != me->segment->currentSelectIndex() || sent != me->cursor()) return;
            // Without success the list, the cursor and the counts stay as they were.
            if (!response || response->code != ResponseCodeSuccess) return;
            me->handleReply(tab, response->result);
        },
        [me](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            CustomProgressHUD::hideViewForView(me->view());
            dispatch_async(dispatch_get_main_queue(), [me] { me->showFailedView(); });
        });
}

void MyCreditViewController::handleReply(long tab, const Json& result) {
    auto& list = creditModels[size_t(tab)];
    // A true result means the page starts the list anew; otherwise its records go after those
    // already held. With 20 held and 10 arriving, the list ends with 10 or 30.
    if (takeCursorPage(result)) list.clear();
    auto page = MyCreditModel::initWithResultArray(jsonValue(result, "comment_list"));
    list.insert(list.end(), page.begin(), page.end());
    showLoadMore();
    updateSegment(jsonValue(jsonValue(result, "additional"), "face_type"));

    Weak<MyCreditViewController> weak = weakSelf<MyCreditViewController>();
    // The empty notice and the scroll wait for the reload, since both depend on the rows the table
    // then has.
    endRefreshingThenReload([weak] {
        auto me = weak.lock();
        if (!me) return;
        const auto& shown = me->shownList();
        if (shown.empty()) {
            me->tableView->scrollEnabled = false;
            NoRecordView::showRecordViewAddedTo(me->tableView, kEmptyText);
        }
        // Only a first page returns to the top; a later page leaves the reader's position alone.
        // The size check also guarantees that row 0 exists.
        if (me->isFirstPage() && shown.size() >= 2)
            me->tableView->scrollToRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0), UITableViewScrollPositionTop, false);
    });
}

void MyCreditViewController::showFailedView() {
    // Removes an earlier panel so that repeated failures do not stack. The new one covers just the
    // table's frame, which leaves the tabs within reach.
    LoadFailedView::hideFailedViewForView(view());
    showFailedPanel(view(), tableView->frame(), false);
}

// Falls back to the first tab when the segment is not built yet or reports an index out of range,
// so callers get a valid list in every case.
const std::vector<Ref<MyCreditModel>>& MyCreditViewController::shownList() const {
    const long tab = segment ? segment->currentSelectIndex() : 0;
    return creditModels[size_t(tab >= 0 && tab < kTabCount ? tab : 0)];
}

// Three records give 1, 2, 3 and two give 1, 3. The single row is tested first, because as row 0
// it would otherwise get style 1 and lose its bottom corners.
int MyCreditViewController::styleForRow(long row) const {
    const long count = long(shownList().size());
    if (count == 1) return 0;
    if (row == 0) return 1;
    return row == count - 1 ? 3 : 2;
}

long MyCreditViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) { return long(shownList().size()); }

std::optional<CGFloat> MyCreditViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                 const NSIndexPath& indexPath) {
    const auto& list = shownList();
    // An index outside the list gets no height instead of a read past the end.
    if (indexPath.row < 0 || size_t(indexPath.row) >= list.size()) return 0;
    return MyCreditCell::heightWithData(list[size_t(indexPath.row)]);
}

Ref<UITableViewCell> MyCreditViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                             const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<MyCreditCell>(table->dequeueReusableCellWithIdentifier(kCellId));
    if (!cell) {
        cell = make<MyCreditCell>(UITableViewCellStyleDefault, std::string(kCellId));
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
    }
    const auto& list = shownList();
    // An index outside the list still returns a cell, only without new data, because the table
    // needs one.
    if (indexPath.row >= 0 && size_t(indexPath.row) < list.size()) {
        cell->setData(list[size_t(indexPath.row)]);
        cell->setCellStyle(styleForRow(indexPath.row));
    }
    return cell;
}

void MyCreditViewController::tableView_willDisplayCell_forRowAtIndexPath(const Ref<UITableView>&,
                                                                         const Ref<UITableViewCell>& cell,
                                                                         const NSIndexPath& indexPath) {
    // Works the style out again from the current count: with 10 records row 9 is the last (3), and
    // once 10 more are appended it becomes a middle row (2).
    if (auto row = std::dynamic_pointer_cast<MyCreditCell>(cell)) row->setCellStyle(styleForRow(indexPath.row));
}
