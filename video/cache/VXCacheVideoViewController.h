#pragma once
// The offline cache tab of the student's videos page: one row per course with a finished
// lesson, a first row summarising the running downloads while any is unfinished, edit mode
// with the delete bar (driven by the host's edit button), swipe deletion, the disk-capacity
// bar, the sign-in prompt and the empty state. A plain page: it pushes on the host's stack.

#include <map>
#include <vector>

#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "video/cache/VXCacheBars.h"
#include "video/cache/VXCacheRows.h"

struct NSNotification;
class VXCacheVideoViewController;

class VXCacheVideoViewControllerDelegate {
public:
    virtual ~VXCacheVideoViewControllerDelegate() = default;
    // The page left edit mode by itself (it became empty).
    virtual void VXPlayHistoryViewControllerEditStateChange(const Ref<UIViewController>& page) = 0;
};

class VXCacheVideoViewController : public UIViewController,
                                   public UITableViewDataSource,
                                   public UITableViewDelegate,
                                   public VXCacheFinishCellDelegate,
                                   public VXCacheIntroductionDelegate,
                                   public VXPlayHistoryDeleteViewDelegate,
                                   public VXPDownloadManagerObserver {
public:
    static constexpr CGFloat kRowHeight = 83, kCapacityHeight = 18, kDeleteBarHeight = 44;

    ~VXCacheVideoViewController() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    // What the host uses.
    Weak<VXCacheVideoViewControllerDelegate> delegate;
    void shoudLoadData() { loadData(); }
    bool isEdit() const { return isEdit_; }
    void setIsEdit(bool edit);
    bool isEmpty() const { return dataArray.empty() && !ishaveCacheing; }

    std::vector<Ref<VXPDownloadCourseItem>> dataArray;
    Ref<VXCachingModel> cachingModel;
    bool ishaveCacheing = false;
    std::map<int64_t, Ref<VXPDownloadCourseItem>> selectDic;
    Ref<VXPlayHistoryDeleteView> deleteView;
    Ref<SystemCapacityView> systemSpaceView;
    Ref<UIAlertController> alertView;
    Ref<UITableView> tableView;

    void loadData();

    // Table.
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override {
        return kRowHeight;
    }
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override;
    std::optional<bool> tableView_canEditRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override { return !isEdit_; }
    void tableView_commitEditingStyle_forRowAtIndexPath(const Ref<UITableView>&, UITableViewCellEditingStyle,
                                                        const NSIndexPath&) override;

    // Rows and the bar.
    void VXCacheFinishCell_model(const Ref<VXCacheFinishTableViewCell>&, const Ref<VXPDownloadCourseItem>&) override;
    void selectDelectButtonWithView_model(const Ref<VXCacheIntroductionContentView>&, const Ref<VXCachingModel>&) override;
    void VXPlayHistoryDeleteViewDelete(const Ref<VXPlayHistoryDeleteView>&) override;

    // The download manager.
    void downloadManager_didFinishDownloadTask(VXPDownloadManager*, const Ref<VXPDownloadTask>&) override;
    void downloadManager_didUpdateDownloadTask(VXPDownloadManager*, const Ref<VXPDownloadTask>&, uint64_t, uint64_t, float,
                                               int64_t) override;

private:
    void initCachemodel();
    void updateNodataView();
    void layoutForMode();
    void footerViewSelectAllNotification(const NSNotification&);
    void footerViewUnSelectAllNotification(const NSNotification&);
    void showAlert(const std::string& message, const std::string& action, std::function<void()> callback);
    void deleteCachingTask();
    void deleteFinishTaskWithModel(const Ref<VXPDownloadCourseItem>& item);
    void removeItem(const Ref<VXPDownloadCourseItem>& item);
    void showSuccessDeleteToast();
    void showLogin();
    void openCourse(const Ref<VXPDownloadCourseItem>& item);
    bool isEdit_ = false;
};
