/*
 * Shows two switches, one for SMS and one for forum messages, each in its own section with a
 * footer that explains the current state. On means blocked in both. The SMS state is read from the
 * stored user, the forum state from the forum service. Turning a switch sends the change at once;
 * success updates the state and reloads the table, failure turns the switch back. Each switch has
 * a flag that keeps this turning back from being sent as a new change.
 */
#include "me/settings/NotificationSettingViewController.h"

#include "app/Base/Model/UserModel.h"
#include "app/Base/UserDefaultTool.h"
#include "forum/core/BBSFramework.h"
#include "forum/personal/BBSMessageSettings.h"
#include "network/api/APIClient+Account.h"
#include "network/core/Response.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseSwitchTableViewCell.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {
constexpr CGFloat kFooterHeight = 20;

struct NotificationRow {
    const char* title;
    const char* switchId;
    const char* blockedText;
    const char* openText;
};
// Entry 0 belongs to section 0 and entry 1 to the other section; cells and footers both pick their
// texts by this order.
const NotificationRow kRows[] = {
    {"屏蔽短信提醒", "notification.sms-switch", "已屏蔽全部短信通知,请注意查看“消息-系统通知”中的内容",
     "现在您可以接收到由我们发送的全部提醒短信"},
    {"屏蔽社区消息", "notification.forum-switch", "已屏蔽社区消息，建议开启", "现在您可以接收到社区消息提醒"},
};

bool storedNodisturb() {
    // A missing user or a missing config counts as not blocked.
    auto user = UserDefaultTool::shareInstance()->getUserInfoDic();
    return user && user->config && user->config->nodisturb;
}
}  // namespace

void NotificationSettingViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("通知提醒设置");
    // The table has to exist before the request goes out, because the answer reloads it.
    setUpView();
    requestServer();
}

void NotificationSettingViewController::setUpView() {
    const CGSize size = view()->bounds().size;
    tableView = make<UITableView>(CGRect{0, kNavBarHeight, size.width, size.height - kNavBarHeight}, UITableViewStyleGrouped);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->scrollEnabled = false;
    tableView->setDataSource(Weak<UITableViewDataSource>(weakSelf<NotificationSettingViewController>()));
    tableView->setDelegate(self<NotificationSettingViewController>());
    view()->addSubview(tableView);
}

// The forum's switches, once: a failure leaves the row off and says nothing.
void NotificationSettingViewController::requestServer() {
    // The strong reference keeps the page alive until the forum has answered.
    Ref<NotificationSettingViewController> me = self<NotificationSettingViewController>();
    BBSFramework::sharedInstance()->loadMessageSettingsWithCallback(
        [me](const Ref<BBSMessageSettings>& settings, bool succeeded, const std::optional<std::string>&) {
            if (!succeeded || !settings) {
                me->isBBSScreening = false;
                return;
            }
            // The forum stores whether messages are allowed, the page whether they are blocked, so
            // the value is inverted here and again when it is sent.
            me->isBBSScreening = !settings->allMessageSetting();
            me->tableView->reloadData();
        });
}

Ref<UITableViewCell> NotificationSettingViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                        const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<BaseSwitchTableViewCell>(table->dequeueReusableCellWithIdentifier("Cell"));
    if (!cell) {
        cell = make<BaseSwitchTableViewCell>(UITableViewCellStyleDefault, std::string("Cell"));
        cell->setBackgroundColor(UIColor::whiteColor());
        cell->titleLabel->textColor = UIColor_VXCommon::vx_grey_500();
    }
    const bool sms = indexPath.section == 0;
    const NotificationRow& row = kRows[sms ? 0 : 1];
    cell->setTitle(row.title);
    cell->switchView->accessibilityIdentifier = row.switchId;
    // Read again for each SMS cell, so a reload shows what is stored. A change therefore has to
    // reach the stored user before the table reloads.
    if (sms) isScreening = storedNodisturb();
    // Both rows share one identifier: the handler a reused cell carries belongs to the other
    // row, so it goes before the state is set, and this row's comes after.
    cell->setDidChangeHandler(nullptr);
    cell->setOn(sms ? isScreening : isBBSScreening);
    Weak<NotificationSettingViewController> weak = weakSelf<NotificationSettingViewController>();
    // The cell owns this handler; a strong reference back to the cell would form a cycle and
    // neither would be freed.
    Weak<BaseSwitchTableViewCell> held = cell;
    cell->setDidChangeHandler([weak, held, sms](bool on) {
        auto me = weak.lock();
        if (!me) return;
        if (sms) me->smsChanged(held, on);
        else me->forumChanged(held, on);
    });
    return cell;
}

Ref<UIView> NotificationSettingViewController::tableView_viewForFooterInSection(const Ref<UITableView>& table, long section) {
    const CGFloat width = table->bounds().size.width;
    auto footer = make<UIView>(CGRect{0, 0, width, kFooterHeight});
    auto label = make<UILabel>(CGRect{10, 8, width - 20, 0});
    label->setFont(UIFont::systemFontOfSize(12));
    label->textColor = UIColor_VXCommon::vx_grey_400();
    label->setBackgroundColor(UIColor::clearColor());
    label->setNumberOfLines(0);
    const bool blocked = section == 0 ? isScreening : isBBSScreening;
    const NotificationRow& row = kRows[section == 0 ? 0 : 1];
    label->setText(blocked ? row.blockedText : row.openText);
    CGRect frame = label->frame();
    // The label starts with no height and is measured at its fixed width with practically
    // unlimited height, so a long text wraps instead of being cut off. In a table 320 wide it has
    // 300 to fill.
    frame.size.height = label->sizeThatFits({frame.size.width, 1e6}).height;
    label->setFrame(frame);
    footer->addSubview(label);
    return footer;
}

void NotificationSettingViewController::smsChanged(const Weak<BaseSwitchTableViewCell>& row, bool on) {
    // Swallows the one change caused by turning the switch back. If turning it on fails, flipBack
    // sets isFail and turns it off; the call this triggers ends here, and no "0" is sent.
    if (isFail) {
        isFail = false;
        return;
    }
    // The request's closures keep the page until they have run.
    Ref<NotificationSettingViewController> me = self<NotificationSettingViewController>();
    auto flipBack = [me, row] {
        // Set before setOn, since the handler may run inside that call and must already find the
        // flag.
        me->isFail = true;
        if (auto cell = row.lock()) cell->setOn(!cell->isOn(), true);
    };
    APIClient::networkStudentCenterSetConfigWithNodisturb(
        Json(on ? "1" : "0"), Json(),
        [me, row, flipBack](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            // A missing response is treated like a refusal.
            if (!response || response->code != ResponseCodeSuccess) {
                flipBack();
                HUDView::showMessage("短信屏蔽设置失败", me->view());
                return;
            }
            HUDView::showMessage("设置成功", me->view());
            if (auto cell = row.lock()) me->isScreening = cell->isOn();
            auto store = UserDefaultTool::shareInstance();
            // Saved to the stored user before the reload below, because the cell takes its state
            // from there; otherwise the switch would jump back to the old value. A user without a
            // config gets one first.
            if (auto user = store->getUserInfoDic()) {
                if (!user->config) user->config = make<UserConfigModel>();
                user->config->nodisturb = me->isScreening;
                store->setUserInfoDic(user);
            }
            me->tableView->reloadData();
        },
        [flipBack](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { flipBack(); });
}

void NotificationSettingViewController::forumChanged(const Weak<BaseSwitchTableViewCell>& row, bool on) {
    // Has to come before the comparison with the known state. After a failure the switch returns
    // to exactly that state, so the comparison would leave first and the flag would stay set and
    // swallow the user's next change.
    if (isBBSSFail) {
        isBBSSFail = false;
        return;
    }
    // Only set to the state already known (the reload after a load or a success).
    if (on == isBBSScreening) return;
    auto settings = make<BBSMessageSettings>();
    // Blocking on means all messages off: on = true is sent as false.
    settings->setAllMessageSetting(!on);
    Ref<NotificationSettingViewController> me = self<NotificationSettingViewController>();
    BBSFramework::sharedInstance()->updateMessageSettings(
        settings, [me, row](const Ref<BBSMessageSettings>&, bool succeeded, const std::optional<std::string>&) {
            auto cell = row.lock();
            if (!succeeded) {
                // As with SMS, the flag goes up before the switch is turned back. isBBSScreening
                // is left alone, since it still holds the state from before the attempt.
                me->isBBSSFail = true;
                if (cell) cell->setOn(!cell->isOn(), true);
                HUDView::showMessage("社区消息屏蔽设置失败", me->view());
                return;
            }
            HUDView::showMessage("设置成功", me->view());
            // Updated before the reload, because both the cell and its footer text are drawn from
            // this value.
            if (cell) me->isBBSScreening = cell->isOn();
            me->tableView->reloadData();
        });
}
