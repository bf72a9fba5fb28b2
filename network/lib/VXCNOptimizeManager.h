#pragma once
// The network-acceleration set-up: the acceleration SDK is started once per process with the
// device identifier of the first configuration (later calls do nothing), activated again when
// the application enters the foreground and stopped when it terminates. The service's app id
// and key are the settings "network.acceleration.appId" / "network.acceleration.appKey".

#include <string>

#include "platform/foundation/NSObject.h"

class VXCNOptimizeConfiguration : public NSObject {
public:
    explicit VXCNOptimizeConfiguration(std::string deviceIdentifier) : deviceIdentifier(std::move(deviceIdentifier)) {}
    std::string deviceIdentifier;
};

class VXCNOptimizeManager : public NSObject {
public:
    static Ref<VXCNOptimizeManager> sharedInstance();
    ~VXCNOptimizeManager() override;
    void didInit() override;

    void enableOptimizeWithConfiguration(const Ref<VXCNOptimizeConfiguration>& configuration);
    bool isEnabled() const { return enabled_; }
    void registerConfiguration() {}

    void applicationWillEnterForeground();
    void applicationWillTerminate();

private:
    bool enabled_ = false;
};
