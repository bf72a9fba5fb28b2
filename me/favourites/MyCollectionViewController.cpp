/*
 * Loads a student's favourites page by page and shows them under a bar whose drop-down filters
 * them by kind. viewDidLoad resets the state and builds the views, and viewWillAppear starts the
 * loading. requestServer sends the cursor and the chosen kind, and a good reply goes through
 * resultDic into handleDataToUpdateView, which merges the page and refreshes both tables. The
 * tables read from their own data source objects, so a change to favList or typeArray has to be
 * assigned there before a reload. Choosing a kind restarts the paging, and removing a row is
 * undone if the server does not confirm it.
 */
#include "me/favourites/MyCollectionViewController.h"

#include "network/api/APIClient+Teacher.h"
#include "network/core/Response.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"

namespace {
// Layout of the screen, in points below the navigation bar.
constexpr CGFloat kBarY = 64, kBarHeight = 44, kListY = 108, kRowHeight = 45;
constexpr const char* kAllKinds = "筛选类别：全部";
// Shown when a kind is chosen; kNoFavourites is for an empty list with no filter set.
constexpr const char* kNoKindFavourites = "你没有该类别的收藏哦";
constexpr const char* kNoFavourites = "这里什么都没有\n快去找到你最喜欢的老师和课程吧!";
constexpr long kArticleType = 5;

// Accepts the text only if strtol consumes all of it: "5" gives 5, while "5a" stops at the "a" and
// gives 0. Missing or empty text gives 0 too, which differs from kArticleType, so such a favourite
// is handled as a link.
long integerOf(const std::optional<std::string>& text) {
    if (!text || text->empty()) return 0;
    char* end = nullptr;
    long value = std::strtol(text->c_str(), &end, 10);
    return end && *end == '\0' ? value : 0;
}
}  // namespace

void MyCollectionViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("我的收藏");
    view()->setBackgroundColor(UIColor::whiteColor());
    // 1 means the drop-down is closed and the next tap opens it; 0 means it is open.
    clickedBtnTimes = 1;
    rowNumber = 0;
    type.reset();
    favList.clear(), typeArray.clear(), typeIndexArray.clear();
    buildFilterBar();
    buildLists();
    // Row 0 is the entry for all kinds, matching the type that was just reset.
    selectTypeRowLater(0);
}

// The whole bar is one button, with the label, arrow and bottom line as its subviews, so
// showTheTypeList is the target for the full width.
void MyCollectionViewController::buildFilterBar() {
    const CGFloat W = view()->bounds().size.width;
    headerView = UIButton::buttonWithType(UIButtonTypeCustom);
    headerView->setFrame({0, kBarY, W, kBarHeight});
    headerView->setBackgroundColor(UIColor::clearColor());
    headerView->addTarget(self<MyCollectionViewController>(), &MyCollectionViewController::showTheTypeList,
                          UIControlEventTouchUpInside);
    headerLabel = make<UILabel>(CGRect{10, 12, 150, 20});
    headerLabel->setFont(UIFont::systemFontOfSize(14));
    headerLabel->textColor = UIColor::colorWithRed(0.2, 0.2, 0.2, 1);
    headerLabel->setText(kAllKinds);
    headerView->addSubview(headerLabel);
    // The arrow's right edge stays 24 points from the bar's: at a width of 320 it runs from 282 to
    // 296.
    headerImageView = make<UIImageView>(CGRect{W - 24 - 14, 18, 14, 8});
    headerImageView->setImage(UIImage::imageNamed("ic_more"));
    headerView->addSubview(headerImageView);
    auto line = make<UIView>(CGRect{0, kBarHeight - 0.5, W, 0.5});
    line->setBackgroundColor(UIColor::colorWithRed(229.0 / 255, 229.0 / 255, 229.0 / 255, 1));
    headerView->addSubview(line);
    view()->addSubview(headerView);
}

void MyCollectionViewController::buildLists() {
    const CGSize size = view()->bounds().size;
    tableView = make<UIRefreshTableView>(CGRect{0, kListY, size.width, size.height - 110}, UITableViewStylePlain);
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    // The controller's Ref members own the data source and delegate objects. The table gets the
    // data source as a Weak reference, so one held only in a local would be gone when this method
    // returns. The links back to the controller are weak as well, which avoids an ownership cycle.
    collectionCellDataSource = make<MyCollectionTableViewCellDataSource>();
    collectionCellDataSource->delegate = weakSelf<MyCollectionViewController>();
    collectionCellDelegate = make<MyCollectionTableViewCellDelegate>();
    collectionCellDelegate->delegate = weakSelf<MyCollectionViewController>();
    tableView->setDataSource(Weak<UITableViewDataSource>(collectionCellDataSource));
    tableView->setDelegate(collectionCellDelegate);
    // After the table delegate, which would otherwise become the refresh delegate.
    tableView->setRefreshDelegate(
        Weak<RefreshDelegate>(std::static_pointer_cast<RefreshDelegate>(self<MyCollectionViewController>())));
    tableView->setCanEnableRefresh(false);
    tableView->setCanEnableLoadMore(false);
    view()->addSubview(tableView);
    attachList(tableView);

    // Added after the main list and starting at the same height, so it lies over the list's top
    // when shown. One row is enough for now, as handleDataToUpdateView sets the real height once
    // the kinds are known.
    headerTableView = make<UITableView>(CGRect{10, kListY, size.width - 20, kRowHeight}, UITableViewStylePlain);
    headerTableView->setHidden(true);
    headerTableView->bounces = false;
    headerTableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    headerTableView->setBackgroundColor(UIColor::clearColor());
    typeCellDataSource = make<CollectionTypeTableViewCellDataSource>();
    typeCellDelegate = make<CollectionTypeTableViewCellDelegate>();
    typeCellDelegate->delegate = weakSelf<MyCollectionViewController>();
    headerTableView->setDataSource(Weak<UITableViewDataSource>(typeCellDataSource));
    headerTableView->setDelegate(Weak<UITableViewDelegate>(typeCellDelegate));
    view()->addSubview(headerTableView);
}

// Refreshing here rather than in viewDidLoad means that coming back from an opened favourite
// refreshes the list too.
void MyCollectionViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    refreshViewDidStartRefreshing(tableView);
}

void MyCollectionViewController::requestServer() {
    // Panels and progress left by an earlier request are removed first, so they cannot stay on top
    // of the new result. The empty-list message may sit on either the table or the whole view,
    // hence the two hide calls below.
    LoadFailedView::hideFailedViewForView(view());
    CustomProgressHUD::hideViewForView(view());
    // Later pages load without the blocking progress view.
    if (isFirstPage()) CustomProgressHUD::showInView(view());
    tableView->scrollEnabled = true;
    NoRecordView::hideRecordViewForView(tableView);
    NoRecordView::hideRecordViewForView(view());
    Weak<MyCollectionViewController> weak = weakSelf<MyCollectionViewController>();
    // With no kind chosen, or an empty one, a default Json value is passed in place of the filter.
    APIClient::networkPostStudentCenterGetNewFavoriteListWithNext_Cursor(
        std::to_string(cursor()), type && !type->empty() ? Json(*type) : Json(),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            // The reply may come after the screen has gone; the lock then fails and nothing is
            // touched. When it succeeds, it keeps the controller alive to the end of the handler.
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            if (response && response->code == ResponseCodeSuccess) {
                me->resultDic = response->result;
                me->handleDataToUpdateView();
            } else {
                // A refused reply brings no rows, so the list stays as it is and only the footer
                // is stopped. The success path finishes through endRefreshingThenReload instead.
                UIScrollView_VXRefresh::footerEndRefreshing(me->tableView);
            }
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            // Unlike a refused reply, a failed request also puts up the failure panel, over the
            // table's area so that the filter bar stays in reach.
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            UIScrollView_VXRefresh::footerEndRefreshing(me->tableView);
            me->showFailedPanel(me->view(), me->tableView->frame(), false);
        });
}

// Merges the reply held in resultDic: a first page replaces the favourites, a later one is
// appended. The kinds are rebuilt from every reply.
void MyCollectionViewController::handleDataToUpdateView() {
    const bool firstPage = takeCursorPage(resultDic);
    if (firstPage) favList.clear();
    typeArray.clear(), typeIndexArray.clear();
    // Both arrays grow together, so one index gives a kind's name and its code. selectedTheRow
    // depends on this.
    for (const Json& kind : jsonArray(resultDic, "favorite_type_list")) {
        typeArray.push_back(jsonText(kind, "type_name"));
        typeIndexArray.push_back(jsonText(kind, "type"));
    }
    auto page = MyCollectionTeachersModel::initWithNSArrayDic(jsonValue(resultDic, "favorite_list"));
    favList.insert(favList.end(), page.begin(), page.end());
    // The data sources must have the new contents before either table reloads.
    collectionCellDataSource->favList = favList;
    typeCellDataSource->typeArray = typeArray;
    showLoadMore();

    // With fewer than two rows on the first page there is nothing worth scrolling.
    const bool scrollToTop = firstPage && page.size() >= 2;
    Weak<MyCollectionViewController> weak = weakSelf<MyCollectionViewController>();
    endRefreshingThenReload([weak, scrollToTop] {
        auto me = weak.lock();
        // The row count is checked when the callback runs, so the scroll does not aim at a missing
        // row.
        if (me && scrollToTop && me->tableView->numberOfRowsInSection(0) > 0)
            me->tableView->scrollToRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0), UITableViewScrollPositionTop, false);
    });

    CGRect frame = headerTableView->frame();
    // The extra row is the one for all kinds. Three kinds make four rows and 180 points; six kinds
    // make seven rows, which are capped at 270 and scroll.
    frame.size.height = typeListHeight(long(typeArray.size()) + 1);
    headerTableView->setFrame(frame);
    headerTableView->reloadData();

    if (favList.empty()) {
        // With a filter set the message goes inside the table, leaving the bar free for choosing
        // another kind. Without one it covers the whole view.
        if (type) NoRecordView::showRecordViewAddedTo(tableView, tableView->bounds(), kNoKindFavourites);
        else NoRecordView::showRecordViewAddedTo(view(), view()->bounds(), kNoFavourites);
    }
}

// --- the drop-down

void MyCollectionViewController::selectTypeRowLater(long row) {
    Weak<MyCollectionViewController> weak = weakSelf<MyCollectionViewController>();
    // Selects the row 0.2 seconds later on the main queue. The kinds may have changed by then, so
    // a row past the end is dropped instead of selected.
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(0.2 * NSEC_PER_SEC)), dispatch_get_main_queue(), [weak, row] {
        auto me = weak.lock();
        if (!me || row >= me->headerTableView->numberOfRowsInSection(0)) return;
        me->headerTableView->selectRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0), true, UITableViewScrollPositionTop);
    });
}

// Toggles the drop-down. The first tap finds 1, shows the list and stores 0; the next finds 0,
// hides it and stores 1. Row editing in the main list is ended first.
void MyCollectionViewController::showTheTypeList() {
    tableView->setEditing(false, false);
    selectTypeRowLater(rowNumber);
    const bool open = clickedBtnTimes == 1;
    headerImageView->setImage(UIImage::imageNamed(open ? "ic_litle" : "ic_more"));
    headerTableView->setHidden(!open);
    clickedBtnTimes = open ? 0 : 1;
}

void MyCollectionViewController::selectedTheRow(long row) {
    headerImageView->setImage(UIImage::imageNamed("ic_more"));
    headerTableView->setHidden(true);
    // Marks the drop-down as closed, so that the next tap on the bar opens it.
    clickedBtnTimes = 1;
    rowNumber = row;
    // Row 0 stands for all kinds, so row 2 reads index 1 of the arrays. A row beyond the known
    // kinds falls back to no filter.
    if (row > 0 && size_t(row - 1) < typeIndexArray.size()) {
        type = typeIndexArray[size_t(row - 1)];
        headerLabel->setText("筛选类别：" + typeArray[size_t(row - 1)]);
    } else {
        type.reset();
        headerLabel->setText(kAllKinds);
    }
    // Must come before requestServer, which reads the cursor and the first-page state; otherwise
    // the new kind would be requested from the old list's position.
    resetPaging();
    requestServer();
}

void MyCollectionViewController::setSelectedCell(const NSIndexPath& indexPath) {
    Weak<MyCollectionViewController> weak = weakSelf<MyCollectionViewController>();
    dispatch_async(dispatch_get_main_queue(), [weak, indexPath] {
        auto me = weak.lock();
        // Compared with rowNumber when the block runs, not when it is queued, so a choice made in
        // between wins.
        if (me && indexPath.section == 0 && indexPath.row == me->rowNumber)
            me->headerTableView->selectRowAtIndexPath(indexPath, true, UITableViewScrollPositionNone);
    });
}

// --- rows

void MyCollectionViewController::deleteTheCellWithIndexPath(const NSIndexPath& indexPath) {
    if (indexPath.row < 0 || size_t(indexPath.row) >= favList.size()) return;
    const size_t index = size_t(indexPath.row);
    // This reference outlives the erase and is captured by both handlers, so putBack can restore
    // the same object.
    Ref<MyCollectionTeachersModel> favourite = favList[index];
    favList.erase(favList.begin() + long(index));
    // The data source has to lose the row before the table does, because UITableView compares its
    // row count with the deletion.
    collectionCellDataSource->favList = favList;
    tableView->deleteRowsAtIndexPaths({indexPath}, UITableViewRowAnimationFade);
    tableView->reloadData();
    // Started here on the main queue, like every request; a refusal or a failure puts the row
    // back, so the list never shows a favourite gone that the server still keeps.
    Weak<MyCollectionViewController> weak = weakSelf<MyCollectionViewController>();
    APIClient::networkPostStudentCenterNewDelFavoriteWithNumber(
        favourite->number ? Json(*favourite->number) : Json(), favourite->type ? Json(*favourite->type) : Json(),
        [weak, favourite, index](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            const std::string message = response ? response->message : "";
            // A missing response counts as a refusal, with an empty message.
            if (response && response->code == 1) {
                HUDView::showSuccess(message, me->view());
            } else {
                HUDView::showMessage(message, me->view(), 5.0);
                me->putBack(favourite, index);
            }
        },
        [weak, favourite, index](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) me->putBack(favourite, index);
        });
}

void MyCollectionViewController::putBack(const Ref<MyCollectionTeachersModel>& favourite, size_t index) {
    // The list may have shrunk while the request was running, so the position is clamped: index 4
    // in a list now two long inserts at 2, the end.
    favList.insert(favList.begin() + long(std::min(index, favList.size())), favourite);
    collectionCellDataSource->favList = favList;
    // The list has at least one row again, so an empty-list message must go.
    NoRecordView::hideRecordViewForView(tableView);
    NoRecordView::hideRecordViewForView(view());
    tableView->reloadData();
}

void MyCollectionViewController::selectedTheCellWithRow(long row) {
    if (row < 0 || size_t(row) >= favList.size()) return;
    const auto& favourite = favList[size_t(row)];
    // Articles go to their own page, and the return keeps them from the link router even when no
    // page could be made. For other kinds a missing address reaches the router as empty text.
    if (integerOf(favourite->type) == kArticleType) {
        auto page = kNewsDetailViewController.make(favourite->detail_url);
        if (page && navigationController()) navigationController()->pushViewController(page, true);
        return;
    }
    VXSURLScheme::sendTotarget_handleWithUrl(self<MyCollectionViewController>(), favourite->detail_url.value_or(""));
}
