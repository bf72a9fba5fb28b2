/*
 * Feeds hand-written JSON to the home models and the home cache and checks which entries survive,
 * which keys fill which fields and what stays empty. Blocks become themes, and a theme holds its
 * list as models whose class follows the block's kind, so items are read back through a typed
 * itemAt. The cache test is the one that goes through stored state, writing a result and reading
 * it back.
 */
#include <gtest/gtest.h>

#include "home/Model/HomeActivityModel.h"
#include "home/Model/HomeCache.h"
#include "home/Model/HomeLocalTeacherModel.h"
#include "home/Model/HomeThemeModel.h"
#include "home/Model/InterestSubjectModel.h"
#include "home/Model/PreviousRecordModel.h"
#include "home/Model/VideoClassModel.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/testing/PlatformTest.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/drawing/UIColor.h"

namespace {
// Builds n copies of one item, so the cases differ only in their count; items(0) is an empty
// array, not null.
Json items(size_t n, const Json& item = Json{{"title", "奥数"}, {"url", "diziruzeziv://o.c?a=x"}}) {
    Json list = Json::array();
    for (size_t i = 0; i < n; ++i) list.push_back(item);
    return list;
}

class HomeModelTest : public PlatformTest {};

TEST_F(HomeModelTest, BlocksKeepOnlyKnownThemesWithFourItems) {
    // Three "rich" items drop the block and four keep it whole, while ten "text" items show that
    // longer lists are not cut to four. "video" has enough items and is dropped for its theme
    // alone.
    struct Case {
        const char* theme;
        size_t count;
        size_t kept;  // items of the block, 0 when it is left out
    } cases[] = {{"rich", 3, 0},     {"rich", 4, 4},  {"text", 10, 10}, {"card", 4, 4},
                 {"activity", 5, 5}, {"video", 8, 0}, {"text", 0, 0}};
    for (const auto& c : cases) {
        // The name is needed here: a block without one is left out whatever its theme and count,
        // which would hide the rule being checked.
        Json block{{"name", "块"}, {"theme", c.theme}, {"list", items(c.count)}};
        auto themes = HomeThemeModel::initWithNSArrayDic(Json::array({block}));
        // An ASSERT, because themes[0] is read next and must exist when the block is kept.
        ASSERT_EQ(themes.size(), c.kept ? 1u : 0u) << c.theme << " " << c.count;
        if (c.kept) {
            EXPECT_EQ(themes[0]->datas().size(), c.kept) << c.theme;
        }
    }
}

TEST_F(HomeModelTest, ItemsAreModelsOfTheBlockKindAndRequiredFieldsHold) {
    Json blocks = Json::array({
        Json{{"theme", "text"}, {"list", items(4)}},  // no name: left out
        Json{{"name", "老师"},
             {"theme", "card"},
             {"more", {{"tag", "更多"}, {"url", "u"}}},
             {"list", items(4, Json{{"title", "王老师"}, {"primary_tag", "教龄8年"}, {"second_tag", "数学"}})}},
        Json{{"name", "活动"}, {"theme", "activity"}, {"list", items(4, Json{{"title", "夏令营"}, {"thumb", "t"}})}},
        Json{{"name", "兴趣"}, {"theme", "text"}, {"list", items(4)}},
    });
    auto themes = HomeThemeModel::initWithNSArrayDic(blocks);
    // Four blocks go in and three come out. As the nameless one was first, themes[0] is the "card"
    // block, second in the JSON.
    ASSERT_EQ(themes.size(), 3u);
    EXPECT_EQ(themes[0]->tag, "更多");
    EXPECT_EQ(themes[0]->url, "u");
    auto teacher = themes[0]->itemAt<HomeLocalTeacherModel>(0);
    ASSERT_TRUE(teacher);
    EXPECT_EQ(teacher->name, "王老师");
    EXPECT_EQ(teacher->primaryTag, "教龄8年");
    EXPECT_EQ(teacher->secondTag, "数学");
    ASSERT_TRUE(themes[1]->itemAt<HomeActivityModel>(3));
    EXPECT_EQ(themes[1]->itemAt<HomeActivityModel>(3)->name, "夏令营");
    EXPECT_TRUE(themes[2]->itemAt<InterestSubjectModel>(0));
    // Index 4 is one past the four items, and itemAt answers null there.
    EXPECT_FALSE(themes[2]->itemAt<InterestSubjectModel>(4));
}

TEST_F(HomeModelTest, VideoItemsReadNestedKeysAndStyleTheSecondTag) {
    Json html{{"url", "u"},
              {"data", {{"title", "函数专题"}, {"avatar", "a"}, {"video_icon", "p"}}},
              {"second_tag", "<b>¥99</b> 共12节"}};
    auto styled = VideoClassModel::initWithDic(html);
    ASSERT_TRUE(styled);
    // Title and icon come from inside "data", while second_tag is read from the top level.
    EXPECT_EQ(styled->title, "函数专题");
    EXPECT_EQ(styled->playIcon, "p");
    ASSERT_TRUE(styled->attributedSecondTag());
    EXPECT_EQ(styled->attributedSecondTag()->string(), "¥99 共12节");
    // Index 0 is the "¥", inside the bold part of the markup.
    auto colour = styled->attributedSecondTag()->attributesAtIndex(0).text.foregroundColor;
    ASSERT_TRUE(colour);
    CGFloat r = 0, g = 0, b = 0, a = 0;
    colour->getRed(&r, &g, &b, &a);
    // getRed gives parts from 0 to 1, so they are scaled to 255. 0x9d is 157; the 0.6 allows for
    // rounding, yet a neighbouring value such as 158 would fail.
    EXPECT_NEAR(r * 255, 0x9d, 0.6);
    EXPECT_NEAR(g * 255, 0x9e, 0.6);
    EXPECT_NEAR(b * 255, 0x9e, 0.6);

    auto plain = VideoClassModel::initWithDic(Json{{"second_tag", "免费试听"}});
    ASSERT_TRUE(plain->attributedSecondTag());
    EXPECT_EQ(plain->attributedSecondTag()->string(), "免费试听");
    // Without a second_tag the attributed text is null, not an empty string.
    EXPECT_FALSE(VideoClassModel::initWithDic(Json::object())->attributedSecondTag());
}

TEST_F(HomeModelTest, TheCacheKeepsTheStampAsADate) {
    Json result{{"category", Json::array()}};
    result[HomeCache::kRequestTimeKey] = HomeCache::dateValue(NSDate::dateWithTimeIntervalSince1970(kStartTime));
    HomeCache::write(result);
    Json back = HomeCache::read();
    auto date = HomeCache::date(back[HomeCache::kRequestTimeKey]);
    ASSERT_TRUE(date);
    EXPECT_EQ(date->timeIntervalSince1970(), kStartTime);
    // A plain date string is not the form dateValue writes, so it gives null instead of being
    // parsed.
    EXPECT_FALSE(HomeCache::date(Json("2026-03-02")));
    EXPECT_NE(HomeCache::key().find("homeCache"), std::string::npos);
    // Only the length is checked: the key must hold something beyond the bare word.
    EXPECT_GT(HomeCache::key().size(), std::string("homeCache").size());
}
// An earlier daily record: its id arrives under "id", its video is a nested object.
TEST_F(HomeModelTest, PreviousRecordsReadTheirIdAndOptionalVideo) {
    auto list = PreviousRecordModel::initWithNSArrayDic(
        Json::array({Json{{"id", "88"}, {"title", "王老师讲分数"}, {"video", {{"id", "v1"}, {"name", "分数"}}}},
                     Json{{"id", "89"}, {"daily_number", "12"}}, Json(3)}));
    // The bare number 3 is no object and is skipped, so three entries give two records.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->daily_master_id, "88");
    ASSERT_TRUE(list[0]->video);
    EXPECT_EQ(list[0]->video->video_id, "v1");
    EXPECT_EQ(list[1]->daily_number, "12");
    EXPECT_FALSE(list[1]->video);
}
}  // namespace
