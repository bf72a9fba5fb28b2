#pragma once
// The statistics store: "LogStat.db" in the Library folder, one table named after the record
// class, rows leave it only through a successful upload.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/statistics/VXLogMessage.h"
#include "platform/foundation/NSObject.h"

namespace SQLite {
class Database;
}
class VXCrashLog;

class VXLogPersistence : public NSObject {
public:
    static Ref<VXLogPersistence> shareInstance();

    // Refuses a record whose dictionary form cannot be serialised: stored, it would stall
    // every later batch.
    [[nodiscard]] bool addLogMessage(const Ref<VXLogMessage>& message);
    std::vector<Ref<VXLogMessage>> allMessages();
    unsigned long countForMessages();
    // The first n rows, oldest first, each with its row id.
    std::vector<Ref<VXLogMessage>> getMessages(unsigned long n);
    [[nodiscard]] bool removeMessages(const std::vector<Ref<VXLogMessage>>& messages);

    // Crash logs are not kept in this system.
    bool addCrashLog(const Ref<VXCrashLog>&) { return true; }
    bool removeCrashLogs(const std::vector<Ref<VXCrashLog>>&) { return true; }
    std::vector<Ref<VXCrashLog>> getCrashLogs(unsigned long) { return {}; }

    static std::string databasePath();

    VXLogPersistence();
    ~VXLogPersistence() override;

private:
    SQLite::Database& db();
    std::vector<Ref<VXLogMessage>> select(const std::string& sql, int64_t limit);

    std::mutex mutex_;
    std::unique_ptr<SQLite::Database> db_;
    struct TimeText;
    std::unique_ptr<TimeText> timeText_;
};
