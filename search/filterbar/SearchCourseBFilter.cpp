/*
 * Builds the course bar's filter items and turns chip indices into stored values. setupFilters()
 * makes the items and their actions; the stored course type then decides which chip rows
 * minorFilterArray() offers and how updateQuiteFilterItems() reads a selection, so the type has to
 * be set before either is used. The price, teacher and provider items are also advanced rows, so a
 * chip choice is written to the same items the panel copies.
 */
#include "search/filterbar/SearchCourseBFilter.h"

#include "platform/uikit/controllers/UINavigationController.h"
#include "search/pickers/SearchCourseNearViewController.h"
#include "search/pickers/SearchCourseSubjectsViewController.h"
#include "search/panels/SearchHighFilterContentViewController.h"

namespace {

// A picker page for the tapped row, with the panel's keyword, pushed onto the panel's stack;
// nothing without a panel in a navigation stack.
template <class Page> void pushFromPanel(const Weak<UIViewController>& panelRef, const Ref<FilterItem>& item) {
    auto panel = panelRef.lock();
    auto nav = panel ? panel->navigationController() : nullptr;
    if (!nav) return;
    auto page = make<Page>();
    page->filterItem = item;
    if (auto high = std::dynamic_pointer_cast<SearchHighFilterContentViewController>(panel)) page->keyword = high->keyword;
    nav->pushViewController(page, true);
}

const std::vector<std::string>& priceRow() {
    static const std::vector<std::string> row = {"免费", "付费"};
    return row;
}
const std::vector<std::string>& teacherRow() {
    static const std::vector<std::string> row = {"专业老师", "在校学生", "达人"};
    return row;
}
const std::vector<std::string>& providerRow() {
    static const std::vector<std::string> row = {"机构", "个体老师"};
    return row;
}

// Stores the chip's shown text and value; a negative index clears both, an index past the row
// changes nothing.
void chooseChip(FilterItem& item, const std::vector<std::string>& row, long index, const std::vector<long>& values) {
    // The cast keeps the comparison signed: as size_t, -1 would be huge, count as past the row and
    // never reach the clearing branch.
    if (index >= static_cast<long>(row.size())) return;
    if (index < 0) {
        item.displayValue = std::nullopt;
        item.setValue(FilterValue());
        return;
    }
    item.displayValue = row[index];
    item.setValue(index < static_cast<long>(values.size()) ? FilterValue(values[index]) : FilterValue());
}

}  // namespace

const std::vector<std::string>& SearchCourseBFilter::courseTypeFilterArray() {
    static const std::vector<std::string> names = {"一对一课", "线下班课", "直播课", "视频课"};
    return names;
}

void SearchCourseBFilter::setupFilters() {
    auto noEffect = [](const Ref<FilterItem>&) {};
    // The set owns the items and they own their actions, so a strong capture would form a cycle
    // and keep the set alive.
    Weak<SearchCourseBFilter> weak = weakSelf<SearchCourseBFilter>();
    courseTypeFilterItem = FilterItem::itemWithName("全部", "course_type", std::nullopt);
    sortFilterItem = FilterItem::itemWithName("智能排序", "sort", std::nullopt);
    sortFilterItem->action = noEffect;
    otherFilterItems.clear();
    // Must stay the first row: firstPanelIndex() is 1, which makes row 0 a main item that the row
    // clearing and the default check leave out.
    subjectFilterItem = addRow("科目", "subjectId", "全部科目");
    subjectFilterItem->action = [weak](const Ref<FilterItem>& item) {
        if (auto set = weak.lock()) pushFromPanel<SearchCourseSubjectsViewController>(set->contentViewController, item);
    };
    addRow("所在区域", "nearby_option", "附近")->action = [weak](const Ref<FilterItem>& item) {
        if (auto set = weak.lock()) pushFromPanel<SearchCourseNearViewController>(set->contentViewController, item);
    };
    priceFilterItem = addRow("价格", "is_free", "不限");
    mainTeacherFilterItem = addRow("授课主体", "teacher_main_part", "不限");
    addRow("机构性质", "org_type", "不限");
    addRow("老师资质(可多选)", "teacher_qualification", "名校毕业");
    addRow("教龄", "school_age", "不限");
    addRow("老师性别", "sex", "不限");
    teacherStateFilterItem = addRow("老师身份", "teacher_type", "不限");
    // std::get fits here because every row so far is a single item. Rows that already have an
    // action keep it; the date group and the map row are added after this loop.
    for (auto& item : otherFilterItems)
        if (auto& i = std::get<Ref<FilterItem>>(item); !i->action) i->action = noEffect;
    auto dates = make<FilterItemGroup>();
    dates->displayName = "开课日期";
    dates->key = "course_time";
    auto dateAction = [weak](const Ref<FilterItem>& item) {
        auto set = weak.lock();
        // The callback comes from whoever shows the panel, so it runs only while the panel is
        // alive and the callback is set.
        if (set && !set->contentViewController.expired() && set->updateCouseDateWith) set->updateCouseDateWith(item);
    };
    for (auto [name, key] : {std::pair{"开始日期", "start_date"}, std::pair{"截止日期", "end_date"}}) {
        auto sub = FilterItem::itemWithName(name, key, std::nullopt);
        sub->action = dateAction;
        dates->addFilterItem(sub);
    }
    otherFilterItems.emplace_back(Ref<FilterItem>(dates));
    // Added last because panelEnd() recognises the map item only in the final position.
    mapFilterItem = addRow("地图模式", "map_mode", std::nullopt);
}

void SearchCourseBFilter::setSearchCourseType(unsigned long type) {
    courseTypeFilterItem->setValue(static_cast<long>(type));
    // Type 3 picks index 2, "直播课"; outside 1 to 4 the value is stored and the name stays as it
    // was.
    if (type >= 1 && type <= 4) courseTypeFilterItem->displayName = courseTypeFilterArray()[type - 1];
}

std::vector<std::vector<std::string>> SearchCourseBFilter::minorFilterArray() const {
    switch (courseTypeFilterItem->value().integerValue()) {
        case 4: return {priceRow()};
        case 1: return {teacherRow()};
        default: return {providerRow(), priceRow()};
    }
}

void SearchCourseBFilter::updateQuiteFilterItems(const std::vector<long>& selection) {
    long type = courseTypeFilterItem->value().integerValue();
    // Types 2 and 3 read two indices, so a shorter selection is dropped before anything changes.
    // For type 2, {1, 0} stores "个体老师" with 1 and "免费" with 1.
    size_t rows = type == 2 || type == 3 ? 2 : 1;
    if (selection.size() < rows) return;
    switch (type) {
        case 4: updatePriceFilterItem(selection[0]); break;
        case 1: updateTeacherStateFilterItem(selection[0]); break;
        case 2:
        case 3:
            updateMainTeacherFilterItem(selection[0]);
            updatePriceFilterItem(selection[1]);
            break;
        default: break;
    }
}

// The price row is the last one; identity and provider chips are in the first row.
void SearchCourseBFilter::updatePriceFilterItem(long index) {
    // back() finds the price row both when it stands alone (type 4) and when it follows the
    // provider row (types 2 and 3).
    chooseChip(*priceFilterItem, minorFilterArray().back(), index, {1, 2});
}
void SearchCourseBFilter::updateTeacherStateFilterItem(long index) {
    chooseChip(*teacherStateFilterItem, minorFilterArray().front(), index, {1, 2, 3});
}
void SearchCourseBFilter::updateMainTeacherFilterItem(long index) {
    // The numbers run against the chip order: the first chip stores 2 and the second 1.
    chooseChip(*mainTeacherFilterItem, minorFilterArray().front(), index, {2, 1});
}
