// The timetable, its cards and the cancel form against the sandbox on the manual clock, and the
// window asked for, a superseded request never shown, confirmations written into the card and
// told to the timetable, the reasons' codes, and the rendered week and card.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <map>
#include <thread>

#include "app/Base/UserDefaultTool.h"
#include "network/core/SignatureTool.h"
#include "network/testing/SandboxEnvironment.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/net/HTTPClient.h"
#include "platform/net/CacheFiles.h"
#include "platform/net/KeyValueCache.h"
#include "platform/net/NetworkReachabilityManager.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/editing/UITextView.h"
#include "schedule/tests/ScheduleSandboxTest.h"
#include "sandbox/api/SandboxAPI.h"
#include "schedule/ScheduleNotifications.h"
#include "schedule/cards/CalenderContentView.h"
#include "schedule/cards/CancelClassViewController.h"
#include "schedule/models/ScheduleDates.h"
#include "schedule/timetable/FFDateManager.h"
#include "schedule/timetable/WeekCalendarlViewController.h"
#include "schedule/timetable/WeekTableViewCell.h"
#include "ui/base/screens/BaseNavigationController.h"

namespace {

std::array<int, 3> rgbAt(const Ref<UIImage>& image, CGPoint at) {
    const uint32_t p = image->pixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

class ScheduleFlowTest : public ScheduleSandboxTest {
protected:
    ScheduleFlowTest() : ScheduleSandboxTest("tok-schedule", 0.5) {}
    void SetUp() override {
        ScheduleSandboxTest::SetUp();
        firstUsePopupsSeen();
    }
    void TearDown() override {
        page.reset();
        ScheduleSandboxTest::TearDown();
    }
    // The timetable page on Wednesday 2026-03-04, in a navigation stack.
    void showTimetable() {
        FFDateManager::sharedManager()->setCurrentDate(*ScheduleDates::parse(std::string("2026-03-04 10:00:00")));
        page = make<WeekCalendarlViewController>();
        showWindow(make<BaseNavigationController>(page));
        settle();
        // A day's lists become records off the main thread.
        ASSERT_TRUE(runUntil([&] {
            runUntilIdle();
            auto monday = row("2026-03-02");
            return monday && !monday->morningCell->data().empty() && row("2026-03-05") &&
                   !row("2026-03-05")->afternoonCell->data().empty();
        }));
    }
    Ref<WeekTableViewCell> row(const std::string& date) {
        for (auto& cell : findViewsOfClass<WeekTableViewCell>(page->view()))
            if (cell->data().value("date", std::string()) == date) return cell;
        return nullptr;
    }
    // The serial number of the lesson of the shown week that starts at the time.
    std::string serialAt(const std::string& start) {
        for (auto& cell : findViewsOfClass<WeekTableViewCell>(page->view()))
            for (auto& part : {cell->morningCell, cell->afternoonCell, cell->nightCell})
                for (auto& l : part->data())
                    if (l->start_time.value_or("") == start) return l->serial_number.value_or("");
        return "";
    }

    Ref<WeekCalendarlViewController> page;
};

TEST_F(ScheduleFlowTest, TheTimetableAsksForTheWindowAndShowsOnlyTheLatestReply) {
    showTimetable();
    auto asked = server.requests("/lesson/studentSchedule");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().field("start_time"), "2026-02-22");
    EXPECT_EQ(asked.back().field("end_time"), "2026-03-14");
    const long shown = page->requestTimes;

    // Two refreshes at once: the first request is cancelled, only the second is shown.
    NSNotificationCenter::defaultCenter()->postNotificationName(kAppScheduleVCRefreshNotification);
    NSNotificationCenter::defaultCenter()->postNotificationName(kAppScheduleVCRefreshNotification);
    settle();
    EXPECT_EQ(page->requestTimes, shown + 1);

    // Monday 2 March: one lesson in the morning, two in the afternoon, none at night.
    auto monday = row("2026-03-02");
    ASSERT_TRUE(monday);
    EXPECT_EQ(monday->morningCell->timeLabel->text(), "09:30");
    EXPECT_EQ(monday->morningCell->statusLabel->text(), "待上课");
    EXPECT_EQ(monday->afternoonCell->statusLabel->text(), "多门课程");
    EXPECT_TRUE(monday->nightCell->box->isHidden());
    // What was shown is cached for the next visit.
    EXPECT_TRUE(KeyValueCache::sharedCache()->objectForKey(WeekCalendarlViewController::kCacheKey).is_array());

    // The waiting lesson's time is drawn white on blue.
    auto image = ViewRenderer::renderView(page->view(), 1);
    ASSERT_TRUE(image);
    auto label = monday->morningCell->timeLabel;
    const CGRect time = label->convertRectToView(label->bounds(), page->view());
    EXPECT_EQ(rgbAt(image, CGPointMake(time.origin.x + 2, time.origin.y + 2)), (std::array<int, 3>{67, 124, 190}));
}

// The cache's file is a pipe the test holds: the page's cache read stays open on it until the
// server's reply has been shown, then reads an older, empty list, which must not replace the reply.
TEST_F(ScheduleFlowTest, ACacheReadFinishingAfterTheReplyIsNotShown) {
    auto cache = KeyValueCache::sharedCache();
    cache->removeAllMemoryObjects();
    const std::string file = cache->diskPath() + "/" + CacheFiles::fileNameForKey(WeekCalendarlViewController::kCacheKey);
    ::unlink(file.c_str());
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    FFDateManager::sharedManager()->setCurrentDate(*ScheduleDates::parse(std::string("2026-03-04 10:00:00")));
    page = make<WeekCalendarlViewController>();
    // Shown without running the loop, so no reply is handled before the read holds the pipe.
    auto window = make<UIWindow>(UIScreen::mainScreen()->bounds());
    window->setRootViewController(make<BaseNavigationController>(page));
    window->makeKeyAndVisible();
    int pipe = -1;
    for (int i = 0; i < 5000 && pipe < 0; ++i) {
        pipe = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);  // succeeds once the read has it open
        if (pipe < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_GE(pipe, 0) << "the page never read its cache";
    settle();
    ASSERT_TRUE(page->table->data.is_array());
    const Json shown = page->table->data;
    ASSERT_FALSE(shown.empty()) << "the reply was shown";

    const std::string old = Json{{"key", WeekCalendarlViewController::kCacheKey}, {"value", Json::array()}}.dump();
    ASSERT_EQ(::write(pipe, old.data(), old.size()), static_cast<ssize_t>(old.size()));
    ::close(pipe);
    // The cache answers in order: once a later read has answered, the page's has too.
    bool answered = false;
    cache->objectForKey("after", [&](const std::string&, const Json&) { answered = true; });
    ASSERT_TRUE(runUntil([&] { return answered; }));
    runUntilIdle();
    EXPECT_EQ(page->table->data, shown);
    window->setHidden(true);
}

TEST_F(ScheduleFlowTest, ConfirmingABookingRewritesTheCardAndReloadsTheTimetable) {
    showTimetable();
    auto thursday = row("2026-03-05");
    ASSERT_TRUE(thursday);
    tap(thursday->afternoonCell->box);
    advance(0.3);
    Ref<CalenderContentView> browser;
    for (auto& w : windows())
        if (!browser) browser = findViewOfClass<CalenderContentView>(w.window);
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->ownWindow()->windowLevel, UIWindowLevelAlert - 2);
    auto card = findViewOfClass<ScheduleContentCell>(browser);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->data()->statusCode(), 101);
    const size_t before = server.requests("/lesson/studentSchedule").size();
    auto confirmButton = findViewByText("确认约课", card);
    ASSERT_TRUE(confirmButton);
    tap(confirmButton);
    settle();
    auto confirm = server.requests("/lesson/setStudentConfirmReserve");
    ASSERT_EQ(confirm.size(), 1u);
    EXPECT_EQ(confirm[0].field("lesson_id"), card->data()->serial_number.value_or(""));
    EXPECT_EQ(card->data()->statusCode(), 20);
    EXPECT_TRUE(findViewByText("修改约课时间", card));
    EXPECT_FALSE(findViewByText("确认约课", card));
    EXPECT_GT(server.requests("/lesson/studentSchedule").size(), before);

    // The card drawn: its white body beside the action area.
    auto image = ViewRenderer::renderView(card, 1);
    ASSERT_TRUE(image);
    EXPECT_EQ(rgbAt(image, CGPointMake(8, card->bounds().size.height / 2)), (std::array<int, 3>{255, 255, 255}));

    // A second confirmation of the same lesson is refused and changes nothing.
    browser->scheduleContentCell_confirmClassAction(card, card->data());
    settle();
    EXPECT_EQ(card->data()->statusCode(), 20);
    // Once the refusal's toast has gone, the close button ends the browser with its window.
    advance(2.5);
    tap(browser->closeButton);
    advance(3);
    EXPECT_FALSE(browser->superview());
}

TEST_F(ScheduleFlowTest, CancelAndAppealSendTheirReasonCodes) {
    showTimetable();
    struct Case {
        unsigned long type;
        const char* row;
        const char* path;
        const char* key;
        const char* start;  // the sample lesson's start
        const char* reason;
        bool typed;
    };
    const Case cases[] = {
        {0, "其他", "/lesson/setStudentCancelLesson", "lesson_id", "2026-03-05 14:00:00", "100", true},
        {1, "老师无故取消课程", "/lesson/studentAppeal", "serial_number", "2026-03-04 08:00:00", "2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string serial = serialAt(c.start);
        ASSERT_FALSE(serial.empty());
        auto form = make<CancelClassViewController>(c.type);
        form->setNumber(serial);
        page->presentViewController(form, false, nullptr);
        advance(1);
        EXPECT_FALSE(form->doneBtn->isEnabled());
        ASSERT_TRUE(tapText(c.row));
        EXPECT_TRUE(form->doneBtn->isEnabled());
        EXPECT_EQ(form->textView->isHidden(), !c.typed);
        if (c.typed) {
            form->textView->textView()->setText("时间冲突");
            // The return key closes the keyboard and adds no line.
            EXPECT_FALSE(form->textView_shouldChangeTextInRange_replacementText(form->textView->textView(), {4, 0}, "\n"));
            EXPECT_TRUE(form->textView_shouldChangeTextInRange_replacementText(form->textView->textView(), {4, 0}, "了"));
        }
        tap(form->doneBtn);
        settle();
        auto sent = server.requests(c.path);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].field(c.key), serial);
        EXPECT_EQ(sent[0].field("reason"), c.reason);
        EXPECT_EQ(sent[0].field("reason_text"), c.typed ? "时间冲突" : "");
        advance(1.5);
        EXPECT_FALSE(page->presentedViewController());
    }
}

// The device in Santiago, where daylight saving begins at the midnight that opens Sunday
// 6 September 2026: that day's date has no 00:00, and its row must still be found and be today's.
class ScheduleSantiagoTest : public ScheduleFlowTest {
protected:
    ScheduleSantiagoTest() { deviceTimeZone = "America/Santiago"; }
};

TEST_F(ScheduleSantiagoTest, TheWeekAcrossTheSkippedMidnightShowsSundaySixthAsToday) {
    PlatformClock::setManualNow(1788710400);  // 2026-09-06 13:00 in Santiago
    FFDateManager::sharedManager()->setCurrentDate(NSDate::date());
    page = make<WeekCalendarlViewController>();
    showWindow(make<BaseNavigationController>(page));
    settle();
    auto titleOf = [](const Ref<UIButton>& button) {
        auto title = button->attributedTitleForState(UIControlStateNormal);
        return title ? title->string() : std::string();
    };
    auto sunday = row("2026-09-06");
    ASSERT_TRUE(sunday);
    EXPECT_TRUE(sunday->dateButton->isHidden());
    EXPECT_EQ(titleOf(sunday->todayButton), "今天\n09/06");
    for (const auto& [date, title] : {std::pair{"2026-09-07", "星期一\n09/07"}, std::pair{"2026-09-12", "星期六\n09/12"}}) {
        SCOPED_TRACE(date);
        auto day = row(date);
        ASSERT_TRUE(day);
        EXPECT_FALSE(day->dateButton->isHidden());
        EXPECT_EQ(titleOf(day->dateButton), title);
    }
    // The window asked for runs from the Sunday before to the Saturday after, the 6th inside it.
    auto asked = server.requests("/lesson/studentSchedule");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().field("start_time"), "2026-08-30");
    EXPECT_EQ(asked.back().field("end_time"), "2026-09-19");
}

}  // namespace
