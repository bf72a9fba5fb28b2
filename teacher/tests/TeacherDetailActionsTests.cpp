#include <gtest/gtest.h>

#include "platform/sdk/alertview/ContentAlertView.h"
#include "platform/uikit/UIButton.h"
#include "teacher/Model/TeacherDetailHomeModel.h"
#include "teacher/View/TeacherDetailsConsultationView.h"
#include "teacher/tests/TeacherTest.h"
#include "ui/base/testing/RecordingScreenMaker.h"

namespace {

class TeacherActionsTest : public TeacherTest {
protected:
    void logIn() {
        UserDefaultTool::shareInstance()->fillInfoToken("tok-t", "im-1", false, Json{{"number", "S1"}});
        NSUserDefaults::standardUserDefaults()->setInteger(0, "accountType");
    }
    void logOut() { UserDefaultTool::shareInstance()->fillInfoToken("anon-1", "", true, Json()); }
};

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
        nav->popViewControllerAnimated(false);
        runUntilIdle();
    }
}

TEST_F(TeacherActionsTest, FavouriteToggleAndTheAlreadyKeptAnswer) {
    logIn();
    auto page = open("880002");  // already kept on the server, but the reply says so too
    page->teacherModel->favorite = false;  // as a stale page would believe
    auto button = page->shareBtn;
    page->collectionBtnAction(button);
    ASSERT_TRUE(runUntil([&] { return server.requests("/teacher/addFavouriteTeacher").size() == 1; }));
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
    ScreenRegistry::registerMaker<>("NewLoginViewController", [&]() -> Ref<UIViewController> {
        return make<BaseViewController>();
    });
    RecordingScreenMaker<long, long> chat("ChatViewController");
    auto page = open("880001");
    page->contactBtnPressed();
    ASSERT_TRUE(page->consultationView);
    EXPECT_TRUE(page->consultationView->alert->isVisible());
    EXPECT_TRUE(chat.calls().empty());
    // 立即登录: the prompt goes, the login screen comes; after it the consult runs again.
    page->consultationView->loginButtonClick();
    EXPECT_FALSE(page->consultationView->alert->isVisible());
    auto presented = page->presentedViewController();
    ASSERT_TRUE(presented);
    logIn();
    auto login = std::dynamic_pointer_cast<BaseViewController>(
        std::dynamic_pointer_cast<UINavigationController>(presented)->viewControllers()[0]);
    ASSERT_TRUE(login && login->dismissBlock);
    login->dismissBlock();
    advance(0.5);
    ASSERT_EQ(chat.calls().size(), 1u);
    EXPECT_EQ(std::get<0>(chat.calls()[0]), 880001);
    EXPECT_EQ(std::get<1>(chat.calls()[0]), 2);
}

TEST_F(TeacherActionsTest, ATeacherWithoutChatDataOpensNoChat) {
    logIn();
    RecordingScreenMaker<long, long> chat("ChatViewController");
    auto page = open("880004");
    page->contactBtnPressed();
    EXPECT_TRUE(chat.calls().empty());
}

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

}  // namespace
