#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/AppDelegate/AppScreens.h"
#include "app/Base/UserDefaultTool.h"
#include "chat/ChatViewController.h"
#include "chat/cells/VXAudioChatCell.h"
#include "chat/cells/VXEmojiChatCell.h"
#include "chat/cells/VXImageChatCell.h"
#include "chat/cells/VXTextChatCell.h"
#include "chat/files/VXChatFileCacheManager.h"
#include "chat/input/more/VXChatInputMoreViewController.h"
#include "chat/list/VXChatLoadMoreHeadView.h"
#include "chat/model/IMMessage+ViewModel.h"
#include "im/core/Service/VXIMManager.h"
#include "im/core/Storage/IMDatabase.h"
#include "network/core/SignatureTool.h"
#include "routing/BaseWebViewController.h"
#include "network/testing/SandboxEnvironment.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/HTTPClient.h"
#include "platform/uikit/text/NSLayoutManager.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/testing/TextTyping.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/SandboxPictures.h"
#include "sandbox/api/SandboxAPI.h"
#include "sandbox/im/IMSandboxService.h"
#include "tests/IMScreenTest.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/ScreenKeys.h"

namespace {

class ChatScreenTest : public IMScreenTest {
protected:
    void SetUp() override {
        SandboxUIKitTest::SetUp();
        if (HasFatalFailure()) return;
        setUpIM("chat-word", false);
    }

    // 王老师's page, then its 咨询 button, as the student taps them.
    Ref<ChatViewController> consultFromTeacherPage() {
        EXPECT_TRUE(consultOnTeacherPage());
        runUntil([&] { return std::dynamic_pointer_cast<ChatViewController>(nav->topViewController()) != nullptr; });
        runUntilIdle();
        return std::dynamic_pointer_cast<ChatViewController>(nav->topViewController());
    }
    std::vector<IMSandboxService::Message> sentTo(long receiver) {
        std::vector<IMSandboxService::Message> out;
        for (const auto& m : im->messages())
            if (m.receiver == receiver) out.push_back(m);
        return out;
    }
    static bool listShows(const Ref<ChatViewController>& chat, const std::string& text) {
        for (const auto& row : chat->vxChatVC->messageList)
            if (row.message && IMMessage_ViewModel::content(row.message).value_or("") == text) return true;
        return false;
    }
};

// A teacher page opened above the chat with that teacher goes back to that chat on 咨询, and
// opens no second one.
TEST_F(ChatScreenTest, ConsultingAgainFromATeacherPageAboveItsChatGoesBackToIt) {
    auto chat = consultFromTeacherPage();
    ASSERT_TRUE(chat);
    const auto depth = nav->viewControllers().size();
    ASSERT_TRUE(consultOnTeacherPage());
    ASSERT_TRUE(runUntil([&] { return nav->topViewController() == chat; }));
    runUntilIdle();
    EXPECT_EQ(nav->viewControllers().size(), depth);
    const auto& stack = nav->viewControllers();
    EXPECT_EQ(std::count_if(
                  stack.begin(), stack.end(),
                  [](const Ref<UIViewController>& vc) { return std::dynamic_pointer_cast<ChatViewController>(vc) != nullptr; }),
              1);
}

TEST_F(ChatScreenTest, TheTeacherPageConsultOpensTheChatThatSendsAndReceives) {
    auto chat = consultFromTeacherPage();
    ASSERT_TRUE(chat);
    ASSERT_TRUE(chat->vxChatInfo);
    EXPECT_EQ(chat->vxChatInfo->getToId(), 880001);
    EXPECT_EQ(chat->vxChatInfo->getToRole(), 0);
    // The permission check of a teacher chat went out with the teacher's id and role.
    ASSERT_TRUE(runUntil([&] { return !server.requests("/im/permitChat").empty(); }));
    EXPECT_EQ(server.requests("/im/permitChat")[0].field("user_number"), "880001");

    auto input = chat->vxChatVC->inputController->inputTextView;
    tap(input);
    ASSERT_TRUE(input->isEditing());
    TextTyping::type(*input, "王老师您好\n");
    EXPECT_EQ(input->text(), "");
    ASSERT_TRUE(listShows(chat, "王老师您好"));  // shown at once, before the server's answer
    ASSERT_TRUE(runUntil([&] { return sentTo(880001).size() == 1; }));
    EXPECT_EQ(sentTo(880001)[0].senderRole, 2);
    EXPECT_EQ(sentTo(880001)[0].receiverRole, 0);

    // Another teacher's message comes in the same pull and stays out of this chat.
    IMSandboxService::Message elsewhere;
    elsewhere.sender = 880002;
    elsewhere.receiver = 1001;
    elsewhere.receiverRole = 2;
    elsewhere.body = R"({"type":0,"content":"李老师的试听安排"})";
    elsewhere.sign = "elsewhere-1";
    im->inject(elsewhere);
    IMSandboxService::Message answer;
    answer.sender = 880001;
    answer.receiver = 1001;
    answer.receiverRole = 2;
    answer.body = R"({"type":0,"content":"收到，周三见"})";
    answer.sign = "answer-1";
    im->inject(answer);
    ASSERT_TRUE(deliver([&] { return listShows(chat, "收到，周三见"); }));
    ASSERT_TRUE(settleIM());
    EXPECT_FALSE(listShows(chat, "李老师的试听安排"));
    EXPECT_TRUE(VXIMManager::shareInstance()->getConversationUserId(880002, 0)) << "the message did arrive";
}

// A teacher page opened over the chat with that teacher: its 咨询 goes back to that chat,
// known by its contact id, rather than opening a second one.
TEST_F(ChatScreenTest, ConsultGoesBackToTheTeachersOpenChat) {
    auto chat = consultFromTeacherPage();
    ASSERT_TRUE(chat);
    const size_t depth = nav->viewControllers().size();
    ASSERT_TRUE(consultOnTeacherPage());
    ASSERT_TRUE(runUntil([&] { return nav->topViewController() == chat; }));
    EXPECT_EQ(nav->viewControllers().size(), depth) << "no second chat, the page above it gone";
}

TEST_F(ChatScreenTest, PicturesAndVoiceClipsArriveInTheirCells) {
    auto chat = consultFromTeacherPage();
    ASSERT_TRUE(chat);
    IMSandboxService::Message picture;
    picture.sender = 880001;
    picture.receiver = 1001;
    picture.receiverRole = 2;
    picture.msg_t = 1;
    picture.body =
        R"({"file":"","url":")" + server.baseURL() + R"(/pictures/teacher/album-blackboard.png","width":400,"height":300})";
    picture.sign = "picture-1";
    im->inject(picture);
    IMSandboxService::Message clip = picture;
    clip.msg_t = 2;
    clip.body = R"({"file":"","url":")" + server.baseURL() + R"(/media/teacher-intro.mp3","length":3})";
    clip.sign = "clip-1";
    im->inject(clip);
    ASSERT_TRUE(deliver([&] { return chat->vxChatVC->messageList.size() >= 3; }));
    runUntilIdle();
    auto table = chat->vxChatVC->tableView;
    layout();
    auto pictureCell = findViewOfClass<VXImageChatCell>(table);
    ASSERT_TRUE(pictureCell);
    EXPECT_EQ(pictureCell->bubbleContainerView->frame().size, (CGSize{120, 90}));
    ASSERT_TRUE(runUntil([&] { return pictureCell->chatImageView->image() != nullptr; }));
    auto voiceCell = findViewOfClass<VXAudioChatCell>(table);
    ASSERT_TRUE(voiceCell);
    EXPECT_EQ(voiceCell->timeLabel->text(), "3''");
    EXPECT_FALSE(voiceCell->isReadView->isHidden());
}

TEST_F(ChatScreenTest, TheInputBarRefusesBlankAndOverlongTexts) {
    auto chat = consultFromTeacherPage();
    ASSERT_TRUE(chat);
    auto input = chat->vxChatVC->inputController->inputTextView;
    tap(input);
    ASSERT_TRUE(input->isEditing());
    struct Case {
        std::string text;
        bool sent;
        const char* leftInField;
    };
    const std::string long2000(2000, 'a');
    const Case cases[] = {
        {"   \t", false, ""},                // blank: emptied, "不能发送空白消息"
        {long2000 + "b", false, nullptr},    // 2001: "消息太长", the text stays
        {"  " + long2000 + "  ", true, ""},  // trimmed to 2000: sent
        {"\n\n", true, ""},                  // line breaks are not blank
    };
    size_t expected = 0;
    for (const auto& c : cases) {
        input->setText(c.text);
        TextTyping::type(*input, "\n");
        if (c.sent) ++expected;
        size_t shown = 0;
        for (const auto& row : chat->vxChatVC->messageList) shown += row.message ? 1 : 0;
        EXPECT_EQ(shown, expected) << c.text.size();
        if (c.leftInField) EXPECT_EQ(input->text(), c.leftInField);
        else EXPECT_EQ(input->text(), c.text);
    }
}

TEST_F(ChatScreenTest, PullingPastTheTopLoadsTheOlderPageAndKeepsTheReadingPosition) {
    for (int i = 1; i <= 45; ++i) {
        IMSandboxService::Message m;
        m.sender = 880001;
        m.receiver = 1001;
        m.receiverRole = 2;
        m.body = R"({"type":0,"content":"第)" + std::to_string(i) + R"(条"})";
        m.sign = "history-" + std::to_string(i);
        im->inject(m);
    }
    // The student's client has them all before the chat opens.
    ASSERT_TRUE(deliver([&] {
        auto c = VXIMManager::shareInstance()->getConversationUserId(880001, 0);
        return c && c->unReadNum == 45;
    }));
    auto chat = consultFromTeacherPage();
    ASSERT_TRUE(chat);
    auto list = chat->vxChatVC;
    auto messagesShown = [&] {
        long n = 0;
        for (const auto& row : list->messageList) n += row.message ? 1 : 0;
        return n;
    };
    // The stored messages come first, then the server's page, which says older ones remain.
    ASSERT_TRUE(runUntil([&] { return list->chatHeadView->canLoadMore; }));
    runUntilIdle();
    EXPECT_EQ(messagesShown(), 30);
    EXPECT_TRUE(listShows(chat, "第45条"));
    EXPECT_TRUE(list->chatHeadView->isHidden());
    const auto firstBefore = list->messageList[1].message;

    // The reader scrolls up to the first row, then the finger pulls the content down past the top and lets go.
    auto table = list->tableView;
    table->setContentOffset({0, 0});
    EXPECT_EQ(list->chatHeadView->state(), VXChatLoadMoreHeadView::kStateIdle);
    table->touchDown();
    for (int i = 1; i <= 10; ++i) table->dragBy({0, 20.0 * i});
    table->touchUp({0, -0.5});
    EXPECT_EQ(list->chatHeadView->state(), VXChatLoadMoreHeadView::kStatePulled);
    EXPECT_FALSE(list->chatHeadView->isHidden());
    for (int i = 0; i < 100 && table->isDecelerating(); ++i) advance(0.05);  // the content settles
    advance(VXChatLoadMoreHeadView::kTriggerDelay);                          // and the older page is asked for
    ASSERT_TRUE(runUntil([&] { return messagesShown() == 45; }));
    runUntilIdle();
    EXPECT_TRUE(list->isLoadMore);
    EXPECT_TRUE(listShows(chat, "第1条"));
    EXPECT_FALSE(list->chatHeadView->canLoadMore);
    EXPECT_EQ(list->chatHeadView->state(), VXChatLoadMoreHeadView::kStateIdle);
    // The row that was first is the top row now, below the header's inset at the time of the scroll:
    // the reader stays where they were.
    long firstRow = -1;
    for (size_t i = 0; i < list->messageList.size(); ++i)
        if (list->messageList[i].message == firstBefore) firstRow = static_cast<long>(i) - 1;  // its time row
    ASSERT_GT(firstRow, 0);
    EXPECT_NEAR(table->contentOffset().y + VXChatLoadMoreHeadView::kHeight,
                table->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(firstRow, 0)).origin.y, 1);
}

TEST_F(ChatScreenTest, AnEmojiTappedInThePanelReachesTheTeacher) {
    auto chat = consultFromTeacherPage();
    ASSERT_TRUE(chat);
    auto input = chat->vxChatVC->inputController;
    tap(input->faceButton);
    runUntilIdle();
    ASSERT_TRUE(input->faceButton->isSelected());
    ASSERT_TRUE(tapText("赞"));
    ASSERT_TRUE(runUntil([&] { return sentTo(880001).size() == 1; }));
    EXPECT_EQ(sentTo(880001)[0].msg_t, 6);
    EXPECT_NE(sentTo(880001)[0].body.find("赞"), std::string::npos);
    EXPECT_NE(sentTo(880001)[0].body.find("https://img.quorvel.com/emoji/emoji_06.png"), std::string::npos);
    EXPECT_TRUE(input->faceButton->isSelected());  // the panel stays for the next one
    // The list shows it as the app's own picture, without a bubble.
    layout();
    auto cell = findViewOfClass<VXEmojiChatCell>(chat->vxChatVC->tableView);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->emojiImageView->image());
    EXPECT_EQ(cell->emojiImageView->frame().size, (CGSize{60, 60}));
    EXPECT_EQ(cell->bubbleContainerView->frame().size, (CGSize{65, 60}));
}

TEST_F(ChatScreenTest, APhotoPickedFromTheMorePanelIsWrittenThenSentWithItsOwnSize) {
    auto chat = consultFromTeacherPage();
    ASSERT_TRUE(chat);
    auto input = chat->vxChatVC->inputController;
    tap(input->moreButton);
    runUntilIdle();
    ASSERT_EQ(input->activityButtomView, input->moreViewController()->view());
    ASSERT_TRUE(tapText("图片"));
    runUntilIdle();
    auto picker = UIImagePickerController::presentedPicker();
    ASSERT_TRUE(picker);
    EXPECT_FALSE(input->activityButtomView);  // the panel closed for the picker
    const std::string photo = home() + "/IMG_0002.JPG";
    ASSERT_TRUE(
        NSDataWriteToFile(UIImageJPEGRepresentation(UIImage::imageWithSize({641, 479}, 1, 0xFF2080FF), 0.9), photo, true));
    ASSERT_TRUE(picker->pickFile(photo));
    advance(1);  // the picker's dismissal
    EXPECT_FALSE(UIImagePickerController::presentedPicker());
    ASSERT_TRUE(runUntil([&] { return sentTo(880001).size() == 1; }));
    const auto sent = sentTo(880001)[0];
    EXPECT_EQ(sent.msg_t, 1);
    const Json body = Json::parse(sent.body, nullptr, false);
    EXPECT_EQ(body.value("width", 0L), 641) << sent.body;
    EXPECT_EQ(body.value("height", 0L), 479) << sent.body;
    // The JPEG the message names is in the chat's picture folder.
    bool written = false;
    for (const auto& row : chat->vxChatVC->messageList)
        if (auto body = row.message ? std::dynamic_pointer_cast<IMImgMessageBody>(row.message->messageBody) : nullptr)
            written = std::filesystem::exists(VXChatFileCacheManager::chatImagesPath() + "/" +
                                              std::filesystem::path(body->file).filename().string());
    EXPECT_TRUE(written);
}

TEST_F(ChatScreenTest, AGroupChatShowsTheGroupsHistoryAndSendsToTheGroup) {
    IMSandboxService::Group group;
    group.id = 5001;
    group.name = "初二数学直播班";
    group.ownerId = 880001;
    group.members = {{880001, 0}, {1001, 2}};
    im->addGroup(group);
    IMSandboxService::Message hello;
    hello.sender = 880001;
    hello.receiver = 5001;
    hello.receiverRole = -1;
    hello.chat_t = 1;
    hello.body = R"({"type":0,"content":"同学们好，本群用于直播班的答疑和通知。"})";
    hello.sign = "group-1";
    im->inject(hello);
    ASSERT_TRUE(deliver([&] { return VXIMManager::shareInstance()->getConversationGroupId(5001) != nullptr; }));

    auto screen = kChatViewController.make(int64_t{0}, int64_t{0}, int64_t{5001});
    auto chat = std::dynamic_pointer_cast<ChatViewController>(screen);
    ASSERT_TRUE(chat);
    nav->pushViewController(chat, false);
    ASSERT_TRUE(runUntil([&] { return listShows(chat, "同学们好，本群用于直播班的答疑和通知。"); }));
    EXPECT_EQ(chat->vxChatInfo->chat_t, 1);
    auto input = chat->vxChatVC->inputController->inputTextView;
    tap(input);
    TextTyping::type(*input, "老师好\n");
    ASSERT_TRUE(runUntil([&] { return sentTo(5001).size() == 2; }));
    EXPECT_EQ(sentTo(5001)[1].chat_t, 1);
}

}  // namespace

namespace {

// A send the server refuses fails its row with the retry button and shows the server's text as
// a toast; only codes other than 510007 and 510008 also raise the error HUD.
TEST_F(ChatScreenTest, RefusedSendsFailTheirRowAndOnlyOtherCodesRaiseTheErrorHUD) {
    auto chat = consultFromTeacherPage();
    ASSERT_TRUE(chat);
    auto input = chat->vxChatVC->inputController->inputTextView;
    struct Case {
        long code;
        std::string text;
        size_t shownTimes;  // the toast, and the HUD too
    } cases[] = {{510007, "对方已设置拒收消息", 1}, {510008, "消息含有违禁内容，发送失败", 1}, {20001, "服务繁忙", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        im->refuseSendsTo(880001, 0, c.code, c.text);
        tap(input);
        TextTyping::type(*input, "第" + std::to_string(c.code) + "条\n");
        Ref<IMMessage> sent;
        ASSERT_TRUE(runUntil([&] {
            for (const auto& row : chat->vxChatVC->messageList)
                if (row.message && IMMessage_ViewModel::content(row.message) == "第" + std::to_string(c.code) + "条")
                    sent = row.message;
            return sent && sent->status == 3;
        }));
        runUntilIdle();
        size_t shown = 0;
        for (const auto& w : windows())
            for (const auto& v : visibleViews(w.window))
                if (auto label = std::dynamic_pointer_cast<UILabel>(v); label && label->text() == c.text) ++shown;
        EXPECT_EQ(shown, c.shownTimes);
        EXPECT_TRUE(findViewByAccessibilityId("chat.retry"));
        advance(3);  // toast and HUD go
    }
}

// A web address in a teacher's text opens as a web page from the list, pushed on the chat.
TEST_F(ChatScreenTest, AWebAddressInAReceivedTextOpensItsPage) {
    auto chat = consultFromTeacherPage();
    ASSERT_TRUE(chat);
    IMSandboxService::Message text;
    text.sender = 880001;
    text.receiver = 1001;
    text.receiverRole = 2;
    text.body = R"({"type":0,"content":"资料 http://127.0.0.1:9/pages/guide.html 请看"})";
    text.sign = "link-1";
    im->inject(text);
    ASSERT_TRUE(deliver([&] { return listShows(chat, "资料 http://127.0.0.1:9/pages/guide.html 请看"); }));
    runUntilIdle();
    Ref<VXTextChatCell> cell;
    for (const auto& c : findViewsOfClass<VXTextChatCell>())
        if (c->displayTextView->text().find("guide.html") != std::string::npos) cell = c;
    ASSERT_TRUE(cell);
    auto view = cell->displayTextView;
    CGRect box = view->layoutManager()->boundingRectForCharacterAtIndex(8);
    tapAt(view->convertPoint(CGPoint{CGRectGetMidX(box) + view->textContainerInset.left + UITextView::kLineFragmentPadding,
                                     CGRectGetMidY(box) + view->textContainerInset.top},
                             nullptr));
    ASSERT_TRUE(runUntil([&] { return nav->topViewController() != chat; }));
    auto page = std::dynamic_pointer_cast<BaseWebViewController>(nav->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->url(), "http://127.0.0.1:9/pages/guide.html");
}

}  // namespace

// The chat's first page comes back slowly, after the student's first message went out: the
// message is shown once, where it was.
TEST_F(ChatScreenTest, AMessageSentBeforeASlowFirstPageIsShownOnce) {
    SandboxFault held;  // answered, its body held back until the faults change
    held.holdBody = true;
    imServer.setFault("*", "/dovant/getMsg", held);
    auto chat = consultFromTeacherPage();
    ASSERT_TRUE(chat);
    ASSERT_TRUE(runUntil([&] { return !imServer.requests("/dovant/getMsg").empty(); }));
    auto input = chat->vxChatVC->inputController->inputTextView;
    tap(input);
    TextTyping::type(*input, "王老师您好\n");
    ASSERT_TRUE(runUntil([&] { return sentTo(880001).size() == 1; }));
    ASSERT_TRUE(settleIM());
    auto& list = chat->vxChatVC->messageList;
    const auto rowsBefore = list.size();
    imServer.clearFaults();
    // The page comes, then is stored and handed to the chat.
    ASSERT_TRUE(runUntil([] { return HTTPClient::sharedClient()->activeCount() == 0; }));
    ASSERT_TRUE(settleIM());
    long shown = std::count_if(list.begin(), list.end(), [](const auto& row) {
        return row.message && IMMessage_ViewModel::content(row.message).value_or("") == "王老师您好";
    });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(list.size(), rowsBefore);
}
