#pragma once
// The running downloads: one row per unfinished lesson download, with its thumbnail (a tap
// starts or pauses it), progress, sizes, speed or failure; a header that starts or pauses
// them all; edit mode with the delete bar; swipe deletion; the page leaves by itself once
// its list is empty.

#include <vector>

#include "video/cache/VXCacheEditViewController.h"
#include "video/cache/VXCacheLessonCell.h"

class AsynImageView;
class VXProgressView;

// The speed text: below 1 000 000 B/s the figure is bytes / 1e6 × 1024 ("512.0K/s" for
// 500 000 B/s), which keeps the K and M figures continuous at the switch.
std::string VXCachingSpeedText(int64_t bytesPerSecond);
std::string VXCachingSizesText(uint64_t downloaded, uint64_t total);

class VXCachingTableViewCell : public VXCacheLessonCell {
public:
    using VXCacheLessonCell::VXCacheLessonCell;
    void didInit() override;
    void layoutSubviews() override;
    std::function<void()> stateChangedBlock;

    Ref<UIButton> stateBtnView;
    Ref<UILabel> downloadSpeedLabel;
    Ref<VXProgressView> progressView;

    void updateStateBtn();
    void judgeErrorCode();
    void stateBtnViewClick();
    void gotoCacheSetting();

private:
    struct ProgressHandler;
    struct StateHandler;
    void installTaskHandlers();
    Ref<VXPDownloadTask> handledTask_;
};

class VXCachingViewController : public VXCacheEditViewController, public VXPDownloadManagerObserver {
public:
    struct Layout;
    static constexpr CGFloat kRowHeight = 83, kHeaderHeight = 51;
    ~VXCachingViewController() override;
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

    bool allPauseOrPlay() const;
    void pauseAndPlayBtnClick(const Ref<UIButton>& button);

    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override {
        return kRowHeight;
    }
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>&, long) override { return 0.01; }
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>&, long) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override;
    void tableView_commitEditingStyle_forRowAtIndexPath(const Ref<UITableView>&, UITableViewCellEditingStyle,
                                                        const NSIndexPath&) override;
    void VXPlayHistoryDeleteViewDelete(const Ref<VXPlayHistoryDeleteView>&) override;
    void downloadManager_didFinishDownloadTask(VXPDownloadManager*, const Ref<VXPDownloadTask>&) override;
    void downloadManager_didUpdateDownloadTask(VXPDownloadManager*, const Ref<VXPDownloadTask>&, uint64_t, uint64_t, float,
                                               int64_t) override;

private:
    void setUpDataSource();
    void networkingReachabilityDidChange(const NSNotification&);
    void deleteAlertView(std::function<void()> action);
    void removeRow(const Ref<VXCachingModel>& model);
    void leaveLater(bool hideList);
};
