#include "foundation/statistics/VXLogReportManager.h"

#include <cstdlib>

#include "foundation/statistics/NSData+AES128.h"
#include "foundation/statistics/VXLogPersistence.h"
#include "foundation/statistics/detail/PlatformServices.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/UIApplication.h"

namespace {
constexpr long kWiFi = 2;
}

Ref<VXLogReportManager> VXLogReportManager::shareInstance() { return Singletons::shared<VXLogReportManager>(); }

// The queue and its lock live for the whole process. At exit the queue's pending reports finish
// before the process's static objects go (the home path, the settings they read): the drain is
// registered when the queue is made, so it runs before anything constructed earlier is destroyed.
dispatch_queue_t VXLogReportManager::reportQueue() {
    static const dispatch_queue_t* queue = [] {
        auto* made = new dispatch_queue_t(dispatch_queue_create("LogReport", DISPATCH_QUEUE_SERIAL));
        std::atexit([] { dispatch_sync(*queue, [] {}); });
        return made;
    }();
    return *queue;
}

dispatch_semaphore_t VXLogReportManager::uploadLock() {
    static const auto* lock = new dispatch_semaphore_t(dispatch_semaphore_create(1));
    return *lock;
}

std::string VXLogReportManager::endpointURL() {
    return Settings::shared()->string("statistics.trackingHost") + "/batch_event.gif";
}
std::string VXLogReportManager::aesKey() { return Settings::shared()->string("statistics.aesKey"); }

void VXLogReportManager::didInit() {
    reachabilityManager = detail::makeNetworkMonitor();
    uploader = detail::makeUploader();
    backgroundTasks = detail::makeBackgroundTasks();
}

VXLogReportManager::~VXLogReportManager() {
    if (timer) timer->invalidate();
}

void VXLogReportManager::startNotifier() {
    VXLogPersistence::shareInstance();
    auto center = NSNotificationCenter::defaultCenter();
    auto me = self<VXLogReportManager>();
    center->removeObserver(this);
    center->addObserver(me, &VXLogReportManager::appDidFinishLaunchingNotification, UIApplicationDidFinishLaunchingNotification);
    center->addObserver(me, &VXLogReportManager::appDidEnterBackgroundNotification, UIApplicationDidEnterBackgroundNotification);
    if (timer) timer->invalidate();
    Weak<VXLogReportManager> weak = me;
    timer = NSTimer::scheduledTimerWithTimeInterval(reportTimeInterval, true, [weak](const Ref<NSTimer>&) {
        if (auto strong = weak.lock()) strong->timerFired();
    });
    if (reachabilityManager)
        reachabilityManager->startMonitoring([weak](long newStatus) {
            if (auto strong = weak.lock()) strong->networkStatusChanged(newStatus);
        });
}

void VXLogReportManager::networkStatusChanged(long newStatus) {
    if (newStatus != status) {
        status = newStatus;
        if (newStatus == kWiFi) triggerNextReportAsyn(launched_);
    }
    launched_ = false;
}

void VXLogReportManager::reportMessage(const Ref<VXLogMessage>& message) {
    if (!message) return;
    auto me = self<VXLogReportManager>();
    dispatch_async(reportQueue(), [me, message] {
        dispatch_semaphore_wait(uploadLock(), DISPATCH_TIME_FOREVER);
        if (!VXLogPersistence::shareInstance()->addLogMessage(message)) NSLog("statistics: a record was not stored");
        me->triggerNextReport(false);
        dispatch_semaphore_signal(uploadLock());
    });
}

void VXLogReportManager::triggerNextReportAsyn(bool force) {
    auto me = self<VXLogReportManager>();
    dispatch_async(reportQueue(), [me, force] {
        dispatch_semaphore_wait(uploadLock(), DISPATCH_TIME_FOREVER);
        me->triggerNextReport(force);
        dispatch_semaphore_signal(uploadLock());
    });
}

void VXLogReportManager::triggerNextReport(bool force) {
    if (isReporting.exchange(true)) return;
    auto store = VXLogPersistence::shareInstance();
    bool send = force || reportPolicy == 0 || (reportPolicy == 1 && store->countForMessages() >= batchSize);
    if (!send || !reachabilityManager || reachabilityManager->currentStatus() != kWiFi) return stop();
    auto batch = store->getMessages(batchSize);
    if (batch.empty()) return stop();
    sendLogMsg(batch);
}

void VXLogReportManager::stop() {
    isReporting = false;
    unsigned long task = backgroundTaskId.exchange(VXLogInvalidBackgroundTask);
    if (task != VXLogInvalidBackgroundTask && backgroundTasks) backgroundTasks->endBackgroundTask(task);
}

std::string VXLogReportManager::batchBody(const std::vector<Ref<VXLogMessage>>& batch) {
    Json items = Json::array();
    const std::string key = aesKey();
    for (const auto& m : batch) {
        std::string json;
        try {
            json = m->toDictionary().dump();
        } catch (const Json::exception&) {
            continue;  // refused when stored; kept out of the batch all the same
        }
        auto sealed = NSData_AES128::AES128EncryptWithKey(Bytes(json.begin(), json.end()), key);
        if (sealed) items.push_back(NSData_base64EncodedString(*sealed));
    }
    return items.dump();
}

void VXLogReportManager::sendLogMsg(const std::vector<Ref<VXLogMessage>>& batch) {
    auto me = self<VXLogReportManager>();
    if (!uploader) return stop();
    uploader->upload(endpointURL(), batchBody(batch), [me, batch](bool accepted) {
        dispatch_async(reportQueue(), [me, batch, accepted] {
            if (!accepted) {
                // The rows stay for a later trigger; a background task begun for this upload ends.
                me->stop();
                return;
            }
            dispatch_semaphore_wait(uploadLock(), DISPATCH_TIME_FOREVER);
            if (VXLogPersistence::shareInstance()->removeMessages(batch)) {
                me->isReporting = false;
                me->triggerNextReport(true);
            } else {
                // Sending the same rows again at once would loop: wait for the next trigger.
                NSLog("statistics: the store kept rows that were sent");
                me->stop();
            }
            dispatch_semaphore_signal(uploadLock());
        });
    });
}

void VXLogReportManager::timerFired() { triggerNextReportAsyn(true); }

void VXLogReportManager::appDidFinishLaunchingNotification(const NSNotification&) { launched_ = true; }

void VXLogReportManager::appDidEnterBackgroundNotification(const NSNotification&) {
    if (isReporting) return;
    if (backgroundTasks) {
        Weak<VXLogReportManager> weak = weakSelf<VXLogReportManager>();
        unsigned long id = backgroundTasks->beginBackgroundTask([weak] {
            auto strong = weak.lock();
            if (!strong) return;
            unsigned long task = strong->backgroundTaskId.exchange(VXLogInvalidBackgroundTask);
            if (task != VXLogInvalidBackgroundTask) strong->backgroundTasks->endBackgroundTask(task);
        });
        backgroundTaskId = id;
    }
    triggerNextReportAsyn(true);
}
