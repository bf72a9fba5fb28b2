#pragma once
// The object-store package's stack: one SQLite file under Library/Application Support, named
// by the caller, opened at set-up (made when missing) and closed at clean-up. The entities of
// the store are the callers' (the contacts and groups store); this is only the stack.
// Like a private-queue context, the stack has a queue of its own: every use of its database
// runs there, one at a time and in the order asked, so a read asked after a write sees it, and
// a save that waits for the disk never holds the caller.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/foundation/NSObject.h"

namespace SQLite {
class Database;
}

class ObjectStore : public NSObject {
public:
    // The database, or null when the stack is not open.
    using Work = std::function<void(SQLite::Database* db)>;

    static Ref<ObjectStore> shared();
    // setupAutoMigratingCoreDataStack with the store's file name; false when it cannot open.
    bool setupAutoMigratingStackWithSQLiteStoreNamed(const std::string& name);
    // Waits for the work asked before it, then closes.
    void cleanUp();
    bool isOpen() const { return db_ != nullptr; }
    std::optional<std::string> storePath() const { return path_; }
    // On the stack's queue only (inside perform or performAndWait).
    SQLite::Database* database() const { return db_.get(); }

    // Runs the work on the stack's queue after everything asked before it; returns at once.
    void perform(Work work);
    // The same, returning once it ran (on the caller's thread when nothing is queued).
    void performAndWait(const Work& work);
    ~ObjectStore() override;

private:
    // Held by whatever uses the database, on the queue or on a caller's thread.
    std::recursive_mutex using_;
    std::unique_ptr<SQLite::Database> db_;
    std::optional<std::string> path_;
};
