#include "platform/sdk/analytics/AnalyticsSDK.h"

#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSUUID.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/sdk/journal/SDKJournal.h"

Ref<AnalyticsSDK> AnalyticsSDK::shared() { return Singletons::shared<AnalyticsSDK>(); }

void AnalyticsSDK::startWithAppKey(const std::string& appKey, int reportPolicy, const std::string& channel) {
    started_ = true;
    appKey_ = appKey;
    reportPolicy_ = reportPolicy;
    channel_ = channel;
    record("startWithAppKey");
}

void AnalyticsSDK::updateOnlineConfig() {
    onlineParams_ = serviceParams_;
    record("updateOnlineConfig");
}

std::optional<std::string> AnalyticsSDK::getConfigParams(const std::string& key) const {
    auto it = onlineParams_.find(key);
    if (it == onlineParams_.end()) return std::nullopt;
    return it->second;
}

void AnalyticsSDK::checkUpdate(const Weak<NSObject>& receiver, UpdateCallback callback) {
    record("checkUpdate");
    if (!updateAnswer_ || !callback) return;
    Json answer = *updateAnswer_;
    dispatch_async(dispatch_get_main_queue(), [receiver, callback = std::move(callback), answer] {
        if (receiver.lock()) callback(answer);
    });
}

void AnalyticsSDK::event(const std::string& eventId, const Json& attributes) {
    events_.push_back({eventId, attributes, std::nullopt, false, std::nullopt});
    record("event");
}

void AnalyticsSDK::event(const std::string& eventId, const std::string& label) {
    events_.push_back({eventId, Json::object(), label, false, std::nullopt});
    record("event");
}

void AnalyticsSDK::beginTimed(const std::string& eventId, const std::optional<std::string>& label) {
    // A second begin restarts the measure, as a stopwatch would.
    timedStarts_[{eventId, label}] = PlatformClock::now();
    record("beginEvent");
}

void AnalyticsSDK::endTimed(const std::string& eventId, const std::optional<std::string>& label) {
    Event e{eventId, Json::object(), label, true, std::nullopt};
    if (auto it = timedStarts_.find({eventId, label}); it != timedStarts_.end()) {
        e.duration = PlatformClock::now() - it->second;
        timedStarts_.erase(it);
    }
    events_.push_back(std::move(e));
    record("endEvent");
}

void AnalyticsSDK::beginLogPageView(const std::string& page) {
    pageViews_.push_back("begin:" + page);
    record("beginLogPageView");
}

void AnalyticsSDK::endLogPageView(const std::string& page) {
    pageViews_.push_back("end:" + page);
    record("endLogPageView");
}

const std::string& AnalyticsSDK::deviceId() {
    if (deviceId_.empty()) deviceId_ = NSUUID::UUID().UUIDString();
    return deviceId_;
}

void AnalyticsSDK::setServiceParam(const std::string& key, std::optional<std::string> value) {
    if (value) serviceParams_[key] = *value;
    else serviceParams_.erase(key);
}

void AnalyticsSDK::record(const std::string& call) {
    calls_.push_back(call);
    SDKJournal::shared()->record("analytics", call);
}
