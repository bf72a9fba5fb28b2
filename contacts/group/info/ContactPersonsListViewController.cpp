/*
 * Lists a group's students page by page and opens a student's web page on a tap. requestServer
 * asks the shared manager for the page at the cursor, and the answer comes back through the
 * delegate method, which checks that it belongs to this request, adds the students and reloads the
 * table. personList takes in non-null students alone, which the tap handler relies on when it
 * reads a userId.
 */
#include "contacts/group/info/ContactPersonsListViewController.h"

#include <cstdlib>

#include "contacts/group/info/PackMemberTableViewCell.h"
#include "im/core/Engine/BaseResponse.h"
#include "im/core/Engine/IMReplyModels.h"
#include "im/core/Models/User.h"
#include "im/core/Service/VXIMManager.h"
#include "network/core/AppConfig.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"

void ContactPersonsListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(std::string("群内学生"));
    const CGSize size = view()->bounds().size;
    tableView =
        make<UIRefreshTableView>(CGRect{0, kNavBarHeight, size.width, size.height - kNavBarHeight - 2}, UITableViewStylePlain);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->setDataSource(weakSelf<ContactPersonsListViewController>());
    tableView->setDelegate(self<ContactPersonsListViewController>());
    tableView->setCanEnableRefresh(true);
    // No page has arrived yet to say whether more follow.
    tableView->setCanEnableLoadMore(false);
    view()->addSubview(tableView);
    attachList(tableView);
}

void ContactPersonsListViewController::viewDidAppealedFistHangdle() {
    // The reset has to come first, because requestServer reads the cursor.
    if (needRefresh) resetPaging();
    requestServer();
}

// Requests and reply checks both use this number; text that doesn't start with a number gives 0.
long ContactPersonsListViewController::groupNumber() const { return std::strtol(imGroupId.c_str(), nullptr, 10); }

void ContactPersonsListViewController::requestServer() {
    CustomProgressHUD::hideViewForView(view());
    LoadFailedView::hideFailedViewForView(view());
    // The indicator is for the first load; once a page has been stored, later requests run without
    // it.
    if (!result) CustomProgressHUD::showInView(view());
    tableView->scrollEnabled = true;
    auto manager = VXIMManager::shareInstance();
    manager->addGroupManagerDelegate(self<ContactPersonsListViewController>());
    askedPage_ = cursor();
    manager->getGroupMemberWithGroupId(groupNumber(), kStudentRole, static_cast<unsigned long>(cursor()));
}

void ContactPersonsListViewController::onGetGroupMemberResult_members_userRole_page_groupId(
    const Ref<NSError>& error, const Ref<GroupMemberListData>& members, long userRole, long page, long groupId) {
    // The manager's answers name their group, role and page. With page 2 asked for, a late answer
    // for page 1 is dropped here before it can touch the list or the indicator.
    if (groupId != groupNumber() || userRole != kStudentRole || page != askedPage_) return;
    CustomProgressHUD::hideViewForView(view());
    if (error || !members) {
        HUDView::showMessage(NSError_VXIM::vxim_Reason(error), view());
        // The next pull up asks again for the page that failed.
        return endRefreshing();
    }
    result = members;
    needRefresh = false;
    // True means this page starts the list afresh, so the old entries go before the new are added;
    // false appends.
    if (takeNumberedPage(members->hasMore)) personList.clear();
    // Null entries and other roles are dropped, so a page can add fewer rows than it brought.
    for (const auto& user : members->list)
        if (user && user->userRole == kStudentRole) personList.push_back(user);
    showLoadMore();
    endRefreshingThenReload();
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
    // For userId 42 this is the base followed by "/x/42"; without a configured base the path
    // stands alone.
    const std::string url = base + "/x/" + std::to_string(personList[static_cast<size_t>(indexPath.row)]->userId);
    if (auto page = kBaseWebViewController.make(url, std::nullopt, false)) navigationController()->pushViewController(page, true);
}
