/*
 * Pins down how filter choices become search parameters and how they are filled, copied and reset.
 * A FilterValue decides whether its item sends a key at all; groups and the teacher filter set
 * merge what their items send into one dictionary. The later tests share a fixture with a new set
 * for each test, and also cover the way back, where a condition dictionary, a subject or a list of
 * edited copies is written into the set.
 */
#include <gtest/gtest.h>

#include "app/Base/Model/SubjectModel.h"
#include "platform/foundation/coding/Json.h"
#include "platform/testing/PlatformTest.h"
#include "search/filterbar/SearchTeacherFilter.h"
#include "search/tests/SearchTestJson.h"

namespace {

// The table separates an empty choice from a zero that means something: the number 0 and false
// send nothing, while the string "0" goes out under the key. That is how a row such as sex can
// send "0" as a real choice.
TEST(FilterValueTest, SentFormsAndEquality) {
    struct Case {
        FilterValue value;
        Json sent;  // {key: …} or {}
    };
    const Case cases[] = {
        {FilterValue(), dict("{}")},
        {FilterValue(""), dict("{}")},
        {FilterValue(0L), dict("{}")},
        {FilterValue(false), dict("{}")},
        {FilterValue("0"), dict(R"({"k":"0"})")},
        {FilterValue(2L), dict(R"({"k":"2"})")},
        {FilterValue(true), dict(R"({"k":"1"})")},
        {FilterValue("1,3"), dict(R"({"k":"1,3"})")},
        {FilterValue(2.5), dict(R"({"k":"2.5"})")},
        {FilterValue(123456789L), dict(R"({"k":"123456789"})")},
        {FilterValue(0.4), dict("{}")},  // its whole part is 0
    };
    for (const auto& c : cases) {
        auto item = FilterItem::itemWithName("名", "k", "不限");
        item->setValue(c.value);
        EXPECT_EQ(item->toDictinary(), c.sent) << c.value.stringValue();
    }
    auto item = make<FilterItem>();
    item->setValue("");
    EXPECT_TRUE(item->value().isNone());
    EXPECT_EQ(item->displayValue, "");

    // Text and number differ even for the same digit, while the number 1 equals true. So the
    // checks further down compare a row filled from text with "1" and a subject id with 120L.
    EXPECT_FALSE(FilterValue("1") == FilterValue(1L));
    EXPECT_TRUE(FilterValue(1L) == FilterValue(true));
    EXPECT_TRUE(FilterValue("1") == FilterValue("1"));
    EXPECT_EQ(FilterValue("12").integerValue(), 12);
    EXPECT_TRUE(FilterValue("yes").boolValue());
    EXPECT_FALSE(FilterValue("0").boolValue());
    EXPECT_TRUE(FilterValue::fromJson(Json::array()).isNone());
}

TEST(FilterItemTest, CopyKeepsAllButIsShowAndGroupsResetToNothing) {
    auto item = FilterItem::itemWithName("价格", "is_free", "不限");
    int ran = 0;
    item->action = [&](const Ref<FilterItem>&) { ++ran; };
    item->setValue(1L);
    item->displayValue = "免费";
    item->isShow = true;
    auto copy = item->copy();
    EXPECT_EQ(copy->displayName, "价格");
    EXPECT_EQ(copy->key, "is_free");
    EXPECT_EQ(copy->defaultDisplayValue, "不限");
    EXPECT_EQ(copy->displayValue, "免费");
    EXPECT_TRUE(copy->value() == FilterValue(1L));
    EXPECT_FALSE(copy->isShow);
    copy->action(copy);
    EXPECT_EQ(ran, 1);

    auto group = make<FilterItemGroup>();
    group->key = "course_time";
    group->addFilterItem(FilterItem::itemWithName("开始", "start_time", std::nullopt));
    group->addFilterItem(FilterItem::itemWithName("结束", "end_time", std::nullopt));
    group->items[0]->setValue("2026-03-01");
    group->items[1]->setValue("2026-03-09");
    // A group sends the values of its items and not its own, so this text must not turn up in the
    // dictionary.
    group->setValue("never sent");
    EXPECT_EQ(group->toDictinary(), dict(R"({"start_time":"2026-03-01","end_time":"2026-03-09"})"));
    auto groupCopy = cast<FilterItemGroup>(group->copy());
    ASSERT_TRUE(groupCopy);
    ASSERT_EQ(groupCopy->items.size(), 2u);
    EXPECT_NE(groupCopy->items[0], group->items[0]);  // deep
    group->reset();
    EXPECT_EQ(group->displayValue, std::nullopt);
    EXPECT_EQ(group->toDictinary(), dict("{}"));
    item->reset();
    EXPECT_EQ(item->displayValue, "");
    // The copy was taken before the reset and has its own items, so clearing the original leaves
    // its dates in place.
    EXPECT_TRUE(groupCopy->carriesValue());
}

class TeacherFilterTest : public PlatformTest {
protected:
    Ref<SearchTeacherFilter> set = make<SearchTeacherFilter>();
    Ref<FilterItem> row(const std::string& key) {
        // The list holds variants, and std::get throws on an element that is not a plain item, so
        // row() works only while the list consists of such items. A key without a row gives
        // nullptr.
        for (auto& e : set->otherFilterItems)
            if (auto item = std::get<Ref<FilterItem>>(e); item->key == key) return item;
        return nullptr;
    }
};

TEST_F(TeacherFilterTest, RowsInOrderAndDictionary) {
    ASSERT_EQ(set->otherFilterItems.size(), 11u);
    EXPECT_EQ(std::get<Ref<FilterItem>>(set->otherFilterItems.back()), set->mapFilterItem);
    EXPECT_EQ(row("teacher_qualification")->defaultDisplayValue, "名校毕业");
    EXPECT_EQ(set->toDictinary(), dict("{}"));
    EXPECT_TRUE(set->isDefaultValue());
    // Main items first, then the rows in order.

    row("sex")->setValue("0");
    row("teacher_qualification")->setValue("2,4");
    set->sortFilterItem->setValue("popular");
    set->mapFilterItem->setValue(true);
    EXPECT_EQ(set->toDictinary(), dict(R"({"sort":"popular","teacher_qualification":"2,4","sex":"0","map_mode":"1"})"));
    EXPECT_FALSE(set->isDefaultValue());

    set->reset();
    // The map switch is outside both the reset and the default check: map_mode stays at "1" and
    // the set still counts as default.
    EXPECT_EQ(set->toDictinary(), dict(R"({"map_mode":"1"})"));
    EXPECT_TRUE(set->isDefaultValue());
}

TEST_F(TeacherFilterTest, ConditionsSubjectsAndTakeBack) {
    set->updateWithDictinary(dict(R"({"sex":"1","sort":"price_asc","unknown":"x","map_mode":true})"));
    EXPECT_EQ(set->toDictinary(), dict(R"({"sort":"price_asc","sex":"1","map_mode":"1"})"));
    EXPECT_EQ(set->sortFilterItem->displayValue, "");
    // A null dictionary leaves the earlier conditions alone instead of clearing them.
    set->updateWithDictinary(Json());
    EXPECT_EQ(set->toDictinary(), dict(R"({"sort":"price_asc","sex":"1","map_mode":"1"})"));

    auto subject = make<SubjectModel>();
    subject->subject_id = 120;
    subject->name = "数学";
    set->updateWithSubjectModel(subject);
    EXPECT_TRUE(set->subjectFilterItem->value() == FilterValue(120L));
    EXPECT_EQ(set->subjectFilterItem->displayValue, "数学");

    // The panel edits deep copies; the set changes only on take-back.
    auto copies = set->cloneOtherFilterItems();
    // Index 5 has to be the sex row, so this test depends on the order of the rows.
    auto sexCopy = std::get<Ref<FilterItem>>(copies[5]);
    sexCopy->setValue("0");
    sexCopy->displayValue = "女老师";
    EXPECT_TRUE(row("sex")->value() == FilterValue("1"));
    set->updateWithFilterItems(copies);
    EXPECT_TRUE(row("sex")->value() == FilterValue("0"));
    EXPECT_EQ(row("sex")->displayValue, "女老师");
    EXPECT_EQ(row("sex")->displayName, "老师性别");

    // A list of another shape is ignored, whole.
    auto shorter = set->cloneOtherFilterItems();
    // The first entry is changed as a marker: if part of the shorter list were taken over, the new
    // value could reach the set.
    std::get<Ref<FilterItem>>(shorter[0])->setValue(1L);
    shorter.pop_back();
    set->updateWithFilterItems(shorter);
    std::vector<FilterElement> reshaped = set->cloneOtherFilterItems();
    // Here the length matches and only the type of one element differs.
    reshaped[2] = make<FilterItemArray>();
    set->updateWithFilterItems(reshaped);
    EXPECT_TRUE(row("is_free")->value().isNone());
}

}  // namespace
