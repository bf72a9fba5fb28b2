#pragma once
// The identity cache of one DAO: the records it loaded or wrote since the service started,
// by key, under a plain (non-recursive) lock.
//
// Records are shared by the five service queues and the main thread, so the cache never
// hands out the object it keeps: a record goes in as a copy and comes out as a copy. The
// kept snapshot is never changed, only replaced whole under the lock; a caller changes its
// own copy and writes it back through the DAO.

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <variant>

#include "platform/foundation/NSObject.h"

using IdentityKey = std::variant<long, std::string>;

template <class T> class IdentityScope {
public:
    using Snapshot = std::shared_ptr<const T>;

    void lock() { mutex_.lock(); }
    void unlock() { mutex_.unlock(); }

    Ref<T> objectByKey(const IdentityKey& key, bool takeLock) {
        Guard g(*this, takeLock);
        auto it = dictionary_.find(key);
        return it == dictionary_.end() ? nullptr : it->second->copy();
    }
    // A copy of the first record the predicate accepts; the predicate sees the kept
    // snapshot and must not keep it.
    Ref<T> objectByCondition(const std::function<bool(const IdentityKey&, const T&)>& predicate, bool takeLock) {
        Guard g(*this, takeLock);
        if (!predicate) return nullptr;
        for (const auto& [k, v] : dictionary_)
            if (predicate(k, *v)) return v->copy();
        return nullptr;
    }
    // Keeps a copy of `object` under the key; returns the snapshot it replaced (null when none).
    Snapshot appendObject(const Ref<T>& object, const IdentityKey& key, bool takeLock) {
        Guard g(*this, takeLock);
        Snapshot kept = object->copy();
        auto& slot = dictionary_[key];
        std::swap(slot, kept);
        return kept;
    }
    // Puts back a snapshot that `appendObject` returned (null removes the entry).
    void restore(const IdentityKey& key, const Snapshot& snapshot, bool takeLock) {
        Guard g(*this, takeLock);
        if (snapshot) dictionary_[key] = snapshot;
        else dictionary_.erase(key);
    }
    void removeObjectForKey(const IdentityKey& key, bool takeLock) {
        Guard g(*this, takeLock);
        dictionary_.erase(key);
    }
    void clear() {
        std::lock_guard<std::mutex> l(mutex_);
        dictionary_.clear();
    }
    size_t count() {
        std::lock_guard<std::mutex> l(mutex_);
        return dictionary_.size();
    }

private:
    struct Guard {
        Guard(IdentityScope& s, bool take) : s(s), take(take) {
            if (take) s.mutex_.lock();
        }
        ~Guard() {
            if (take) s.mutex_.unlock();
        }
        IdentityScope& s;
        bool take;
    };
    std::mutex mutex_;
    std::map<IdentityKey, Snapshot> dictionary_;
};
