#pragma once
// The request-statistics log: one tab-separated line per attempt in Caches/tmpLog.txt,
// rotated into Caches/VXCNLogStatisticsDir when it passes 2.5 MiB or was begun on another day.
// Lines are kept in memory and appended through one open file at the end of the run loop's
// turn, on going to the background, before a rotation and at exit: a crash loses at most the
// lines of its own turn, and a request costs no file system call.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>

#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/NSError.h"
#include "platform/foundation/NSObject.h"

class VXCNLogStatisticsModel : public NSObject {
public:
    VXCNLogStatisticsModel();
    static Ref<VXCNLogStatisticsModel> logStatisticsWithUrl(const std::string& url, int64_t duration, const Ref<NSError>& error);
    std::string keyValueLogStr() const;

    std::string from = "m";
    std::optional<std::string> app;
    std::optional<std::string> userId;
    int64_t userRole = 0;
    int64_t time = 0;
    std::string type = "network";
    std::string os = "iOS";
    std::string version;
    std::string deviceId;
    std::string net;
    int64_t duration = 0;
    std::string url;
    int64_t code = 200;
    std::string reason;
};

class VXCNLogStatisticsUtil : public NSObject {
public:
    static Ref<VXCNLogStatisticsUtil> sharedInstance();
    ~VXCNLogStatisticsUtil() override;
    void didInit() override;
    bool writeLogWithModel(const Ref<VXCNLogStatisticsModel>& model);
    std::string currentWritePath() const;
    std::string txtFileNameFromCurrentDate() const;
    bool copyToUploadWithSourcePath(const std::string& path);
    // Appends the lines written so far to the file.
    void flush();

    // When this process began the current file; none until then.
    std::optional<NSDate> date;

private:
    bool openLocked(const std::string& path);
    void flushLocked();
    void closeLocked();
    bool dateIsTodayLocked();

    std::mutex mutex_;
    FILE* file_ = nullptr;
    std::string openPath_;
    std::string pending_;
    int64_t fileBytes_ = 0;  // in the file and pending
    bool flushQueued_ = false;
    // The day `date` falls on, [start, end) in seconds since 1970, for the date it was worked
    // out for: a calendar's answer each write cost a request more than the write itself.
    double dayFor_ = NAN, dayStart_ = 0, dayEnd_ = 0;
};

class VXCNLogCacheManager {
public:
    static std::string logStatisticsDirPath();
    static std::optional<std::string> getLogStatisticsWithFileName(const std::string& name);
};
