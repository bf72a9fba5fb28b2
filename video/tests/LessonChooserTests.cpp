// The lesson chooser: as the panel a joined course's page opens from its bar's "缓存", and as
// the screen a downloaded course's finished lessons present from their header; its confirm
// rules by network, setting and free space; the tasks it hands the download manager, over
// the sandbox's courses and lesson files.

#include <gtest/gtest.h>

#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "routing/RoutingScreens.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/LoadFailedView.h"
#include "video/VideoScreens.h"
#include "video/cache/CacheSettingViewController.h"
#include "video/cache/VXCacheFinishViewController.h"
#include "video/cache/VXMyVideoCacheMoreViewController.h"
#include "video/cache/VXMyVideoClassViewController.h"
#include "video/course/VideoCourseModels.h"
#include "video/course/VideoCourseViewController.h"
#include "video/course/VideoLessonListViewController.h"
#include "video/tests/CoursePageFixture.h"
#include "video/player/PKMoviePlayerController.h"

namespace {

// 512 × 1024 × 1024 bytes. The limit is inclusive: exactly this much free space brings the
// low-space warning, one byte more doesn't.
constexpr uint64_t kHalfGiB = 536870912;

// The tests reach the chooser by two ways, the course page's panel and the screen presented from
// the finished lessons, and both show the same content view. Taps on lessons fill its cacheArray;
// the confirm button turns that choice into tasks of the shared download manager, which is where
// the results are checked. Network, free space and the mobile setting are shared state too, so a
// test sets them before it confirms.
class LessonChooserTest : public CoursePageTest {
protected:
    // The base sets up the sandbox server first, since the fault is placed on it. Screens are
    // registered here because one test makes a screen by key without calling open().
    void SetUp() override {
        CoursePageTest::SetUp();
        registerVideoScreens();
        // The throttled lesson files stall, so every task stays where the manager put it.
        SandboxFault stall;
        stall.holdBody = true;
        server.setFault("GET", "/media/video/lesson-slow.mp4", stall);
        // This is 4 GiB, which keeps the low-space warning out of tests that don't set their own
        // figure. The cast is needed: 4 << 30 doesn't fit a 32-bit int.
        VXPDiskHelper::setFreeDiskSpaceOverride(uint64_t(4) << 30);
    }
    // Gives null when the button takes no tap, or when the page holds no panel after the 0.6
    // seconds, so callers assert the result before using it.
    Ref<VXMyVideoCacheMoreContentView> openPanel() {
        if (!tap(page->downloadBtn)) return nullptr;
        advance(0.6);
        runUntilIdle();
        return page->cacheView;
    }
    std::string sureTitle(const Ref<VXMyVideoCacheMoreContentView>& chooser) const {
        return chooser->sureCacheBtn->titleForState(UIControlStateNormal).value_or("");
    }
    // Counts over the shared list of all recorded events, so a test that confirms repeatedly
    // compares with a count taken beforehand.
    long eventCount(const std::string& name) const {
        auto& events = AnalyticsSDK::shared()->events();
        return long(std::count_if(events.begin(), events.end(), [&](auto& e) { return e.eventId == name; }));
    }
};

TEST_F(LessonChooserTest, TheCoursePanelTurnsChosenLessonsIntoTasksAndShowsTheirStates) {
    // Stored before the page opens, this choice shows up twice below: as the definition button's
    // title and as definitionType 1 in the task.
    UserDefaultTool::shareInstance()->setCacheResolution(std::string("高清"));
    open("706");
    auto chooser = openPanel();
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->frame().origin.y, CGRectGetMaxY(page->playerVC->view()->frame()));
    EXPECT_TRUE(findViewByText("缓存列表"));
    EXPECT_EQ(chooser->definitionBtn->titleForState(UIControlStateNormal), "高清");
    EXPECT_TRUE(chooser->popopButton->isHidden());
    ASSERT_TRUE(tapText("第1节 第一课 正数和负数"));
    ASSERT_TRUE(tapText("第3节 第三课 相反数"));
    EXPECT_EQ(sureTitle(chooser), "确认缓存(2)");
    // A second tap takes a lesson out again. The choice goes from 1 and 3 to 1 alone, then to 1
    // and 2, which leaves two entries after four taps.
    ASSERT_TRUE(tapText("第3节 第三课 相反数"));
    ASSERT_TRUE(tapText("第2节 第二课 数轴"));
    EXPECT_EQ(chooser->cacheArray.size(), 2u);
    // The page's own lessons never carry the chooser's marks.
    for (auto& lesson : page->lessonListVC->videoLessonList()) EXPECT_FALSE(lesson->isSelect);

    ASSERT_TRUE(tap(chooser->sureCacheBtn));
    EXPECT_TRUE(findViewByText("成功加入缓存列表"));
    auto tasks = manager->downloadTasksWithCourseNumber(706);
    ASSERT_EQ(tasks.size(), 2u);
    auto first = tasks[0]->lessonInfo();
    EXPECT_EQ(first->sectionID, "7061");
    EXPECT_EQ(tasks[1]->lessonInfo()->sectionID, "7062");
    EXPECT_EQ(first->lessonName, "第1节 第一课 正数和负数");
    EXPECT_EQ(first->courseType, 3);
    EXPECT_EQ(first->definitionType, 1u);
    // This is the size of the whole course, not the number of lessons chosen.
    EXPECT_EQ(first->lessonCount, 3);
    EXPECT_EQ(first->index, "1");
    EXPECT_EQ(first->courseName, "七年级数学 有理数");
    EXPECT_EQ(eventCount("VideoPage_DownloadPageStartDownload"), 1);
    // Confirming empties the choice, so the count leaves this title; the badge now counts the two
    // tasks instead.
    EXPECT_EQ(sureTitle(chooser), "确认缓存");
    EXPECT_TRUE(chooser->cacheArray.empty());
    EXPECT_EQ(chooser->popopButton->titleForState(UIControlStateNormal), "2");
    EXPECT_FALSE(chooser->popopButton->isHidden());
    // The chosen rows now show their tasks and take no touch; the third can still be chosen.
    auto rows = findViewsOfClass<VXMyVideoCacheMoreContentCell>(chooser);
    ASSERT_EQ(rows.size(), 3u);
    for (auto& row : rows) {
        auto state = row->typeBtn->titleForState(UIControlStateNormal).value_or("");
        // Lesson 7063 was chosen and then dropped, so it is the one row without a task. The
        // manager decides which of the others runs and which waits, so either text is accepted for
        // them.
        bool chosen = row->model()->section_id != "7063";
        EXPECT_EQ(!row->userInteractionEnabled, chosen) << *row->model()->section_id;
        if (chosen) EXPECT_TRUE(state == "下载中" || state == "下载等待") << state;
        else EXPECT_EQ(state, "");
    }
    // The text is found and tapped, but the row is locked by its task, so the choice stays empty.
    ASSERT_TRUE(tapText("第1节 第一课 正数和负数"));
    EXPECT_TRUE(chooser->cacheArray.empty());

    // The cache list goes to the student's videos on the offline tab and takes the panel away.
    advance(2.5);
    ASSERT_TRUE(tap(chooser->cacheListBtn));
    advance(0.5);
    runUntilIdle();
    auto videos = cast<VXMyVideoClassViewController>(nav->topViewController());
    ASSERT_TRUE(videos);
    EXPECT_EQ(videos->selectIndex, VXMyVideoClassViewController::kCacheTab);
    // The local reference keeps the panel alive, so its lost superview can still be read.
    EXPECT_FALSE(chooser->superview());
}

TEST_F(LessonChooserTest, ALandscapeTurnTakesThePanelAway) {
    open("706");
    auto chooser = openPanel();
    ASSERT_TRUE(chooser);
    rotate(UIDeviceOrientationPortrait);
    runUntilIdle();
    EXPECT_EQ(page->cacheView, chooser) << "a portrait turn keeps it";
    rotate(UIDeviceOrientationLandscapeRight);
    runUntilIdle();
    // The page must let go of the panel as well as remove it from the view tree; both are checked.
    EXPECT_FALSE(page->cacheView);
    EXPECT_EQ(chooser->superview(), nullptr);
    // Turns the interface upright again before the fixture is torn down.
    rotate(UIDeviceOrientationPortrait);
    runUntilIdle();
}

TEST_F(LessonChooserTest, ConfirmFollowsTheNetworkTheMobileSettingAndTheFreeSpace) {
    // A null alert means none may appear, and a null toast means none is checked. The task count
    // also tells what becomes of the choice: with no task added, the lesson stays chosen.
    struct Case {
        const char* name;
        NetworkReachabilityStatus network;
        bool mobileAllowed;
        uint64_t freeBytes;
        const char* alert;  // the message shown, if any
        const char* press;  // its button pressed
        size_t tasks;
        const char* toast;
    };
    // The mobile alert decides the outcome: going to the settings adds nothing, while declining
    // still queues the task for later. The low-space alert only warns, and its single button goes
    // on to add the task.
    const Case cases[] = {
        {"offline", NetworkReachabilityStatusNotReachable, false, 4ull << 30, nullptr, nullptr, 0, "网络未连接，请检查网络设置"},
        {"mobile, to the settings", NetworkReachabilityStatusReachableViaWWAN, false, 4ull << 30,
         "当前为运营商网络，课程将在wifi环境下自动启动下载，是否要进行下载设置", "去设置", 0, nullptr},
        {"mobile, not now", NetworkReachabilityStatusReachableViaWWAN, false, 4ull << 30,
         "当前为运营商网络，课程将在wifi环境下自动启动下载，是否要进行下载设置", "不用了", 1, "成功加入缓存列表"},
        {"mobile allowed", NetworkReachabilityStatusReachableViaWWAN, true, 4ull << 30, nullptr, nullptr, 1, "成功加入缓存列表"},
        {"exactly half a GiB", NetworkReachabilityStatusReachableViaWiFi, false, kHalfGiB,
         "你当前剩余空间较小，建议您及时清理存储文件哦～", "我知道了", 1, "成功加入缓存列表"},
        {"a little more", NetworkReachabilityStatusReachableViaWiFi, false, kHalfGiB + 1, nullptr, nullptr, 1,
         "成功加入缓存列表"},
    };
    // One page serves all the cases, so each round has to start without tasks and with a new
    // panel. A task left from the round before would lock the row of the second lesson, which
    // every case chooses.
    open("706");
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& t : manager->downloadTasks()) manager->removeDownloadTask(t);
        // The monitor polls: the network stays what the case says.
        auto network = c.network;
        // The provider holds its own copy of the case's status. Setting the status as well makes
        // it count at once, without waiting for the next poll.
        NetworkReachabilityManager::sharedManager()->setProvider([network] { return network; });
        NetworkReachabilityManager::sharedManager()->setStatus(c.network);
        UserDefaultTool::shareInstance()->setOperatorCanCache(c.mobileAllowed);
        // The stored setting and the manager's flag are separate values, so both are set to what
        // the case says.
        manager->shouldAllowDownloadViaWWAN = c.mobileAllowed;
        VXPDiskHelper::setFreeDiskSpaceOverride(c.freeBytes);
        auto chooser = openPanel();
        ASSERT_TRUE(chooser);
        // Nothing chosen: nothing happens, not even the event.
        long before = eventCount("VideoPage_DownloadPageStartDownload");
        ASSERT_TRUE(tap(chooser->sureCacheBtn));
        EXPECT_EQ(eventCount("VideoPage_DownloadPageStartDownload"), before);
        EXPECT_FALSE(cast<UIAlertController>(nav->presentedViewController()));

        ASSERT_TRUE(tapText("第2节 第二课 数轴"));
        ASSERT_TRUE(tap(chooser->sureCacheBtn));
        auto alert = cast<UIAlertController>(nav->presentedViewController());
        EXPECT_EQ(bool(alert), c.alert != nullptr);
        if (alert) {
            EXPECT_EQ(alert->message, c.alert);
            // While the alert is up nothing has been added yet; the pressed button decides.
            EXPECT_TRUE(manager->downloadTasks().empty());
            ASSERT_TRUE(pressAlertButton(c.press));
            runUntilIdle();
        }
        EXPECT_EQ(manager->downloadTasks().size(), c.tasks);
        if (c.toast) {
            EXPECT_TRUE(findViewByText(c.toast));
        }
        // Offline or sent to the settings, the lesson is still chosen; once a task is made the
        // choice is cleared.
        EXPECT_EQ(chooser->cacheArray.size(), c.tasks ? 0u : 1u);
        // A std::string can't be built from a null pointer, so a case without a button compares as
        // an empty text. The settings screen lies over the course page and is popped to get back
        // to the panel.
        if (std::string(c.press ? c.press : "") == "去设置") {
            ASSERT_TRUE(cast<CacheSettingViewController>(nav->topViewController()));
            nav->popViewControllerAnimated(false);
            runUntilIdle();
        }
        if (std::string(c.press ? c.press : "") == "不用了") {
            EXPECT_EQ(chooser->popopButton->titleForState(UIControlStateNormal), "1");
        }
        // Gives this case's message time to go, as the next case may look for the same text.
        advance(2.5);
        ASSERT_TRUE(tap(chooser->closeBtn));
        advance(0.6);
        runUntilIdle();
        // The panel must be gone, not just hidden: after the settings case its lesson is still
        // chosen, and in a reused panel the next tap would unselect it.
        EXPECT_FALSE(page->cacheView);
    }
}

TEST_F(LessonChooserTest, TheFinishedLessonsOfferTheRestOfTheCourseInAScreenOfItsOwn) {
    auto done = lesson("7001", 700, 0);
    // This count gives the row its "共3节", with one lesson of the three downloaded.
    done->lessonInfo()->lessonCount = 3;
    manager->addDownloadTask(done);
    ASSERT_TRUE(until([&] { return manager->completedDownloadTasks().size() == 1; }, 30));
    auto host = cast<VXMyVideoClassViewController>(kVXCacheVideoViewController.make());
    ASSERT_TRUE(host);
    nav = make<UINavigationController>(make<UIViewController>());
    showWindow(nav);
    nav->pushViewController(host, false);
    runUntilIdle();
    ASSERT_TRUE(tapText("已缓存1节 共3节"));
    advance(1);
    runUntilIdle();
    auto lessons = cast<VXCacheFinishViewController>(nav->topViewController());
    ASSERT_TRUE(lessons);

    // Offline the header only says so.
    auto network = std::make_shared<NetworkReachabilityStatus>(NetworkReachabilityStatusNotReachable);
    // The provider reads through the shared pointer, so assigning a new value to it later changes
    // the network without another provider.
    NetworkReachabilityManager::sharedManager()->setProvider([network] { return *network; });
    NetworkReachabilityManager::sharedManager()->setStatus(*network);
    runUntilIdle();
    ASSERT_TRUE(tapText("缓存更多节数"));
    EXPECT_TRUE(findViewByText("网络未连接，请检查网络设置"));
    EXPECT_FALSE(lessons->presentedViewController());
    advance(2.5);

    *network = NetworkReachabilityStatusReachableViaWiFi;
    NetworkReachabilityManager::sharedManager()->setStatus(*network);
    runUntilIdle();
    SandboxFault broken;
    broken.dropConnection = true;
    // Only the first request fails, so the reload button's request gets through. That makes the
    // two requests counted below.
    broken.times = 1;
    server.setFault("POST", "/video_course/getVideoItems", broken);
    ASSERT_TRUE(tapText("缓存更多节数"));
    // The chooser comes inside a navigation controller of its own, so it is the top of that one
    // and not of nav.
    auto presented = cast<UINavigationController>(lessons->presentedViewController());
    ASSERT_TRUE(presented);
    auto chooser = cast<VXMyVideoCacheMoreViewController>(presented->topViewController());
    ASSERT_TRUE(chooser);
    ASSERT_TRUE(runUntil([&] { return !LoadFailedView::allHUDsForView(chooser->view()).empty(); }));
    // The bar shows while loading has failed and is hidden once the lessons are in.
    EXPECT_FALSE(chooser->customNavBar->isHidden());
    ASSERT_TRUE(tap(LoadFailedView::allHUDsForView(chooser->view()).front()->reloadButton()));
    ASSERT_TRUE(runUntil([&] { return chooser->contentView()->dataList().size() == 3; }));
    EXPECT_TRUE(chooser->customNavBar->isHidden());
    auto asked = server.requests("/video_course/getVideoItems");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked.back().field("number"), "700");
    // The panel on the course page has this button, but the presented screen doesn't.
    EXPECT_FALSE(findViewByText("缓存列表"));
    // The finished lesson shows its state; the others can be chosen, and the tasks take the
    // course's name from the downloaded course, with no expiry.
    auto rows = findViewsOfClass<VXMyVideoCacheMoreContentCell>(chooser->view());
    ASSERT_EQ(rows.size(), 3u);
    for (auto& row : rows) {
        bool finished = row->model()->section_id == "7001";
        EXPECT_EQ(row->typeBtn->titleForState(UIControlStateNormal).value_or(""), finished ? "下载成功" : "");
        EXPECT_EQ(row->userInteractionEnabled, !finished);
    }
    // One finished lesson doesn't lock the definition while two others can still be chosen.
    EXPECT_TRUE(VXMyVideoCacheMoreViewController::definitionBtnCanClick(chooser->contentView()->dataList()));
    ASSERT_TRUE(tapText("第3节 第三课 分数的减法"));
    ASSERT_TRUE(tap(chooser->contentView()->sureCacheBtn));
    // A task is found by its course number together with its lesson's section number.
    auto added = manager->downloadTaskWithCourseNumber(700, "7003");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->lessonInfo()->courseName, "五年级数学 分数专题");
    EXPECT_EQ(added->lessonInfo()->expiredTimeInterval, 0);
    // The chooser stays until its close button.
    EXPECT_EQ(lessons->presentedViewController(), presented);
    advance(2.5);
    ASSERT_TRUE(tap(chooser->contentView()->closeBtn));
    runUntilIdle();
    advance(0.5);
    runUntilIdle();
    EXPECT_FALSE(lessons->presentedViewController());
}

// Both functions take stored values that may be missing or unknown. A missing or unknown
// definition counts as "标清", type 0.
TEST(LessonChooserRules, DefinitionsAndStateTexts) {
    EXPECT_EQ(VXCacheMoreDefinitionType(std::nullopt), 0);
    EXPECT_EQ(VXCacheMoreDefinitionType(std::string("标清")), 0);
    EXPECT_EQ(VXCacheMoreDefinitionType(std::string("高清")), 1);
    EXPECT_EQ(VXCacheMoreDefinitionType(std::string("超清")), 2);
    EXPECT_EQ(VXCacheMoreDefinitionType(std::string("4K")), 0);
    const char* texts[] = {"下载暂停", "下载等待", "下载中", "下载失败", "下载成功"};
    // The position in the table is the state's number, so the order matters: 0 is paused and 4 is
    // finished. The first number past the end gives an empty text.
    for (int64_t s = 0; s < 5; ++s) EXPECT_EQ(VXCacheMoreTaskStateText(s), texts[s]);
    EXPECT_EQ(VXCacheMoreTaskStateText(5), "");
}

}  // namespace
