/*
 * Builds the items of a course search filter and keeps the map row in step with the course type.
 * setupFilters() adds the map row whatever the type; setSearchCourseType() then removes it or puts
 * it back, so the rows on offer depend on the last type set.
 */
#include "search/filterbar/SearchCourseFilter.h"

#include <algorithm>

namespace {

// An action for the rows whose editors run one; it changes nothing in the set.
void noEffect(const Ref<FilterItem>&) {}

}  // namespace

const std::vector<std::string>& SearchCourseFilter::courseTypeFilterArray() {
    static const std::vector<std::string> names = {"1对1", "线下班课", "直播课", "视频课"};
    return names;
}

void SearchCourseFilter::setupFilters() {
    courseTypeFilterItem = FilterItem::itemWithName("全部", "course_type", std::nullopt);
    nearFilterItem = FilterItem::itemWithName("附近", "nearby_option", std::nullopt);
    nearFilterItem->action = noEffect;
    subjectFilterItem = FilterItem::itemWithName("全部科目", "subject_id", std::nullopt);
    sortFilterItem = FilterItem::itemWithName("智能排序", "sort", std::nullopt);
    sortFilterItem->action = noEffect;
    otherFilterItems.clear();
    const std::pair<const char*, const char*> rows[] = {
        {"价格", "is_free"},          {"授课方", "teacher_main_part"},
        {"机构性质", "org_type"},     {"老师资质", "teacher_qualification"},
        {"教龄范围", "school_age"},   {"老师性别", "sex"},
        {"老师身份", "teacher_type"}, {"开课日期", "start_date"},
        {"上课时间", "week"},         {"授课方式", "teach_method"},
    };
    for (auto& [name, key] : rows) {
        // Converted to std::string so that the text is compared, not the two pointers.
        std::string shown = std::string(key) == "teacher_qualification" ? "名校毕业"
                            : std::string(key) == "week"                ? "周一"
                                                                        : "不限";
        addRow(name, key, shown)->action = noEffect;
    }
    mapFilterItem = addRow("地图模式", "map_mode", std::nullopt);
}

// The map row is kept for types 1 and 2 only. Eleven rows become 10 for type 3 and 11 again for
// type 1; repeating a type changes no row, as presence is checked first.
void SearchCourseFilter::setSearchCourseType(unsigned long type) {
    bool mapAllowed = type == 1 || type == 2;
    auto isMap = [&](const FilterElement& e) {
        auto item = std::get_if<Ref<FilterItem>>(&e);
        return item && *item == mapFilterItem;
    };
    bool present = std::any_of(otherFilterItems.begin(), otherFilterItems.end(), isMap);
    // mapFilterItem holds on to the item while its row is gone, so the same object returns, at the
    // end where panelEnd() looks for it.
    if (mapAllowed && !present) otherFilterItems.emplace_back(mapFilterItem);
    if (!mapAllowed && present)
        otherFilterItems.erase(std::remove_if(otherFilterItems.begin(), otherFilterItems.end(), isMap), otherFilterItems.end());
    courseTypeFilterItem->setValue(static_cast<long>(type));
    if (type >= 1 && type <= 4) courseTypeFilterItem->displayName = courseTypeFilterArray()[type - 1];
}
