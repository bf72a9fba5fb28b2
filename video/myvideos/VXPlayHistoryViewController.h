#pragma once
// The study record tab of the student's videos: the watched courses from the play history,
// newest first, split into "一周内" and "更早之前"; a tap opens the course, a swipe or the edit
// mode's delete bar removes records (on the server too when signed in); a banner invites a
// signed-out student to sign in so the record follows them to other devices.

#include <set>
#include <vector>

#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "video/VideoPlayHistoryManager.h"
#include "video/cache/VXCacheBars.h"
#include "video/cache/VXCacheVideoViewController.h"
#include "video/myvideos/VXPlayHistoryCell.h"

struct NSNotification;

// The two sections of the record: written since the local midnight six days back, and before.
struct PlayHistorySections {
    std::vector<Ref<VideoPlayHistoryModel>> week, early;
};
PlayHistorySections playHistorySections(const std::vector<Ref<VideoPlayHistoryModel>>& records, double now);

class VXPlayHistoryLoginView : public UIView {
public:
    static constexpr CGFloat viewHeight() { return 40; }
    using UIView::UIView;
    void didInit() override;
    void layoutSubviews() override;
    Ref<UILabel> label;
    Ref<UIButton> loginButton;
    std::function<void()> loginCallback;
    void loginAction() {
        if (loginCallback) loginCallback();
    }
};

// The host is told when the page leaves edit mode by itself (the same call the cache tab makes).
using VXPlayHistoryViewControllerDelegate = VXCacheVideoViewControllerDelegate;

class VXPlayHistoryViewController : public UIViewController,
                                    public UITableViewDataSource,
                                    public UITableViewDelegate,
                                    public VXPlayHistoryCellDelegate,
                                    public VXPlayHistoryDeleteViewDelegate {
public:
    static constexpr CGFloat kDeleteBarHeight = 44, kSectionHeaderHeight = 30;
    ~VXPlayHistoryViewController() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

    Weak<VXPlayHistoryViewControllerDelegate> delegate;
    bool isEdit() const { return isEdit_; }
    void setIsEdit(bool edit);
    bool isEmpty() const { return dataArray_.empty(); }
    bool hasLoadServerData = false;
    void shoudLoadData();
    void loadLocalData();
    void loadServerData();

    const std::vector<Ref<VideoPlayHistoryModel>>& dataArray() const { return dataArray_; }
    void setDataArray(std::vector<Ref<VideoPlayHistoryModel>> records);
    const std::vector<Ref<VideoPlayHistoryModel>>& getCurrentArrayWithSection(long section) const;
    std::set<Ref<VideoPlayHistoryModel>> selectSet;

    Ref<UITableView> tableView;
    Ref<VXPlayHistoryDeleteView> deleteView;
    Ref<VXPlayHistoryLoginView> headerLoginView;
    Ref<UIView> tableFooterView;

    // Table.
    long numberOfSectionsInTableView(const Ref<UITableView>&) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override {
        return VXPlayHistoryCell::kRowHeight;
    }
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>&, long section) override;
    void tableView_willDisplayCell_forRowAtIndexPath(const Ref<UITableView>&, const Ref<UITableViewCell>&,
                                                     const NSIndexPath&) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override;
    std::optional<bool> tableView_canEditRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override { return !isEdit_; }
    void tableView_commitEditingStyle_forRowAtIndexPath(const Ref<UITableView>&, UITableViewCellEditingStyle,
                                                        const NSIndexPath&) override;

    void VXPlayHistoryCell_isSelected(const Ref<VXPlayHistoryCell>& cell, bool selected) override;
    void VXPlayHistoryDeleteViewDelete(const Ref<VXPlayHistoryDeleteView>&) override;

private:
    void updateUI();
    void removeObjectFromArry(const Ref<VideoPlayHistoryModel>& record);
    void whetherRemoveAllModel();
    void showAlertViewWithConfirmCallback(std::function<void()> confirmed);
    void showSuccessDeleteToast();
    void tellEditStateChange();
    void login();
    void loggedIn(const NSNotification&);
    void selectAll(const NSNotification&);
    void unSelectAll(const NSNotification&);
    Ref<VideoPlayHistoryModel> recordAt(const NSIndexPath& indexPath) const;

    bool isEdit_ = false;
    std::vector<Ref<VideoPlayHistoryModel>> dataArray_;
    PlayHistorySections sections_;
};
