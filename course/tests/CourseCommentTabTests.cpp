// The course detail's evaluation pages against the sandbox: the class course's evaluations tab
// loads on its first appearance only, fills its teacher selector once and restarts from page 1
// for a chosen teacher; the first-teacher page asks nothing for a course without teachers; the
// early page embeds the teacher list once.

#include "course/detail/CourseDetailCViewController.h"
#include "course/detail/CourseDetailCommentTeacherViewController.h"
#include "course/detail/CourseDetailCommentViewController.h"
#include "course/CourseScreens.h"
#include "evaluation/EvaluationScreens.h"
#include "course/tests/CourseDetailFixture.h"
#include "evaluation/List/TeacherCommentListViewController.h"
#include "platform/net/HTTPClient.h"

namespace {

class CourseCommentTabTest : public CourseDetailTest {
protected:
    size_t asked() { return server.requests("/comment/teacherComment2").size(); }
    void settle() {
        ASSERT_TRUE(runUntil([] { return HTTPClient::sharedClient()->activeCount() == 0; }));
        runUntilIdle();
        advance(0.5);
        runUntilIdle();
    }
    SandboxRequest last() { return server.requests("/comment/teacherComment2").back(); }
};

TEST_F(CourseCommentTabTest, theEvaluationsTabLoadsOnceAndRestartsForAChosenTeacher) {
    registerCourseScreens();  // the real tab instead of the fixture's stand-in
    auto page = open("C2001");
    ASSERT_EQ(page->viewControllers.size(), 3u);
    auto tab = std::dynamic_pointer_cast<CourseDetailCommentViewController>(page->viewControllers[2]);
    ASSERT_TRUE(tab);
    EXPECT_TRUE(tab->needShowTeacherList);
    EXPECT_EQ(asked(), 0u);  // nothing until the tab is shown

    page->selectedIndex(2, false);
    advance(0.3);
    settle();
    ASSERT_EQ(asked(), 1u);
    EXPECT_EQ(last().field("course_number"), "C2001");
    EXPECT_EQ(last().field("teacher_number"), "");
    EXPECT_EQ(last().field("next_cursor"), "1");
    EXPECT_EQ(tab->commentList.size(), 10u);  // 13 evaluations of the course, ten a page
    EXPECT_EQ(tab->getScrollView(), std::static_pointer_cast<UIScrollView>(tab->tableView()));
    ASSERT_TRUE(tab->selectItemControl);
    ASSERT_EQ(tab->selectItemControl->titleArray().value_or(std::vector<std::string>{}).size(), 3u);

    // Leaving and coming back does not reload.
    page->selectedIndex(0, false);
    advance(0.3);
    page->selectedIndex(2, false);
    advance(0.3);
    settle();
    EXPECT_EQ(asked(), 1u);

    // Load more, then a teacher: page 1 again, for that teacher only; the selector is kept.
    tab->refreshViewViewDidStartLoading(tab->tableView());
    settle();
    EXPECT_EQ(last().field("next_cursor"), "2");
    EXPECT_EQ(tab->commentList.size(), 13u);
    layout();
    tap(tab->selectItemControl->scrollView()->viewWithTag(SelectItemControl::kItemTagBase + 1));
    settle();
    EXPECT_EQ(last().field("teacher_number"), jsonText(tab->teachersList[1], "number"));
    EXPECT_EQ(last().field("next_cursor"), "1");
    for (const auto& c : tab->commentList) EXPECT_EQ(c->comment_id.has_value(), true);
    EXPECT_LT(tab->commentList.size(), 13u);
    EXPECT_EQ(tab->selectItemControl->titleArray().value_or(std::vector<std::string>{}).size(), 3u);
    EXPECT_EQ(tab->selectItemControl->selectedIndex, 1u);
}

TEST_F(CourseCommentTabTest, theFirstTeachersPageAsksOnceAndNothingWithoutTeachers) {
    struct Case {
        const char* course;
        size_t requests;
    };
    for (const Case& c :
         {Case{R"({"course_info": {"number": "C2009"}, "teachers_info": []})", 0},
          Case{R"({"course_info": {"number": "C2001"}, "teachers_info": [{"number": "880003", "name": "李"}]})", 1}}) {
        SCOPED_TRACE(c.course);
        const size_t before = asked();
        auto tab = make<CourseDetailCommentTeacherViewController>();
        tab->setCourseDetailModel(model(c.course));
        nav->pushViewController(tab, false);
        runUntilIdle();
        for (int i = 0; i < 2; ++i) {
            tab->courseDetailViewDidAppeared();
            settle();
        }
        EXPECT_EQ(asked() - before, c.requests);
        if (c.requests) {
            EXPECT_EQ(last().field("teacher_number"), "880003");
        }
        nav->popViewControllerAnimated(false);
        runUntilIdle();
    }
}

TEST_F(CourseCommentTabTest, theEarlyPageEmbedsTheTeacherListOnce) {
    registerEvaluationScreens();  // the teacher list it embeds
    auto tab = make<CourseDetailCViewController>();
    nav->pushViewController(tab, false);
    runUntilIdle();
    tab->courseDetailViewDidAppeared();
    tab->courseDetailViewDidAppeared();
    ASSERT_EQ(tab->childViewControllers().size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<TeacherCommentListViewController>(tab->childViewControllers()[0]));
    EXPECT_EQ(tab->view()->subviews().size(), 1u);
    // Its own list is made when asked for and never shown.
    auto own = tab->getScrollView();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->superview(), nullptr);
    nav->popViewControllerAnimated(false);
    runUntilIdle();
}

}  // namespace
