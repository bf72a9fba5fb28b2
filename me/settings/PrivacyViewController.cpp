/*
 * Shows a grouped table with one switch row and one row that leads to another page. Filling the
 * switch row reads the flag from the stored user. A change by the user goes through switchChanged
 * to the server, and only a confirmed change is written back to the stored user, after which the
 * table is reloaded and reads it again. A change that does not succeed turns the switch back, and
 * isFail marks that turn so that it starts no second request.
 */
#include "me/settings/PrivacyViewController.h"

#include "app/Base/Model/UserModel.h"
#include "app/Base/UserDefaultTool.h"
#include "network/api/APIClient+Account.h"
#include "network/core/Response.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/BaseSwitchTableViewCell.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/HUDView.h"
#include "ui/basewidgets/MySettingTableViewCell.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {
// Equals the 32 that the class returns as the section header's height; the two must be changed
// together. The label inside ends at 5 + 22 = 27, so it fits.
constexpr CGFloat kHeaderHeight = 32;
constexpr const char* kHeaderTitles[] = {"个人主页", "联系人"};

// A missing user or a missing config reads as false, so the row can be filled before a profile has
// been stored.
bool storedTrackVisible() {
    auto user = UserDefaultTool::shareInstance()->getUserInfoDic();
    return user && user->config && user->config->traj_open;
}
}  // namespace

void PrivacyViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("个人隐私设置");
    setUpView();
}

void PrivacyViewController::setUpView() {
    const CGSize size = view()->bounds().size;
    // The top is moved down by kNavBarHeight and the height cut by the same amount, so the table's
    // lower edge still meets the view's.
    tableView = make<UITableView>(CGRect{0, kNavBarHeight, size.width, size.height - kNavBarHeight}, UITableViewStyleGrouped);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->scrollEnabled = false;
    // The page owns the table, so the table is given a weak reference here; an owning one would
    // keep both alive in a cycle.
    tableView->setDataSource(Weak<UITableViewDataSource>(weakSelf<PrivacyViewController>()));
    tableView->setDelegate(self<PrivacyViewController>());
    view()->addSubview(tableView);
}

Ref<UIView> PrivacyViewController::tableView_viewForHeaderInSection(const Ref<UITableView>& table, long section) {
    const CGFloat width = table->bounds().size.width;
    auto header = make<UIView>(CGRect{0, 0, width, kHeaderHeight});
    auto label = make<UILabel>(CGRect{10, 5, width - 20, 22});
    label->setFont(UIFont::systemFontOfSize(12));
    label->textColor = UIColor_VXCommon::vx_grey_600();
    label->setBackgroundColor(UIColor::clearColor());
    // Section 0 takes the first title and any other section the second, so the index stays inside
    // the two-entry array.
    label->setText(kHeaderTitles[section == 0 ? 0 : 1]);
    header->addSubview(label);
    return header;
}

Ref<UITableViewCell> PrivacyViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>&,
                                                                            const NSIndexPath& indexPath) {
    return indexPath.section == 0 ? homePagetableViewCellForRowAtIndexPath(indexPath)
                                  : contactTableViewCellForRowAtIndexPath(indexPath);
}

Ref<UITableViewCell> PrivacyViewController::homePagetableViewCellForRowAtIndexPath(const NSIndexPath&) {
    // The cast gives null both when no cell waits for reuse and when the cell is of another type;
    // either way a new one is built below.
    auto cell = std::dynamic_pointer_cast<BaseSwitchTableViewCell>(tableView->dequeueReusableCellWithIdentifier("Cell"));
    if (!cell) {
        cell = make<BaseSwitchTableViewCell>(UITableViewCellStyleDefault, std::string("Cell"));
        cell->setBackgroundColor(UIColor::whiteColor());
        cell->switchView->accessibilityIdentifier = "privacy.track-switch";
    }
    cell->setTitle("学习轨迹他人可见");
    cell->titleLabel->textColor = UIColor_VXCommon::vx_grey_500();
    // Read from the store at each filling, so a reload shows what was last saved and not what the
    // switch happened to show.
    isVisible = storedTrackVisible();
    // The state first, then the handler: filling the row is not a change of the user's.
    cell->setOn(isVisible);
    // The handler lives in the cell, which the page's table holds. Owning references to the page
    // or to the cell would close a cycle, so both are weak and are locked at the time of use.
    Weak<PrivacyViewController> weak = weakSelf<PrivacyViewController>();
    Weak<BaseSwitchTableViewCell> row = cell;
    cell->setDidChangeHandler([weak, row](bool on) {
        if (auto me = weak.lock()) me->switchChanged(row, on);
    });
    return cell;
}

Ref<UITableViewCell> PrivacyViewController::contactTableViewCellForRowAtIndexPath(const NSIndexPath&) {
    auto cell = std::dynamic_pointer_cast<MySettingTableViewCell>(tableView->dequeueReusableCellWithIdentifier("settingCell"));
    if (!cell) {
        cell = make<MySettingTableViewCell>(UITableViewCellStyleDefault, std::string("settingCell"));
        auto selected = make<UIView>();
        selected->setBackgroundColor(UIColor_VXCommon::vx_grey_300());
        cell->setSelectedBackgroundView(selected);
        cell->setBackgroundColor(UIColor::whiteColor());
    }
    cell->setData(Json{{"name", "联系人黑名单"}});
    return cell;
}

void PrivacyViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    // The first section's row is worked by its switch, so selecting it opens nothing.
    if (indexPath.section != 1) return;
    table->deselectRowAtIndexPath(indexPath, true);
    auto blackList = kContanctorBlackListViewController.make();
    if (!blackList || !navigationController()) return;
    // Must be set before the push, because UIKit looks at it while pushing.
    blackList->hidesBottomBarWhenPushed = true;
    navigationController()->pushViewController(blackList, true);
}

// Sends the new state and settles the row when the answer comes. When isFail is set, the call
// comes from flipBack and not from the user: it uses up the mark and returns, so the next real
// change is sent again.
void PrivacyViewController::switchChanged(const Weak<BaseSwitchTableViewCell>& row, bool on) {
    if (isFail) {
        isFail = false;
        return;
    }
    // The request's closures keep the page until they have run.
    Ref<PrivacyViewController> me = self<PrivacyViewController>();
    // The mark has to be set before setOn, whose change comes back through switchChanged. Example:
    // the user turns the switch on, "1" is sent and refused; isFail becomes true, the switch goes
    // to off, and switchChanged(off) clears the mark without sending "0".
    auto flipBack = [me, row] {
        me->isFail = true;
        if (auto cell = row.lock()) cell->setOn(!cell->isOn(), true);
    };
    APIClient::networkStudentCenterSetConfigWithNodisturb(
        Json(), Json(on ? "1" : "0"),
        [me, row, flipBack](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            // A reply can arrive and still be a refusal: a null response or any code but success
            // goes on to the flip-back below.
            if (response && response->code == ResponseCodeSuccess) {
                HUDView::showMessage("设置成功", me->view());
                auto cell = row.lock();
                me->isVisible = cell ? cell->isOn() : me->isVisible;
                auto store = UserDefaultTool::shareInstance();
                if (auto user = store->getUserInfoDic()) {
                    // A stored user may have no config yet; one is created so that the flag has a
                    // place to go.
                    if (!user->config) user->config = make<UserConfigModel>();
                    user->config->traj_open = me->isVisible;
                    // The save must come before reloadData, because the refilled row takes its
                    // state from the store; the other way round it would show the old value.
                    store->setUserInfoDic(user);
                }
                me->tableView->reloadData();
                return;
            }
            HUDView::showMessage(response ? response->message : std::string(), me->view());
            flipBack();
            HUDView::showMessage("设置失败", me->view());
        },
        [flipBack](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { flipBack(); });
}
