// A course's evaluations in the running app: the course page opened by its link from the home
// tab, the summary in its "详情" tab, the form that "发表评价" opens with the editor above the
// keyboard, the send and the refresh; and the "评价" tab's list of the course, against the sandbox.

#include <gtest/gtest.h>

#include "evaluation/List/VideoCourseCommentViewController.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "routing/VXSURLScheme.h"
#include "tests/AppScenarioTest.h"
#include "ui/base/popups/EditingTextPopView.h"
#include "video/course/VideoCouresSummaryViewController.h"
#include "video/course/VideoCourseViewController.h"

namespace {

class VideoEvaluationAppTest : public AppScenarioTest {
protected:
    Ref<VideoCourseViewController> page;

    void SetUp() override {
        AppScenarioTest::SetUp();
        UserDefaultTool::shareInstance()->fillInfoToken("tok-video-eval", "im-tok", false,
                                                        Json{{"number", "1001"}, {"name", "小明"}});
        launchApp();
    }
    void TearDown() override {
        if (page) page->playerVC->clearPlayer();
        page.reset();
        AppScenarioTest::TearDown();
    }
    void openCourse(const std::string& number) {
        auto home = tabStack(0);
        VXSURLScheme::sendTotarget_handleWithUrl(home->viewControllers().front(),
                                                 "diziruzeziv://o.c?a=video_course&number=" + number);
        ASSERT_TRUE(runUntil([&] {
            page = cast<VideoCourseViewController>(home->topViewController());
            return page && page->courseModel() && page->summaryVC->evaluateStatusView;
        }));
        settle();
        layout();
    }
    Ref<VideoEvaluateStatusView> summaryView() const { return page->summaryVC->evaluateStatusView; }
};

TEST_F(VideoEvaluationAppTest, AJoinedStudentWritesAnEvaluationFromTheSummary) {
    openCourse("700");
    // A free course the student joined, nobody has evaluated yet: the title and the button alone.
    EXPECT_EQ(summaryView()->evaluationState(), 2);
    EXPECT_EQ(summaryView()->label1->text(), "暂无评价");
    ASSERT_TRUE(tap(summaryView()->evaluateButton));
    ASSERT_TRUE(page->evaluateView);
    advance(0.5);
    runUntilIdle();
    auto form = page->evaluateView;
    EXPECT_EQ(form->frame().origin.y, CGRectGetMaxY(page->playerVC->view()->frame()));
    EXPECT_EQ(form->frame().size.height, page->view()->bounds().size.height - form->frame().origin.y);

    // The text area opens the editor, which takes the focus a moment later and sits on the keyboard.
    ASSERT_TRUE(tap(form->scroView));
    ASSERT_TRUE(page->editinView);
    EXPECT_TRUE(page->editinView->isHidden());
    advance(0.25);
    runUntilIdle();
    auto editor = page->editinView;
    ASSERT_TRUE(editor->textView->textView()->isFirstResponder());
    EXPECT_FALSE(editor->isHidden());
    EXPECT_EQ(CGRectGetMaxY(editor->frame()), page->view()->bounds().size.height - UIKeyboard::kHeight);
    const std::string text = "分数的意义讲得很清楚，例题由浅入深，孩子看完就会做题了。";
    editor->textView->textView()->insertText(text);
    ASSERT_TRUE(tap(editor->sendButton));
    EXPECT_FALSE(page->editinView);
    EXPECT_EQ(form->textView()->text(), text);

    // Four stars, anonymous, sent: the server gets the course's evaluation and the form goes.
    const CGRect bar = form->allStarBar->convertRect(form->allStarBar->bounds(), nullptr);
    tapAt(CGPointMake(bar.origin.x + form->allStarBar->starWidth * 3.5, CGRectGetMidY(bar)));
    EXPECT_EQ(form->allStarBar->starNumber(), 4);
    ASSERT_TRUE(tap(form->anonymityBtn));
    const size_t details = server.requests("/video_course/detail").size();
    ASSERT_TRUE(tap(form->doneBtn));
    ASSERT_TRUE(runUntil([&] { return server.requests("/video_course/detail").size() > details; }));
    settle();
    auto sent = server.requests("/comment/addComment");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("course_number"), "700");
    EXPECT_EQ(sent[0].field("info"), text);
    EXPECT_EQ(sent[0].field("score"), "4");
    EXPECT_EQ(sent[0].field("anonymous"), "1");
    EXPECT_EQ(form->superview(), nullptr);
}

// A landscape turn while writing takes the form and the editor away; the page is left as it was.
TEST_F(VideoEvaluationAppTest, TurningToLandscapeTakesTheFormAway) {
    openCourse("700");
    ASSERT_TRUE(tap(summaryView()->evaluateButton));
    advance(0.5);
    runUntilIdle();
    ASSERT_TRUE(tap(page->evaluateView->scroView));
    advance(0.25);
    runUntilIdle();
    auto form = page->evaluateView;
    ASSERT_TRUE(page->editinView);
    rotate(UIDeviceOrientationLandscapeLeft);
    runUntilIdle();
    EXPECT_FALSE(page->evaluateView);
    EXPECT_FALSE(page->editinView);
    EXPECT_EQ(form->superview(), nullptr);
    EXPECT_FALSE(UIKeyboard::shared()->isVisible());
    rotate(UIDeviceOrientationPortrait);
    runUntilIdle();
}

TEST_F(VideoEvaluationAppTest, ACourseNotJoinedShowsItsEvaluatorsAndTheEvaluationTabListsThem) {
    openCourse("705");
    // Free, not joined, three evaluations: the stars, the count and the hint to join.
    EXPECT_EQ(summaryView()->evaluationState(), 1);
    EXPECT_EQ(summaryView()->label1->text(), "课程评价");
    EXPECT_EQ(summaryView()->evaluateCountLabel->text(), "3人评价");
    EXPECT_EQ(summaryView()->score->text(), "4.3");
    EXPECT_FALSE(summaryView()->bottomView->isHidden());
    EXPECT_TRUE(summaryView()->evaluateButton->isHidden());
    EXPECT_EQ(summaryView()->btns.size(), 3u);
    EXPECT_EQ(summaryView()->frame().size.height, VideoEvaluateStatusView::heightForModel(summaryView()->model()));

    // The tab's own button (the evaluation page beside it has a "评价" title of its own).
    Ref<UIButton> tab;
    for (auto& b : findViewsOfClass<UIButton>(page->pageVC->headScrollView))
        if (b->currentTitle() == "评价") tab = b;
    ASSERT_TRUE(tab);
    ASSERT_TRUE(tap(tab));
    ASSERT_TRUE(runUntil([&] { return !server.requests("/comment/getTeacherCommentByCourse").empty(); }));
    settle();
    auto list = cast<VideoCourseCommentViewController>(page->commentVC);
    ASSERT_TRUE(list);
    EXPECT_EQ(server.requests("/comment/getTeacherCommentByCourse").back().field("course_number"), "705");
    EXPECT_EQ(list->commentList.size(), 3u);
    EXPECT_EQ(list->countLabel->text(), "3人评价");
    EXPECT_TRUE(findViewByText("比和比例讲得特别清楚，每个例题都带着画图，孩子一看就懂。"));
}

}  // namespace
