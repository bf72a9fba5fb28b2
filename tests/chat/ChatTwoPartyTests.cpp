// Two real IM clients in one conversation: the student's client, opened from the teacher page's
// 咨询, and the teacher's own client, logged in to the sandbox's IM service over its websocket as
// any other client is, which sends with message_send_req and reads with message_pull_req. Every
// message type goes both ways; the service's record, the open chat, the conversation list and the
// unread badge are checked.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/AppDelegate/AppDelegate.h"
#include "chat/ChatViewController.h"
#include "chat/VXChatButton.h"
#include "chat/files/VXChatFileCacheManager.h"
#include "chat/list/VXChatViewController.h"
#include "chat/model/IMMessage+ViewModel.h"
#include "chat/send/VXSendMessageHelper.h"
#include "contacts/ContactViewController.h"
#include "contacts/list/ChatListCell.h"
#include "contacts/list/ChatListViewController.h"
#include "platform/foundation/NSData.h"
#include "platform/net/WebSocketClient.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/testing/TextTyping.h"
#include "tests/IMScreenTest.h"
#include "ui/base/ScreenKeys.h"
#include "ui/widgets/categories/UIButton+Badge.h"

namespace {

constexpr const char* kPeerWord = "two-party-word";

std::string formEscaped(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

// The teacher's client: its frames go out on its own websocket connection, and every frame the
// service sends it is kept.
class PeerIMClient {
public:
    PeerIMClient(long id, long role, std::string authToken) : id_(id), role_(role), token_(std::move(authToken)) {}

    bool connect(const std::string& url) {
        socket_ = make<WebSocketClient>();
        socket_->onMessage = [this](const std::string& text) { frames_.push_back(Json::parse(text, nullptr, false)); };
        return socket_->connect(url);
    }
    bool open() const { return socket_ && socket_->state() == WebSocketClient::Open; }
    void logIn(const std::string& word) {
        const std::string device = "peer-device";
        send({{"message_type", "session_record"},
              {"device", device},
              {"token", IMSandboxService::md5Hex(device + word + std::to_string(id_) + std::to_string(role_))},
              {"sign", "peer-login"}});
    }
    // A message to the student, one to one; its sign names it.
    void sendTo(long receiver, long receiverRole, long type, const std::string& body, const std::string& sign) {
        std::string param = "auth_token=" + formEscaped(token_) + "&sender=" + std::to_string(id_) +
                            "&sender_r=" + std::to_string(role_) + "&receiver=" + std::to_string(receiver) +
                            "&receiver_r=" + std::to_string(receiverRole) + "&chat_t=0&msg_t=" + std::to_string(type) +
                            "&body=" + formEscaped(body) + "&sign=" + formEscaped(sign);
        send({{"message_type", "message_send_req"}, {"param", param}, {"sign", sign}});
    }
    void pull() {
        send({{"message_type", "message_pull_req"},
              {"param", "auth_token=" + formEscaped(token_) + "&user_last_msg_id=0"},
              {"sign", "peer-pull-" + std::to_string(++pulls_)}});
    }
    // The service's answers of a type, their "response" read.
    std::vector<Json> answers(const std::string& type) const {
        std::vector<Json> out;
        for (const auto& f : frames_)
            if (f.is_object() && f.value("message_type", "") == type)
                out.push_back(Json::parse(f.value("response", "{}"), nullptr, false));
        return out;
    }
    // The messages the last pull brought.
    Json pulled() const {
        auto all = answers("message_pull_res");
        if (all.empty() || !all.back().is_object()) return Json::array();
        return all.back().value("data", Json::object()).value("msgs", Json::array());
    }
    void close() {
        if (socket_) socket_->close();
    }

private:
    void send(Json frame) {
        frame["user_number"] = std::to_string(id_);
        frame["user_role"] = std::to_string(role_);
        socket_->send(frame.dump());
    }
    long id_, role_;
    std::string token_;
    Ref<WebSocketClient> socket_;
    std::vector<Json> frames_;
    int pulls_ = 0;
};

class ChatTwoPartyTest : public IMScreenTest {
protected:
    void SetUp() override {
        SandboxUIKitTest::SetUp();
        if (HasFatalFailure()) return;
        setUpIM(kPeerWord, false);
    }
    void TearDown() override {
        peer.close();
        IMScreenTest::TearDown();
    }
    std::vector<IMSandboxService::Message> recorded(long sender, long receiver) {
        std::vector<IMSandboxService::Message> out;
        for (const auto& m : im->messages())
            if (m.sender == sender && m.receiver == receiver) out.push_back(m);
        return out;
    }
    // The received messages the open chat shows, by type.
    static std::vector<long> shownFrom(const Ref<ChatViewController>& chat, long sender) {
        std::vector<long> types;
        for (const auto& row : chat->vxChatVC->messageList)
            if (row.message && row.message->sender == sender) types.push_back(row.message->msg_t);
        return types;
    }
    PeerIMClient peer{kTeacher, 0, "im-teacher"};
};

TEST_F(ChatTwoPartyTest, EveryMessageTypeGoesBothWaysBetweenTwoClients) {
    ASSERT_TRUE(peer.connect(imServer.webSocketURL()));
    ASSERT_TRUE(runUntil([&] { return peer.open(); }));
    peer.logIn(kPeerWord);
    ASSERT_TRUE(runUntil([&] { return !peer.answers("session_record_res").empty(); }));
    ASSERT_EQ(peer.answers("session_record_res")[0].value("code", -1), 0);

    // The student opens the chat from the teacher's page and sends a text, a picture, a voice
    // clip and an emoji.
    ASSERT_TRUE(consultOnTeacherPage());
    ASSERT_TRUE(runUntil([&] { return std::dynamic_pointer_cast<ChatViewController>(nav->topViewController()) != nullptr; }));
    runUntilIdle();
    auto chat = std::dynamic_pointer_cast<ChatViewController>(nav->topViewController());
    auto input = chat->vxChatVC->inputController->inputTextView;
    // Each goes once the one before it is on the service, so the record's order is the sending order.
    auto stored = [&](size_t count) { return runUntil([&] { return recorded(kStudent, kTeacher).size() == count; }, 20); };
    tap(input);
    TextTyping::type(*input, "王老师，作业拍给您看\n");
    ASSERT_TRUE(stored(1));
    // A picture is sent from the chat's picture folder, where the picker's pick is written.
    const std::string photo = VXChatFileCacheManager::imageCachePathWithName("homework.jpg").value_or("");
    ASSERT_FALSE(photo.empty());
    ASSERT_TRUE(
        NSDataWriteToFile(UIImageJPEGRepresentation(UIImage::imageWithSize({400, 300}, 1, 0xFF3070C0), 0.9), photo, true));
    ASSERT_TRUE(VXSendMessageHelper::sendImageMessage(photo, {400, 300}, chat->vxChatInfo));
    ASSERT_TRUE(stored(2));
    const std::string clip = home() + "/question.mp3";
    ASSERT_TRUE(NSStringWriteToFile("ID3 clip", clip, true));
    ASSERT_TRUE(VXSendMessageHelper::sendAudioMessage(clip, 4, chat->vxChatInfo));
    ASSERT_TRUE(stored(3));
    ASSERT_TRUE(VXSendMessageHelper::sendEmojiMessage("赞", "https://img.quorvel.com/emoji/emoji_06.png", chat->vxChatInfo));
    ASSERT_TRUE(stored(4));

    // The service holds them in order, each once; the teacher's client pulls all four.
    auto sent = recorded(kStudent, kTeacher);
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].msg_t, IMMessageTypeText);
    EXPECT_EQ(sent[1].msg_t, IMMessageTypeImage);
    EXPECT_EQ(sent[2].msg_t, IMMessageTypeVoice);
    EXPECT_EQ(sent[3].msg_t, IMMessageTypeEmoji);
    peer.pull();
    ASSERT_TRUE(runUntil([&] { return peer.pulled().size() == 4; }));
    std::vector<long> got;
    for (const auto& m : peer.pulled()) got.push_back(m.value("msg_t", -1L));
    EXPECT_EQ(got, (std::vector<long>{0, 1, 2, 6}));
    const Json picture = Json::parse(peer.pulled()[1].value("body", ""), nullptr, false);
    EXPECT_EQ(picture.value("width", 0), 400);
    EXPECT_EQ(picture.value("url", "").rfind("http", 0), 0u) << "the picture was uploaded before it went";
    const Json voice = Json::parse(peer.pulled()[2].value("body", ""), nullptr, false);
    EXPECT_EQ(voice.value("length", 0), 4);
    EXPECT_EQ(voice.value("url", "").rfind("http", 0), 0u);
    EXPECT_NE(peer.pulled()[3].value("body", "").find("赞"), std::string::npos);

    // The teacher answers with one of each; the open chat shows them as they come.
    const std::string base = server.baseURL();
    peer.sendTo(kStudent, 2, 0, R"({"type":0,"content":"收到，我看一下"})", "peer-1");
    peer.sendTo(kStudent, 2, 1,
                R"({"file":"","url":")" + base + R"(/pictures/teacher/album-blackboard.png","width":400,"height":300})",
                "peer-2");
    peer.sendTo(kStudent, 2, 2, R"({"file":"","url":")" + base + R"(/media/teacher-intro.mp3","length":3})", "peer-3");
    peer.sendTo(kStudent, 2, 6, R"({"type":0,"content":"https://img.quorvel.com/emoji/emoji_06.png","name":"赞"})", "peer-4");
    ASSERT_TRUE(runUntil([&] { return peer.answers("message_send_res").size() == 4; }));
    for (const auto& answer : peer.answers("message_send_res")) EXPECT_EQ(answer.value("code", -1), 0);
    ASSERT_TRUE(deliver([&] { return shownFrom(chat, kTeacher).size() == 4; }));
    EXPECT_EQ(shownFrom(chat, kTeacher), (std::vector<long>{0, 1, 2, 6}));
    EXPECT_EQ(recorded(kTeacher, kStudent).size(), 4u);

    // With the chat closed a new text waits in the conversation list, counted on its row and on
    // the message button.
    nav->popToRootViewControllerAnimated(false);
    runUntilIdle();
    // The application's IM extension publishes the total the message buttons show.
    auto application = make<AppDelegate>();
    VXIMManager::shareInstance()->addUnReadNumChangedDelegate(std::static_pointer_cast<IMUnReadNumChangedDelegate>(application));
    auto button = make<VXChatButton>(0);
    peer.sendTo(kStudent, 2, 0, R"({"type":0,"content":"周三记得带练习册"})", "peer-5");
    ASSERT_TRUE(deliver([&] { return VXChatButton::numberOfUnReadCount() == 1; }));
    runUntilIdle();
    EXPECT_EQ(UIButton_Badge::badgeValue(button), std::optional<std::string>("1"));
    auto messages = std::dynamic_pointer_cast<ContactViewController>(kContactViewController.make());
    ASSERT_TRUE(messages);
    nav->pushViewController(messages, false);
    ASSERT_TRUE(runUntil([&] { return messages->chatList() && !messages->chatList()->conversations.empty(); }));
    runUntilIdle();
    layout();
    auto list = messages->chatList();
    Ref<ChatListCell> row;
    for (long i = 0; i < static_cast<long>(list->conversations.size()) && !row; ++i)
        if (auto cell = std::dynamic_pointer_cast<ChatListCell>(
                list->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(i, 0))))
            if (cell->nameLabel->text() == "王老师") row = cell;
    ASSERT_TRUE(row);
    EXPECT_EQ(row->detailLabel->text(), "周三记得带练习册");
    EXPECT_FALSE(row->countBadge->isHidden());
    EXPECT_EQ(row->countBadge->text(), "1");
}

}  // namespace
