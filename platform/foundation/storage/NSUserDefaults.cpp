#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/coding/JsonReader.h"

#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <vector>

#include "platform/foundation/NSData.h"
#include "platform/foundation/storage/NSFileManager.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/coding/NSPropertyListSerialization.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/foundation/storage/WriteBehindFile.h"

namespace {
// The writes at the end of a turn wait for the disk (its fsync took up to 400 ms on a loaded
// host): on the real clock a queue of their own takes them off the main thread. The manual
// clock (tests) writes them in the turn, so what a test reads after the turn is there.
dispatch_queue_t defaultsWriteQueue() {
    static dispatch_queue_t queue = dispatch_queue_create("NSUserDefaults.write");
    return queue;
}
}  // namespace

struct NSUserDefaults::Store {
    std::mutex mutex;
    Json values = Json::object();
    Json registered = Json::object();
    bool dirty = false;  // values the file does not hold yet
    std::shared_ptr<WriteBehindFile> file = std::make_shared<WriteBehindFile>();

    ~Store() {
        std::lock_guard lock(mutex);
        if (dirty) handOver();
        file->flush();
    }

    // The write a change posted to the main loop: off the main thread on the real clock.
    void writePending() {
        {
            std::lock_guard lock(mutex);
            if (!dirty) return;
            handOver();
        }
        writeOffTheCaller();
    }

    // synchronize(): what is not written yet (or failed last time) goes to the file, on the
    // real clock by the write queue, as the platform's defaults hand their changes to a process
    // of their own: a caller never waits for the disk (two waits for its fsync held a tap for
    // half a second on a loaded host). Answers how the last write ended.
    bool synchronize() {
        {
            std::lock_guard lock(mutex);
            if (dirty || !file->ok()) handOver();
        }
        writeOffTheCaller();
        return file->ok();
    }

    // What is not written yet, written now on the calling thread (the last instance, exit).
    void writeNow() {
        {
            std::lock_guard lock(mutex);
            if (dirty || !file->ok()) handOver();
        }
        file->flush();
    }

    void writeOffTheCaller() {
        dispatch_disk_write(defaultsWriteQueue(), [file = file] { file->flush(); });
    }

    // Called with the mutex held: the values as the file's next text.
    void handOver() {
        dirty = false;
        file->handOver(values.dump(2));
    }
};

namespace {
std::mutex registryMutex;
std::map<std::string, std::weak_ptr<void>>& defaultsStores() {
    static auto* stores = new std::map<std::string, std::weak_ptr<void>>;
    return *stores;
}

// Whether setting `value` over `stored` leaves the file as it is: the same scalar of the same
// type. A whole number read back from the file is unsigned when it is not negative, and written
// as the same text as the signed one a setter passes, so the two are compared by sign and size.
bool sameStoredScalar(const Json& stored, const Json& value) {
    if (stored.is_structured() || value.is_structured()) return false;
    if (stored.is_number_integer() && value.is_number_integer()) {
        auto signAndSize = [](const Json& n) -> std::pair<bool, uint64_t> {
            if (n.is_number_unsigned()) return {false, n.get<uint64_t>()};
            const int64_t v = n.get<int64_t>();
            return {v < 0, v < 0 ? uint64_t(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v)};
        };
        return signAndSize(stored) == signAndSize(value);
    }
    return stored.type() == value.type() && stored == value;
}

std::string standardSuiteName() {
    std::string name = Settings::shared()->string("bundle.identifier");
    return name.empty() ? std::string("standard") : name;
}
}  // namespace

NSUserDefaults::NSUserDefaults() : NSUserDefaults(std::string()) {}

NSUserDefaults::NSUserDefaults(const std::string& suiteName) : suiteName_(suiteName.empty() ? standardSuiteName() : suiteName) {
    std::string path = NSHomeDirectory() + "/Library/Preferences/" + NSFileNameFromText(suiteName_) + ".json";
    std::lock_guard lock(registryMutex);
    auto& stores = defaultsStores();
    if (auto existing = std::static_pointer_cast<Store>(stores[path].lock())) {
        store_ = existing;
        return;
    }
    store_ = std::make_shared<Store>();
    store_->file->path = path;
    if (auto text = NSStringWithContentsOfFile(path)) {
        Json parsed = jsonParse(*text);
        if (parsed.is_object()) store_->values = std::move(parsed);
        else NSLog("NSUserDefaults: {} is no JSON object, starting empty", path);
    }
    stores[path] = store_;
    static const bool atExit = std::atexit(synchronizeAll) == 0;
    (void)atExit;
    for (auto it = stores.begin(); it != stores.end();) it = it->second.expired() ? stores.erase(it) : std::next(it);
}

Ref<NSUserDefaults> NSUserDefaults::standardUserDefaults() { return Singletons::shared<NSUserDefaults>(); }

std::string NSUserDefaults::filePath() const { return store_->file->path; }

Json NSUserDefaults::objectForKey(const std::string& key) const {
    std::lock_guard lock(store_->mutex);
    if (auto it = store_->values.find(key); it != store_->values.end()) return *it;
    if (auto it = store_->registered.find(key); it != store_->registered.end()) return *it;
    return nullptr;
}

bool NSUserDefaults::boolForKey(const std::string& key) const { return jsonAsBool(objectForKey(key)).value_or(false); }
long NSUserDefaults::integerForKey(const std::string& key) const { return jsonAsLong(objectForKey(key)).value_or(0); }
double NSUserDefaults::doubleForKey(const std::string& key) const { return jsonAsDouble(objectForKey(key)).value_or(0); }
std::optional<std::string> NSUserDefaults::stringForKey(const std::string& key) const {
    Json value = objectForKey(key);
    if (value.is_boolean()) return std::nullopt;
    return jsonAsText(value);
}
std::optional<Bytes> NSUserDefaults::dataForKey(const std::string& key) const {
    return NSPropertyListSerialization::dataFromJson(objectForKey(key));
}
std::optional<NSDate> NSUserDefaults::dateForKey(const std::string& key) const {
    return NSPropertyListSerialization::dateFromJson(objectForKey(key));
}

void NSUserDefaults::setObject(const Json& value, const std::string& key) {
    std::lock_guard lock(store_->mutex);
    bool removing = value.is_null() || value.is_discarded();
    auto it = store_->values.find(key);
    // A call that changes nothing leaves the file alone: it already holds that value (the launch
    // clears a dozen keys that are mostly absent, and each write waits for the disk).
    if (store_->file->ok()) {
        if (removing && it == store_->values.end()) return;
        if (!removing && it != store_->values.end() && sameStoredScalar(*it, value)) return;
    }
    if (removing) store_->values.erase(key);
    else store_->values[key] = value;
    // Written once at the end of this turn of the main loop, with every other change of the
    // turn: a launch sets a dozen keys, and each write waits for the disk. Every change posts
    // its write, so one dropped with a loop's reset leaves none unwritten; the first writes.
    store_->dirty = true;
    std::weak_ptr<Store> weak = store_;
    NSRunLoop::mainRunLoop()->perform([weak] {
        if (auto store = weak.lock()) store->writePending();
    });
}

void NSUserDefaults::synchronizeAll() {
    std::vector<std::shared_ptr<Store>> live;
    {
        std::lock_guard lock(registryMutex);
        for (auto& [path, store] : defaultsStores())
            if (auto s = std::static_pointer_cast<Store>(store.lock())) live.push_back(std::move(s));
    }
    for (auto& s : live) s->writeNow();
}

void NSUserDefaults::setBool(bool value, const std::string& key) { setObject(value, key); }
void NSUserDefaults::setInteger(long value, const std::string& key) { setObject(value, key); }
void NSUserDefaults::setDouble(double value, const std::string& key) { setObject(value, key); }
void NSUserDefaults::setString(const std::string& value, const std::string& key) { setObject(value, key); }
void NSUserDefaults::setData(const Bytes& value, const std::string& key) {
    setObject(NSPropertyListSerialization::jsonFromData(value), key);
}
void NSUserDefaults::setDate(const NSDate& value, const std::string& key) {
    setObject(NSPropertyListSerialization::jsonFromDate(value), key);
}
void NSUserDefaults::removeObjectForKey(const std::string& key) { setObject(nullptr, key); }

void NSUserDefaults::registerDefaults(const Json& defaults) {
    if (!defaults.is_object()) return;
    std::lock_guard lock(store_->mutex);
    for (const auto& [key, value] : defaults.items()) store_->registered[key] = value;
}

Json NSUserDefaults::dictionaryRepresentation() const {
    std::lock_guard lock(store_->mutex);
    Json all = store_->registered;
    for (const auto& [key, value] : store_->values.items()) all[key] = value;
    return all;
}

bool NSUserDefaults::synchronize() { return store_->synchronize(); }
