#include <gtest/gtest.h>

#include "contacts/Brisca.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/SandboxServer.h"
#include "sandbox/api/account/ShellRoutes.h"

namespace {

class UpdateCheckTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        ASSERT_GT(server.start(), 0);
        installShellRoutes(server);
        Settings::shared()->set("appstore.lookupHost", server.baseURL());
        showWindow(make<UIViewController>());
    }
    void TearDown() override {
        server.stop();
        UIKitTest::TearDown();
    }
    void storeAnswers(const std::string& version) {
        server.routeJSON("GET", "/lookup",
                         R"({"resultCount":1,"results":[{"version":")" + version + R"(","releaseNotes":"新功能"}]})");
    }
    SandboxServer server;
};

TEST_F(UpdateCheckTest, UpdateCheckComparesVersionsNumerically) {
    // Build 5.6.0 against a store of 5.10: older, so the alert offers the update.
    storeAnswers("5.10");
    Brisca::checkVersion(true);
    ASSERT_TRUE(runUntil([] { return !UIAlertView::visibleAlerts().empty(); }));
    auto alert = UIAlertView::visibleAlerts().front();
    EXPECT_EQ(alert->title, "版本更新");
    EXPECT_EQ(alert->message, "Quorvel  version 5.10 更新内容:\n 新功能");
    EXPECT_EQ(alert->buttonTitleAtIndex(0), "下次更新");
    pressAlertButton(1);
    ASSERT_FALSE(UIApplication::sharedApplication()->openedURLs().empty());
    EXPECT_EQ(UIApplication::sharedApplication()->openedURLs().back(), "https://itunes.apple.com/app/id1093256478");
}

TEST_F(UpdateCheckTest, UpdateCheckMessagesByOutcome) {
    struct Row {
        std::string reply;
        bool quiet;
        const char* shown;
    };
    const Row rows[] = {
        {R"({"results":[{"version":"5.6.0"}]})", false, "当前版本是最新的"},
        {R"({"results":[]})", false, "暂无新版本"},
        {"not json", false, "暂无新版本"},
    };
    for (const auto& row : rows) {
        server.routeJSON("GET", "/lookup", row.reply);
        server.clearRequests();
        Brisca::checkVersion(row.quiet);
        EXPECT_TRUE(findViewByText("正在检测版本..."));
        EXPECT_TRUE(runUntil([&] { return findViewByText(row.shown) != nullptr; })) << row.reply;
        advance(5);
    }
    // Quiet with an equal version: nothing at all.
    server.routeJSON("GET", "/lookup", R"({"results":[{"version":"5.6.0"}]})");
    server.clearRequests();
    std::optional<std::string> told;
    Brisca::checkVersion([&](const std::string& text, const std::optional<std::string>&) { told = text; }, nullptr);
    ASSERT_TRUE(runUntil([&] { return told.has_value(); }));
    EXPECT_EQ(*told, "当前版本为最新版本");
    EXPECT_TRUE(UIAlertView::visibleAlerts().empty());
}

}  // namespace
