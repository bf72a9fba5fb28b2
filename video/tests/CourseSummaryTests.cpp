// The course page's "详情" tab over the sandbox's course: the title row with the price or without
// it once the course is the user's, the introduction with its tags and validity, the teacher row
// opening the teacher's page; and the tag lines, the title wrap and the sex icon as tables.

#include <gtest/gtest.h>

#include "platform/uikit/UIScreen.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "routing/RoutingScreens.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/testing/RecordingScreenMaker.h"
#include "video/VideoScreens.h"
#include "video/course/VideoCouresSummaryViewController.h"
#include "video/course/VideoCourseModels.h"
#include "video/course/VideoCourseViewController.h"
#include "video/course/VideoLessonListViewController.h"
#include "video/course/views/VideoCourseSummaryRows.h"
#include "video/course/views/VideoCourseTitleCell.h"
#include "video/tests/CoursePageFixture.h"
#include "video/player/PKMoviePlayerController.h"

namespace {

// These tests open the course page by its number, which waits for both the course and its lessons,
// then select tab 0 and let pending work finish. From there they read the cells and labels under
// page->summaryVC directly, and follow two rows out of the tab: the teacher row to a pushed
// screen, the evaluation row to another tab of the same page. The last test needs no page, because
// the tag, title and icon rules are free functions and static methods.
class CourseSummaryTest : public CoursePageTest {
protected:
    void openSummary(const std::string& number) {
        open(number);
        page->selectTab(0);
        runUntilIdle();
    }
};

TEST_F(CourseSummaryTest, TheSummaryShowsTheCourseAndItsTeacherOpensTheTeacherPage) {
    openSummary("701");
    auto summary = page->summaryVC;
    // Ads without related courses: the ad banner is section 3, 60 high.
    ASSERT_EQ(summary->tableView->numberOfSections(), 4);
    EXPECT_EQ(summary->tableView->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 3)).size.height, 60);
    EXPECT_TRUE(findViewByText("初中物理 力学入门"));
    EXPECT_TRUE(findViewByText("￥99"));
    EXPECT_TRUE(findViewByText("课程简介"));
    auto description = findViewsOfClass<VideoCourseDescriptionCell>(summary->view());
    ASSERT_EQ(description.size(), 1u);
    // The "?" stands for a missing introduction, so an empty label can't match an absent value and
    // pass.
    EXPECT_EQ(description[0]->desLabel->text(), summary->videoCourseModel()->introduce.value_or("?"));
    auto teacher = findViewsOfClass<VideoCourseTeacherCell>(summary->view());
    ASSERT_EQ(teacher.size(), 1u);
    ASSERT_TRUE(summary->videoCourseModel()->teacherModel);
    EXPECT_EQ(teacher[0]->nameLabel->text(), summary->videoCourseModel()->teacherModel->name.value_or("?"));
    EXPECT_FALSE(summary->courseIsOwned());

    // The recorder has to be in place before the tap, so that the screen made for this key is the
    // one it keeps. Its calls hold the arguments as a tuple, here the teacher's number and 0, and
    // made() gives the controller to compare with the top of the stack.
    RecordingScreenMaker teacherPage(kTeacherDetailsAViewController);
    ASSERT_TRUE(tap(teacher[0]));
    ASSERT_EQ(teacherPage.calls().size(), 1u);
    EXPECT_EQ(std::get<0>(teacherPage.calls()[0]), "883204");
    EXPECT_EQ(std::get<1>(teacherPage.calls()[0]), 0);
    advance(0.5);
    runUntilIdle();
    EXPECT_EQ(nav->topViewController(), teacherPage.made()[0]);
}

TEST_F(CourseSummaryTest, TheEvaluationRowShowsTheSummaryAndOpensTheEvaluationTab) {
    openSummary("705");
    auto summary = page->summaryVC;
    ASSERT_EQ(summary->tableView->numberOfSections(), 3);
    // A table has cells only for rows on screen, so the row is scrolled to the top before its cell
    // is asked for.
    summary->tableView->scrollToRowAtIndexPath(NSIndexPath(0, 2), UITableViewScrollPositionTop, false);
    runUntilIdle();
    ASSERT_TRUE(summary->evaluateStatusView);
    EXPECT_EQ(summary->evaluateStatusView->superview(),
              summary->tableView->cellForRowAtIndexPath(NSIndexPath(0, 2))->contentView());
    EXPECT_EQ(summary->evaluateStatusView->frame().origin.y, 10);
    // The selection is sent straight to the delegate method, so this checks what the row does, not
    // its touch handling.
    summary->tableView_didSelectRowAtIndexPath(summary->tableView, NSIndexPath(0, 2));
    advance(0.5);
    runUntilIdle();
    EXPECT_EQ(page->pageVC->selectIndex(), 2);
}

TEST_F(CourseSummaryTest, AJoinedFreeCourseHidesItsPrice) {
    openSummary("700");
    EXPECT_TRUE(page->summaryVC->courseIsOwned());
    EXPECT_FALSE(findViewByText("免费"));
    // The title proves the row was drawn, so the missing price isn't just an empty page.
    EXPECT_TRUE(findViewByText("五年级数学 分数专题"));
}

TEST_F(CourseSummaryTest, TheTitleRowIsTheTitleCellUnderItsBand) {
    openSummary("701");
    const CGFloat w = UIScreen::mainScreen()->bounds().size.width;
    auto rows = findViewsOfClass<VideoCourseTitleCell>(page->summaryVC->view());
    ASSERT_EQ(rows.size(), 1u);
    auto row = rows[0];
    EXPECT_EQ(row->titleLabel->text(), "初中物理 力学入门");
    EXPECT_EQ(row->priceLabel->text(), "￥99");
    EXPECT_FALSE(row->priceLabel->isHidden());
    // A one-line title: the row's own places of the price and the line.
    EXPECT_TRUE(CGRectEqualToRect(row->titleLabel->frame(), CGRectMake(15, 25, w - 90, 18)));
    // On a 375-wide screen the title runs from 15 to 300, and the price takes 300 to 365, leaving
    // 10 at the right edge.
    EXPECT_TRUE(CGRectEqualToRect(row->priceLabel->frame(), CGRectMake(w - 75, 28, 65, 15)));
    EXPECT_TRUE(CGRectEqualToRect(row->lineView->frame(), CGRectMake(15, 54, w - 15, 0.5)));
    EXPECT_EQ(row->frame().size.height, 55);
}

TEST(CourseSummaryRules, TagLinesTitleWrapAndSexIcons) {
    CGFloat w = UIScreen::mainScreen()->bounds().size.width;
    EXPECT_EQ(VideoCourseTagView::getHeightWithString(std::nullopt), 23);
    EXPECT_EQ(VideoCourseTagView::getHeightWithString(std::string("数学,五年级,分数")), 23);
    // One tag wider than the line starts on the second line.
    EXPECT_EQ(VideoCourseTagView::getHeightWithString(std::string(200, 'W')), 51);
    auto tags = make<VideoCourseTagView>(CGRectZero);
    // The empty piece between the two commas still counts as a tag: three tags, the middle one
    // only 10 wide, all on one line.
    tags->loadTagViewWithString(std::string("数学,,分数"));
    ASSERT_EQ(tags->tagList().size(), 3u);
    EXPECT_EQ(tags->subviews()[1]->frame().size.width, 10);
    EXPECT_EQ(tags->frame().size.height, 23);

    struct Case {
        CGFloat textWidth;
        bool owned;
        bool wraps;
        CGFloat width;
        bool price;
    };
    // The title has w - 90 beside a price and w - 30 without one. At w = 375 a text of 286 is over
    // 285 and wraps beside the price, but fits the 345 of an owned course; 346 wraps there too.
    const Case cases[] = {{100, false, false, w - 90, true},
                          {w - 89, false, true, w - 90, true},
                          {w - 89, true, false, w - 30, false},
                          {w - 29, true, true, w - 30, false}};
    for (auto& c : cases) {
        auto layout = videoCourseTitleLayout(c.textWidth, w, c.owned);
        EXPECT_EQ(layout.wraps, c.wraps) << c.textWidth;
        EXPECT_EQ(layout.titleWidth, c.width);
        EXPECT_EQ(layout.priceShown, c.price);
        // Wrapping makes the row 25 higher, 80 instead of 55.
        EXPECT_EQ(layout.rowHeight(), c.wraps ? 80 : 55);
    }
    EXPECT_EQ(VideoCourseTeacherSexImageName(std::string("0")), "ic_detail_woman_color_n.png");
    EXPECT_EQ(VideoCourseTeacherSexImageName(std::string("1")), "ic_detail_man_color_n.png");
    // Any value here other than "0" and "1", or none, gives an empty name, meaning no icon.
    EXPECT_EQ(VideoCourseTeacherSexImageName(std::string("2")), "");
    EXPECT_EQ(VideoCourseTeacherSexImageName(std::string("5")), "");
    EXPECT_EQ(VideoCourseTeacherSexImageName(std::nullopt), "");
}

}  // namespace
