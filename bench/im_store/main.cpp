// The IM store against raw sqlite3 with the same schema and journal mode: 100k messages
// inserted one by one and a page of 20 of a conversation read, as ratios; then the median
// round trip of a send through the sandbox websocket.
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "im/core/Service/IMEnvironment.h"
#include "im/core/Service/VXIMManager.h"
#include "im/core/Storage/IMDatabase.h"
#include "platform/foundation/NSPathUtilities.h"
#include "platform/foundation/NSRunLoop.h"
#include "platform/foundation/Settings.h"
#include "sandbox/im/IMSandboxService.h"

namespace {
using Clock = std::chrono::steady_clock;
double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

long kMessages = 100000;
const long kConversations = 100;

std::string id(long i) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%011ld", i);
    return buf;
}

Ref<IMMessage> message(long i) {
    auto m = make<IMMessage>();
    m->msgId = id(i);
    m->sender = 7;
    m->receiver = 1;
    m->receiverRole = 2;
    m->conversationId = 1 + i % kConversations;
    m->status = 2;
    m->setSign("s" + std::to_string(i));
    auto body = make<IMTxtMessageBody>();
    body->content = "message number " + std::to_string(i);
    m->messageBody = body;
    return m;
}

void exec(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// The same two tables and journal mode as the store, written with prepared statements.
std::pair<double, double> raw(const std::string& dir) {
    sqlite3 *db = nullptr, *bodies = nullptr;
    sqlite3_open((dir + "/raw-messages.db").c_str(), &db);
    sqlite3_open((dir + "/raw-bodies.db").c_str(), &bodies);
    for (auto* d : {db, bodies}) {
        exec(d, "PRAGMA journal_mode=WAL");
        exec(d, "PRAGMA synchronous=NORMAL");
    }
    exec(db, "CREATE TABLE IMMESSAGE (msgId TEXT, sender INTEGER, senderRole INTEGER, receiver INTEGER, receiverRole INTEGER, "
             "ext TEXT, createAt INTEGER, chat_t INTEGER, msg_t INTEGER, status INTEGER, read INTEGER, played INTEGER, sign TEXT, "
             "conversationId INTEGER, messageBody TEXT, ownerId INTEGER, ownerRole INTEGER)");
    // The indexes the store makes on open.
    exec(db, "CREATE INDEX IMMESSAGE_conversation ON IMMESSAGE (conversationId, msgId)");
    exec(db, "CREATE INDEX IMMESSAGE_msgId ON IMMESSAGE (msgId)");
    exec(db, "CREATE INDEX IMMESSAGE_owner ON IMMESSAGE (ownerId, ownerRole, receiver, msgId)");
    exec(bodies, "CREATE TABLE IMTxtMessageBody (type INTEGER, content TEXT)");
    sqlite3_stmt *insertBody = nullptr, *insertMessage = nullptr, *page = nullptr;
    sqlite3_prepare_v2(bodies, "INSERT INTO IMTxtMessageBody (type, content) VALUES (?, ?)", -1, &insertBody, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO IMMESSAGE VALUES (?, 7, 0, 1, 2, '', 0, 0, 0, 2, 0, 0, ?, ?, ?, 1, 2)", -1, &insertMessage,
                       nullptr);
    auto t0 = Clock::now();
    for (long i = 1; i <= kMessages; ++i) {
        std::string content = "message number " + std::to_string(i);
        sqlite3_bind_int(insertBody, 1, 0);
        sqlite3_bind_text(insertBody, 2, content.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insertBody);
        sqlite3_reset(insertBody);
        std::string ref = "{\"DB_Type\":\"DB_Type_Model\",\"DB_RowId\":" + std::to_string(sqlite3_last_insert_rowid(bodies)) + "}";
        std::string msgId = id(i), sign = "s" + std::to_string(i);
        sqlite3_bind_text(insertMessage, 1, msgId.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insertMessage, 2, sign.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(insertMessage, 3, 1 + i % kConversations);
        sqlite3_bind_text(insertMessage, 4, ref.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insertMessage);
        sqlite3_reset(insertMessage);
    }
    auto t1 = Clock::now();
    sqlite3_prepare_v2(db, "SELECT rowid, msgId, messageBody FROM IMMESSAGE WHERE conversationId = ? AND msgId < ? ORDER BY msgId DESC LIMIT 20",
                       -1, &page, nullptr);
    const int reads = 200;
    auto t2 = Clock::now();
    for (int r = 0; r < reads; ++r) {
        std::string bound = id(kMessages - r * 50);
        sqlite3_bind_int64(page, 1, 1 + r % kConversations);
        sqlite3_bind_text(page, 2, bound.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(page) == SQLITE_ROW) {
        }
        sqlite3_reset(page);
    }
    auto t3 = Clock::now();
    sqlite3_finalize(insertBody);
    sqlite3_finalize(insertMessage);
    sqlite3_finalize(page);
    sqlite3_close(db);
    sqlite3_close(bodies);
    return {seconds(t0, t1), seconds(t2, t3) / reads};
}

std::pair<double, double> store() {
    auto storage = VXIMManager::shareInstance()->imService->imStorage();
    auto dao = storage->messageDao;
    auto t0 = Clock::now();
    for (long i = 1; i <= kMessages; ++i) dao->insert(message(i));
    auto t1 = Clock::now();
    const int reads = 200;
    auto t2 = Clock::now();
    for (int r = 0; r < reads; ++r) {
        dao->clear();
        dao->loadMoreMessageWithConversationId(1 + r % kConversations, id(kMessages - r * 50), 20);
    }
    auto t3 = Clock::now();
    dao->clear();
    return {seconds(t0, t1), seconds(t2, t3) / reads};
}

struct Delivery : IMDeliveredMessageDelegate {
    int done = 0;
    void didDeliveredMessage_errorCode_error(const Ref<IMMessage>&, long code, const std::optional<std::string>&) override {
        if (code == 0) ++done;
    }
};

double medianRoundTrip() {
    SandboxServer server;
    server.start();
    server.startWebSocket();
    IMSandboxService im(server, "bench-word");
    im.addAccount({"token-a", 1, 2, "A", ""});
    Settings::shared()->set("im.loginTokenWord", "bench-word");
    Settings::shared()->set("im.apiBaseURL.test", server.baseURL());
    Settings::shared()->set("im.socketURL.test", server.webSocketURL());
    auto manager = VXIMManager::shareInstance();
    auto delivery = std::make_shared<Delivery>();
    manager->addDeliveryMessageDelegate(delivery);
    manager->loginWithOauthToken("token-a", 1, "A", "", 2);
    auto loop = NSRunLoop::mainRunLoop();
    auto until = [&](const std::function<bool()>& done) {
        auto start = Clock::now();
        while (!done() && seconds(start, Clock::now()) < 20) loop->runOnce(0.001);
        return done();
    };
    until([&] { return manager->imService->imEngine()->isEngineActive(); });
    std::vector<double> trips;
    for (int i = 0; i < 50; ++i) {
        auto m = make<IMMessage>();
        m->receiver = 2;
        auto body = make<IMTxtMessageBody>();
        body->content = "ping";
        m->messageBody = body;
        int before = delivery->done;
        auto t0 = Clock::now();
        manager->sendMessage(m);
        if (!until([&] { return delivery->done > before; })) break;
        trips.push_back(seconds(t0, Clock::now()));
    }
    manager->logout();
    auto service = manager->imService;
    for (auto q : {service->readOperationQueue(), service->writeOperationQueue(), service->sendMessageOperationQueue(),
                   service->receiveMessageOperationQueue(), service->syncContactsOperationQueue()})
        q->waitUntilAllOperationsAreFinished();
    server.stop();
    if (trips.empty()) return -1;
    std::sort(trips.begin(), trips.end());
    return trips[trips.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) kMessages = std::max(100L, std::strtol(argv[1], nullptr, 10));
    NSThread::markMainThread();
    std::string dir = std::filesystem::temp_directory_path() / ("bench-im-store-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    PlatformHome::setPath(dir + "/home");
    IMEnvironment::shareInstance()->loginWithOauthToken("t", make<User>(1, 2));
    auto [rawInsert, rawPage] = raw(dir);
    auto [storeInsert, storePage] = store();
    std::printf("insert %ld messages: store %.3f s, raw sqlite3 %.3f s, ratio %.2f\n", kMessages, storeInsert, rawInsert,
                storeInsert / rawInsert);
    std::printf("read a page of 20: store %.1f us, raw sqlite3 %.1f us, ratio %.2f\n", storePage * 1e6, rawPage * 1e6,
                storePage / rawPage);
    IMEnvironment::shareInstance()->logout();
    std::printf("send round trip through the sandbox websocket: median %.2f ms\n", medianRoundTrip() * 1e3);
    Singletons::resetAll();
    IMDatabase::closeAll();
    std::filesystem::remove_all(dir);
    return 0;
}
