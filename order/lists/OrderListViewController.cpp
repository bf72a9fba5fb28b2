/*
 * Loads one type of orders page by page, shows them as table rows and runs the action behind a
 * row's button. Each appearance starts a refresh; requestServer sends the type and cursor, keeps a
 * good reply in resultDic and hands over to handleDataToUpdateView, which replaces or extends
 * orderArr and shows or removes the empty view. The reply's "additional" part then goes on to the
 * parent screen, after the table has reloaded. Row actions and the empty view's buttons leave this
 * list through push or a routed URL. Network closures hold the controller weakly, so a late reply
 * finds nothing to update.
 */
#include "order/lists/OrderListViewController.h"

#include "network/api/APIClient+Course.h"
#include "network/core/AppConfig.h"
#include "order/lists/MyOrdersViewController.h"
#include "order/OrderColors.h"
#include "order/detail/OrderDetailsWebViewController.h"
#include "wallet/VXPayTool.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/coding/Json.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/popups/SuccessAndErrorPopView.h"

namespace {

constexpr CGFloat kOrderListRowHeight = 155, kHeaderHeight = 10, kFooterHeight = 1, kEmptyViewTop = 60;

// Gives 0 for a missing order, a missing type, text that does not start with a number and a value
// too big for long, so callers can't tell these cases apart. std::stol reads leading digits and
// ignores the rest: "4" and "4x" both give 4.
long courseTypeOf(const Ref<OrderModel>& order) {
    if (!order || !order->course_type) return 0;
    try {
        return std::stol(*order->course_type);
    } catch (...) {
        return 0;
    }
}

// An absent order, teacher or number all come out as an empty string, so callers need no null
// checks of their own.
std::string teacherNumberOf(const Ref<OrderModel>& order) { return order && order->user ? order->user->number.value_or("") : ""; }

}  // namespace

OrderListViewController::~OrderListViewController() { APIClient::cancelWithObject(op); }

void OrderListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The list sits inside the orders screen, so the bar it would have as a screen of its own is
    // hidden.
    if (customNavBar) customNavBar->setHidden(true);
    tableView = make<UIRefreshTableView>(view()->bounds(), UITableViewStyleGrouped);
    // The frame is taken from the bounds at load time; the flexible sizes keep the table filling
    // the view when the parent resizes it later.
    tableView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    tableView->setDataSource(weakSelf<OrderListViewController>());
    tableView->setDelegate(self<OrderListViewController>());
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setBackgroundColor(orderRGB(235, 235, 237));
    tableView->setCanEnableRefresh(true);
    // Loading more starts off because no page has arrived yet to tell whether another one follows.
    tableView->setCanEnableLoadMore(false);
    // Dequeuing with an index path, as the cell method does, needs the class registered under the
    // same identifier beforehand.
    tableView->registerClass<NewOrderTableViewCell>(NewOrderTableViewCell::kIdentifier);
    view()->addSubview(tableView);
    attachList(tableView);
}

void OrderListViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Until a reply has succeeded, resultDic is null and the refresh handler is called directly;
    // afterwards the refresh starts through the table's own refresh view. A failed first load
    // leaves resultDic null, so the next appearance takes the direct way again.
    if (resultDic.is_null()) refreshViewDidStartRefreshing(tableView);
    else startRefreshView();
}

void OrderListViewController::requestServer() {
    // Asking an unloaded controller for its view would load it, and tableView is still null then,
    // so a request made this early is dropped.
    if (!isViewLoaded()) return;
    LoadFailedView::hideFailedViewForView(view());
    CustomProgressHUD::hideViewForView(view());
    // The progress view is for the first load, when there is nothing to look at; later reloads
    // leave the current rows visible without it.
    if (resultDic.is_null()) CustomProgressHUD::showInView(view());
    // The old request has to be cancelled before op is overwritten, as op is the handle this list
    // holds on it. Two replies in flight could otherwise both be merged into orderArr.
    APIClient::cancelWithObject(op);
    // Weak: the list keeps the handle, and the handle keeps these closures.
    Weak<OrderListViewController> weak = weakSelf<OrderListViewController>();
    op = APIClient::networkOrderListWithStatus(
        type_, cursor(),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            // A reply with an error code shows the server's message and keeps orderArr and
            // resultDic, so rows already loaded stay. This differs from a failed connection, where
            // showFailed empties the list.
            if (response->code != ResponseCodeSuccess) {
                HUDView::showMessage(response->message, me->view());
                return me->endRefreshing();
            }
            // A result that is not an object is stored as an empty object: resultDic is then no
            // longer null, and the lookups by key still have an object to work on.
            me->resultDic = response->result.is_object() ? response->result : Json::object();
            me->handleDataToUpdateView();
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) me->showFailed();
        });
}

void OrderListViewController::handleDataToUpdateView() {
    // A true result means the page starts the list afresh, otherwise it is appended. With 20
    // orders held and 10 arriving, true leaves 10 and false gives 30. The clearing must come
    // before the insert below.
    if (takeCursorPage(jsonLong(resultDic, "next_cursor"), jsonLong(resultDic, "has_more") != 0)) orderArr.clear();
    auto page = OrderModel::initWithNSArrayDic(jsonArray(resultDic, "order_list"));
    orderArr.insert(orderArr.end(), page.begin(), page.end());
    if (!orderArr.empty()) {
        // Dropping the reference after dismissing lets a later empty reply build a new view, while
        // repeated empty replies keep the one already shown.
        if (emptyView) {
            emptyView->dissmiss();
            emptyView.reset();
        }
    } else if (!emptyView) {
        emptyView = make<NonOrderView>();
        emptyView->setParent(self<UIViewController>());
        emptyView->setSearchAction(UITargetAction::make(self<OrderListViewController>(), &OrderListViewController::searchAction));
        emptyView->setRecommandAction(
            UITargetAction::make(self<OrderListViewController>(), &OrderListViewController::recommandAction));
        emptyView->showWithY(kEmptyViewTop, tableView);
    }
    showLoadMore();
    // Copied by value because the closure below runs later, when another reply may have replaced
    // resultDic. Without the key the parent gets a null Json.
    const Json additional = resultDic.contains("additional") ? resultDic["additional"] : Json();
    // The parent is held weakly until the reload is done, then strongly by the queued block, so it
    // can't disappear between the check and the update.
    endRefreshingThenReload([parent = parentVC, additional] {
        if (auto orders = parent.lock())
            dispatch_async(dispatch_get_main_queue(), [orders, additional] { orders->updateSegmentView(additional); });
    });
}

// Empties the rows first and shows the failure panel once the table has reloaded, so the panel
// does not appear over old orders. The next requestServer call removes it.
void OrderListViewController::showFailed() {
    CustomProgressHUD::hideViewForView(view());
    orderArr.clear();
    Weak<OrderListViewController> weak = weakSelf<OrderListViewController>();
    endRefreshingThenReload([weak] {
        if (auto me = weak.lock()) me->showFailedPanel(me->view(), me->tableView->frame(), true);
    });
}

// --- table

long OrderListViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(orderArr.size());
}

Ref<UITableViewCell> OrderListViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                              const NSIndexPath& indexPath) {
    auto cell =
        cast<NewOrderTableViewCell>(table->dequeueReusableCellWithIdentifier(NewOrderTableViewCell::kIdentifier, indexPath));
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    cell->setBackgroundView(make<UIView>());
    // Set on each dequeue because cells are reused; the weak reference keeps a cell from holding
    // the controller alive.
    cell->delegate = weakSelf<OrderListViewController>();
    // The table must get a cell back even for an index outside orderArr, so such a row is returned
    // without being given an order.
    if (indexPath.row >= 0 && static_cast<size_t>(indexPath.row) < orderArr.size())
        cell->setData(orderArr[static_cast<size_t>(indexPath.row)]);
    return cell;
}

std::optional<CGFloat> OrderListViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    return kOrderListRowHeight;
}

std::optional<CGFloat> OrderListViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long) {
    return kHeaderHeight;
}

std::optional<CGFloat> OrderListViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long) {
    return kFooterHeight;
}

void OrderListViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    if (indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= orderArr.size()) return;
    const auto& order = orderArr[static_cast<size_t>(indexPath.row)];
    auto detail = make<OrderDetailsWebViewController>();
    detail->setUrl(order->order_detail_url);
    const long courseType = courseTypeOf(order);
    // Types 2 and 4 hide buying on the detail page. A missing or unreadable type counts as 0 and
    // therefore leaves it visible.
    detail->isHideBuy = courseType == 2 || courseType == 4;
    detail->teacherNumber = teacherNumberOf(order);
    // The navigation controller looks at this flag while pushing, so it has to be set before push.
    detail->hidesBottomBarWhenPushed = true;
    push(detail);
}

// --- row buttons

void OrderListViewController::orderTableViewCell_selectedData(const Ref<NewOrderTableViewCell>&, const Ref<OrderModel>& order) {
    // The button type sent with the order picks the action below; a type that matches no branch
    // does nothing.
    if (!order) return;
    const std::string type = order->buttonType();
    const std::string purchase = order->purchase_id.value_or("");
    if (type == "pay") {
        VXPayTool::shareInstance()->createPayControllerWithOrderid(purchase, parentVC.lock());
    } else if (type == "reserve") {
        push(kReserveCourseSelectDateViewController.make(purchase, 1));
    } else if (type == "timetable") {
        askTeacherToArrange(order);
    } else if (type == "reorder") {
        VXSURLScheme::sendTotarget_handleWithUrl(self<NSObject>(),
                                                 OrderDetailsWebViewController::teacherPageURL(teacherNumberOf(order)));
    } else if (type == "comment") {
        AnalyticsSDK::shared()->endEvent("commentClick", "订单列表页");
        ScreenArgs::NewCommentProperties properties;
        properties.purchase_id = purchase;
        properties.teacherNumber = teacherNumberOf(order);
        properties.isShowSuccessShareView = true;
        // The screen factory can return null. push copes with that itself, but the flag set here
        // needs a real screen, hence the check.
        if (auto comment = kNewCommentViewController.make(properties)) {
            comment->hidesBottomBarWhenPushed = true;
            push(comment);
        }
    } else if (type == "show_appeal") {
        // One branch is a fresh Json(), so the expression yields a temporary copy; binding it to a
        // const reference keeps it alive to the end of the block.
        const Json& text = order->button.is_object() && order->button.contains("appeal_result_text")
                               ? order->button["appeal_result_text"]
                               : Json();
        make<SuccessAndErrorPopView>()->showResultWithMessage(text.is_string() ? text.get<std::string>() : "", "确定", nullptr);
    } else if (type == "show_account") {
        if (auto wallet = kMyAccountViewController.make()) {
            wallet->hidesBottomBarWhenPushed = true;
            push(wallet);
        }
    }
}

// Asks the server to have the teacher arrange lessons. Success shows its message; another code may
// carry a "dialog" object, which becomes an alert with a confirm and a cancel button. Nothing in
// the order list is changed or reloaded here.
void OrderListViewController::askTeacherToArrange(const Ref<OrderModel>& order) {
    Weak<OrderListViewController> weak = weakSelf<OrderListViewController>();
    APIClient::networkTeacherReserveLessonWithPurchaseId(
        order->purchase_id.value_or(""),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            if (response->code == ResponseCodeSuccess) return HUDView::showMessage(response->message, me->view());
            const Json dialog =
                response->result.is_object() && response->result.contains("dialog") ? response->result["dialog"] : Json();
            if (!dialog.is_object()) return;
            auto alert = UIAlertController::alertControllerWithTitle(jsonText(dialog, "title"), jsonText(dialog, "message"),
                                                                     UIAlertControllerStyleAlert);
            // Copied out because the confirm closure outlives the local dialog.
            const std::string url = jsonText(dialog, "confirm_url");
            alert->addAction(UIAlertAction::actionWithTitle(jsonText(dialog, "confirm_text"), UIAlertActionStyleDefault,
                                                            [weak, url](const Ref<UIAlertAction>&) {
                                                                auto list = weak.lock();
                                                                // The user may confirm long after the reply, so the
                                                                // list is looked up again. With an empty URL,
                                                                // confirming just closes the alert.
                                                                if (list && !url.empty())
                                                                    VXSURLScheme::sendTotarget_handleWithUrl(list, url);
                                                            }));
            alert->addAction(UIAlertAction::actionWithTitle("取消", UIAlertActionStyleCancel, nullptr));
            me->presentViewController(alert, true);
        },
        [](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {});
}

// --- empty view

void OrderListViewController::searchAction() {
    auto search = kSearchViewController.make(0, std::nullopt, std::nullopt, nullptr, Json());
    if (!search) return;
    search->hidesBottomBarWhenPushed = true;
    push(search);
}

void OrderListViewController::recommandAction() {
    const std::string base = UIApplication_AppConfig::appConfig()->mobileUrl().value_or("");
    VXSURLScheme::sendTotarget_handleWithUrl(self<NSObject>(), base + "/recommend/fill_info?source=emptyguide");
}

// Prefers the navigation controller of the orders screen that contains this list; the list's own
// one serves when no parent is set or it is gone.
Ref<UINavigationController> OrderListViewController::ordersNavigation() {
    auto parent = parentVC.lock();
    return parent ? parent->navigationController() : navigationController();
}

// Takes the null checks off its callers: a missing screen or navigation controller turns the push
// into a no-op.
void OrderListViewController::push(const Ref<UIViewController>& screen) {
    auto nav = ordersNavigation();
    if (screen && nav) nav->pushViewController(screen, true);
}
