#pragma once
// The video download manager and its adapter (which fetches a task's video information), as
// far as the start-up and the logout use them: set-up and pausing every task.

#include <memory>
#include <vector>

#include "platform/foundation/NSObject.h"

class VXPDownloadManagerAdapter : public NSObject {};

class VXPDownloadManager : public NSObject {
public:
    // Task states: 1 waiting, 2 downloading, 3 paused.
    struct Task {
        long state = 0;
    };
    static Ref<VXPDownloadManager> sharedManager();
    void setAdapter(const Ref<VXPDownloadManagerAdapter>& a) { adapter = a; }
    Ref<VXPDownloadManagerAdapter> adapter;
    void setupDownloadManager();
    bool isSetUp() const { return setUp_; }
    // Pauses every waiting or downloading task.
    void pauseAllDownloadTasks();
    std::vector<Task> tasks;

private:
    bool setUp_ = false;
};

class VXDownLoadNetworkChangedObserver : public NSObject {
public:
    static Ref<VXDownLoadNetworkChangedObserver> sharedManager();
    void addNetworkingReachabilityDidChangeNSNotification();
    bool isObserving() const { return observing_; }
    long changesSeen = 0;

private:
    bool observing_ = false;
};
