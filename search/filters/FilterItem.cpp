#include "search/filters/FilterItem.h"

#include "platform/foundation/coding/Json.h"
#include "search/filters/FilterItemGroup.h"

Ref<FilterItem> FilterItem::itemWithName(const std::string& displayName, const std::string& key,
                                         const std::optional<std::string>& defaultDisplayValue) {
    auto item = make<FilterItem>();
    item->displayName = displayName;
    item->key = key;
    item->defaultDisplayValue = defaultDisplayValue;
    return item;
}

void FilterItem::reset() {
    value_ = FilterValue();
    displayValue = std::string();
}

Json FilterItem::toDictinary() const {
    Json dictionary = Json::object();
    if (!key || !value_.carriesValue()) return dictionary;
    dictionary[*key] = value_.stringValue();
    return dictionary;
}

void FilterItem::copyFieldsTo(FilterItem& other) const {
    other.displayName = displayName;
    other.key = key;
    other.defaultDisplayValue = defaultDisplayValue;
    other.displayValue = displayValue;
    other.value_ = value_;
    other.action = action;
}

Ref<FilterItem> FilterItem::copy() const {
    auto other = make<FilterItem>();
    copyFieldsTo(*other);
    return other;
}

void FilterItemGroup::reset() {
    FilterItem::reset();
    displayValue = std::nullopt;
    for (auto& item : items) item->reset();
}

Json FilterItemGroup::toDictinary() const {
    Json dictionary = Json::object();
    for (auto& item : items) dictionary.update(item->toDictinary());
    return dictionary;
}

bool FilterItemGroup::carriesValue() const {
    for (auto& item : items)
        if (item->carriesValue()) return true;
    return false;
}

Ref<FilterItem> FilterItemGroup::copy() const {
    auto other = make<FilterItemGroup>();
    copyFieldsTo(*other);
    for (auto& item : items) other->items.push_back(item->copy());
    return other;
}
