/*
 * Keeps ids in two separate stores: one flat list, and one list per content type. An id saved in
 * one store is not found through the other, so a caller has to ask with the same form of call it
 * saved with. The saves refuse missing or empty text and skip an id already held, so these calls
 * add ids in the order they were first seen.
 */
#include "forum/ui/ThreadBrowseHistoryManager.h"

#include <algorithm>

namespace {
bool readMarkGiven(const std::optional<std::string>& text) { return text && !text->empty(); }
bool readMarkHolds(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

Ref<ThreadBrowseHistoryManager> ThreadBrowseHistoryManager::sharedInstance() {
    return Singletons::shared<ThreadBrowseHistoryManager>();
}

bool ThreadBrowseHistoryManager::saveShowedItemWithItemID(const std::optional<std::string>& itemID) {
    if (!readMarkGiven(itemID)) return false;
    if (!readMarkHolds(contentReadArray, *itemID)) contentReadArray.push_back(*itemID);
    // True also when the id was already held: the answer says the id was usable, not that it was
    // new.
    return true;
}

bool ThreadBrowseHistoryManager::isReadWithItemID(const std::optional<std::string>& itemID) const {
    return readMarkGiven(itemID) && readMarkHolds(contentReadArray, *itemID);
}

bool ThreadBrowseHistoryManager::saveShowedItemID(const std::optional<std::string>& itemID,
                                                  const std::optional<std::string>& contentType) {
    if (!readMarkGiven(itemID) || !readMarkGiven(contentType)) return false;
    // The first save for a type creates its list here; the lookups use find instead, so asking
    // about an unknown type adds no entry.
    auto& list = contentReadDic[*contentType];
    if (!readMarkHolds(list, *itemID)) list.push_back(*itemID);
    return true;
}

bool ThreadBrowseHistoryManager::isReadWithItemID(const std::optional<std::string>& itemID,
                                                  const std::optional<std::string>& contentType) const {
    if (!readMarkGiven(itemID) || !readMarkGiven(contentType)) return false;
    auto it = contentReadDic.find(*contentType);
    return it != contentReadDic.end() && readMarkHolds(it->second, *itemID);
}

std::optional<std::vector<std::string>> ThreadBrowseHistoryManager::getAllItemWithContentType(
    const std::optional<std::string>& contentType) const {
    if (!readMarkGiven(contentType)) return std::nullopt;
    auto it = contentReadDic.find(*contentType);
    if (it == contentReadDic.end()) return std::nullopt;
    return it->second;
}
