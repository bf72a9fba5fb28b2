/*
 * Moves each listed lesson download through waiting, executing, paused, failed and completed, and
 * picks the next one whenever a slot frees up. A start goes through startDownloadTask to
 * executeDownloadTask, which asks the adapter for video info or goes straight to the transfer,
 * depending on the task's phase. Failures meet in handleTaskError, which retries, or marks the
 * task failed and decides what the other tasks do. Going offline pauses the active tasks and
 * remembers them in toBeRestored_, from which a later connection revives them.
 * setupDownloadManager has to run first, since it loads the saved list and registers for the
 * app-state notifications.
 */
#include "video/download/VXPDownloadManager.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "app/Base/UserDefaultTool.h"
#include "network/NetworkNotifications.h"
#include "network/api/APIClient+VideoCourse.h"
#include "network/download/QFDownloadNetworkRequest.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/coding/NSPropertyListSerialization.h"
#include "platform/foundation/storage/WriteBehindFile.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/net/NetworkReachabilityManager.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIWindow.h"
#include "ui/base/hud/HUDView.h"

namespace {
// addDownloadTask refuses a new task once the list holds this many, whatever their states;
// loadDownloadTasks does not apply the limit.
constexpr size_t kMaxDownloadTasks = 10000;
constexpr long kHTTPForbidden = 403;
// Seconds; applicationDidBecomeActive multiplies it by NSEC_PER_SEC.
constexpr double kKeepAlivePrepareDelay = 2;
// Keys into toBeRestored_, one per state a task had before it was paused.
// restoreActiveDownloadTaskStates treats each group differently, so the writers and the reader
// must use the same keys.
constexpr const char* kWasWaiting = "1";
constexpr const char* kWasExecuting = "2";
constexpr const char* kWasFailed = "3";

// The list's write waits for the disk (its fsync held the main thread at sign-out and on every
// download change): on the real clock a queue of its own takes it off the caller, in order.
dispatch_queue_t downloadTasksWriteQueue() {
    // Created on first use and shared by all later saves, so list writes run one after another and
    // an older list cannot overtake a newer one.
    static dispatch_queue_t queue = dispatch_queue_create("VXPDownloadManager.write");
    return queue;
}
}  // namespace

// --- the adapter

void VXPDownloadManagerAdapter::downloadManager_fetchVideoInfoWithDownloadTask(VXPDownloadManager*,
                                                                               const Ref<VXPDownloadTask>& task,
                                                                               Completion completion) {
    // Reports success only when the answer has code 1 and a truthy new_video; any other answer,
    // and a failed request, completes with false and empty Json. A task without lesson info
    // completes with false before this call returns, so callers must be ready for a synchronous
    // completion.
    auto info = task ? task->lessonInfo() : nullptr;
    if (!info) return completion(false, Json());
    // The success and failure callbacks both need the completion, so they share one copy of it.
    auto done = std::make_shared<Completion>(std::move(completion));
    APIClient::networkRecordVideo_fetchSectionId(
        info->sectionID.value_or(""), std::to_string(info->courseNumber), "1", info->index.value_or(""),
        [done](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            const Json& result = response ? response->result : Json();
            // The flag is accepted as a boolean, a number or a string: true, 1, "1" and "true"
            // count as yes, while 0, "0", a missing key or another type count as no.
            bool isNew = result.is_object() && result.contains("new_video") &&
                         (result["new_video"].is_boolean()  ? result["new_video"].get<bool>()
                          : result["new_video"].is_number() ? result["new_video"].get<double>() != 0
                          : result["new_video"].is_string() ? (result["new_video"] == "1" || result["new_video"] == "true")
                                                            : false);
            if (response && response->code == 1 && isNew) (*done)(true, jsonValue(result, "video_info"));
            else (*done)(false, Json());
        },
        [done](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { (*done)(false, Json()); });
}

// --- the manager and its observers

Ref<VXPDownloadManager> VXPDownloadManager::sharedManager() { return Singletons::shared<VXPDownloadManager>(); }

// The notification blocks registered in setupDownloadManager capture a raw this, so they have to
// be gone before the object is.
VXPDownloadManager::~VXPDownloadManager() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

// Adds an observer at most once. observers_ and observerIds_ are parallel: index i in both means
// the same observer, so each insertion or erasure must touch both under observersLock_.
void VXPDownloadManager::addObserver(const Ref<VXPDownloadManagerObserver>& observer) {
    if (!observer) return;
    std::lock_guard guard(observersLock_);
    if (std::find(observerIds_.begin(), observerIds_.end(), observer.get()) != observerIds_.end()) return;
    observers_.push_back(observer);
    observerIds_.push_back(observer.get());
}

// Matches by raw address rather than through the weak reference, so an observer can remove itself
// from its own destructor, when its weak reference no longer locks. Expired entries met on the way
// are dropped too.
void VXPDownloadManager::removeObserver(const VXPDownloadManagerObserver* observer) {
    if (!observer) return;
    std::lock_guard guard(observersLock_);
    // Walking from the back keeps the indexes still to be visited valid after an erase.
    for (size_t i = observers_.size(); i-- > 0;)
        if (observerIds_[i] == observer || observers_[i].expired()) {
            observers_.erase(observers_.begin() + long(i));
            observerIds_.erase(observerIds_.begin() + long(i));
        }
}

// An address match alone is not enough: an expired entry may hold the address of an object that no
// longer exists.
bool VXPDownloadManager::containsObserver(const VXPDownloadManagerObserver* observer) const {
    std::lock_guard guard(observersLock_);
    for (size_t i = 0; i < observers_.size(); ++i)
        if (observerIds_[i] == observer && !observers_[i].expired()) return true;
    return false;
}

// Drops expired observers, then calls the visitor on the live ones in the order added until it
// returns false. The lock is held throughout; it is recursive, so an observer may add or remove
// observers from inside its callback on the same thread.
void VXPDownloadManager::eachObserver(const std::function<bool(VXPDownloadManagerObserver&)>& visitor) {
    std::lock_guard guard(observersLock_);
    for (size_t i = observers_.size(); i-- > 0;)
        if (observers_[i].expired()) {
            observers_.erase(observers_.begin() + long(i));
            observerIds_.erase(observerIds_.begin() + long(i));
        }
    // Iterating a copy keeps the loop valid when a callback changes observers_. An observer added
    // during the round is first called in the next one, and one removed during it may still be
    // called if it is alive.
    auto snapshot = observers_;
    for (auto& weak : snapshot)
        if (auto o = weak.lock())
            if (!visitor(*o)) break;
}

// --- the list

std::vector<Ref<VXPDownloadTask>> VXPDownloadManager::downloadTasks() const {
    // Returns a copy made under the lock. The loops in this class rely on that: they start, pause
    // or remove tasks while iterating, and the live list may change beneath them.
    std::lock_guard guard(lock_);
    return privateDownloadTasks_;
}

// Appends without a duplicate check; addDownloadTask does that first. Position matters, because
// startNextDownloadTask takes the first waiting task in list order.
void VXPDownloadManager::addDownloadTaskObject(const Ref<VXPDownloadTask>& task) {
    if (!task) return;
    std::lock_guard guard(lock_);
    privateDownloadTasks_.push_back(task);
}

void VXPDownloadManager::removeDownloadTaskObject(const Ref<VXPDownloadTask>& task) {
    if (!task) return;
    std::lock_guard guard(lock_);
    std::erase(privateDownloadTasks_, task);
}

// Compares with isEqualToTask, so a different object may count as the same download. isListed, in
// contrast, asks for this very object.
bool VXPDownloadManager::containsTask(const Ref<VXPDownloadTask>& task) const {
    for (auto& t : downloadTasks())
        if (t->isEqualToTask(task)) return true;
    return false;
}

// Used by late answers to find out whether their task has been removed. Identity is needed here:
// an equal task added again after a removal must not receive the answer meant for the old object.
bool VXPDownloadManager::isListed(const Ref<VXPDownloadTask>& task) const {
    auto all = downloadTasks();
    return std::find(all.begin(), all.end(), task) != all.end();
}

std::vector<Ref<VXPDownloadTask>> VXPDownloadManager::downloadTasksWithState(int64_t state) const {
    std::vector<Ref<VXPDownloadTask>> out;
    for (auto& t : downloadTasks())
        if (t->state == state) out.push_back(t);
    return out;
}

std::vector<Ref<VXPDownloadTask>> VXPDownloadManager::downloadTasksButState(int64_t state) const {
    std::vector<Ref<VXPDownloadTask>> out;
    for (auto& t : downloadTasks())
        if (t->state != state) out.push_back(t);
    return out;
}

// Forwards a task's state changes to the observers. The manager owns the tasks and the tasks own
// this block, so a strong capture would form a cycle that keeps both alive. Tasks need it before
// their first state change, hence the calls in both addDownloadTask and loadDownloadTasks.
void VXPDownloadManager::giveInternalBlocks(const Ref<VXPDownloadTask>& task) {
    Weak<VXPDownloadManager> weak = weakSelf<VXPDownloadManager>();
    task->internalStateChangingBlock = [weak](const Ref<VXPDownloadTask>& t, int64_t oldState, int64_t newState) {
        if (auto me = weak.lock())
            me->eachObserver([&](VXPDownloadManagerObserver& o) {
                o.downloadManager_didChangeStateWithDownloadTask(me.get(), t, oldState, newState);
                return true;
            });
    };
}

// Lists a task even when it cannot run yet: without a usable network or enough disk space it ends
// up paused. Tasks without a valid section id, duplicates and tasks beyond the limit are dropped
// silently, with no observer call.
void VXPDownloadManager::addDownloadTask(const Ref<VXPDownloadTask>& task) {
    if (!task || !task->lessonInfo() || !task->lessonInfo()->hasValidSectionID()) return;
    if (downloadTasks().size() >= kMaxDownloadTasks || containsTask(task)) return;
    giveInternalBlocks(task);
    bool network = isNetworkAvailableToDownload();
    // Remembered now, so that the task is picked up when a connection returns; the switch to
    // paused at the end is what restoreActiveDownloadTaskStates checks for.
    if (!network) saveInvalidNetworkingDownloadTask(task);
    bool disk = task->hasEnoughDiskSpace();
    addDownloadTaskObject(task);
    saveDownloadTasks();
    // Observers hear of the new task before its first state change from the start or pause below.
    eachObserver([&](VXPDownloadManagerObserver& o) {
        o.downloadManager_didAddDownloadTask(this, task);
        return true;
    });
    if (network && disk) startDownloadTask(task);
    else task->switchToState(VXPDownloadStatePaused);
}

void VXPDownloadManager::addDownloadTasks(const std::vector<Ref<VXPDownloadTask>>& tasks) {
    for (auto& t : tasks) addDownloadTask(t);
}

// The transfer is cancelled before its files are deleted, so it does not go on writing to them.
// Observers are told once the task is off the list and the save is under way, and then the freed
// slot goes to the next task.
void VXPDownloadManager::removeDownloadTask(const Ref<VXPDownloadTask>& task) {
    if (!task) return;
    task->cancel();
    task->removeDownloadedData();
    removeDownloadTaskObject(task);
    saveDownloadTasks();
    eachObserver([&](VXPDownloadManagerObserver& o) {
        o.downloadManager_didRemoveDownloadTask(this, task);
        return true;
    });
    startNextDownloadTask();
}

void VXPDownloadManager::removeDownloadTasks(const std::vector<Ref<VXPDownloadTask>>& tasks) {
    for (auto& t : tasks) removeDownloadTask(t);
}

// Passes a copy of the list, so the removals do not disturb the iteration over it.
void VXPDownloadManager::removeAllDownloadTasks() { removeDownloadTasks(downloadTasks()); }

bool VXPDownloadManager::canStartMoreConcurrentTasks() const {
    return int64_t(executingDownloadTasks().size()) < maxConcurrentTaskCount;
}

// Starts or queues a task according to its state; completed and executing tasks are left alone.
// Network and disk are checked first, and a shortfall goes through handleTaskError like a failure
// during the transfer, so it may end in a retry or in the failed state.
void VXPDownloadManager::startDownloadTask(const Ref<VXPDownloadTask>& task) {
    if (!task || task->isCompleted() || task->isExecuting()) return;
    if (!isNetworkAvailableToDownload()) {
        task->errorCode = VXPDownloadErrorNetwork;
        return handleTaskError(task);
    }
    if (!task->hasEnoughDiskSpace()) {
        task->errorCode = VXPDownloadErrorDiskSpace;
        return handleTaskError(task);
    }
    switch (task->state) {
        // A failed task loses its old error and is then treated as a paused one: it runs if a slot
        // is free and queues otherwise.
        case VXPDownloadStateFailed: task->errorCode = VXPDownloadErrorNone; [[fallthrough]];
        case VXPDownloadStatePaused:
            if (canStartMoreConcurrentTasks()) executeDownloadTask(task);
            else task->switchToState(VXPDownloadStateWaiting);
            break;
        // Starting a task that is already waiting moves it ahead. With a limit of 1 and A
        // executing, starting the waiting B sends A back to waiting and runs B. When the call
        // comes from startNextDownloadTask a slot is free, so nothing is displaced.
        case VXPDownloadStateWaiting:
            if (!canStartMoreConcurrentTasks()) {
                auto running = executingDownloadTasks();
                if (!running.empty()) running.front()->wait();
            }
            executeDownloadTask(task);
            break;
        default: executeDownloadTask(task);
    }
}

// Fills a free slot with the first waiting task. If none waits but a failed one may be retried,
// retryDownloadTasks turns such tasks into waiting ones and calls back here, where the first of
// them is found. With neither, there is no work left to start, so the keep-alive and the
// background task are ended.
void VXPDownloadManager::startNextDownloadTask() {
    if (!canStartMoreConcurrentTasks()) return;
    auto waiting = waitingDownloadTasks();
    if (!waiting.empty()) return startDownloadTask(waiting.front());
    for (auto& t : failedDownloadTasks())
        if (t->canBeRetried()) return retryDownloadTasks();
    pausePreventSuspending();
    disablePostponeEnterBackground();
}

// With a limit of 1, nothing running and A, B and C paused, A executes while B and C become
// waiting. The early return keeps an offline call from marking all these tasks as failed.
void VXPDownloadManager::startAllDownloadTasks() {
    if (!isNetworkAvailableToDownload()) return;
    for (auto& t : downloadTasks())
        if (t->isWaiting() || t->isPaused() || t->state == VXPDownloadStateFailed) startDownloadTask(t);
}

// Hands the freed slot to the next task, whereas pauseAllDownloadTasks starts nothing. Paused,
// completed and failed tasks are left as they are.
void VXPDownloadManager::pauseDownloadTask(const Ref<VXPDownloadTask>& task) {
    if (!task || task->isPaused() || task->isCompleted() || task->state == VXPDownloadStateFailed) return;
    task->pause();
    saveDownloadTasks();
    startNextDownloadTask();
}

// Pauses the task objects directly; going through pauseDownloadTask would start a waiting task
// after each pause and write the list each time.
void VXPDownloadManager::pauseAllDownloadTasks() {
    for (auto& t : downloadTasks())
        if (t->isExecuting() || t->isWaiting()) t->pause();
    saveDownloadTasks();
}

// --- by lesson and course

Ref<VXPDownloadTask> VXPDownloadManager::downloadTaskWithCourseNumber(int64_t courseNumber, const std::string& sectionID) const {
    for (auto& t : downloadTasks())
        if (t->lessonInfo() && t->lessonInfo()->courseNumber == courseNumber && t->lessonInfo()->sectionID == sectionID) return t;
    return nullptr;
}

std::vector<Ref<VXPDownloadTask>> VXPDownloadManager::downloadTasksWithCourseNumber(int64_t courseNumber) const {
    std::vector<Ref<VXPDownloadTask>> out;
    for (auto& t : downloadTasks())
        if (t->lessonInfo() && t->lessonInfo()->courseNumber == courseNumber) out.push_back(t);
    return out;
}

std::vector<Ref<VXPDownloadTask>> VXPDownloadManager::completedDownloadTasksWithCourseNumber(int64_t courseNumber) const {
    std::vector<Ref<VXPDownloadTask>> out;
    for (auto& t : downloadTasksWithCourseNumber(courseNumber))
        if (t->isCompleted()) out.push_back(t);
    return out;
}

void VXPDownloadManager::removeDownloadTaskWithCourseNumber(int64_t courseNumber, const std::string& sectionID) {
    if (auto t = downloadTaskWithCourseNumber(courseNumber, sectionID)) removeDownloadTask(t);
}

void VXPDownloadManager::removeCompletedDownloadTasksWithCourseNumber(int64_t courseNumber) {
    removeDownloadTasks(completedDownloadTasksWithCourseNumber(courseNumber));
}

void VXPDownloadManager::removeVideoPlayingFileWithCourseNumber(int64_t courseNumber, const std::string& sectionID) {
    if (auto t = downloadTaskWithCourseNumber(courseNumber, sectionID)) t->removeVideoPlayingFile();
}

// The lesson info is used without a null check because downloadTasksWithCourseNumber returns only
// tasks that have one.
void VXPDownloadManager::updateExpiredTimeInterval(int64_t expiredTimeInterval, int64_t courseNumber) {
    for (auto& t : downloadTasksWithCourseNumber(courseNumber)) t->lessonInfo()->expiredTimeInterval = expiredTimeInterval;
    saveDownloadTasks();
}

// Groups the completed tasks by course, newest course first. The course fields come from the first
// of its tasks in list order, while createdTime is the earliest among its tasks. If course 7 has
// lessons created at 50 and 30, it gets 30 and is listed after a course 8 created at 40.
std::vector<Ref<VXPDownloadCourseItem>> VXPDownloadManager::completedDownloadCourseItems() const {
    std::vector<Ref<VXPDownloadCourseItem>> items;
    std::unordered_map<int64_t, Ref<VXPDownloadCourseItem>> byCourse;
    for (auto& t : completedDownloadTasks()) {
        auto info = t->lessonInfo();
        if (!info) continue;
        // A reference into the map: it is null the first time a course is seen, and assigning it
        // below registers the new item for the course's later tasks.
        auto& item = byCourse[info->courseNumber];
        if (!item) {
            item = make<VXPDownloadCourseItem>();
            item->courseNumber = info->courseNumber;
            item->courseName = info->courseName;
            item->courseImageUrl = info->courseImageUrl;
            item->teacherName = info->teacherName;
            item->lessonCount = info->lessonCount;
            item->expiredTimeInterval = info->expiredTimeInterval;
            item->createdTime = t->createdTime;
            items.push_back(item);
        } else if (t->createdTime < item->createdTime) {
            item->createdTime = t->createdTime;
        }
        item->lessonTasks.push_back(t);
    }
    // A stable sort leaves courses with equal times in the order they were first met.
    std::stable_sort(items.begin(), items.end(), [](auto& a, auto& b) { return a->createdTime > b->createdTime; });
    return items;
}

// --- the list file

std::string VXPDownloadManager::downloadTasksSavedPath() { return VXPDownloadTask::downloadBasePath() + "/DownloadTasks.plist"; }

// The list is turned into bytes on the calling thread, so the write reflects the tasks as they are
// now, whatever changes before the disk is reached. If it cannot be serialized, the failure is
// logged and no write is handed over.
void VXPDownloadManager::saveDownloadTasks() {
    Json list = Json::array();
    for (auto& t : downloadTasks()) list.push_back(t->toJson());
    auto data = NSPropertyListSerialization::dataWithPropertyList(list);
    if (!data) return NSLog("downloads: the task list was not written");
    auto write = WriteBehindFile::forPath(downloadTasksSavedPath());
    write->handOver(std::string(data->begin(), data->end()));
    dispatch_disk_write(downloadTasksWriteQueue(), [write] {
        write->flush();
        if (!write->ok()) NSLog("downloads: the task list was not written");
    });
}

// Replaces the list in memory, but only when at least one entry could be read; a missing,
// unreadable or empty list leaves it as it was.
void VXPDownloadManager::loadDownloadTasks() {
    // A list still on its way to the file is read as handed over.
    const std::string path = downloadTasksSavedPath();
    auto pending = WriteBehindFile::forPath(path)->pendingText();
    auto list = pending ? NSPropertyListSerialization::propertyListWithData(Bytes(pending->begin(), pending->end()))
                        : NSPropertyListSerialization::propertyListWithContentsOfFile(path);
    if (!list || !list->is_array()) return;
    std::vector<Ref<VXPDownloadTask>> read;
    for (auto& entry : *list) {
        auto task = VXPDownloadTask::fromJson(entry);
        // An entry whose section id could leave the download folder is not taken back.
        if (!task || !task->lessonInfo() || !task->lessonInfo()->hasValidSectionID()) continue;
        giveInternalBlocks(task);
        read.push_back(task);
    }
    if (read.empty()) return;
    std::lock_guard guard(lock_);
    privateDownloadTasks_ = std::move(read);
}

// --- execution

void VXPDownloadManager::executeDownloadTask(const Ref<VXPDownloadTask>& task) {
    if (!task) return;
    task->switchToState(VXPDownloadStateExecuting);
    Weak<VXPDownloadManager> weak = weakSelf<VXPDownloadManager>();
    task->internalDownloadProgressBlock = [weak](const Ref<VXPDownloadTask>& t, uint64_t done, uint64_t total, float progress,
                                                 int64_t speed) {
        if (auto me = weak.lock())
            me->eachObserver([&](VXPDownloadManagerObserver& o) {
                o.downloadManager_didUpdateDownloadTask(me.get(), t, done, total, progress, speed);
                return true;
            });
    };
    if (task->executingPhase == VXPDownloadPhaseFetchInfo) requestDownloadUrlWithDownloadTask(task);
    else if (task->executingPhase == VXPDownloadPhaseDownload) downloadFileWithDownloadTask(task);
}

// Fetches the video info and goes on to the transfer. The phase is saved beforehand, so a task
// loaded again after a restart knows where it stood. Without an adapter the task fails with the
// video info error.
void VXPDownloadManager::requestDownloadUrlWithDownloadTask(const Ref<VXPDownloadTask>& task) {
    if (!task) return;
    task->executingPhase = VXPDownloadPhaseFetchInfo;
    saveDownloadTasks();
    if (!adapter) {
        task->errorCode = VXPDownloadErrorVideoInfo;
        return handleTaskError(task);
    }
    Weak<VXPDownloadManager> weak = weakSelf<VXPDownloadManager>();
    Weak<VXPDownloadTask> weakTask = task;
    adapter->downloadManager_fetchVideoInfoWithDownloadTask(this, task, [weak, weakTask](bool success, const Json& video) {
        auto me = weak.lock();
        auto t = weakTask.lock();
        // An answer for a task no longer listed, or no longer running this phase, is dropped:
        // a task paused meanwhile stays paused.
        if (!me || !t || !me->isListed(t) || !t->isExecuting() || t->executingPhase != VXPDownloadPhaseFetchInfo) return;
        if (success) {
            t->lessonInfo()->updateVideoInfoWithVideoObject(video);
            me->downloadFileWithDownloadTask(t);
        } else {
            t->errorCode = VXPDownloadErrorVideoInfo;
            me->handleTaskError(t);
        }
    });
}

// Sets up the resumable transfer and stores it on the task. Disk space is checked again here,
// since time may have passed in the info request since startDownloadTask looked.
void VXPDownloadManager::downloadFileWithDownloadTask(const Ref<VXPDownloadTask>& task) {
    if (!task) return;
    task->executingPhase = VXPDownloadPhaseDownload;
    saveDownloadTasks();
    task->setCalculatingDownloadSpeedEnabled(true);
    if (!task->hasEnoughDiskSpace()) {
        task->errorCode = VXPDownloadErrorDiskSpace;
        return handleTaskError(task);
    }
    auto request = make<QFDownloadNetworkRequest>(weakSelf<NSObject>(), task->downloadUrl(), "", Json::object());
    request->requestType = QFRequestTypeGET;
    request->shouldResume = true;
    request->shouldOverwrite = true;
    request->downloadTargetPath = task->videoDownloadingFilePath();
    request->downloadCachePath = task->videoCacheFilePath();
    // The task holds the request and the request holds these callbacks, so they capture the task
    // weakly to avoid a cycle.
    Weak<VXPDownloadTask> weakTask = task;
    request->downloadProgressCallback = [weakTask](int64_t chunk, int64_t, int64_t, int64_t fileSoFar, int64_t) {
        if (auto t = weakTask.lock()) {
            // The size is stored unsigned, so a negative value is raised to 0 first; cast
            // directly, -1 would become an enormous size. The chunk below is added up separately,
            // per sampling period.
            t->downloadedSize = uint64_t(std::max<int64_t>(0, fileSoFar));
            t->periodDownloadedFileSize += chunk;
        }
    };
    task->downloadRequest = request;
    Weak<VXPDownloadManager> weak = weakSelf<VXPDownloadManager>();
    request->startWithSuccessCallback(
        [weak, weakTask](const Ref<QFNetworkRequest>&) {
            auto me = weak.lock();
            auto t = weakTask.lock();
            if (!me || !t) return;
            t->downloadRequest.reset();
            // A finished transfer may still have left a bad file. Its data is deleted and the size
            // set to 0 before the error handler runs, because a retry resumes from what is on disk
            // and would otherwise build on the bad data.
            if (!t->isDownloadedFileValid()) {
                t->errorCode = VXPDownloadErrorInvalidFile;
                t->removeDownloadedData();
                t->downloadedSize = 0;
                return me->handleTaskError(t);
            }
            t->setCalculatingDownloadSpeedEnabled(false);
            t->switchToState(VXPDownloadStateCompleted);
            me->eachObserver([&](VXPDownloadManagerObserver& o) {
                o.downloadManager_didFinishDownloadTask(me.get(), t);
                return true;
            });
            // Cleared only after the state change and the finish notice have gone out to the
            // observers.
            t->clearTaskBlocks();
            me->saveDownloadTasks();
            me->startNextDownloadTask();
        },
        [weak, weakTask](const Ref<QFNetworkRequest>& r) {
            auto me = weak.lock();
            auto t = weakTask.lock();
            if (!me || !t) return;
            t->downloadRequest.reset();
            // On a 403 the phase goes back to fetching info, so a retry asks for a new download
            // address instead of repeating the refused one. Other failures keep the download
            // phase, and a retry resumes the transfer.
            if (r->urlResponse && r->urlResponse->statusCode == kHTTPForbidden) {
                t->errorCode = VXPDownloadErrorVideoInfo;
                t->executingPhase = VXPDownloadPhaseFetchInfo;
            } else {
                t->errorCode = VXPDownloadErrorNetwork;
            }
            me->handleTaskError(t);
        });
}

// Expects errorCode to be set by the caller. With a usable network and retries left, the task runs
// again at once and stays executing. Otherwise it is cancelled, marked failed and saved, and the
// error decides about the others: a network error starts nothing, lack of disk space pauses all
// active tasks, and other errors let the next task run.
void VXPDownloadManager::handleTaskError(const Ref<VXPDownloadTask>& task) {
    if (!task) return;
    task->setCalculatingDownloadSpeedEnabled(false);
    if (isNetworkAvailableToDownload() && task->canBeRetried()) return retryDownloadTask(task);
    task->cancel();
    task->switchToState(VXPDownloadStateFailed);
    saveDownloadTasks();
    switch (task->errorCode) {
        case VXPDownloadErrorReserved:
        case VXPDownloadErrorNetwork: break;
        case VXPDownloadErrorDiskSpace: pauseAllDownloadTasks(); break;
        default: startNextDownloadTask();
    }
}

// Uses up one retry and executes directly, without looking for a free slot: the failed attempt
// already held one. The caller has checked canBeRetried.
void VXPDownloadManager::retryDownloadTask(const Ref<VXPDownloadTask>& task) {
    if (!task) return;
    --task->remainedFailedRetryTimes;
    task->errorCode = VXPDownloadErrorNone;
    executeDownloadTask(task);
}

// Requeues the failed tasks that may be retried. The retry count is not lowered here; that happens
// in retryDownloadTask if a new attempt fails. Nothing is started when no task qualified, which
// keeps this and startNextDownloadTask from calling each other endlessly.
void VXPDownloadManager::retryDownloadTasks() {
    bool any = false;
    for (auto& t : downloadTasks())
        if (t->state == VXPDownloadStateFailed && t->canBeRetried()) {
            t->errorCode = VXPDownloadErrorNone;
            t->switchToState(VXPDownloadStateWaiting);
            any = true;
        }
    if (any) startNextDownloadTask();
}

// --- network and app state

bool VXPDownloadManager::isNetworkAvailableToDownload() const {
    auto status = NetworkReachabilityManager::sharedManager()->networkReachabilityStatus();
    return status == NetworkReachabilityStatusReachableViaWiFi ||
           (status == NetworkReachabilityStatusReachableViaWWAN && shouldAllowDownloadViaWWAN);
}

bool VXPDownloadManager::hasActiveDownloadTasks() const {
    for (auto& t : downloadTasks())
        if (t->isWaiting() || t->isExecuting() || (t->state == VXPDownloadStateFailed && t->canBeRetried())) return true;
    return false;
}

// Pauses what is active and remembers it by its former state. Each list is a copy taken before its
// tasks are paused, since they could not be found by state afterwards. Pausing the task objects
// directly avoids starting a waiting task in between.
void VXPDownloadManager::saveActiveDownloadTaskStates() {
    toBeRestored_.clear();
    auto waiting = waitingDownloadTasks();
    if (!waiting.empty()) toBeRestored_[kWasWaiting] = waiting;
    for (auto& t : waiting) t->pause();
    auto executing = executingDownloadTasks();
    if (!executing.empty()) toBeRestored_[kWasExecuting] = executing;
    for (auto& t : executing) t->pause();
    auto failed = failedDownloadTasks();
    if (!failed.empty()) toBeRestored_[kWasFailed] = failed;
    for (auto& t : failed) t->pause();  // stays failed; its transfer and sampling stop
}

// The first task added offline is filed as executing and later ones as waiting. Adding A, B and C
// offline puts A under "2" and B and C under "1", so a restore starts A and queues the others.
void VXPDownloadManager::saveInvalidNetworkingDownloadTask(const Ref<VXPDownloadTask>& task) {
    if (!task) return;
    toBeRestored_[toBeRestored_[kWasExecuting].empty() ? kWasExecuting : kWasWaiting].push_back(task);
}

// Brings back the remembered tasks, each group once, and does nothing if none are remembered. The
// isPaused checks leave alone tasks that have changed state since they were saved.
void VXPDownloadManager::restoreActiveDownloadTaskStates() {
    bool remembered = false;
    for (auto& [key, list] : toBeRestored_) remembered = remembered || !list.empty();
    if (!remembered) return;
    // Taken out and cleared before any task starts, so what the starts below trigger sees an empty
    // map rather than the groups being restored.
    auto saved = std::move(toBeRestored_);
    toBeRestored_.clear();
    // Waiting tasks are queued before the executing ones start, so they can be found should a
    // start fail and the next task be sought.
    for (auto& t : saved[kWasWaiting])
        if (t->isPaused()) t->switchToState(VXPDownloadStateWaiting);
    for (auto& t : saved[kWasFailed]) {
        // Failed tasks stay failed, with their retry state reset, so startNextDownloadTask can
        // consider them again.
        t->switchToState(VXPDownloadStateFailed);
        t->resetRetryState();
    }
    bool started = false;
    for (auto& t : saved[kWasExecuting])
        if (t->isPaused()) {
            startDownloadTask(t);
            started = true;
        }
    // Reached with nothing restarted, for example when only waiting or failed tasks were
    // remembered; the queue then has to be set going here.
    if (!started) startNextDownloadTask();
}

void VXPDownloadManager::setupDownloadManager() {
    shouldAllowDownloadViaWWAN = UserDefaultTool::shareInstance()->operatorCanCache();
    loadDownloadTasks();
    auto center = NSNotificationCenter::defaultCenter();
    auto me = self<VXPDownloadManager>();
    // Makes a repeated call harmless to the registrations: the old ones go before the new ones are
    // added, so each notification is handled once.
    center->removeObserver(this);
    center->addObserver(
        me, [raw = this](const NSNotification&) { raw->applicationWillResignActive(); },
        UIApplicationWillResignActiveNotification);
    center->addObserver(
        me, [raw = this](const NSNotification&) { raw->applicationDidBecomeActive(); }, UIApplicationDidBecomeActiveNotification);
    center->addObserver(
        me, [raw = this](const NSNotification&) { raw->applicationWillEnterForeground(); },
        UIApplicationWillEnterForegroundNotification);
    // Tasks loaded as waiting or executing have no transfer in this run yet. They are paused and
    // remembered, and start again once a suitable connection is reported.
    saveActiveDownloadTaskStates();
    setUp_ = true;
}

void VXPDownloadManager::applicationWillResignActive() {
    if (hasActiveDownloadTasks()) {
        activePreventSuspending();
        activePostponeEnterBackground();
    } else {
        pausePreventSuspending();
    }
}

// Restores the remembered tasks on Wi-Fi. On a mobile network nothing is restored here; that case
// is handled by VXDownLoadNetworkChangedObserver, which also looks at the user's setting.
void VXPDownloadManager::applicationDidBecomeActive() {
    if (hasActiveDownloadTasks()) {
        Weak<VXPDownloadManager> weak = weakSelf<VXPDownloadManager>();
        dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(kKeepAlivePrepareDelay * NSEC_PER_SEC)),
                       dispatch_get_main_queue(), [weak] {
                           if (auto me = weak.lock()) me->pausePreventSuspending();  // prepared, paused
                       });
    }
    auto reach = NetworkReachabilityManager::sharedManager();
    if (reach->networkReachabilityStatus() != NetworkReachabilityStatusUnknown) {
        if (reach->isReachableViaWiFi()) restoreActiveDownloadTaskStates();
        return;
    }
    // At launch the app becomes active before the monitor's first reading; that reading may
    // equal the one stored from the last run and then is announced to no one, so wait for it here.
    if (firstStatusToken_) return;
    Weak<VXPDownloadManager> weak = weakSelf<VXPDownloadManager>();
    firstStatusToken_ = reach->addStatusChangeHandler([weak](NetworkReachabilityStatus status) {
        auto me = weak.lock();
        if (!me || !me->firstStatusToken_) return;
        // A one-time handler: the token is set to 0 before the handler is removed, so a further
        // call stops at the check above and a later activation can register anew.
        NetworkReachabilityManager::sharedManager()->removeStatusChangeHandler(std::exchange(me->firstStatusToken_, 0));
        if (status == NetworkReachabilityStatusReachableViaWiFi) me->restoreActiveDownloadTaskStates();
    });
}

void VXPDownloadManager::applicationWillEnterForeground() { disablePostponeEnterBackground(); }

// Asks the system for extra running time in the background, holding at most one such request. When
// the time runs out, the active tasks are paused and remembered on the main queue before the
// background task is ended.
void VXPDownloadManager::activePostponeEnterBackground() {
    if (backgroundTaskIdentifier_ != UIBackgroundTaskInvalid) return;
    Weak<VXPDownloadManager> weak = weakSelf<VXPDownloadManager>();
    backgroundTaskIdentifier_ = UIApplication::sharedApplication()->beginBackgroundTaskWithExpirationHandler([weak] {
        dispatch_async(dispatch_get_main_queue(), [weak] {
            auto me = weak.lock();
            if (!me) return;
            me->saveActiveDownloadTaskStates();
            me->disablePostponeEnterBackground();
        });
    });
}

// May be called at any time, as it does nothing without an open request. Resetting the identifier
// keeps a request from being ended twice and lets the next activePostponeEnterBackground open a
// new one.
void VXPDownloadManager::disablePostponeEnterBackground() {
    if (backgroundTaskIdentifier_ == UIBackgroundTaskInvalid) return;
    UIApplication::sharedApplication()->endBackgroundTask(backgroundTaskIdentifier_);
    backgroundTaskIdentifier_ = UIBackgroundTaskInvalid;
}

// --- the reachability observer

Ref<VXDownLoadNetworkChangedObserver> VXDownLoadNetworkChangedObserver::sharedManager() {
    return Singletons::shared<VXDownLoadNetworkChangedObserver>();
}

// The flag makes repeated calls register only once; a second registration would handle each
// network change twice.
void VXDownLoadNetworkChangedObserver::addNetworkingReachabilityDidChangeNSNotification() {
    if (observing_) return;
    observing_ = true;
    auto me = self<VXDownLoadNetworkChangedObserver>();
    NSNotificationCenter::defaultCenter()->addObserver(
        me, [raw = me.get()](const NSNotification&) { raw->networkingReachabilityDidChange(); },
        QVLNetworkingReachabilityDidChangeNotification);
}

// Turns a network change into a pause or a restore; an unknown status changes nothing. On a mobile
// network the stored setting decides, while startDownloadTask goes by shouldAllowDownloadViaWWAN,
// so restored tasks run there only when both allow it.
void VXDownLoadNetworkChangedObserver::networkingReachabilityDidChange() {
    auto manager = VXPDownloadManager::sharedManager();
    switch (NetworkReachabilityManager::sharedManager()->networkReachabilityStatus()) {
        case NetworkReachabilityStatusReachableViaWWAN:
            if (UserDefaultTool::shareInstance()->operatorCanCache()) {
                if (auto window = UIApplication::sharedApplication()->keyWindow())
                    HUDView::showMessage("当前在运营商网络下载视频", window, 1.0);
                manager->restoreActiveDownloadTaskStates();
            } else {
                manager->saveActiveDownloadTaskStates();
            }
            break;
        case NetworkReachabilityStatusReachableViaWiFi: manager->restoreActiveDownloadTaskStates(); break;
        case NetworkReachabilityStatusNotReachable: manager->saveActiveDownloadTaskStates(); break;
        default: break;
    }
}
