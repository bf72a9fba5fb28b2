/*
 * Drives the screen that lists the subjects taught near a place, from its first request to the
 * choice of a row, against the sandbox server. open() pushes a new screen and answered() waits for
 * its reply; the tests then compare what the server received with the labels, rows and panels that
 * came of it. The server's request log grows over a whole test, so later waits ask for a higher
 * count. Replies are replaced between requests to lead the screen through failure and recovery.
 */
#include <gtest/gtest.h>

#include "app/Base/UserDefaultTool.h"
#include "location/nearby/NearTeacherTableViewCell.h"
#include "location/nearby/NearTeacherViewController.h"
#include "location/tests/LocationTestSupport.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/base/testing/RecordingScreenMaker.h"
#include "ui/base/ScreenKeys.h"

namespace {

class NearTeacherEntryTest : public LocationTest {
protected:
    // The screen goes on top of a plain root controller, so there is something to go back to when
    // a chosen subject closes it. A second call replaces both entry and nav.
    void open(const Ref<NearTeacherViewController>& screen) {
        entry = screen;
        nav = make<UINavigationController>(make<BaseViewController>());
        showWindow(nav);
        nav->pushViewController(entry, false);
        runUntilIdle();
    }
    // The count runs from the start of the test and shows only that the server was reached. The
    // label leaving 定位中... shows that the screen has dealt with the reply, so both are waited for.
    bool answered(size_t requests = 1) {
        return waitForRequests("/lbs/aroundSubject", requests) &&
               runUntil([&] { return entry->locationLabel->text() != "定位中..."; });
    }
    Ref<NearTeacherViewController> entry;
};

TEST_F(NearTeacherEntryTest, AFirstOpeningSendsTheZeroCentreAndTakesTheRepliesPlaceAndRoundedRadius) {
    LocationDevice::shared()->moveTo(kBeijing);  // nothing is stored until a fix is taken
    open(make<NearTeacherViewController>());
    ASSERT_TRUE(answered());
    auto sent = server.requests("/lbs/aroundSubject")[0];
    EXPECT_EQ(sent.field("lng"), "0");
    EXPECT_EQ(sent.field("lat"), "0");
    EXPECT_EQ(sent.field("radius"), "0");
    EXPECT_EQ(entry->locationLabel->text(), "北京市朝阳区建国路88号");
    EXPECT_DOUBLE_EQ(entry->coordinate.latitude, 39.9087);
    EXPECT_DOUBLE_EQ(entry->coordinate.longitude, 116.4605);
    EXPECT_EQ(entry->radius, 3);  // 2.5 rounds away from zero
    // The notice keeps the reply's 2.5, while the radius field holds the rounded 3 that the next
    // request sends.
    EXPECT_EQ(entry->nearNoticeLabel->text(), "附近2.5km内共372名老师");
    EXPECT_EQ(entry->tableView->numberOfRowsInSection(0), 8);

    // The next request carries what the reply set.
    entry->requestServer();
    ASSERT_TRUE(answered(2));
    auto again = server.requests("/lbs/aroundSubject")[1];
    EXPECT_EQ(again.field("radius"), "3");
    EXPECT_EQ(again.field("lat").substr(0, 7), "39.9087");
}

TEST_F(NearTeacherEntryTest, AStoredFixReplacesACentreWithoutLongitude) {
    UserDefaultTool::shareInstance()->setLocate(31.2304, 121.4737);
    auto screen = make<NearTeacherViewController>();
    // A latitude alone does not make a centre: with longitude 0 the stored fix wins, and 31.2304
    // is sent instead of 30. The fix has to be stored before open(), which sends the request.
    screen->coordinate = {30, 0};
    open(screen);
    ASSERT_TRUE(waitForRequests("/lbs/aroundSubject"));
    EXPECT_EQ(server.requests("/lbs/aroundSubject")[0].field("lat").substr(0, 7), "31.2304");
}

TEST_F(NearTeacherEntryTest, AnErrorReplyShowsTheFailedStateAndKeepsTheCentreAndRadius) {
    open(make<NearTeacherViewController>());
    ASSERT_TRUE(answered());
    server.routeJSON("POST", "/lbs/aroundSubject", R"({"code": 0, "message": "服务繁忙", "result": {}})");
    entry->requestServer();
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(entry->locationLabel->text(), "定位失败");
    EXPECT_EQ(entry->nearNoticeLabel->text(), "");
    EXPECT_DOUBLE_EQ(entry->coordinate.latitude, 39.9087);
    EXPECT_EQ(entry->radius, 3);
    EXPECT_EQ(entry->tableView->numberOfRowsInSection(0), 8);  // the last rows stay
    ASSERT_EQ(LoadFailedView::allHUDsForView(entry->view()).size(), 1u);

    // A network failure adds no second panel; its reload asks again.
    SandboxFault down;
    down.status = 500;
    // The fault lasts for one request, so the reload further down reaches the route again.
    down.times = 1;
    server.setFault("POST", "/lbs/aroundSubject", down);
    entry->requestServer();
    ASSERT_TRUE(answered(3));
    EXPECT_EQ(LoadFailedView::allHUDsForView(entry->view()).size(), 1u);
    // Set after the faulty request and before the tap, so that the reload is the one to get it.
    // Success with no subjects removes the failed panel and shows the empty view.
    server.routeJSON("POST", "/lbs/aroundSubject", R"({"code": 1, "message": "", "result": {"subject_list": []}})");
    tap(LoadFailedView::allHUDsForView(entry->view())[0]->reloadButton());
    ASSERT_TRUE(answered(4));
    EXPECT_TRUE(LoadFailedView::allHUDsForView(entry->view()).empty());
    ASSERT_TRUE(entry->emptyView);
    EXPECT_FALSE(entry->emptyView->isHidden());
}

TEST_F(NearTeacherEntryTest, BadgesShowTheCountAndNinetyNinePlusAboveNinetyNine) {
    // The cases sit on both sides of the limit: 99 stays as it is and 100 becomes 99+. A missing
    // total gives an empty badge, and text that is no number passes through unchanged.
    struct Case {
        std::optional<std::string> total;
        const char* text;
    } cases[] = {{"100", "99+"}, {"99", "99"}, {"0", "0"}, {"128", "99+"}, {std::nullopt, ""}, {"很多", "很多"}};
    for (const auto& c : cases) EXPECT_EQ(NearTeacherTableViewCell::badgeText(c.total), c.text) << c.text;

    open(make<NearTeacherViewController>());
    ASSERT_TRUE(answered());
    layout();
    auto cell = cast<NearTeacherTableViewCell>(entry->tableView->cellForRowAtIndexPath(NSIndexPath(0, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->titleLabel->text(), "数学");
    EXPECT_EQ(cell->badgeView->text(), "99+");
    EXPECT_EQ(cell->frame().size.height, 55);
    EXPECT_NEAR(CGRectGetMidX(cell->badgeView->frame()), cell->bounds().size.width - 47, 0.01);
}

TEST_F(NearTeacherEntryTest, ThePlaceBarOpensThePickerAtWholeKilometresAndItsResultAsksAtOnce) {
    RecordingScreenMaker picker(kLbsSelectAddressViewController);
    // A radius of 0 opens the picker at 2, and 3.7 is cut to 3, not rounded up as the radius of a
    // reply is.
    for (auto [radius, opened] : {std::pair{0.0, 2L}, std::pair{3.7, 3L}}) {
        auto screen = make<NearTeacherViewController>();
        open(screen);
        // The log already holds this many requests, so the wait is really for the new screen's
        // label. The radius is set only afterwards, because the reply writes it too.
        ASSERT_TRUE(answered(server.requests("/lbs/aroundSubject").size()));
        entry->radius = radius;
        entry->editPlaceAction(nullptr);
        ASSERT_FALSE(picker.calls().empty());
        EXPECT_EQ(std::get<0>(picker.calls().back()), opened);
        EXPECT_EQ(std::get<2>(picker.calls().back()).lock().get(), static_cast<LbsSelectAddressSaveDelegate*>(entry.get()));
    }
    size_t before = server.requests("/lbs/aroundSubject").size();
    entry->didSelectAddress_radius({31.2304, 121.4737}, 5);
    ASSERT_TRUE(waitForRequests("/lbs/aroundSubject", before + 1));
    EXPECT_EQ(server.requests("/lbs/aroundSubject").back().field("radius"), "5");
}

struct SubjectRecorder : NearTeacherSelectSubjectDelegate {
    std::vector<std::string> names;
    void didSelectSubject(const Ref<SubjectModel>& s) override { names.push_back(s->name.value_or("")); }
};

TEST_F(NearTeacherEntryTest, AsTheSubjectPickerItHidesThePlaceAndReportsTheSubject) {
    auto recorder = std::make_shared<SubjectRecorder>();
    auto screen = make<NearTeacherViewController>();
    screen->isHideLocate = true;
    screen->delegate = recorder;
    open(screen);
    ASSERT_TRUE(answered());
    EXPECT_TRUE(entry->placeBar->isHidden());
    EXPECT_EQ(entry->tableView->frame().origin.y, 64);
    entry->tableView_didSelectRowAtIndexPath(entry->tableView, NSIndexPath(1, 0));
    EXPECT_EQ(recorder->names, std::vector<std::string>{"英语"});
    // The screen leaves after it has reported the subject. The result of the wait is dropped
    // because the next line checks the same condition.
    runUntil([&] { return nav->topViewController() != entry; }, 2);
    EXPECT_NE(nav->topViewController(), entry);

    // Without a delegate a row opens the nearby-teachers screen on the list.
    RecordingScreenMaker lbs(kLbsViewController);
    open(make<NearTeacherViewController>());
    ASSERT_TRUE(answered(2));
    entry->tableView_didSelectRowAtIndexPath(entry->tableView, NSIndexPath(0, 0));
    ASSERT_EQ(lbs.calls().size(), 1u);
    EXPECT_EQ(std::get<0>(lbs.calls()[0]).lock(), entry);
    EXPECT_EQ(std::get<1>(lbs.calls()[0]), 0);
    // The opened screen is handed only a reference to this one and a number, so the chosen subject
    // has to be found here.
    EXPECT_EQ(entry->subject->name, "数学");
}

}  // namespace
