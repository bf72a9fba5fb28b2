#pragma once
// The identity cache of one DAO: the records it loaded or wrote since the service started,
// by key, under a plain (non-recursive) lock.

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <variant>

#include "platform/foundation/NSObject.h"

using IdentityKey = std::variant<long, std::string>;

template <class T> class IdentityScope {
public:
    void lock() { mutex_.lock(); }
    void unlock() { mutex_.unlock(); }

    Ref<T> objectByKey(const IdentityKey& key, bool takeLock) {
        Guard g(*this, takeLock);
        auto it = dictionary_.find(key);
        return it == dictionary_.end() ? nullptr : it->second;
    }
    Ref<T> objectByCondition(const std::function<bool(const IdentityKey&, const Ref<T>&)>& predicate, bool takeLock) {
        Guard g(*this, takeLock);
        if (!predicate) return nullptr;
        auto snapshot = dictionary_;
        for (const auto& [k, v] : snapshot)
            if (predicate(k, v)) return v;
        return nullptr;
    }
    void appendObject(const Ref<T>& object, const IdentityKey& key, bool takeLock) {
        Guard g(*this, takeLock);
        dictionary_[key] = object;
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
    std::map<IdentityKey, Ref<T>> dictionary_;
};
