#include "platform/sdk/objectstore/ObjectStore.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>

#include "platform/foundation/NSLog.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/sdk/journal/SDKJournal.h"

Ref<ObjectStore> ObjectStore::shared() { return Singletons::shared<ObjectStore>(); }

ObjectStore::~ObjectStore() = default;

bool ObjectStore::setupAutoMigratingStackWithSQLiteStoreNamed(const std::string& name) {
    SDKJournal::shared()->record("objectstore", "setup");
    // A store name is a file name, never a path.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") return false;
    auto dirs = NSSearchPathForDirectoriesInDomains(NSApplicationSupportDirectory, NSUserDomainMask, true);
    if (dirs.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(dirs.front(), ec);
    std::string path = NSStringByAppendingPathComponent(dirs.front(), name);
    try {
        db_ = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        path_ = path;
        return true;
    } catch (const std::exception& e) {
        NSLog("object store {}: {}", name, e.what());
        db_.reset();
        return false;
    }
}

void ObjectStore::cleanUp() {
    SDKJournal::shared()->record("objectstore", "cleanUp");
    db_.reset();
}
