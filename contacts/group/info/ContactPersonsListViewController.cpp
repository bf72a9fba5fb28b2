#include "contacts/group/info/ContactPersonsListViewController.h"

#include <cstdlib>

#include "contacts/group/info/PackMemberTableViewCell.h"
#include "im/core/Engine/BaseResponse.h"
#include "im/core/Engine/IMReplyModels.h"
#include "im/core/Models/User.h"
#include "im/core/Service/VXIMManager.h"
#include "network/core/AppConfig.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"

void ContactPersonsListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(std::string("群内学生"));
    const CGSize size = view()->bounds().size;
    tableView = make<UIRefreshTableView>(CGRect{0, kNavBarHeight, size.width, size.height - kNavBarHeight - 2}, UITableViewStylePlain);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->setDataSource(weakSelf<ContactPersonsListViewController>());
    tableView->setDelegate(self<ContactPersonsListViewController>());
    tableView->setCanEnableRefresh(true);
    tableView->setCanEnableLoadMore(false);
    view()->addSubview(tableView);
}

void ContactPersonsListViewController::viewDidAppealedFistHangdle() {
    if (needRefresh) next_cursor = 1;
    requestServer();
}

long ContactPersonsListViewController::groupNumber() const { return std::strtol(imGroupId.c_str(), nullptr, 10); }

void ContactPersonsListViewController::requestServer() {
    CustomProgressHUD::hideViewForView(view());
    LoadFailedView::hideFailedViewForView(view());
    if (!result) CustomProgressHUD::showInView(view());
    tableView->scrollEnabled = true;
    auto manager = VXIMManager::shareInstance();
    manager->addGroupManagerDelegate(self<ContactPersonsListViewController>());
    askedPage_ = next_cursor;
    manager->getGroupMemberWithGroupId(groupNumber(), kStudentRole, static_cast<unsigned long>(next_cursor));
}

void ContactPersonsListViewController::onGetGroupMemberResult_members_userRole_page_groupId(
    const Ref<NSError>& error, const Ref<GroupMemberListData>& members, long userRole, long page, long groupId) {
    if (groupId != groupNumber() || userRole != kStudentRole || page != askedPage_) return;
    CustomProgressHUD::hideViewForView(view());
    if (error || !members) {
        HUDView::showMessage(NSError_VXIM::vxim_Reason(error), view());
        // The next pull up asks again for the page that failed.
        if (next_cursor > 1) --next_cursor;
        UIScrollView_VXRefresh::headerEndRefreshing(tableView);
        UIScrollView_VXRefresh::footerEndRefreshing(tableView);
        return;
    }
    result = members;
    needRefresh = false;
    if (next_cursor == 1) personList.clear();
    for (const auto& user : members->list)
        if (user && user->userRole == kStudentRole) personList.push_back(user);
    tableView->setCanEnableLoadMore(members->hasMore);
    Weak<ContactPersonsListViewController> weak = weakSelf<ContactPersonsListViewController>();
    dispatch_async(dispatch_get_main_queue(), [weak] {
        auto me = weak.lock();
        if (!me) return;
        UIScrollView_VXRefresh::footerEndRefreshing(me->tableView);
        UIScrollView_VXRefresh::headerEndRefreshing(me->tableView);
        me->tableView->reloadData();
    });
}

void ContactPersonsListViewController::refreshViewDidStartRefreshing(const Ref<UIScrollView>&) {
    next_cursor = 1;
    requestServer();
}

void ContactPersonsListViewController::refreshViewViewDidStartLoading(const Ref<UIScrollView>&) {
    ++next_cursor;
    requestServer();
}

Ref<UITableViewCell> ContactPersonsListViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                       const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<PackMemberTableViewCell>(table->dequeueReusableCellWithIdentifier(kCellIdentifier));
    if (!cell) {
        cell = make<PackMemberTableViewCell>(UITableViewCellStyleDefault, std::string(kCellIdentifier));
        cell->setBackgroundView(make<UIView>());
        cell->setBackgroundColor(UIColor::clearColor());
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
    }
    if (indexPath.row >= 0 && indexPath.row < static_cast<long>(personList.size()))
        cell->setViewWithData(personList[static_cast<size_t>(indexPath.row)]);
    return cell;
}

void ContactPersonsListViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    if (indexPath.row < 0 || indexPath.row >= static_cast<long>(personList.size()) || !navigationController()) return;
    const std::string base = UIApplication_AppConfig::appConfig()->mobileUrl().value_or("");
    const std::string url = base + "/x/" + std::to_string(personList[static_cast<size_t>(indexPath.row)]->userId);
    if (auto page = kBaseWebViewController.make(url, std::nullopt, false)) navigationController()->pushViewController(page, true);
}
