// The play information of a lesson and the play-history store.

#include <gtest/gtest.h>

#include "app/Base/UserDefaultTool.h"
#include "network/core/NetTool.h"
#include "app/Base/AppNotifications.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/UIApplication.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "network/testing/SandboxTest.h"
#include "video/VideoPlayHistoryManager.h"
#include "video/VideoPlayer/ViewController/VideoPlayerModel.h"

namespace {

using PlayInfoTest = PlatformTest;

// The definitions are numbered 1 for low, 2 for high and 3 for super, with 0 for none. The default
// is the lowest one that has a usable url: low and high together give 1, an empty low url is
// passed over and gives 2, and a name without a url gives 0.
TEST_F(PlayInfoTest, TheServersPlayInformationAndItsDefaultDefinition) {
    struct Case {
        const char* what;
        Json play;
        unsigned long definition;
    };
    const Case cases[] = {
        {"all three", Json{{"low", {{"url", "http://f/l"}, {"definition", "标清"}}}, {"high", {{"url", "http://f/h"}}}}, 1},
        {"only super", Json{{"superHD", {{"url", "http://f/s"}}}}, 3},
        {"an empty low", Json{{"low", {{"url", ""}}}, {"high", {{"url", "http://f/h"}}}}, 2},
        {"a super name without its url", Json{{"superHD", {{"definition", "超清"}}}}, 0},
        {"null", Json(), 0},
    };
    for (const Case& c : cases) {
        // The picture, the opening clip and the id lie beside play_info, so they must be read even
        // when play_info itself is null or has no url.
        auto m = VideoPlayerModel::initWithPlayInfoDictionary(Json{{"play_info", c.play},
                                                                   {"init_pic", "http://f/p.png"},
                                                                   {"ads", {{"begin_url", "http://f/ad.mp4"}}},
                                                                   {"video_id", 7001}});
        EXPECT_EQ(m->getSupportDefinitionType(), c.definition) << c.what;
        EXPECT_EQ(m->screenShotUrlString, "http://f/p.png") << c.what;
        EXPECT_EQ(m->beginUrlString, "http://f/ad.mp4") << c.what;
        EXPECT_TRUE(m->vid.is_number()) << c.what;  // a number stays a number
    }
    auto m = VideoPlayerModel::initWithPlayInfoDictionary(
        Json{{"play_info", {{"low", {{"url", "http://f/l.mp4"}}}, {"high", {{"url", "not a url"}}}}}});
    EXPECT_EQ(m->getVideoUrlWithDefinitionType(1)->absoluteString(), "http://f/l.mp4");
    // Each type fails for its own reason: 0 is no definition, 2 has text that is not a url, 3 was
    // not supplied and 4 is beyond the last. All give null.
    for (unsigned long type : {0ul, 2ul, 3ul, 4ul}) EXPECT_EQ(m->getVideoUrlWithDefinitionType(type), nullptr) << type;

    // The cloud reply has another shape: the url sits deeper, under media, play_url and main_url,
    // and the picture is inside play_info instead of beside it. Both shapes must end up in the
    // same fields of the model.
    auto cloud = VideoPlayerModel::initWithLeTVDictionary(
        Json{{"ads", {{"begin_url", "b"}}},
             {"play_info", {{"init_pic", "p"}}},
             {"video_info",
              {{"video_duration", 600},
               {"video_id", "v1"},
               {"video_name", "分数"},
               {"media", {{"high", {{"play_url", {{"main_url", "http://c/h.mp4"}}}, {"definition", "高清"}}}}}}}});
    EXPECT_EQ(cloud->getSupportDefinitionType(), 2u);
    EXPECT_EQ(cloud->highDefinition, "高清");
    EXPECT_EQ(cloud->duration, 600);
    EXPECT_EQ(cloud->screenShotUrlString, "p");
}

// The store is a shared instance that keeps three lists in the user defaults: the records, the
// uploads to retry and the removals to retry. The helpers read those lists directly, so the tests
// see what was really saved and not just what the store returns.
class HistoryTest : public SandboxTest<> {
protected:
    static Json stored(const char* key) { return NSUserDefaults::standardUserDefaults()->objectForKey(key); }
    // Takes both forms an entry can have: a record, which gives its course number, or a plain
    // number as in the removal list. A list that is not there yet gives an empty result, so waits
    // on its size simply go on.
    static std::vector<std::string> courses(const Json& list) {
        std::vector<std::string> out;
        if (list.is_array())
            for (auto& e : list) out.push_back(e.is_object() ? e.value("video_course_number", "") : e.get<std::string>());
        return out;
    }
    // Without info the notification carries a null value, which the retry test uses for a
    // reachability change that has no status.
    static void post(const std::string& name, Json info = Json()) {
        NSNotificationCenter::defaultCenter()->postNotification(NSNotification{name, nullptr, std::move(info), nullptr});
    }
    void signIn(const char* token = "tok-h") {
        UserDefaultTool::shareInstance()->fillInfoToken(token, "im", false, Json{{"number", "S1"}});
    }
    size_t sent(const char* path) const { return server.requests(path).size(); }
    // The data field is JSON inside a form value, so it is parsed on its own. at() throws for a
    // request that has not arrived, so callers wait for it first.
    Json sentData(const char* path, size_t i) const { return Json::parse(server.requests(path).at(i).field("data")); }
    // Waits until `path` has been answered `count` times in all.
    bool waitFor(const char* path, size_t count) {
        // The log runs from the start of the test and includes failed attempts, so a later wait
        // has to add to a count taken before, as in uploads + 1.
        return runUntil([&] { return sent(path) >= count; });
    }
    // A refusal is a proper reply with code 0 and a message, unlike the status 500 faults, and the
    // store treats the two differently. The server is a parameter because the sign-in test runs
    // servers of its own.
    static void refuse(SandboxServer& s, const char* path) {
        s.route("POST", path,
                [](const SandboxRequest&) { return SandboxReply::json(R"({"code":0,"result":{},"message":"稍后再试"})"); });
    }
    static Ref<VideoPlayHistoryModel> record(const std::string& course, const std::string& section) {
        auto r = make<VideoPlayHistoryModel>();
        r->video_course_number = course;
        r->section_number = section;
        r->play_time = "12";
        // The counter goes on across tests, so each record is one second newer than the one made
        // before it and there is never a tie over which is the newest.
        static int written = 0;
        r->update_time = std::to_string(1772416800 + ++written);
        return r;
    }
};

// Courses 0 to 54 go in and the cap of 50 drops 0 to 4. Inserting 30 again replaces its old record
// and moves it to the front, so the size stays 50 and the list begins 30, 54.
TEST_F(HistoryTest, OneRecordPerCourseNewestFirstAtMostFifty) {
    auto store = VideoPlayHistoryManager::shareInstance();
    for (int i = 0; i < 55; ++i) store->insertVideoPlayHistory(record(std::to_string(i), "s"));
    store->insertVideoPlayHistory(record("30", "s2"));
    store->insertVideoPlayHistory(make<VideoPlayHistoryModel>());  // no numbers: ignored
    auto all = store->getLocalVideoPlayHistory();
    ASSERT_EQ(all.size(), 50u);
    EXPECT_EQ(all[0]->video_course_number, "30");
    EXPECT_EQ(all[0]->section_number, "s2");
    EXPECT_EQ(all[1]->video_course_number, "54");
    EXPECT_EQ(store->getVideoPlayerModelWithVideoCourseId("30")->play_time, "12");
    EXPECT_EQ(store->getVideoPlayerModelWithVideoCourseId("1"), nullptr);  // dropped off the end
    // Anonymous: nothing was uploaded.
    EXPECT_TRUE(server.requests("/video_history/setHistory").empty());
}

TEST_F(HistoryTest, ASignedInUsersRecordIsUploaded) {
    UserDefaultTool::shareInstance()->fillInfoToken("tok-h", "im", false, Json{{"number", "S1"}});
    VideoPlayHistoryManager::shareInstance()->insertVideoPlayHistory(record("700", "7001"));
    // The insert returns before the upload is made, so the request has to be waited for. Its data
    // is a list even for a single record.
    ASSERT_TRUE(runUntil([&] { return !server.requests("/video_history/setHistory").empty(); }));
    auto sent = Json::parse(server.requests("/video_history/setHistory")[0].field("data"));
    EXPECT_EQ(sent[0]["video_course_number"], "700");
    EXPECT_EQ(sent[0]["section_number"], "7001");
}

// Values are copied in a fixed order with the cover ahead of the title, and copying stops at the
// first one missing. Here that keeps the section number and the index; an empty lesson gives an
// empty record, and a null lesson gives null.
TEST_F(HistoryTest, ARecordFromThePlayersLessonEndsAtItsFirstMissingValue) {
    auto lesson = make<VideoPlayerModel>();
    lesson->vid = 7001;
    lesson->index = "2";
    lesson->title = "第二课";  // the cover is missing, so the title is not reached
    auto r = VideoPlayHistoryModel::initWithVideoPlayerModel(lesson);
    EXPECT_EQ(r->section_number, "7001");
    EXPECT_EQ(r->index, "2");
    EXPECT_EQ(r->course_name, std::nullopt);
    EXPECT_EQ(VideoPlayHistoryModel::initWithVideoPlayerModel(make<VideoPlayerModel>())->section_number, std::nullopt);
    EXPECT_EQ(VideoPlayHistoryModel::initWithVideoPlayerModel(nullptr), nullptr);
}

// The list has 55 entries: course 9, a text that is no record, 100 to 150, course 9 again and 160.
// It is stored as it comes, with no cap and no check for duplicates.
TEST_F(HistoryTest, OnlyTheFirstRecordOfACourseIsReplacedAndALongListLosesOnlyItsLast) {
    auto store = VideoPlayHistoryManager::shareInstance();
    EXPECT_EQ(store->maxHistoryCount(), 50u);
    // A server's list may be longer than the cap and name a course twice.
    Json list = Json::array();
    list.push_back({{"video_course_number", 9}, {"section_number", "old"}});  // a number matches its text
    list.push_back("not a record");
    for (int i = 0; i < 51; ++i) list.push_back({{"video_course_number", std::to_string(100 + i)}, {"section_number", "s"}});
    list.push_back({{"video_course_number", "9"}, {"section_number", "older"}});
    list.push_back({{"video_course_number", "160"}, {"section_number", "s"}});
    store->insertVideoPlayHistorys(list, VideoPlayHistoryManager::kVideoPlayHistoryKey);
    EXPECT_EQ(store->getVideoPlayerModelWithVideoCourseId("9")->section_number, "old");
    // Takes out the first record of 9, puts the new one in front and, as the list is over the cap,
    // drops a single entry from the end. That entry is 160, so the older record of 9 becomes the
    // last.
    store->insertVideoPlayHistory(record("9", "new"));
    Json after = stored(VideoPlayHistoryManager::kVideoPlayHistoryKey);
    ASSERT_EQ(after.size(), 54u);  // 55 less the replaced record, less the last entry
    EXPECT_EQ(after[0]["section_number"], "new");
    EXPECT_EQ(after.back()["section_number"], "older");        // the second record of 9 stays
    EXPECT_EQ(store->getLocalVideoPlayHistory().size(), 53u);  // the entry that is no record is passed over
    // Removal takes one record for each number: the new record of 9 goes and the older one is
    // found next. The empty number matches nothing.
    store->removeVideoPlayHistoryList({"9", "", "150"});
    EXPECT_EQ(store->getVideoPlayerModelWithVideoCourseId("9")->section_number, "older");
    EXPECT_EQ(store->getVideoPlayerModelWithVideoCourseId("150"), nullptr);
    // Anonymous: nothing went out and nothing waits.
    runUntilIdle();
    EXPECT_EQ(sent("/video_history/setHistory") + sent("/video_history/delHistory") + sent("/video_history/getHistory"), 0u);
    EXPECT_TRUE(stored(VideoPlayHistoryManager::kVideoPlayHistoryUploadRetryKey).is_null());
    EXPECT_TRUE(stored(VideoPlayHistoryManager::kVideoPlayHistoryRemoveRetryKey).is_null());
    size_t handed = 0;
    // For an anonymous user the local list is handed over before the call returns, so the count
    // can be read at once. The 53 records less the two removed make 51.
    store->getCloudVideoPlayHistorySuccess([&](auto& records) { handed = records.size(); }, nullptr);
    EXPECT_EQ(handed, 51u);
}

// While the server fails, each change joins a retry list. Uploads are added without merging, so
// 700 stands there twice, and removing 701 does not take its waiting upload away.
TEST_F(HistoryTest, FailedChangesWaitAndARetryPassSendsThemThenRefreshes) {
    signIn();
    auto store = VideoPlayHistoryManager::shareInstance();
    server.setFault("POST", "/video_history/setHistory", SandboxFault{.status = 500});
    server.setFault("POST", "/video_history/delHistory", SandboxFault{.status = 500});
    store->insertVideoPlayHistory(record("700", "7001"));
    // Each failure is awaited before the next insert, which fixes the order of the retry list
    // checked below.
    ASSERT_TRUE(runUntil([&] { return courses(stored(VideoPlayHistoryManager::kVideoPlayHistoryUploadRetryKey)).size() == 1; }));
    store->insertVideoPlayHistory(record("700", "7002"));
    ASSERT_TRUE(runUntil([&] { return courses(stored(VideoPlayHistoryManager::kVideoPlayHistoryUploadRetryKey)).size() == 2; }));
    store->insertVideoPlayHistory(record("701", "7011"));
    ASSERT_TRUE(runUntil([&] { return courses(stored(VideoPlayHistoryManager::kVideoPlayHistoryUploadRetryKey)).size() == 3; }));
    store->removeVideoPlayHistoryList({"701", ""});
    ASSERT_TRUE(runUntil([&] { return !stored(VideoPlayHistoryManager::kVideoPlayHistoryRemoveRetryKey).is_null(); }));
    EXPECT_EQ(courses(stored(VideoPlayHistoryManager::kVideoPlayHistoryRemoveRetryKey)), (std::vector<std::string>{"701", ""}));
    EXPECT_EQ(courses(stored(VideoPlayHistoryManager::kVideoPlayHistoryUploadRetryKey)),
              (std::vector<std::string>{"700", "700", "701"}));

    // Not reachable: no pass. Any other status, -1 included, starts one; the server answers now.
    server.clearFaults();
    // The failed attempts are in the log already, so the retry pass is measured from these counts.
    const size_t uploads = sent("/video_history/setHistory"), removals = sent("/video_history/delHistory");
    post(QVLNetworkingReachabilityDidChangeNotification, Json{{QVLNetworkingReachabilityNotificationKeyStatus, 0}});
    post(QVLNetworkingReachabilityDidChangeNotification);  // no status: nothing
    runUntilIdle();
    // Five seconds is more than the 4 second delay of the refresh, so a pass started by mistake
    // would show up here.
    advance(5);
    EXPECT_EQ(sent("/video_history/setHistory"), uploads);
    EXPECT_EQ(sent("/video_history/getHistory"), 0u);
    post(QVLNetworkingReachabilityDidChangeNotification, Json{{QVLNetworkingReachabilityNotificationKeyStatus, -1}});
    ASSERT_TRUE(waitFor("/video_history/setHistory", uploads + 1));
    ASSERT_TRUE(waitFor("/video_history/delHistory", removals + 1));
    // A pass sends the whole waiting list in one request and in its old order; each list is
    // cleared once the server has taken it.
    EXPECT_EQ(courses(sentData("/video_history/setHistory", uploads)), (std::vector<std::string>{"700", "700", "701"}));
    EXPECT_EQ(courses(sentData("/video_history/delHistory", removals)), (std::vector<std::string>{"701", ""}));
    ASSERT_TRUE(runUntil([&] {
        return stored(VideoPlayHistoryManager::kVideoPlayHistoryUploadRetryKey).is_null() &&
               stored(VideoPlayHistoryManager::kVideoPlayHistoryRemoveRetryKey).is_null();
    }));
    EXPECT_EQ(sent("/video_history/getHistory"), 0u);  // the refresh waits its 4 s
    advance(4);
    ASSERT_TRUE(waitFor("/video_history/getHistory", 1));
    // The local list is the server's now, which kept the newest record of 700: no record lost.
    ASSERT_TRUE(runUntil([&] {
        auto r = store->getVideoPlayerModelWithVideoCourseId("700");
        return r && r->section_number == "7002";
    }));
}

TEST_F(HistoryTest, TheRefreshOfARetryPassWaitsForTheRetriedChanges) {
    signIn();
    auto store = VideoPlayHistoryManager::shareInstance();
    // The record goes straight into the retry list and not into the local one. Finding 702 locally
    // at the end therefore proves that the refresh brought it back from the server.
    store->insertVideoPlayHistorys(Json::array({record("702", "7021")->toDictionary()}),
                                   VideoPlayHistoryManager::kVideoPlayHistoryUploadRetryKey);
    // The upload's reply is held until the faults change.
    server.setFault("POST", "/video_history/setHistory", SandboxFault{.holdBody = true});
    post(UIApplicationDidBecomeActiveNotification);
    ASSERT_TRUE(waitFor("/video_history/setHistory", 1));
    // The delay of the refresh has run out by now, yet no fetch may go out while the upload is
    // unanswered: it could return a list without the waiting record, which would then replace the
    // local one.
    advance(5);
    runUntilIdle();
    EXPECT_EQ(sent("/video_history/getHistory"), 0u);
    server.clearFaults();
    ASSERT_TRUE(waitFor("/video_history/getHistory", 1));
    ASSERT_TRUE(runUntil([&] { return store->getVideoPlayerModelWithVideoCourseId("702") != nullptr; }));
    EXPECT_TRUE(stored(VideoPlayHistoryManager::kVideoPlayHistoryUploadRetryKey).is_null());
}

// Runs the same sign-in twice, with the upload taken and then refused. Only a taken upload is
// followed by a fetch of the server's list; in both cases signing out empties all three lists.
TEST_F(HistoryTest, SignInUploadsTheLocalRecordsAndSignOutClearsEveryList) {
    struct Case {
        const char* what;
        bool refused;
    };
    for (const Case c : {Case{"the upload taken", false}, Case{"the upload refused", true}}) {
        SCOPED_TRACE(c.what);
        // Each case gets its own server, so its request counts start at zero and the refusing
        // route does not reach the other case.
        SandboxServer fresh;
        ASSERT_GT(fresh.start(), 0);
        SandboxAPI freshApi(fresh, SignatureTool::applicationSigningKey());
        useSandboxEnvironment(fresh);
        if (c.refused) refuse(fresh, "/video_history/setHistory");
        auto store = VideoPlayHistoryManager::shareInstance();
        store->clearLocalAllHistory();
        // The user is signed out before the inserts, so the records stay local and the upload seen
        // below can only come from the sign-in.
        UserDefaultTool::shareInstance()->fillInfoToken(std::nullopt, std::nullopt, true, Json::object());
        store->insertVideoPlayHistory(record("700", "7001"));
        store->insertVideoPlayHistory(record("701", "7011"));
        store->insertVideoPlayHistorys(Json::array({"703"}), VideoPlayHistoryManager::kVideoPlayHistoryRemoveRetryKey);
        signIn(c.refused ? "tok-b" : "tok-a");
        // Filling in the user is not enough; this notification is what makes the store upload its
        // records.
        post(kAppLoginInNotification);
        ASSERT_TRUE(runUntil([&] { return fresh.requests("/video_history/setHistory").size() == 1; }));
        // The local list goes out as it is stored, newest first, so 701 comes before 700.
        EXPECT_EQ(courses(Json::parse(fresh.requests("/video_history/setHistory")[0].field("data"))),
                  (std::vector<std::string>{"701", "700"}));
        if (c.refused) {
            // The local records stay and wait for the next pass; nothing is fetched.
            ASSERT_TRUE(runUntil([&] { return !stored(VideoPlayHistoryManager::kVideoPlayHistoryUploadRetryKey).is_null(); }));
            EXPECT_EQ(courses(stored(VideoPlayHistoryManager::kVideoPlayHistoryUploadRetryKey)),
                      (std::vector<std::string>{"701", "700"}));
            EXPECT_EQ(store->getLocalVideoPlayHistory().size(), 2u);
            EXPECT_TRUE(fresh.requests("/video_history/getHistory").empty());
        } else {
            // The server's list comes back in its place; the waiting removal stays queued.
            ASSERT_TRUE(runUntil([&] { return fresh.requests("/video_history/getHistory").size() == 1; }));
            ASSERT_TRUE(runUntil([&] { return store->getLocalVideoPlayHistory().size() == 2; }));
            EXPECT_EQ(store->getLocalVideoPlayHistory()[0]->video_course_number, "701");
            EXPECT_EQ(courses(stored(VideoPlayHistoryManager::kVideoPlayHistoryRemoveRetryKey)),
                      (std::vector<std::string>{"703"}));
        }
        post(kAppLoginOutNotification);
        runUntilIdle();
        for (const char* key :
             {VideoPlayHistoryManager::kVideoPlayHistoryKey, VideoPlayHistoryManager::kVideoPlayHistoryUploadRetryKey,
              VideoPlayHistoryManager::kVideoPlayHistoryRemoveRetryKey})
            EXPECT_TRUE(stored(key).is_null()) << key;
        fresh.stop();
    }
}

TEST_F(HistoryTest, ARefreshTheServerRefusesKeepsTheLocalListAndAFailedOneCallsNothing) {
    auto store = VideoPlayHistoryManager::shareInstance();
    // Inserted while signed out, so the server never receives this record. A reply wrongly taken
    // as the new list would leave the local one without it.
    store->insertVideoPlayHistory(record("700", "7001"));
    signIn();
    refuse(server, "/video_history/getHistory");
    std::string message;
    // A refusal reaches the failure callback with the server's own message, whereas the status 500
    // further down calls neither callback.
    store->getCloudVideoPlayHistorySuccess([](auto&) { ADD_FAILURE() << "success on a refusal"; },
                                           [&](const std::string& m) { message = m; });
    ASSERT_TRUE(runUntil([&] { return !message.empty(); }));
    EXPECT_EQ(message, "稍后再试");
    EXPECT_EQ(store->getLocalVideoPlayHistory().size(), 1u);
    server.setFault("POST", "/video_history/getHistory", SandboxFault{.status = 500});
    bool called = false;
    store->getCloudVideoPlayHistorySuccess([&](auto&) { called = true; }, [&](auto&) { called = true; });
    // The refused request was the first in the log, so the failed one is the second. The flag is
    // read after the page of work is idle, to catch a late callback.
    ASSERT_TRUE(waitFor("/video_history/getHistory", 2));
    runUntilIdle();
    EXPECT_FALSE(called);
    EXPECT_EQ(store->getLocalVideoPlayHistory().size(), 1u);
}

}  // namespace
