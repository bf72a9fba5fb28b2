// Roads across the marketplace's services that end in the IM screens: a visitor's consult opens
// the service chat and the message reaches the service; the teacher a student buys from is the
// student's teacher with the call row; signing in again brings the sample chats only once; the
// people of a follow list are IM users with the names the list gives them.

#include <gtest/gtest.h>

#include "app/AppDelegate/AppDelegate.h"
#include "app/AppDelegate/AppScreens.h"
#include "chat/ChatViewController.h"
#include "chat/list/VXChatViewController.h"
#include "chat/input/VXChatInputBarViewController.h"
#include "contacts/contact/MyContactorsDetailViewController.h"
#include "network/api/APIClient+Account.h"
#include "network/testing/ClientPost.h"
#include "network/core/Response.h"
#include "platform/uikit/editing/UITextView.h"
#include "platform/uikit/testing/TextTyping.h"
#include "sandbox/api/SandboxMarketplace.h"
#include "sandbox/api/account/AccountRoutes.h"
#include "contacts/tests/ContactsTestFixture.h"
#include "ui/base/ScreenKeys.h"

namespace {

class MarketplaceRoadsTest : public ContactsScreenTest {
protected:
    static constexpr long kBoughtTeacher = 883301;

    void SetUp() override {
        ContactsScreenTest::SetUp();
        im->addAccount({"im-kefu", kService, 7, "客服", ""});
        // Every student's sample chat: one message from 王老师.
        const Json sample{{"messages", Json::array({Json{{"from", {kTeacher, 0}},
                                                         {"to", {0, 2}},
                                                         {"chat_t", 0},
                                                         {"msg_t", 0},
                                                         {"body", {{"type", 0}, {"payload", {{"text", "欢迎来上课"}}}}},
                                                         {"ago", 60}}})}};
        api->marketplace().joinIM(*im, sample, server.baseURL());
    }
    struct SignedIn {
        std::string authToken, imToken;
    };
    // The demo student's password sign-in, stored as the app stores it.
    SignedIn signIn() {
        SignedIn got;
        bool done = false;
        APIClient::networkLogin(
            AccountRoutes::kDemoMobile, "abc123", Json(), Json(),
            [&](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
                got = {jsonString(reply->result, "auth_token"), jsonString(reply->result, "im_token")};
                done = true;
            },
            [&](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { done = true; });
        EXPECT_TRUE(runUntil([&] { return done; }));
        UserDefaultTool::shareInstance()->fillInfoToken(got.authToken, got.imToken, false, Json{{"number", "1001"}});
        return got;
    }
    // The IM library logged in again with a sign-in's own token.
    bool imLogIn(const std::string& imToken) {
        auto manager = VXIMManager::shareInstance();
        manager->logout();
        manager->loginWithOauthToken(imToken, kStudent, "小明", "", 2);
        return runUntil([&] { return manager->imService->imEngine() && manager->imService->imEngine()->isEngineActive(); });
    }
    Ref<Response> post(const std::string& path, const Json& form) {
        return postAsClient(server.baseURL() + path, form, [this](const std::function<bool()>& done) {
            EXPECT_TRUE(runUntil(done));
            return true;
        });
    }
    size_t sampleMessagesOf(long student) const {
        size_t n = 0;
        for (const auto& m : im->messages())
            if (m.sender == kTeacher && m.receiver == student && m.body.find("欢迎来上课") != std::string::npos) ++n;
        return n;
    }
};

TEST_F(MarketplaceRoadsTest, SigningInAgainBringsTheSampleChatsOnce) {
    const auto first = signIn();
    ASSERT_FALSE(first.imToken.empty());
    EXPECT_EQ(sampleMessagesOf(kStudent), 1u);
    logOut();
    const auto second = signIn();
    ASSERT_NE(second.imToken, first.imToken);
    EXPECT_EQ(sampleMessagesOf(kStudent), 1u) << "the history is not doubled";
    // The second sign-in's IM token is the student's.
    ASSERT_TRUE(imLogIn(second.imToken));
}

// A fans row shows the name of the person's IM record: every fan of 王老师 the follow graph lists
// is known to the IM service, by the name the list gives.
TEST_F(MarketplaceRoadsTest, EachFanOfAListIsAnIMUserOfThatName) {
    const auto login = signIn();
    ASSERT_TRUE(imLogIn(login.imToken));
    auto fans = post("/focus/getFansList", Json{{"user_number", std::to_string(kTeacher)}, {"page", "1"}});
    ASSERT_TRUE(fans);
    const Json list = jsonValue(fans->result, "fans_list");
    ASSERT_TRUE(list.is_array());
    ASSERT_GE(list.size(), 4u);  // 王老师's sample fans
    auto manager = VXIMManager::shareInstance();
    for (const auto& fan : list) {
        const std::string number = jsonText(fan, "user_number"), name = jsonText(fan, "user_name");
        SCOPED_TRACE(number);
        const long id = std::atol(number.c_str()), role = std::atol(jsonText(fan, "user_role").c_str());
        if (id == kStudent) continue;  // the student's own row shows the student's own record
        manager->getUser(id, role);
        ASSERT_TRUE(runUntil([&] { return !manager->getUser(id, role)->name.empty(); })) << "the IM service knows no " << name;
        EXPECT_EQ(manager->getUser(id, role)->name, name);
    }
}

TEST_F(MarketplaceRoadsTest, TheTeacherAStudentBuysFromIsTheirTeacherWithTheCallRow) {
    const auto login = signIn();
    auto made = post("/order/create", Json{{"teacher_number", std::to_string(kBoughtTeacher)},
                                           {"teacher_name", "钱老师"},
                                           {"course_name", "钢琴一对一"},
                                           {"hours", "4"}});
    ASSERT_TRUE(made);
    ASSERT_EQ(made->code, 1);
    ASSERT_TRUE(imLogIn(login.imToken));
    auto manager = VXIMManager::shareInstance();
    ASSERT_TRUE(runUntil([&] { return manager->isMyTeacher(kBoughtTeacher); }));

    // Its chat's contact button opens the contact's page, which offers the call.
    auto chat = std::dynamic_pointer_cast<ChatViewController>(kChatViewController.make(kBoughtTeacher, 0, 0));
    ASSERT_TRUE(chat);
    nav->pushViewController(chat, false);
    runUntilIdle();
    layout();
    auto more = findViewByAccessibilityId("chat.more-contact");
    ASSERT_TRUE(more);
    tap(more);
    auto detail = pushedTop<MyContactorsDetailViewController>();
    ASSERT_TRUE(detail);
    layout();
    EXPECT_EQ(detail->titleLabel->text(), "钱老师");
    EXPECT_TRUE(findViewByText("打电话", detail->view()));
}

TEST_F(MarketplaceRoadsTest, AVisitorsConsultOpensTheServiceChatAndReachesTheService) {
    logOut();
    UserDefaultTool::shareInstance()->fillInfoToken("anon-road", std::nullopt, true, Json());
    auto delegate = make<AppDelegate>();
    UIApplication::sharedApplication()->delegate = delegate;
    connectPageServices();
    // The teacher page's 咨询, then the prompt's 咨询客服, as a visitor taps them.
    ASSERT_TRUE(consultOnTeacherPage());
    ASSERT_TRUE(pressAlertButton("咨询客服") || tapText("咨询客服"));
    ASSERT_TRUE(runUntil([&] { return std::dynamic_pointer_cast<ChatViewController>(nav->topViewController()) != nullptr; }));
    runUntilIdle();
    auto chat = std::dynamic_pointer_cast<ChatViewController>(nav->topViewController());
    ASSERT_TRUE(chat->vxChatInfo);
    EXPECT_EQ(chat->vxChatInfo->getToId(), kService);
    EXPECT_FALSE(delegate->logoutAlertView) << "a visitor is not logged out";
    EXPECT_TRUE(server.requests("/auth/logout").empty());

    auto input = chat->vxChatVC->inputController->inputTextView;
    tap(input);
    TextTyping::type(*input, "请问怎么约课\n");
    auto reached = [&] {
        for (const auto& m : im->messages())
            if (m.receiver == kService && m.sender >= SandboxMarketplace::kFirstVisitor) return true;
        return false;
    };
    ASSERT_TRUE(runUntil(reached));
    EXPECT_FALSE(delegate->logoutAlertView);
    UIApplication::sharedApplication()->delegate.reset();
}

}  // namespace
