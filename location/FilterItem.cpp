#include "location/FilterItem.h"

Json FilterItem::toDictinary() const {
    Json out = Json::object();
    if (value_.is_null() || (value_.is_number() && value_.get<double>() == 0)) return out;
    out[key] = value_.is_string() ? value_.get<std::string>() : value_.dump();
    return out;
}

bool FilterItem::hasChoice() const {
    if (value_.is_null()) return false;
    return !value_.is_string() || !value_.get<std::string>().empty();
}

bool FilterItem::updateValue(const std::string& k, const Json& value) {
    if (k != key) return false;
    setValue(value);
    return true;
}

void FilterItemGroup::reset() {
    FilterItem::reset();
    for (auto& item : items) item->reset();
}

Json FilterItemGroup::toDictinary() const {
    Json out = Json::object();
    for (const auto& item : items) out.update(item->toDictinary());
    return out;
}

bool FilterItemGroup::hasChoice() const {
    if (FilterItem::hasChoice()) return true;
    for (const auto& item : items)
        if (item->hasChoice()) return true;
    return false;
}

bool FilterItemGroup::updateValue(const std::string& k, const Json& value) {
    bool found = false;
    for (auto& item : items) found = item->updateValue(k, value) || found;
    return found;
}
