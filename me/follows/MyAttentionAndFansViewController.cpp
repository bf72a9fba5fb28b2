/*
 * Loads the signed-in user's own follows page by page and lets each row follow, unfollow or open a
 * chat. requestServer feeds handleListReply, which replaces or extends listArray, and then the
 * reply handler chooses between rows and the empty view. Row taps on the button go to
 * cellBlockAddOrCancelAttention, and both directions end in changeFocus. That call updates the
 * model shared by list and row and reloads the table, without asking for the list again.
 */
#include "me/follows/MyAttentionAndFansViewController.h"

#include "app/Base/Model/UserModel.h"
#include "app/Base/UserDefaultTool.h"
#include "me/follows/AttentionCommonTableViewCell.h"
#include "network/api/APIClient+Contacts.h"
#include "network/core/Response.h"
#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/base/hud/ScreenLoadReply.h"

namespace {
constexpr const char* kOwnFollowsCellId = "commonCell";
}  // namespace

void MyAttentionAndFansViewController::viewDidLoad() {
    BaseTableViewController::viewDidLoad();
    // The list starts empty and the refresh controls are in place before the first request goes
    // out.
    listArray.clear();
    setTitle("我的关注");
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    attachRefreshControls(tableView);
    requestServer();
}

void MyAttentionAndFansViewController::viewWillAppear(bool animated) {
    BaseTableViewController::viewWillAppear(animated);
    // Coming back from a chat draws the rows again, and each row looks its name up in the IM
    // record anew, so a changed remark name appears without a request.
    tableView->reloadData();
}

void MyAttentionAndFansViewController::requestServer() {
    CustomProgressHUD::showInView(view());
    using Screen = MyAttentionAndFansViewController;
    // The number is read at each request. Without a stored user it is sent as an empty text, while
    // the role is fixed to "2".
    auto user = UserDefaultTool::shareInstance()->getUserInfoDic();
    APIClient::netWorkGetFouceListWith(
        user ? user->number.value_or("") : "", "2", static_cast<int32_t>(cursor()),
        ScreenLoadReply::reply(
            self<Screen>(),
            [](const Ref<Screen>& me, const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
                // Only code 1 changes the list. Other codes fall through to the checks below, so
                // loaded rows stay and an empty list gets the empty view, not the failed one.
                if (response->code == 1) me->handleListReply(response->result);
                me->endRefreshing();
                // This test has to follow handleListReply, which may have just filled or emptied
                // listArray.
                if (!me->listArray.empty()) {
                    NoRecordView::hideRecordViewForView(me->view());
                    me->tableView->reloadData();
                } else if (NoRecordView::allHUDsForView(me->view()).empty()) {
                    NoRecordView::showRecordViewAddedTo(
                        me->view(), me->view()->frame(),
                        me->selfType == 0 ? "空空如也，去关注一些人吧" : "空空如也，多找几个人关注你吧");
                }
            }),
        ScreenLoadReply::reply(self<Screen>(), [](const Ref<Screen>& me, const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            me->showFailedView();
        }));
}

void MyAttentionAndFansViewController::handleListReply(const Json& result) {
    LoadFailedView::hideFailedViewForView(view());
    // The loader reports whether this reply was the first page. Clearing comes before the append
    // below, so a refresh replaces the people and a later page adds to them.
    if (takeNumberedPage(jsonBool(result, "has_more"))) listArray.clear();
    showLoadMore();
    auto people = MyAttentionAndFansModel::initWithNSArrayDic(jsonValue(result, "focus_list"));
    listArray.insert(listArray.end(), people.begin(), people.end());
    tableView->reloadData();
}

// The failed view over the whole page; its reload asks for the page that failed.
void MyAttentionAndFansViewController::showFailedView() {
    // The old panel goes first, so a second failure in a row shows one panel, not two.
    LoadFailedView::hideFailedViewForView(view());
    showFailedPanel(view(), CGRect{0, 0, view()->bounds().size.width, view()->bounds().size.height}, false);
    endRefreshing();
}

long MyAttentionAndFansViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return long(listArray.size());
}

Ref<UITableViewCell> MyAttentionAndFansViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                       const NSIndexPath& indexPath) {
    // Null means no reusable row of this class was available, and a new one is built.
    auto cell =
        std::dynamic_pointer_cast<AttentionCommonTableViewCell>(table->dequeueReusableCellWithIdentifier(kOwnFollowsCellId));
    if (!cell) {
        cell = make<AttentionCommonTableViewCell>(UITableViewCellStyleDefault, std::string(kOwnFollowsCellId));
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
        cell->setBackgroundView(make<UIView>());
    }
    cell->setModel(listArray[size_t(indexPath.row)]);
    // The table keeps the row and the row keeps the closure, so the closure holds the controller
    // weakly to avoid a cycle.
    Weak<MyAttentionAndFansViewController> weak = weakSelf<MyAttentionAndFansViewController>();
    cell->attentionBtnBlock = [weak](const Ref<MyAttentionAndFansModel>& model) {
        if (auto me = weak.lock(); me && model) me->cellBlockAddOrCancelAttention(model);
    };
    return cell;
}

void MyAttentionAndFansViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    const auto& person = listArray[size_t(indexPath.row)];
    // The chat takes integers, so a missing or unreadable number or role is passed as 0.
    auto chat = kChatViewController.make(MyAttentionAndFansModel::integerValue(person->user_number),
                                         MyAttentionAndFansModel::integerValue(person->user_role), 0);
    if (!chat || !navigationController()) return;
    chat->hidesBottomBarWhenPushed = true;
    navigationController()->pushViewController(chat, true);
}

void MyAttentionAndFansViewController::cellBlockAddOrCancelAttention(const Ref<MyAttentionAndFansModel>& model) {
    // "1" and "3" lead to the confirmation. Every other value, an absent one included, sends the
    // follow at once.
    if (model->isFollowed()) cancelAttention(model);
    else netWorkAddFoucs(model);
}

void MyAttentionAndFansViewController::cancelAttention(const Ref<MyAttentionAndFansModel>& model) {
    // Roles "6" and "0" change only the warning's text; the request is the same for everyone.
    const bool leavesList = model->user_role == "6" || model->user_role == "0";
    auto alert = UIAlertController::alertControllerWithTitle(
        "取消关注",
        leavesList ? "取消关注后，该联系人将从你的关注列表中移除" : "取消关注后，该联系人的消息将以陌生人的身份发给你",
        UIAlertControllerStyleAlert);
    alert->addAction(UIAlertAction::actionWithTitle("取消", UIAlertActionStyleCancel, nullptr));
    Weak<MyAttentionAndFansViewController> weak = weakSelf<MyAttentionAndFansViewController>();
    // The person is held strongly and the controller weakly: the confirmed change concerns the
    // person tapped, and nothing is sent if the screen is gone.
    alert->addAction(UIAlertAction::actionWithTitle("确定", UIAlertActionStyleDefault, [weak, model](const Ref<UIAlertAction>&) {
        if (auto me = weak.lock()) me->netWorkCancelFoucs(model);
    }));
    presentViewController(alert, true);
}

void MyAttentionAndFansViewController::netWorkAddFoucs(const Ref<MyAttentionAndFansModel>& model) { changeFocus(model, true); }
void MyAttentionAndFansViewController::netWorkCancelFoucs(const Ref<MyAttentionAndFansModel>& model) {
    changeFocus(model, false);
}

void MyAttentionAndFansViewController::changeFocus(const Ref<MyAttentionAndFansModel>& model, bool follow) {
    // The request holds the controller until the reply, so the table still exists when the reload
    // runs.
    Ref<MyAttentionAndFansViewController> me = self<MyAttentionAndFansViewController>();
    MyAttentionAndFansModel::requestFocusChange(model, follow, view(), [me] { me->tableView->reloadData(); });
}
