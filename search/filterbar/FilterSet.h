#pragma once
// The rules every search filter set follows: main items shown as the filter bar's buttons, and
// otherFilterItems shown as the rows of the advanced panel, the map item ("map_mode") last.
// A set builds its items once, in setupFilters, when it is made.

#include <variant>
#include <vector>

#include "platform/foundation/coding/JsonFwd.h"
#include "search/filters/FilterItemArray.h"
#include "search/filters/FilterItemGroup.h"

class SubjectModel;

// A row of the advanced panel: one item (or group), or a plain list of items.
using FilterElement = std::variant<Ref<FilterItem>, Ref<FilterItemArray>>;

class FilterSet : public NSObject {
public:
    std::vector<FilterElement> otherFilterItems;
    Ref<FilterItem> mapFilterItem;

    void didInit() override { setupFilters(); }

    virtual void setupFilters() = 0;
    // The main items in the order their dictionaries are sent.
    virtual std::vector<Ref<FilterItem>> mainFilterItems() const = 0;
    // The item a subject narrows; nothing when the set has none.
    virtual Ref<FilterItem> subjectItem() const { return nullptr; }
    // The main items reset() clears.
    virtual std::vector<Ref<FilterItem>> resetItems() const { return mainFilterItems(); }
    // The main items a condition reaches after the walk over the rows.
    virtual std::vector<Ref<FilterItem>> conditionItems() const { return {}; }
    // Rows before this index are main items too (sent, reset and taken back with them).
    virtual size_t firstPanelIndex() const { return 0; }
    // The first row updateWithFilterItems takes back.
    virtual size_t firstTakeBackIndex() const { return firstPanelIndex(); }

    // Request fields: the main items, then the rows in order; a later key replaces an earlier one.
    Json toDictinary() const;
    // Conditions by key: the rows first (see walkOtherFilterItems), then every conditionItems()
    // item of that key. Shown texts stay as they were. Nothing, or a key of no item, changes nothing.
    void updateWithDictinary(const Json& conditions);
    // The subject item takes the subject's id (a number) and its name.
    void updateWithSubjectModel(const Ref<SubjectModel>& subject);
    // Takes back values and shown texts from the panel's copies. A list of another shape than
    // otherFilterItems is ignored whole.
    void updateWithFilterItems(const std::vector<FilterElement>& copies);
    // Clears the main items and the rows but a trailing map item.
    void reset();
    void resetOtherFilterItems() { resetRows(otherFilterItems); }
    // The same clearing on a list shaped like otherFilterItems (the panel's copy).
    void resetRows(std::vector<FilterElement>& rows) const;
    // No row but a trailing map item carries a value.
    bool isDefaultValue() const;
    // A deep copy of the rows, for the panel to edit.
    std::vector<FilterElement> cloneOtherFilterItems() const;

protected:
    // The walk of the common rule: a group or a list gives the value to its first sub-item of
    // the key and the walk goes on; a plain item of the key takes it and the walk ends.
    void walkOtherFilterItems(const std::string& key, const FilterValue& value);
    // The rows the panel owns: from firstPanelIndex() to the end, a trailing map item left out.
    size_t panelEnd() const;
    // Appends a row and returns it.
    Ref<FilterItem> addRow(const std::string& displayName, const std::string& key,
                           const std::optional<std::string>& defaultDisplayValue);
};
