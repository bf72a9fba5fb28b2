#include "platform/sdk/crash/CrashReportSDK.h"

#include "platform/sdk/journal/SDKJournal.h"

namespace {
void note(const char* call) { SDKJournal::shared()->record("crash", call); }
}  // namespace

Ref<CrashReportSDK> CrashReportSDK::shared() { return Singletons::shared<CrashReportSDK>(); }
void CrashReportSDK::setLogEnabled(bool enabled) { logEnabled = enabled, note("setLogEnabled"); }
void CrashReportSDK::installWithAppId(const std::string& id) { appId = id, note("installWithAppId"); }
void CrashReportSDK::setBlockMonitorEnabled(bool enabled) { blockMonitorEnabled = enabled, note("setBlockMonitorEnabled"); }
void CrashReportSDK::setChannel(const std::optional<std::string>& c) { channel = c, note("setChannel"); }
void CrashReportSDK::setUserId(const std::optional<std::string>& u) { userId = u, note("setUserId"); }
