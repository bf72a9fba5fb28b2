/*
 * Feeds small JSON texts to the models of search results and filter options and checks what they
 * make of numbers, text, missing keys and wrong shapes. The models take fields loosely and keep
 * most of them as text, so the tests compare strings even where the JSON holds a number.
 */
#include <gtest/gtest.h>

#include "platform/foundation/coding/Json.h"
#include "search/filterbar/SearchFilterOptionModel.h"
#include "search/results/SearchResultModels.h"

namespace {

// Four entries go in and three come out: the plain string is skipped, while the empty object still
// becomes a teacher. Flags may be numbers or text, so 1 and "1" both read as true and "0" as
// false.
TEST(SearchResultModelTest, TeachersParseLooselyAndKeepOrder) {
    auto list = SearchTeacherModel::initWithNSArrayDic(Json::parse(R"([
        {"number": 3021, "name": "王老师", "is_local": 1, "lat": 39.9, "lng": 116.4,
         "courses": [{"name": "初中数学", "course_type": 1, "min_price": 150}],
         "tag": [{"name": "清华", "highlight": true}], "market": {"a": 1}},
        "not a teacher",
        {},
        {"number": "3023", "is_local": "0", "artificial_rank": "1"}
    ])"));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->number, "3021");
    EXPECT_EQ(list[0]->name, "王老师");
    EXPECT_TRUE(searchFieldBool(list[0]->is_local));
    EXPECT_DOUBLE_EQ(searchFieldDouble(list[0]->lng), 116.4);
    EXPECT_EQ(list[0]->courses.size(), 1u);
    EXPECT_EQ(jsonString(list[0]->courses[0], "name"), "初中数学");
    // A course dictionary's keys as the course model reads them: numbers as their text.
    auto course = SearchTeacherClassModel::initWithDic(list[0]->courses[0]);
    ASSERT_TRUE(course);
    EXPECT_EQ(course->course_type, "1");
    EXPECT_EQ(course->min_price, "150");
    EXPECT_FALSE(course->sales);
    // A teacher of no keys still builds: every field empty, both flags false.
    EXPECT_FALSE(list[1]->number);
    EXPECT_FALSE(searchFieldBool(list[1]->is_local));
    EXPECT_FALSE(list[1]->isFirstLocal || list[1]->isSelect);
    EXPECT_EQ(list[2]->number, "3023");
    EXPECT_FALSE(searchFieldBool(list[2]->is_local));
    EXPECT_TRUE(searchFieldBool(list[2]->artificial_rank));
    // A single object instead of an array gives an empty list, not a list of one.
    EXPECT_TRUE(SearchTeacherModel::initWithNSArrayDic(Json::parse(R"({"number": 1})")).empty());
}

// A group without a "list" key is kept with no members, so the number of groups still matches the
// reply.
TEST(SearchResultModelTest, GroupsAndInstitutions) {
    auto groups = SearchTeacherGroupModel::initWithNSArrayDic(Json::parse(R"([
        {"lat": "39.91", "lng": "116.41", "list": [{"number": "1"}, {"number": "2"}]},
        {"lat": "39.95"}
    ])"));
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->list.size(), 2u);
    EXPECT_TRUE(groups[1]->list.empty());
    auto orgs = SearchOrgnizationGroupModel::initWithNSArrayDic(Json::parse(R"([
        {"lat": 31.2, "lng": 121.5, "list": [{"number": 88, "name": "学而优教育", "name_campus": "徐汇校区",
                                             "number_of_teacher": 12, "is_local": "0"}]}])"));
    ASSERT_EQ(orgs.size(), 1u);
    ASSERT_EQ(orgs[0]->list.size(), 1u);
    EXPECT_EQ(orgs[0]->list[0]->number_of_teacher, "12");
    // The number 31.2 becomes the text "31.2", with no extra digits added.
    EXPECT_EQ(orgs[0]->lat, "31.2");
    auto courses = SearchCourseGroupModel::initWithNSArrayDic(Json::parse(R"([{"lat": "1", "list": [{"number": "c1"}]}])"));
    ASSERT_EQ(courses.size(), 1u);
    EXPECT_EQ(courses[0]->list.size(), 1u);
}

// The JSON key "id" ends up in the field ID, and a numeric 5 is stored as "5". Children are built
// by the same rules at each level, here three deep.
TEST(SearchFilterOptionModelTest, IdIsRenamedAndChildrenNest) {
    auto options = SearchFilterOptionModel::initWithNSArrayDic(Json::parse(R"([
        {"id": "distance", "name": "距离最近"},
        {"id": 5, "name": "海淀区", "items": [{"id": "51", "name": "中关村", "items": [{"name": "北区"}]}]},
        {}
    ])"));
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(options[0]->ID, "distance");
    EXPECT_TRUE(options[0]->items.empty());
    EXPECT_EQ(options[1]->ID, "5");
    ASSERT_EQ(options[1]->items.size(), 1u);
    ASSERT_EQ(options[1]->items[0]->items.size(), 1u);
    EXPECT_EQ(options[1]->items[0]->items[0]->name, "北区");
    // An option without an id is kept, with its ID left unset and not turned into empty text.
    EXPECT_FALSE(options[2]->ID);
}

}  // namespace
