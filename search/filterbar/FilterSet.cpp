/*
 * Carries out the shared rules of a filter set: collecting request fields, applying conditions,
 * and clearing, copying and taking back the advanced rows. The panel edits what
 * cloneOtherFilterItems() returns, resetRows() can clear that copy, and updateWithFilterItems()
 * writes it back into the set's existing items instead of replacing them, so other pointers to
 * those items see the new values. Rows are matched by position in that round trip, so the list
 * must keep its order and length meanwhile.
 */
#include "search/filterbar/FilterSet.h"

#include "app/Base/Model/SubjectModel.h"
#include "platform/foundation/coding/Json.h"

namespace {

// Calls fn for a single item or for each item of a list, skipping nulls. A group arrives as one
// item; its sub-items are not visited here.
template <class Fn> void forEachItem(const FilterElement& element, Fn&& fn) {
    if (auto item = std::get_if<Ref<FilterItem>>(&element)) {
        if (*item) fn(*item);
    } else {
        if (auto& list = std::get<Ref<FilterItemArray>>(element))
            for (auto& i : list->items)
                if (i) fn(i);
    }
}

void takeBack(FilterItem& mine, const FilterItem& copy) {
    mine.setValue(copy.value());
    mine.displayValue = copy.displayValue;
}

bool sameShape(const FilterElement& mine, const FilterElement& copy) {
    // Comparing the held kinds first is what lets the std::get calls on copy below succeed without
    // throwing.
    if (mine.index() != copy.index()) return false;
    if (auto item = std::get_if<Ref<FilterItem>>(&mine)) {
        auto other = std::get<Ref<FilterItem>>(copy);
        if (!*item || !other) return false;
        auto group = cast<FilterItemGroup>(*item);
        auto otherGroup = cast<FilterItemGroup>(other);
        // A plain item matches only a plain item, and a group only a group with as many sub-items;
        // keys are not compared.
        if (!group) return !otherGroup;
        return otherGroup && otherGroup->items.size() == group->items.size();
    }
    auto& list = std::get<Ref<FilterItemArray>>(mine);
    auto& other = std::get<Ref<FilterItemArray>>(copy);
    return list && other && list->items.size() == other->items.size();
}

}  // namespace

Ref<FilterItem> FilterSet::addRow(const std::string& displayName, const std::string& key,
                                  const std::optional<std::string>& defaultDisplayValue) {
    auto item = FilterItem::itemWithName(displayName, key, defaultDisplayValue);
    otherFilterItems.emplace_back(item);
    return item;
}

Json FilterSet::toDictinary() const {
    Json dictionary = Json::object();
    for (auto& item : mainFilterItems())
        if (item) dictionary.update(item->toDictinary());
    // Runs to the end of the list, not to panelEnd(), so the map row is sent too.
    for (size_t i = firstPanelIndex(); i < otherFilterItems.size(); ++i)
        forEachItem(otherFilterItems[i], [&](const Ref<FilterItem>& item) { dictionary.update(item->toDictinary()); });
    return dictionary;
}

size_t FilterSet::panelEnd() const {
    size_t end = otherFilterItems.size();
    // back() must not be called on an empty list. Eleven rows with the map item last give 10;
    // without it at the end they give 11.
    if (end > 0 && mapFilterItem) {
        auto last = std::get_if<Ref<FilterItem>>(&otherFilterItems.back());
        if (last && *last == mapFilterItem) --end;
    }
    return end;
}

void FilterSet::walkOtherFilterItems(const std::string& key, const FilterValue& value) {
    // The return inside leaves only this lambda, so after a hit in a group or list the outer loop
    // moves on to the next row.
    auto firstOfKey = [&](const std::vector<Ref<FilterItem>>& items) {
        for (auto& sub : items)
            if (sub && sub->key == key) {
                sub->setValue(value);
                return;
            }
    };
    for (auto& element : otherFilterItems) {
        if (auto list = std::get_if<Ref<FilterItemArray>>(&element)) {
            if (*list) firstOfKey((*list)->items);
            continue;
        }
        auto& item = std::get<Ref<FilterItem>>(element);
        if (!item) continue;
        if (auto group = cast<FilterItemGroup>(item)) {
            firstOfKey(group->items);
            continue;
        }
        if (item->key == key) {
            item->setValue(value);
            return;
        }
    }
}

void FilterSet::updateWithDictinary(const Json& conditions) {
    if (!conditions.is_object()) return;
    for (auto& [key, raw] : conditions.items()) {
        FilterValue value = FilterValue::fromJson(raw);
        walkOtherFilterItems(key, value);
        for (auto& item : conditionItems())
            if (item && item->key == key) item->setValue(value);
    }
}

void FilterSet::updateWithSubjectModel(const Ref<SubjectModel>& subject) {
    auto item = subjectItem();
    if (!subject || !item) return;
    item->setValue(static_cast<long>(subject->subject_id));
    item->displayValue = subject->name;
}

void FilterSet::updateWithFilterItems(const std::vector<FilterElement>& copies) {
    if (copies.size() != otherFilterItems.size()) return;
    // The shapes are checked before the first write, so a mismatch in the last row cannot leave
    // earlier rows already changed. Rows before firstTakeBackIndex() must match too.
    for (size_t i = 0; i < copies.size(); ++i)
        if (!sameShape(otherFilterItems[i], copies[i])) return;
    for (size_t i = firstTakeBackIndex(); i < copies.size(); ++i) {
        if (auto item = std::get_if<Ref<FilterItem>>(&otherFilterItems[i])) {
            auto copy = std::get<Ref<FilterItem>>(copies[i]);
            if (auto group = cast<FilterItemGroup>(*item)) {
                auto copyGroup = cast<FilterItemGroup>(copy);
                // From the group itself only the shown text is taken; values come through the
                // sub-items, paired by index.
                group->displayValue = copyGroup->displayValue;
                for (size_t j = 0; j < group->items.size(); ++j) takeBack(*group->items[j], *copyGroup->items[j]);
            } else {
                takeBack(**item, *copy);
            }
        } else {
            auto& mine = std::get<Ref<FilterItemArray>>(otherFilterItems[i])->items;
            auto& theirs = std::get<Ref<FilterItemArray>>(copies[i])->items;
            for (size_t j = 0; j < mine.size(); ++j)
                if (mine[j] && theirs[j]) takeBack(*mine[j], *theirs[j]);
        }
    }
}

void FilterSet::reset() {
    for (auto& item : resetItems())
        if (item) item->reset();
    resetOtherFilterItems();
}

void FilterSet::resetRows(std::vector<FilterElement>& rows) const {
    if (rows.size() != otherFilterItems.size()) return;
    // The end is worked out on the set's own rows, because a copied map row is a different object
    // and would not match mapFilterItem; the size check above keeps the index valid for the list
    // passed in.
    for (size_t i = firstPanelIndex(), end = panelEnd(); i < end; ++i)
        forEachItem(rows[i], [](const Ref<FilterItem>& item) { item->reset(); });
}

bool FilterSet::isDefaultValue() const {
    for (size_t i = firstPanelIndex(), end = panelEnd(); i < end; ++i) {
        bool carries = false;
        forEachItem(otherFilterItems[i], [&](const Ref<FilterItem>& item) { carries = carries || item->carriesValue(); });
        if (carries) return false;
    }
    return true;
}

std::vector<FilterElement> FilterSet::cloneOtherFilterItems() const {
    std::vector<FilterElement> copies;
    copies.reserve(otherFilterItems.size());
    for (auto& element : otherFilterItems) {
        if (auto item = std::get_if<Ref<FilterItem>>(&element)) {
            copies.emplace_back(*item ? (*item)->copy() : nullptr);
        } else {
            auto& list = std::get<Ref<FilterItemArray>>(element);
            copies.emplace_back(list ? list->copy() : nullptr);
        }
    }
    return copies;
}
