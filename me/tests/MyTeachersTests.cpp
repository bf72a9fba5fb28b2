// The my-teachers page on its key, as the app registers it, for a student signed in against the
// sandbox: the cards in the cover flow with their buttons, the course chooser, the avatar strip
// driving the flow, the cached list shown at once, the empty state, the visitor's placeholder
// and the reload of one teacher after a booking.

#include <cmath>

#include "me/teachers/MyTeacherViewController.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/net/KeyValueCache.h"
#include "platform/uikit/UIScreen.h"
#include "sandbox/api/teachers/MyTeacherRoutes.h"
#include "app/Base/AppNotifications.h"
#include "schedule/ScheduleNotifications.h"
#include "me/tests/MeScenarioTest.h"
#include "ui/base/ScreenKeys.h"

namespace {

class MyTeachersTest : public MeScenarioTest {
protected:
    void SetUp() override {
        MeScenarioTest::SetUp();
        launchOnPersonalTab();
    }
    Ref<MyTeacherViewController> open() {
        auto page = std::dynamic_pointer_cast<MyTeacherViewController>(kMyTeacherViewController.make());
        if (!page) return nullptr;
        page->hidesBottomBarWhenPushed = true;
        meTab()->pushViewController(page, false);
        settle();
        return page;
    }
    std::vector<Ref<SLCoverView>> cards(const Ref<MyTeacherViewController>& page) {
        auto all = findViewsOfClass<SLCoverView>(page->coverFlowView);
        std::sort(all.begin(), all.end(), [](auto& a, auto& b) { return a->center().x < b->center().x; });
        return all;
    }
    size_t listRequests() { return server.requests("/order/myTeacherList").size(); }
};

TEST_F(MyTeachersTest, CardsBookTheOnlyCourseChooseAmongSeveralOrBuyAgain) {
    signInAsStudent();
    auto page = open();
    ASSERT_TRUE(page);
    EXPECT_EQ(listRequests(), 1u);
    ASSERT_EQ(page->myTeacherListArray.size(), 5u);
    EXPECT_EQ(page->coverFlowView->numberOfCoverViews(), 5);
    auto shown = cards(page);
    ASSERT_FALSE(shown.empty());
    auto first = shown.front();
    EXPECT_EQ(first->teacherNameLabel->text(), "王老师");
    EXPECT_EQ(first->declarationLabel->text(), "“十年小学数学教学经验，擅长思维训练”");
    EXPECT_EQ(first->initiateClassButton->titleForState(UIControlStateNormal).value_or(""), "发起约课");
    // The card's top stands 40 points × the device factor down, its size 260 × 350 × f.
    const double f = MyTeacherLayout::deviceFactor();
    EXPECT_NEAR(first->center().y - first->bounds().size.height / 2, 40 * f, 0.01);
    EXPECT_NEAR(first->bounds().size.width, 260 * f, 0.01);
    EXPECT_NEAR(page->coverFlowView->pitch(), UIScreen::mainScreen()->bounds().size.width, 0.01);
    // The avatar asks for its shown pixel size.
    EXPECT_EQ(SLCoverView::avatarAddress(std::string("a.png"), 2).value_or(""), "a.png@1e_160w_160h_1c_0i_1o_90Q_1x.png");
    EXPECT_EQ(SLCoverView::avatarAddress(std::string("a.png"), 3).value_or(""), "a.png@1e_240w_240h_1c_0i_1o_90Q_1x.png");

    // Two courses: the chooser, one row each, the panel ending a point above the bottom.
    tap(first->initiateClassButton);
    advance(0.5);
    auto chooser = findViewOfClass<ChooseClassView>();
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->tableHeight(), 88);
    EXPECT_NEAR(CGRectGetMaxY(chooser->chooseClassView->frame()), chooser->bounds().size.height - 1, 0.01);
    ASSERT_TRUE(findViewByText("剩余课时：2小时"));
    ASSERT_TRUE(tapText("三年级数学同步辅导"));
    advance(0.5);
    settle();
    EXPECT_FALSE(findViewOfClass<ChooseClassView>());
    EXPECT_EQ(visibleControllerClassName(), "ReserveCourseSelectDateViewController");
    tapBack();
    advance(0.5);

    // The strip's fourth avatar brings 刘老师 (one course) to the middle: booking opens at once.
    auto strip = page->teacherPhotoCoverView;
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->btnArray.size(), 5u);
    tap(strip->viewWithTag(TeacherPhotoCoverView::kButtonTag + 3));
    advance(1);
    EXPECT_NEAR(page->coverFlowView->scrollView->contentOffset().x, 3 * page->coverFlowView->scrollView->frame().size.width, 0.5);
    Ref<SLCoverView> fourth;
    for (auto& card : cards(page))
        if (card->teacherNameLabel->text() == "刘老师") fourth = card;
    ASSERT_TRUE(fourth);
    tap(fourth->initiateClassButton);
    settle();
    EXPECT_EQ(visibleControllerClassName(), "ReserveCourseSelectDateViewController");
    tapBack();
    advance(0.5);

    // No hours left: "再次购买" opens the teacher's page.
    tap(strip->viewWithTag(TeacherPhotoCoverView::kButtonTag + 2));
    advance(1);
    Ref<SLCoverView> third;
    for (auto& card : cards(page))
        if (card->teacherNameLabel->text() == "张老师") third = card;
    ASSERT_TRUE(third);
    EXPECT_EQ(third->initiateClassButton->titleForState(UIControlStateNormal).value_or(""), "再次购买");
    tap(third->initiateClassButton);
    settle();
    EXPECT_EQ(visibleControllerClassName(), "TeacherDetailsAViewController");
}

TEST_F(MyTeachersTest, TheCachedListShowsAtOnceAndABookingReloadsTheCurrentTeacherOnly) {
    signInAsStudent();
    auto page = open();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->myTeacherListArray.size(), 5u);
    EXPECT_TRUE(KeyValueCache::sharedCache()->objectForKey(MyTeacherViewController::kCacheKey).is_object());
    meTab()->popViewControllerAnimated(false);
    page.reset();
    settle();

    // A second page shows the cached cards before its own reply.
    auto again = std::dynamic_pointer_cast<MyTeacherViewController>(kMyTeacherViewController.make());
    ASSERT_TRUE(again);
    meTab()->pushViewController(again, false);
    runUntilIdle();
    EXPECT_EQ(again->myTeacherListArray.size(), 5u);
    settle();
    EXPECT_EQ(listRequests(), 2u);

    const std::string current = again->myTeacherListArray[again->currentIndex]->teacher_id.value_or("");
    NSNotificationCenter::defaultCenter()->postNotificationName(kAppRefreashTheView, nullptr);
    settle();
    ASSERT_EQ(server.requests("/order/myTeacherInfo").size(), 1u);
    EXPECT_EQ(server.requests("/order/myTeacherInfo").back().field("teacher_id"), current);
    EXPECT_EQ(listRequests(), 2u);
}

TEST_F(MyTeachersTest, NoTeachersShowsTheEmptyStateAndAVisitorThePlaceholder) {
    // A visitor: the placeholder, no request, the cache dropped.
    KeyValueCache::sharedCache()->setObject(Json{{"order_teacher_list", Json::array()}}, MyTeacherViewController::kCacheKey);
    auto visitor = open();
    ASSERT_TRUE(visitor);
    EXPECT_TRUE(findViewByText("登录后，就可以查看我的老师啦~"));
    EXPECT_EQ(listRequests(), 0u);
    EXPECT_TRUE(KeyValueCache::sharedCache()->objectForKey(MyTeacherViewController::kCacheKey).is_null());
    meTab()->popViewControllerAnimated(false);
    visitor.reset();
    settle();
    // The placeholder went with the page.
    EXPECT_FALSE(findViewByText("登录后，就可以查看我的老师啦~"));

    signInAsStudent();
    api->myTeachers().clearTeachers(api->accounts().account(AccountRoutes::kDemoMobile)->number);
    auto page = open();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->myTeacherListArray.empty());
    EXPECT_FALSE(page->coverFlowView);
    ASSERT_TRUE(page->noTeacherView);
    EXPECT_FALSE(page->noTeacherView->isHidden());
    EXPECT_TRUE(findViewByText("寻找适合自己的老师为您安排课程"));
    ASSERT_TRUE(tapText("搜索老师"));
    settle();
    EXPECT_EQ(visibleControllerClassName(), "SearchViewController");
}

}  // namespace
