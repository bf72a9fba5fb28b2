#pragma once
// The request-statistics log: one tab-separated line per attempt in Caches/tmpLog.txt,
// rotated into Caches/VXCNLogStatisticsDir when it passes 2.5 MiB or was begun on another day.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/NSDate.h"
#include "platform/foundation/NSError.h"
#include "platform/foundation/NSObject.h"

class VXCNLogStatisticsModel : public NSObject {
public:
    VXCNLogStatisticsModel();
    static Ref<VXCNLogStatisticsModel> logStatisticsWithUrl(const std::string& url, int64_t duration,
                                                            const Ref<NSError>& error);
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
    bool writeLogWithModel(const Ref<VXCNLogStatisticsModel>& model);
    std::string currentWritePath() const;
    std::string txtFileNameFromCurrentDate() const;
    bool copyToUploadWithSourcePath(const std::string& path);

    // When this process began the current file; none until then.
    std::optional<NSDate> date;
};

class VXCNLogCacheManager {
public:
    static std::string logStatisticsDirPath();
    static std::optional<std::string> getLogStatisticsWithFileName(const std::string& name);
};
