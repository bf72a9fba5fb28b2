#pragma once
// The analytics service's SDK. It is started with an app key, a report policy and a channel,
// takes the app version, serves on-line parameters by key, records events and page views and
// answers an update check asynchronously on the main queue. Events are counted (with
// attributes or a label) or timed: a begin and an end of the same id and label, measured on
// the platform clock; an end with no begin is recorded without a duration. The service side is scripted:
// a test (or the demo) sets the on-line parameters the next refresh brings and the update
// answer. Every call is recorded.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"

class AnalyticsSDK : public NSObject {
public:
    static Ref<AnalyticsSDK> shared();

    // Start-up.
    void startWithAppKey(const std::string& appKey, int reportPolicy, const std::string& channel);
    void setCrashReportEnabled(bool enabled) {
        crashReportEnabled_ = enabled;
        record("setCrashReportEnabled");
    }
    void setAppVersion(const std::string& version) {
        appVersion_ = version;
        record("setAppVersion");
    }
    bool isStarted() const { return started_; }
    const std::string& appKey() const { return appKey_; }
    int reportPolicy() const { return reportPolicy_; }
    const std::string& channel() const { return channel_; }
    bool crashReportEnabled() const { return crashReportEnabled_; }
    const std::string& appVersion() const { return appVersion_; }

    // On-line configuration: a refresh takes over what the service holds.
    void updateOnlineConfig();
    std::optional<std::string> getConfigParams(const std::string& key) const;

    // Update check: the answer (a dictionary with at least "update", "path", "version" and
    // "update_log") reaches the callback later on the main queue; no answer when the service
    // has none scripted. The receiver is held weakly: a receiver gone by then gets nothing.
    using UpdateCallback = std::function<void(const Json& answer)>;
    void checkUpdate(const Weak<NSObject>& receiver, UpdateCallback callback);

    // Events and page views.
    void event(const std::string& eventId, const Json& attributes = Json::object());
    void event(const std::string& eventId, const std::string& label);
    // A null label is no label.
    void event(const std::string& eventId, const char* label) { label ? event(eventId, std::string(label)) : event(eventId); }
    void beginEvent(const std::string& eventId) { beginTimed(eventId, std::nullopt); }
    void beginEvent(const std::string& eventId, const std::string& label) { beginTimed(eventId, label); }
    void endEvent(const std::string& eventId) { endTimed(eventId, std::nullopt); }
    void endEvent(const std::string& eventId, const std::string& label) { endTimed(eventId, label); }
    void beginLogPageView(const std::string& page);
    void endLogPageView(const std::string& page);
    struct Event {
        std::string eventId;
        Json attributes;
        std::optional<std::string> label;
        // Timed events only: seconds from the begin, or none for an end without a begin.
        bool timed = false;
        std::optional<double> duration;
    };
    const std::vector<Event>& events() const { return events_; }
    const std::vector<std::string>& pageViews() const { return pageViews_; }  // "begin:X" / "end:X"

    // A stable device id for this installation, made on first use.
    const std::string& deviceId();

    // The recorded calls by name, in order.
    const std::vector<std::string>& calls() const { return calls_; }

    // The scripted service.
    void setServiceParam(const std::string& key, std::optional<std::string> value);
    void setUpdateAnswer(std::optional<Json> answer) { updateAnswer_ = std::move(answer); }

private:
    void record(const std::string& call);
    void beginTimed(const std::string& eventId, const std::optional<std::string>& label);
    void endTimed(const std::string& eventId, const std::optional<std::string>& label);

    bool started_ = false;
    std::string appKey_, channel_, appVersion_, deviceId_;
    int reportPolicy_ = 0;
    bool crashReportEnabled_ = true;
    std::map<std::string, std::string> serviceParams_, onlineParams_;
    std::optional<Json> updateAnswer_;
    std::vector<Event> events_;
    // Begun timed events by (id, label), with their start time.
    std::map<std::pair<std::string, std::optional<std::string>>, double> timedStarts_;
    std::vector<std::string> pageViews_, calls_;
};
