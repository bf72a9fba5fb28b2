// The demo peer against the sandbox's IM service through the real IM library: logged in as the
// teacher, it answers a student's text one to one and in a shared group, each in its own chat,
// and leaves history, its own messages and other kinds alone.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "demo/im-peer/PeerAnswerer.h"
#include "im/core/Operations/IMOperations.h"
#include "im/core/Service/VXIMManager.h"
#include "im/core/Storage/IMDatabase.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/testing/PlatformTest.h"
#include "sandbox/im/IMSandboxService.h"

namespace {

// Goes both into the client's settings and into the sandbox service's constructor, so the two
// sides hold the same word.
constexpr const char* kWord = "peer-word";
constexpr long kTeacher = 880001, kStudent = 1001, kGroup = 5001;
constexpr long kNow = 1'800'000'000;

class PeerAnswererTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // These pauses are static, so they are zeroed before the login below starts any work; the
        // test then does not wait them out.
        PrePollingOperation::pauseSeconds = 0;
        SyncContactOperation::batchPauseSeconds = 0;
        Settings::shared()->set("im.loginTokenWord", kWord);
        ASSERT_GT(server.start(), 0);
        ASSERT_GT(server.startWebSocket(), 0);
        im = std::make_unique<IMSandboxService>(server, kWord);
        // The URLs are taken from the running servers, and the settings must hold them before
        // loginWithOauthToken connects.
        Settings::shared()->set("im.apiBaseURL.test", server.baseURL());
        Settings::shared()->set("im.socketURL.test", server.webSocketURL());
        im->setNow(kNow);
        im->addAccount({"im-teacher", kTeacher, 0, "王老师", ""});
        im->addAccount({"im-student", kStudent, 2, "小明", ""});
        IMSandboxService::Group group;
        group.id = kGroup;
        group.name = "初三数学中考冲刺直播班";
        group.ownerId = kTeacher;
        // Each pair is a user id and a role, matching the accounts above: 0 for the teacher, 2 for
        // the student.
        group.members = {{kTeacher, 0}, {kStudent, 2}};
        im->addGroup(group);
        auto manager = VXIMManager::shareInstance();
        manager->setDebugMode(0);
        manager->loginWithOauthToken("im-teacher", kTeacher, "王老师", "", 0);
        // imEngine() can still be null while the login is under way, so it is tested before
        // isEngineActive(). The test body relies on both waits having succeeded: the engine is
        // active and the group is known before any message is injected.
        ASSERT_TRUE(runUntil([&] { return manager->imService->imEngine() && manager->imService->imEngine()->isEngineActive(); }));
        ASSERT_TRUE(runUntil([&] { return manager->isMyGroup(kGroup); }));
        // With since at kNow - 10, a message stamped kNow - 100 counts as history, while one
        // stamped kNow is answered.
        answerer = make<PeerAnswerer>(kTeacher, kNow - 10);
        manager->addReceiveNewMessageDelegate(answerer);
    }
    void TearDown() override {
        // Log out and drain the loop while the server still runs, then drop the singletons, and
        // only afterwards take away the server, the service and the databases they worked with.
        VXIMManager::shareInstance()->logout();
        runUntilIdle();
        Singletons::resetAll();
        server.stop();
        im.reset();
        IMDatabase::closeAll();
        PlatformTest::TearDown();
    }
    // Puts a message straight into the service, bypassing the client. The body has the same JSON
    // shape for every msgType, so the type number is what sets a picture apart from a text here.
    // The sign must begin with "seed-" for answers() to leave the message out.
    void inject(long sender, long senderRole, long receiver, long receiverRole, long chat, long msgType,
                const std::string& content, long createAt, const std::string& sign) {
        IMSandboxService::Message m;
        m.sender = sender;
        m.senderRole = senderRole;
        m.receiver = receiver;
        m.receiverRole = receiverRole;
        m.chat_t = chat;
        m.msg_t = msgType;
        m.body = nlohmann::json{{"type", 0}, {"content", content}}.dump();
        m.createAt = createAt;
        m.sign = sign;
        im->inject(m);
    }
    std::vector<IMSandboxService::Message> answers() const {
        std::vector<IMSandboxService::Message> sent;
        // rfind with position 0 can match only at the very start, so this is a prefix test.
        // Without it the teacher's own injected "seed-own" message would be counted as an answer.
        for (const auto& m : im->messages())
            if (m.sender == kTeacher && m.sign.rfind("seed-", 0) != 0) sent.push_back(m);
        return sent;
    }
    static std::string content(const IMSandboxService::Message& m) {
        // With exceptions turned off, a malformed body parses to a discarded value, which is not
        // an object, so the result is an empty string.
        auto body = nlohmann::json::parse(m.body, nullptr, false);
        return body.is_object() ? body.value("content", "") : "";
    }

    // Declared before im, which is constructed with it, so that on destruction the service goes
    // first.
    SandboxServer server;
    std::unique_ptr<IMSandboxService> im;
    Ref<PeerAnswerer> answerer;
};

// Five messages go in and two may be answered: "seed-history" is too old, "seed-own" comes from
// the peer itself and "seed-picture" has type 1, which leaves the group text and the single text.
TEST_F(PeerAnswererTest, AnswersTextsInTheirOwnChatAndNothingElse) {
    inject(kStudent, 2, kTeacher, 0, 0, 0, "上周的作业我做完了", kNow - 100, "seed-history");
    inject(kTeacher, 0, kGroup, -1, 1, 0, "同学们好", kNow, "seed-own");
    inject(kStudent, 2, kGroup, -1, 1, 1, "{}", kNow, "seed-picture");
    inject(kStudent, 2, kGroup, -1, 1, 0, "第5题怎么做？", kNow, "seed-group");
    inject(kStudent, 2, kTeacher, 0, 0, 0, "老师好", kNow, "seed-single");
    // The service tells the client to pull; told again while the test waits, as a pull already
    // under way may miss the news.
    for (int i = 0; i < 8 && answers().size() < 2; ++i) {
        server.webSocketBroadcast(R"({"message_type":"message_new"})");
        runUntil([&] { return answers().size() >= 2; }, 5);
    }
    auto service = VXIMManager::shareInstance()->imService;
    // Let queued sends finish and the main loop drain before counting, so that a wrong third
    // answer still on its way would show up in the size check.
    service->sendMessageOperationQueue()->waitUntilAllOperationsAreFinished();
    runUntilIdle();
    auto sent = answers();
    // An assertion rather than an expectation, because the next lines index sent[0] and sent[1].
    ASSERT_EQ(sent.size(), 2u);
    // The two answers may arrive in either order, so they are told apart by chat type.
    const auto& group = sent[0].chat_t == 1 ? sent[0] : sent[1];
    const auto& single = sent[0].chat_t == 1 ? sent[1] : sent[0];
    EXPECT_EQ(group.chat_t, 1);
    EXPECT_EQ(group.receiver, kGroup);
    EXPECT_NE(content(group).find("第5题怎么做？"), std::string::npos) << content(group);
    EXPECT_EQ(single.chat_t, 0);
    EXPECT_EQ(single.receiver, kStudent);
    EXPECT_EQ(single.receiverRole, 2);
    EXPECT_NE(content(single).find("老师好"), std::string::npos) << content(single);
}

}  // namespace
