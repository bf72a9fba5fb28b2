// The bought-course list against the sandbox: pages by the server's cursor, the filter starting
// again from the first page, the notice bar's switch to "待评价", and each button type opening
// what it names.

#include <gtest/gtest.h>

#include "app/Base/UserDefaultTool.h"
#include "network/core/SignatureTool.h"
#include "network/testing/SandboxEnvironment.h"
#include "platform/net/HTTPClient.h"
#include "platform/net/NetworkReachabilityManager.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "schedule/tests/ScheduleSandboxTest.h"
#include "sandbox/api/SandboxAPI.h"
#include "schedule/courses/CoursesViewController.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"

namespace {

class CoursesListTest : public ScheduleSandboxTest {
protected:
    CoursesListTest() : ScheduleSandboxTest("tok-courses", 0.5) {}
    std::string last(const char* field) {
        auto all = server.requests("/order/studentCourse2");
        return all.empty() ? "" : all.back().field(field);
    }
};

TEST_F(CoursesListTest, PagesFiltersAndTheNoticeBar) {
    auto page = make<CoursesViewController>();
    auto nav = make<BaseNavigationController>(page);
    showWindow(nav);
    settle();
    EXPECT_EQ(last("ctype"), "0");
    EXPECT_EQ(last("group"), "0");
    EXPECT_EQ(last("next_cursor"), "1");
    // Four courses are being learned, three to a page.
    ASSERT_EQ(page->dataSource.size(), 3u);
    EXPECT_FALSE(UIScrollView_VXRefresh::isFooterHidden(page->tableView));
    page->requestServer();
    settle();
    EXPECT_EQ(last("next_cursor"), "2");
    EXPECT_EQ(page->dataSource.size(), 4u);
    EXPECT_TRUE(UIScrollView_VXRefresh::isFooterHidden(page->tableView));
    // A course waits for its evaluation: the bar invites, and a tap on it switches to 待评价.
    ASSERT_TRUE(page->barAnimationControl()->isShow());
    page->barAnimatonControlAction();
    settle();
    EXPECT_EQ(last("group"), "1");
    EXPECT_EQ(last("ctype"), "0");
    EXPECT_EQ(last("next_cursor"), "1");
    ASSERT_EQ(page->dataSource.size(), 1u);
    EXPECT_EQ(page->dataSource[0]->course_name, "几何专项");
    // 一对一 among the courses being learned sends ctype 1.
    page->vxDropDownListView_chooseAtSection_index(page->filtPullDownMenu(), 1, 0);
    page->vxDropDownListView_chooseAtSection_index(page->filtPullDownMenu(), 0, 2);
    settle();
    EXPECT_EQ(last("ctype"), "1");
    ASSERT_EQ(page->dataSource.size(), 1u);
    EXPECT_EQ(page->dataSource[0]->purchase_id, "S-P1");
}

TEST_F(CoursesListTest, AClassroomNotOpenYetSaysSoAndOpensNothing) {
    auto page = make<CoursesViewController>();
    auto nav = make<BaseNavigationController>(page);
    showWindow(nav);
    settle();
    Ref<CoursesTableViewCell> live;
    for (auto& cell : findViewsOfClass<CoursesTableViewCell>(page->view()))
        if (cell->data() && cell->data()->purchase_id == "S-P2") live = cell;
    ASSERT_TRUE(live);
    page->coursesTableViewCell_actionWithdata(live, live->data()->buttons[0]);
    advance(1);
    ASSERT_FALSE(shownAlerts().empty());
    EXPECT_EQ(shownAlerts().back()->message, "未到上课时间，无法进入在线课堂");
    EXPECT_EQ(nav->topViewController(), page);
    pressAlertButton(0);
}

}  // namespace
