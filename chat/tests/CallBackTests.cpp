/*
 * Puts the call-back page on screen and checks that the call service's reply code decides its
 * state, label and buttons. Each test goes through present, which makes the page by its screen
 * key, presents it over root and runs the loop until the page has a message. The test then reads
 * the page's labels, taps its buttons or delivers a phone call event. Numbers handed to the page's
 * chat callback collect in chats, and requestsBefore lets a test count the calls made after the
 * opening one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "chat/ChatScreens.h"
#include "chat/call/ThreeSideCallViewController.h"
#include "network/testing/SandboxUIKitTest.h"
#include "platform/uikit/UIApplication.h"
#include "ui/base/ScreenKeys.h"

namespace {

// The call-back page made through the chat library's registrations (those the app calls), presented
// over a screen, against the sandbox's call service, which answers by the callee number.
class CallBackTest : public SandboxUIKitTest {
protected:
    void SetUp() override {
        SandboxUIKitTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the set-up would go on without a working sandbox.
        if (HasFatalFailure()) return;
        // Must run before present, which makes the page by its key.
        registerChatScreens();
        root = make<UIViewController>();
        showWindow(root);
    }
    // A test may end, or stop at a failed assertion, with the page still up, so it is taken off
    // root here.
    void releaseScreens() override {
        if (root->presentedViewController()) root->dismissViewControllerAnimated(false);
    }
    // Gives null when the key yields some other screen, which is why callers assert the result
    // before using it.
    Ref<ThreeSideCallViewController> present(const std::string& number, bool greenChannel = false) {
        auto screen = kThreeSideCallViewController.make(std::string("王老师"), std::nullopt, number, 0, greenChannel,
                                                        [this](const std::string& n) { chats.push_back(n); });
        auto call = std::dynamic_pointer_cast<ThreeSideCallViewController>(screen);
        if (!call) return nullptr;
        root->presentViewController(call, false, nullptr);
        // Every answer of the sandbox, and a failure, leaves a message.
        runUntil([&] { return !call->message.empty(); });
        runUntilIdle();
        // Taken after the first answer, so the page's own opening call is already counted and a
        // repeat shows as requestsBefore + 1.
        requestsBefore = server.requests("/bell_system/call").size();
        return call;
    }

    std::vector<std::string> chats;
    size_t requestsBefore = 0;
};

TEST_F(CallBackTest, TheReplyCodeChoosesTheState) {
    struct Case {
        const char* number;
        long state;
        const char* label;
        // True means the button is visible; the checks negate it because the views report
        // isHidden.
        bool keep, chat;
    };
    const Case cases[] = {
        {"880001", 1, "正在呼叫", false, false},
        {"6002", 2, "老师正忙", false, true},
        {"6003", 3, "无法呼叫", false, true},
        {"6004", 4, "中国大陆外通话，请注意资费", true, true},
    };
    for (const auto& c : cases) {
        auto call = present(c.number);
        ASSERT_TRUE(call) << c.number;
        EXPECT_EQ(call->callSate(), c.state) << c.number;
        EXPECT_EQ(call->callStateLabel->text(), c.label);
        EXPECT_EQ(call->keepCallBtn->isHidden(), !c.keep) << c.number;
        EXPECT_EQ(call->chatBtn->isHidden(), !c.chat) << c.number;
        EXPECT_EQ(call->cancelCallBtn->isHidden(), c.state != 1) << c.number;
        // The page has to be gone before the next case, since root can present only one controller
        // at a time.
        root->dismissViewControllerAnimated(false);
        runUntilIdle();
    }
    const auto sent = server.requests("/bell_system/call");
    // One request per case, in table order, so sent[0] belongs to 880001.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].field("to_number"), "880001");
    EXPECT_EQ(sent[0].field("call_type"), "0");
    // Without the green channel the field is left out altogether, not sent empty or as zero.
    for (const auto& [name, value] : sent[0].fields) EXPECT_NE(name, "green_channel");
}

TEST_F(CallBackTest, AnIncomingCallClosesOnlyTheCallingPage) {
    auto busy = present("6002");
    ASSERT_TRUE(busy);
    // The page is in state 2 here, not calling, so the event must leave it up.
    CTCallCenter::deliverCallEvent(CTCallStateIncoming);
    runUntilIdle();
    EXPECT_EQ(root->presentedViewController(), busy);
    tap(busy->chatBtn);
    EXPECT_EQ(chats, std::vector<std::string>{"6002"});
    root->dismissViewControllerAnimated(false);
    runUntilIdle();

    auto calling = present("880001", true);
    ASSERT_TRUE(calling);
    EXPECT_EQ(server.requests("/bell_system/call").back().field("green_channel"), "3001");
    advance(1.6);
    EXPECT_EQ(calling->waitingDotLabel->text(), "...");
    CTCallCenter::deliverCallEvent(CTCallStateIncoming);
    runUntilIdle();
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(CallBackTest, KeepCallingDialsTheGivenMobileOrCallsAgain) {
    auto outside = present("6004");
    ASSERT_TRUE(outside);
    outside->mobile.clear();  // a reply without the teacher's mobile: nothing to dial
    tap(outside->keepCallBtn);
    EXPECT_TRUE(UIApplication::sharedApplication()->openedURLs().empty());
    EXPECT_EQ(root->presentedViewController(), outside);
    outside->mobile = "13800001234";
    // With a number to dial, the same tap opens the tel address and closes the page.
    tap(outside->keepCallBtn);
    runUntilIdle();
    ASSERT_EQ(UIApplication::sharedApplication()->openedURLs().size(), 1u);
    EXPECT_EQ(UIApplication::sharedApplication()->openedURLs()[0], "tel://13800001234");
    EXPECT_EQ(root->presentedViewController(), nullptr);

    SandboxFault down;
    down.status = 500;
    // Set before present, so the page's opening call is the one that fails.
    server.setFault("POST", "/bell_system/call", down);
    auto failed = present("880001");
    ASSERT_TRUE(runUntil([&] { return failed->callSate() == 6; }));
    EXPECT_EQ(failed->tipLabel->text(), "请检查网络或继续呼叫");
    server.clearFaults();
    tap(failed->keepCallBtn);
    // Checked with no loop run after the tap: the page returns to state 1 at once, before any
    // answer can arrive.
    EXPECT_EQ(failed->callSate(), 1);
    ASSERT_TRUE(runUntil([&] { return server.requests("/bell_system/call").size() == requestsBefore + 1; }));
}

}  // namespace
