/*
 * Fills a table from one server reply and lets the user silence the group. requestServer stores
 * the reply in groupData, which feeds the description header, the student strip, the section count
 * and the switch position, so it has to be stored before the reload. Moving the switch sends the
 * new mode and, once that is accepted, writes it back into groupData. The callbacks hold the page
 * weakly, so a pending request doesn't keep a closed page alive.
 */
#include "contacts/group/info/ChatGroupDetailViewController.h"

#include "contacts/group/GroupPageLook.h"
#include "contacts/group/info/ContactPersonsListViewController.h"
#include "network/api/APIClient+Contacts.h"
#include "network/core/Response.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"

namespace {
constexpr double kInfoStripHeight = 95, kInfoAvatarSide = 40, kInfoAvatarSpacing = 20;
// A starting height; groupDesCellViewHeightChanged takes over when the description reports
// another.
constexpr double kInfoDescriptionHeight = 80;
constexpr const char* kInfoStripCellIdentifier = "groupContactCell";
constexpr const char* kQuietCellIdentifier = "SwitchSettingTableViewCell";
constexpr double kQuietRowHeight = 44, kQuietGap = 10;
// The receive modes the switch moves between: all messages with an alert, all without.
constexpr long kAlertStatus = 0, kQuietStatus = 2, kNoMessagesStatus = 3;
}  // namespace

void ChatGroupDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(std::string("群组详情"));
    const CGSize size = view()->bounds().size;
    tableView = make<UITableView>(CGRect{0, kNavBarHeight, size.width, size.height - kNavBarHeight}, UITableViewStylePlain);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setBackgroundColor(UIColor::clearColor());
    // The table has no sections until a reply is stored, so it can be wired up before the views
    // its rows need are made.
    tableView->setDataSource(Weak<UITableViewDataSource>(weakSelf<ChatGroupDetailViewController>()));
    tableView->setDelegate(self<ChatGroupDetailViewController>());
    view()->addSubview(tableView);

    const double side = GroupPageLook::scaledSize(kInfoAvatarSide);
    contactCellView = make<GroupContactCellView>(CGRect{0, 0, size.width, GroupPageLook::scaledSize(kInfoStripHeight)},
                                                 CGSize{side, side}, kInfoAvatarSpacing);
    contactCellView->groupContactDelegate = weakSelf<ChatGroupDetailViewController>();
    desCellView = make<GroupDesCellView>(CGRect{0, 0, size.width, kInfoDescriptionHeight});
    desCellView->delegate = weakSelf<ChatGroupDetailViewController>();
    tableView->setTableHeaderView(desCellView);
    requestServer();
}

void ChatGroupDetailViewController::requestServer() {
    CustomProgressHUD::showInView(view());
    Weak<ChatGroupDetailViewController> weak = weakSelf<ChatGroupDetailViewController>();
    APIClient::networkIMGetGroupDetailWithGroup_id(
        Json(groupId),
        [weak](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            // Hidden before the reply is checked, so success and refusal both clear the indicator.
            CustomProgressHUD::hideViewForView(me->view());
            // A refused or malformed reply leaves groupData untouched: a page loaded before keeps
            // its rows, and a first load stays without any.
            if (!reply || reply->code != ResponseCodeSuccess || !reply->result.is_object()) {
                HUDView::showMessage(reply ? reply->message : std::string(), me->view());
                return;
            }
            me->groupData = reply->result;
            me->desCellView->setData(jsonValue(me->groupData, "im_group_detail"));
            me->contactCellView->setData(me->groupData);
            // Set again after setData so that the table takes the header's height as it is now.
            me->tableView->setTableHeaderView(me->desCellView);
            me->tableView->reloadData();
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) CustomProgressHUD::hideViewForView(me->view());
        });
}

void ChatGroupDetailViewController::pushToGroupMemberListVC(const Ref<GroupContactCellView>&) {
    if (!navigationController()) return;
    auto students = make<ContactPersonsListViewController>();
    // Set before the push, because the list page turns it into the number it asks the server with.
    students->imGroupId = groupId;
    students->hidesBottomBarWhenPushed = true;
    navigationController()->pushViewController(students, true);
}

void ChatGroupDetailViewController::groupDesCellViewHeightChanged(const Ref<GroupDesCellView>& view) {
    // The table lays its rows out again below the header's new height.
    if (tableView && view) tableView->setTableHeaderView(view);
}

Ref<UITableViewCell> ChatGroupDetailViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                    const NSIndexPath& indexPath) {
    if (indexPath.section == 1) {
        auto quiet =
            std::dynamic_pointer_cast<SwitchSettingTableViewCell>(table->dequeueReusableCellWithIdentifier(kQuietCellIdentifier));
        if (!quiet) {
            quiet = make<SwitchSettingTableViewCell>(UITableViewCellStyleDefault, std::string(kQuietCellIdentifier));
            quiet->selectionStyle = UITableViewCellSelectionStyleNone;
            quiet->switch_->accessibilityIdentifier = "group-info.quiet-switch";
        }
        quiet->setIsNeedLine(false);
        quiet->setName("消息免打扰设置");
        // Reused cells are filled in each time, and the position is read from groupData, so the
        // row shows the mode last received or accepted.
        quiet->setOn(isQuiet());
        quiet->delegate = weakSelf<ChatGroupDetailViewController>();
        return quiet;
    }
    auto cell = table->dequeueReusableCellWithIdentifier(kInfoStripCellIdentifier);
    if (!cell) {
        cell = make<UITableViewCell>(UITableViewCellStyleDefault, std::string(kInfoStripCellIdentifier));
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
        cell->setBackgroundColor(UIColor::whiteColor());
    }
    // There is one strip view for the whole page. If the table hands out another cell, adding the
    // view there moves it, as a view has one superview; the test skips this when it is already in
    // place.
    if (contactCellView->superview() != cell->contentView()) cell->contentView()->addSubview(contactCellView);
    return cell;
}

std::optional<CGFloat> ChatGroupDetailViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                        const NSIndexPath& indexPath) {
    // The strip's row is as tall as the shared view itself, not the unscaled constant, so the two
    // stay in step.
    return indexPath.section == 1 ? kQuietRowHeight : contactCellView->frame().size.height;
}

std::optional<CGFloat> ChatGroupDetailViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) {
    return section == 1 ? kQuietGap : 0;
}

bool ChatGroupDetailViewController::isQuiet() const {
    const long status = jsonLong(jsonValue(groupData, "im_group_detail"), "msg_status");
    // Mode 3 also counts as on, though the switch itself sends just 0 or 2: a group at 3 that is
    // turned off and on again ends at 2.
    return status == kQuietStatus || status == kNoMessagesStatus;
}

// The server keeps the mode; a refused or failed change puts the switch back.
void ChatGroupDetailViewController::switchSettingChange(const Ref<UISwitch>& sender) {
    if (!sender) return;
    // The control has already moved, so this is the wanted position and !quiet the one to go back
    // to.
    const bool quiet = sender->isOn();
    const long status = quiet ? kQuietStatus : kAlertStatus;
    Weak<ChatGroupDetailViewController> weak = weakSelf<ChatGroupDetailViewController>();
    Weak<UISwitch> held = sender;
    auto putBack = [held, quiet] {
        if (auto control = held.lock()) control->setOn(!quiet, true);
    };
    APIClient::networkIMSetGroupMessageStatusWithGroup_id(
        Json(groupId), Json(status),
        [weak, status, putBack](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!reply || reply->code != ResponseCodeSuccess) {
                putBack();
                if (me) HUDView::showMessage("设置失败", me->view());
                return;
            }
            if (!me) return;
            // Without this, a row drawn again would take the old mode from isQuiet. Going from 0
            // to quiet sends 2, stores 2 here, and isQuiet then gives true.
            if (me->groupData.is_object()) {
                Json& detail = me->groupData["im_group_detail"];
                if (!detail.is_object()) detail = Json::object();
                detail["msg_status"] = status;
            }
            HUDView::showMessage("设置成功", me->view());
        },
        [putBack](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { putBack(); });
}
