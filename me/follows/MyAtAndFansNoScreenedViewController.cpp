/*
 * Loads another user's follows or fans page by page, shows them in shared rows and lets the
 * signed-in user change the relation to each person. viewDidLoad starts requestServer, whose reply
 * goes to handleListReply or showFailedView; both paths then end the refresh. type must be set
 * before the view loads, because it picks the title, the request and the key read from the reply.
 * A button tap passes through the login check, the confirmation and the request, and the change
 * lands in the model that listArray shares with the row.
 */
#include "me/follows/MyAtAndFansNoScreenedViewController.h"

#include <algorithm>

#include "app/Base/UserDefaultTool.h"
#include "me/follows/AttentionCommonTableViewCell.h"
#include "network/api/APIClient+Contacts.h"
#include "network/core/AppConfig.h"
#include "network/core/Response.h"
#include "platform/foundation/text/NSCharacterSet.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "routing/BaseWebViewController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/base/hud/ScreenLoadReply.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {
constexpr const char* kFollowsCellId = "commonCell";
constexpr long kFollowAction = 1, kUnfollowAction = 0;

// A person's page on the mobile site: "/i/" institutions, "/x/" students; the number is one path
// segment.
std::string personPage(const char* kind, const std::string& number) {
    // With only digits allowed, anything else is percent-encoded, so a slash in the number cannot
    // start a new path segment: "12/3" becomes "12%2F3".
    static const NSCharacterSet allowed = NSCharacterSet::characterSetWithCharactersInString("0123456789");
    return UIApplication_AppConfig::appConfig()->mobileUrl().value_or("") + kind +
           NSString_stringByAddingPercentEncodingWithAllowedCharacters(number, allowed);
}
}  // namespace

bool MyAtAndFansNoScreenedViewController::isAcceptedNumber(const std::optional<std::string>& value) {
    // The empty test is needed because all_of is true for an empty range; without it "" would be
    // accepted.
    return value && !value->empty() && std::all_of(value->begin(), value->end(), [](char c) { return c >= '0' && c <= '9'; });
}

void MyAtAndFansNoScreenedViewController::viewDidLoad() {
    BaseTableViewController::viewDidLoad();
    listArray.clear();
    setTitle(type != 0 ? "Ta的粉丝" : "Ta的关注");
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    // The refresh controls are attached before the first request, as its reply already switches
    // the load-more control.
    attachRefreshControls(tableView);
    requestServer();
}

void MyAtAndFansNoScreenedViewController::requestServer() {
    // The progress view appears only while there are no rows, so a refresh or a further page
    // leaves the shown people uncovered.
    if (listArray.empty()) CustomProgressHUD::showInView(view());
    using Screen = MyAtAndFansNoScreenedViewController;
    auto success = ScreenLoadReply::reply(
        self<Screen>(), [](const Ref<Screen>& me, const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            // Code 1 is the success reply. Any other code gets the same failed view as a network
            // error, and the rows already loaded stay in listArray.
            if (response->code == 1) me->handleListReply(response->result);
            else me->showFailedView();
            me->endRefreshing();
        });
    auto failure =
        ScreenLoadReply::reply(self<Screen>(), [](const Ref<Screen>& me, const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            me->showFailedView();
            me->endRefreshing();
        });
    // The page number comes from the loader's cursor, so the first load, a refresh and load-more
    // share this one request.
    const auto page = static_cast<int32_t>(cursor());
    if (type == 0) APIClient::netWorkGetFouceListWith(userNumber, userRole, page, success, failure);
    else APIClient::netWorkGetFansListWith(userNumber, userRole, page, success, failure);
}

void MyAtAndFansNoScreenedViewController::handleListReply(const Json& result) {
    LoadFailedView::hideFailedViewForView(view());
    // The two requests name their arrays differently, so the key has to follow the same type test
    // as the request.
    auto people = MyAttentionAndFansModel::initWithNSArrayDic(jsonValue(result, type == 0 ? "focus_list" : "fans_list"));
    // Records the page and whether more follow, and tells if this was the first page. It runs
    // before showLoadMore, which relies on that paging state.
    const bool firstPage = takeNumberedPage(jsonLong(result, "has_more") != 0);
    showLoadMore();
    // 3 means that the signed-in user and the listed user follow each other; then the hint is
    // removed, which matters when a refresh finds the relation changed.
    if (jsonLong(result, "my_focus_type") == 3) {
        tableView->setTableFooterView(nullptr);
    } else {
        auto footer = make<UILabel>(CGRect{0, 0, view()->bounds().size.width, 44});
        footer->setFont(UIFont::systemFontOfSize(13));
        footer->textColor = UIColor_VXCommon::vx_grey_400();
        footer->textAlignment = NSTextAlignmentCenter;
        footer->setText("相互关注后你可以看到更多");
        tableView->setTableFooterView(footer);
        // Only the first page, until the two follow each other.
        showLoadMore(false);
    }
    // A first page replaces the list and a later one is appended. With 20 people shown, a refresh
    // that brings 20 leaves 20, while a second page of 20 makes 40.
    if (firstPage) listArray.clear();
    listArray.insert(listArray.end(), people.begin(), people.end());
    tableView->reloadData();
    // The empty view is added only if none is there, so repeated empty replies do not stack
    // copies.
    if (!listArray.empty()) NoRecordView::hideRecordViewForView(view());
    else if (NoRecordView::allHUDsForView(view()).empty())
        NoRecordView::showRecordViewAddedTo(view(), view()->frame(), "这里还没有其他人的痕迹");
}

// The failed view over the whole page; its reload asks for the page that failed.
void MyAtAndFansNoScreenedViewController::showFailedView() {
    // Removing the former panel first keeps repeated failures from piling up panels.
    LoadFailedView::hideFailedViewForView(view());
    showFailedPanel(view(), CGRect{0, 0, view()->bounds().size.width, view()->bounds().size.height}, false);
}

// --- rows

long MyAtAndFansNoScreenedViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return long(listArray.size());
}

Ref<UITableViewCell> MyAtAndFansNoScreenedViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                          const NSIndexPath& indexPath) {
    // The cast yields null both when no row is waiting for reuse and when the row is of another
    // class; a new one is made in either case.
    auto cell = std::dynamic_pointer_cast<AttentionCommonTableViewCell>(table->dequeueReusableCellWithIdentifier(kFollowsCellId));
    if (!cell) {
        cell = make<AttentionCommonTableViewCell>(UITableViewCellStyleDefault, std::string(kFollowsCellId));
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
    }
    cell->setModel(listArray[size_t(indexPath.row)]);
    // The controller holds the table and the table its rows, so a strong reference in the row's
    // closure would form a cycle. The closure is set on every pass, for reused rows too.
    Weak<MyAtAndFansNoScreenedViewController> weak = weakSelf<MyAtAndFansNoScreenedViewController>();
    cell->attentionBtnBlock = [weak](const Ref<MyAttentionAndFansModel>& model) {
        auto me = weak.lock();
        if (!me || !model) return;
        // "0" and "2" mean the user does not follow the person yet, so a tap follows; with "1" or
        // "3" it unfollows.
        const long action = model->focus_type == "0" || model->focus_type == "2" ? kFollowAction : kUnfollowAction;
        if (UserDefaultTool::shareInstance()->isAnonymous()) {
            // The closure passed to the login is empty: the follow is not resumed afterwards and
            // needs another tap.
            me->loginAction([] {});
            return;
        }
        me->cancelOrAddAttention(model, action);
    };
    return cell;
}

void MyAtAndFansNoScreenedViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table,
                                                                            const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, true);
    const auto& person = listArray[size_t(indexPath.row)];
    Ref<UIViewController> screen;
    // Role "0" opens the native teacher screen; "6" and "2" open a web page, and only for an
    // all-digit number. Any other person leaves screen null, and the tap does no more than
    // deselect the row.
    if (person->user_role == "0") {
        screen = kTeacherDetailsAViewController.make(person->user_number, 0);
    } else if ((person->user_role == "6" || person->user_role == "2") && isAcceptedNumber(person->user_number)) {
        auto page = make<BaseWebViewController>();
        page->setUrl(personPage(person->user_role == "6" ? "/i/" : "/x/", *person->user_number));
        screen = page;
    }
    if (!screen || !navigationController()) return;
    screen->hidesBottomBarWhenPushed = true;
    navigationController()->pushViewController(screen, true);
}

// --- follow and unfollow

void MyAtAndFansNoScreenedViewController::cancelOrAddAttention(const Ref<MyAttentionAndFansModel>& model, long action) {
    // Both directions ask first; only the wording differs. Nothing is sent until the confirm
    // action runs.
    const bool follow = action == kFollowAction;
    auto alert = UIAlertController::alertControllerWithTitle(
        follow ? "添加关注" : "取消关注",
        follow ? "添加关注后，你与该联系人成为好友关系" : "取消关注后，该联系人的消息将以陌生人的身份发给你",
        UIAlertControllerStyleAlert);
    alert->addAction(UIAlertAction::actionWithTitle("取消", UIAlertActionStyleCancel, nullptr));
    Weak<MyAtAndFansNoScreenedViewController> weak = weakSelf<MyAtAndFansNoScreenedViewController>();
    alert->addAction(
        UIAlertAction::actionWithTitle("确定", UIAlertActionStyleDefault, [weak, action, model](const Ref<UIAlertAction>&) {
            if (auto me = weak.lock()) me->requestServerCancelOrAddAttentionWithType(action, model);
        }));
    presentViewController(alert, true);
}

void MyAtAndFansNoScreenedViewController::requestServerCancelOrAddAttentionWithType(long action,
                                                                                    const Ref<MyAttentionAndFansModel>& model) {
    // The strong reference keeps the controller and its table alive until the reply has been
    // handled. The reload then reads the new focus_type from the shared model.
    Ref<MyAtAndFansNoScreenedViewController> me = self<MyAtAndFansNoScreenedViewController>();
    MyAttentionAndFansModel::requestFocusChange(model, action == kFollowAction, view(), [me] { me->tableView->reloadData(); });
}
