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
#include "ui/base/refresh/UIScrollView+VXRefresh.h"

namespace {
constexpr const char* kOwnFollowsCellId = "commonCell";
}  // namespace

void MyAttentionAndFansViewController::viewDidLoad() {
    BaseTableViewController::viewDidLoad();
    listArray.clear();
    page = 1;
    setTitle("我的关注");
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    Weak<MyAttentionAndFansViewController> weak = weakSelf<MyAttentionAndFansViewController>();
    UIScrollView_VXRefresh::addHeaderWithCallback(tableView, [weak] {
        if (auto me = weak.lock()) me->page = 1, me->requestServer();
    });
    UIScrollView_VXRefresh::addFooterWithCallback(tableView, [weak] {
        if (auto me = weak.lock()) me->page += 1, me->requestServer();
    });
    UIScrollView_VXRefresh::setFooterHidden(tableView, true);
    requestServer();
}

void MyAttentionAndFansViewController::viewWillAppear(bool animated) {
    BaseTableViewController::viewWillAppear(animated);
    tableView->reloadData();
}

void MyAttentionAndFansViewController::requestServer() {
    CustomProgressHUD::showInView(view());
    Ref<MyAttentionAndFansViewController> me = self<MyAttentionAndFansViewController>();
    auto user = UserDefaultTool::shareInstance()->getUserInfoDic();
    APIClient::netWorkGetFouceListWith(
        user ? user->number.value_or("") : "", "2", page,
        [me](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            CustomProgressHUD::hideViewForView(me->view());
            if (response->code == 1) {
                LoadFailedView::hideFailedViewForView(me->view());
                UIScrollView_VXRefresh::setFooterHidden(me->tableView, !jsonBool(response->result, "has_more"));
                if (me->page == 1) me->listArray.clear();
                auto people = MyAttentionAndFansModel::initWithNSArrayDic(jsonValue(response->result, "focus_list"));
                me->listArray.insert(me->listArray.end(), people.begin(), people.end());
                me->tableView->reloadData();
            }
            UIScrollView_VXRefresh::headerEndRefreshing(me->tableView);
            UIScrollView_VXRefresh::footerEndRefreshing(me->tableView);
            if (!me->listArray.empty()) {
                NoRecordView::hideRecordViewForView(me->view());
                me->tableView->reloadData();
            } else if (NoRecordView::allHUDsForView(me->view()).empty()) {
                NoRecordView::showRecordViewAddedTo(me->view(), me->view()->frame(),
                                                    me->selfType == 0 ? "空空如也，去关注一些人吧" : "空空如也，多找几个人关注你吧");
            }
        },
        [me](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            CustomProgressHUD::hideViewForView(me->view());
            LoadFailedView::hideFailedViewForView(me->view());
            auto failed = LoadFailedView::showFailedViewAddedTo(
                me->view(), CGRect{0, 0, me->view()->bounds().size.width, me->view()->bounds().size.height});
            Weak<MyAttentionAndFansViewController> weak = me;
            failed->reloadBlock = [weak] {
                if (auto again = weak.lock()) again->requestServer();
            };
            UIScrollView_VXRefresh::headerEndRefreshing(me->tableView);
            UIScrollView_VXRefresh::footerEndRefreshing(me->tableView);
        });
}

long MyAttentionAndFansViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return long(listArray.size());
}

Ref<UITableViewCell> MyAttentionAndFansViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                       const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<AttentionCommonTableViewCell>(table->dequeueReusableCellWithIdentifier(kOwnFollowsCellId));
    if (!cell) {
        cell = make<AttentionCommonTableViewCell>(UITableViewCellStyleDefault, std::string(kOwnFollowsCellId));
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
        cell->setBackgroundView(make<UIView>());
    }
    cell->setModel(listArray[size_t(indexPath.row)]);
    Weak<MyAttentionAndFansViewController> weak = weakSelf<MyAttentionAndFansViewController>();
    cell->attentionBtnBlock = [weak](const Ref<MyAttentionAndFansModel>& model) {
        if (auto me = weak.lock(); me && model) me->cellBlockAddOrCancelAttention(model);
    };
    return cell;
}

void MyAttentionAndFansViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    const auto& person = listArray[size_t(indexPath.row)];
    auto chat = kChatViewController.make(MyAttentionAndFansModel::integerValue(person->user_number), MyAttentionAndFansModel::integerValue(person->user_role), 0);
    if (!chat || !navigationController()) return;
    chat->hidesBottomBarWhenPushed = true;
    navigationController()->pushViewController(chat, true);
}

void MyAttentionAndFansViewController::cellBlockAddOrCancelAttention(const Ref<MyAttentionAndFansModel>& model) {
    if (model->isFollowed()) cancelAttention(model);
    else netWorkAddFoucs(model);
}

void MyAttentionAndFansViewController::cancelAttention(const Ref<MyAttentionAndFansModel>& model) {
    const bool leavesList = model->user_role == "6" || model->user_role == "0";
    auto alert = UIAlertController::alertControllerWithTitle(
        "取消关注", leavesList ? "取消关注后，该联系人将从你的关注列表中移除" : "取消关注后，该联系人的消息将以陌生人的身份发给你",
        UIAlertControllerStyleAlert);
    alert->addAction(UIAlertAction::actionWithTitle("取消", UIAlertActionStyleCancel, nullptr));
    Weak<MyAttentionAndFansViewController> weak = weakSelf<MyAttentionAndFansViewController>();
    alert->addAction(UIAlertAction::actionWithTitle("确定", UIAlertActionStyleDefault, [weak, model](const Ref<UIAlertAction>&) {
        if (auto me = weak.lock()) me->netWorkCancelFoucs(model);
    }));
    presentViewController(alert, true);
}

void MyAttentionAndFansViewController::netWorkAddFoucs(const Ref<MyAttentionAndFansModel>& model) { changeFocus(model, true); }
void MyAttentionAndFansViewController::netWorkCancelFoucs(const Ref<MyAttentionAndFansModel>& model) { changeFocus(model, false); }

void MyAttentionAndFansViewController::changeFocus(const Ref<MyAttentionAndFansModel>& model, bool follow) {
    Ref<MyAttentionAndFansViewController> me = self<MyAttentionAndFansViewController>();
    MyAttentionAndFansModel::requestFocusChange(model, follow, view(), [me] { me->tableView->reloadData(); });
}
