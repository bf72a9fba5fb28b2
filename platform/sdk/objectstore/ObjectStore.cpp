#include "platform/sdk/objectstore/ObjectStore.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>

#include "platform/foundation/NSLog.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/sdk/journal/SDKJournal.h"

namespace {
// One queue for the process, made with the first stack; what is queued when the process ends is
// written first.
const dispatch_queue_t& storeQueue() {
    static const auto* queue = new dispatch_queue_t(dispatch_queue_create_lasting("ObjectStore"));
    return *queue;
}
}  // namespace

Ref<ObjectStore> ObjectStore::shared() { return Singletons::shared<ObjectStore>(); }

ObjectStore::~ObjectStore() {
    // The work asked of this stack runs before it goes.
    dispatch_sync(storeQueue(), [this] { db_.reset(); });
}

bool ObjectStore::setupAutoMigratingStackWithSQLiteStoreNamed(const std::string& name) {
    SDKJournal::shared()->record("objectstore", "setup");
    // A store name is a file name, never a path.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") return false;
    auto dirs = NSSearchPathForDirectoriesInDomains(NSApplicationSupportDirectory, NSUserDomainMask, true);
    if (dirs.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(dirs.front(), ec);
    std::string path = NSStringByAppendingPathComponent(dirs.front(), name);
    bool opened = false;
    // Opening the file is quick; what reads and writes it (the journal's switch) is queued.
    performAndWait([&](SQLite::Database*) {
        try {
            db_ = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            path_ = path;
            opened = true;
        } catch (const std::exception& e) {
            NSLog("object store {}: {}", name, e.what());
            db_.reset();
        }
    });
    if (!opened) return false;
    perform([name](SQLite::Database* db) {
        if (!db) return;
        try {
            // A write-ahead log, as the platform's stores keep: a save is one append, and a killed
            // process loses no saved row (only a power loss could).
            db->setBusyTimeout(5000);
            db->exec("PRAGMA journal_mode=WAL");
            db->exec("PRAGMA synchronous=NORMAL");
        } catch (const std::exception& e) {
            NSLog("object store {}: {}", name, e.what());
        }
    });
    return true;
}

void ObjectStore::cleanUp() {
    SDKJournal::shared()->record("objectstore", "cleanUp");
    performAndWait([this](SQLite::Database*) { db_.reset(); });
}

void ObjectStore::perform(Work work) {
    dispatch_async(storeQueue(), [this, work = std::move(work)] {
        std::lock_guard lock(using_);
        work(db_.get());
    });
}

void ObjectStore::performAndWait(const Work& work) {
    // With nothing queued or running, the caller runs it at once: a screen's lookups (one a cell)
    // cost no trip to the queue's thread, which a loaded host may be slow to wake.
    if (storeQueue()->pendingBlockCount() == 0) {
        std::lock_guard lock(using_);
        return work(db_.get());
    }
    dispatch_sync(storeQueue(), [this, &work] {
        std::lock_guard lock(using_);
        work(db_.get());
    });
}
