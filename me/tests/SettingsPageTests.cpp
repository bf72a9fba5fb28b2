// The settings page as a user reaches it: from the personal tab's "设置" row, through the app's
// registrations, against the sandbox; logout through the sheet, by touches.

#include <algorithm>

#include "app/Base/AppNotifications.h"
#include "me/settings/MySettingViewController.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "me/tests/MeScenarioTest.h"
#include "wallet/password/SetPasswordViewController.h"
#include "ui/basewidgets/MySettingTableViewCell.h"

namespace {

class SettingsPageTest : public MeScenarioTest {
protected:
    // No sign-in happens here, so each test starts on the personal tab as an anonymous user. Tests
    // that need an account call signInAsStudent before they open the settings page.
    void SetUp() override {
        MeScenarioTest::SetUp();
        launchOnPersonalTab();
    }
    // Gives null both when the page could not be opened and when another screen is visible, so
    // callers assert the result before using it.
    Ref<MySettingViewController> openSettingsPage() {
        if (!openSettings()) return nullptr;
        return std::dynamic_pointer_cast<MySettingViewController>(visibleController());
    }
    // The view search promises no on-screen order, so the cells are sorted by their vertical
    // position. Index 0 is then the top row, which the title and separator checks rely on.
    std::vector<Ref<MySettingTableViewCell>> rows(const Ref<MySettingViewController>& page) {
        auto cells = findViewsOfClass<MySettingTableViewCell>(page->tableView);
        std::sort(cells.begin(), cells.end(), [](auto& a, auto& b) { return a->frame().origin.y < b->frame().origin.y; });
        return cells;
    }
};

TEST_F(SettingsPageTest, AnAnonymousUserGetsTheGeneralRowsAloneAndNoLogout) {
    auto page = openSettingsPage();
    ASSERT_TRUE(page);
    // An anonymous user gets one section; the signed-in test below expects three from the same
    // page class.
    EXPECT_EQ(page->numberOfSectionsInTableView(page->tableView), 1);
    std::vector<std::string> titles;
    for (auto& cell : rows(page)) titles.push_back(cell->nameLabel->text());
    // The whole list is compared, so an account row leaking into the anonymous page fails here
    // just as a missing or reordered general row does.
    EXPECT_EQ(titles, (std::vector<std::string>{"缓存设置", "清除缓存", "客服电话", "关于我们"}));
    EXPECT_FALSE(findViewByText("退出登录"));
    // The label hangs on the page's own view, not on the table, so it does not scroll with the
    // rows. Its top edge is 50 points above the bottom: in a view 667 points high, y is 617.
    EXPECT_DOUBLE_EQ(page->versionLabel->frame().origin.y, page->view()->bounds().size.height - 50);
    EXPECT_EQ(page->versionLabel->superview(), page->view());
    // The last row of the section draws no separator; the others do.
    auto cells = rows(page);
    // With the four rows above, i + 1 < 4 holds for indexes 0 to 2 and fails for 3, the last row.
    for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i]->isNeedLine, i + 1 < cells.size()) << i;
    ASSERT_TRUE(tapText("缓存设置"));
    settle();
    EXPECT_EQ(visibleControllerClassName(), "CacheSettingViewController");
}

TEST_F(SettingsPageTest, SignedInTheLogoutAsksThenEndsTheSessionOnTheRoot) {
    signInAsStudent();
    ASSERT_FALSE(UserDefaultTool::shareInstance()->isAnonymous());
    // Read before the logout, because the store holds a different, anonymous token afterwards. The
    // logout request must carry this old one.
    const std::string sessionToken = UserDefaultTool::shareInstance()->getAuth_token().value_or("");
    auto page = openSettingsPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->numberOfSectionsInTableView(page->tableView), 3);
    EXPECT_EQ(page->mobileNum.value_or(""), AccountRoutes::kDemoMobile);
    EXPECT_TRUE(findViewByText("清除缓存"));
    ASSERT_TRUE(findViewByText("退出登录"));

    // "留下" leaves everything as it was.
    ASSERT_TRUE(tapText("退出登录"));
    runUntilIdle();
    ASSERT_TRUE(tapText("留下"));
    settle();
    // Opening the sheet and declining it must not reach the server; only the confirming button may
    // send the logout.
    EXPECT_TRUE(server.requests("/auth/logout").empty());
    EXPECT_EQ(visibleController(), page);

    // The counter is a local captured by reference, so the observer is removed once the count is
    // final. Waiting for the first notification and then settling gives a duplicate time to
    // arrive, which the later check for exactly 1 would catch.
    int loggedOut = 0;
    auto token = NSNotificationCenter::defaultCenter()->addObserverForName(kAppLoginOutNotification, nullptr, nullptr,
                                                                           [&](const NSNotification&) { ++loggedOut; });
    ASSERT_TRUE(tapText("退出登录"));
    runUntilIdle();
    ASSERT_TRUE(tapText("退出"));
    // The clean-up passes through a background queue before it comes back to the main one.
    ASSERT_TRUE(runUntil([&] { return loggedOut > 0; }));
    settle();
    NSNotificationCenter::defaultCenter()->removeObserver(token.get());
    ASSERT_EQ(server.requests("/auth/logout").size(), 1u);
    EXPECT_EQ(server.requests("/auth/logout").back().field("auth_token"), sessionToken);
    EXPECT_EQ(loggedOut, 1);
    auto store = UserDefaultTool::shareInstance();
    EXPECT_TRUE(store->isAnonymous());
    // rfind with start position 0 can match only at the beginning, so a result of 0 means the
    // token starts with the prefix. A token containing it further on gives npos.
    EXPECT_EQ(store->getAuth_token().value_or("").rfind("anonymous-", 0), 0u) << "the reply's anonymous token is kept";
    EXPECT_EQ(visibleControllerClassName(), "NewMyprofileViewController");
    EXPECT_TRUE(findViewByText("立即登录"));
}

TEST_F(SettingsPageTest, ARefusedOrFailedLogoutKeepsTheSession) {
    signInAsStudent();
    struct Case {
        const char* reply;  // nullptr: the request fails
        const char* shown;
    };
    for (const Case& c :
         {Case{R"({"code": 0, "message": "退出失败，请重试", "result": {}})", "退出失败，请重试"}, Case{nullptr, "请求失败"}}) {
        // The two cases cover different paths: a reply that arrives with code 0, whose own message
        // is shown, and a dropped connection, where there is no reply to quote and a fixed text
        // appears.
        if (c.reply) server.routeJSON("POST", "/auth/logout", c.reply);
        else server.setFault("POST", "/auth/logout", SandboxFault{.dropConnection = true});
        auto page = openSettingsPage();
        ASSERT_TRUE(page);
        ASSERT_TRUE(tapText("退出登录"));
        runUntilIdle();
        ASSERT_TRUE(tapText("退出"));
        ASSERT_TRUE(runUntil([&] { return findViewByText(c.shown) != nullptr; })) << c.shown;
        settle();
        EXPECT_FALSE(UserDefaultTool::shareInstance()->isAnonymous()) << c.shown;
        EXPECT_EQ(visibleController(), page) << c.shown;
        // Lets the message go and returns to the tab's root, so that the next case opens the
        // settings page from the same starting point.
        advance(3);
        meTab()->popToRootViewControllerAnimated(false);
        settle();
    }
}

TEST_F(SettingsPageTest, AChangedLoginPasswordComesBackToThePage) {
    signInAsStudent();
    auto page = openSettingsPage();
    ASSERT_TRUE(page);
    ASSERT_TRUE(tapText("修改登录密码"));
    settle();
    auto password = std::dynamic_pointer_cast<SetPasswordViewController>(visibleController());
    ASSERT_TRUE(password);
    EXPECT_EQ(password->action, 2);
    EXPECT_EQ(password->mobileNum, AccountRoutes::kDemoMobile);
    // The password screen reports its success to the page that opened it, which goes back one.
    auto delegate = password->delegate.lock();
    // The cast selects the page's delegate base, whose address may differ from that of the page
    // object itself, so that both sides compare as the same pointer type.
    ASSERT_EQ(delegate.get(), static_cast<SetPasswordViewControllerDelegate*>(page.get()));
    // The success is reported directly instead of typing a password, so this test covers only the
    // page's reaction. The action passed is the one the screen was opened with.
    delegate->setPasswordSuccessWithAction(2, password);
    settle();
    EXPECT_EQ(visibleController(), std::static_pointer_cast<UIViewController>(page));
}

}  // namespace
