#include "search/filterbar/SearchTeacherFilter.h"

void SearchTeacherFilter::setupFilters() {
    nearFilterItem = FilterItem::itemWithName("全部类型", "nearby_option", std::nullopt);
    subjectFilterItem = FilterItem::itemWithName("全部类型", "subject_id", std::nullopt);
    sortFilterItem = FilterItem::itemWithName("全部类型", "sort", std::nullopt);
    otherFilterItems.clear();
    addRow("价格", "is_free", "不限");
    addRow("授课方", "teacher_main_part", "不限");
    addRow("机构性质", "org_type", "不限");
    addRow("老师资质", "teacher_qualification", "名校毕业");
    addRow("教龄范围", "school_age", "不限");
    addRow("老师性别", "sex", "不限");
    addRow("老师身份", "teacher_type", "不限");
    addRow("开课日期", "start_date", "不限");
    addRow("上课时间", "week", "周一");
    addRow("授课方式", "teach_method", "不限");
    mapFilterItem = addRow("地图模式", "map_mode", std::nullopt);
}
