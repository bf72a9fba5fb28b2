/*
 * Shows the coupons of one type as a paged table that can be pulled to refresh, and opens a
 * coupon's web page when its row is tapped. requestServer asks for the page at the current cursor;
 * a good reply is kept in resultDic and merged into couponArr by handleDataToUpdateView, while a
 * network failure goes to showFailed. couponArr backs the table, and an empty resultDic means that
 * nothing has been loaded yet. The counts in a reply are passed up to the parent page, which is
 * held weakly.
 */
#include "wallet/CouponListViewController.h"

#include "network/api/APIClient+Pay.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "wallet/CouponTableViewCell.h"
#include "wallet/MyCouponViewController.h"

namespace {
// Shared by the footer's height and its view, so the two cannot drift apart.
constexpr CGFloat kCouponFooterHeight = 10;
}  // namespace

CouponListViewController::~CouponListViewController() = default;

void CouponListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (customNavBar) customNavBar->setHidden(true);
    tableView = make<UIRefreshTableView>(view()->bounds(), UITableViewStylePlain);
    tableView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    tableView->setDataSource(weakSelf<CouponListViewController>());
    tableView->setDelegate(self<CouponListViewController>());
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setBackgroundColor(UIColor::colorWithRed(0xE8 / 255.0, 0xEC / 255.0, 0xEC / 255.0, 1));
    tableView->setCanEnableRefresh(true);
    // Loading more stays off until a page has arrived; handleDataToUpdateView then calls
    // showLoadMore.
    tableView->setCanEnableLoadMore(false);
    // Dequeuing by index path needs a class registered under the same identifier, so this comes
    // before the table asks for a cell.
    tableView->registerClass<CouponTableViewCell>(CouponTableViewCell::kIdentifier);
    view()->addSubview(tableView);
    attachList(tableView);
}

// A page loads from its first page when it first comes on screen; later it keeps what it has.
void CouponListViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // A first request that failed leaves resultDic empty, so the next appearance tries again.
    if (resultDic.empty()) refreshViewDidStartRefreshing(tableView);
}

void CouponListViewController::requestServer() {
    // tableView does not exist before viewDidLoad, so an early request is dropped; viewWillAppear
    // starts the load later.
    if (!isViewLoaded()) return;
    LoadFailedView::hideFailedViewForView(view());
    CustomProgressHUD::hideViewForView(view());
    NoRecordView::hideRecordViewForView(tableView);
    // The panels of the previous attempt are cleared first. The progress view is shown only while
    // nothing has been loaded, so a later refresh does not cover the rows.
    if (resultDic.empty()) CustomProgressHUD::showInView(view());
    // The reply may come after the page is gone. The callbacks hold it weakly and do nothing if it
    // no longer exists.
    Weak<CouponListViewController> weak = weakSelf<CouponListViewController>();
    APIClient::networkAccount_AccountRecordListWithStatus(
        std::to_string(type), std::to_string(cursor()),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            // A refusal by the server keeps the rows and only shows its message, unlike a network
            // failure, which empties the list.
            if (response->code != ResponseCodeSuccess) {
                me->endRefreshing();
                HUDView::showMessage(response->message, nullptr);
                return;
            }
            // A result that is not an object is stored as an empty one, so the reads that follow
            // always work on an object.
            me->resultDic = response->result.is_object() ? response->result : Json::object();
            me->handleDataToUpdateView();
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) me->showFailed();
        });
}

void CouponListViewController::handleDataToUpdateView() {
    // When takeCursorPage returns true the new page replaces the old rows, otherwise it is added
    // after them. The clearing has to come before the insert.
    if (takeCursorPage(jsonLong(resultDic, "next_cursor"), jsonLong(resultDic, "has_more") != 0)) couponArr.clear();
    auto page = CouponModel::initWithNSArrayDic(jsonArray(resultDic, "coupon_list"));
    couponArr.insert(couponArr.end(), page.begin(), page.end());
    // Tests the merged list and not the new page, so an empty last page does not put the empty
    // notice over existing coupons.
    if (couponArr.empty()) NoRecordView::showRecordViewAddedTo(tableView, "ic_nocoupons.png", std::string(kEmptyText), nullptr);
    showLoadMore();
    const Json count = jsonObject(resultDic, "count");
    // Captures the parent weakly and the counts by value, so the block does not depend on this
    // page. The parent's segments are updated in a later turn of the main queue, and the inner
    // block keeps the parent alive until then.
    endRefreshingThenReload([parent = parentVC, count] {
        if (auto coupons = parent.lock())
            dispatch_async(dispatch_get_main_queue(), [coupons, count] { coupons->updateSegmentView(count); });
    });
}

// A network failure empties the page and offers a reload with the cursor as it was.
void CouponListViewController::showFailed() {
    CustomProgressHUD::hideViewForView(view());
    couponArr.clear();
    // Reloads right after the clearing, so the table does not go on counting rows that couponArr
    // no longer has.
    tableView->reloadData();
    endRefreshing();
    showFailedPanel(view(), tableView->frame(), false);
}

long CouponListViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(couponArr.size());
}

Ref<UITableViewCell> CouponListViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                               const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<CouponTableViewCell>(
        table->dequeueReusableCellWithIdentifier(CouponTableViewCell::kIdentifier, indexPath));
    // couponArr changes before the table is reloaded, so a row may briefly lie past its end. Such
    // a cell is returned without new data instead of reading out of range.
    if (cell && indexPath.row < static_cast<long>(couponArr.size())) cell->setData(couponArr[static_cast<size_t>(indexPath.row)]);
    return cell;
}

std::optional<CGFloat> CouponListViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    return CouponTableViewCell::kRowHeight;
}

std::optional<CGFloat> CouponListViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long) {
    return kCouponFooterHeight;
}

Ref<UIView> CouponListViewController::tableView_viewForFooterInSection(const Ref<UITableView>&, long) {
    return make<UIView>(CGRect{0, 0, view()->bounds().size.width, kCouponFooterHeight});
}

void CouponListViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    if (indexPath.row >= static_cast<long>(couponArr.size())) return;
    // A missing link and an empty one are treated alike: the tap does nothing.
    const std::string url = couponArr[static_cast<size_t>(indexPath.row)]->coupon_url.value_or("");
    if (url.empty()) return;
    auto parent = parentVC.lock();
    // Inside a parent page the parent's navigation controller does the push; the page's own is
    // used only when there is no parent.
    auto nav = parent ? parent->navigationController() : navigationController();
    if (!nav) return;
    if (auto page = kBaseWebViewController.make(url, std::string("优惠详情"), true)) nav->pushViewController(page, true);
}
