#include "foundation/common/detail/AssociatedValues.h"

#include <mutex>

namespace detail {
namespace {
struct Entry {
    Weak<NSObject> owner;
    std::map<std::string, std::shared_ptr<void>> values;
};

std::mutex& lock() {
    static std::mutex m;
    return m;
}
std::map<const NSObject*, Entry>& table() {
    static std::map<const NSObject*, Entry> t;
    return t;
}

// Drops the entries of objects that are gone. The dropped values are released after the
// lock is let go, since releasing one may run code that attaches values again.
std::vector<Entry> purgeLocked() {
    std::vector<Entry> dead;
    auto& t = table();
    for (auto it = t.begin(); it != t.end();) {
        if (it->second.owner.expired()) {
            dead.push_back(std::move(it->second));
            it = t.erase(it);
        } else {
            ++it;
        }
    }
    return dead;
}

// The entry of a live owner; a stale entry left by an earlier object at the same address
// is not taken for it.
Entry* entryLocked(const Ref<NSObject>& owner, bool create) {
    auto& t = table();
    auto it = t.find(owner.get());
    if (it != t.end() && it->second.owner.lock() == owner) return &it->second;
    if (!create) return nullptr;
    Entry& e = t[owner.get()];
    e.owner = owner;
    e.values.clear();
    return &e;
}
}  // namespace

void setAssociatedValue(const Ref<NSObject>& owner, const std::string& key, std::shared_ptr<void> value) {
    if (!owner) return;
    std::vector<Entry> dead;
    std::shared_ptr<void> previous;
    {
        std::lock_guard<std::mutex> guard(lock());
        dead = purgeLocked();
        Entry* e = entryLocked(owner, true);
        auto& slot = e->values[key];
        previous = std::move(slot);
        if (value) slot = std::move(value);
        else e->values.erase(key);
    }
}

std::shared_ptr<void> associatedValue(const Ref<NSObject>& owner, const std::string& key) {
    if (!owner) return nullptr;
    std::vector<Entry> dead;
    std::lock_guard<std::mutex> guard(lock());
    dead = purgeLocked();
    Entry* e = entryLocked(owner, false);
    if (!e) return nullptr;
    auto it = e->values.find(key);
    return it == e->values.end() ? nullptr : it->second;
}

void removeAssociatedValues(const Ref<NSObject>& owner) {
    if (!owner) return;
    std::vector<Entry> dead;
    std::map<std::string, std::shared_ptr<void>> removed;
    {
        std::lock_guard<std::mutex> guard(lock());
        dead = purgeLocked();
        if (Entry* e = entryLocked(owner, false)) removed.swap(e->values);
    }
}

}  // namespace detail
