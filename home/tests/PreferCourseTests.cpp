/*
 * Drives the preferred-courses page in a window against the sandbox server, and checks the
 * outgoing requests, the page's state and its views together. The page tests start with show(),
 * which fills the shared page field, and then wait for the first page, since replies arrive only
 * while runUntil turns. Later pages come from calling requestServerReloadList directly instead of
 * scrolling. Tests that need a different reply replace a route before they trigger the request.
 * The last test needs no page: it feeds JSON straight to the course model.
 */
#include <gtest/gtest.h>

#include "home/PreferCourseViewController.h"
#include "home/tests/HomeSandboxTest.h"
#include "platform/net/image/UIButton+WebCache.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/foundation/coding/Json.h"
#include "app/Base/Model/SubjectModel.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/testing/RecordingScreenMaker.h"

namespace {
// "为你定制" on the sandbox's demo data: five courses on the first page, four more and the end
// on the next.
class PreferCourseTest : public HomeSandboxTest {
protected:
    // Call this before firstPageShown, which reads page. The page is pushed over a plain root
    // controller and without animation, so it is in place when layout runs.
    Ref<PreferCourseViewController> show() {
        page = make<PreferCourseViewController>();
        nav = make<BaseNavigationController>(make<BaseViewController>());
        showWindow(nav);
        nav->pushViewController(page, false);
        layout();
        return page;
    }
    // The server sees a request before the page has handled the reply, so the count alone is not
    // enough: op must be cleared too. An empty reply on a fresh page never satisfies this, because
    // courses must hold something.
    bool firstPageShown(size_t requests = 1) {
        return runUntil(
            [&] { return server.requests("/teacher/coursePrefer").size() >= requests && !page->op() && !page->courses.empty(); });
    }
    // Later pages use a different path from the first page, so the two kinds of request are
    // counted separately.
    size_t later() const { return server.requests("/recommend/coursePrefer").size(); }

    Ref<PreferCourseViewController> page;
};

TEST_F(PreferCourseTest, FirstPageThenCursorPagesUntilTheEndOffersSearchAndTheBlueBar) {
    show();
    ASSERT_TRUE(firstPageShown());
    auto first = server.requests("/teacher/coursePrefer").back();
    EXPECT_EQ(first.field("next_cursor"), "0");
    EXPECT_EQ(first.field("city_id"), "0");
    EXPECT_EQ(page->courses.size(), 5u);
    EXPECT_EQ(page->namelable->text(), "初中生家长");
    EXPECT_EQ(page->myIntersetBtn->titleForState(UIControlStateNormal), "我的兴趣：数学、英语、钢琴");
    EXPECT_TRUE(page->isCanShowBlueBtn);
    ASSERT_TRUE(page->tableView->tableHeaderView());
    EXPECT_EQ(page->tableView->tableHeaderView()->frame().size.height, 212);
    EXPECT_FALSE(page->headBackview->isHidden());
    EXPECT_EQ(page->backBtn->alpha(), 1);
    EXPECT_EQ(page->customNavBar->alpha(), 0);
    // The list starts 64 above the view and is 64 taller, so its bottom edge still meets the
    // view's bottom: -64 + (height + 64) = height. With the blue bar showing, it ends 40 higher.
    EXPECT_EQ(page->tableView->frame().origin.y, -64);
    // The role picture arrives blurred.
    ASSERT_TRUE(runUntil([&] { return page->headBackview->image() != nullptr; }));
    // The role icon is the normal-state picture of its button.
    ASSERT_TRUE(runUntil([&] { return page->headImage->imageForState(UIControlStateNormal) != nullptr; }));
    EXPECT_NE(UIButton_WebCache::imageURLForState(page->headImage, UIControlStateNormal).find("/pictures/home/role-parent.png"),
              std::string::npos);

    page->requestServerReloadList();
    ASSERT_TRUE(runUntil([&] { return later() == 1 && page->courses.size() == 9; }));
    // The first page asks with cursor 0 and leaves the cursor at 2; that value goes out here, and
    // a successful reply moves it on to 3.
    EXPECT_EQ(server.requests("/recommend/coursePrefer").back().field("next_cursor"), "2");
    EXPECT_EQ(page->cursor(), 3);
    // At the end of the list, loading by scrolling is switched off and a button takes the footer's
    // place.
    EXPECT_FALSE(page->infiniteScrollingEnabled());
    auto more = std::dynamic_pointer_cast<UIButton>(page->tableView->tableFooterView());
    ASSERT_TRUE(more);
    EXPECT_EQ(more->titleForState(UIControlStateNormal), "查看更多");
    // Three interests: the blue bar fades in and the list makes room for it.
    advance(0.7);
    EXPECT_EQ(page->blueBtn->alpha(), 1);
    EXPECT_EQ(page->tableView->frame().size.height, page->view()->bounds().size.height + 64 - 40);
    page->blueBtnClick();
    EXPECT_EQ(page->blueBtn->alpha(), 0);
    EXPECT_EQ(page->tableView->frame().size.height, page->view()->bounds().size.height + 64);

    // The recorder has to exist before the button's action runs, or the search screen would not be
    // counted.
    RecordingScreenMaker search(kSearchViewController);
    page->reloadMoreData(more);
    ASSERT_EQ(search.made().size(), 1u);
    EXPECT_EQ(std::get<0>(search.calls()[0]), 1u);
}

TEST_F(PreferCourseTest, ARowSendsBothClickLogsWithItsRankAndOpensItsLink) {
    show();
    ASSERT_TRUE(firstPageShown());
    // Row 8 below belongs to the second page, as the first fills only rows 0 to 4.
    page->requestServerReloadList();
    ASSERT_TRUE(runUntil([&] { return page->courses.size() == 9; }));
    // Rank counts rows from 1 and starts again every 15 rows.
    struct Case {
        long row;
        const char* rank;
        const char* item;
    };
    for (Case c : {Case{0, "1", "660"}, Case{8, "9", "683"}}) {
        // Without clearing, the second case would find the first case's logs and stop waiting at
        // once.
        server.clearRequests();
        page->tableView_didSelectRowAtIndexPath(page->tableView, NSIndexPath::indexPathForRow(c.row, 0));
        ASSERT_TRUE(runUntil([&] { return !server.requests("/app.gif").empty() && !server.requests("/w.gif").empty(); }));
        EXPECT_EQ(server.requests("/app.gif").back().field("type"), "course_recommend");
        auto click = server.requests("/w.gif").back();
        EXPECT_EQ(click.field("rank"), c.rank) << c.row;
        EXPECT_EQ(click.field("item_id"), c.item);
        EXPECT_EQ(click.field("stype"), "course_recommend");
    }
    // Past the list nothing is read.
    page->tableView_didSelectRowAtIndexPath(page->tableView, NSIndexPath::indexPathForRow(9, 0));
}

TEST_F(PreferCourseTest, TheInterestStripStaysUnderEighteenUnitsButAlwaysShowsTheFirst) {
    show();
    ASSERT_TRUE(firstPageShown());
    // Builds the header data with an empty role, which is why each case expects the prompt to
    // choose one.
    auto names = [](std::initializer_list<const char*> list) {
        Json prefer = Json::array();
        for (const char* n : list) prefer.push_back(Json{{"name", n}});
        return Json{{"user_role", ""}, {"prefer", prefer}};
    };
    struct Case {
        Json data;
        const char* title;
        bool blueBar;
    };
    // The five short names lose their last one, while a long first name is shown whole and pushes
    // out the one after it. An empty list and null data both give the prompt title.
    const Case cases[] = {
        {names({"数学", "英语", "语文", "物理", "化学"}), "我的兴趣：数学、英语、语文、物理", false},
        {names({"少儿编程与机器人入门体验课程"}), "我的兴趣：少儿编程与机器人入门体验课程", true},
        {names({"少儿编程与机器人入门体验课程", "数学"}), "我的兴趣：少儿编程与机器人入门体验课程", true},
        {names({}), "请选择感兴趣的标签，为你准备专属内容", true},
        {Json(), "请选择感兴趣的标签，为你准备专属内容", true},
    };
    for (const auto& c : cases) {
        page->updateHeadViewData(c.data);
        EXPECT_EQ(page->myIntersetBtn->titleForState(UIControlStateNormal), c.title);
        EXPECT_EQ(page->isCanShowBlueBtn, c.blueBar) << c.title;
        EXPECT_EQ(page->namelable->text(), "请选择身份");
    }
}

TEST_F(PreferCourseTest, AnEmptyFirstPageShowsTheFailedViewAndItsReloadStartsTheCursorAgain) {
    show();
    ASSERT_TRUE(firstPageShown());
    page->requestServerReloadList();
    ASSERT_TRUE(runUntil([&] { return page->cursor() == 3; }));

    server.routeJSON("POST", "/teacher/coursePrefer", R"({"code":1,"message":"","result":{"course_prefer_list":[]}})");
    page->requestServer();
    // Checked before the reply is awaited: the cursor drops from 3 to 2 when the request is made,
    // not when it succeeds.
    EXPECT_EQ(page->cursor(), 2) << "a first page always starts the cursor again";
    ASSERT_TRUE(runUntil([&] { return !page->op(); }));
    auto failed = LoadFailedView::allHUDsForView(page->view());
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(page->customNavBar->alpha(), 1);
    EXPECT_EQ(page->backBtn->alpha(), 0);
    EXPECT_TRUE(page->headBackview->isHidden());
    EXPECT_EQ(page->courses.size(), 9u) << "the rows loaded before stay under the failed view";

    // A refused later page shows its message and keeps the list and the cursor.
    server.routeJSON("POST", "/recommend/coursePrefer", R"({"code":0,"message":"请稍后再试","result":{}})");
    page->requestServerReloadList();
    // The first later request was made while loading all nine rows, so this one is the second.
    ASSERT_TRUE(runUntil([&] { return later() == 2; }));
    runUntil([&] { return findViewByText("请稍后再试") != nullptr; }, 1);
    EXPECT_TRUE(findViewByText("请稍后再试"));
    EXPECT_EQ(page->cursor(), 2);
    EXPECT_EQ(page->courses.size(), 9u);
    // Reaching the end had switched this off; starting from the first page turns it on again, and
    // the refusal leaves it on.
    EXPECT_TRUE(page->infiniteScrollingEnabled());

    failed[0]->reloadBlock();
    EXPECT_TRUE(LoadFailedView::allHUDsForView(page->view()).empty());
    // show() made the first request and requestServer() the second, so the reload is the third.
    // The route still answers with an empty list, so only the request is awaited.
    EXPECT_TRUE(runUntil([&] { return server.requests("/teacher/coursePrefer").size() == 3; }));
}
// The teacher's name and number sit in the nested "teacher" object; elements that are not
// dictionaries are left out, in order.
TEST(PreferCourseModelTest, TeacherFieldsComeFromTheNestedTeacherAndBadElementsAreSkipped) {
    // Three elements go in and two come out: the bare string is dropped, and number 3 moves up to
    // index 1.
    auto list = PreferCourseModel::initWithNSArrayDic(
        Json::array({Json{{"number", "1"}, {"teacher", {{"name", "王老师"}, {"number", "100"}}}}, Json("not a course"),
                     Json{{"number", "3"}, {"teacher_name", "flat"}}}));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->teacher_name, "王老师");
    EXPECT_EQ(list[0]->teacher_number, "100");
    EXPECT_EQ(list[1]->number, "3");
    EXPECT_FALSE(list[1]->teacher_name) << "a flat key is not the teacher's name";
    EXPECT_TRUE(PreferCourseModel::initWithNSArrayDic(Json::array()).empty());
    // Input that is not an array gives an empty list, just as an empty array does.
    EXPECT_TRUE(PreferCourseModel::initWithNSArrayDic(Json("text")).empty());
}
}  // namespace
