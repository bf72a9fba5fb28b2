#pragma once
// The statistics logger: click events and page views become records carrying the device,
// app, user and location facts, handed at once to the uploader. All operations are class
// operations on the main thread; one process-wide object holds the configuration and the
// page chain.

#include <optional>
#include <string>
#include <vector>

#include "foundation/statistics/VXLogMessage.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"

class VXLogStat : public NSObject {
public:
    static Ref<VXLogStat> shareInstance();

    std::optional<std::string> currentPageName;
    std::optional<std::string> currentPageType;
    unsigned long accessType = 0;  // 1 backward, else forward
    std::optional<std::string> UUID;
    unsigned long devMode = 0;
    std::optional<std::string> channel;
    unsigned long appType = 0;  // 0 student, 1 teacher, 2 organization
    std::optional<std::string> userID;
    std::optional<std::string> cityID;
    double latitude = 0, longitude = 0;

    // Configuration.
    static void setUUID(const std::optional<std::string>& uuid);
    static void setChannel(const std::optional<std::string>& channel);
    static void setAppType(unsigned long appType);
    static void setUserID(const std::optional<std::string>& userID);
    static void setCityID(const std::optional<std::string>& cityID);
    static void setLocation(double latitude, double longitude);
    static void setDevMode(unsigned long devMode);
    static void startNotifier();
    static void setReportPolicy(unsigned long policy);
    static void setBatchSize(unsigned long batchSize);
    static void setReportTimeInterval(double seconds);
    static void setCrashReportEnabled(bool enabled);
    static void setCrashMailEnabled(bool enabled);
    static void setMailToRecipients(const std::vector<std::string>& recipients);
    static void setRootViewController(const Ref<NSObject>& controller);

    // Click events.
    static void event(const std::string& name, const std::optional<Json>& attributes);
    static void event(const std::string& name, const std::optional<std::string>& tag, const std::optional<Json>& attributes);
    static void event(const std::string& name, const std::optional<std::string>& tag, const std::optional<std::string>& className,
                      const std::optional<Json>& attributes);
    static void populateMessageInfo(const Ref<VXLogMessage>& message);

    // Page views.
    static void beginLogPageView(const std::optional<std::string>& pageName);
    static void beginLogPageView(const std::optional<std::string>& pageName, const std::optional<std::string>& pageType,
                                 const std::optional<std::string>& sku);
    static void beginLogPageView(const std::optional<std::string>& pageName, const std::optional<std::string>& pageType,
                                 const std::optional<std::string>& sku, const std::optional<std::string>& pageUrl);
    static void endLogPageView(const std::optional<std::string>& pageName, unsigned long accessType);
    static void endLogPageView(const std::optional<std::string>& pageName, const std::optional<std::string>& pageType);
    static void endLogPageView(const std::optional<std::string>& pageName, const std::optional<std::string>& pageType,
                               unsigned long accessType);

    // Device facts.
    static std::string deviceModel();
    static std::string devicePlatform();
    static std::string device_os();
    static bool isSimulator();
    static bool isJailbroken();
};
