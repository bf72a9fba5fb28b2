#pragma once
// Push-open report: each opened push id goes to the server as an "open" event (policy 0), or
// is collected in "analysis/analy.plist" in the Caches folder (policy 1).

#include <functional>
#include <optional>
#include <string>

#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSObject.h"

class VXAnalysisTool : public NSObject {
public:
    static Ref<VXAnalysisTool> shareInstance();

    unsigned long reportPolicy = 0;
    std::optional<std::string> appkey;

    // The push-open endpoint (type, push id); the app's API client is set here at start-up.
    // Its reply is not used.
    using Reporter = std::function<void(const std::string& type, const std::string& cc)>;
    Reporter pushOpenReporter;

    static void startWithAppkey(const std::optional<std::string>& appkey, unsigned long reportPolicy);
    static void pushAnalysis(const std::optional<std::string>& pushId);

    // Writes one key of the property list on the tool's serial queue; reads see every write
    // queued before them, so two quick opens both stay.
    void saveDataToFileWithKey(const std::string& key, const Json& value);
    std::optional<Json> getValueFormFileWithKey(const std::string& key);
    void applicationDidFinishLaunching(const NSNotification&) {}

    static std::string plistPath();
    // The tool's file queue (a serial queue).
    dispatch_queue_t fileQueue();

    ~VXAnalysisTool() override;

private:
    dispatch_queue_t queue_;
};
