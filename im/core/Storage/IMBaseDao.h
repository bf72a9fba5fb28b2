#pragma once
// The base of every data-access object: a weak link to its database and storage, and its
// identity cache.

#include <memory>

#include "im/core/Storage/IMDatabase.h"
#include "im/core/Storage/IdentityScope.h"

class VXIMStorage;

template <class T> class IMBaseDao : public NSObject {
public:
    IdentityScope<T>& identityScope() { return scope_; }
    std::shared_ptr<IMDatabase> dbHelper() const { return db_.lock(); }
    void setDbHelper(const std::shared_ptr<IMDatabase>& db) { db_ = db; }
    Ref<VXIMStorage> imStroage() const { return storage_.lock(); }
    void setImStroage(const Ref<VXIMStorage>& storage) { storage_ = storage; }

    // Inside a transaction of this DAO's database the cache takes the record back out when
    // the transaction rolls back: it never keeps what the file does not hold.
    void attachEntityKey(const IdentityKey& key, const Ref<T>& entity, bool takeLock) {
        auto previous = scope_.appendObject(entity, key, takeLock);
        auto db = dbHelper();
        if (!db || !db->inTransaction()) return;
        Weak<IMBaseDao<T>> weak = this->template weakSelf<IMBaseDao<T>>();
        db->onRollback([weak, key, previous] {
            if (auto me = weak.lock()) me->scope_.restore(key, previous, true);
        });
    }
    void detach(const IdentityKey& key, bool takeLock = true) { scope_.removeObjectForKey(key, takeLock); }
    void clear() { scope_.clear(); }

protected:
    IdentityScope<T> scope_;
    std::weak_ptr<IMDatabase> db_;
    Weak<VXIMStorage> storage_;
};
