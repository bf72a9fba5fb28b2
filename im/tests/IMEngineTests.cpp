// The engines against the loopback sandbox: polling and posting over HTTP, the websocket
// login, pull and send, retries, engine switching, two clients messaging each other, and a
// client killed while it sends.
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "im/core/Engine/Http/VXIMHttpEngine.h"
#include "im/core/Engine/NetWorkTool.h"
#include "im/core/Engine/Socket/VXIMSocketEngine.h"
#include "im/core/Service/IMLog.h"
#include "im/tests/IMTestSupport.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/foundation/storage/Settings.h"

// POSIX leaves the declaration of environ to the program; spawnChild passes these variables on to
// the child.
extern char** environ;

namespace {
// Records what the service reports, in the order of arrival. The tests wait for these lists to
// grow and then check their contents.
struct Client : IMReceiveNewMessageDelegate, IMDeliveredMessageDelegate, IMDisconnectionDelegate {
    std::vector<Ref<IMMessage>> received;
    std::vector<std::pair<Ref<IMMessage>, long>> delivered;
    std::vector<long> disconnections;
    void didReceiveNewMessages(const std::vector<Ref<IMMessage>>& l) override {
        received.insert(received.end(), l.begin(), l.end());
    }
    // Keeps the message with its code, because a failed send is reported here too: code 0 stands
    // for success, and other codes for a failure.
    void didDeliveredMessage_errorCode_error(const Ref<IMMessage>& m, long code, const std::optional<std::string>&) override {
        delivered.push_back({m, code});
    }
    void didDisconnectionServer_errMsg(long code, const std::string&) override { disconnections.push_back(code); }
};

// Builds an unsent text message. Sender, message id and sign are left unset here.
Ref<IMMessage> text(long to, long toRole, const std::string& content) {
    auto m = make<IMMessage>();
    m->receiver = to;
    m->receiverRole = toRole;
    m->msg_t = 0;
    auto body = make<IMTxtMessageBody>();
    body->content = content;
    m->messageBody = body;
    return m;
}

// The signs of the send requests that reached the sandbox, over the socket and over HTTP.
std::map<std::string, std::pair<int, int>> sendsBySign(const SandboxServer& server) {
    std::map<std::string, std::pair<int, int>> out;
    for (const auto& f : server.webSocketReceived()) {
        // With exceptions turned off, a frame that is not JSON comes back as discarded and is
        // skipped below instead of ending the test.
        Json frame = Json::parse(f, nullptr, false);
        if (frame.is_discarded() || jsonString(frame, "message_type") != "message_send_req") continue;
        // The added ampersands let one search find the sign at the start, in the middle or at the
        // end. "sign=ab&x=1" becomes "&sign=ab&x=1&": the match is at 0, the value starts at 6 and
        // ends before the ampersand at 8, which gives "ab".
        std::string param = "&" + jsonString(frame, "param") + "&";
        auto at = param.find("&sign=");
        if (at == std::string::npos) continue;
        at += 6;
        ++out[param.substr(at, param.find('&', at) - at)].first;
    }
    // The first number of a pair counts the sends over the socket, the second those over HTTP, so
    // a message sent both ways shows as 1 and 1.
    for (const auto& r : server.requests("/dovant/sendMsg")) ++out[r.field("sign")].second;
    return out;
}

// Looks for the type in quotes anywhere in the frame. The quotes keep a longer type name that
// merely contains this one from being counted.
size_t framesOfType(const SandboxServer& server, const std::string& type) {
    size_t n = 0;
    for (const auto& f : server.webSocketReceived())
        if (f.find("\"" + type + "\"") != std::string::npos) ++n;
    return n;
}

// Runs this same test program again, limited to the child test, with its mode, home and server
// addresses in environment variables. Returns -1 when the process cannot be started.
pid_t spawnChild(const std::string& mode, const std::string& home, const std::string& api, const std::string& ws) {
    std::string self = "/proc/self/exe";
    char exe[4096];
    // readlink does not end its result with a zero, so one byte is kept back for it. If the call
    // fails, the path becomes empty and the spawn below fails.
    ssize_t n = readlink(self.c_str(), exe, sizeof exe - 1);
    exe[n > 0 ? n : 0] = 0;
    std::vector<std::string> env{"IM_CHILD_MODE=" + mode, "IM_CHILD_HOME=" + home, "IM_CHILD_API=" + api, "IM_CHILD_WS=" + ws};
    // The inherited variables follow the child's own, so a look-up that scans from the front meets
    // the new values first.
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> envp;
    // envp points into the strings of env, so env must not change from here until the spawn. The
    // list has to end with a null pointer.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string filter = "--gtest_filter=IMChildProcess.Run";
    char* argv[] = {exe, filter.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, exe, nullptr, nullptr, argv, envp.data()) != 0) return -1;
    return pid;
}

// Kills a child a failed assertion left running: a live child keeps the test's output open,
// and the run would wait for it until its time-out.
struct ChildGuard {
    pid_t pid;
    ~ChildGuard() {
        // With WNOHANG, waitpid returns the pid only if the child has already ended, and 0 while
        // it still runs. In the first case it is reaped here and there is nothing left to kill.
        if (pid <= 0 || waitpid(pid, nullptr, WNOHANG) == pid) return;
        kill(pid, SIGKILL);
        // Waits for the killed child, so that it does not stay behind as a zombie.
        waitpid(pid, nullptr, 0);
    }
    // Whether the child has ended on its own (it reaps it).
    bool ended(int* status = nullptr) {
        // Forgetting the pid once it is reaped keeps the destructor from signalling a process that
        // got the same number later. The status is written only by the call that reaps the child,
        // so later calls leave it as it was.
        if (pid > 0 && waitpid(pid, status, WNOHANG) == pid) pid = -1;
        return pid <= 0;
    }
};
}  // namespace

// Plays account A in this process against the sandbox, with B as the other side. The service
// starts with its default engine; tests that need HTTP set that engine before they log in.
class IMEngineTest : public IMTest {
protected:
    // Starts this process again as the client whose home the killed child used, on its files.
    void restartAs(const std::string& childHome, const IMSandboxService::Account& who, const std::shared_ptr<Client>& delegate) {
        // The order matters: log out and let the work finish, then drop the singletons and close
        // the databases, and only then change the home. The storage works out its file paths from
        // the home when it opens.
        VXIMManager::shareInstance()->logout();
        settle();
        Singletons::resetAll();
        IMDatabase::closeAll();
        PlatformHome::setPath(childHome);
        Settings::shared()->set("im.loginTokenWord", kWord);
        Settings::shared()->set("im.apiBaseURL.test", server->baseURL());
        Settings::shared()->set("im.socketURL.test", server->webSocketURL());
        // The delegates are added before the login, so that nothing reported during it is missed.
        service()->addDeliveryMessageDelegate(delegate);
        service()->addReceiveNewMessageDelegate(delegate);
        // The restarted client sends over HTTP while the child used the socket, which lets
        // sendsBySign tell the resends from the first sends.
        service()->setImEngine(make<VXIMHttpEngine>());
        VXIMManager::shareInstance()->loginWithOauthToken(who.token, who.id, who.name, "", who.role);
        settle();
    }
    void SetUp() override {
        IMTest::SetUp();
        startSandbox();
        im->addAccount(kA);
        im->addAccount(kB);
        client = std::make_shared<Client>();
        auto s = service();
        s->addReceiveNewMessageDelegate(client);
        s->addDeliveryMessageDelegate(client);
        s->addDisconnectionDelegate(client);
    }
    void loginA() {
        VXIMManager::shareInstance()->loginWithOauthToken(kA.token, kA.id, kA.name, "", kA.role);
        settle();
    }
    bool socketLoggedIn() {
        // The cast gives null once the service has moved to the HTTP engine, so this also answers
        // false after a switch.
        auto e = std::dynamic_pointer_cast<VXIMSocketEngine>(service()->imEngine());
        return e && e->isEngineActive();
    }
    std::shared_ptr<Client> client;
};

TEST_F(IMEngineTest, PollsAndPostsOverHttp) {
    service()->setImEngine(make<VXIMHttpEngine>());
    loginA();
    im->inject({0, kB.id, kB.role, kA.id, kA.role, 0, 0, 0, R"({"type":0,"content":"from B"})", "", "sB1"});
    advance(1);  // the first poll is due one tick after the start
    ASSERT_TRUE(waitFor([&] { return client->received.size() == 1; }));
    auto body = std::dynamic_pointer_cast<IMTxtMessageBody>(client->received[0]->messageBody);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->content, "from B");

    auto m = text(kB.id, kB.role, "to B");
    ASSERT_TRUE(VXIMManager::shareInstance()->sendMessage(m));
    ASSERT_TRUE(waitFor([&] { return client->delivered.size() == 1; }));
    EXPECT_EQ(client->delivered[0].second, 0);
    settle();
    EXPECT_EQ(m->status, 2);
    auto server = im->messages();
    // The message injected from B comes first, so the one just sent is at index 1.
    ASSERT_EQ(server.size(), 2u);
    EXPECT_EQ(server[1].sender, kA.id);
    char id[32];
    // The client keeps server ids as text padded to eleven digits: 42 becomes "00000000042". With
    // equal lengths, text order is also number order.
    std::snprintf(id, sizeof id, "%011ld", server[1].id);
    EXPECT_EQ(m->msgId, id);
    auto c = VXIMManager::shareInstance()->getConversationUserId(kB.id, kB.role);
    ASSERT_TRUE(c);
    // The conversation has to name the server's id too, or its last message would point to an id
    // that the message no longer has.
    EXPECT_EQ(c->lastMessageId, id);
}

TEST_F(IMEngineTest, FailedSendsAreRetriedAndNeverReportedAsSuccess) {
    service()->setImEngine(make<VXIMHttpEngine>());
    loginA();
    // Exactly one send is refused, with a code that must reach the delegate unchanged; the retry
    // then goes through.
    im->refuseSends(1, 20001, "x");
    auto m = text(kB.id, kB.role, "retry me");
    VXIMManager::shareInstance()->sendMessage(m);
    ASSERT_TRUE(waitFor([&] { return client->delivered.size() == 1; }));
    EXPECT_EQ(client->delivered[0].second, 20001);
    // Status 3 is a failed message, 2 a sent one and 1 one still being sent.
    EXPECT_EQ(m->status, 3);
    std::string firstId = m->msgId;
    VXIMManager::shareInstance()->retryMessage(m);
    ASSERT_TRUE(waitFor([&] { return client->delivered.size() == 2; }));
    EXPECT_EQ(client->delivered[1].second, 0);
    settle();
    // The refused attempt left nothing on the server, so the retry is the only message there.
    EXPECT_EQ(im->messages().size(), 1u);
    EXPECT_EQ(storage()->dbHelper->query("SELECT rowid FROM IMMESSAGE", {}).size(), 1u);  // the row kept its place

    // A reply with code 0 that carries no message id is a failure.
    server->route("POST", "/dovant/sendMsg", [](const SandboxRequest&) { return SandboxReply::json(R"({"code":0,"data":{}})"); });
    VXIMManager::shareInstance()->sendMessage(text(kB.id, kB.role, "lost?"));
    ASSERT_TRUE(waitFor([&] { return client->delivered.size() == 3; }));
    // The exact code is not fixed here; what counts is that the 0 from the server is not passed on
    // as a success.
    EXPECT_NE(client->delivered[2].second, 0);
    EXPECT_EQ(client->delivered[2].first->status, 3);
}

TEST_F(IMEngineTest, WebsocketLoginPullAndSend) {
    loginA();
    ASSERT_TRUE(waitFor([&] { return socketLoggedIn(); }));
    im->inject({0, kB.id, kB.role, kA.id, kA.role, 0, 0, 0, R"({"type":0,"content":"pushed"})", "", "sB2"});
    // The notice carries no content. The injected message can reach the client only if the notice
    // makes it pull.
    server->webSocketBroadcast(R"({"message_type":"message_new"})");
    ASSERT_TRUE(waitFor([&] { return client->received.size() == 1; }));
    auto m = text(kB.id, kB.role, "over the socket");
    VXIMManager::shareInstance()->sendMessage(m);
    ASSERT_TRUE(waitFor([&] { return client->delivered.size() == 1; }));
    EXPECT_EQ(client->delivered[0].second, 0);
    bool sentOverSocket = false;
    for (const auto& f : server->webSocketReceived())
        if (f.find("message_send_req") != std::string::npos) sentOverSocket = true;
    EXPECT_TRUE(sentOverSocket);
    // The frame seen above is not enough: this also rules out that the same message went out over
    // HTTP as well.
    EXPECT_TRUE(server->requests("/dovant/sendMsg").empty());
}

TEST_F(IMEngineTest, AWrongLoginWordIsTurnedAway) {
    Settings::shared()->set("im.loginTokenWord", "not-the-word");
    loginA();
    // The proxy refuses the login with 510005, which reaches the disconnection delegates,
    // and it takes no frame of that connection.
    ASSERT_TRUE(waitFor([&] { return !client->disconnections.empty(); }));
    // The first report must be the refusal itself, not a follow-up such as a closed connection.
    EXPECT_EQ(client->disconnections[0], 510005);
    VXIMManager::shareInstance()->sendMessage(text(kB.id, kB.role, "x"));
    ASSERT_TRUE(waitFor([&] { return client->delivered.size() == 1; }));
    EXPECT_NE(client->delivered[0].second, 0);
    // The send must fail on the client and leave no trace on the server.
    EXPECT_TRUE(im->messages().empty());
}

TEST_F(IMEngineTest, PlainWebsocketOnlyToLoopback) {
    Settings::shared()->set("im.socketURL.test", "ws://im.example.com:8080");
    // An unencrypted address to another host yields an empty URL, while an encrypted one is
    // accepted for any host and a plain one for the local machine.
    EXPECT_EQ(VXIMSocketEngine::socketURL(), "");
    Settings::shared()->set("im.socketURL.test", "wss://im.example.com");
    EXPECT_EQ(VXIMSocketEngine::socketURL(), "wss://im.example.com");
    Settings::shared()->set("im.socketURL.test", "ws://127.0.0.1:9/");
    EXPECT_EQ(VXIMSocketEngine::socketURL(), "ws://127.0.0.1:9/");
    // With no usable address the engine gives up after six tries and the HTTP engine takes over.
    Settings::shared()->set("im.socketURL.test", "ws://im.example.com");
    loginA();
    // Watches the type of the current engine, since the service replaces the engine object when it
    // falls back.
    ASSERT_TRUE(waitFor([&] { return std::dynamic_pointer_cast<VXIMHttpEngine>(service()->imEngine()) != nullptr; }));
}

TEST_F(IMEngineTest, EngineSwitchTable) {
    loginA();
    // Each row starts on one engine, reports a level and says whether HTTP is in use afterwards.
    // From HTTP, levels 1 and 2 lead to the socket while 0 and 3 change nothing; from the socket,
    // level 1 stays and level 3 leads to HTTP.
    struct Case {
        bool fromHttp;
        long level;
        bool httpAfter;
    } cases[] = {{true, 0, true}, {true, 3, true}, {true, 2, false}, {false, 1, false}, {false, 3, true}, {true, 1, false}};
    for (const auto& c : cases) {
        // Both branches need one common type, so the first is converted to the base reference
        // explicitly and the second follows.
        Ref<VXIMAbstractEngine> engine = c.fromHttp ? Ref<VXIMAbstractEngine>(make<VXIMHttpEngine>()) : make<VXIMSocketEngine>();
        // The engine left by the previous row is stopped before it is replaced, so the rows do not
        // influence each other.
        service()->stopEngine();
        service()->setImEngine(engine);
        service()->startEngine();
        service()->networkEfficiencyChanged_engine(c.level, engine);
        bool http = std::dynamic_pointer_cast<VXIMHttpEngine>(service()->imEngine()) != nullptr;
        EXPECT_EQ(http, c.httpAfter) << c.fromHttp << " " << c.level;
    }
    // The limits belong to the higher level: 1.9 is level 1, 2.0 is already 2, and 10.0 is 3. With
    // false as the second argument, 0.1 gives level 0.
    EXPECT_EQ(VXIMAbstractEngine::efficiencyLevel(1.9, true), 1);
    EXPECT_EQ(VXIMAbstractEngine::efficiencyLevel(2.0, true), 2);
    EXPECT_EQ(VXIMAbstractEngine::efficiencyLevel(10.0, true), 3);
    EXPECT_EQ(VXIMAbstractEngine::efficiencyLevel(0.1, false), 0);
}

TEST_F(IMEngineTest, UploadsReadOnlyInsideTheChatFolder) {
    std::string chat = NSHomeDirectory() + "/Library/Caches/Chat/Images";
    std::filesystem::create_directories(chat);
    // The file really exists, so a refusal in the table below comes from the path and not from a
    // missing file.
    std::ofstream(chat + "/a.jpg") << "jpeg";
    // The third path begins with the chat folder and then climbs out of it, so comparing the
    // beginning of the text would not be enough to refuse it.
    struct Case {
        const char* path;
        bool allowed;
    } cases[] = {{"/Caches/Chat/Images/a.jpg", true},
                 {"Caches/Chat/Images/a.jpg", true},
                 {"/Caches/Chat/../../Preferences/x.plist", false},
                 {"../../etc/passwd", false},
                 {"/Caches/Other/a.jpg", false},
                 {"", false}};
    for (const auto& c : cases) EXPECT_EQ(NetWorkTool::chatFilePath(c.path).has_value(), c.allowed) << c.path;

    service()->setImEngine(make<VXIMHttpEngine>());
    loginA();
    auto m = make<IMMessage>();
    m->receiver = kB.id;
    m->msg_t = 1;
    auto img = make<IMImgMessageBody>();
    img->file = "/Caches/Chat/../../Preferences/secret";
    m->messageBody = img;
    VXIMManager::shareInstance()->sendMessage(m);
    ASSERT_TRUE(waitFor([&] { return client->delivered.size() == 1; }));
    EXPECT_NE(client->delivered[0].second, 0);
    // The send must fail before anything is uploaded; an error after the upload would already have
    // given the file away.
    EXPECT_TRUE(server->requests("/storage/uploadImage").empty());

    // The message holds this same body object, so changing the path here changes what the retry
    // uploads.
    img->file = "/Caches/Chat/Images/a.jpg";
    VXIMManager::shareInstance()->retryMessage(m);
    ASSERT_TRUE(waitFor([&] { return client->delivered.size() == 2; }));
    EXPECT_EQ(client->delivered[1].second, 0);
    EXPECT_EQ(server->requests("/storage/uploadImage").size(), 1u);
    // The upload has to leave its address in the body, as the receiver cannot open a local path.
    EXPECT_FALSE(img->url.empty());
}

TEST_F(IMEngineTest, TheLogKeepsSecretsOutAndIsPrivate) {
    service()->setImEngine(make<VXIMHttpEngine>());
    loginA();
    // A refused send takes the failure path while both the token and the message text are in use,
    // which is where they could slip into the log.
    im->refuseSends(1, 1, "no");
    VXIMManager::shareInstance()->sendMessage(text(kB.id, kB.role, "private words"));
    ASSERT_TRUE(waitFor([&] { return client->delivered.size() == 1; }));
    // A known line proves that the log is written and read at all; without it, an empty file would
    // pass the two checks for absent text.
    IMLog::error("probe");
    std::string path = IMLog::logFilePath();
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The mask leaves the permission bits, and 0600 lets only the owner read and write the file.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str().find(kA.token), std::string::npos);
    EXPECT_EQ(ss.str().find("private words"), std::string::npos);
    EXPECT_NE(ss.str().find("probe"), std::string::npos);
}

TEST_F(IMEngineTest, TwoClientsMessageEachOtherThroughTheSandbox) {
    loginA();
    ASSERT_TRUE(waitFor([&] { return socketLoggedIn(); }));
    std::string childHome = home() + "/child";
    // The child logs in as B, sends three messages and then waits for one from A before it ends.
    ChildGuard child{spawnChild("send3", childHome, server->baseURL(), server->webSocketURL())};
    ASSERT_GT(child.pid, 0);
    int status = 0;
    // Also stops when the child ends early, so a broken child fails the test at once with its
    // status instead of using up the sixty seconds.
    ASSERT_TRUE(waitFor([&] { return client->received.size() >= 3 || child.ended(&status); }, 60));
    ASSERT_GE(client->received.size(), 3u) << "the child ended with status " << status;
    // This is the message the child is waiting for; it leaves with status 0 only after receiving
    // it.
    VXIMManager::shareInstance()->sendMessage(text(kB.id, kB.role, "back to B"));
    ASSERT_TRUE(waitFor([&] { return child.ended(&status); }, 60));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);  // the child heard A too
    for (const auto& m : client->received) EXPECT_EQ(m->sender, kB.id);
}

TEST_F(IMEngineTest, AClientKilledWhileSendingLosesNothing) {
    std::string childHome = home() + "/killed";
    ChildGuard child{spawnChild("sendForever", childHome, server->baseURL(), server->webSocketURL())};
    ASSERT_GT(child.pid, 0);
    // Five messages on the server show that the child is in the middle of its endless sending, so
    // the kill falls among messages in different states.
    ASSERT_TRUE(waitFor([&] { return im->messages().size() >= 5 || child.ended(); }, 60));
    ASSERT_FALSE(child.ended()) << "the child ended before it was killed";
    // SIGKILL cannot be caught, so the child gets no chance to finish a write or close its
    // database.
    kill(child.pid, SIGKILL);
    int status = 0;
    waitpid(child.pid, &status, 0);
    // The child was reaped by the line above, so the guard must not wait for it or signal it
    // again.
    child.pid = -1;
    ASSERT_TRUE(WIFSIGNALED(status));

    std::string dbPath = childHome + "/Documents/db/vexo-dovant-db.db";
    {
        // Opened for writing, because SQLite may have to recover the journal a killed process left
        // behind, which a read-only connection may not be able to do. The block closes this
        // connection before the restarted client opens the file.
        SQLite::Database db(dbPath, SQLite::OPEN_READWRITE);
        EXPECT_EQ(db.execAndGet("PRAGMA integrity_check").getString(), "ok");
    }
    // Restart as the same user on the same files: what was left sending becomes failed,
    // and resending it brings every stored message to the server exactly once.
    auto again = std::make_shared<Client>();
    restartAs(childHome, kB, again);
    // No row may stay in status 1: nothing is working on it after the restart, so it would look as
    // if it were being sent for ever.
    auto sending = storage()->dbHelper->query("SELECT rowid FROM IMMESSAGE WHERE status = 1", {});
    EXPECT_TRUE(sending.empty());
    auto failed = storage()->dbHelper->query("SELECT rowid, sign FROM IMMESSAGE WHERE status = 3", {});
    std::set<std::string> retried;
    for (const auto& r : failed) {
        // The rowid is kept apart from the other columns, so index 0 is the sign.
        retried.insert(r.text(0));
        VXIMManager::shareInstance()->retryMessage(storage()->messageDao->loadWithRowId(r.rowid));
    }
    // Each retry must report back once. If the kill left no failed message, the numbers are equal
    // from the start.
    ASSERT_TRUE(waitFor([&] { return again->delivered.size() == failed.size(); }, 60));
    settle();
    for (const auto& [m, code] : again->delivered) EXPECT_EQ(code, 0);
    auto stored = storage()->dbHelper->query("SELECT rowid, sign, status FROM IMMESSAGE", {});
    std::set<std::string> serverSigns;
    for (const auto& m : im->messages()) serverSigns.insert(m.sign);
    // Nothing was sent twice: a message the child saw confirmed went out once; one it left
    // unconfirmed may have reached the server before the kill, and went out once more.
    for (const auto& [sign, sends] : sendsBySign(*server)) {
        auto [overSocket, overHttp] = sends;
        // For a retried sign, the one HTTP send is the retry, and the socket count tells whether
        // the child's frame got out before the kill: 0 or 1. Any other sign must add up to exactly
        // one send.
        if (retried.count(sign)) {
            EXPECT_EQ(overHttp, 1) << sign;
            EXPECT_LE(overSocket, 1) << sign;
        } else {
            EXPECT_EQ(overSocket + overHttp, 1) << sign;
        }
    }
    for (const auto& r : stored) {
        // Checks the opposite direction: each message in the local table is known to the server by
        // its sign, and is marked as sent.
        EXPECT_TRUE(serverSigns.count(r.text(0))) << r.text(0);
        EXPECT_EQ(r.integer(1), 2);
    }
}

TEST_F(IMEngineTest, AClientKilledWhileReceivingShowsEveryMessageOnce) {
    // Large enough that the child is still storing when the kill comes at about twenty rows. Each
    // message gets its own sign, from "sA0" to "sA599".
    const long count = 600;
    for (long i = 0; i < count; ++i)
        im->inject({0, kA.id, kA.role, kB.id, kB.role, 0, 0, 0, R"({"type":0,"content":"m"})", "", "sA" + std::to_string(i)});
    std::string childHome = home() + "/receiving";
    std::string dbPath = childHome + "/Documents/db/vexo-dovant-db.db";
    ChildGuard child{spawnChild("receiveForever", childHome, server->baseURL(), server->webSocketURL())};
    ASSERT_GT(child.pid, 0);
    // Looks into the child's file from outside over a new read-only connection each time. Until
    // the file and its table exist, SQLite throws, and that counts as nothing stored.
    auto storedInChild = [&]() -> long {
        try {
            SQLite::Database db(dbPath, SQLite::OPEN_READONLY);
            return db.execAndGet("SELECT COUNT(*) FROM IMMESSAGE").getInt64();
        } catch (const std::exception&) {
            return 0;
        }
    };
    // Killed while it stores the batch.
    ASSERT_TRUE(waitFor([&] { return storedInChild() >= 20 || child.ended(); }, 60)) << storedInChild() << " stored";
    // A child that ended by itself would have left a cleanly closed database, and the test would
    // prove nothing.
    ASSERT_FALSE(child.ended()) << "the child ended before it was killed";
    kill(child.pid, SIGKILL);
    int status = 0;
    waitpid(child.pid, &status, 0);
    child.pid = -1;
    ASSERT_TRUE(WIFSIGNALED(status));
    {
        SQLite::Database db(dbPath, SQLite::OPEN_READWRITE);
        EXPECT_EQ(db.execAndGet("PRAGMA integrity_check").getString(), "ok");
    }

    auto again = std::make_shared<Client>();
    restartAs(childHome, kB, again);
    auto db = storage()->dbHelper;
    auto total = [&] {
        auto v = db->scalar("SELECT COUNT(*) FROM IMMESSAGE");
        // A result that is not a number becomes -1, which can never equal the expected count.
        return std::holds_alternative<long>(v) ? std::get<long>(v) : -1L;
    };
    // The HTTP engine polls by the manual clock, so each round moves it one second and then gives
    // a reply up to three seconds to be stored. Sixty rounds are the limit if messages stay
    // missing.
    for (int tick = 0; tick < 60 && total() < count; ++tick) {
        advance(1);
        waitFor([&] { return total() == count; }, 3);
    }
    settle();
    // Every message once, each in the conversation whose list entry and unread count show it.
    EXPECT_EQ(total(), count);
    auto distinct = std::get<long>(db->scalar("SELECT COUNT(DISTINCT msgId) FROM IMMESSAGE"));
    // Together with the total this excludes repeats: 600 rows with 600 different ids leave no room
    // for a message stored twice or one missing.
    EXPECT_EQ(distinct, count);
    // The left join keeps messages without a conversation and shows them with a null rowid, so
    // this counts rows that no conversation would display.
    auto orphans = std::get<long>(db->scalar(
        "SELECT COUNT(*) FROM IMMESSAGE m LEFT JOIN CONVERSATION c ON m.conversationId = c.rowid WHERE c.rowid IS NULL"));
    EXPECT_EQ(orphans, 0);
    auto c = VXIMManager::shareInstance()->getConversationUserId(kA.id, kA.role);
    ASSERT_TRUE(c);
    // Rows stored before the kill and after the restart must each have been counted once; a
    // message saved without its unread count, or counted again, would change this number.
    EXPECT_EQ(c->unReadNum, count);
    char last[32];
    std::snprintf(last, sizeof last, "%011ld", im->messages().back().id);
    EXPECT_EQ(c->lastMessageId, last);
}

TEST_F(IMEngineTest, ASocketRequestThatIsNeverAnsweredFailsInTime) {
    loginA();
    ASSERT_TRUE(waitFor([&] { return socketLoggedIn(); }));
    // The proxy takes sends and never answers them.
    server->setWebSocketResponder([this](const std::string& frame) {
        // Only sends go unanswered. Other frames still get the sandbox's normal reply, so the
        // connection stays logged in and the send alone can time out.
        if (frame.find("message_send_req") != std::string::npos) return std::vector<std::string>{};
        return im->handleFrame(frame);
    });
    auto m = text(kB.id, kB.role, "unanswered");
    VXIMManager::shareInstance()->sendMessage(m);
    // The frame has to be at the server before the clock moves, or the test would measure a
    // message that was never sent.
    ASSERT_TRUE(waitFor([&] { return framesOfType(*server, "message_send_req") == 1; }));
    settle();
    // The time-out runs on the manual clock, which has not moved yet, so nothing may be reported
    // at this point.
    EXPECT_TRUE(client->delivered.empty());
    auto engine = std::dynamic_pointer_cast<VXIMSocketEngine>(service()->imEngine());
    auto pendingSends = [&] {
        size_t n = 0;
        // The queue can also hold other requests, such as pulls, so only the sends are counted;
        // the comparison adds 1 or 0.
        for (const auto& [sign, item] : engine->requestQueue) n += item->requestType == "message_send_req";
        return n;
    };
    EXPECT_EQ(pendingSends(), 1u);
    // One second past the limit, so the result does not depend on whether the limit itself already
    // counts as late.
    advance(VXIMSocketEngine::requestTimeout() + 1);
    ASSERT_TRUE(waitFor([&] { return client->delivered.size() == 1; }));
    EXPECT_NE(client->delivered[0].second, 0);
    EXPECT_EQ(m->status, 3);
    // The request must leave the queue along with the failure report, or it could time out and be
    // reported again.
    EXPECT_EQ(pendingSends(), 0u);
}

TEST_F(IMEngineTest, RepeatedLoginRepliesAskForOnePoll) {
    loginA();
    ASSERT_TRUE(waitFor([&] { return socketLoggedIn(); }));
    // The login's own poll has gone out.
    ASSERT_TRUE(waitFor([&] { return framesOfType(*server, "message_pull_req") == 1; }));
    settle();
    // Taken after the login's own poll, so only the polls caused by the repeated replies are
    // counted from here.
    size_t pulls = framesOfType(*server, "message_pull_req");
    auto engine = std::dynamic_pointer_cast<VXIMSocketEngine>(service()->imEngine());
    // Three replies arrive back to back; the engine has to fold them into one poll.
    for (int i = 0; i < 3; ++i) engine->didReciveMessage(R"({"message_type":"session_record_res","response":"{\"code\":0}"})");
    ASSERT_TRUE(waitFor([&] { return framesOfType(*server, "message_pull_req") > pulls; }));
    settle();
    // Waiting for more than the old count and then settling gives a surplus poll time to appear
    // before the exact number is checked.
    EXPECT_EQ(framesOfType(*server, "message_pull_req"), pulls + 1);
}

namespace {
// Stands for the service: answers every poll the engine asks for at once, from the newest
// message id it has seen.
struct PollRecorder : IMEnginePollingDelegate, IMEnginePostMessageDelegate {
    Weak<VXIMHttpEngine> engine;
    std::vector<double> asks;  // clock seconds since the start
    size_t finished = 0;
    long lastId = 0;
    double start = 0;
    void onShouldStartPolling() override {
        // Noted before the request goes out, so the list holds the moments of the asking and not
        // of the replies.
        asks.push_back(PlatformClock::now() - start);
        if (auto e = engine.lock()) e->postPullRequest(lastId, "", std::nullopt, 0);
    }
    void onPollingFinish(const Ref<PollingResultModel>& r) override {
        // Counted for a null result too: the tests take a poll to be out while asks is larger than
        // finished, and a failed one must not look unfinished.
        ++finished;
        // Ids are padded with zeros, so base 10 is given explicitly; "00000000042" is 42. The
        // largest id seen is where the next poll begins.
        if (r)
            for (const auto& m : r->msgs) lastId = std::max(lastId, std::strtol(m->msgId.c_str(), nullptr, 10));
    }
    void onPostMessageSucc_result(const Ref<IMMessage>&, const Ref<SendMsgModel>&) override {}
    void onPostMessageFail_error(const Ref<IMMessage>&, const Ref<NSError>&) override {}
    void onPostMessageAchiveSucc_result(const Ref<IMMessage>&, const Ref<PostAchiveModel>&) override {}
};
}  // namespace

// The polling schedule on the manual clock: the first poll one second after the start, then
// 4, 6, 8 and 10 seconds after each empty reply; back to the start after a reply with
// messages and after every reply while a chat is open; no tick counted while a poll is out.
TEST_F(IMEngineTest, PollingScheduleTable) {
    // Logs in on the environment alone and drives its own engine, so the asks recorded are those
    // of this engine.
    IMEnvironment::shareInstance()->loginWithOauthToken(kA.token, make<User>(kA.id, kA.role));
    auto engine = make<VXIMHttpEngine>();
    auto rec = std::make_shared<PollRecorder>();
    rec->engine = engine;
    engine->pollingDelegate = rec;
    engine->postMessageDelegate = rec;
    auto env = IMEnvironment::shareInstance();
    // What happens before the clock moves on from a second.
    std::map<int, std::function<void()>> events{
        {35,
         [&] {
             im->inject({0, kB.id, kB.role, kA.id, kA.role, 0, 0, 0, R"({"content":"x"})", "", "p1"});
         }},
        {42,
         [&] {
             env->currentChatToUserId = kB.id;
             env->currentChatToUserRole = kB.role;
         }},
        {48, [&] { env->currentChatToUserId = 0; }},
        {51,
         [&] {
             SandboxFault slow;
             // The delay holds back one reply, so that several ticks can pass while the poll is
             // out. It is set at second 51 and meets the next poll, the one at 53.
             slow.delaySeconds = 0.5;
             slow.times = 1;
             server->setFault("POST", "/dovant/polling", slow);
         }},
    };
    const int delayedPoll = 53, ticksWhileOut = 3;
    rec->start = PlatformClock::now();
    engine->start();
    int now = 0;
    while (now < 62) {
        if (events.count(now)) events[now]();
        advance(1);
        ++now;
        // No poll is out after this tick, so there is no reply to wait for.
        if (rec->asks.size() == rec->finished) continue;
        if (now == delayedPoll) {
            // These ticks move the clock and the second counter together, which keeps the events
            // and the expected times in step.
            for (int i = 0; i < ticksWhileOut; ++i, ++now) advance(1);
            EXPECT_EQ(rec->asks.size(), rec->finished + 1) << "a tick while the poll is out asked again";
        }
        // Each reply is awaited before the next tick; otherwise a slow reply would cost the engine
        // ticks and shift the times that follow.
        ASSERT_TRUE(waitFor([&] { return rec->finished == rec->asks.size(); })) << now;
    }
    engine->stop();
    // The gaps grow by 4, 6, 8 and 10 up to second 39, whose poll brings the message injected at
    // 35. The next comes 2 later at 41, then 4 later at 45. With the chat open, 45 and 47 are each
    // followed after 2. It closes at 48, so 49 leads to 53, and that reply misses three ticks: 53
    // + 3 + 6 = 62.
    EXPECT_EQ(rec->asks, (std::vector<double>{1, 5, 11, 19, 29, 39, 41, 45, 47, 49, 53, 62}));
}

// While a group chat is open every poll starts the schedule again: one poll every 2 s.
TEST_F(IMEngineTest, AnOpenGroupChatKeepsThePollingAtItsShortestInterval) {
    IMEnvironment::shareInstance()->loginWithOauthToken(kA.token, make<User>(kA.id, kA.role));
    auto engine = make<VXIMHttpEngine>();
    auto rec = std::make_shared<PollRecorder>();
    rec->engine = engine;
    engine->pollingDelegate = rec;
    engine->postMessageDelegate = rec;
    // A group id other than 0 stands for an open group chat; no message is needed to keep the
    // schedule short.
    IMEnvironment::shareInstance()->currentChatToGroupId = 31;
    rec->start = PlatformClock::now();
    engine->start();
    for (int now = 0; now < 10; ++now) {
        advance(1);
        ASSERT_TRUE(waitFor([&] { return rec->finished == rec->asks.size(); })) << now;
    }
    engine->stop();
    // The environment is shared, so the open chat is taken back for whatever runs next.
    IMEnvironment::shareInstance()->currentChatToGroupId = 0;
    // Ten ticks cover the seconds 1 to 10, and the poll after 9 would be due at 11.
    EXPECT_EQ(rec->asks, (std::vector<double>{1, 3, 5, 7, 9}));
}

// The second client of the tests above, run in a child process of its own.
class IMChildProcess : public IMTest {};

TEST_F(IMChildProcess, Run) {
    const char* mode = std::getenv("IM_CHILD_MODE");
    // In an ordinary run the variable is not set and the test skips itself; only spawnChild
    // provides it.
    if (!mode) GTEST_SKIP() << "runs only as the child of an engine test";
    // Home and addresses are set before this test first asks for the service, so that the child
    // works on its own files and on the parent's sandbox.
    PlatformHome::setPath(std::getenv("IM_CHILD_HOME"));
    Settings::shared()->set("im.apiBaseURL.test", std::getenv("IM_CHILD_API"));
    Settings::shared()->set("im.socketURL.test", std::getenv("IM_CHILD_WS"));
    auto me = std::make_shared<Client>();
    service()->addDeliveryMessageDelegate(me);
    service()->addReceiveNewMessageDelegate(me);
    VXIMManager::shareInstance()->loginWithOauthToken(kB.token, kB.id, kB.name, "", kB.role);
    // Asks the service anew each time, because it may put another engine in place while the child
    // waits.
    auto engine = [&] { return std::dynamic_pointer_cast<VXIMSocketEngine>(service()->imEngine()); };
    ASSERT_TRUE(runUntil([&] { return engine() && engine()->isEngineActive(); }, 30));
    if (std::string(mode) == "receiveForever")
        for (;;) NSRunLoop::mainRunLoop()->runOnce(0.01);
    if (std::string(mode) == "send3") {
        for (int i = 0; i < 3; ++i) VXIMManager::shareInstance()->sendMessage(text(kA.id, kA.role, "hello " + std::to_string(i)));
        ASSERT_TRUE(runUntil([&] { return me->delivered.size() == 3; }, 30));
        // A failed assertion leaves the test before the exit below, so the parent does not get its
        // status 0 from a failed run.
        for (const auto& [m, code] : me->delivered) ASSERT_EQ(code, 0);
        // Waits for A's answer, which proves the direction from parent to child as well.
        ASSERT_TRUE(runUntil([&] { return !me->received.empty(); }, 30));
        ASSERT_EQ(me->received[0]->sender, kA.id);
        settle();
        // Ends the process at once with status 0, without the fixture's teardown or any
        // destructors; the parent checks for exactly this status.
        std::_Exit(0);
    }
    // Sends without an end and without waiting for confirmations, so whenever the kill comes, some
    // messages are likely to be unfinished. The short turn of the run loop lets the work go on
    // between two sends.
    for (int i = 0;; ++i) {
        VXIMManager::shareInstance()->sendMessage(text(kA.id, kA.role, "burst " + std::to_string(i)));
        NSRunLoop::mainRunLoop()->runOnce(0.005);
    }
}
