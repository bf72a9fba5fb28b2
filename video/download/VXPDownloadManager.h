#pragma once
// The process-wide owner of the lesson downloads: the task list in memory and in
// "DownloadTasks.plist", one download at a time with the next-task rule, pause and removal,
// queries by state, lesson and course, finished downloads grouped by course, weakly held
// observers told of every change; the execution of a task (video info through the adapter,
// then a resumable transfer, speed samples, validity check, error handler with retries); and
// the network and app-state policy. Main thread.

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "video/download/VXPDownloadTask.h"

class VXPDownloadManager;

class VXPDownloadManagerObserver {
public:
    virtual ~VXPDownloadManagerObserver() = default;
    virtual void downloadManager_didAddDownloadTask(VXPDownloadManager*, const Ref<VXPDownloadTask>&) {}
    virtual void downloadManager_didRemoveDownloadTask(VXPDownloadManager*, const Ref<VXPDownloadTask>&) {}
    virtual void downloadManager_didFinishDownloadTask(VXPDownloadManager*, const Ref<VXPDownloadTask>&) {}
    virtual void downloadManager_didChangeStateWithDownloadTask(VXPDownloadManager*, const Ref<VXPDownloadTask>&,
                                                                int64_t /*oldState*/, int64_t /*newState*/) {}
    virtual void downloadManager_didUpdateDownloadTask(VXPDownloadManager*, const Ref<VXPDownloadTask>&,
                                                       uint64_t /*downloadedSize*/, uint64_t /*totalSize*/, float /*progress*/,
                                                       int64_t /*speed*/) {}
};

// Fetches a lesson's video info (the client's asks `video/fetchInfo`); completes exactly once.
class VXPDownloadManagerAdapter : public NSObject {
public:
    using Completion = std::function<void(bool success, const Json& videoObject)>;
    virtual void downloadManager_fetchVideoInfoWithDownloadTask(VXPDownloadManager* manager, const Ref<VXPDownloadTask>& task,
                                                                Completion completion);
};

class VXPDownloadCourseItem : public NSObject {
public:
    int64_t courseType = 0;
    int64_t lessonCount = 0;
    int64_t courseNumber = 0;
    int64_t expiredTimeInterval = 0;
    double createdTime = 0;
    std::optional<std::string> courseName, courseImageUrl, teacherName;
    bool isSelect = false;
    std::vector<Ref<VXPDownloadTask>> lessonTasks;
};

class VXPDownloadManager : public NSObject {
public:
    static Ref<VXPDownloadManager> sharedManager();
    ~VXPDownloadManager() override;

    int64_t maxConcurrentTaskCount = 1;
    bool shouldAllowDownloadViaWWAN = false;
    Ref<VXPDownloadManagerAdapter> adapter;
    void setAdapter(const Ref<VXPDownloadManagerAdapter>& a) { adapter = a; }

    // Observers, weakly held, in the order added.
    void addObserver(const Ref<VXPDownloadManagerObserver>& observer);
    void removeObserver(const VXPDownloadManagerObserver* observer);
    bool containsObserver(const VXPDownloadManagerObserver* observer) const;
    void eachObserver(const std::function<bool(VXPDownloadManagerObserver&)>& visitor);

    // Start-up: the stored setting, the task list, the app-state notifications, and the
    // active tasks paused and remembered.
    void setupDownloadManager();
    bool isSetUp() const { return setUp_; }

    // The task list.
    std::vector<Ref<VXPDownloadTask>> downloadTasks() const;
    void addDownloadTaskObject(const Ref<VXPDownloadTask>& task);
    void removeDownloadTaskObject(const Ref<VXPDownloadTask>& task);
    bool containsTask(const Ref<VXPDownloadTask>& task) const;
    std::vector<Ref<VXPDownloadTask>> downloadTasksWithState(int64_t state) const;
    std::vector<Ref<VXPDownloadTask>> downloadTasksButState(int64_t state) const;
    std::vector<Ref<VXPDownloadTask>> waitingDownloadTasks() const { return downloadTasksWithState(VXPDownloadStateWaiting); }
    std::vector<Ref<VXPDownloadTask>> executingDownloadTasks() const { return downloadTasksWithState(VXPDownloadStateExecuting); }
    std::vector<Ref<VXPDownloadTask>> pausedDownloadTasks() const { return downloadTasksWithState(VXPDownloadStatePaused); }
    std::vector<Ref<VXPDownloadTask>> failedDownloadTasks() const { return downloadTasksWithState(VXPDownloadStateFailed); }
    std::vector<Ref<VXPDownloadTask>> completedDownloadTasks() const { return downloadTasksWithState(VXPDownloadStateCompleted); }

    // A task whose section id is not a plain name is refused like a duplicate.
    void addDownloadTask(const Ref<VXPDownloadTask>& task);
    void addDownloadTasks(const std::vector<Ref<VXPDownloadTask>>& tasks);
    void removeDownloadTask(const Ref<VXPDownloadTask>& task);
    void removeDownloadTasks(const std::vector<Ref<VXPDownloadTask>>& tasks);
    void removeAllDownloadTasks();
    void startDownloadTask(const Ref<VXPDownloadTask>& task);
    void startNextDownloadTask();
    void startAllDownloadTasks();
    void pauseDownloadTask(const Ref<VXPDownloadTask>& task);
    void pauseAllDownloadTasks();
    bool canStartMoreConcurrentTasks() const;

    // By lesson and course.
    Ref<VXPDownloadTask> downloadTaskWithCourseNumber(int64_t courseNumber, const std::string& sectionID) const;
    std::vector<Ref<VXPDownloadTask>> downloadTasksWithCourseNumber(int64_t courseNumber) const;
    std::vector<Ref<VXPDownloadTask>> completedDownloadTasksWithCourseNumber(int64_t courseNumber) const;
    void removeDownloadTaskWithCourseNumber(int64_t courseNumber, const std::string& sectionID);
    void removeCompletedDownloadTasksWithCourseNumber(int64_t courseNumber);
    void removeVideoPlayingFileWithCourseNumber(int64_t courseNumber, const std::string& sectionID);
    void updateExpiredTimeInterval(int64_t expiredTimeInterval, int64_t courseNumber);

    std::vector<Ref<VXPDownloadCourseItem>> completedDownloadCourseItems() const;

    // The task list file.
    static std::string downloadTasksSavedPath();
    void saveDownloadTasks();
    void loadDownloadTasks();

    // Execution.
    void executeDownloadTask(const Ref<VXPDownloadTask>& task);
    void requestDownloadUrlWithDownloadTask(const Ref<VXPDownloadTask>& task);
    void downloadFileWithDownloadTask(const Ref<VXPDownloadTask>& task);
    void handleTaskError(const Ref<VXPDownloadTask>& task);
    void retryDownloadTask(const Ref<VXPDownloadTask>& task);
    void retryDownloadTasks();

    // The network and app-state policy.
    bool isNetworkAvailableToDownload() const;
    bool hasActiveDownloadTasks() const;
    void saveActiveDownloadTaskStates();
    void saveInvalidNetworkingDownloadTask(const Ref<VXPDownloadTask>& task);
    void restoreActiveDownloadTaskStates();
    const std::map<std::string, std::vector<Ref<VXPDownloadTask>>>& downloadTasksToBeRestored() const { return toBeRestored_; }
    void applicationWillResignActive();
    void applicationDidBecomeActive();
    void applicationWillEnterForeground();
    // The background keep-alive: no sound can keep a process of this platform running, so it
    // is recorded and otherwise does nothing.
    void activePreventSuspending() { keepAliveActive_ = true; }
    void pausePreventSuspending() { keepAliveActive_ = false; }
    bool isPreventingSuspending() const { return keepAliveActive_; }
    void activePostponeEnterBackground();
    void disablePostponeEnterBackground();
    unsigned long backgroundTaskIdentifier() const { return backgroundTaskIdentifier_; }

private:
    void giveInternalBlocks(const Ref<VXPDownloadTask>& task);
    bool isListed(const Ref<VXPDownloadTask>& task) const;

    mutable std::recursive_mutex lock_;
    std::vector<Ref<VXPDownloadTask>> privateDownloadTasks_;
    mutable std::recursive_mutex observersLock_;
    std::vector<Weak<VXPDownloadManagerObserver>> observers_;
    std::vector<const VXPDownloadManagerObserver*> observerIds_;
    std::map<std::string, std::vector<Ref<VXPDownloadTask>>> toBeRestored_;
    bool setUp_ = false;
    bool keepAliveActive_ = false;
    unsigned long backgroundTaskIdentifier_ = 0;
    long firstStatusToken_ = 0;  // waiting for the monitor's first reading after becoming active
};

class VXDownLoadNetworkChangedObserver : public NSObject {
public:
    static Ref<VXDownLoadNetworkChangedObserver> sharedManager();
    void addNetworkingReachabilityDidChangeNSNotification();
    bool isObserving() const { return observing_; }
    void networkingReachabilityDidChange();

private:
    bool observing_ = false;
};
