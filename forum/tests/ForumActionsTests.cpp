// The forum's router actions and page events: each link opens its screen with its fields on the
// right stack (the forum's own, the one the host brings up, or a presented one), the login gate,
// the moderator request as the signed-in user, and page events turned into router links.

#include <gtest/gtest.h>

#include <limits>

#include "forum/core/BBSFramework.h"
#include "forum/core/BBSURLScheme.h"
#include "forum/core/BBSViewController.h"
#include "forum/groups/pages/BBSGroupManagerApplicationViewController.h"
#include "forum/groups/BBSGroupPages.h"
#include "forum/personal/BBSMessagesViewController.h"
#include "forum/post/BBSPostTopicViewController.h"
#include "forum/tests/ForumTestHost.h"
#include "forum/thread/details/BBSArticleDetailsViewController.h"
#include "forum/thread/comments/BBSCommentViewController.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "platform/webkit/WebScriptBridge.h"
#include "ui/base/screens/BaseNavigationController.h"

namespace {

// Each test drives a VXAction router tied to the shared framework instance and judges the outcome
// by two stacks: forumStack, rooted in forumHome, and otherStack, the one placed in the window.
// Links go in through open(), whose target is the object the link comes from and decides which
// stack is used. Page events go in through a WebScriptBridge and come out as router links.
// ForumTestHost supplies the user and the home screen and counts the calls made to it. SetUp
// installs that host on the shared framework and TearDown must take it out again.
class ForumActionsTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        host->base = "http://127.0.0.1:9";  // nothing listens: the opened screens' loads fail at once
        // ID 321 and role 2 differ from the 999 and 0 written in the moderator link below, so that
        // case can tell whose values the form took.
        host->user = make<BBSUser>();
        host->user->ID = 321;
        host->user->userRole = 2;
        BBSFramework::sharedInstance()->setUniqueDelegate(host);
        router = VXAction::shareInstance();
        router->scheme = "diziruzeziv";
        router->host = "o.c";
        router->actionKey = "a";
        BBSFramework::sharedInstance()->setupActionsWithAction(router);
        // The forum's stack: its home under a screen of the forum.
        forumHome = make<BBSViewController>();
        // A plain controller, so the only forum type in this stack is the root beneath it.
        forumScreen = make<UIViewController>();
        forumStack = make<UINavigationController>(forumHome);
        // Depth two is the baseline: a screen opened on this stack makes it three, a refused one
        // leaves it at two.
        forumStack->setViewControllers({forumHome, forumScreen}, false);
        otherScreen = make<UIViewController>();
        otherStack = make<UINavigationController>(otherScreen);
        // Only otherStack goes into the window, so what happens to forumStack is read from its
        // controller list and not from the screen.
        showWindow(otherStack);
        runUntilIdle();
    }
    void TearDown() override {
        // A presented screen is dismissed first, without animation, so that no transition is under
        // way when the stacks are dropped.
        if (otherStack->presentedViewController()) otherStack->dismissViewControllerAnimated(false);
        forumStack.reset();
        otherStack.reset();
        forumHome.reset();
        forumScreen.reset();
        otherScreen.reset();
        // The host lives as long as the fixture and may hold forumScreen as its home, which would
        // keep that screen alive after the reset above.
        host->home.reset();
        runUntilIdle();
        // The delegate goes last, after the loop has drained, so work still queued finds the host
        // in place.
        BBSFramework::sharedInstance()->setUniqueDelegate(nullptr);
        UIKitTest::TearDown();
    }
    // The query starts with the action's name, since it is appended right after "a="; fields
    // follow as "&key=value". The router must accept the link, even one whose action then opens
    // nothing. The advance lets a push or presentation run before the caller looks.
    void open(const Ref<NSObject>& target, const std::string& query) {
        ASSERT_TRUE(router->sendTotarget(target, NSURL::URLWithString("diziruzeziv://o.c?a=" + query)));
        advance(1);
    }
    std::shared_ptr<ForumTestHost> host = std::make_shared<ForumTestHost>();
    Ref<VXAction> router;
    Ref<BBSViewController> forumHome;
    Ref<UIViewController> forumScreen, otherScreen;
    Ref<UINavigationController> forumStack, otherStack;
};

TEST_F(ForumActionsTest, EachLinkOpensItsScreenWithItsFieldsOnTheForumsStack) {
    // A sns_addThread link without groupID is expected to carry this value as its group,
    // 9223372036854775807 in decimal text, whereas a missing thread_id reads as 0.
    static constexpr int64_t missing = std::numeric_limits<int64_t>::max();
    struct Case {
        std::string query;
        // Checks type and fields in one go: a screen of another type casts to null and answers
        // false, so the fields are not read.
        std::function<bool(const Ref<UIViewController>&)> opened;
        bool login;
    };
    const Case cases[] = {
        {"sns_toThreadInfo&thread_id=42",
         [](const Ref<UIViewController>& s) {
             auto page = std::dynamic_pointer_cast<BBSArticleDetailsViewController>(s);
             return page && page->threadId == 42;
         },
         false},
        {"sns_toThreadInfo",
         [](const Ref<UIViewController>& s) {
             auto page = std::dynamic_pointer_cast<BBSArticleDetailsViewController>(s);
             return page && page->threadId == 0;
         },
         false},
        {"sns_toForumCommentBrowse&post_id=9000000000",
         [](const Ref<UIViewController>& s) {
             // 9000000000 does not fit in 32 bits, so this row fails if the id is narrowed on its
             // way from the link to the page.
             auto page = std::dynamic_pointer_cast<BBSCommentViewController>(s);
             return page && page->postsid == 9000000000;
         },
         false},
        {"sns_toForumMessageList",
         [](const Ref<UIViewController>& s) { return std::dynamic_pointer_cast<BBSMessagesViewController>(s) != nullptr; },
         false},
        {"sns_toThreadBrowse&group_id=12",
         [](const Ref<UIViewController>& s) {
             auto page = std::dynamic_pointer_cast<BBSGroupTabsViewController>(s);
             return page && page->groupID == 12 && page->contentType == 0;
         },
         false},
        {"sns_addThread&groupID=11",
         [](const Ref<UIViewController>& s) {
             auto page = std::dynamic_pointer_cast<BBSPostTopicViewController>(s);
             return page && page->groupID == "11";
         },
         true},
        {"sns_addThread",
         [](const Ref<UIViewController>& s) {
             auto page = std::dynamic_pointer_cast<BBSPostTopicViewController>(s);
             return page && page->groupID == std::to_string(missing);
         },
         true},
        // The application is the signed-in user's, whatever the link says.
        {"sns_moderatorRequest&groupID=11&userID=999&userRole=0&groupName=%E6%95%B0%E5%AD%A6&managerProtocolUrl=x",
         [](const Ref<UIViewController>& s) {
             // The six escaped bytes of groupName are the UTF-8 form of 数学, so the name must
             // arrive decoded.
             auto form = std::dynamic_pointer_cast<BBSGroupManagerApplicationViewController>(s);
             return form && form->groupID == 11 && form->userID == 321 && form->userRole == 2 && form->groupName == "数学" &&
                    form->protocolUrl == "x";
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        host->calls.clear();
        // Back to depth two before each link, otherwise the screens of earlier rows would pile up
        // and the size check would fail.
        forumStack->setViewControllers({forumHome, forumScreen}, false);
        open(forumScreen, c.query);
        ASSERT_EQ(forumStack->viewControllers().size(), 3u);
        EXPECT_TRUE(c.opened(forumStack->topViewController()));
        // The gate asks the host once even though a user is signed in; an ungated link does not
        // ask.
        EXPECT_EQ(host->calls["login"], c.login ? 1 : 0);
        EXPECT_EQ(host->calls["home"], 0) << "the forum's own stack needs no home from the host";
    }

    // No login: the gated actions open nothing.
    host->user = nullptr;
    forumStack->setViewControllers({forumHome, forumScreen}, false);
    // open() still requires the router to take the link, so the refusal shows only in the depth
    // staying at two.
    open(forumScreen, "sns_addThread&groupID=11");
    open(forumScreen, "sns_moderatorRequest&groupID=11");
    EXPECT_EQ(forumStack->viewControllers().size(), 2u);
    // An empty stack gives no screen to log in from: nothing is asked.
    host->calls.clear();
    open(make<UINavigationController>(), "sns_addThread&groupID=11");
    EXPECT_EQ(host->calls["login"], 0);
}

TEST_F(ForumActionsTest, FromAnotherStackTheHostBringsUpTheHomeElseTheScreenIsPresented) {
    // The home the host hands back sits in forumStack, which is how a link raised on otherStack
    // ends up there.
    host->home = forumScreen;
    open(otherScreen, "sns_toThreadInfo&thread_id=42");
    EXPECT_EQ(host->calls["home"], 1);
    EXPECT_EQ(otherStack->viewControllers().size(), 1u);
    ASSERT_EQ(forumStack->viewControllers().size(), 3u);
    EXPECT_TRUE(std::dynamic_pointer_cast<BBSArticleDetailsViewController>(forumStack->topViewController()));

    // The forum home link only asks the host.
    open(otherScreen, "sns_toForumPage");
    // The count runs on from the link above, hence two.
    EXPECT_EQ(host->calls["home"], 2);

    // The host refuses and the target has no stack: presented in a stack of its own, with a
    // dismiss button that closes it.
    host->home = nullptr;
    auto loose = make<UIViewController>();
    // Presented and not pushed, so loose belongs to no navigation stack.
    otherStack->presentViewController(loose, false);
    advance(1);
    open(loose, "sns_toThreadInfo&thread_id=7");
    auto presented = std::dynamic_pointer_cast<BaseNavigationController>(loose->presentedViewController());
    ASSERT_TRUE(presented);
    auto page = std::dynamic_pointer_cast<BBSArticleDetailsViewController>(presented->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->threadId, 7);
    auto dismiss = page->getLeftBarButtonItems();
    ASSERT_EQ(dismiss.size(), 1u);
    dismiss.front()->press();
    advance(1);
    EXPECT_FALSE(loose->presentedViewController());
}

TEST_F(ForumActionsTest, APageEventBecomesOneRouterLinkWithItsValuesKeptWhole) {
    std::vector<Json> heard;
    std::vector<Ref<NSObject>> targets;
    // These handlers run beside the ones set up by the framework, as the screen opened below
    // shows. Listening to sns_toForumPage as well would reveal a second action split out of a
    // value.
    for (const char* action : {"sns_toThreadBrowse", "sns_addThread", "sns_toForumPage"})
        router->on(action, [&](const Ref<NSObject>& target, const std::optional<Json>& data) {
            heard.push_back(data.value_or(Json()));
            targets.push_back(target);
        });
    auto page = make<UIViewController>();
    forumStack->setViewControllers({forumHome, page}, false);
    auto bridge = make<WebScriptBridge>();
    BBSFramework::sharedInstance()->setupActionsWithScriptBridge(bridge, page);
    auto raise = [&](const std::string& type, const Json& payload) {
        // The event's type becomes the action and its payload becomes the link's fields.
        bridge->deliver({"event", "", Json{{"id", "1"}, {"type", type}, {"payload", payload}}}, nullptr);
        advance(1);
    };

    raise("sns_toThreadBrowse", {{"group_id", 7}});
    ASSERT_EQ(heard.size(), 1u);
    // The payload held the number 7; after the trip through a link it is read as text.
    EXPECT_EQ(jsonText(heard[0], "group_id"), "7");
    EXPECT_EQ(targets[0], page);
    EXPECT_EQ(std::dynamic_pointer_cast<BBSGroupTabsViewController>(forumStack->topViewController())->groupID, 7);
    EXPECT_EQ(BBSURLScheme::bridgeEventURLString(router, "sns_toThreadBrowse", {{"group_id", 7}}),
              "diziruzeziv://o.c?a=sns_toThreadBrowse&group_id=7");

    // A value holding "&a=" stays the group id and names no second action.
    heard.clear();
    // Put in unescaped, this value would end the group at "3" and start another "a" field.
    raise("sns_addThread", {{"groupID", "3&a=sns_toForumPage"}});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(jsonText(heard[0], "groupID"), "3&a=sns_toForumPage");
    EXPECT_EQ(jsonText(heard[0], "a"), "sns_addThread");

    // The page has gone: nothing happens.
    heard.clear();
    forumStack->setViewControllers({forumHome}, false);
    page.reset();
    // Stack, local variable and this list each held the page; the event finds no target only once
    // all three have let go.
    targets.clear();
    raise("sns_toThreadBrowse", {{"group_id", 8}});
    EXPECT_TRUE(heard.empty());
}

}  // namespace
