#pragma once
// The object-store package's stack: one SQLite file under Library/Application Support, named
// by the caller, opened at set-up (made when missing) and closed at clean-up. The entities of
// the store are the callers' (the contacts and groups store); this is only the stack.

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/NSObject.h"

namespace SQLite {
class Database;
}

class ObjectStore : public NSObject {
public:
    static Ref<ObjectStore> shared();
    // setupAutoMigratingCoreDataStack with the store's file name; false when it cannot open.
    bool setupAutoMigratingStackWithSQLiteStoreNamed(const std::string& name);
    void cleanUp();
    bool isOpen() const { return db_ != nullptr; }
    std::optional<std::string> storePath() const { return path_; }
    SQLite::Database* database() const { return db_.get(); }
    ~ObjectStore() override;

private:
    std::unique_ptr<SQLite::Database> db_;
    std::optional<std::string> path_;
};
