/*
 * Tests the path of a usage record: an event or page view is stored as a row in SQLite, sent in an
 * encrypted batch and deleted once the server has accepted it. Most tests give the report manager
 * a scripted network monitor, uploader and background task object, so they decide when the network
 * changes and how a request ends. The last group runs the real uploader and monitor against a
 * local server. Work passes between a report queue and the main queue, so both have to be drained,
 * or a condition awaited, before rows or requests are checked.
 */
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <mutex>

#include "foundation/statistics/NSData+AES128.h"
#include "foundation/statistics/VXLogPersistence.h"
#include "foundation/statistics/VXLogReportManager.h"
#include "foundation/statistics/VXLogStat.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/testing/PlatformTest.h"
#include "platform/uikit/UIApplication.h"

namespace {

// The handler arrives through startMonitoring, so the manager's notifier must be started before
// report is used; calling an empty function object would throw.
class ScriptedMonitor : public VXLogNetworkMonitor {
public:
    long status = -1;
    Handler handler;
    long currentStatus() const override { return status; }
    void startMonitoring(Handler h) override { handler = std::move(h); }
    void report(long s) {
        // The status is set before the handler runs, so a handler that asks for the current status
        // sees the value it was just given.
        status = s;
        handler(s);
    }
};

// Keeps every body; each request waits until the test answers it.
class RecordingUploader : public VXLogUploader {
public:
    struct Request {
        std::string url, body;
        std::function<void(bool)> completion;
    };
    void upload(const std::string& url, const std::string& body, std::function<void(bool)> completion) override {
        // Uploads may start on another thread than the one the test reads from, so the list is
        // guarded.
        std::lock_guard lock(mutex);
        requests.push_back({url, body, std::move(completion)});
    }
    size_t count() {
        std::lock_guard lock(mutex);
        return requests.size();
    }
    // The decrypted records of request i.
    std::vector<Json> records(size_t i) {
        std::lock_guard lock(mutex);
        std::vector<Json> out;
        // The body is a JSON array of Base64 strings, each a record encrypted on its own. The
        // steps are undone in reverse: Base64, AES, then the JSON text. A missing request or
        // invalid Base64 throws and so fails the test.
        for (const auto& item : Json::parse(requests.at(i).body)) {
            auto sealed = NSData_initWithBase64EncodedString(item.get<std::string>());
            auto plain = NSData_AES128::AES128DecryptWithKey(sealed.value(), Settings::shared()->string("statistics.aesKey"));
            out.push_back(Json::parse(std::string(plain->begin(), plain->end())));
        }
        return out;
    }
    void answer(size_t i, bool accepted) {
        // The completion is copied under the lock and called after its release. It may lead
        // straight to the next upload, which takes the same non-recursive mutex and can move the
        // stored requests in memory.
        std::function<void(bool)> completion;
        {
            std::lock_guard lock(mutex);
            completion = requests.at(i).completion;
        }
        completion(accepted);
    }
    std::mutex mutex;
    std::vector<Request> requests;
};

// Identifiers count up from 1 and are not reused, because the expiry list only grows. Its size is
// therefore the number of tasks ever begun, while the active list holds those not yet ended.
class ScriptedBackgroundTasks : public VXLogBackgroundTasks {
public:
    unsigned long beginBackgroundTask(std::function<void()> expiry) override {
        std::lock_guard lock(mutex);
        expiries.push_back(std::move(expiry));
        active.push_back(expiries.size());
        return expiries.size();
    }
    void endBackgroundTask(unsigned long id) override {
        std::lock_guard lock(mutex);
        std::erase(active, id);
        // Counts every call, also one for an identifier that is no longer active, so ending a task
        // twice shows up.
        ++ended;
    }
    std::mutex mutex;
    std::vector<std::function<void()>> expiries;
    std::vector<unsigned long> active;
    int ended = 0;
};

class StatisticsTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The manager is a shared instance. Its helpers are replaced here, before a test starts
        // the notifier, so that the scripted monitor is the one to receive the handler.
        manager = VXLogReportManager::shareInstance();
        manager->reachabilityManager = monitor;
        manager->uploader = uploader;
        manager->backgroundTasks = tasks;
    }
    void TearDown() override {
        // Queued work has to finish first, otherwise a late upload could add a request after the
        // list was cleared.
        drain();
        uploader->requests.clear();  // unanswered completions hold the manager
        PlatformTest::TearDown();
    }
    // Lets the "LogReport" queue finish what was handed to it, then the main queue.
    void drain() {
        // Waiting for an empty block means that the blocks queued before it are done. One round is
        // not enough, because work on either queue can hand more to the other: a completion, for
        // instance, may lead to a deletion and then to another batch.
        for (int i = 0; i < 3; ++i) {
            dispatch_sync(VXLogReportManager::reportQueue(), [] {});
            runUntilIdle();
        }
    }
    // Goes through the public event call, so the report policy applies here as well: storing as
    // many records as the batch size can start an upload.
    void store(int n) {
        for (int i = 0; i < n; ++i) VXLogStat::event("stored" + std::to_string(i), std::nullopt);
        drain();
    }
    unsigned long rows() { return VXLogPersistence::shareInstance()->countForMessages(); }

    Ref<ScriptedMonitor> monitor = make<ScriptedMonitor>();
    Ref<RecordingUploader> uploader = make<RecordingUploader>();
    Ref<ScriptedBackgroundTasks> tasks = make<ScriptedBackgroundTasks>();
    Ref<VXLogReportManager> manager;
};

// A row without attributes gives a null value instead of being skipped, so positions in the result
// match the rows.
std::vector<Json> storedAttributes() {
    std::vector<Json> out;
    for (const auto& m : VXLogPersistence::shareInstance()->allMessages()) out.push_back(m->event_attr.value_or(Json()));
    return out;
}

// The event name becomes click_id unless the caller's attributes bring their own: "pick" is stored
// as "mine". The optional tag and class are left out when they are not given, not stored as empty
// text.
TEST_F(StatisticsTest, ClickEventAttributes) {
    VXLogStat::event("call", std::nullopt);
    VXLogStat::event("pick", std::string("tag1"), Json{{"click_id", "mine"}, {"n", 1}});
    VXLogStat::event("tap", std::nullopt, std::string("Screen"), std::nullopt);
    drain();
    auto attrs = storedAttributes();
    ASSERT_EQ(attrs.size(), 3u);
    EXPECT_EQ(attrs[0], (Json{{"click_id", "call"}}));
    EXPECT_EQ(attrs[1], (Json{{"click_id", "mine"}, {"click_sub_tag", "tag1"}, {"n", 1}}));
    EXPECT_EQ(attrs[2], (Json{{"click_id", "tap"}, {"class", "Screen"}}));
    EXPECT_EQ(VXLogPersistence::shareInstance()->allMessages()[0]->eventType, 2u);
}

// Three begins and one end give three rows, so only a begin writes one. Each row carries the class
// and type of the page before it. The 1 passed when A ends is followed by "backward" on B, and on
// C too.
TEST_F(StatisticsTest, PageChainNamesThePreviousPage) {
    VXLogStat::beginLogPageView(std::string("A"));
    VXLogStat::endLogPageView(std::string("A"), 1ul);
    VXLogStat::beginLogPageView(std::string("B"), std::string("course"), std::string("9"));
    VXLogStat::beginLogPageView(std::string("C"), std::nullopt, std::nullopt, std::string("http://127.0.0.1/p"));
    drain();
    auto attrs = storedAttributes();
    ASSERT_EQ(attrs.size(), 3u);
    // For page views, values that were not given are written as empty strings, unlike the click
    // attributes above.
    EXPECT_EQ(attrs[0], (Json{{"access_type", "forward"},
                              {"page_type", ""},
                              {"class", "A"},
                              {"rpage_type", ""},
                              {"rclass", ""},
                              {"sku_id", ""},
                              {"page_url", ""}}));
    EXPECT_EQ(attrs[1]["rclass"], "A");
    EXPECT_EQ(attrs[1]["access_type"], "backward");
    EXPECT_EQ(attrs[1]["sku_id"], "9");
    EXPECT_EQ(attrs[2]["rclass"], "B");
    EXPECT_EQ(attrs[2]["rpage_type"], "course");
    EXPECT_EQ(attrs[2]["access_type"], "backward");  // no end in between
    EXPECT_EQ(attrs[2]["page_url"], "http://127.0.0.1/p");
}

// Type 5 is not a known app type: the app_type key is then missing, which reads as null here, and
// the role is "0", the same as for a teacher. User and location have not been set at this point,
// so they come out as an empty string and 0.
TEST_F(StatisticsTest, CommonFieldsByAppType) {
    struct Case {
        unsigned long appType;
        Json appTypeText;  // null: no key
        const char* role;
    } cases[] = {{0, "student", "2"}, {1, "teacher", "0"}, {2, "organization", "1"}, {5, nullptr, "0"}};
    for (const auto& c : cases) {
        VXLogStat::setAppType(c.appType);
        auto m = make<VXLogMessage>();
        VXLogStat::populateMessageInfo(m);
        auto d = m->toDictionary();
        EXPECT_EQ(d.value("app_type", Json()), c.appTypeText) << c.appType;
        EXPECT_EQ(d["user_role"], c.role) << c.appType;
        EXPECT_EQ(d["user_id"], "");
        EXPECT_EQ(d["user_latitude"], 0.0);
        EXPECT_EQ(d["app_terminal"], "iOS");
    }
    VXLogStat::setLocation(39.9, 116.4);
    VXLogStat::setUserID(std::string("u1"));
    auto m = make<VXLogMessage>();
    VXLogStat::populateMessageInfo(m);
    auto d = m->toDictionary();
    EXPECT_EQ(d["user_latitude"], 39.9);
    EXPECT_EQ(d["user_longitude"], 116.4);
    EXPECT_EQ(d["user_id"], "u1");
    EXPECT_EQ(d["device_platform"], "iPhone");
    EXPECT_EQ(d["device_os"], "iOS9.3.5");
    EXPECT_FALSE(d["jail_break"].get<bool>());

    auto early = make<VXLogMessage>();
    early->event_time = NSDate(1.0);
    // Times are sent in milliseconds: 1 second after 1970 becomes 1000.
    EXPECT_EQ(early->toDictionary()["event_time"], 1000.0);
}

TEST_F(StatisticsTest, StoreKeepsRowsInOrderToTheWholeSecond) {
    auto store = VXLogPersistence::shareInstance();
    for (int i = 0; i < 3; ++i) {
        auto m = make<VXLogMessage>();
        m->eventType = 2;
        m->event_time = NSDate(kStartTime + 0.7 + i);
        // The quote and the semicolon would break a statement put together from strings. The text
        // is read back below and must be unchanged.
        m->event_attr = Json{{"i", i}, {"text", "O'Brien; DROP TABLE VXLogMessage"}};
        m->user_id = "u";
        ASSERT_TRUE(store->addLogMessage(m));
    }
    // Returns the oldest rows first, up to the given number. Those same messages are then passed
    // back for removal, which must leave just the third row.
    auto first = store->getMessages(2);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->event_attr->at("i"), 0);
    EXPECT_EQ(first[0]->event_time->timeIntervalSince1970(), kStartTime);  // 12:00:00.700 keeps 12:00:00
    EXPECT_EQ(first[0]->toDictionary()["event_time"], kStartTime * 1000);
    EXPECT_EQ(first[1]->user_id, "u");
    ASSERT_TRUE(store->removeMessages(first));
    EXPECT_EQ(store->countForMessages(), 1u);
    EXPECT_EQ(store->allMessages()[0]->event_attr->at("text"), "O'Brien; DROP TABLE VXLogMessage");

    // The column stores the local time text of the device's zone.
    SQLite::Database db(VXLogPersistence::databasePath());
    // The row left is the third, stored at 2.7 seconds after the start. The fraction is cut off
    // and not rounded, so the text ends in 02.
    EXPECT_EQ(db.execAndGet("SELECT event_time FROM VXLogMessage").getString(), "2026-03-02 10:00:02");
}

// Neither string is valid UTF-8: the byte ff does not occur in it, and c3 opens a two-byte
// character that is never completed. One sits in the attributes and one in a plain text field;
// both must be refused without leaving a row behind.
TEST_F(StatisticsTest, RecordThatCannotBeSerialisedIsRefused) {
    auto bad = make<VXLogMessage>();
    bad->event_attr = Json{{"name", "\xff\xfe"}};
    EXPECT_FALSE(VXLogPersistence::shareInstance()->addLogMessage(bad));
    auto badText = make<VXLogMessage>();
    badText->user_id = "\xc3";
    EXPECT_FALSE(VXLogPersistence::shareInstance()->addLogMessage(badText));
    EXPECT_EQ(rows(), 0u);
}

TEST_F(StatisticsTest, PolicyOneSendsAtTheBatchSize) {
    manager->startNotifier();
    monitor->report(2);  // Wi-Fi, not right after a launch: policy only
    drain();
    // Eight and one make nine records, one short of the batch size of 10, so nothing may be sent
    // yet. The tenth starts a single request that carries all of them.
    store(8);
    VXLogStat::event("ninth", std::nullopt);
    drain();
    EXPECT_EQ(uploader->count(), 0u);
    VXLogStat::event("tenth", std::nullopt);
    drain();
    ASSERT_EQ(uploader->count(), 1u);
    EXPECT_EQ(uploader->records(0).size(), 10u);
    EXPECT_EQ(uploader->requests[0].url, "http://127.0.0.1/batch_event.gif");
    uploader->answer(0, true);
    drain();
    EXPECT_EQ(rows(), 0u);
    EXPECT_FALSE(manager->isReporting);
}

// One timer tick has to empty the store: each accepted batch starts the next, giving 10, 10 and 5
// records out of 25. The count is checked before each answer, because a new batch may only start
// when the one before it is finished.
TEST_F(StatisticsTest, TimerDrainsTheStoreBatchAfterBatch) {
    manager->startNotifier();
    monitor->report(2);
    VXLogStat::setBatchSize(100);  // keep the policy from sending while filling up
    store(25);
    VXLogStat::setBatchSize(10);
    ASSERT_EQ(rows(), 25u);
    advance(300);
    drain();
    std::vector<size_t> sizes;
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(uploader->count(), i + 1);
        sizes.push_back(uploader->records(i).size());
        uploader->answer(i, true);
        drain();
    }
    EXPECT_EQ(sizes, (std::vector<size_t>{10, 10, 5}));
    EXPECT_EQ(uploader->count(), 3u);
    EXPECT_EQ(rows(), 0u);
    EXPECT_FALSE(manager->isReporting);
}

// Two records are fewer than a batch, so it is the timer that sends them. The request is left
// unanswered, and its decrypted content must match the stored rows in value and order.
TEST_F(StatisticsTest, UploadedBodyDecryptsToTheStoredRecords) {
    manager->startNotifier();
    monitor->report(2);
    VXLogStat::setUUID(std::string("dev-1"));
    VXLogStat::event("one", Json{{"k", "v"}});
    VXLogStat::beginLogPageView(std::string("Home"));
    drain();
    auto stored = VXLogPersistence::shareInstance()->allMessages();
    advance(300);
    drain();
    ASSERT_EQ(uploader->count(), 1u);
    auto sent = uploader->records(0);
    ASSERT_EQ(sent.size(), 2u);
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(sent[i], stored[i]->toDictionary());
    EXPECT_EQ(sent[0]["device_id"], "dev-1");
    EXPECT_EQ(sent[0].begin().key(), "event_type");  // keys in their fixed order
}

// Twelve records exceed the batch size and the timer fires too, yet neither may start an upload on
// this network status. The reporting flag must not stay set either, as it would block later
// attempts.
TEST_F(StatisticsTest, NothingLeavesWithoutWiFi) {
    manager->startNotifier();
    monitor->report(1);
    store(12);
    advance(300);
    drain();
    EXPECT_EQ(uploader->count(), 0u);
    EXPECT_FALSE(manager->isReporting);
    EXPECT_EQ(rows(), 12u);
}

// Three records are too few for the policy to send, so the request can only come from the launch.
TEST_F(StatisticsTest, FirstWiFiAfterLaunchForcesAnUpload) {
    store(3);
    manager->startNotifier();
    NSNotificationCenter::defaultCenter()->postNotificationName(UIApplicationDidFinishLaunchingNotification);
    monitor->report(2);
    drain();
    ASSERT_EQ(uploader->count(), 1u);
    EXPECT_EQ(uploader->records(0).size(), 3u);
}

// The counterpart of the test above: the first report after the launch is not Wi-Fi and uses up
// the flag. When Wi-Fi is reported later, three records are still below the batch size and stay
// stored.
TEST_F(StatisticsTest, WiFiFoundAgainLaterOnlyAppliesThePolicy) {
    manager->startNotifier();
    NSNotificationCenter::defaultCenter()->postNotificationName(UIApplicationDidFinishLaunchingNotification);
    monitor->report(1);  // the launch flag is spent on this first report
    store(3);
    monitor->report(0);
    monitor->report(2);
    drain();
    EXPECT_EQ(uploader->count(), 0u);
}

TEST_F(StatisticsTest, FailedUploadKeepsRowsAndEndsItsBackgroundTask) {
    manager->startNotifier();
    monitor->report(2);
    store(4);
    // Entering the background sends the four records although the batch is not full, and opens a
    // background task for the time of the upload.
    NSNotificationCenter::defaultCenter()->postNotificationName(UIApplicationDidEnterBackgroundNotification);
    drain();
    ASSERT_EQ(uploader->count(), 1u);
    EXPECT_EQ(tasks->active.size(), 1u);
    // A second background entry while the request runs starts nothing.
    NSNotificationCenter::defaultCenter()->postNotificationName(UIApplicationDidEnterBackgroundNotification);
    drain();
    EXPECT_EQ(tasks->expiries.size(), 1u);
    EXPECT_EQ(uploader->count(), 1u);

    // A refusal must keep the rows, end the background task and clear the reporting flag, or the
    // timer below could not start another attempt.
    uploader->answer(0, false);
    drain();
    EXPECT_EQ(rows(), 4u);
    EXPECT_TRUE(tasks->active.empty());
    EXPECT_FALSE(manager->isReporting);

    advance(300);  // the next request carries the same records first
    drain();
    ASSERT_EQ(uploader->count(), 2u);
    EXPECT_EQ(uploader->records(1), uploader->records(0));
}

// After the accepted batch nothing is left to send, and that is where the background task has to
// end. The count of 1 also shows that it is ended just once.
TEST_F(StatisticsTest, BackgroundTaskEndsWhenTheStoreIsEmpty) {
    manager->startNotifier();
    monitor->report(2);
    store(2);
    NSNotificationCenter::defaultCenter()->postNotificationName(UIApplicationDidEnterBackgroundNotification);
    drain();
    ASSERT_EQ(uploader->count(), 1u);
    uploader->answer(0, true);
    drain();
    EXPECT_TRUE(tasks->active.empty());
    EXPECT_EQ(tasks->ended, 1);
}

// The padding adds at least one byte, so that its length can be read back when decrypting. Sixteen
// bytes already fill a block and grow by a whole one to 32; fifteen would fit into 16.
TEST(AES128, FullBlockGetsAPaddingBlock) {
    Bytes sixteen(16, 'a');
    auto sealed = NSData_AES128::AES128EncryptWithKey(sixteen, "k");
    ASSERT_TRUE(sealed.has_value());
    EXPECT_EQ(sealed->size(), 32u);
    EXPECT_EQ(NSData_AES128::AES128DecryptWithKey(*sealed, "k"), sixteen);
}

}  // namespace

#include "platform/net/NetworkReachabilityManager.h"
#include "sandbox/SandboxServer.h"

namespace {

// The real uploader and network monitor against the loopback sandbox.
class StatisticsSandboxTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The server has to be running before its address is stored as the tracking host.
        ASSERT_NE(server.start(), 0);
        Settings::shared()->set("statistics.trackingHost", server.baseURL());
        server.route("POST", "/batch_event.gif", [](const SandboxRequest&) {
            SandboxReply reply;
            reply.contentType = "image/gif";
            reply.body = "GIF89a";
            return reply;
        });
        // Fixes the network state to Wi-Fi, so the result does not depend on the machine that runs
        // the tests.
        NetworkReachabilityManager::sharedManager()->setProvider([] { return NetworkReachabilityStatusReachableViaWiFi; });
        manager = VXLogReportManager::shareInstance();
        manager->backgroundTasks = nullptr;
    }
    void TearDown() override {
        // Waits for the report queue before the server stops, so no block queued earlier is still
        // at work when the server and the platform are taken down.
        dispatch_sync(VXLogReportManager::reportQueue(), [] {});
        server.stop();
        PlatformTest::TearDown();
    }
    // Undoes the same layers as the recording uploader's records, but on a body that really went
    // over HTTP.
    std::vector<Json> sentRecords(const SandboxRequest& request) {
        std::vector<Json> out;
        for (const auto& item : Json::parse(request.body)) {
            auto plain = NSData_AES128::AES128DecryptWithKey(NSData_initWithBase64EncodedString(item.get<std::string>()).value(),
                                                             Settings::shared()->string("statistics.aesKey"));
            out.push_back(Json::parse(std::string(plain->begin(), plain->end())));
        }
        return out;
    }
    SandboxServer server;
    Ref<VXLogReportManager> manager;
};

TEST_F(StatisticsSandboxTest, AcceptedBatchLeavesTheStore) {
    // With policy 0 a single event is sent at once, so no batch has to be filled and no timer
    // awaited.
    VXLogStat::setReportPolicy(0);
    manager->startNotifier();
    // An event logged before Wi-Fi is known would only be stored, so the monitor has to report
    // first.
    ASSERT_TRUE(runUntil([] { return NetworkReachabilityManager::sharedManager()->isReachableViaWiFi(); }));
    VXLogStat::event("buy", Json{{"course", "42"}});
    // Both conditions are needed: the reporting flag is also clear before the upload has begun.
    ASSERT_TRUE(runUntil([&] { return !server.requests("/batch_event.gif").empty() && !manager->isReporting; }));
    ASSERT_TRUE(runUntil([] { return VXLogPersistence::shareInstance()->countForMessages() == 0; }));
    auto request = server.requests("/batch_event.gif").at(0);
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    auto records = sentRecords(request);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["event_attr"], (Json{{"click_id", "buy"}, {"course", "42"}}));
}

// The server answers with status 500, which must count as a refusal: the flag is cleared but the
// row remains for a later attempt.
TEST_F(StatisticsSandboxTest, RefusedBatchStaysStored) {
    SandboxFault fault;
    fault.status = 500;
    server.setFault("POST", "/batch_event.gif", fault);
    VXLogStat::setReportPolicy(0);
    manager->startNotifier();
    ASSERT_TRUE(runUntil([] { return NetworkReachabilityManager::sharedManager()->isReachableViaWiFi(); }));
    VXLogStat::event("buy", std::nullopt);
    // The request is awaited first, because a clear reporting flag alone could also mean that the
    // upload has not started yet.
    ASSERT_TRUE(runUntil([&] { return server.requests("/batch_event.gif").size() == 1; }));
    ASSERT_TRUE(runUntil([&] { return !manager->isReporting; }));
    EXPECT_EQ(VXLogPersistence::shareInstance()->countForMessages(), 1u);
}

}  // namespace
