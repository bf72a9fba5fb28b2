// A teacher's evaluation list against the sandbox: the first page with its HUD, load-more,
// the tag and course-type filters starting again from page 1, the failed state and its reload,
// the host screen and its maker.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/Base/UserDefaultTool.h"
#include "evaluation/EvaluationScreens.h"
#include "evaluation/List/TeacherCommentListViewController.h"
#include "evaluation/List/VideoCourseCommentViewController.h"
#include "network/testing/SandboxUIKitTest.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/net/HTTPClient.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"

namespace {

class CommentListTest : public SandboxUIKitTest {
protected:
    void releaseScreens() override { list.reset(); }
    Ref<TeacherCommentListChildViewController> show(const std::string& teacher) {
        list = make<TeacherCommentListChildViewController>();
        list->setTeacher_id(teacher);
        showWindow(list);
        advance(0.2);  // the list asks 0.1 s after it appears
        return list;
    }
    // Runs until a reply has been read and drawn.
    void settle(size_t requests) {
        ASSERT_TRUE(runUntil([&] { return server.requests("/comment/teacherComment2").size() >= requests; }));
        waitForRequests();
    }
    std::string lastField(const std::string& name) {
        auto all = server.requests("/comment/teacherComment2");
        return all.empty() ? "" : all.back().field(name);
    }

    Ref<TeacherCommentListChildViewController> list;
};

TEST_F(CommentListTest, pagesFiltersAndSegmentsEachStartAgainFromTheFirstPage) {
    show("880001");  // nine evaluations: one page of them
    settle(1);
    EXPECT_EQ(lastField("teacher_number"), "880001");
    EXPECT_EQ(lastField("comment_type"), "0");
    EXPECT_EQ(lastField("next_cursor"), "1");
    EXPECT_TRUE(CustomProgressHUD::allHUDsForView(list->view()).empty());
    EXPECT_EQ(list->commentList.size(), 9u);
    ASSERT_FALSE(list->resultDic().is_null());
    EXPECT_EQ(list->segmentControl->btnArray().size(), 4u);
    ASSERT_EQ(list->tagButtons.size(), 2u);
    EXPECT_NE(findViewByText("讲解清晰(5)", list->view()), nullptr);

    // A course type narrows the list: one-to-one lessons of this teacher only, tags rebuilt.
    tap(list->segmentControl->btnAtIndex(1));
    settle(2);
    EXPECT_EQ(lastField("comment_type"), "1");
    EXPECT_EQ(lastField("next_cursor"), "1");
    EXPECT_EQ(list->commentList.size(), 4u);
    for (const auto& c : list->commentList) EXPECT_EQ(c->course_type.value_or(""), "1");

    // A tag narrows it further, again from page 1.
    list->tagButtons[1]->sendActionsForControlEvents(UIControlEventTouchUpInside);
    settle(3);
    EXPECT_EQ(lastField("comment_tag"), "2");
    EXPECT_EQ(lastField("next_cursor"), "1");
    EXPECT_EQ(lastField("comment_type"), "1");
    EXPECT_EQ(list->commentList.size(), 2u);
}

TEST_F(CommentListTest, allEvaluationsComeInPagesAndTheLastPageEndsLoadMore) {
    show("");  // no teacher: every evaluation, 25 in pages of 10
    settle(1);
    EXPECT_EQ(list->commentList.size(), 10u);
    EXPECT_TRUE(list->tableView()->canEnableLoadMore());
    for (size_t page = 2; page <= 3; ++page) {
        list->refreshViewViewDidStartLoading(list->tableView());
        settle(page);
        EXPECT_EQ(lastField("next_cursor"), std::to_string(page));
        // No HUD over a further page.
        EXPECT_TRUE(CustomProgressHUD::allHUDsForView(list->view()).empty());
    }
    EXPECT_EQ(list->commentList.size(), 25u);
    EXPECT_FALSE(list->tableView()->canEnableLoadMore());
    EXPECT_EQ(list->commentList.front()->comment_id.value_or(""), "CM001");
    EXPECT_EQ(list->commentList.back()->comment_id.value_or(""), "CM025");

    // Pull to refresh replaces the list with page 1.
    list->refreshViewDidStartRefreshing(list->tableView());
    settle(4);
    EXPECT_EQ(lastField("next_cursor"), "1");
    EXPECT_EQ(list->commentList.size(), 10u);
}

TEST_F(CommentListTest, anUnreachableServerShowsTheFailedViewWhoseReloadStartsOver) {
    const std::string base = server.baseURL();
    NSUserDefaults::standardUserDefaults()->setString("http://127.0.0.1:1", "baseUrl");
    show("880001");
    runUntil([&] { return !LoadFailedView::allHUDsForView(list->view()).empty(); });
    EXPECT_TRUE(CustomProgressHUD::allHUDsForView(list->view()).empty());
    EXPECT_TRUE(list->resultDic().is_null());

    NSUserDefaults::standardUserDefaults()->setString(base, "baseUrl");
    auto failed = LoadFailedView::allHUDsForView(list->view()).front();
    ASSERT_TRUE(failed->reloadBlock);
    failed->reloadBlock();
    settle(1);
    EXPECT_TRUE(LoadFailedView::allHUDsForView(list->view()).empty());
    EXPECT_EQ(list->commentList.size(), 9u);
}

TEST_F(CommentListTest, theHostScreenIsMadeByNameAndHostsTheTeachersList) {
    registerEvaluationScreens();
    auto page = kTeacherCommentListViewController.makeAs<TeacherCommentListViewController>(std::optional<std::string>("880003"));
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->hidesBottomBarWhenPushed);
    auto nav = make<BaseNavigationController>(std::static_pointer_cast<UIViewController>(page));
    showWindow(nav);
    advance(0.2);
    settle(1);
    EXPECT_EQ(lastField("teacher_number"), "880003");
    ASSERT_TRUE(page->child);
    EXPECT_EQ(page->child->commentList.size(), 8u);
    EXPECT_EQ(page->getRightBarButtonItems().size(), 1u);
    EXPECT_NE(findViewByText("评价"), nullptr);
    // Nothing the signed-in student may evaluate yet: the toast, no screen.
    UserDefaultTool::shareInstance()->fillInfoToken("tok-e", "im-e", false, Json{{"number", "S1"}});
    page->commentBtnPressed();
    runUntilIdle();
    EXPECT_NE(findViewByText("完成课程学习才能评价噢"), nullptr);
}

// The score header for the replies it may get, and the fixed course-kind segments: each sends its
// own comment_type (and always an empty course_number), the selected one sends nothing.
TEST_F(CommentListTest, theScoreHeaderAndTheFixedSegments) {
    struct Case {
        const char* additional;
        const char* score;        // the average's label ("" when hidden)
        const char* placeholder;  // "" when hidden
        bool stars;
        const char* fiveCount;
        double fiveShare;
    } cases[] = {
        {R"({"user_total_number": "12", "average": "4.5",
             "total_score": {"five": "9", "five_rate": 0.75, "one": "3", "one_rate": 0.25}})",
         "4.5分", "", true, "9", 0.75},
        {R"({"user_total_number": "12", "average": "0"})", "暂无评分", "", false, "0", 0},
        {R"({"user_total_number": "0", "average": "4.0"})", "", "暂无评分", false, "0", 0},
    };
    std::string additional;
    server.route("POST", "/comment/teacherComment2", [&additional](const SandboxRequest&) {
        return SandboxReply::json(
            R"({"code":1,"message":"","result":{"comment_list":[],"has_more":0,"next_cursor":2,"additional":)" + additional +
            "}}");
    });
    size_t sent = 0;
    for (const auto& c : cases) {
        additional = c.additional;
        if (!list) {
            show("880001");
        } else {
            list->resetPaging();
            list->requestServer();
        }
        settle(++sent);
        EXPECT_EQ(list->goodRateLabel->isHidden() ? "" : list->goodRateLabel->text(), std::string(c.score)) << c.additional;
        auto placeholder = list->noRateLabel();
        EXPECT_EQ(placeholder->isHidden() ? "" : placeholder->text(), std::string(c.placeholder)) << c.additional;
        EXPECT_EQ(!list->rateImgView->isHidden(), c.stars) << c.additional;
        auto five = std::dynamic_pointer_cast<StarRateIProgressView>(
            list->headContentView->viewWithTag(TeacherCommentListChildViewController::kFirstBarTag));
        ASSERT_TRUE(five);
        EXPECT_EQ(five->deLabel->text(), "5星");
        EXPECT_EQ(five->countLabel->text(), c.fiveCount) << c.additional;
        EXPECT_DOUBLE_EQ(five->progress->progress(), c.fiveShare) << c.additional;
    }
    EXPECT_FLOAT_EQ(list->rateImgView->score(), 4.5f);  // kept from the reply that had a score
    const auto fields = server.requests("/comment/teacherComment2").back().fields;
    EXPECT_TRUE(
        std::any_of(fields.begin(), fields.end(), [](const auto& f) { return f.first == "course_number" && f.second.empty(); }));

    struct Tap {
        long index;
        const char* sends;
    } taps[] = {{2, "3"}, {3, "4"}, {1, "1"}, {0, "0"}};
    for (const auto& t : taps) {
        tap(list->segmentControl->btnAtIndex(t.index));
        settle(++sent);
        EXPECT_EQ(lastField("comment_type"), t.sends);
        EXPECT_EQ(lastField("next_cursor"), "1");
    }
    tap(list->segmentControl->btnAtIndex(0));  // the selected one
    runUntilIdle();
    EXPECT_EQ(server.requests("/comment/teacherComment2").size(), sent);
}

// A video course's evaluation page from the app's registration: the header's stars, average and
// count, and the page's own empty state (free course: state 0) when nobody has evaluated yet.
TEST_F(CommentListTest, aVideoCoursesPageShowsItsSummaryOrItsEmptyState) {
    registerEvaluationScreens();
    struct Case {
        const char* number;
        const char* average;
        const char* count;
        size_t rows;
        bool emptyState;
    } cases[] = {{"16030552326", "4.5", "2人评价", 2, false}, {"700", "0.0", "0人评价", 0, true}};
    for (const auto& c : cases) {
        auto page =
            kVideoCourseCommentViewController.makeAs<VideoCourseCommentViewController>(std::optional<std::string>(c.number));
        ASSERT_TRUE(page);
        showWindow(page);
        advance(0.2);
        ASSERT_TRUE(runUntil([&] {
            return !server.requests("/comment/getTeacherCommentByCourse").empty() &&
                   HTTPClient::sharedClient()->activeCount() == 0;
        }));
        runUntilIdle();
        EXPECT_EQ(server.requests("/comment/getTeacherCommentByCourse").back().field("course_number"), c.number);
        EXPECT_EQ(page->averageLabel->text(), c.average);
        EXPECT_EQ(page->countLabel->text(), c.count);
        EXPECT_EQ(page->commentList.size(), c.rows);
        EXPECT_EQ(page->noEvaluateView != nullptr, c.emptyState) << c.number;
        if (page->noEvaluateView) {
            EXPECT_EQ(page->noEvaluateView->noEvaluationState(), 0);
            EXPECT_NE(findViewByText("暂无评价"), nullptr);
        }
        server.clearRequests();
    }
}

}  // namespace
