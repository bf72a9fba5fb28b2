#pragma once
// The crash-reporting service's SDK: installed once with the app id, told the channel and the
// user id. Records every call; reports go nowhere.

#include <optional>
#include <string>

#include "platform/foundation/NSObject.h"

class CrashReportSDK : public NSObject {
public:
    static Ref<CrashReportSDK> shared();
    void setLogEnabled(bool enabled);
    void installWithAppId(const std::string& appId);
    void setBlockMonitorEnabled(bool enabled);
    void setChannel(const std::optional<std::string>& channel);
    void setUserId(const std::optional<std::string>& userId);

    bool logEnabled = false;
    bool blockMonitorEnabled = false;
    std::optional<std::string> appId, channel, userId;
};
