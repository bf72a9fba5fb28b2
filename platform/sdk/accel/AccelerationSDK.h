#pragma once
// The network-acceleration service's SDK: started once with the app's id and key and the device
// identifier, activated again when the app returns to the foreground, stopped when it ends.
// Records every call; it routes nothing.

#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"

class AccelerationSDK : public NSObject {
public:
    static Ref<AccelerationSDK> shared();
    void startWithDeviceIdentifier(const std::string& deviceIdentifier);
    void startWithDeviceIdentifier(const std::string& deviceIdentifier, const std::string& appId, const std::string& appKey);
    void activate();
    void stop();

    bool isRunning() const { return running_; }
    const std::string& appId() const { return appId_; }
    const std::string& appKey() const { return appKey_; }
    std::vector<std::string> starts;  // the identifiers of every start
    std::vector<std::string> calls;   // "start", "activate", "stop" in order

private:
    bool running_ = false;
    std::string appId_, appKey_;
};
