/*
 * Holds the shared download manager, whose pause turns waiting and downloading tasks into paused
 * ones, and a shared observer that counts network reachability notifications once it has been told
 * to listen.
 */
#include "video/VXPDownloadManager.h"

#include "network/core/NetTool.h"
#include "platform/foundation/NSNotificationCenter.h"

Ref<VXPDownloadManager> VXPDownloadManager::sharedManager() { return Singletons::shared<VXPDownloadManager>(); }

void VXPDownloadManager::setupDownloadManager() { setUp_ = true; }

void VXPDownloadManager::pauseAllDownloadTasks() {
    // A task in another state than 1 or 2 is left as it is.
    for (auto& task : tasks)
        if (task.state == 1 || task.state == 2) task.state = 3;
}

Ref<VXDownLoadNetworkChangedObserver> VXDownLoadNetworkChangedObserver::sharedManager() {
    return Singletons::shared<VXDownLoadNetworkChangedObserver>();
}

void VXDownLoadNetworkChangedObserver::addNetworkingReachabilityDidChangeNSNotification() {
    // A second registration would count each network change twice.
    if (observing_) return;
    observing_ = true;
    auto self = this->self<VXDownLoadNetworkChangedObserver>();
    NSNotificationCenter::defaultCenter()->addObserver(
        self, [raw = self.get()](const NSNotification&) { ++raw->changesSeen; },
        QVLNetworkingReachabilityDidChangeNotification);
}
