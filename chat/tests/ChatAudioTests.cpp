/*
 * Checks how a voice message's clip gets from its address to the disk and the player, and which
 * addresses may be read at all. The first test follows one message through the shared player
 * helper: download, play, stop, a damaged file and a second download, with the sandbox's request
 * log showing when the network was used. The second feeds addresses and file names to the view
 * model and compares what it resolves them to. Both build their messages with voice.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "chat/audio/VXChatAudioPlayerHelper.h"
#include "chat/files/VXChatFileCacheManager.h"
#include "chat/model/IMMessage+ViewModel.h"
#include "network/testing/SandboxTest.h"

namespace {

// Voice messages whose clips the sandbox serves (its teachers' introduction, a real MP3).
class ChatAudioTest : public SandboxTest<> {
protected:
    // The two address sources are kept apart: url is the remote one and file the sender's own
    // path, so a case can leave either one empty.
    Ref<IMMessage> voice(long rowid, const std::string& url, const std::string& file = "") {
        auto m = make<IMMessage>();
        m->rowid = rowid;
        m->msg_t = IMMessageTypeVoice;
        auto body = make<IMAudioMessageBody>();
        body->url = url;
        body->file = file;
        body->length = 3;
        m->messageBody = body;
        return m;
    }
};

TEST_F(ChatAudioTest, AClipIsFetchedOnceAndATruncatedOneAgain) {
    auto helper = VXChatAudioPlayerHelper::sharedInstance();
    auto message = voice(7, server.baseURL() + "/media/teacher-intro.mp3");
    int ended = 0;
    helper->startPlayerWithMessage(message, [&](const Ref<NSError>&) { ++ended; });
    // Started again before the loop has run, while the first fetch is still pending; the log must
    // show a single request.
    helper->startPlayerWithMessage(message, [&](const Ref<NSError>&) { ++ended; });
    ASSERT_TRUE(runUntil([&] { return std::filesystem::exists(VXChatAudioPlayerHelper::localFilePathWithMessage(message)); }));
    runUntilIdle();
    EXPECT_EQ(server.requests("/media/teacher-intro.mp3").size(), 1u);
    EXPECT_TRUE(helper->isPlayerWithMessage(message));
    // The partial file next to the clip must not outlive a finished download.
    EXPECT_FALSE(std::filesystem::exists(VXChatAudioPlayerHelper::localFilePathWithMessage(message) + ".part"));
    helper->stopPlayer();
    EXPECT_FALSE(helper->isPlayerWithMessage(message));

    // A clip cut short on the disk cannot be opened: it goes, and the next tap fetches it again.
    std::ofstream(VXChatAudioPlayerHelper::localFilePathWithMessage(message), std::ios::trunc) << "ID3";
    Ref<NSError> failure;
    helper->startPlayerWithMessage(message, [&](const Ref<NSError>& error) { failure = error; });
    // Checked without running the loop, so the completion must report the unreadable file before
    // startPlayerWithMessage returns.
    EXPECT_TRUE(failure);
    EXPECT_FALSE(std::filesystem::exists(VXChatAudioPlayerHelper::localFilePathWithMessage(message)));
    helper->startPlayerWithMessage(message, [](const Ref<NSError>&) {});
    // Two in all: the first download and this one. The failed start in between made no request of
    // its own, it only removed the file.
    ASSERT_TRUE(runUntil([&] { return server.requests("/media/teacher-intro.mp3").size() == 2; }));
}

TEST_F(ChatAudioTest, OnlyWebAddressesAndTheChatFolderAreRead) {
    struct Case {
        const char* url;
        const char* file;
        bool local;  // a clip of that name lies in the chat's voice folder
        const char* expected;
    };
    const std::string folder = VXChatFileCacheManager::chatAudiosPath();
    // Puts a real file in the voice folder, because a local name resolves only when its file
    // exists: b.mp3 is found, gone.mp3 gives no address.
    std::ofstream(folder + "/b.mp3") << "clip";
    const Case cases[] = {
        {"https://im.example.test/a.mp3", "", false, "https://im.example.test/a.mp3"},
        {"file:///etc/passwd", "", false, nullptr},       // a peer's file address is never read
        {"", "/Caches/Chat/Audio/b.mp3", true, "local"},  // the sender's own clip
        {"", "/../../etc/b.mp3", true, "local"},          // only the name counts, in the chat folder
        {"", "/Caches/Chat/Audio/gone.mp3", false, nullptr},
    };
    for (const auto& c : cases) {
        auto address = IMMessage_ViewModel::audioURL(voice(1, c.url, c.file));
        if (!c.expected) {
            EXPECT_FALSE(address) << c.url << c.file;
        } else if (std::string(c.expected) == "local") {
            // Both local rows give this same address: from /../../etc/b.mp3 only b.mp3 is kept and
            // joined to the voice folder, so the directories in the message have no effect.
            EXPECT_EQ(address.value_or(""), "file://" + folder + "/b.mp3") << c.file;
        } else {
            EXPECT_EQ(address.value_or(""), c.expected);
        }
    }
    EXPECT_EQ(VXChatFileCacheManager::audioCacheRelativePathWithName("b.mp3"), "/Caches/Chat/Audio/b.mp3");
    // An empty name gives no path, rather than the path of the folder itself.
    EXPECT_FALSE(VXChatFileCacheManager::imageCachePathWithName(""));
}

}  // namespace
