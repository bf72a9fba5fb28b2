/*
 * Checks the app's save-path, cache-clearing and version-check tools against an in-process server
 * instead of the real store. The fixture starts that server, points the store lookup at it and
 * shows an empty view controller. A version test registers the reply for /lookup, starts the
 * check, then waits with runUntil until a message, an alert or a callback appears. The cache test
 * works on the shared defaults and cache objects, so it fills them itself before clearing.
 */
#include <gtest/gtest.h>

#include "app/Tools/Brisca.h"
#include "app/Tools/CacheManagerTool.h"
#include "foundation/kit/categories/UIAlertView+VXCKBlock.h"
#include "network/core/AppConfig.h"
#include "platform/foundation/storage/NSFileManager.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/KeyValueCache.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/SandboxServer.h"
#include "sandbox/api/account/ShellRoutes.h"

namespace {

class ShellToolsTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        // The server must be up before baseURL() is read below; a fatal failure here returns from
        // SetUp at once.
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

TEST_F(ShellToolsTest, SavePathsRefuseNamesThatLeaveTheirFolder) {
    auto path = CacheManagerTool::getAudioFileSavePath("voice_1.mp3");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, NSTemporaryDirectory() + "Audios/voice_1.mp3");
    bool isDirectory = false;
    EXPECT_TRUE(NSFileManager::defaultManager()->fileExistsAtPath(NSTemporaryDirectory() + "Audios", &isDirectory));
    EXPECT_TRUE(isDirectory);
    // Besides the empty name and the ones with a separator, x..y is refused although it names no
    // parent folder: two dots in a row are enough, wherever they stand.
    for (const char* bad : {"", "../secret", "a/b", "..", "x..y"}) {
        EXPECT_EQ(CacheManagerTool::getAudioFileSavePath(bad), std::nullopt) << bad;
        EXPECT_EQ(CacheManagerTool::getVideoFileSavePath(bad), std::nullopt) << bad;
        EXPECT_EQ(CacheManagerTool::getTempFileSavePath(bad), std::nullopt) << bad;
    }
}

TEST_F(ShellToolsTest, ClearUrlCacheRemovesTheCurrentKeysOnly) {
    NSUserDefaults::standardUserDefaults()->setInteger(3, "TestSegment");
    NSUserDefaults::standardUserDefaults()->setString("http://api.example", "baseUrl");
    auto cache = KeyValueCache::sharedCache();
    // The third key is the baseUrl set above plus /student_center/info, and homeCache5.6.0 carries
    // the build's version, so both must change with those values.
    const std::vector<std::string> cleared = {"ScheduleCache", "MyTeacherCache", "http://api.example/student_center/info",
                                              "homeCache5.6.0", "NewsCache2", "NewsChannelCache", "NewsBannerCache"};
    for (const auto& key : cleared) cache->setObject(Json{{"k", 1}}, key);
    // An entry of another version must survive, which shows that clearing does not go by the
    // homeCache prefix.
    cache->setObject(Json{{"k", 1}}, "homeCache5.5.0");
    EXPECT_EQ(CacheManagerTool::homeCacheKey(), "homeCache5.6.0");
    CacheManagerTool::clearUrlCache();
    for (const auto& key : cleared) EXPECT_FALSE(cache->containsObjectForKey(key)) << key;
    EXPECT_TRUE(cache->containsObjectForKey("homeCache5.5.0"));

    // Starts below zero so that a reported size of 0 still ends the wait.
    double size = -1;
    CacheManagerTool::getCacheFileSize([&](double s) { size = s; });
    ASSERT_TRUE(runUntil([&] { return size >= 0; }));
    EXPECT_EQ(size, 0);
}

TEST_F(ShellToolsTest, UpdateCheckComparesVersionsNumerically) {
    // Build 5.6.0 against a store of 5.10: older, so the alert offers the update.
    storeAnswers("5.10");
    // Compared as text, 5.10 would sort before 5.6.0 because 1 comes before 6; compared part by
    // part, 10 beats 6 and the store's version is newer.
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

TEST_F(ShellToolsTest, UpdateCheckMessagesByOutcome) {
    struct Row { std::string reply; bool quiet; const char* shown; };
    const Row rows[] = {
        {R"({"results":[{"version":"5.6.0"}]})", false, "当前版本是最新的"},
        {R"({"results":[]})", false, "暂无新版本"},
        {"not json", false, "暂无新版本"},
    };
    for (const auto& row : rows) {
        // Every row uses the same path, so the test relies on the latest registration replacing
        // the one before.
        server.routeJSON("GET", "/lookup", row.reply);
        server.clearRequests();
        Brisca::checkVersion(row.quiet);
        EXPECT_TRUE(findViewByText("正在检测版本..."));
        EXPECT_TRUE(runUntil([&] { return findViewByText(row.shown) != nullptr; })) << row.reply;
        // The second and third rows expect the same text, so a message still showing from one
        // would satisfy the check for the other.
        advance(5);
    }
    // Quiet with an equal version: nothing at all.
    server.routeJSON("GET", "/lookup", R"({"results":[{"version":"5.6.0"}]})");
    server.clearRequests();
    std::optional<std::string> told;
    Brisca::checkVersion([&](const std::string& text, const std::optional<std::string>&) { told = text; }, nullptr);
    // Asserted, not expected, because the next line dereferences the optional.
    ASSERT_TRUE(runUntil([&] { return told.has_value(); }));
    EXPECT_EQ(*told, "当前版本为最新版本");
    EXPECT_TRUE(UIAlertView::visibleAlerts().empty());
}

}  // namespace
