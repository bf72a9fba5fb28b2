// The video-course tab read from the teacher record: rows from `video_course`, the list sized
// below the host's bars, and the web pages a row and its button open.
#include <gtest/gtest.h>

#include "order/buy/ReserveLessonVideoViewController.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "routing/BaseWebViewController.h"

namespace {

// With courses, the first entry carries every field including a button and the second only url,
// title and course_items_count, so one record covers a full and a sparse row. Without them the
// `video_course` key is absent, not an empty array.
Json videoTeacher(bool withCourses) {
    Json t = {{"number", "880001"}, {"name", "王老师"}};
    if (withCourses)
        t["video_course"] = Json::array(
            {{{"url", "https://m.example.test/video/31"},
              {"title", "初中数学几何精讲"},
              {"free_tips", "2节免费"},
              {"course_items_count", "24"},
              {"expire_desc", "有效期365天"},
              {"student_count_desc", "1280人已学"},
              {"button", {{"name", "立即报名"}, {"url", "https://m.example.test/video/31/buy"}, {"type", "buy"}}}},
             {{"url", "https://m.example.test/video/32"}, {"title", "中考数学压轴题"}, {"course_items_count", "12"}}});
    return t;
}

class ReserveLessonVideoTest : public UIKitTest {
protected:
    // The plain root stays at the bottom of the stack, so a test can pop the tab and push another
    // one.
    void SetUp() override {
        UIKitTest::SetUp();
        root = make<UIViewController>();
        nav = make<UINavigationController>(root);
        showWindow(nav);
    }
    // The record and the flag are set before the push, so they are in place when the stack shows
    // the screen. The idle run and the layout pass come before the return because the tests read
    // frames and cells straight away.
    Ref<ReserveLessonVideoViewController> push(bool withCourses, bool twoType) {
        auto tab = make<ReserveLessonVideoViewController>();
        tab->teacherModel = TeacherModel::initWithDic(videoTeacher(withCourses));
        tab->isTwoType = twoType;
        nav->pushViewController(tab, false);
        runUntilIdle();
        layout();
        return tab;
    }
    // Null when the top screen is of another class, so the callers assert the result before they
    // read its url.
    Ref<BaseWebViewController> topWebPage() const {
        return std::dynamic_pointer_cast<BaseWebViewController>(nav->topViewController());
    }
    Ref<UIViewController> root;
    Ref<UINavigationController> nav;
};

TEST_F(ReserveLessonVideoTest, ListsTheRecordsCoursesBelowTheHostsBars) {
    auto two = push(true, true);
    const double viewHeight = two->view()->frame().size.height;
    // Two kinds of course cost the list 64 + 48 = 112 points, a single kind only 64: in a view 667
    // high that leaves 555 and 603.
    EXPECT_EQ(two->tableView()->frame().size.height, viewHeight - 64 - 48);
    EXPECT_EQ(two->tableView()->numberOfRowsInSection(0), 2);
    ASSERT_TRUE(two->titleLabel);
    EXPECT_EQ(two->titleLabel->text(), "购买课时");
    // Either no bar at all or a hidden one passes.
    EXPECT_TRUE(!two->customNavBar || two->customNavBar->isHidden());
    auto row = std::dynamic_pointer_cast<TeacherDetailsAllVideoCourseTableViewCell>(
        two->tableView()->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->frame().size.height, 140);
    EXPECT_EQ(row->courseNameLabel->text(), "初中数学几何精讲");
    EXPECT_EQ(row->statusBtn->titleForState(UIControlStateNormal), "立即报名");

    // The first tab leaves before the second comes, so both are measured directly above the root
    // and viewHeight holds for both.
    nav->popViewControllerAnimated(false);
    auto one = push(false, false);  // no courses: an empty list, no placeholder
    EXPECT_EQ(one->tableView()->frame().size.height, viewHeight - 64);
    EXPECT_EQ(one->tableView()->numberOfRowsInSection(0), 0);
}

TEST_F(ReserveLessonVideoTest, ARowOpensTheCourseAndItsButtonTheButtonsPage) {
    auto tab = push(true, false);
    // Row 1 is the course without a button, so its page can only come from the course's own url
    // and title.
    tab->tableView_didSelectRowAtIndexPath(tab->tableView(), NSIndexPath::indexPathForRow(1, 0));
    runUntilIdle();
    auto web = topWebPage();
    ASSERT_TRUE(web);
    EXPECT_EQ(web->url(), "https://m.example.test/video/32");
    EXPECT_EQ(web->name(), "中考数学压轴题");
    EXPECT_TRUE(web->hideBackgroundTitle());
    // Back to the tab first; otherwise topWebPage() could find this page again and the button's
    // check would not prove a new push.
    nav->popViewControllerAnimated(false);
    runUntilIdle();

    auto row = std::dynamic_pointer_cast<TeacherDetailsAllVideoCourseTableViewCell>(
        tab->tableView()->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(row);
    // Row 0 has two addresses, its own and the button's. The ending /buy and the button's name as
    // the page's name show that the button's pair was used.
    row->pushNext();
    runUntilIdle();
    web = topWebPage();
    ASSERT_TRUE(web);
    EXPECT_EQ(web->url(), "https://m.example.test/video/31/buy");
    EXPECT_EQ(web->name(), "立即报名");
}

}  // namespace
