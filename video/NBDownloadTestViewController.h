#pragma once
// A developer screen for trying the download manager by hand: it adds one fixed test lesson,
// starts, pauses and deletes all downloads, and shows the first task's speed, progress and
// size. No other screen opens it; it is reached by its key alone.

#include <vector>

#include "platform/uikit/controllers/UIViewController.h"
#include "video/download/VXPDownloadManager.h"

class UIButton;
class UILabel;
class UITableView;

class NBDownloadTestViewController : public UIViewController, public VXPDownloadManagerObserver {
public:
    ~NBDownloadTestViewController() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    Ref<UILabel> speedLabel, progressLabel, sizeLabel;
    Ref<UIButton> addButton, startButton, stopButton, deleteButton;
    Ref<UITableView> tableView;  // not shown
    std::vector<Ref<VXPDownloadCourseItem>> downloadCourseItems;

    void didTapAddButton();
    void didTapStartButton();
    void didTapStopButton();
    void didTapDeleteButton();

    void downloadManager_didAddDownloadTask(VXPDownloadManager*, const Ref<VXPDownloadTask>&) override;
    void downloadManager_didRemoveDownloadTask(VXPDownloadManager*, const Ref<VXPDownloadTask>&) override;
    void downloadManager_didFinishDownloadTask(VXPDownloadManager*, const Ref<VXPDownloadTask>&) override;

private:
    VXPDownloadTask::ProgressBlock readoutUpdate();
};
