#pragma once
// The shared memory-and-disk key-value cache: Json values and archived objects (NSCoding) by
// text key, kept in memory and in Library/Caches/KeyValueCache so they survive restarts.
// Synchronous calls run on the caller's thread; the block forms answer on the main queue.
// Memory keeps at most kMemoryRecords records, the least recently used going first (the disk
// still has them); the disk keeps one small file per key the client names.
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/coding/NSKeyedArchiver.h"
#include "platform/foundation/coding/NSKeyedUnarchiver.h"

class KeyValueCache : public NSObject {
public:
    static Ref<KeyValueCache> sharedCache();
    KeyValueCache();
    static constexpr size_t kMemoryRecords = 256;

    void setObject(const Json& object, const std::string& key);
    // Null when absent.
    Json objectForKey(const std::string& key);
    void objectForKey(const std::string& key, std::function<void(const std::string& key, const Json& object)> block);
    bool containsObjectForKey(const std::string& key);
    // Archived objects: false when the object cannot be archived (nothing is stored then).
    bool setArchivedObject(const Ref<NSObject>& object, const std::string& key);
    template <class T> bool setArchivedObjects(const std::vector<Ref<T>>& objects, const std::string& key) {
        auto data = NSKeyedArchiver::archivedDataWithRootObject(objects);
        return data && setArchive(*data, key);
    }
    // Made anew from the archive; none when absent or not an archive of known classes.
    Ref<NSObject> archivedObjectForKey(const std::string& key);
    template <class T> std::optional<std::vector<Ref<T>>> archivedArrayForKey(const std::string& key) {
        auto data = archiveForKey(key);
        if (!data) return std::nullopt;
        return NSKeyedUnarchiver::unarchiveArrayWithData<T>(*data);
    }
    void removeObjectForKey(const std::string& key);
    void removeAllObjects();
    void removeAllMemoryObjects();
    uint64_t diskSize() const;
    std::string diskPath() const { return folder_; }

private:
    bool setArchive(const Bytes& archive, const std::string& key);
    std::optional<Bytes> archiveForKey(const std::string& key);
    // The stored record {"key", "value"} or {"key", "archive"}; null when absent.
    Json recordForKey(const std::string& key);
    void store(const std::string& key, Json record);
    std::string pathForKey(const std::string& key) const;
    // Under mutex_.
    void keepInMemory(const std::string& key, const Json& record);
    void dropFromMemory(const std::string& key);
    std::string folder_;
    std::mutex mutex_;
    std::map<std::string, std::pair<Json, std::list<std::string>::iterator>> memory_;  // records
    std::list<std::string> uses_;                                                      // most recently used first
    dispatch_queue_t queue_;
};
