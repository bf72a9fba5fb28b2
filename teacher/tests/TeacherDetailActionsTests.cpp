/*
 * Drives the buttons of the teacher page and checks what they cause: requests reaching the sandbox
 * server, screens asked of the screen keys, and changes in the page's own model and views. A test
 * opens a sample teacher through the fixture, calls an action or taps a view, then waits or
 * advances the clock until the effect has landed. Where an action sits behind the login, the test
 * starts anonymous, gets hold of the login screen, signs in and then calls that screen's
 * dismissBlock, which makes the page run the action again. That order matters, because the
 * repeated action has to find a signed-in user.
 */
#include <gtest/gtest.h>

#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/controls/UIButton.h"
#include "teacher/Model/TeacherDetailHomeModel.h"
#include "teacher/View/head/TeacherDetailsConsultationView.h"
#include "teacher/tests/TeacherTest.h"
#include "ui/base/testing/RecordingScreenMaker.h"
#include "ui/base/ScreenKeys.h"

namespace {

// Changes the stored identity directly through UserDefaultTool, so a test can switch between
// signed in and anonymous while a page is open.
class TeacherActionsTest : public TeacherTest {
protected:
    // The false flag marks a real account, where logOut passes true. The account type is written
    // here as well, and logOut does not write it back itself.
    void logIn() {
        UserDefaultTool::shareInstance()->fillInfoToken("tok-t", "im-1", false, Json{{"number", "S1"}});
        NSUserDefaults::standardUserDefaults()->setInteger(0, "accountType");
    }
    // An anonymous user still holds a token. The empty second argument, the true flag and the
    // empty Json are what differ from logIn.
    void logOut() { UserDefaultTool::shareInstance()->fillInfoToken("anon-1", "", true, Json()); }
};

// Relations 0 and 2 share the plain follow title, while 1 and 3 have titles of their own. 880004
// has relation 2, so it must read the same as 880001 with relation 0.
TEST_F(TeacherActionsTest, FollowButtonFollowsTheRelation) {
    struct Case {
        const char* number;  // the sample teachers' relations: 0, 1, 3, 2
        const char* title;
    };
    const Case cases[] = {{"880001", "关注"}, {"880002", "已关注"}, {"880003", "互相关注"}, {"880004", "关注"}};
    for (const auto& c : cases) {
        auto page = open(c.number);
        ASSERT_TRUE(page->focusedBtn) << c.number;
        EXPECT_EQ(page->focusedBtn->titleForState(UIControlStateNormal), c.title) << c.number;
        // Takes the page off the stack and lets pending work finish, so that the next case opens
        // from the same starting point.
        nav->popViewControllerAnimated(false);
        runUntilIdle();
    }
}

TEST_F(TeacherActionsTest, FavouriteToggleAndTheAlreadyKeptAnswer) {
    logIn();
    auto page = open("880002");            // already kept on the server, but the reply says so too
    page->teacherModel->favorite = false;  // as a stale page would believe
    auto button = page->shareBtn;
    // The model's flag picks the direction: false sends the add request. The server's answer that
    // the teacher is already kept must still end with the flag true and the button selected.
    page->collectionBtnAction(button);
    ASSERT_TRUE(runUntil([&] { return server.requests("/teacher/addFavouriteTeacher").size() == 1; }));
    // The request is seen before its reply has been handled, so the model needs a wait of its own.
    // The result of this wait is not asserted; the next expectation reports a timeout.
    runUntil([&] { return page->teacherModel->favorite; });
    EXPECT_TRUE(page->teacherModel->favorite);
    EXPECT_TRUE(button->isSelected());
    EXPECT_EQ(server.requests("/teacher/addFavouriteTeacher")[0].field("teacher_number"), "880002");

    // Kept now: the toggle removes it.
    page->collectionBtnAction(button);
    ASSERT_TRUE(runUntil([&] { return !page->teacherModel->favorite; }));
    EXPECT_FALSE(button->isSelected());
    EXPECT_EQ(server.requests("/teacher/delFavouriteTeacher").size(), 1u);
}

TEST_F(TeacherActionsTest, AnonymousConsultAsksFirstAndRunsAgainAfterTheLogin) {
    logOut();
    std::vector<std::function<void()>> logins;
    // A bare BaseViewController stands in for the login screen, which is enough to reach the
    // dismissBlock that the page sets on it.
    kNewLoginViewController.registerMaker(
        [&](ScreenArgs::LoginFields) -> Ref<UIViewController> { return make<BaseViewController>(); });
    RecordingScreenMaker chat(kChatViewController);
    auto page = open("880001");
    page->contactBtnPressed();
    ASSERT_TRUE(page->consultationView);
    EXPECT_TRUE(page->consultationView->alert->isVisible());
    EXPECT_TRUE(chat.calls().empty());
    // A tap outside the prompt closes it and runs nothing; it can be shown again.
    auto box = page->consultationView->alert->box();
    ASSERT_TRUE(box);
    // Converting to a null view gives window coordinates, which tapAt needs. The point tapped is
    // 30 points below the box's lower edge, so it misses the box.
    CGRect inWindow = box->convertRectToView(box->bounds(), nullptr);
    tapAt({CGRectGetMidX(inWindow), CGRectGetMaxY(inWindow) + 30}, page->consultationView->alert->window());
    advance(0.5);
    EXPECT_FALSE(page->consultationView->alert->isVisible());
    EXPECT_FALSE(page->presentedViewController());
    EXPECT_TRUE(chat.calls().empty());
    page->contactBtnPressed();
    ASSERT_TRUE(page->consultationView->alert->isVisible());
    // 立即登录: the prompt goes, the login screen comes; after it the consult runs again.
    page->consultationView->loginButtonClick();
    EXPECT_FALSE(page->consultationView->alert->isVisible());
    auto presented = page->presentedViewController();
    ASSERT_TRUE(presented);
    logIn();
    // The login screen is presented inside a navigation controller, so it has to be taken from the
    // bottom of that stack.
    auto login = std::dynamic_pointer_cast<BaseViewController>(
        std::dynamic_pointer_cast<UINavigationController>(presented)->viewControllers()[0]);
    ASSERT_TRUE(login && login->dismissBlock);
    login->dismissBlock();
    advance(0.5);
    ASSERT_EQ(chat.calls().size(), 1u);
    EXPECT_EQ(std::get<0>(chat.calls()[0]), 880001);
    EXPECT_EQ(std::get<1>(chat.calls()[0]), 0);  // a teacher's IM role
}

TEST_F(TeacherActionsTest, ATeacherWithoutChatDataOpensNoChat) {
    // Signing in first rules out the login prompt as the reason why no chat opens.
    logIn();
    RecordingScreenMaker chat(kChatViewController);
    auto page = open("880004");
    page->contactBtnPressed();
    EXPECT_TRUE(chat.calls().empty());
}

TEST_F(TeacherActionsTest, CustomerServiceAsksForTheLoginAndOpensNoChatWithoutTheServiceContact) {
    RecordingScreenMaker chat(kChatViewController);
    RecordingScreenMaker login(kNewLoginViewController);
    // A teacher without chat data: nothing, not even the login.
    logOut();
    // Anonymous on purpose: chat data is checked before the login, so this teacher must not bring
    // up the login screen either.
    auto plain = open("880004");
    plain->serviceBtnPressed();
    EXPECT_FALSE(plain->presentedViewController());
    nav->popToRootViewControllerAnimated(false);
    runUntilIdle();

    auto page = open("880001");
    page->serviceBtnPressed();
    ASSERT_EQ(login.calls().size(), 1u);
    // The recorder keeps the screens it made; the last one is the login the page has just asked
    // for.
    auto shown = std::dynamic_pointer_cast<BaseViewController>(login.made().back());
    ASSERT_TRUE(shown && shown->dismissBlock);
    logIn();
    shown->dismissBlock();
    // After the login it runs again; with no IM session there is no service contact to talk to.
    advance(0.5);
    EXPECT_TRUE(chat.calls().empty());
    // Still one login: the repeated action finds the user signed in and does not ask a second
    // time.
    EXPECT_EQ(login.calls().size(), 1u);
}

// Each showing replaces both blocks, and a null replaces an earlier block too. Had the first
// customer service block survived, the click after the second showing would have raised first to
// 1.
TEST_F(TeacherActionsTest, ConsultPromptRunsOnlyTheLatestBlocks) {
    auto prompt = make<TeacherDetailsConsultationView>();
    int first = 0, second = 0;
    prompt->showViewWithGotoLoginBlock([&] { ++first; }, [&] { ++first; });
    prompt->dismissAlertView();
    prompt->showViewWithGotoLoginBlock([&] { ++second; }, nullptr);
    prompt->customServiceButtonClick();  // no block: stays open
    EXPECT_TRUE(prompt->alert->isVisible());
    prompt->loginButtonClick();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(prompt->alert->isVisible());
}

TEST_F(TeacherActionsTest, WritingAnEvaluationByTheNumberOfEvaluableOrders) {
    logIn();
    RecordingScreenMaker comment(kNewCommentViewController);
    auto page = open("880001");
    const Json two = Json::array({Json{{"purchase_id", "P1"}, {"course_name", "初中数学一对一"}},
                                  Json{{"purchase_id", "P2"}, {"course_name", "中考数学冲刺班"}}});

    // The list is set on the model by hand, so the outcome depends on its size alone: none gives a
    // toast, one opens the evaluation, two give a choice.
    page->teacherModel->can_comment_list = Json::array();
    page->writeCommentAction();
    EXPECT_TRUE(findViewByText("完成课程学习才能评价噢"));
    EXPECT_FALSE(page->popView);
    advance(1.5);  // the toast goes

    page->teacherModel->can_comment_list = Json::array({two[1]});
    page->writeCommentAction();  // one order: its evaluation at once
    ASSERT_EQ(comment.calls().size(), 1u);
    EXPECT_EQ(std::get<0>(comment.calls()[0]).purchase_id, "P2");
    nav->popToViewController(page, false);
    runUntilIdle();

    // Two: the choice over the page, its arrow on the toolbar; a second tap only closes it.
    page->teacherModel->can_comment_list = two;
    page->writeCommentAction();
    ASSERT_TRUE(page->popView && page->popView->isShow());
    const CGRect view = page->view()->bounds(), bar = page->toolBarView->frame();
    // The choice covers the page down to the toolbar, and its bubble ends 5 points above that.
    // With a 568 point view and a 44 point bar, the choice is 524 high and the bubble ends at 519.
    EXPECT_EQ(page->popView->frame().size.height, view.size.height - bar.size.height);
    EXPECT_EQ(page->popView->bubble->frame().origin.y + page->popView->bubble->frame().size.height,
              view.size.height - 5 - bar.size.height);
    page->writeCommentAction();
    advance(0.3);
    EXPECT_FALSE(page->popView->isShow());
    EXPECT_EQ(comment.calls().size(), 1u);

    // With the choice closed, this tap opens it again. The wait and the layout pass come before
    // the cell lookup, since a table has cells just for rows it has laid out.
    page->writeCommentAction();
    advance(0.4);
    layout();
    auto row = page->popView->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0));
    ASSERT_TRUE(row);
    tap(row);
    ASSERT_EQ(comment.calls().size(), 2u);
    EXPECT_EQ(std::get<0>(comment.calls()[1]).purchase_id, "P1");
    // The event may stand anywhere in the shared log, so one match on both id and label is enough.
    bool ended = false;
    for (const auto& e : AnalyticsSDK::shared()->events())
        ended = ended || (e.eventId == "commentClick" && e.label == "教师主页");
    EXPECT_TRUE(ended);
}

TEST_F(TeacherActionsTest, ToolbarActionsCloseTheChoiceAndFollowLoadsTheOrdersAfterALogin) {
    logIn();
    auto page = open("880001");
    page->teacherModel->can_comment_list = Json::array({Json{{"purchase_id", "P1"}}, Json{{"purchase_id", "P2"}}});
    page->writeCommentAction();
    ASSERT_TRUE(page->popView->isShow());
    // Sharing has nothing to do with evaluations, yet it must close the open choice.
    page->shareBtnAction();
    advance(0.3);
    EXPECT_FALSE(page->popView->isShow());

    // Anonymous follow: the login, then the evaluable orders come from the server.
    logOut();
    kNewLoginViewController.registerMaker(
        [](ScreenArgs::LoginFields) -> Ref<UIViewController> { return make<BaseViewController>(); });
    // Emptied first, so that a size of 2 further down can come from the server's reply alone.
    page->teacherModel->can_comment_list = Json::array();
    page->focuseBtnAction();
    auto presented = std::dynamic_pointer_cast<UINavigationController>(page->presentedViewController());
    ASSERT_TRUE(presented);
    auto login = std::dynamic_pointer_cast<BaseViewController>(presented->viewControllers()[0]);
    ASSERT_TRUE(login && login->dismissBlock);
    logIn();
    login->dismissBlock();
    ASSERT_TRUE(runUntil([&] { return page->teacherModel->can_comment_list.size() == 2; }));
    EXPECT_EQ(server.requests("/comment/getCanCommentOrderList")[0].field("teacher_number"), "880001");
}

TEST_F(TeacherActionsTest, TheMessageButtonOpensTheMessagesBehindTheLoginAndThePageCountsItsViews) {
    RecordingScreenMaker messages(kContactViewController);
    kNewLoginViewController.registerMaker(
        [](ScreenArgs::LoginFields) -> Ref<UIViewController> { return make<BaseViewController>(); });
    // Counts over the whole shared log, so the exact numbers below need a log without these events
    // when the test starts.
    const auto count = [](const std::string& id) {
        long n = 0;
        for (const auto& e : AnalyticsSDK::shared()->events()) n += e.eventId == id ? 1 : 0;
        return n;
    };
    logOut();
    auto page = open("880001");
    EXPECT_EQ(count("DetailTeacher_PV"), 1);
    tap(page->messageBtn);
    auto presented = std::dynamic_pointer_cast<UINavigationController>(page->presentedViewController());
    ASSERT_TRUE(presented);
    EXPECT_TRUE(messages.calls().empty());
    auto login = std::dynamic_pointer_cast<BaseViewController>(presented->viewControllers()[0]);
    ASSERT_TRUE(login && login->dismissBlock);
    logIn();
    login->dismissBlock();
    EXPECT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(count("PageMineMessage"), 0);  // the event is for a student signed in already

    // Removes the messages screen and the presented login, so the second try starts from the page
    // alone, now with a signed-in user.
    nav->popToViewController(page, false);
    page->dismissViewControllerAnimated(false, nullptr);
    runUntilIdle();
    page->messageBtnAction();
    EXPECT_EQ(messages.calls().size(), 2u);
    EXPECT_EQ(count("PageMineMessage"), 1);
}

}  // namespace
