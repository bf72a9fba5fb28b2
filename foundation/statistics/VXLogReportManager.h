#pragma once
// The statistics uploader: stores every record on the serial queue "LogReport" and sends the
// stored ones in encrypted batches over Wi-Fi only, one request at a time, on a timer, on
// entering the background, on Wi-Fi right after launch and, by the report policy, when enough
// records are stored. Rows are deleted only after the server accepted their batch.

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "foundation/statistics/VXLogMessage.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSObject.h"

class NSTimer;

// The network status the uploader acts on: -1 undetermined, 0 not reachable, 1 cellular, 2 Wi-Fi.
class VXLogNetworkMonitor : public NSObject {
public:
    using Handler = std::function<void(long status)>;
    virtual long currentStatus() const = 0;
    // Starts watching; the handler runs on the main thread at each report.
    virtual void startMonitoring(Handler handler) = 0;
};

// Sends one batch body; the completion gets whether the server accepted it (2xx) and may run
// on any thread.
class VXLogUploader : public NSObject {
public:
    virtual void upload(const std::string& url, const std::string& body, std::function<void(bool accepted)> completion) = 0;
};

// The app's background-task service (begin with an expiry handler, end by id).
class VXLogBackgroundTasks : public NSObject {
public:
    virtual unsigned long beginBackgroundTask(std::function<void()> expirationHandler) = 0;
    virtual void endBackgroundTask(unsigned long taskId) = 0;
};

inline constexpr unsigned long VXLogInvalidBackgroundTask = 0;

class VXLogReportManager : public NSObject {
public:
    static Ref<VXLogReportManager> shareInstance();

    unsigned long reportPolicy = 1;
    unsigned long batchSize = 10;
    double reportTimeInterval = 300;
    std::atomic<bool> isReporting{false};
    long status = 0;
    std::atomic<unsigned long> backgroundTaskId{VXLogInvalidBackgroundTask};
    Ref<NSTimer> timer;
    Ref<VXLogNetworkMonitor> reachabilityManager;

    // The platform services the uploader uses; tests put their own in before startNotifier.
    Ref<VXLogUploader> uploader;
    Ref<VXLogBackgroundTasks> backgroundTasks;

    void startNotifier();
    void reportMessage(const Ref<VXLogMessage>& message);
    void triggerNextReportAsyn(bool force);
    // Runs on the "LogReport" queue under the upload lock.
    void triggerNextReport(bool force);
    void sendLogMsg(const std::vector<Ref<VXLogMessage>>& batch);
    void timerFired();
    void appDidFinishLaunchingNotification(const NSNotification&);
    void appDidEnterBackgroundNotification(const NSNotification&);
    // The network-status handler.
    void networkStatusChanged(long newStatus);

    // The upload body of a batch: a JSON array of Base64 texts of the encrypted records.
    static std::string batchBody(const std::vector<Ref<VXLogMessage>>& batch);
    static std::string endpointURL();
    static std::string aesKey();

    // The serial queue "LogReport" and the upload lock, made once.
    static dispatch_queue_t reportQueue();
    static dispatch_semaphore_t uploadLock();

    void didInit() override;
    ~VXLogReportManager() override;

private:
    void stop();
    bool launched_ = false;
};
