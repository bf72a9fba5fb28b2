// The video channel's view model on the sandbox's channel reply: the 18 sections and what each
// cell is given, the cached reply first with the network winning when it came earlier, the
// loading error kept apart from the content; and the course row models as tables.

#include <gtest/gtest.h>

#include "app/Base/UserDefaultTool.h"
#include "platform/net/KeyValueCache.h"
#include "network/testing/SandboxTest.h"
#include "video/channel/NSIndexPath+CommonChannel.h"
#include "video/channel/QVLVideoChannelViewModel.h"
#include "video/channel/QVLVideoCourceViewModel.h"

namespace {

// Drives the channel's view model against the sandbox server and reads back its sections, records
// and errors. A load sets requestOperation and ends by clearing it, which is what loaded() waits
// for; content arrives through channelData and failures through loadingError, which the fixture
// collects in errors. Each of the six data blocks takes three sections, header, content and
// footer, so block 5 has its rows in section 5 * 3 + 1 = 16. Tests that need a cached copy or a
// server fault set it up before they start the load.
class ChannelModelTest : public SandboxTest<> {
protected:
    Ref<QVLVideoChannelViewModel> model;
    std::vector<unsigned long> errors;  // every assignment of loadingError
    void SetUp() override {
        SandboxTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before a model is built on a sandbox that did not start.
        if (HasFatalFailure()) return;
        model = make<QVLVideoChannelViewModel>();
        model->loadingError.observe(model, [this](unsigned long, unsigned long now) { errors.push_back(now); });
    }
    void TearDown() override {
        // The model goes before the sandbox does, so it is released while the fixture it works
        // against still stands.
        model.reset();
        SandboxTest::TearDown();
    }
    // Counts the rows of a block's content section, the middle one of its three, so tests can
    // speak of blocks 0 to 5 instead of section numbers.
    long rows(long data) const { return model->numberOfRowsInSection(NSIndexPath_CommonChannel::numberOfSections(data) + 1); }
    // True at once when no request is running, so it says something only after a load has started.
    bool loaded() {
        return runUntil([&] { return model->requestOperation == nullptr; });
    }
    // A reply with the ranking board alone. Its name differs from the sandbox's board, which tells
    // cached content from network content.
    static Json onlyRank() { return Json{{"rank", {{"name", "缓存的榜单"}, {"url", "x"}}}}; }
};

TEST_F(ChannelModelTest, TheSandboxsChannelAnswersEighteenSectionsAndTheirCells) {
    model->loadData();
    ASSERT_TRUE(model->requestOperation);
    ASSERT_TRUE(loaded());
    ASSERT_TRUE(model->channelDataIsValid());
    EXPECT_TRUE(errors.empty());
    EXPECT_GT(model->lastRefreshTime(), 0);
    EXPECT_LT(model->lastRefreshTime(), PlatformTest::kStartTime);  // counted from 2001
    EXPECT_EQ(server.requests("/student_center/videoClass").at(0).field("city_id"), "0");

    EXPECT_EQ(model->numberOfSections(), 18);
    struct Section {
        long data, rows;
        double header, footer;
        std::optional<std::string> title, subtitle;
    };
    // Blocks without a title have a header height of 0, while the 10-point footer is there for all
    // six. The subtitle of block 2 is the live total of 12 put into text.
    const Section table[] = {
        {0, 1, 0, 10, std::nullopt, std::nullopt}, {1, 1, 0, 10, std::nullopt, std::nullopt},
        {2, 1, 33, 10, "今日直播", "(12个)"},      {3, 1, 33, 10, "热门课程", std::nullopt},
        {4, 1, 0, 10, std::nullopt, std::nullopt}, {5, 4, 33, 10, "为你推荐", std::nullopt},
    };
    for (const Section& s : table) {
        SCOPED_TRACE(s.data);
        EXPECT_EQ(rows(s.data), s.rows);
        // Header, content and footer are asked for at three neighbouring sections: for block 2
        // these are 6, 7 and 8.
        EXPECT_EQ(model->heightForHeaderInSection(s.data * 3), s.header);
        EXPECT_EQ(model->heightForFooterInSection(s.data * 3 + 2), s.footer);
        EXPECT_EQ(model->titleForHeaderInSection(s.data * 3), s.title);
        EXPECT_EQ(model->subTitleForHeaderInSection(s.data * 3), s.subtitle);
        EXPECT_EQ(model->cellReuseIdentifierForSection(s.data * 3 + 1), "QVLVideoChannelCell" + std::to_string(s.data));
    }
    EXPECT_EQ(model->numberOfRowsInSection(18), 0);  // past the six data sections

    // Index paths are written row first, then section. std::get throws when the variant holds
    // another kind, so each of these lines also checks which kind of value the section hands out.
    auto tiles = std::get<std::vector<Ref<QVLChannelCategoryViewModel>>>(model->cellViewModelForRowAtIndexPath({0, 1}));
    ASSERT_EQ(tiles.size(), 6u);
    EXPECT_EQ(tiles[1]->categoryName, "英语");
    auto pictures = std::get<std::vector<std::string>>(model->cellViewModelForRowAtIndexPath({0, 4}));
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_NE(pictures[0].find("/pictures/banner/spring-math.png"), std::string::npos);
    EXPECT_EQ(std::get<std::vector<std::string>>(model->cellViewModelForRowAtIndexPath({0, 7})),
              (std::vector<std::string>{"初二物理 浮力专题", "小学英语 自然拼读"}));
    auto popular = std::get<std::vector<Ref<QVLVideoCourceViewModel>>>(model->cellViewModelForRowAtIndexPath({0, 10}));
    ASSERT_EQ(popular.size(), 4u);
    EXPECT_TRUE(popular[1]->isLiving);  // a live lesson, not a video course
    EXPECT_FALSE(popular[1]->isVideoCource);
    EXPECT_TRUE(popular[0]->isVideoCource);
    EXPECT_EQ(std::get<Ref<QVLVideoRankViewModel>>(model->cellViewModelForRowAtIndexPath({0, 13}))->title, "视频课排行榜");
    EXPECT_EQ(std::get<Ref<QVLVideoCourceViewModel>>(model->cellViewModelForRowAtIndexPath({3, 16}))->price, "59");
    // Block 5 has rows 0 to 3, so row 4 is just past its end and must give the empty alternative
    // instead of failing.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(model->cellViewModelForRowAtIndexPath({4, 16})));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(model->cellDataForRowAtIndexPath({4, 16})));

    // The records behind the rows.
    auto course = std::dynamic_pointer_cast<QVLCourceItem>(std::get<Ref<NSObject>>(model->cellDataForRowAtIndexPath({1, 16})));
    ASSERT_TRUE(course);
    EXPECT_EQ(course->detailUrl, "diziruzeziv://o.c?a=video_course&number=701");
    EXPECT_EQ(course->videoID, course->number);
    EXPECT_EQ(std::get<std::vector<Ref<QVLBannerItem>>>(model->cellDataForRowAtIndexPath({0, 4}))[1]->moreData["teacher_number"],
              "883203");
    EXPECT_EQ(std::get<std::vector<Ref<QVLCategoryItem>>>(model->cellDataForRowAtIndexPath({0, 1})).size(), 6u);
    auto live = std::dynamic_pointer_cast<QVLCourceColumnItem>(std::get<Ref<NSObject>>(model->cellDataForRowAtIndexPath({0, 7})));
    ASSERT_TRUE(live);
    EXPECT_EQ(live->totalCount, "12");
    // Type 4 marks a video course, so the first lesson of the live block must be of some other
    // type.
    EXPECT_FALSE(live->courceItems[0]->courceType == 4);

    // The good reply is cached under the API base, as received.
    const std::string key = QVLVideoChannelViewModel::cacheKey();
    EXPECT_EQ(key, server.baseURL() + "/student_center/videoClass");
    // Polled, because the end of the request does not by itself show that the cache already holds
    // the reply.
    ASSERT_TRUE(runUntil([&] { return KeyValueCache::sharedCache()->objectForKey(key).is_object(); }));
    // A number here but the text "12" in the model above, so the cache keeps the raw reply and not
    // the converted items.
    EXPECT_EQ(KeyValueCache::sharedCache()->objectForKey(key)["live_today"]["total"], 12);

    // Reloading with clearing empties the content until the reply.
    model->reloadData(true);
    EXPECT_FALSE(model->channelDataIsValid());
    EXPECT_EQ(rows(5), 0);
    ASSERT_TRUE(loaded());
    EXPECT_EQ(rows(5), 4);
}

TEST_F(ChannelModelTest, ACachedChannelStaysThroughAFailureWhichOnlyReportsIt) {
    KeyValueCache::sharedCache()->setObject(onlyRank(), QVLVideoChannelViewModel::cacheKey());
    // The reply (and each retry of it) fails, but only after the cached copy is shown.
    server.setFault("POST", "/student_center/videoClass", SandboxFault{.status = 500, .holdBody = true});
    model->loadDataWithCache();
    ASSERT_TRUE(runUntil([&] { return model->channelDataIsValid(); }));
    EXPECT_EQ(model->rankItem()->name, "缓存的榜单");
    EXPECT_EQ(rows(4), 1);
    // Row counts are not negative, so a sum of 0 proves that each of these five blocks is empty.
    EXPECT_EQ(rows(0) + rows(1) + rows(2) + rows(3) + rows(5), 0);  // a reply of one board is valid
    EXPECT_TRUE(errors.empty());
    server.setFault("POST", "/student_center/videoClass", SandboxFault{.status = 500});  // lets the held reply go
    ASSERT_TRUE(loaded());
    // One entry although the request is retried: the failure is reported once, as 1, after the
    // last attempt.
    EXPECT_EQ(errors, std::vector<unsigned long>{1});
    EXPECT_EQ(model->rankItem()->name, "缓存的榜单");
}

TEST_F(ChannelModelTest, ANetworkReplyThatCameFirstWinsOverTheCache) {
    model->loadData();
    ASSERT_TRUE(loaded());
    // Replaces the good reply the first load cached, so a cached copy that did get through would
    // be recognised.
    KeyValueCache::sharedCache()->setObject(onlyRank(), QVLVideoChannelViewModel::cacheKey());
    // A start whose request is still out when the cached copy is read: the copy is dropped.
    server.setFault("POST", "/student_center/videoClass", SandboxFault{.holdBody = true});
    std::vector<Ref<QVLVideoChannelItem>> shown;
    // Records each item put into channelData, since a cached copy shown briefly and then replaced
    // would not be visible in the final state.
    model->channelData.observe(model, [&](auto&, const Ref<QVLVideoChannelItem>& now) { shown.push_back(now); });
    model->loadDataWithCache();
    // The first load made one request, so a count of 2 means that this start's request has reached
    // the server and is being held.
    ASSERT_TRUE(runUntil([&] { return server.requests("/student_center/videoClass").size() == 2; }));
    // The right outcome is that nothing happens, which gives no condition to wait for. The idle
    // rounds give the cache read time to deliver its copy before the reply is let go.
    for (int i = 0; i < 20; ++i) runUntilIdle();
    server.clearFaults();
    ASSERT_TRUE(loaded());
    // The cached board has no recommended courses, so four of them in each item shown means that
    // it came from the network.
    for (auto& item : shown) EXPECT_EQ(item->recommondColumnItem->courceItems.size(), 4u);
    EXPECT_EQ(model->rankItem()->name, "视频课排行榜");
}

TEST_F(ChannelModelTest, ACityWithoutCoursesOrAMalformedReplyLeavesNoContent) {
    UserDefaultTool::shareInstance()->setCity(CityModel::initWithCity_id(9999, "2", "三沙"));
    model->loadData();
    ASSERT_TRUE(loaded());
    EXPECT_EQ(server.requests("/student_center/videoClass").at(0).field("city_id"), "9999");
    // A reply without usable content is reported as 2, while a failed or refused request is
    // reported as 1.
    EXPECT_EQ(errors, std::vector<unsigned long>{2});
    for (long s = 0; s < 18; ++s) EXPECT_EQ(model->numberOfRowsInSection(s), 0) << s;

    // Blocks of the wrong kind only empty themselves.
    server.routeJSON(
        "POST", "/student_center/videoClass",
        R"({"code":1,"message":"","result":{"banner_list":{"imgUrl":"x"},"category":[{"name":"数学"}],"recommend":[1,2],
                        "hot_course":{"name":"热门","list":{"name":"不是列表"}}}})");
    model->loadData();
    ASSERT_TRUE(loaded());
    EXPECT_EQ(rows(0), 1);
    EXPECT_EQ(rows(1) + rows(3) + rows(5), 0);
    EXPECT_EQ(errors, std::vector<unsigned long>{2});  // valid content now: no new error
    // A refusal keeps the content and reports 1.
    server.routeJSON("POST", "/student_center/videoClass", R"({"code":0,"message":"稍后","result":{}})");
    model->loadData();
    ASSERT_TRUE(loaded());
    EXPECT_EQ(errors, (std::vector<unsigned long>{2, 1}));
    EXPECT_EQ(rows(0), 1);
}

TEST(CourseRowModel, TheChannelAndRankingsFormsOfACourse) {
    struct Case {
        Json course;
        bool video, living, priced;
    };
    // Type and living flag are accepted as numbers, text or booleans: "4" counts like 4, and 1
    // like true. A price counts only when it is above zero, so "0", "0.00" and null all come out
    // as no price.
    const Case cases[] = {
        {Json{{"course_type", 3}, {"is_living", true}, {"price", "0"}}, false, true, false},
        {Json{{"course_type", "4"}, {"is_living", 1}, {"price", "0.00"}}, true, true, false},
        {Json{{"course_type", 4}, {"price", 9.9}}, true, false, true},
        {Json{{"price", Json()}}, false, false, false},
    };
    for (const Case& c : cases) {
        auto item = QVLCourceItem::initWithDictionary(c.course);
        ASSERT_TRUE(item);
        auto channel = QVLVideoCourceViewModel::channelForm(item);
        EXPECT_EQ(channel->isVideoCource, c.video) << c.course.dump();
        EXPECT_EQ(channel->isLiving, c.living) << c.course.dump();
        EXPECT_EQ(channel->hasPrice(), c.priced) << c.course.dump();
        EXPECT_FALSE(channel->isFreeHidden);
        EXPECT_TRUE(QVLVideoCourceViewModel::rankingsForm(item)->isFreeHidden);
    }
    // The same record is given to both forms: the rankings form takes over the top icon, the
    // channel form leaves it unset.
    auto item = QVLCourceItem::initWithDictionary(
        Json{{"top_icon", "http://t/1.png"}, {"photo_url", "http://c/1.png"}, {"is_living", true}});
    EXPECT_EQ(QVLVideoCourceViewModel::channelForm(item)->topImageUrl, std::nullopt);
    auto ranked = QVLVideoCourceViewModel::rankingsForm(item);
    EXPECT_EQ(ranked->topImageUrl, "http://t/1.png");
    // Each call builds a new image model, so changing the type on one leaves the other at 0.
    auto a = ranked->videoCourceImageViewModel(), b = ranked->videoCourceImageViewModel();
    a->imageViewType = 1;
    EXPECT_EQ(b->imageViewType, 0u);
    EXPECT_EQ(b->imageUrl, "http://c/1.png");
    EXPECT_TRUE(b->isLiving);
}

}  // namespace
