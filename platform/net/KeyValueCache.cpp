/*
 * Keeps each key's record in a bounded memory map and in a file of its own. Writes go to both;
 * reads try memory first and bring a record found on disk back into it. A record wraps its content
 * with the key, under "value" for plain Json or "archive" for archived objects, which lets a read
 * confirm that the file belongs to the key asked for. One mutex covers the map, the order of use
 * and the record files, so public calls take it and the memory helpers expect it to be held.
 */
#include "platform/net/KeyValueCache.h"
#include "platform/foundation/coding/JsonReader.h"

#include <filesystem>

#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/net/CacheFiles.h"

Ref<KeyValueCache> KeyValueCache::sharedCache() { return Singletons::shared<KeyValueCache>(); }

KeyValueCache::KeyValueCache()
    : folder_(CacheFiles::cachesFolder("KeyValueCache")),
      queue_(dispatch_queue_create("KeyValueCache")) {}

std::string KeyValueCache::pathForKey(const std::string& key) const {
    return NSStringByAppendingPathComponent(folder_, CacheFiles::fileNameForKey(key));
}

void KeyValueCache::dropFromMemory(const std::string& key) {
    auto it = memory_.find(key);
    if (it == memory_.end()) return;
    // Eviction passes uses_.back() as the key, so this erase can destroy the very string the
    // reference names. The lookup has to come first, and the key must not be read after this.
    uses_.erase(it->second.second);
    memory_.erase(it);
}

void KeyValueCache::keepInMemory(const std::string& key, const Json& record) {
    // An old entry goes first, since emplace would leave it in place and the key would stand twice
    // in the order of use. Storing a 257th key then brings the size above 256 and drops the one at
    // the back.
    dropFromMemory(key);
    uses_.push_front(key);
    memory_.emplace(key, std::make_pair(record, uses_.begin()));
    while (memory_.size() > kMemoryRecords) dropFromMemory(uses_.back());
}

void KeyValueCache::store(const std::string& key, Json record) {
    // Memory and disk change under one lock, so two writers of a key cannot leave them with
    // different records.
    std::lock_guard lock(mutex_);
    std::string text = record.dump();
    keepInMemory(key, record);
    CacheFiles::writeAtomically(pathForKey(key), Bytes(text.begin(), text.end()));
}

Json KeyValueCache::recordForKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    if (auto it = memory_.find(key); it != memory_.end()) {
        // Splicing moves the list node without invalidating the iterator kept in the map.
        uses_.splice(uses_.begin(), uses_, it->second.second);
        return it->second.first;
    }
    // The file is read with the lock held, so other callers wait for the disk.
    auto data = CacheFiles::read(pathForKey(key));
    if (!data) return nullptr;
    Json record = jsonParse(*data);
    // A damaged file or another key's file (a digest clash) reads as absent.
    if (record.is_discarded() || !record.is_object() || jsonString(record, "key") != key) return nullptr;
    keepInMemory(key, record);
    return record;
}

void KeyValueCache::setObject(const Json& object, const std::string& key) {
    // Null means removal. Stored as a record it would make the key count as present while its
    // value read as absent.
    if (object.is_null()) {
        removeObjectForKey(key);
        return;
    }
    // A key has one record: a plain value replaces an archive under the same key, and the other
    // way round.
    store(key, Json{{"key", key}, {"value", object}});
}

// A key that holds an archive gives null here, although containsObjectForKey reports it.
Json KeyValueCache::objectForKey(const std::string& key) {
    Json record = recordForKey(key);
    return record.is_object() && record.contains("value") ? record["value"] : Json();
}

bool KeyValueCache::setArchivedObject(const Ref<NSObject>& object, const std::string& key) {
    auto data = NSKeyedArchiver::archivedDataWithRootObject(object);
    return data && setArchive(*data, key);
}

bool KeyValueCache::setArchive(const Bytes& archive, const std::string& key) {
    // The archive is nested as parsed Json and not as quoted text. Reading it back serialises that
    // tree again, so the content is the same but the bytes need not be.
    Json parsed = jsonParse(archive);
    if (parsed.is_discarded()) return false;
    store(key, Json{{"key", key}, {"archive", parsed}});
    return true;
}

std::optional<Bytes> KeyValueCache::archiveForKey(const std::string& key) {
    Json record = recordForKey(key);
    if (!record.is_object() || !record.contains("archive")) return std::nullopt;
    std::string text = record["archive"].dump();
    return Bytes(text.begin(), text.end());
}

Ref<NSObject> KeyValueCache::archivedObjectForKey(const std::string& key) {
    auto data = archiveForKey(key);
    return data ? NSKeyedUnarchiver::unarchiveObjectWithData(*data) : nullptr;
}

void KeyValueCache::objectForKey(const std::string& key, std::function<void(const std::string&, const Json&)> block) {
    Weak<KeyValueCache> weak = self<KeyValueCache>();
    dispatch_async(queue_, [weak, key, block] {
        auto me = weak.lock();
        // If the cache is gone before the work runs, the block is still called, with null.
        Json value = me ? me->objectForKey(key) : Json();
        if (block) dispatch_async(dispatch_get_main_queue(), [block, key, value] { block(key, value); });
    });
}

bool KeyValueCache::containsObjectForKey(const std::string& key) { return !recordForKey(key).is_null(); }

void KeyValueCache::removeObjectForKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    dropFromMemory(key);
    std::error_code ec;
    // The error code form keeps a missing file from throwing.
    std::filesystem::remove(pathForKey(key), ec);
}

void KeyValueCache::removeAllObjects() {
    std::lock_guard lock(mutex_);
    memory_.clear();
    uses_.clear();
    CacheFiles::clearFolder(folder_);
}

// The files stay, so the next read of a key loads it again.
void KeyValueCache::removeAllMemoryObjects() {
    std::lock_guard lock(mutex_);
    memory_.clear();
    uses_.clear();
}

uint64_t KeyValueCache::diskSize() const { return CacheFiles::folderSize(folder_); }
