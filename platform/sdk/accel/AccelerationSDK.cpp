#include "platform/sdk/accel/AccelerationSDK.h"

#include "platform/sdk/journal/SDKJournal.h"

Ref<AccelerationSDK> AccelerationSDK::shared() { return Singletons::shared<AccelerationSDK>(); }

void AccelerationSDK::startWithDeviceIdentifier(const std::string& id) { startWithDeviceIdentifier(id, "", ""); }

void AccelerationSDK::startWithDeviceIdentifier(const std::string& id, const std::string& appId, const std::string& appKey) {
    starts.push_back(id);
    calls.push_back("start");
    appId_ = appId;
    appKey_ = appKey;
    running_ = true;
    SDKJournal::shared()->record("accel", "startWithDeviceIdentifier");
}

void AccelerationSDK::activate() {
    calls.push_back("activate");
    running_ = true;
    SDKJournal::shared()->record("accel", "activate");
}

void AccelerationSDK::stop() {
    calls.push_back("stop");
    running_ = false;
    SDKJournal::shared()->record("accel", "stop");
}
