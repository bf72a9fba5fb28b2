/*
 * Tests the data side of filtering: how three filter sets take in conditions, turn them into the
 * search dictionary, reset, and report whether they are at their defaults. Conditions arrive
 * through setters, dictionaries, subject models, chip selections or panel copies, and
 * toDictinary() writes values as strings and leaves out unset ones. In the course sets the type
 * comes first, because the rows on offer depend on it. What a reset spares differs between the
 * sets, but the map mode survives in each.
 */
#include <gtest/gtest.h>

#include "app/Base/Model/SubjectModel.h"
#include "platform/foundation/coding/Json.h"
#include "platform/testing/PlatformTest.h"
#include "search/filterbar/SearchCourseBFilter.h"
#include "search/filterbar/SearchCourseFilter.h"
#include "search/filterbar/SearchOrgnizationFilter.h"
#include "search/tests/SearchTestJson.h"

namespace {

// Looks one level deep: a group can match by its own key before its sub-items are tried, while an
// item array is searched only through its items. The first match in row order wins, and null means
// the key was not found.
Ref<FilterItem> itemOfKey(const std::vector<FilterElement>& rows, const std::string& key) {
    for (auto& e : rows) {
        if (auto item = std::get_if<Ref<FilterItem>>(&e)) {
            if ((*item)->key == key) return *item;
            if (auto group = cast<FilterItemGroup>(*item))
                for (auto& sub : group->items)
                    if (sub->key == key) return sub;
        } else {
            for (auto& sub : std::get<Ref<FilterItemArray>>(e)->items)
                if (sub->key == key) return sub;
        }
    }
    return nullptr;
}

bool holdsMap(const FilterSet& set) { return itemOfKey(set.otherFilterItems, "map_mode") != nullptr; }

using SearchFilterSetTest = PlatformTest;

// Type 3 takes the map row out of the list, but its item keeps the value, so type 1 brings the
// same object back in last place with map_mode still "1". Setting type 1 twice must not add a
// second map row, hence the size check.
TEST_F(SearchFilterSetTest, CourseTypeMovesTheMapRowAndNamesTheType) {
    auto set = make<SearchCourseFilter>();
    EXPECT_EQ(set->toDictinary(), dict("{}"));
    EXPECT_TRUE(set->isDefaultValue());
    set->mapFilterItem->setValue("1");
    set->setSearchCourseType(3);
    EXPECT_EQ(set->courseTypeFilterItem->displayName, "直播课");
    EXPECT_FALSE(holdsMap(*set));
    EXPECT_EQ(set->toDictinary(), dict(R"({"course_type":"3"})"));
    set->setSearchCourseType(1);
    EXPECT_EQ(std::get<Ref<FilterItem>>(set->otherFilterItems.back()), set->mapFilterItem);
    EXPECT_EQ(set->toDictinary(), dict(R"({"course_type":"1","map_mode":"1"})"));
    set->setSearchCourseType(1);
    EXPECT_EQ(set->otherFilterItems.size(), 11u);
    set->setSearchCourseType(7);
    EXPECT_EQ(set->courseTypeFilterItem->displayName, "1对1");
    EXPECT_EQ(set->toDictinary(), dict(R"({"course_type":"7"})"));
}

TEST_F(SearchFilterSetTest, CourseConditionsResetAndDefault) {
    auto set = make<SearchCourseFilter>();
    set->setSearchCourseType(2);
    // The set keeps its own course type 2 over the 4 passed in, and a key without an item is
    // dropped.
    set->updateWithDictinary(dict(R"({"sort":"distance","is_free":1,"course_type":4,"nobody":"x"})"));
    EXPECT_EQ(set->toDictinary(), dict(R"({"course_type":"2","sort":"distance","is_free":"1"})"));
    EXPECT_EQ(set->sortFilterItem->displayValue, "");
    EXPECT_FALSE(set->isDefaultValue());

    auto zero = make<SubjectModel>();
    set->updateWithSubjectModel(zero);
    EXPECT_FALSE(set->toDictinary().contains("subject_id"));
    set->nearFilterItem->setValue("12");
    set->mapFilterItem->setValue(true);
    // Clears sort, is_free and the near button but keeps the course type and the map mode.
    set->reset();
    EXPECT_EQ(set->toDictinary(), dict(R"({"course_type":"2","map_mode":"1"})"));
    set->nearFilterItem->setValue("12");
    EXPECT_TRUE(set->isDefaultValue());  // the buttons are not panel rows
    // With the map row gone, the last row is a real row again and counts.
    set->setSearchCourseType(3);
    itemOfKey(set->otherFilterItems, "teach_method")->setValue(1L);
    EXPECT_FALSE(set->isDefaultValue());
    set->resetOtherFilterItems();
    EXPECT_TRUE(set->isDefaultValue());
}

// Each selection entry is an option index for the row at the same position, and -1 leaves that row
// unset. For type 3, {0, 0} gives is_free "1" but teacher_main_part "2", since the value behind an
// index differs from row to row. The type is set first because it picks the rows.
TEST_F(SearchFilterSetTest, CourseListChipsByType) {
    struct Case {
        long type;
        std::vector<long> selection;
        const char* dictionary;
        size_t rows;
    };
    const Case cases[] = {
        {4, {1}, R"({"course_type":"4","is_free":"2"})", 1},
        {4, {-1}, R"({"course_type":"4"})", 1},
        {3, {0, 0}, R"({"course_type":"3","is_free":"1","teacher_main_part":"2"})", 2},
        {2, {1, -1}, R"({"course_type":"2","teacher_main_part":"1"})", 2},
        {1, {2}, R"({"course_type":"1","teacher_type":"3"})", 1},
        {1, {7}, R"({"course_type":"1"})", 1},  // past its row: ignored
        {3, {0}, R"({"course_type":"3"})", 2},  // shorter than the rows: ignored
        {0, {0, 0}, R"({})", 2},                // no type: nothing
    };
    for (const auto& c : cases) {
        auto set = make<SearchCourseBFilter>();
        // Zero marks a case without a type, so the item is left unset rather than given the value
        // 0.
        if (c.type) set->courseTypeFilterItem->setValue(c.type);
        EXPECT_EQ(set->minorFilterArray().size(), c.rows) << c.type;
        set->updateQuiteFilterItems(c.selection);
        EXPECT_EQ(set->toDictinary(), dict(c.dictionary)) << c.type;
    }
    auto set = make<SearchCourseBFilter>();
    set->courseTypeFilterItem->setValue(1L);
    set->updateQuiteFilterItems({2});
    EXPECT_EQ(set->teacherStateFilterItem->displayValue, "达人");
}

// Unlike SearchCourseFilter, this set drops the sort condition, and its reset clears the course
// type as well.
TEST_F(SearchFilterSetTest, CourseListRowsConditionsAndReset) {
    auto set = make<SearchCourseBFilter>();
    set->setSearchCourseType(3);
    EXPECT_EQ(set->courseTypeFilterItem->displayName, "直播课");
    set->updateWithDictinary(dict(R"({"sort":"distance","course_type":4,"subjectId":9,"end_date":"2026-04-01"})"));
    EXPECT_EQ(set->toDictinary(), dict(R"({"course_type":"3","subjectId":"9","end_date":"2026-04-01"})"));
    set->mapFilterItem->setValue(true);
    set->reset();
    EXPECT_EQ(set->toDictinary(), dict(R"({"map_mode":"1"})"));
    // The date rows reach the panel only while there is one.
    int dated = 0;
    set->updateCouseDateWith = [&](const Ref<FilterItem>&) { ++dated; };
    auto start = itemOfKey(set->otherFilterItems, "start_date");
    start->action(start);
    EXPECT_EQ(dated, 0);
}

TEST_F(SearchFilterSetTest, InstitutionDictionaryAndAllTypesRowActsOnThePanelCopy) {
    auto set = make<SearchOrgnizationFilter>();
    EXPECT_EQ(set->toDictinary(), dict("{}"));
    itemOfKey(set->otherFilterItems, "has_video_introduction")->setValue(true);
    set->mapFilterItem->setValue(true);
    EXPECT_EQ(set->toDictinary(), dict(R"({"has_video_introduction":"1","map_mode":"1"})"));

    set->updateWithDictinary(dict(R"({"is_local":true,"sort":"distance","noLimit":false})"));
    EXPECT_FALSE(set->noLimitFilterItem->value().boolValue());
    EXPECT_EQ(set->toDictinary(), dict(R"({"sort":"distance","has_video_introduction":"1","is_local":"1","map_mode":"1"})"));

    int reloads = 0;
    set->reloadContent = [&] { ++reloads; };
    auto copies = set->panelFilterItems();
    auto copyAllTypes = std::get<Ref<FilterItem>>(copies.front());
    // Plays a tap on the all-types row by hand: first the value, then the action with the copy.
    // The action clears the other conditions among the copies but spares the map row, and asks for
    // one reload.
    copyAllTypes->setValue(true);
    copyAllTypes->action(copyAllTypes);
    EXPECT_EQ(reloads, 1);
    // The panel's copy is cleared; the set's own rows wait for a confirmation.
    EXPECT_TRUE(itemOfKey(copies, "has_video_introduction")->value().isNone());
    EXPECT_TRUE(itemOfKey(copies, "map_mode")->value().boolValue());
    EXPECT_TRUE(itemOfKey(set->otherFilterItems, "has_video_introduction")->value().boolValue());
    // Confirms the copies: has_video_introduction and is_local disappear because their copies were
    // cleared, while sort stays.
    set->updateWithFilterItems(copies);
    EXPECT_EQ(set->toDictinary(), dict(R"({"sort":"distance","map_mode":"1"})"));
    EXPECT_TRUE(set->noLimitFilterItem->value().boolValue());

    set->reset();
    EXPECT_EQ(set->toDictinary(), dict(R"({"map_mode":"1"})"));
    auto subject = make<SubjectModel>();
    subject->subject_id = 0;
    set->updateWithSubjectModel(subject);
    EXPECT_EQ(set->toDictinary(), dict(R"({"map_mode":"1"})"));
}

}  // namespace
