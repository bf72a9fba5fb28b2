// The IM store against raw sqlite3 with the store's own schema (its tables and indexes, taken
// from the files the store wrote) and journal mode: 100k messages inserted one by one and a
// page of 20 of a conversation read, as ratios; then the median round trip of a send through
// the sandbox websocket.
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/common/Report.h"
#include "im/core/Service/IMEnvironment.h"
#include "im/core/Service/VXIMManager.h"
#include "im/core/Storage/IMDatabase.h"
#include "im/core/Storage/VXIMStorage.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/foundation/storage/Settings.h"
#include "sandbox/im/IMSandboxService.h"

namespace {
using Clock = std::chrono::steady_clock;
double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// Set once by main from the first argument, before anything reads it. The stored ids run from 1 to
// this number, and the page reads, the duplicate check and the watermark are all placed relative
// to it.
long kMessages = 100000;
// Messages are dealt out in turn, so at 100,000 messages each conversation holds 1,000 and its ids
// lie 100 apart.
const long kConversations = 100;

// Zero-padded to 11 digits so that ids compared as text keep number order: "00000000999" sorts
// before "00000001000", where unpadded "999" would sort after "1000". The page bound and the
// watermark rely on this.
std::string id(long i) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%011ld", i);
    return buf;
}

// An incoming message for owner 1 in role 2, the same pair main logs in with and store() queries
// by; change one and the look-ups stop matching. Message 250 gets id "00000000250" and
// conversation 1 + 250 % 100 = 51.
Ref<IMMessage> message(long i) {
    auto m = make<IMMessage>();
    m->msgId = id(i);
    m->sender = 7;
    m->receiver = 1;
    m->receiverRole = 2;
    m->conversationId = 1 + i % kConversations;
    m->ownerId = 1;
    m->ownerRole = 2;
    m->status = 2;
    m->setSign("s" + std::to_string(i));
    auto body = make<IMTxtMessageBody>();
    body->content = "message number " + std::to_string(i);
    m->messageBody = body;
    return m;
}

// Runs a statement that returns nothing of interest. A failure is printed and the run goes on; the
// message text is allocated by sqlite, so it is freed with sqlite3_free.
void exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "raw sqlite3: %s: %s\n", sql.c_str(), error ? error : "?");
        sqlite3_free(error);
    }
}

// A store file as the raw side needs it: its schema (every table and index the store created,
// in creation order) and the rows of one table as the store wrote them.
struct StoreFile {
    std::vector<std::string> schema;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;  // text form; NULLs as absent values below
    // Same shape as rows. It tells a NULL from an empty text, since both are kept as "" there.
    std::vector<std::vector<bool>> nulls;
};

// Reads over a read-only connection of its own while the store still has the file open, so it sees
// what the store has committed. The whole table is held in memory, which keeps this reading out of
// the raw side's timings.
StoreFile readStoreFile(const std::string& path, const std::string& table) {
    StoreFile f;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    // Indexes that sqlite makes itself for UNIQUE or PRIMARY KEY have a NULL sql; they are skipped
    // because creating the table brings them back. Rowid order puts a table before the indexes
    // that need it.
    sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY rowid", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) f.schema.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    // Rowid order lets the raw side replay the rows in the order they were numbered, which the
    // body look-up in raw() depends on.
    sqlite3_prepare_v2(db, ("SELECT * FROM \"" + table + "\" ORDER BY rowid").c_str(), -1, &st, nullptr);
    for (int c = 0; c < sqlite3_column_count(st); ++c) f.columns.emplace_back(sqlite3_column_name(st, c));
    while (sqlite3_step(st) == SQLITE_ROW) {
        auto& row = f.rows.emplace_back();
        auto& nulls = f.nulls.emplace_back();
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            auto* text = sqlite3_column_text(st, c);
            // Must be noted before the value is stored as text, where the difference is lost.
            nulls.push_back(text == nullptr);
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return f;
}

// The path must not hold a database with these tables yet, or the CREATE statements fail. The
// caller closes the connection.
sqlite3* createLike(const std::string& path, const StoreFile& like) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // In WAL mode with synchronous NORMAL a commit does not wait for a disk sync; syncing is left
    // to checkpoints. Without both settings the one-row transactions below would mostly time the
    // disk.
    exec(db, "PRAGMA journal_mode=WAL");
    exec(db, "PRAGMA synchronous=NORMAL");
    for (const auto& sql : like.schema) exec(db, sql);
    return db;
}

// Builds one placeholder per column in the order of like.columns, the order insertRow binds in.
// Columns a and b give ("a", "b") VALUES (?, ?). The quotes allow names that are SQL keywords. The
// caller finalizes the statement.
sqlite3_stmt* insertInto(sqlite3* db, const std::string& table, const StoreFile& like) {
    std::string names, marks;
    for (const auto& c : like.columns) {
        names += (names.empty() ? "\"" : ", \"") + c + "\"";
        marks += marks.empty() ? "?" : ", ?";
    }
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, ("INSERT INTO \"" + table + "\" (" + names + ") VALUES (" + marks + ")").c_str(), -1, &st, nullptr);
    return st;
}

void insertRow(sqlite3_stmt* st, const StoreFile& f, size_t i) {
    // The values go back with the type affinity of their column, as the store bound them.
    for (size_t c = 0; c < f.columns.size(); ++c) {
        // Parameters count from 1, columns from 0. The text is bound without a copy, so f has to
        // stay unchanged until the step is done.
        if (f.nulls[i][c]) sqlite3_bind_null(st, int(c + 1));
        else sqlite3_bind_text(st, int(c + 1), f.rows[i][c].c_str(), -1, SQLITE_STATIC);
    }
    sqlite3_step(st);
    // Readies the statement for the next row. Old bindings survive a reset, which does no harm
    // because every column is bound again.
    sqlite3_reset(st);
}

// Raw sqlite3 on files with the store's own schema (tables and indexes, copied from the files
// the store wrote), the same rows inserted one by one in autocommit, body then message, and the
// same page read: the page's messages, then each one's body row.
std::pair<double, double> raw(const std::string& dir, const StoreFile& messages, const StoreFile& bodies) {
    // Returns the seconds for all inserts together, then the seconds for one page read.
    sqlite3* db = createLike(dir + "/raw-messages.db", messages);
    sqlite3* bodyDb = createLike(dir + "/raw-bodies.db", bodies);
    sqlite3_stmt* insertMessage = insertInto(db, "IMMESSAGE", messages);
    sqlite3_stmt* insertBody = insertInto(bodyDb, "IMTxtMessageBody", bodies);
    auto t0 = Clock::now();
    for (size_t i = 0; i < messages.rows.size(); ++i) {
        // There may be fewer bodies than messages, hence the bound. A message with a body costs
        // two commits, one in each file.
        if (i < bodies.rows.size()) insertRow(insertBody, bodies, i);
        insertRow(insertMessage, messages, i);
    }
    auto t1 = Clock::now();
    sqlite3_stmt *page = nullptr, *body = nullptr;
    // Starts with a comma because the list follows rowid in the SELECT. That shifts every column
    // by one: column c of the table is result column c + 1.
    std::string names;
    for (const auto& c : messages.columns) names += ", \"" + c + "\"";
    sqlite3_prepare_v2(
        db,
        ("SELECT rowid" + names + " FROM IMMESSAGE WHERE conversationId = ? AND msgId < ? ORDER BY msgId DESC LIMIT 20").c_str(),
        -1, &page, nullptr);
    sqlite3_prepare_v2(bodyDb, "SELECT rowid, * FROM IMTxtMessageBody WHERE rowid = ?", -1, &body, nullptr);
    int bodyColumn = 0;
    for (size_t c = 0; c < messages.columns.size(); ++c)
        if (messages.columns[c] == "messageBody") bodyColumn = int(c + 1);
    const int reads = 200;
    auto t2 = Clock::now();
    for (int r = 0; r < reads; ++r) {
        // The bounds and conversations are those store() reads, so both sides fetch the same
        // pages. At 100,000 messages r = 3 asks conversation 4 for ids below 99850 and gets 99803,
        // 99703 and so on down to 97903.
        std::string bound = id(kMessages - r * 50);
        sqlite3_bind_int64(page, 1, 1 + r % kConversations);
        sqlite3_bind_text(page, 2, bound.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(page) == SQLITE_ROW) {
            auto* ref = reinterpret_cast<const char*>(sqlite3_column_text(page, bodyColumn));
            // A message refers to its body by a row number inside its messageBody text. The key
            // with its quotes and colon is 11 characters, so the digits start at at + 11. The
            // number fits the raw file because the bodies were inserted in rowid order into an
            // empty table, given that the store's rowids run from 1 without gaps.
            const char* at = ref ? std::strstr(ref, "\"DB_RowId\":") : nullptr;
            if (!at) continue;
            sqlite3_bind_int64(body, 1, std::strtoll(at + 11, nullptr, 10));
            while (sqlite3_step(body) == SQLITE_ROW) {}
            // A stepped statement refuses new bindings until it is reset, so without this the next
            // message's body would not be looked up.
            sqlite3_reset(body);
        }
        sqlite3_reset(page);
    }
    auto t3 = Clock::now();
    // Statements go before their connections: sqlite3_close refuses to close one that still has
    // statements open.
    for (auto* st : {insertBody, insertMessage, page, body}) sqlite3_finalize(st);
    sqlite3_close(db);
    sqlite3_close(bodyDb);
    return {seconds(t0, t1), seconds(t2, t3) / reads};
}

struct StoreFigures {
    // insert is the total for all messages, page the time of a single read.
    double insert, page;
    double duplicateCheck, exclusion, exclusionUnmarked;  // seconds per query
};

// Seconds per call of `query`, over `times` calls.
template <class Query> double perCall(int times, Query query) {
    auto t0 = Clock::now();
    for (int i = 0; i < times; ++i) query(i);
    return seconds(t0, Clock::now()) / times;
}

StoreFigures store() {
    auto storage = VXIMManager::shareInstance()->imService->imStorage();
    auto dao = storage->messageDao;
    StoreFigures f{};
    auto t0 = Clock::now();
    // Building the message object is inside the timed loop, so it counts towards the store's
    // figure; the raw side binds rows already in memory.
    for (long i = 1; i <= kMessages; ++i) dao->insert(message(i));
    f.insert = seconds(t0, Clock::now());
    f.page = perCall(200, [&](int r) {
        // Called inside the timed function, so its cost is part of the page figure.
        dao->clear();
        dao->loadMoreMessageWithConversationId(1 + r % kConversations, id(kMessages - r * 50), 20);
    });
    dao->clear();
    // What each incoming message costs: the look-up of an id not stored yet.
    f.duplicateCheck = perCall(1000, [&](int r) { dao->loadWithMessageId(id(kMessages + 1 + r), 1, 2); });
    // What every poll costs: the owner's messages above the watermark (here the newest 1000), and
    // with no watermark at all.
    f.exclusion = perCall(50, [&](int) {
        dao->queryChatExludeMessagesMaxMsgId(id(kMessages - 1000), 1, 2);
        dao->clear();
    });
    f.exclusionUnmarked = perCall(50, [&](int) {
        dao->queryChatExludeMessagesMaxMsgId("", 1, 2);
        dao->clear();
    });
    return f;
}

// Counts successful deliveries only. A send that ends in an error leaves the count alone, and the
// wait for it runs into its time limit.
struct Delivery : IMDeliveredMessageDelegate {
    int done = 0;
    void didDeliveredMessage_errorCode_error(const Ref<IMMessage>&, long code, const std::optional<std::string>&) override {
        if (code == 0) ++done;
    }
};

// Gives seconds, or -1 when no send was confirmed, which bench::figure shows as "n/a".
double medianRoundTrip() {
    SandboxServer server;
    server.start();
    server.startWebSocket();
    IMSandboxService im(server, "bench-word");
    im.addAccount({"token-a", 1, 2, "A", ""});
    // The sandbox addresses have to be in the settings before the login below.
    Settings::shared()->set("im.loginTokenWord", "bench-word");
    Settings::shared()->set("im.apiBaseURL.test", server.baseURL());
    Settings::shared()->set("im.socketURL.test", server.webSocketURL());
    auto manager = VXIMManager::shareInstance();
    auto delivery = std::make_shared<Delivery>();
    manager->addDeliveryMessageDelegate(delivery);
    manager->loginWithOauthToken("token-a", 1, "A", "", 2);
    auto loop = NSRunLoop::mainRunLoop();
    // Turns the main loop in steps of up to 1 ms instead of sleeping, so work queued there can
    // run, and gives up after 20 s. The condition is checked once more at the end, so one met in
    // the last turn still counts.
    auto until = [&](const std::function<bool()>& done) {
        auto start = Clock::now();
        while (!done() && seconds(start, Clock::now()) < 20) loop->runOnce(0.001);
        return done();
    };
    // Keeps the connection's set-up out of the first trip.
    until([&] { return manager->imService->imEngine()->isEngineActive(); });
    std::vector<double> trips;
    for (int i = 0; i < 50; ++i) {
        auto m = make<IMMessage>();
        m->receiver = 2;
        auto body = make<IMTxtMessageBody>();
        body->content = "ping";
        m->messageBody = body;
        // Taken before the send, so a delivery reported during sendMessage itself is not missed.
        int before = delivery->done;
        auto t0 = Clock::now();
        manager->sendMessage(m);
        // The first send that is not confirmed ends the series; the trips measured so far still
        // give a median.
        if (!until([&] { return delivery->done > before; })) break;
        trips.push_back(seconds(t0, Clock::now()));
    }
    manager->logout();
    auto service = manager->imService;
    // Operations still queued after the logout are finished before the server stops and the locals
    // they may use go away.
    for (auto q : {service->readOperationQueue(), service->writeOperationQueue(), service->sendMessageOperationQueue(),
                   service->receiveMessageOperationQueue(), service->syncContactsOperationQueue()})
        q->waitUntilAllOperationsAreFinished();
    server.stop();
    if (trips.empty()) return -1;
    std::sort(trips.begin(), trips.end());
    // The upper middle value: for 50 trips, the 26th smallest.
    return trips[trips.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
    // At least 100, so every conversation has a message; text that is not a number parses as 0 and
    // also becomes 100.
    if (argc > 1) kMessages = std::max(100L, std::strtol(argv[1], nullptr, 10));
    NSThread::markMainThread();
    std::string dir = std::filesystem::temp_directory_path() / ("bench-im-store-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    PlatformHome::setPath(dir + "/home");
    IMEnvironment::shareInstance()->loginWithOauthToken("t", make<User>(1, 2));
    const StoreFigures figures = store();
    const double storeInsert = figures.insert, storePage = figures.page;
    // The raw side after the store: it takes the store's schema and rows from the store's files.
    auto storage = VXIMManager::shareInstance()->imService->imStorage();
    // Messages and their bodies live in two separate database files, so the raw side gets two as
    // well.
    auto messages = readStoreFile(storage->dbHelper->path(), "IMMESSAGE");
    auto bodies = readStoreFile(storage->dbHelperModel->path(), "IMTxtMessageBody");
    auto [rawInsert, rawPage] = raw(dir, messages, bodies);
    // Both sides insert the same count, so the ratio of rates is the inverse ratio of times: raw 4
    // s against store 5 s gives 0.80, and above 1 the store is faster.
    std::printf("insert %ld messages: store %.3f s, raw sqlite3 %.3f s, store rate / raw rate %.2f\n", kMessages, storeInsert,
                rawInsert, rawInsert / storeInsert);
    std::printf("read a page of 20: store %.1f us, raw sqlite3 %.1f us, store speed / raw speed %.2f\n", storePage * 1e6,
                rawPage * 1e6, rawPage / storePage);
    IMEnvironment::shareInstance()->logout();
    const double trip = medianRoundTrip();
    std::printf("send round trip through the sandbox websocket: median %.2f ms\n", trip * 1e3);
    const std::string count = std::to_string(kMessages / 1000) + "k";
    bench::row("IM insert, " + count + " messages", bench::figure(kMessages / storeInsert, "msg/s", 0),
               "raw sqlite3 " + bench::figure(kMessages / rawInsert, "msg/s", 0), bench::ratio(rawInsert / storeInsert),
               ">= 0.8x raw");
    bench::row("IM page of 20 at " + count, bench::figure(storePage * 1e3, "ms", 3),
               "raw sqlite3 " + bench::figure(rawPage * 1e3, "ms", 3), bench::ratio(rawPage / storePage), "< 1 ms");
    bench::row("IM duplicate check at " + count, bench::figure(figures.duplicateCheck * 1e3, "ms", 3), "-", "-", "-");
    bench::row("IM poll exclusion at " + count, bench::figure(figures.exclusion * 1e3, "ms", 3), "-", "-", "-");
    bench::row("IM poll exclusion, no watermark, at " + count, bench::figure(figures.exclusionUnmarked * 1e3, "ms", 3), "-", "-",
               "-");
    bench::row("IM send round trip (sandbox)", bench::figure(trip * 1e3, "ms", 2), "-", "-", "-");
    // The objects that use the store go first, then the open databases, and only then the
    // directory with their files.
    Singletons::resetAll();
    IMDatabase::closeAll();
    std::filesystem::remove_all(dir);
    return 0;
}
