#pragma once
// The pay library's two small persistent stores: a dictionary (Documents/VXPDictionarySave/
// <cacheKey>) and a list (Documents/VXPListSave/<cacheKey>) of JSON values. Every change
// writes the whole store as one JSON file, replaced by write-then-rename; a missing or damaged
// file reads as empty. On the real clock the write waits for the disk on a queue of its own, in
// order; a store of the same key made meanwhile reads the change, and what is on its way at exit
// is written then.

#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"

class VXPDictionarySaveModel : public NSObject {
public:
    explicit VXPDictionarySaveModel(std::string cacheKey);
    static Ref<VXPDictionarySaveModel> dictionarySaveWithCacheKey(const std::string& cacheKey) {
        return make<VXPDictionarySaveModel>(cacheKey);
    }
    const std::string cacheKey;

    // An empty key does nothing; a null object removes the key.
    void setObject(const Json& object, const std::string& key);
    void removeObjectForKey(const std::string& key);
    void addEntriesFromDictionary(const Json& dictionary);
    void removeObjectsForKeys(const std::vector<std::string>& keys);
    void removeAllObjects();
    std::optional<Json> objectForKey(const std::string& key);
    size_t count();

private:
    Json& dic();
    void save();
    std::optional<Json> dic_;
};

class VXPListSaveModel : public NSObject {
public:
    explicit VXPListSaveModel(std::string cacheKey);
    static Ref<VXPListSaveModel> listSaveWithCacheKey(const std::string& cacheKey) { return make<VXPListSaveModel>(cacheKey); }
    const std::string cacheKey;

    void addObject(const Json& object);
    void addObjects(const std::vector<Json>& objects);
    // Removes every equal element.
    void removeObject(const Json& object);
    void removeObjects(const std::vector<Json>& objects);
    void removeAllObjects();
    // Nothing at or beyond the end.
    std::optional<Json> objectAtIndex(size_t index);
    // Only when an equal element is there: every one removed, the object appended once.
    void moveObjectToLastWithObject(const Json& object);
    size_t count();

private:
    Json& list();
    void save();
    std::optional<Json> list_;
};
