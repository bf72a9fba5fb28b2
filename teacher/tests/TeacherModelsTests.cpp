/*
 * Checks how the teacher detail models are built from JSON replies. The home-model tests start
 * from the smallest reply that still gives a model, change one or more keys and look at the result
 * of initWithDic: null, or a model whose optional parts and counts are then read. The course tests
 * parse a list of groups with nested courses and check which key ends up in which field. The last
 * table pins down which price texts count as free.
 */
#include <gtest/gtest.h>

#include "teacher/Model/TeacherDetailHomeModel.h"

namespace {

Json minimalReply() { return Json::parse(R"({"experience": {"more_url": "http://m.x/exp"}, "cases": {}, "favorite": false})"); }

TEST(TeacherDetailHomeModelTest, RequiredPartsDecideWhetherAModelIsMade) {
    struct Case {
        const char* name;
        // A null key leaves the reply untouched, as in the "all there" case.
        const char* key;
        Json value;  // null: removed
        bool made;
    };
    const Case cases[] = {
        {"all there", nullptr, nullptr, true},
        {"experience missing", "experience", nullptr, false},
        {"experience an empty array", "experience", Json::array(), false},
        {"cases a text", "cases", "x", false},
        {"favorite missing", "favorite", nullptr, false},
        {"favorite null", "favorite", Json(), false},
        {"profile not an object", "profile", "oops", true},
        {"courses with a failing group", "courses", Json::parse(R"({"normal_all": 3})"), true},
    };
    for (const auto& c : cases) {
        Json reply = minimalReply();
        if (c.key) {
            // A JSON null in the table stands for two things, told apart by the case name:
            // "favorite missing" erases the key, while "favorite null" contains "null" and so
            // stores an explicit null under it. A new case must be named with this in mind.
            if (c.value.is_null() && std::string(c.name).find("null") == std::string::npos) reply.erase(c.key);
            else reply[c.key] = c.value;
        }
        auto model = TeacherDetailHomeModel::initWithDic(reply);
        EXPECT_EQ(model != nullptr, c.made) << c.name;
    }
    EXPECT_EQ(TeacherDetailHomeModel::initWithDic(Json()), nullptr);
}

TEST(TeacherDetailHomeModelTest, CountsMediaAndOptionalPartsAsTheirReadersSeeThem) {
    Json reply = minimalReply();
    reply["courses"] = {{"total_course_count", 3}, {"can_order_course_count", ""}};
    // A video_count of "2" does not make hasMedia true while media_list is null.
    reply["album"] = {{"media_list", nullptr}, {"video_count", "2"}};
    reply["profile"] = {{"name", "王老师"}, {"number", 880023}};
    reply["comments"] = {{"total_score", 4.8}};
    auto model = TeacherDetailHomeModel::initWithDic(reply);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->courses->total_course_count, "3");
    EXPECT_EQ(model->totalCourseCount(), 3);
    EXPECT_EQ(model->canOrderCourseCount(), 0);
    EXPECT_TRUE(model->album->media_list.is_null());
    EXPECT_FALSE(model->hasMedia());
    EXPECT_EQ(model->profile->number, "880023");
    EXPECT_DOUBLE_EQ(*model->comments->total_score, 4.8);
    EXPECT_FALSE(model->focus_type);

    auto bare = TeacherDetailHomeModel::initWithDic(minimalReply());
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->totalCourseCount(), 0);
    EXPECT_EQ(bare->canOrderCourseCount(), 0);
}

TEST(TeacherDetailCourseModelTest, CrossedPricesAndFlagsThatOnlyTheKindSets) {
    auto groups = TeacherDetailCourseListModel::initWithNSArrayDic(Json::parse(R"([
      {"course_type": "normal", "headline": "一对一", "isOneToOneCourse": false,
       "comboes": [{"id": "c1", "name": "10课时", "hours": "10"}],
       "list": [{"course_type": "trial", "isOneToOneCourse": true, "now_price": "120",
                 "price": {"teacher": "150", "online": "100"}, "headline": "试听课"}]},
      {"course_type": "class", "isOneToOneCourse": true}
    ])"));
    ASSERT_EQ(groups.size(), 2u);
    // The course_type decides here and the flag in the JSON is ignored: "normal" with false gives
    // true, "class" with true gives false.
    EXPECT_TRUE(groups[0]->isOneToOneCourse());
    EXPECT_FALSE(groups[1]->isOneToOneCourse());
    EXPECT_TRUE(groups[1]->list.empty());
    EXPECT_FALSE(groups[0]->isExpand);
    ASSERT_EQ(groups[0]->comboes.size(), 1u);
    EXPECT_EQ(groups[0]->comboes[0]->comboes_id, "c1");
    ASSERT_EQ(groups[0]->list.size(), 1u);
    const auto& course = groups[0]->list[0];
    // The names cross over: now_price becomes price, the price object becomes prices, and headline
    // becomes name.
    EXPECT_EQ(course->price, "120");
    EXPECT_EQ(course->prices["teacher"], "150");
    EXPECT_EQ(course->name, "试听课");
    EXPECT_FALSE(course->isOneToOneCourse());
    EXPECT_TRUE(course->isDemoCourse());
}

TEST(TeacherDetailCourseModelTest, FreePriceRule) {
    struct Case {
        std::optional<std::string> price;
        bool free;
    };
    // Surrounding spaces are tolerated, but the rest is compared as text, not as a number: "0.00"
    // and "00" are not free, and neither is an empty string, although nil is.
    const Case cases[] = {{std::nullopt, true}, {"0", true},    {" 0 ", true}, {"0.00", false},
                          {"", false},          {"120", false}, {"00", false}};
    for (const auto& c : cases)
        EXPECT_EQ(TeacherDetailCourseModel::isFreePrice(c.price), c.free) << (c.price ? "'" + *c.price + "'" : "nil");
}

}  // namespace
