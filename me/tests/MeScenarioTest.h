#pragma once
// The fixture of the personal centre's scenarios: the app launched as a fresh install against the
// sandbox (intro and interest picker already seen), the "我的" tab's stack, and signing in on the
// login screen by password as a person types.

#include <string>

#include "account/signin/LoginInputView.h"
#include "account/signin/NewLoginViewController.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "sandbox/api/account/AccountRoutes.h"
#include "tests/AppScenarioTest.h"

class MeScenarioTest : public AppScenarioTest {
protected:
    Ref<UINavigationController> meTab() { return tabStack(3); }
    // The app launched and its "我的" tab shown, as a visitor.
    void launchOnPersonalTab() {
        launchApp();
        ASSERT_TRUE(tapText("我的"));
        settle();
    }
    // From the tab's header prompt, as the sandbox's student 1001.
    void signInAsStudent() {
        ASSERT_TRUE(tapText("立即登录"));
        settle();
        signInOnLoginScreen(AccountRoutes::kDemoMobile, "abc123");
    }
    // Launched and signed in as the sandbox's student 1001, back on the tab.
    void launchSignedIn() {
        launchOnPersonalTab();
        signInAsStudent();
        ASSERT_TRUE(runUntil([] { return !UserDefaultTool::shareInstance()->isAnonymous(); }));
        settle();
    }
    // The tab's "设置" row, scrolled into view and tapped; then, when given, the settings page's
    // row of that title once the page shows it. False when either is not there.
    bool openSettings(const std::string& row = "") {
        auto root = meTab()->viewControllers().front();
        auto table = findViewOfClass<UITableView>(root->view());
        table->scrollToRowAtIndexPath(NSIndexPath(1, 2), UITableViewScrollPositionBottom, false);
        runUntilIdle();
        if (!tapText("设置")) return false;
        settle();
        if (row.empty()) return true;
        if (!runUntil([&] { return findViewByText(row) != nullptr; })) return false;
        if (!tapText(row)) return false;
        settle();
        return true;
    }
    // On the login screen shown, by password.
    void signInOnLoginScreen(const std::string& mobile, const std::string& password) {
        auto login = std::dynamic_pointer_cast<NewLoginViewController>(visibleController());
        ASSERT_TRUE(login);
        for (auto [field, text] : {std::pair{login->inputView->accountTxt, mobile}, {login->inputView->codeTxt, password}}) {
            field->setText("");  // the screen fills in the last account
            field->becomeFirstResponder();
            field->insertText(text);
            runUntilIdle();
        }
        tap(login->inputView->sureButton);
        settle();
        settle();
    }
};
