/*
 * Fetches an order with one page of its lessons each time the page is about to appear, and shows
 * them as a table header and rows. A successful reply is kept in resultDic, handleDataToUpdateView
 * turns it into orderModel_ and lessonArr, and a block on the main queue then hands both to the
 * head and the table. setUpView has to run before any reply is handled, since that code uses both
 * views unchecked.
 */
#include "order/detail/OrderDetailsViewController.h"

#include "network/api/APIClient+Course.h"
#include "order/OrderColors.h"
#include "order/detail/OrderUserHistoryTableViewCell.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/UIApplication.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"

namespace {
// The head's height is a starting value: once it has built a box it sets its own, 251.5 for an
// order to pay.
constexpr CGFloat kHeadHeight = 240, kBarHeight = 64;
}

void OrderDetailsViewController::setOrderModel(const Ref<OrderModel>& order) {
    // Rebuilds the order from its dictionary, so the page works on a model of its own instead of
    // the opener's; null clears it. The head is not told: it gets the model in setUpView or after
    // the next reply.
    orderModel_ = order ? OrderModel::initWithDic(order->toDictionary()) : nullptr;
}

std::string OrderDetailsViewController::dialString(const std::optional<std::string>& number) {
    std::string dial;
    if (!number) return dial;
    // Keeps the order of the characters and drops the rest, so "010-123 #4" becomes "010123#4".
    for (char c : *number)
        if ((c >= '0' && c <= '9') || c == '+' || c == ',' || c == '#' || c == '*') dial += c;
    return dial;
}

void OrderDetailsViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(std::string("订单详情"));
    setUpView();
}

void OrderDetailsViewController::setUpView() {
    const CGRect bounds = view()->bounds();
    headView = make<OrderDetailsHeadView>(CGRectMake(0, 0, bounds.size.width, kHeadHeight));
    // The order may still be null here; the head then just lays itself out and waits for the first
    // reply.
    headView->setData(orderModel_);
    // The parent before the phone action: the head attaches the action to it at once.
    headView->setParentVC(self<UIViewController>());
    headView->setPhoneAction(UITargetAction::make(self<OrderDetailsViewController>(), &OrderDetailsViewController::phoneAction));
    headView->setApplyRefundAction(
        UITargetAction::make(self<OrderDetailsViewController>(), &OrderDetailsViewController::applyRefundAction));
    headView->setReserveLessons(
        UITargetAction::make(self<OrderDetailsViewController>(), &OrderDetailsViewController::reserveLessons));
    headView->setBackgroundColor(UIColor::clearColor());

    tableView =
        make<UIRefreshTableView>(CGRectMake(0, 0, bounds.size.width, bounds.size.height - kBarHeight), UITableViewStyleGrouped);
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setDataSource(weakSelf<OrderDetailsViewController>());
    tableView->setDelegate(self<OrderDetailsViewController>());
    tableView->setCanEnableLoadMore(false);
    tableView->setCanEnableRefresh(false);
    view()->addSubview(tableView);
    attachList(tableView);
    tableView->setTableHeaderView(headView);
}

void OrderDetailsViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    Weak<OrderDetailsViewController> weak = weakSelf<OrderDetailsViewController>();
    // Queued, so the request starts after the present main-queue work; the weak reference lets the
    // page go away in between.
    dispatch_async(dispatch_get_main_queue(), [weak] {
        if (auto me = weak.lock()) me->requestServer();
    });
}

void OrderDetailsViewController::requestServer() {
    // Taken once, because the cursor can move while the request is under way; the reply is then
    // matched to the page that was asked for.
    const long sent = cursor();
    // Weak: a reply after the page has gone changes nothing.
    Weak<OrderDetailsViewController> weak = weakSelf<OrderDetailsViewController>();
    APIClient::networkOrderDetailWithPurchase_id(
        purchase_id_ ? Json(*purchase_id_) : Json(), Json(sent),
        [weak, sent](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            // A refused request leaves the lessons, the head and the cursor as they were, as does
            // the empty failure handler below.
            if (!me || response->code != ResponseCodeSuccess) return;
            // Anything but an object is replaced by an empty one, so the lookups by key that
            // follow have an object to work on.
            me->resultDic = response->result.is_object() ? response->result : Json::object();
            // The page this reply answers, which a later request may have moved on from.
            me->setCursor(sent);
            me->handleDataToUpdateView();
        },
        [](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {});
}

void OrderDetailsViewController::handleDataToUpdateView() {
    // The answer of takeCursorPage decides between replacing and appending: true empties the list
    // before the page is added, false keeps it and ends the footer's spinner. A negative next
    // cursor is raised to 0.
    if (takeCursorPage(std::max(0L, jsonLong(resultDic, "next_cursor")), jsonLong(resultDic, "has_more") != 0)) lessonArr.clear();
    else UIScrollView_VXRefresh::footerEndRefreshing(tableView);
    auto page = LessonModel::initWithNSArrayDic(jsonArray(resultDic, "lesson_list"));
    lessonArr.insert(lessonArr.end(), page.begin(), page.end());
    const Json detail = resultDic.contains("purchase_detail") ? resultDic["purchase_detail"] : Json();
    // Without a usable detail the model becomes null, and the head goes on showing the order it
    // already has, since its setData ignores null.
    orderModel_ = detail.is_object() ? OrderModel::initWithDic(detail) : nullptr;
    showLoadMore();
    Weak<OrderDetailsViewController> weak = weakSelf<OrderDetailsViewController>();
    dispatch_async(dispatch_get_main_queue(), [weak] {
        auto me = weak.lock();
        if (!me) return;
        // Must come before the header is set again, because the head changes its own height inside
        // this call.
        me->headView->setData(me->orderModel_);
        // Set again so that the table takes the head's new height.
        me->tableView->setTableHeaderView(me->headView);
        me->tableView->reloadData();
    });
}

void OrderDetailsViewController::phoneAction() {
    const auto& teacher = orderModel_ ? orderModel_->user : nullptr;
    // A missing order, teacher or mobile number ends in an empty dial string, which the check
    // below turns into doing nothing.
    const std::string dial = dialString(teacher ? teacher->mobile : std::nullopt);
    // Nothing is dialled without a number.
    if (dial.empty()) return;
    UIApplication::sharedApplication()->openURL("tel://" + dial);
}

long OrderDetailsViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(lessonArr.size());
}

Ref<UITableViewCell> OrderDetailsViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                 const NSIndexPath& indexPath) {
    auto cell =
        cast<OrderUserHistoryTableViewCell>(table->dequeueReusableCellWithIdentifier(OrderUserHistoryTableViewCell::kIdentifier));
    if (!cell)
        cell = make<OrderUserHistoryTableViewCell>(UITableViewCellStyleDefault,
                                                   std::string(OrderUserHistoryTableViewCell::kIdentifier));
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    cell->setBackgroundView(make<UIView>());
    cell->setBackgroundColor(UIColor::whiteColor());
    // A row outside the list leaves the cell without new data instead of reading past the end.
    if (indexPath.row >= 0 && static_cast<size_t>(indexPath.row) < lessonArr.size())
        cell->setData(lessonArr[static_cast<size_t>(indexPath.row)]);
    return cell;
}

std::optional<CGFloat> OrderDetailsViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                     const NSIndexPath&) {
    return OrderUserHistoryTableViewCell::kRowHeight;
}
