// The courses-awaiting-evaluation list against the sandbox: a purchase's teachers in the reply's
// order, an evaluated one disabled, "评价课程" opening the writing screen through the app's
// registration, and a return from a sent evaluation flipping that teacher to "已评价"; a refused
// request and a network failure.

#include <gtest/gtest.h>

#include <string>

#include "app/Base/UserDefaultTool.h"
#include "evaluation/EvaluationScreens.h"
#include "evaluation/Write/CommentClassesViewController.h"
#include "evaluation/Write/NewCommentViewController.h"
#include "network/testing/SandboxUIKitTest.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"

namespace {

// Each test starts with a signed-in student and registered screens, then drives the list through
// open() and reads its rows through card().
class CommentClassesTest : public SandboxUIKitTest {
protected:
    void SetUp() override {
        SandboxUIKitTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it has to be
        // checked here before going on.
        if (HasFatalFailure()) return;
        UserDefaultTool::shareInstance()->fillInfoToken("tok-c", "im-c", false, Json{{"number", "S1"}});
        registerEvaluationScreens();
    }
    void releaseScreens() override {
        nav.reset();
        list.reset();
    }
    // The purchase and notice are set before the window shows the list, because its first request
    // already carries purchase_id. On return that request has been answered.
    void open(const std::string& purchase, std::optional<std::string> notice = std::nullopt) {
        list = make<CommentClassesViewController>();
        list->purchase_id = purchase;
        list->notice = std::move(notice);
        nav = make<BaseNavigationController>(std::static_pointer_cast<UIViewController>(list));
        showWindow(nav);
        waitForRequests();
    }
    // Lays out first so that the table has cells to give. The result is null for a row without a
    // cell or with a cell of another class.
    Ref<CommentClassesTableViewCell> card(long row) {
        layout();
        return std::dynamic_pointer_cast<CommentClassesTableViewCell>(
            list->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0)));
    }
    // Counts list requests so far, so that a test can tell a new one from those made earlier.
    size_t asked() { return server.requests("/comment/addTeacherCommentList").size(); }

    Ref<CommentClassesViewController> list;
};

TEST_F(CommentClassesTest, anEvaluatedTeacherIsDisabledAndASentEvaluationFlipsTheOther) {
    open("P2T", std::string());
    ASSERT_TRUE(list->titleLabel);
    EXPECT_EQ(list->titleLabel->text(), "评价课程");
    EXPECT_FALSE(list->tableView->isHidden());
    EXPECT_EQ(server.requests("/comment/addTeacherCommentList").back().field("purchase_id"), "P2T");
    ASSERT_EQ(list->tableView->numberOfRowsInSection(0), 2);
    // Expected rows in reply order: the evaluated teacher comes first with a disabled button, the
    // open one second.
    struct Row {
        const char* name;
        const char* button;
        bool enabled;
    } rows[] = {{"陈建国", "已评价", false}, {"李静", "评价课程", true}};
    for (long i = 0; i < 2; ++i) {
        auto c = card(i);
        ASSERT_TRUE(c) << i;
        EXPECT_EQ(c->frame().size.height, 90);
        EXPECT_EQ(c->nameLabel->text(), rows[i].name);
        EXPECT_EQ(c->typeButton->titleForState(UIControlStateNormal).value_or(""), rows[i].button);
        EXPECT_EQ(c->typeButton->isEnabled(), rows[i].enabled);
    }

    tap(card(1)->typeButton);
    runUntilIdle();
    waitForRequests();
    auto writing = std::dynamic_pointer_cast<NewCommentViewController>(nav->topViewController());
    ASSERT_TRUE(writing);
    EXPECT_EQ(writing->purchase_id.value_or(""), "P2T");
    // Shows that the writing screen was given the teacher of the tapped second row, along with the
    // purchase.
    EXPECT_EQ(writing->mainTeacherNum, "883207");
    EXPECT_TRUE(writing->hidesBottomBarWhenPushed);

    writing->textView->textView()->becomeFirstResponder();
    writing->textView->textView()->insertText("李老师讲得清楚，例题也很有代表性。");
    writing->allStarBar->setStarNumber(5);
    // Taken after the list's first load and before sending, so a larger count later can only come
    // from a new request.
    const size_t before = asked();
    tap(writing->doneBtn);
    waitForRequests();
    // The return to the list must happen within this second; the wait after it lets the list's new
    // request finish before the row is read again.
    advance(1);
    waitForRequests();
    ASSERT_EQ(nav->topViewController(), std::static_pointer_cast<UIViewController>(list));
    EXPECT_GT(asked(), before);  // asked again on its return
    EXPECT_EQ(card(1)->typeButton->titleForState(UIControlStateNormal).value_or(""), "已评价");
    EXPECT_FALSE(card(1)->typeButton->isEnabled());
}

TEST_F(CommentClassesTest, aRefusalKeepsTheListAndAFailureOffersAReload) {
    open("");  // the sandbox refuses a missing purchase
    EXPECT_NE(findViewByText("缺少订单号"), nullptr);
    // A refused request leaves an empty but visible table, unlike the server error below, which
    // puts a LoadFailedView on the screen.
    EXPECT_FALSE(list->tableView->isHidden());
    EXPECT_EQ(list->tableView->numberOfRowsInSection(0), 0);

    SandboxFault down;
    down.status = 500;
    server.setFault("POST", "/comment/addTeacherCommentList", down);
    list->requestServer();
    waitForRequests();
    runUntilIdle();
    auto failed = findViewOfClass<LoadFailedView>(list->view());
    ASSERT_TRUE(failed);
    // The progress HUD must be gone too, or it would stay over the failed view.
    EXPECT_FALSE(findViewOfClass<CustomProgressHUD>(list->view()));
    // The fault is lifted and a valid purchase set before the reload, so the two rows show that
    // reloadBlock asks again with the list's current purchase_id.
    server.clearFaults();
    list->purchase_id = "P2T";
    failed->reloadBlock();
    waitForRequests();
    EXPECT_EQ(list->tableView->numberOfRowsInSection(0), 2);
}

}  // namespace
