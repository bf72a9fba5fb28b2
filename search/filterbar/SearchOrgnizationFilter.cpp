#include "search/filterbar/SearchOrgnizationFilter.h"

namespace {

Ref<FilterItemArray> checkBox(const char* name, const char* key, const std::optional<std::string>& shown) {
    auto item = FilterItem::itemWithName(name, key, std::nullopt);
    if (shown) item->displayValue = shown;
    auto row = make<FilterItemArray>();
    row->addFilterItem(item);
    return row;
}

}  // namespace

void SearchOrgnizationFilter::setupFilters() {
    nearFilterItem = FilterItem::itemWithName("附近", "nearby_option", std::nullopt);
    subjectFilterItem = FilterItem::itemWithName("全部科目", "subject_id", std::nullopt);
    sortFilterItem = FilterItem::itemWithName("智能排序", "sort", std::nullopt);
    otherFilterItems.clear();
    noLimitFilterItem = addRow("全部类型", "noLimit", std::nullopt);
    noLimitFilterItem->setValue(true);
    Weak<SearchOrgnizationFilter> weak = weakSelf<SearchOrgnizationFilter>();
    noLimitFilterItem->action = [weak](const Ref<FilterItem>& tapped) {
        auto set = weak.lock();
        if (!set) return;
        auto first = set->panelCopies_.empty() ? nullptr : std::get_if<Ref<FilterItem>>(&set->panelCopies_.front());
        bool onCopy = first && *first == tapped;
        set->resetRows(onCopy ? set->panelCopies_ : set->otherFilterItems);
        if (set->reloadContent) set->reloadContent();
    };
    otherFilterItems.emplace_back(checkBox("有视频介绍", "has_video_introduction", std::nullopt));
    otherFilterItems.emplace_back(checkBox("有可报班课", "can_order", std::nullopt));
    otherFilterItems.emplace_back(checkBox("可在线授课", "is_online", "不限"));
    otherFilterItems.emplace_back(checkBox("本地机构", "is_local", std::nullopt));
    mapFilterItem = addRow("地图模式", "map_mode", std::nullopt);
}

std::vector<FilterElement> SearchOrgnizationFilter::panelFilterItems() {
    panelCopies_ = cloneOtherFilterItems();
    return panelCopies_;
}
