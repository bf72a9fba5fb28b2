// The home, courses and album tabs inside the page, against the sandbox's sample teachers.

#include <gtest/gtest.h>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/controls/UIButton.h"
#include "teacher/Model/TeacherDetailHomeModel.h"
#include "teacher/TeacherDetailTabs.h"
#include "teacher/View/rows/TeacherDetailIdSpecialtyTableViewCell.h"
#include "teacher/tests/TeacherTest.h"
#include "ui/base/testing/RecordingScreenMaker.h"
#include "ui/base/ScreenKeys.h"

namespace {

// Opens teacher pages against the sandbox and checks the home, courses and album controllers
// inside them through their fields and tables. A typical test calls open with a teacher number and
// a segment, takes the controller with tab, and waits for its data before reading rows and
// heights. The server's request log shows whether a step fetched again or used what was loaded,
// and RecordingScreenMaker captures the screens a tap asks for. Login state, faults and recorders
// must be set up before open, since opening the page already sends requests.
class TeacherTabsTest : public TeacherTest {
protected:
    // An index past the end or a controller of another type gives null, so tests assert on the
    // result before using it.
    template <class Tab> Ref<Tab> tab(const Ref<TeacherDetailsAViewController>& page, size_t index) {
        return index < page->viewControllers.size() ? std::dynamic_pointer_cast<Tab>(page->viewControllers[index]) : nullptr;
    }
    static long rows(const Ref<UITableView>& table, long section) { return table->numberOfRowsInSection(section); }
};

using Home = TeacherDetailHomeViewController;

TEST_F(TeacherTabsTest, HomeSectionsFollowTheReply) {
    auto page = open("880001");
    auto home = tab<Home>(page, 0);
    ASSERT_TRUE(home);
    auto table = home->tableView();
    EXPECT_EQ(table->numberOfSections(), 11);
    EXPECT_EQ(home->headerTitle(Home::kBasic), "基本信息  5321人看过");
    // Four of six courses are open for enrolment. The header's total is not the row count: the
    // section shows two rows.
    EXPECT_EQ(home->headerTitle(Home::kCourses), "课程  可报4 共6");
    EXPECT_EQ(home->footerTitle(Home::kCourses), "全部课程");
    EXPECT_EQ(home->headerTitle(Home::kAlbum), "相册 视频1 照片3");
    EXPECT_EQ(rows(table, Home::kCourses), 2);
    // Three evaluations: two rows; the link carries the whole count.
    EXPECT_EQ(rows(table, Home::kComments), 2);
    EXPECT_EQ(home->headerTitle(Home::kComments), "课程评价");
    EXPECT_EQ(home->footerTitle(Home::kComments), "查看全部36条评价");
    EXPECT_EQ(rows(table, Home::kCard), 2);
    // The card section's footer has a height of its own, unlike the 0.1 of an absent header.
    EXPECT_DOUBLE_EQ(table->rectForFooterInSection(Home::kCard).size.height, 64);

    // No courses: no courses header or footer, and the album entry selects segment 1.
    auto second = open("880002");
    auto other = tab<Home>(second, 0);
    ASSERT_TRUE(other);
    // There must be no title at all, as opposed to an empty one.
    EXPECT_FALSE(other->headerTitle(Home::kCourses));
    EXPECT_FALSE(other->footerTitle(Home::kCourses));
    // An absent header is 0.1 high, not 0; in UIKit a grouped table may take 0 as a request for
    // its default height.
    EXPECT_DOUBLE_EQ(other->tableView()->rectForHeaderInSection(Home::kCourses).size.height, 0.1);
    // An empty evaluation list: header, one 160-point placeholder row, no link.
    EXPECT_EQ(rows(other->tableView(), Home::kComments), 1);
    EXPECT_DOUBLE_EQ(other->tableView()->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(0, Home::kComments)).size.height,
                     160);
    EXPECT_FALSE(other->footerTitle(Home::kComments));
    other->footerTapped(Home::kAlbum);
    runUntilIdle();
    // The album is tab 2 for 880001, but without a courses tab it moves up to 1, so a fixed index
    // would select the wrong place.
    EXPECT_EQ(second->currentSeletedSegment(), 1);
}

TEST_F(TeacherTabsTest, SpecialtyExpansionSurvivesARefresh) {
    auto page = open("880001");
    auto home = tab<Home>(page, 0);
    ASSERT_TRUE(home);
    auto table = home->tableView();
    // Row 3 of the basic section is the specialty text, held at 44 points until it is tapped.
    EXPECT_DOUBLE_EQ(table->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(3, Home::kBasic)).size.height, 44);
    home->tableView_didSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(3, Home::kBasic));
    EXPECT_TRUE(home->expandTag);
    double expanded = TeacherDetailIdSpecialtyTableViewCell::heightForObject(home->homeModel->profile->skill);
    // Guards the sample data: if the text fitted into 44 points, the height checks could not tell
    // expanded from collapsed.
    EXPECT_GT(expanded, 44);
    EXPECT_DOUBLE_EQ(table->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(3, Home::kBasic)).size.height, expanded);
    // Holding the old model keeps its address in use, so a different pointer below proves that a
    // new model has arrived.
    auto oldModel = home->homeModel;
    NSNotificationCenter::defaultCenter()->postNotificationName(kAppTeacherDetailRefreshNotification);
    ASSERT_TRUE(runUntil([&] { return home->homeModel != oldModel; }));
    runUntilIdle();
    // The flag sits on the controller, not on the model, and must outlive the model's replacement.
    EXPECT_TRUE(home->expandTag);
    EXPECT_DOUBLE_EQ(table->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(3, Home::kBasic)).size.height, expanded);
}

TEST_F(TeacherTabsTest, TrialCourseAsksAnonymousStudentsToLogInThenRefreshes) {
    RecordingScreenMaker login(kNewLoginViewController);
    // The third argument marks the user as anonymous; CourseFlowByKind passes false for a
    // logged-in student.
    UserDefaultTool::shareInstance()->fillInfoToken("anon-1", "", true, Json());
    auto page = open("880001");
    auto home = tab<Home>(page, 0);
    ASSERT_TRUE(home);
    auto trial = home->homeModel->courses->courses[1];
    // Makes sure the sample's second course is still a trial, as another kind would take a
    // different path.
    ASSERT_TRUE(trial->isDemoCourse());
    home->courseTapped(trial);
    ASSERT_EQ(login.made().size(), 1u);
    // A successful login runs the dismiss block: every page refetches its teacher.
    login.made()[0]->dismissBlock();
    // Opening the page sent the first request; the refresh after login sends the second.
    ASSERT_TRUE(runUntil([&] { return server.requests("/teacher/showDetail3").size() == 2; }));
}

TEST_F(TeacherTabsTest, RefundPageFollowsTheMobileSiteSetting) {
    // The custom environment's mobile site, served over TLS: the page keeps its scheme.
    NSUserDefaults::standardUserDefaults()->setString("https://m.sandbox.test", "mobileUrl");
    // The setting's scheme and host are kept and only the path is added; no page has to be open
    // for this.
    EXPECT_EQ(TeacherDetailHomeViewController::refundProcessURL(), "https://m.sandbox.test/teacher/refundProcess");
}

using Courses = TeacherDetailCoursesViewController;

TEST_F(TeacherTabsTest, CoursesTabLoadsOnceAndExpandsAGroup) {
    auto page = open("880001", 1);
    auto courses = tab<Courses>(page, 1);
    ASSERT_TRUE(courses);
    ASSERT_TRUE(runUntil([&] { return courses->dataIsLoaded; }));
    runUntilIdle();
    auto sent = server.requests("/teacher/courseList");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("user_id"), "880001");
    auto table = courses->tableView();
    auto group = courses->group(Courses::kFirstGroup);
    ASSERT_TRUE(group);
    ASSERT_EQ(group->list.size(), 7u);
    // Seven courses, but a collapsed group shows three; the 37-point footer is there for groups
    // with more to show.
    EXPECT_EQ(rows(table, Courses::kFirstGroup), 3);
    EXPECT_DOUBLE_EQ(table->rectForFooterInSection(Courses::kFirstGroup).size.height, 37);
    EXPECT_EQ(rows(table, Courses::kHistory), 1);
    EXPECT_EQ(rows(table, Courses::kComments), 1);
    EXPECT_EQ(courses->commentsTitle(), "课程评价  总评价36");
    // A group of two courses has no footer.
    EXPECT_DOUBLE_EQ(table->rectForFooterInSection(Courses::kFirstGroup + 2).size.height, 0.1);

    // Drops the updates recorded while loading, so the count of one below covers the toggle alone.
    table->recordedUpdates.clear();
    courses->toggleGroup(Courses::kFirstGroup, true);
    EXPECT_EQ(rows(table, Courses::kFirstGroup), 7);
    ASSERT_EQ(table->recordedUpdates.size(), 1u);
    EXPECT_EQ(table->recordedUpdates[0].kind, "insertRows");
    // Expanding adds 7 − 3 = 4 rows, and the first new one is row 3, counted from zero. The update
    // must match the change in row count.
    EXPECT_EQ(table->recordedUpdates[0].rows.size(), 4u);
    EXPECT_EQ(table->recordedUpdates[0].rows.front().row, 3);
    EXPECT_EQ(table->recordedUpdates[0].animation, UITableViewRowAnimationTop);
    courses->toggleGroup(Courses::kFirstGroup, false);
    EXPECT_EQ(rows(table, Courses::kFirstGroup), 3);
    EXPECT_EQ(table->recordedUpdates.back().kind, "deleteRows");

    // Switching away and back sends nothing more; a refresh while off screen asks again.
    page->setCurrentSeletedSegment(0);
    page->setCurrentSeletedSegment(1);
    runUntilIdle();
    EXPECT_EQ(server.requests("/teacher/courseList").size(), 1u);
    // False stands for a tab that is off screen; viewDidAppear is then called by hand to play its
    // return.
    courses->reloadData(false);
    courses->viewDidAppear(false);
    ASSERT_TRUE(runUntil([&] { return server.requests("/teacher/courseList").size() == 2; }));
}

TEST_F(TeacherTabsTest, CourseFlowByKind) {
    RecordingScreenMaker buy(kBuyOne2OneLessonViewController);
    UserDefaultTool::shareInstance()->fillInfoToken("tok-t", "im-1", false, Json{{"number", "S1"}});
    auto page = open("880001", 1);
    auto courses = tab<Courses>(page, 1);
    ASSERT_TRUE(courses);
    ASSERT_TRUE(runUntil([&] { return courses->dataIsLoaded; }));
    // One-to-one without a page: the purchase screen, preselected on the tapped course.
    courses->courseTapped(courses->group(Courses::kFirstGroup), 1);
    // Each recorded call is a tuple with the group first and the index of the tapped course
    // second.
    ASSERT_EQ(buy.calls().size(), 1u);
    EXPECT_EQ(std::get<1>(buy.calls()[0]), 1);
    EXPECT_EQ(std::get<0>(buy.calls()[0]), courses->group(Courses::kFirstGroup));
    // A logged-in trial with a dialog: the server's alert.
    courses->courseTapped(courses->group(Courses::kFirstGroup + 1), 0);
    runUntilIdle();
    auto alerts = shownAlerts();
    // Stops the test here when no alert is shown, since back() on an empty list is undefined.
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts.back()->title, "预约试听");
    // Closes the alert so that it does not stay up after the test.
    EXPECT_TRUE(pressAlertButton("取消"));
    runUntilIdle();
}

TEST_F(TeacherTabsTest, CoursesTabShowsTheFailedViewAndReloads) {
    SandboxFault fault;
    fault.status = 500;
    // Only the first request fails, so the retry further down gets the normal reply.
    fault.times = 1;
    server.setFault("POST", "/teacher/courseList", fault);
    auto page = open("880001", 1);
    auto courses = tab<Courses>(page, 1);
    ASSERT_TRUE(courses);
    Ref<UIView> failed;
    ASSERT_TRUE(runUntil([&] {
        for (const auto& v : courses->tableView()->subviews())
            if (v->className() == "LoadFailedView") failed = v;
        return failed != nullptr;
    }));
    // A failure must clear the loading flag as well, not just show the view.
    EXPECT_FALSE(courses->dataIsLoading);
    courses->requestServer();
    ASSERT_TRUE(runUntil([&] { return courses->dataIsLoaded; }));
    // `failed` still holds the view, so a null superview means it was taken off the table.
    EXPECT_EQ(failed->superview(), nullptr);
}

using Album = TeacherDetailAlbumViewController;

TEST_F(TeacherTabsTest, AlbumCountsPicturesAheadOfTheTappedItem) {
    auto page = open("880001", 2);
    auto album = tab<Album>(page, 2);
    ASSERT_TRUE(album);
    ASSERT_TRUE(runUntil([&] { return album->data.size() == 5; }));
    // video, picture, video, picture, picture
    EXPECT_EQ(album->startIndex, 2);
    EXPECT_EQ(album->photos.size(), 3u);
    EXPECT_EQ(album->thumbs.size(), 3u);
    EXPECT_EQ(album->browserIndexForItem(1), 0);  // row − videos would be −1
    // The index is the number of pictures before the item: item 3 follows the picture at item 1,
    // giving 1, and item 4 follows those at 1 and 3, giving 2.
    EXPECT_EQ(album->browserIndexForItem(3), 1);
    EXPECT_EQ(album->browserIndexForItem(4), 2);
    // A second fetch replaces the pictures rather than adding to them.
    album->reloadData(true);
    // The log counts requests, not handled replies, so the idle run comes before the pictures are
    // counted.
    ASSERT_TRUE(runUntil([&] { return server.requests("/teacher/mediaList").size() == 2; }));
    runUntilIdle();
    // Appending would have made six pictures; the grid likewise stays at two videos plus three
    // pictures.
    EXPECT_EQ(album->photos.size(), 3u);
    EXPECT_EQ(album->collectionView()->numberOfItemsInSection(0), 5);
}

}  // namespace
