/*
 * Holds the six elements of the nearby search and converts their values to and from request
 * fields. Resetting, exporting and testing for defaults all go through a temporary group wrapped
 * around the elements, while incoming values are handed out by key, down into nested groups.
 */
#include "location/nearby/filters/LbsFilters.h"

#include "platform/foundation/coding/Json.h"

namespace {
Ref<FilterItem> item(const std::string& name, const std::string& key,
                     const std::optional<std::string>& defaultDisplay = std::nullopt) {
    return FilterItem::itemWithName(name, key, defaultDisplay);
}

// Sets the value of every item (or group member) of that key.
void updateValue(const std::vector<Ref<FilterItem>>& items, const std::string& key, const FilterValue& value) {
    // Groups are entered but their own key is not compared: "sex" reaches the member inside the
    // teacher group, whereas a value under "teacher" changes nothing. Unknown keys are skipped,
    // too.
    for (const auto& element : items) {
        if (auto group = cast<FilterItemGroup>(element)) {
            updateValue(group->items, key, value);
        } else if (element->key == key) {
            element->setValue(value);
        }
    }
}
Json options(std::initializer_list<std::pair<const char*, const char*>> rows) {
    Json out = Json::array();
    for (auto [key, name] : rows) out.push_back(Json{{"name", name}, {"key", key}});
    return out;
}
}  // namespace

LbsFilters::LbsFilters() {
    auto video = item("有视频", "video");
    video->displayValue = "不限";
    auto teacher = make<FilterItemGroup>();
    teacher->displayName = "老师人群";
    teacher->key = "teacher";
    teacher->defaultDisplayValue = "不限";
    teacher->addFilterItem(item("老师性别", "sex"));
    teacher->addFilterItem(item("老师身份", "teacher_type"));
    // The order must match the index constants, because the panel picks cells and screens by these
    // positions.
    filterItems = {item("综合不限", "noLimit"),          video,
                   item("有班课", "has_class"),          teacher,
                   item("上课方式", "approach", "全部"), item("上课时间", "date", "全部")};
}

// The elements act as the members of one group: a group's rules are the set's rules.
static Ref<FilterItemGroup> asGroup(const std::vector<Ref<FilterItem>>& elements) {
    auto group = make<FilterItemGroup>();
    // Copies the list of references, not the elements, so resetting the temporary group resets the
    // real filters.
    group->items = elements;
    return group;
}

void LbsFilters::reset() { asGroup(filterItems)->reset(); }

Json LbsFilters::toDictinary() const { return asGroup(filterItems)->toDictinary(); }

bool LbsFilters::isDefaultValue() const { return !asGroup(filterItems)->carriesValue(); }

void LbsFilters::updateWithDictinary(const Json& values) {
    // Input that is not an object is ignored. Keys absent from it keep their present values, so
    // this merges; call reset first for a clean replacement.
    if (!values.is_object()) return;
    for (auto it = values.begin(); it != values.end(); ++it)
        updateValue(filterItems, it.key(), FilterValue::fromJson(it.value()));
}

Json LbsFilters::sexOptions() { return options({{"0", "女老师"}, {"1", "男老师"}}); }
Json LbsFilters::teacherTypeOptions() {
    return options({{"1", "独立老师"}, {"99", "机构老师"}, {"2", "在校学生"}, {"3", "其他(白领、技能达人等)"}});
}
// The array keeps the order written here, which is not the numeric order of the keys.
Json LbsFilters::approachOptions() {
    return options({{"8", "老师上门"}, {"4", "学生上门"}, {"2", "在线授课"}, {"1", "协商地点"}});
}
Json LbsFilters::dateOptions() {
    return options({{"1", "周一"}, {"2", "周二"}, {"3", "周三"}, {"4", "周四"}, {"5", "周五"}, {"6", "周六"}, {"7", "周日"}});
}
