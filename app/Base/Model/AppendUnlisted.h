#pragma once
// The lists that page by cursor (or ask for the same page again) add a course only once: an
// item whose `number` is listed already is left out; one without a number is always added.

#include <set>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"

template <class Model> void appendUnlisted(std::vector<Ref<Model>>& list, const std::vector<Ref<Model>>& page) {
    std::set<std::string> listed;
    for (const auto& item : list)
        if (item && item->number) listed.insert(*item->number);
    for (const auto& item : page)
        if (item && (!item->number || listed.insert(*item->number).second)) list.push_back(item);
}
