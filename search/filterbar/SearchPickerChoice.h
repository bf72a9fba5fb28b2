#pragma once
// What a choice writes into the filter item it fills: a subject's id as a number and its name;
// an option's id (no value without one) and its name. A nil item takes nothing.

#include "app/Base/Model/SubjectModel.h"
#include "search/filterbar/SearchFilterOptionModel.h"
#include "search/filters/FilterItem.h"

inline void writeSubjectChoice(const Ref<FilterItem>& item, const SubjectModel& subject) {
    if (!item) return;
    item->setValue(static_cast<long>(subject.subject_id));
    item->displayValue = subject.name;
}

inline void writeOptionChoice(const Ref<FilterItem>& item, const SearchFilterOptionModel& option) {
    if (!item) return;
    item->setValue(option.ID ? FilterValue(*option.ID) : FilterValue());
    item->displayValue = option.name;
}
