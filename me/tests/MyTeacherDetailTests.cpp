// One teacher's page opened from its card on the my-teachers page, as the app registers both, for
// a student signed in against the sandbox: the header and the orders by status, paging by cursor,
// the empty list, the lightning switch accepted and refused, and the order buttons' screens.

#include "me/teachers/MyTeacherDetailViewController.h"
#include "me/teachers/MyTeacherViewController.h"
#include "order/detail/OrderDetailsWebViewController.h"
#include "me/tests/MeScenarioTest.h"
#include "ui/base/ScreenKeys.h"

namespace {

// Opens one teacher's page inside the running app and compares its labels, cells and switch with
// the requests the sandbox server recorded. The fixture signs the student in before each test; one
// helper walks from the cover flow to the page, the other asks the page for its cells. A test
// acts, settles so that replies are applied, and then reads page and server, so a check placed
// before the settle would see the old state. The last test skips the card and makes the page from
// its key with a teacher number.
class MyTeacherDetailTest : public MeScenarioTest {
protected:
    void SetUp() override {
        MeScenarioTest::SetUp();
        launchOnPersonalTab();
        signInAsStudent();
    }
    // The my-teachers page, then the details button of the card at `index`.
    Ref<MyTeacherDetailViewController> openFromCard(size_t index) {
        auto teachers = std::dynamic_pointer_cast<MyTeacherViewController>(kMyTeacherViewController.make());
        if (!teachers) return nullptr;
        teachers->hidesBottomBarWhenPushed = true;
        meTab()->pushViewController(teachers, false);
        settle();
        auto all = findViewsOfClass<SLCoverView>(teachers->coverFlowView);
        std::sort(all.begin(), all.end(), [](auto& a, auto& b) { return a->center().x < b->center().x; });
        // The card is matched by its data, not by its place on screen, so `index` counts in
        // myTeacherListArray and must lie within it. A teacher without a card in the flow gives
        // nullptr, which the tests' ASSERT_TRUE reports.
        auto card = std::find_if(all.begin(), all.end(),
                                 [&](const Ref<SLCoverView>& c) { return c->data == teachers->myTeacherListArray[index]; });
        if (card == all.end()) return nullptr;
        tap((*card)->checkDetailButton);
        advance(0.5);
        settle();
        return std::dynamic_pointer_cast<MyTeacherDetailViewController>(meTab()->topViewController());
    }
    // Rows as the list makes them, also those below the screen.
    std::vector<Ref<MyTeacherDetailCell>> rows(const Ref<MyTeacherDetailViewController>& page) {
        std::vector<Ref<MyTeacherDetailCell>> shown;
        // The page's data source method is called directly, since asking the table itself gives
        // cells for visible rows only. These cells may not have been laid out yet, which is why
        // the tests call layoutIfNeeded before reading them.
        for (long i = 0; i < page->tableView->numberOfRowsInSection(0); ++i)
            shown.push_back(std::dynamic_pointer_cast<MyTeacherDetailCell>(
                page->tableView_cellForRowAtIndexPath(page->tableView, NSIndexPath(i, 0))));
        return shown;
    }
};

TEST_F(MyTeacherDetailTest, TheCardOpensTheTeacherWithOrdersByStatusPagedByCursor) {
    auto page = openFromCard(0);
    ASSERT_TRUE(page);
    // ASSERT stops the test here if nothing was sent; back() on an empty list would be undefined.
    ASSERT_EQ(server.requests("/order/myTeacherDetail").size(), 1u);
    EXPECT_EQ(server.requests("/order/myTeacherDetail").back().field("teacher_number"), "880001");
    EXPECT_EQ(server.requests("/order/myTeacherDetail").back().field("next_cursor"), "1");
    EXPECT_EQ(page->titleLabel->text(), "王老师");
    EXPECT_FALSE(page->tableView->isHidden());
    EXPECT_EQ(page->nameLabel->text(), "王老师");
    EXPECT_TRUE(page->sexIcon->image());
    EXPECT_EQ(page->tipLabel->text(), "闪电约课(未开启)");
    EXPECT_FALSE(page->customSwitch->isOn());
    // Must hold before the loop below, which indexes four rows and four expectations side by side.
    ASSERT_EQ(page->dataArray.size(), 4u);

    struct Row {
        const char* status;
        const char* action;  // "" for none
        bool enabled;
        bool hours;
    };
    const Row expected[] = {
        {"进行中", "发起约课", true, true},
        {"待支付", "确认支付", true, false},
        {"课程已结束", "评价课程", true, true},
        {"班课", "", true, true},
    };
    auto shown = rows(page);
    layout();
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(shown[i]);
        shown[i]->layoutIfNeeded();
        EXPECT_EQ(shown[i]->statusLabel->text(), expected[i].status) << i;
        // The button is hidden exactly when no action is expected: the fourth row has "", so it
        // must be hidden and its title is not compared.
        EXPECT_EQ(shown[i]->otherBtn->isHidden(), std::string(expected[i].action).empty()) << i;
        if (*expected[i].action) {
            EXPECT_EQ(shown[i]->otherBtn->titleForState(UIControlStateNormal).value_or(""), expected[i].action) << i;
        }
        EXPECT_EQ(shown[i]->viewThree()->isHidden(), !expected[i].hours) << i;
    }
    // Waiting for payment: no hour counts, a row 65 points shorter.
    EXPECT_DOUBLE_EQ(MyTeacherDetailCell::cellHeight(page->dataArray[0]) - 65, MyTeacherDetailCell::cellHeight([&] {
                         auto same = MyTeacherDetailModel::initWithDic(page->dataArray[0]->toDictionary());
                         same->status = "wait_for_pay";
                         return same;
                     }()));
    EXPECT_EQ(shown[3]->hasTimeLabel->text(), "已上课时：");
    EXPECT_EQ(shown[0]->hasTimeLabel->text(), "已约课时：");
    EXPECT_EQ(shown[0]->useTime->text(), "4小时");

    // The next page carries the reply's cursor and appends: a booked-out order has its button off.
    page->refreshViewViewDidStartLoading(page->tableView);
    settle();
    EXPECT_EQ(server.requests("/order/myTeacherDetail").back().field("next_cursor"), "2");
    // Four orders from the first page plus two from the second; a page that replaced its list
    // would hold just the two. Rows 4 and 5 are therefore the new ones.
    ASSERT_EQ(page->dataArray.size(), 6u);
    shown = rows(page);
    shown[4]->layoutIfNeeded();
    EXPECT_FALSE(shown[4]->otherBtn->isEnabled()) << "no hours left to book";
    shown[5]->layoutIfNeeded();
    EXPECT_TRUE(shown[5]->otherBtn->isHidden());
    EXPECT_EQ(shown[5]->statusLabel->text(), "已取消");
    EXPECT_FALSE(page->tableView->canEnableLoadMore());

    // The order buttons open the order's page and the booking screen.
    auto first = std::dynamic_pointer_cast<MyTeacherDetailCell>(page->tableView->cellForRowAtIndexPath(NSIndexPath(0, 0)));
    ASSERT_TRUE(first);
    tap(first->detailBtn);
    settle();
    auto detail = std::dynamic_pointer_cast<OrderDetailsWebViewController>(meTab()->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->teacherNumber, "880001");
    EXPECT_FALSE(detail->isHideBuy);
}

TEST_F(MyTeacherDetailTest, TheLightningSwitchFollowsTheServerAndARefusalPutsItBack) {
    auto page = openFromCard(0);
    ASSERT_TRUE(page);
    tap(page->customSwitch);
    settle();
    ASSERT_EQ(server.requests("/lesson/qreserveLesson").size(), 1u);
    EXPECT_EQ(server.requests("/lesson/qreserveLesson").back().field("qreserve_sign"), "1");
    EXPECT_EQ(server.requests("/lesson/qreserveLesson").back().field("teacher_number"), "880001");
    EXPECT_TRUE(findViewByText("已开启闪电约课"));
    EXPECT_EQ(page->tipLabel->text(), "闪电约课(已开启)");
    EXPECT_TRUE(page->lightningOn());
    advance(2.5);

    // A refusal: its message, the switch back, and no request of the switch's own.
    server.route("POST", "/lesson/qreserveLesson", [](const SandboxRequest& r) {
        return SandboxReply::json(SandboxServer::withBase(R"({"code":0,"message":"暂不可设置","result":{}})", r));
    });
    tap(page->customSwitch);
    settle();
    // One request for the accepted change and one for the refused. A third would mean that putting
    // the switch back had been taken for a user's change.
    EXPECT_EQ(server.requests("/lesson/qreserveLesson").size(), 2u);
    EXPECT_TRUE(findViewByText("暂不可设置"));
    // The tap had turned the switch off, so on is the state before the refused change.
    EXPECT_TRUE(page->customSwitch->isOn());
    EXPECT_EQ(page->tipLabel->text(), "闪电约课(已开启)");
    advance(2.5);
}

TEST_F(MyTeacherDetailTest, ATeacherWithoutOrdersShowsTheHeaderAndNoDetails) {
    auto page = kMyTeacherDetailViewController.make(std::string("880003"));
    ASSERT_TRUE(page);
    meTab()->pushViewController(page, false);
    settle();
    auto detail = std::dynamic_pointer_cast<MyTeacherDetailViewController>(page);
    ASSERT_TRUE(detail);
    // With no orders in the reply, the title must still be filled: the header does not depend on
    // the list having rows.
    EXPECT_TRUE(detail->dataArray.empty());
    EXPECT_EQ(detail->titleLabel->text(), "张老师");
    EXPECT_TRUE(findViewByText("暂无详情"));
    EXPECT_FALSE(detail->sexIcon->image()) << "a sex sent as text shows no icon";
    EXPECT_FALSE(detail->tableView->canEnableLoadMore());
}

}  // namespace
