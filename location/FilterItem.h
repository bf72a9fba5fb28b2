#pragma once
// One filter of a search: its caption, its request key, its value (no value for the empty text)
// and the text of its current choice; a group of filters sends its members' fields, never its
// own key.

#include <functional>
#include <string>
#include <vector>

#include "platform/foundation/Json.h"
#include "platform/foundation/NSObject.h"

class FilterItem : public NSObject {
public:
    std::string displayName, key, defaultDisplayValue, displayValue;
    std::function<void()> action;
    bool isShow = false;

    const Json& value() const { return value_; }
    // The empty text stores no value; anything else is stored as given.
    void setValue(const Json& value) { value_ = (value.is_string() && value.get<std::string>().empty()) ? Json() : value; }
    virtual void reset() {
        value_ = Json();
        displayValue.clear();
    }
    // {key: the value's text}, or {} for no value or the number 0.
    virtual Json toDictinary() const;
    // Whether a choice is held (a non-empty text or any other value).
    virtual bool hasChoice() const;
    // Sets the value of the filter (or member) of that key; false when none has it.
    virtual bool updateValue(const std::string& key, const Json& value);

private:
    Json value_;
};

class FilterItemGroup : public FilterItem {
public:
    std::vector<Ref<FilterItem>> items;
    void addFilterItem(const Ref<FilterItem>& item) { items.push_back(item); }
    void reset() override;
    Json toDictinary() const override;
    bool hasChoice() const override;
    bool updateValue(const std::string& key, const Json& value) override;
};
