// The privacy page as a user reaches it: signed in, the personal tab's "设置", its
// "个人隐私设置" row, through the app's registrations, against the sandbox; the switch and the
// black-list row by touches.

#include <algorithm>
#include <vector>

#include "app/Base/Model/UserModel.h"
#include "app/Base/UserDefaultTool.h"
#include "me/settings/MySettingViewController.h"
#include "me/settings/PrivacyViewController.h"
#include "me/tests/MeScenarioTest.h"
#include "ui/base/BaseSwitchTableViewCell.h"

namespace {

class PrivacyPageTest : public MeScenarioTest {
protected:
    void SetUp() override {
        MeScenarioTest::SetUp();
        launchSignedIn();
    }
    Ref<PrivacyViewController> openPrivacy() {
        // Signed in, the settings page shows the account rows.
        if (!openSettings("个人隐私设置")) return nullptr;
        return shown<PrivacyViewController>();
    }
    // The screen of that class once it is the visible one (a push may take a while under load).
    template <class T> Ref<T> shown() {
        runUntil([&] { return std::dynamic_pointer_cast<T>(visibleController()) != nullptr; });
        runUntilIdle();
        return std::dynamic_pointer_cast<T>(visibleController());
    }
    Ref<BaseSwitchTableViewCell> switchRow(const Ref<PrivacyViewController>& page) {
        return findViewOfClass<BaseSwitchTableViewCell>(page->tableView);
    }
    static bool storedVisible() {
        auto user = UserDefaultTool::shareInstance()->getUserInfoDic();
        return user && user->config && user->config->traj_open;
    }
};

TEST_F(PrivacyPageTest, AConfirmedChangeIsStoredAndShownOnTheNextOpening) {
    auto page = openPrivacy();
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->titleLabel);
    EXPECT_EQ(page->titleLabel->text(), "个人隐私设置");
    EXPECT_TRUE(findViewByText("个人主页"));
    EXPECT_TRUE(findViewByText("联系人"));
    EXPECT_TRUE(server.requests("/student_center/setConfig").empty()) << "opening sends nothing";
    auto row = switchRow(page);
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->isOn()) << "no stored setting shows off";

    tap(row->switchView);
    settle();
    auto sent = server.requests("/student_center/setConfig");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("traj_open"), "1");
    EXPECT_FALSE(std::any_of(sent[0].fields.begin(), sent[0].fields.end(), [](auto& f) { return f.first == "nodisturb"; }));
    EXPECT_TRUE(findViewByText("设置成功"));
    EXPECT_TRUE(page->isVisible);
    EXPECT_TRUE(storedVisible());

    // Reopened, once the toast has gone (a late reply shows it late): the stored value, no request.
    tapBack();
    settle();
    advance(3);
    auto settings = shown<MySettingViewController>();
    ASSERT_TRUE(settings);
    // The settings page reloads its rows when its cache size comes back from a background
    // count; a reload under the finger can drop the tap, so a user taps again.
    Ref<PrivacyViewController> again;
    for (int attempt = 0; attempt < 3 && !again; ++attempt) {
        ASSERT_TRUE(tap(findViewByText("个人隐私设置", settings->view())));
        settle();
        again = shown<PrivacyViewController>();
    }
    ASSERT_TRUE(again);
    EXPECT_TRUE(switchRow(again)->isOn());
    EXPECT_EQ(server.requests("/student_center/setConfig").size(), 1u);

    // Off again, confirmed.
    tap(switchRow(again)->switchView);
    settle();
    ASSERT_EQ(server.requests("/student_center/setConfig").size(), 2u);
    EXPECT_EQ(server.requests("/student_center/setConfig")[1].field("traj_open"), "0");
    EXPECT_FALSE(storedVisible());
}

TEST_F(PrivacyPageTest, ARefusedOrFailedChangeFlipsBackWithoutASecondRequest) {
    struct Case {
        const char* name;
        bool networkFails;
        std::vector<const char*> toasts;
    };
    for (const Case& c : {Case{"refused", false, {"今日修改次数已达上限", "设置失败"}}, Case{"network", true, {}}}) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        if (c.networkFails) {
            SandboxFault drop;
            drop.dropConnection = true;
            server.setFault("POST", "/student_center/setConfig", drop);
        } else
            server.routeJSON("POST", "/student_center/setConfig",
                             R"({"code": 0, "message": "今日修改次数已达上限", "result": {}})");
        auto page = openPrivacy();
        ASSERT_TRUE(page);
        auto row = switchRow(page);
        tap(row->switchView);
        settle();
        EXPECT_EQ(server.requests("/student_center/setConfig").size(), 1u) << "the flip-back sends nothing";
        EXPECT_FALSE(row->isOn());
        EXPECT_FALSE(page->isVisible);
        EXPECT_FALSE(storedVisible());
        for (const char* toast : c.toasts) EXPECT_TRUE(findViewByText(toast)) << toast;
        // The user's next change, once the toasts have gone, is sent again.
        advance(5);
        runUntilIdle();
        tap(row->switchView);
        settle();
        EXPECT_EQ(server.requests("/student_center/setConfig").size(), 2u);
        server.clearFaults();
        meTab()->popToRootViewControllerAnimated(false);
        settle();
    }
}

TEST_F(PrivacyPageTest, TheBlackListRowOpensTheBlackListWithoutTheTabBar) {
    auto page = openPrivacy();
    ASSERT_TRUE(page);
    ASSERT_TRUE(tapText("联系人黑名单"));
    settle();
    runUntil([&] { return visibleControllerClassName() == "ContanctorBlackListViewController"; });
    EXPECT_EQ(visibleControllerClassName(), "ContanctorBlackListViewController");
    EXPECT_TRUE(visibleController()->hidesBottomBarWhenPushed);
    tapBack();
    settle();
    EXPECT_EQ(shown<PrivacyViewController>(), page);
    EXPECT_FALSE(page->tableView->indexPathForSelectedRow()) << "deselected at the tap";
}

}  // namespace
