/*
 * Reads and rewrites whole JSON lists in the user defaults, one key per style. New names are
 * appended at the end and reading reverses the list, so the newest comes first.
 */
#include "search/entry/SearchHistoryManager.h"

#include <algorithm>

#include "platform/foundation/storage/NSUserDefaults.h"

namespace {

// A missing or non-array value becomes an empty array, so callers can search and append without
// checking.
Json storedList(const char* key) {
    auto defaults = NSUserDefaults::standardUserDefaults();
    Json list = defaults->objectForKey(key);
    defaults->synchronize();
    return list.is_array() ? list : Json::array();
}

}  // namespace

Ref<SearchHistoryManager> SearchHistoryManager::shareInstance() { return Singletons::shared<SearchHistoryManager>(); }

// These strings name data already stored; changing one leaves the lists saved under it unread.
const char* SearchHistoryManager::keyForStyle(unsigned long style) {
    switch (style) {
        case 1: return "ClassSearchHistoryKey";
        case 2: return "OrgnizationHistoryKey";
        default: return "SearchHistoryKey";
    }
}

std::vector<Ref<SearchHistoryModel>> SearchHistoryManager::getSearchHistoryWithStyle(unsigned long style) const {
    auto entries = SearchHistoryModel::initWithNSArrayDic(storedList(keyForStyle(style)));
    std::reverse(entries.begin(), entries.end());
    return entries;
}

void SearchHistoryManager::insertSearchHistory(const Ref<SearchHistoryModel>& entry, unsigned long style) {
    if (!entry || !entry->name() || entry->name()->empty()) return;
    const char* key = keyForStyle(style);
    Json list = storedList(key);
    const std::string& name = *entry->name();
    // The type checks come first, so malformed elements are passed over. Names must match exactly,
    // case included.
    auto same = std::find_if(list.begin(), list.end(), [&](const Json& e) {
        return e.is_object() && jsonValue(e, "name").is_string() && e["name"].get<std::string>() == name;
    });
    if (same != list.end()) {
        // A copy is needed because std::remove moves elements while comparing, which would alter a
        // reference into the list.
        const Json found = *same;
        list.erase(std::remove(list.begin(), list.end(), found), list.end());
    }
    list.push_back(entry->toDictionary());
    // With a limit of 10, an eleventh name drops the first; a repeated name was removed above, so
    // the size stays 10.
    if (static_cast<long>(list.size()) > maxHistory) list.erase(list.begin());
    auto defaults = NSUserDefaults::standardUserDefaults();
    defaults->setObject(list, key);
    defaults->synchronize();
}

void SearchHistoryManager::clearWithStyle(unsigned long style) {
    auto defaults = NSUserDefaults::standardUserDefaults();
    defaults->removeObjectForKey(keyForStyle(style));
    defaults->synchronize();
}
