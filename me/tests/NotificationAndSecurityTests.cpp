// The notification settings page as a user reaches it (signed in, the personal tab's "设置", its
// "通知提醒设置" row), through the app's registrations, against the sandbox's account and forum
// routes; and the security page, which the tab's gotoSecureVC opens (no control of the tab does).

#include <algorithm>
#include <vector>

#include "app/Base/Model/UserModel.h"
#include "app/Base/UserDefaultTool.h"
#include "me/NewMyprofileViewController.h"
#include "me/settings/NotificationSettingViewController.h"
#include "me/settings/SecuritySettingViewController.h"
#include "me/tests/MeScenarioTest.h"
#include "ui/base/BaseSwitchTableViewCell.h"
#include "ui/base/ScreenKeys.h"
#include "wallet/password/SetPasswordViewController.h"

namespace {

// Opens the notification page through the settings row and the security page through the tab's own
// method, then compares switches, texts and stored user settings with the requests the server
// recorded. The two notification rows are independent: section 0 takes its state from the stored
// user and sends setConfig, section 1 loads its state with getMsgOpSwitch and sends
// setMsgOpSwitch. Tests therefore also check that the other row's path stays unused. Going back to
// the tab between openings forces a new page, which has to rebuild both states.
class NotificationSettingsTest : public MeScenarioTest {
protected:
    void SetUp() override {
        MeScenarioTest::SetUp();
        launchSignedIn();
    }
    Ref<NotificationSettingViewController> openNotifications() {
        if (!openSettings("通知提醒设置")) return nullptr;
        // The page must be on top before settle can finish the forum request that its opening
        // starts.
        runUntil([&] { return std::dynamic_pointer_cast<NotificationSettingViewController>(visibleController()) != nullptr; });
        settle();
        return std::dynamic_pointer_cast<NotificationSettingViewController>(visibleController());
    }
    void backToTab() {
        meTab()->popToRootViewControllerAnimated(false);
        settle();
        advance(3);  // the toasts go
        runUntilIdle();
    }
    // The row of section 0 (SMS) or 1 (forum), as the table shows it.
    Ref<BaseSwitchTableViewCell> row(const Ref<NotificationSettingViewController>& page, long section) {
        return std::dynamic_pointer_cast<BaseSwitchTableViewCell>(
            page->tableView->cellForRowAtIndexPath(NSIndexPath(0, section)));
    }
    // False covers three cases: no stored user, a user without config, and a config with the
    // setting off. A false result alone does not show that a setting was ever stored.
    static bool storedNodisturb() {
        auto user = UserDefaultTool::shareInstance()->getUserInfoDic();
        return user && user->config && user->config->nodisturb;
    }
};

TEST_F(NotificationSettingsTest, TheSmsRowIsSentAloneStoredAndShownAgain) {
    auto page = openNotifications();
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->titleLabel);
    EXPECT_EQ(page->titleLabel->text(), "通知提醒设置");
    EXPECT_EQ(server.requests("/forum/getMsgOpSwitch").size(), 1u);
    EXPECT_TRUE(server.requests("/student_center/setConfig").empty()) << "the SMS state is the stored one";
    ASSERT_TRUE(row(page, 0) && row(page, 1));
    EXPECT_EQ(row(page, 0)->title(), "屏蔽短信提醒");
    EXPECT_EQ(row(page, 1)->title(), "屏蔽社区消息");
    EXPECT_FALSE(row(page, 0)->isOn()) << "no stored setting shows off";
    EXPECT_FALSE(row(page, 1)->isOn()) << "the forum's switches start on: nothing blocked";
    EXPECT_TRUE(findViewByText("现在您可以接收到由我们发送的全部提醒短信"));
    EXPECT_TRUE(findViewByText("现在您可以接收到社区消息提醒"));

    tap(row(page, 0)->switchView);
    settle();
    auto sent = server.requests("/student_center/setConfig");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("nodisturb"), "1");
    // The field must be absent, not just empty: the request names the changed setting and leaves
    // the others out.
    EXPECT_FALSE(std::any_of(sent[0].fields.begin(), sent[0].fields.end(), [](auto& f) { return f.first == "traj_open"; }));
    EXPECT_TRUE(findViewByText("设置成功"));
    EXPECT_TRUE(findViewByText("已屏蔽全部短信通知,请注意查看“消息-系统通知”中的内容"));
    EXPECT_TRUE(page->isScreening);
    EXPECT_TRUE(storedNodisturb());
    EXPECT_TRUE(server.requests("/forum/setMsgOpSwitch").empty()) << "the other row heard nothing";

    backToTab();
    auto again = openNotifications();
    ASSERT_TRUE(again);
    EXPECT_TRUE(row(again, 0)->isOn());
    // Still the one request from the tap: showing the row as on while the new page is built must
    // not count as a change.
    EXPECT_EQ(server.requests("/student_center/setConfig").size(), 1u);
}

TEST_F(NotificationSettingsTest, TheForumRowSetsAllFourSwitchesAndReadsThemBack) {
    auto page = openNotifications();
    ASSERT_TRUE(page);
    tap(row(page, 1)->switchView);
    settle();
    auto sent = server.requests("/forum/setMsgOpSwitch");
    ASSERT_EQ(sent.size(), 1u);
    // One row stands for four forum switches, sent together in a single request. The meaning is
    // reversed on the way: the row on means blocked, so `open` is "0", and turning the row off
    // later sends "1".
    EXPECT_EQ(sent[0].field("field"), "1,2,3,4");
    EXPECT_EQ(sent[0].field("open"), "0");
    EXPECT_TRUE(page->isBBSScreening);
    EXPECT_TRUE(findViewByText("已屏蔽社区消息，建议开启"));
    EXPECT_TRUE(server.requests("/student_center/setConfig").empty());

    backToTab();
    auto again = openNotifications();
    ASSERT_TRUE(again);
    EXPECT_EQ(server.requests("/forum/getMsgOpSwitch").size(), 2u) << "loaded on every opening";
    EXPECT_TRUE(row(again, 1)->isOn());
    EXPECT_FALSE(row(again, 0)->isOn());
    tap(row(again, 1)->switchView);
    settle();
    ASSERT_EQ(server.requests("/forum/setMsgOpSwitch").size(), 2u);
    EXPECT_EQ(server.requests("/forum/setMsgOpSwitch")[1].field("open"), "1");
    EXPECT_FALSE(again->isBBSScreening);
}

TEST_F(NotificationSettingsTest, ARefusedOrFailedChangeFlipsBackAndTheNextTapSendsAgain) {
    // One way for a change to fail: `dropped` picks a lost connection, otherwise the server
    // answers with code 0. `section` picks the row and `path` the request it sends.
    struct Case {
        const char* name;
        const char* path;
        long section;
        bool dropped;
        const char* toast;  // nullptr: the network layer's own
    };
    const Case cases[] = {
        {"sms refused", "/student_center/setConfig", 0, false, "短信屏蔽设置失败"},
        {"sms network", "/student_center/setConfig", 0, true, nullptr},
        {"forum refused", "/forum/setMsgOpSwitch", 1, false, "社区消息屏蔽设置失败"},
        {"forum network", "/forum/setMsgOpSwitch", 1, true, "社区消息屏蔽设置失败"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one server, so the counts of 1 and 2 below hold only if each case starts
        // from an empty record.
        server.clearRequests();
        auto page = openNotifications();
        ASSERT_TRUE(page);
        if (c.dropped) {
            SandboxFault drop;
            drop.dropConnection = true;
            server.setFault("POST", c.path, drop);
        } else server.routeJSON("POST", c.path, R"({"code": 0, "message": "操作失败", "result": {}})");
        auto shown = row(page, c.section);
        tap(shown->switchView);
        settle();
        EXPECT_EQ(server.requests(c.path).size(), 1u) << "the flip-back sends nothing";
        // Each case starts with the row off, so off again is the state before the failed tap. Page
        // flag and stored user must agree with it, or the next opening would show a block the
        // server never accepted.
        EXPECT_FALSE(shown->isOn());
        EXPECT_FALSE(c.section == 0 ? page->isScreening : page->isBBSScreening);
        EXPECT_FALSE(storedNodisturb());
        if (c.toast) {
            EXPECT_TRUE(findViewByText(c.toast)) << c.toast;
        }
        advance(3);
        runUntilIdle();
        tap(shown->switchView);
        settle();
        // The first tap sends request 1, its failure flips the row back silently, and the second
        // tap sends request 2. Ignoring the flip-back must not also swallow the user's next tap.
        // This change fails too, so the following case finds the row off again.
        EXPECT_EQ(server.requests(c.path).size(), 2u) << "the user's next change is sent";
        server.clearFaults();
        backToTab();
    }
}

TEST_F(NotificationSettingsTest, AFailedForumLoadLeavesTheRowOffAndSilent) {
    SandboxFault drop;
    drop.dropConnection = true;
    // Set before the page opens, because the load goes out during opening.
    server.setFault("POST", "/forum/getMsgOpSwitch", drop);
    auto page = openNotifications();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->isBBSScreening);
    EXPECT_FALSE(row(page, 1)->isOn());
    EXPECT_TRUE(findViewByText("现在您可以接收到社区消息提醒"));
    // Falling back to off is a display state only; sending it would overwrite the forum's settings
    // after a mere loading failure.
    EXPECT_TRUE(server.requests("/forum/setMsgOpSwitch").empty());
}

// The security page, by the personal tab's operation, filled from its held summary.
class SecuritySettingsTest : public MeScenarioTest {};

TEST_F(SecuritySettingsTest, TheTabsOperationFillsThePageAndALoginPasswordChangeReturnsToIt) {
    launchSignedIn();
    // The tab's root controller is the first on its stack, whatever is pushed above it.
    auto tab = std::dynamic_pointer_cast<NewMyprofileViewController>(meTab()->viewControllers().front());
    ASSERT_TRUE(tab);
    tab->gotoSecureVC();
    settle();
    auto page = std::dynamic_pointer_cast<SecuritySettingViewController>(visibleController());
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->hidesBottomBarWhenPushed);
    EXPECT_EQ(page->mobileNum, AccountRoutes::kDemoMobile);
    EXPECT_EQ(page->titleLabel->text(), "安全设置");
    EXPECT_TRUE(findViewByText("修改登录密码"));
    // The sandbox's student has no pay password yet.
    EXPECT_FALSE(page->isHavePayPwd);
    EXPECT_TRUE(findViewByText("设置支付密码"));
    EXPECT_DOUBLE_EQ(page->cardView->frame().origin.y, 74);
    EXPECT_DOUBLE_EQ(page->cardView->frame().size.height, 88);

    // By key alone the page shows the same stored values.
    auto byKey = kSecuritySettingViewController.makeAs<SecuritySettingViewController>();
    ASSERT_TRUE(byKey);
    EXPECT_EQ(byKey->mobileNum, page->mobileNum);
    EXPECT_EQ(byKey->isHavePayPwd, page->isHavePayPwd);

    tap(page->loginButton);
    settle();
    auto password = std::dynamic_pointer_cast<SetPasswordViewController>(visibleController());
    ASSERT_TRUE(password);
    // The same action number is passed back below when the change is reported as successful.
    EXPECT_EQ(password->action, 2);
    EXPECT_EQ(password->mobileNum, AccountRoutes::kDemoMobile);
    // A screen above it reports success: the stack returns to the security page.
    meTab()->pushViewController(make<UIViewController>(), false);
    runUntilIdle();
    // Called by hand in place of the password page's own report, so no password is entered or sent
    // here.
    page->setPasswordSuccessWithAction(2, password);
    settle();
    EXPECT_EQ(visibleController(), std::static_pointer_cast<UIViewController>(page));
}

TEST_F(SecuritySettingsTest, WithAPayPasswordTheSecondRowChangesIt) {
    launchOnPersonalTab();
    // Stored before the page is made, since the page takes its pay password state from there. No
    // sign-in is needed: the flag alone decides the row's text.
    UserDefaultTool::shareInstance()->setIsHavePayPwd(true);
    auto page = kSecuritySettingViewController.makeAs<SecuritySettingViewController>();
    ASSERT_TRUE(page);
    meTab()->pushViewController(page, false);
    settle();
    EXPECT_TRUE(findViewByText("修改支付密码"));
    // Checked as well as the new text, so that the row shows one wording and not both.
    EXPECT_FALSE(findViewByText("设置支付密码"));
}

}  // namespace
