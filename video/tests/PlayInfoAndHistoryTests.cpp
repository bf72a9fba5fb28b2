// The play information of a lesson and the play-history store.

#include <gtest/gtest.h>

#include "app/Base/UserDefaultTool.h"
#include "network/testing/SandboxEnvironment.h"
#include "network/core/SignatureTool.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/testing/PlatformTest.h"
#include "sandbox/api/SandboxAPI.h"
#include "video/VideoPlayHistoryManager.h"
#include "video/VideoPlayer/ViewController/VideoPlayerModel.h"

namespace {

using PlayInfoTest = PlatformTest;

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
        auto m = VideoPlayerModel::initWithPlayInfoDictionary(
            Json{{"play_info", c.play}, {"init_pic", "http://f/p.png"}, {"ads", {{"begin_url", "http://f/ad.mp4"}}}, {"video_id", 7001}});
        EXPECT_EQ(m->getSupportDefinitionType(), c.definition) << c.what;
        EXPECT_EQ(m->screenShotUrlString, "http://f/p.png") << c.what;
        EXPECT_EQ(m->beginUrlString, "http://f/ad.mp4") << c.what;
        EXPECT_TRUE(m->vid.is_number()) << c.what;  // a number stays a number
    }
    auto m = VideoPlayerModel::initWithPlayInfoDictionary(Json{{"play_info", {{"low", {{"url", "http://f/l.mp4"}}}, {"high", {{"url", "not a url"}}}}}});
    EXPECT_EQ(m->getVideoUrlWithDefinitionType(1)->absoluteString(), "http://f/l.mp4");
    for (unsigned long type : {0ul, 2ul, 3ul, 4ul}) EXPECT_EQ(m->getVideoUrlWithDefinitionType(type), nullptr) << type;

    auto cloud = VideoPlayerModel::initWithLeTVDictionary(
        Json{{"ads", {{"begin_url", "b"}}}, {"play_info", {{"init_pic", "p"}}},
             {"video_info", {{"video_duration", 600}, {"video_id", "v1"}, {"video_name", "分数"},
                             {"media", {{"high", {{"play_url", {{"main_url", "http://c/h.mp4"}}}, {"definition", "高清"}}}}}}}});
    EXPECT_EQ(cloud->getSupportDefinitionType(), 2u);
    EXPECT_EQ(cloud->highDefinition, "高清");
    EXPECT_EQ(cloud->duration, 600);
    EXPECT_EQ(cloud->screenShotUrlString, "p");
}

class HistoryTest : public PlatformTest {
protected:
    SandboxServer server;
    std::unique_ptr<SandboxAPI> api;
    void SetUp() override {
        PlatformTest::SetUp();
        ASSERT_GT(server.start(), 0);
        api = std::make_unique<SandboxAPI>(server, SignatureTool::applicationSigningKey());
        useSandboxEnvironment(server);
    }
    void TearDown() override {
        server.stop();
        PlatformTest::TearDown();
    }
    static Ref<VideoPlayHistoryModel> record(const std::string& course, const std::string& section) {
        auto r = make<VideoPlayHistoryModel>();
        r->video_course_number = course;
        r->section_number = section;
        r->play_time = "12";
        return r;
    }
};

TEST_F(HistoryTest, OneRecordPerCourseNewestFirstAtMostFifty) {
    auto store = VideoPlayHistoryManager::shareInstance();
    for (int i = 0; i < 55; ++i) store->insertVideoPlayHistory(record(std::to_string(i), "s"));
    store->insertVideoPlayHistory(record("30", "s2"));
    store->insertVideoPlayHistory(make<VideoPlayHistoryModel>());  // no numbers: ignored
    auto all = store->records();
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
    ASSERT_TRUE(runUntil([&] { return !server.requests("/video_history/setHistory").empty(); }));
    auto sent = Json::parse(server.requests("/video_history/setHistory")[0].field("data"));
    EXPECT_EQ(sent[0]["video_course_number"], "700");
    EXPECT_EQ(sent[0]["section_number"], "7001");
}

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

}  // namespace
