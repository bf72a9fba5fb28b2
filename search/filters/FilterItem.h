#pragma once
// One filter of a search: the request field it fills, its value, the text shown for the value,
// its own name and the text shown while nothing is chosen.

#include <functional>
#include <optional>
#include <string>

#include "platform/foundation/coding/JsonFwd.h"
#include "platform/foundation/NSObject.h"
#include "search/filters/FilterValue.h"

class FilterItem : public NSObject {
public:
    std::optional<std::string> displayName;
    std::optional<std::string> key;
    // "" for a new or reset item; a reset group has nothing.
    std::optional<std::string> displayValue = std::string();
    std::optional<std::string> defaultDisplayValue;
    // Run by the editor that changed or tapped the item, with the item; must hold its set weakly.
    std::function<void(const Ref<FilterItem>&)> action;
    bool isShow = false;

    const FilterValue& value() const { return value_; }
    // The empty text stores nothing.
    void setValue(const FilterValue& value) { value_ = value; }

    virtual void reset();
    // {key: value as text}; empty without a value, for a number whose whole part is 0, or without a key.
    virtual Json toDictinary() const;
    // Whether the item holds a value that would be sent.
    virtual bool carriesValue() const { return value_.carriesValue(); }
    // A new item of the same kind with every field but isShow; a group copies its sub-items.
    virtual Ref<FilterItem> copy() const;

    static Ref<FilterItem> itemWithName(const std::string& displayName, const std::string& key,
                                        const std::optional<std::string>& defaultDisplayValue);

protected:
    void copyFieldsTo(FilterItem& other) const;

private:
    FilterValue value_;
};
