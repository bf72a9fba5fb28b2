#pragma once
// Crash-report configuration holders; crash reports go through the crash-reporting SDK, so
// these keep settings and do no work.

#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"

class VXCrashManager : public NSObject {
public:
    static Ref<VXCrashManager> shareInstance() { return Singletons::shared<VXCrashManager>(); }
    bool isReporting = false;
    std::vector<std::string> mailToRecipients;
    Weak<NSObject> rootViewController;
    void start() {}
    void setCrashReportEnabled(bool) {}
    void setCrashMailEnabled(bool) {}
};

class VXCrashLog : public NSObject {
public:
    std::string callstacks;
};
