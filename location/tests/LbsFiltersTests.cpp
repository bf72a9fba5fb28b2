/*
 * Checks the filter model without any screen: six elements, one of them a group, that turn into
 * the fields of a request. Choices enter through setValue() or updateWithDictinary(), leave
 * through toDictinary(), and are cleared by reset(). Display texts are held apart from the values,
 * so both have to be followed. An empty text counts as no choice, whereas the text "0" is a real
 * one.
 */
#include <gtest/gtest.h>

#include "location/nearby/filters/LbsFilters.h"
#include "platform/foundation/coding/Json.h"
#include "platform/testing/PlatformTest.h"

namespace {

class LbsFiltersTest : public PlatformTest {};

// Reaches into the teacher group, whose members hold the values that the group itself does not.
Ref<FilterItem> member(const LbsFilters& f, size_t index) {
    return cast<FilterItemGroup>(f.filterItems[LbsFilters::kTeacher])->items.at(index);
}

TEST_F(LbsFiltersTest, TheSixElementsStartWithoutChoice) {
    LbsFilters filters;
    ASSERT_EQ(filters.filterItems.size(), 6u);
    std::vector<std::string> names, keys;
    // A missing name or key is turned into an empty text, so it shows up as a mismatch in the
    // lists below.
    for (auto& e : filters.filterItems) names.push_back(e->displayName.value_or("")), keys.push_back(e->key.value_or(""));
    EXPECT_EQ(names, (std::vector<std::string>{"综合不限", "有视频", "有班课", "老师人群", "上课方式", "上课时间"}));
    EXPECT_EQ(keys, (std::vector<std::string>{"noLimit", "video", "has_class", "teacher", "approach", "date"}));
    EXPECT_EQ(filters.filterItems[1]->displayValue, "不限");
    EXPECT_EQ(filters.filterItems[3]->defaultDisplayValue, "不限");
    EXPECT_EQ(filters.filterItems[4]->defaultDisplayValue, "全部");
    EXPECT_EQ(member(filters, 0)->key, "sex");
    EXPECT_EQ(member(filters, 1)->key, "teacher_type");
    EXPECT_TRUE(filters.isDefaultValue());
    // No choice gives an empty object, not a null value.
    EXPECT_EQ(filters.toDictinary(), Json::object());
}

TEST_F(LbsFiltersTest, ChoicesBecomeTheRequestFieldsAndEmptyTextsAreNoChoice) {
    struct Case {
        const char* name;
        // Applied to a fresh model, so a case can set a value and take it back, as the unticked
        // video does.
        std::function<void(LbsFilters&)> choose;
        const char* fields;
    } cases[] = {
        {"video ticked", [](LbsFilters& f) { f.filterItems[1]->setValue("1"); }, R"({"video": "1"})"},
        {"video unticked", [](LbsFilters& f) { f.filterItems[1]->setValue("1"), f.filterItems[1]->setValue(""); }, "{}"},
        {"female is a choice", [](LbsFilters& f) { member(f, 0)->setValue("0"); }, R"({"sex": "0"})"},
        {"sex not limited", [](LbsFilters& f) { member(f, 0)->setValue(""); }, "{}"},
        {"number zero is no value", [](LbsFilters& f) { f.filterItems[2]->setValue(0); }, "{}"},
        {"worked example",
         [](LbsFilters& f) {
             // Video, two group members, ways and day become five fields on one level: sex and
             // teacher_type stand beside the others, not inside "teacher".
             f.filterItems[1]->setValue("1");
             member(f, 0)->setValue("0");
             member(f, 1)->setValue("99");
             f.filterItems[4]->setValue("8,2");
             f.filterItems[5]->setValue("1");
         },
         R"({"video": "1", "sex": "0", "teacher_type": "99", "approach": "8,2", "date": "1"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LbsFilters filters;
        c.choose(filters);
        Json fields = filters.toDictinary();
        // Both sides are compared as JSON, so the order of the fields does not matter.
        EXPECT_EQ(fields, Json::parse(c.fields));
        // Only the number 0 is a value that sends nothing and still counts as set.
        if (std::string(c.name) != "number zero is no value") {
            EXPECT_EQ(filters.isDefaultValue(), fields.empty());
        }
    }
}

TEST_F(LbsFiltersTest, ResetClearsValuesAndDisplayTextsAndUpdateFindsGroupMembers) {
    LbsFilters filters;
    // Keys are matched against group members as well as elements; a key that matches neither is
    // dropped and does not return in the output.
    filters.updateWithDictinary(Json{{"teacher_type", "2"}, {"date", "1,3"}, {"unknown", "x"}});
    EXPECT_EQ(member(filters, 1)->value(), "2");
    EXPECT_TRUE(filters.filterItems[LbsFilters::kTeacher]->value().isNone());  // the member, not the group
    EXPECT_EQ(filters.toDictinary(), (Json{{"teacher_type", "2"}, {"date", "1,3"}}));
    // Display texts are set by hand here, so the checks after reset() start from texts known to be
    // present.
    filters.filterItems[3]->displayValue = "在校学生";
    filters.filterItems[5]->displayValue = "周一/周三";

    filters.reset();
    EXPECT_TRUE(filters.isDefaultValue());
    EXPECT_TRUE(filters.filterItems[3]->displayValue.value_or("").empty());
    EXPECT_TRUE(filters.filterItems[5]->displayValue.value_or("").empty());
    // The default text survives the reset, leaving a caption to show once the chosen one is gone.
    EXPECT_EQ(filters.filterItems[5]->defaultDisplayValue, "全部");
    EXPECT_EQ(filters.toDictinary(), Json::object());
}

}  // namespace
