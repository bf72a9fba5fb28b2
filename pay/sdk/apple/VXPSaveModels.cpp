/*
 * Keeps a JSON dictionary and a JSON list in memory and writes the whole value out after a change.
 * Each store reads its file on first use through dic() or list(); a change edits that value and
 * calls save(), which turns it into text at once and leaves the disk to a queue. Once loaded, a
 * store does not look at the file again. Two live stores with one key therefore do not see each
 * other's changes, and the later save replaces the earlier.
 */
#include "pay/sdk/apple/VXPSaveModels.h"

#include <algorithm>

#include "platform/foundation/NSData.h"
#include "platform/foundation/storage/NSFileManager.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/storage/WriteBehindFile.h"
#include "platform/foundation/threads/Dispatch.h"

namespace {
// Creates the folder on each call, so the path is ready for a first write. Without a documents
// directory from the system, "Documents" under the home directory is used.
std::string storePath(const char* folder, const std::string& cacheKey) {
    auto documents = NSSearchPathForDirectoriesInDomains(NSDocumentDirectory, NSUserDomainMask, true);
    std::string dir = NSStringByAppendingPathComponent(
        documents.empty() ? NSStringByAppendingPathComponent(NSHomeDirectory(), "Documents") : documents.front(), folder);
    NSFileManager::defaultManager()->createDirectoryAtPath(dir, true);
    return NSStringByAppendingPathComponent(dir, cacheKey);
}

// A change's write waits for the disk (the purchase's records held its store replies for a second
// on a loaded host): on the real clock a queue of its own takes it off the main thread, in order.
dispatch_queue_t storeWriteQueue() {
    static dispatch_queue_t queue = dispatch_queue_create("VXPSaveModels.write");
    return queue;
}

// A store made while its file is still on its way reads what was handed over, not the file.
Json load(const std::string& path, bool object) {
    std::optional<std::string> text = WriteBehindFile::forPath(path)->pendingText();
    if (!text) text = NSStringWithContentsOfFile(path);
    // Parsing runs with exceptions off: damaged text gives a discarded value, which is neither
    // object nor array and so falls through to the empty default.
    Json value = text ? Json::parse(*text, nullptr, false) : Json();
    // The kind must fit the store as well: a file holding [] read for a dictionary gives an empty
    // object.
    if (object ? value.is_object() : value.is_array()) return value;
    return object ? Json::object() : Json::array();
}

void store(const std::string& path, const Json& value) {
    auto write = WriteBehindFile::forPath(path);
    // The text is made here on the caller's thread, so later changes to the value cannot alter it.
    // It is handed over before the flush is queued, so load() can find it as pending text
    // meanwhile.
    write->handOver(value.dump());
    dispatch_disk_write(storeWriteQueue(), [write] { write->flush(); });
}
}  // namespace

VXPDictionarySaveModel::VXPDictionarySaveModel(std::string key) : cacheKey(std::move(key)) {}

Json& VXPDictionarySaveModel::dic() {
    if (!dic_) dic_ = load(storePath("VXPDictionarySave", cacheKey), true);
    return *dic_;
}

void VXPDictionarySaveModel::save() { store(storePath("VXPDictionarySave", cacheKey), dic()); }

void VXPDictionarySaveModel::setObject(const Json& object, const std::string& key) {
    if (key.empty()) return;
    if (object.is_null()) dic().erase(key);
    else dic()[key] = object;
    save();
}

void VXPDictionarySaveModel::removeObjectForKey(const std::string& key) {
    if (key.empty()) return;
    dic().erase(key);
    save();
}

void VXPDictionarySaveModel::addEntriesFromDictionary(const Json& dictionary) {
    if (!dictionary.is_object() || dictionary.empty()) return;
    // Existing keys are overwritten. A null value is stored as null here, whereas setObject would
    // remove the key.
    for (const auto& [key, value] : dictionary.items()) dic()[key] = value;
    save();
}

void VXPDictionarySaveModel::removeObjectsForKeys(const std::vector<std::string>& keys) {
    if (keys.empty()) return;
    // Erasing an absent key does nothing, and the whole batch costs one write.
    for (const auto& key : keys) dic().erase(key);
    save();
}

void VXPDictionarySaveModel::removeAllObjects() {
    dic() = Json::object();
    save();
}

std::optional<Json> VXPDictionarySaveModel::objectForKey(const std::string& key) {
    // Checked first because indexing a missing key on a mutable JSON object would insert a null
    // entry.
    if (!dic().contains(key)) return std::nullopt;
    return dic()[key];
}

size_t VXPDictionarySaveModel::count() { return dic().size(); }

VXPListSaveModel::VXPListSaveModel(std::string key) : cacheKey(std::move(key)) {}

Json& VXPListSaveModel::list() {
    if (!list_) list_ = load(storePath("VXPListSave", cacheKey), false);
    return *list_;
}

void VXPListSaveModel::save() { store(storePath("VXPListSave", cacheKey), list()); }

void VXPListSaveModel::addObject(const Json& object) {
    if (object.is_null()) return;
    list().push_back(object);
    save();
}

void VXPListSaveModel::addObjects(const std::vector<Json>& objects) {
    if (objects.empty()) return;
    // Only addObject filters nulls; those in a batch are stored.
    for (const auto& o : objects) list().push_back(o);
    save();
}

void VXPListSaveModel::removeObject(const Json& object) {
    if (object.is_null()) return;
    auto& l = list();
    // Elements match by their whole JSON value, so a purchase record with a different receipt
    // stays. Removing A from [A, B, A] leaves [B]. The argument must not refer into the list
    // itself, since std::remove moves elements while comparing with it.
    l.erase(std::remove(l.begin(), l.end(), object), l.end());
    save();
}

void VXPListSaveModel::removeObjects(const std::vector<Json>& objects) {
    if (objects.empty()) return;
    auto& l = list();
    // Each round asks for fresh iterators, because the erase before it has invalidated the old
    // ones.
    for (const auto& o : objects) l.erase(std::remove(l.begin(), l.end(), o), l.end());
    save();
}

void VXPListSaveModel::removeAllObjects() {
    // The file is kept and rewritten as an empty array.
    list() = Json::array();
    save();
}

std::optional<Json> VXPListSaveModel::objectAtIndex(size_t index) {
    // Without this check, indexing a mutable JSON array past its end would grow it with nulls.
    if (index >= list().size()) return std::nullopt;
    return list()[index];
}

// With A, [A, B, C] becomes [B, C, A] and [A, B, A] becomes [B, A]. An absent object returns early
// without a write. As in removeObject, pass a copy, not a reference into the list, because the
// object is used again after the erase.
void VXPListSaveModel::moveObjectToLastWithObject(const Json& object) {
    auto& l = list();
    if (std::find(l.begin(), l.end(), object) == l.end()) return;
    l.erase(std::remove(l.begin(), l.end(), object), l.end());
    l.push_back(object);
    save();
}

size_t VXPListSaveModel::count() { return list().size(); }
