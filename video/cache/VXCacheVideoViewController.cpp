/*
 * Runs the offline cache page: one summary row for the unfinished downloads, when there are some,
 * followed by a row per downloaded course. loadData rebuilds the list from the download manager
 * and is the common path after an appearance, a finished download and a multi-select deletion.
 * Selected courses are held twice, as a flag in the item and in a map by course number, while the
 * summary's selection is a flag in its own model; the handlers keep these and the delete bar's
 * count in step. Deletion waits for an alert, so its blocks hold the page weakly and check it
 * again.
 */
#include "video/cache/VXCacheVideoViewController.h"

#include <fmt/format.h>

#include "app/Base/UserDefaultTool.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/HUDView.h"
#include "video/cache/VXCacheScreens.h"
#include "video/course/views/VXVideoStateViews.h"

namespace {
constexpr const char* kCacheLoginText = "登录后才能查看自己的缓存列表哦";
constexpr const char* kCacheEmptyText = "你还没有缓存视频，找找感兴趣的视频课吧";
constexpr double kEditAnimation = 0.5, kEmptyCheckDelay = 0.6, kToastDuration = 1;

// The delay is turned into nanoseconds: 0.6 seconds becomes 600000000.
void afterOnMain(double seconds, std::function<void()> block) {
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(seconds * 1e9)), dispatch_get_main_queue(), std::move(block));
}
}  // namespace

// Both the notification center and the download manager were given this page in viewDidLoad, so it
// must leave both.
VXCacheVideoViewController::~VXCacheVideoViewController() {
    NSNotificationCenter::defaultCenter()->removeObserver(this);
    VXPDownloadManager::sharedManager()->removeObserver(this);
}

void VXCacheVideoViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    cachingModel = make<VXCachingModel>();
    auto me = self<VXCacheVideoViewController>();
    tableView = make<UITableView>(CGRectZero, UITableViewStylePlain);
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(me));
    view()->addSubview(tableView);
    systemSpaceView = make<SystemCapacityView>();
    view()->addSubview(systemSpaceView);
    deleteView = make<VXPlayHistoryDeleteView>();
    // Type 1 makes this the offline cache's bar, whose select-all notifications are the ones
    // observed below and by the rows.
    deleteView->type = 1;
    deleteView->delegate = std::static_pointer_cast<VXPlayHistoryDeleteViewDelegate>(me);
    deleteView->setSelectedCount(0);
    view()->addSubview(deleteView);
    VXPDownloadManager::sharedManager()->addObserver(std::static_pointer_cast<VXPDownloadManagerObserver>(me));
    auto center = NSNotificationCenter::defaultCenter();
    center->addObserver(me, &VXCacheVideoViewController::footerViewSelectAllNotification,
                        kVXCacheVideoDeleteViewSelectAllNotification);
    center->addObserver(me, &VXCacheVideoViewController::footerViewUnSelectAllNotification,
                        kVXCacheVideoDeleteViewUnSelectAllNotificaiton);
    // Comes last because it sets the frames of the table, the capacity bar and the delete bar,
    // which must all exist.
    layoutForMode();
}

// Also runs on the way back from a pushed page, so lessons deleted there are reflected in the list
// and in the capacity bar.
void VXCacheVideoViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    systemSpaceView->update();
    loadData();
}

void VXCacheVideoViewController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    layoutForMode();
}

// Outside edit mode the delete bar sits just below the visible area, at y equal to the height. In
// edit mode it moves up by its own height and the table shortens to match. The capacity bar does
// not move; the delete bar was added later and is drawn over it.
void VXCacheVideoViewController::layoutForMode() {
    CGSize size = view()->bounds().size;
    tableView->setFrame(CGRectMake(0, 0, size.width, size.height - (isEdit_ ? kDeleteBarHeight : kCapacityHeight)));
    systemSpaceView->setFrame(CGRectMake(0, size.height - kCapacityHeight, size.width, kCapacityHeight));
    deleteView->setFrame(CGRectMake(0, isEdit_ ? size.height - kDeleteBarHeight : size.height, size.width, kDeleteBarHeight));
    systemSpaceView->update();
}

void VXCacheVideoViewController::loadData() {
    // The table exists only once the view has loaded, so an earlier call does nothing;
    // viewWillAppear loads the data later.
    if (!isViewLoaded()) return;
    // Cleared before the login check, so an anonymous user is left with no course rows.
    dataArray.clear();
    if (UserDefaultTool::shareInstance()->isAnonymous()) {
        tableView->reloadData();
        // The login view keeps this block, so it holds the page weakly and does not keep it alive.
        Weak<VXCacheVideoViewController> weak = self<VXCacheVideoViewController>();
        VXNoLoginView::showLoginViewAboveView(tableView, kCacheLoginText, [weak] {
            if (auto me = weak.lock()) me->showLogin();
        });
        return;
    }
    VXNoLoginView::hideLoginViewAboveView(tableView);
    auto manager = VXPDownloadManager::sharedManager();
    dataArray = manager->completedDownloadCourseItems();
    if (isEdit_) {
        // The selection survives the reload; it is held by the items now listed.
        for (auto& item : dataArray) {
            auto it = selectDic.find(item->courseNumber);
            if (it == selectDic.end()) continue;
            item->isSelect = true;
            // The map must point at the object now in the list, because removeItem compares
            // references and not course numbers.
            it->second = item;
        }
    }
    // Both sizes are made signed before the subtraction, so a result below zero cannot wrap to a
    // huge number. With 5 tasks, 3 of them completed, 2 remain.
    long unfinished =
        long(manager->downloadTasks().size()) - long(manager->downloadTasksWithState(VXPDownloadStateCompleted).size());
    if (unfinished < 1) {
        ishaveCacheing = false;
        // The multi-select deletion looks at this flag alone, so it must not stay set once the
        // summary row is gone.
        cachingModel->isSelect = false;
    } else {
        ishaveCacheing = true;
        cachingModel->cachingCount = unfinished;
        // Fills in the name and progress only while no name is known. Afterwards the progress
        // callback keeps them current, and a finished download refreshes them explicitly.
        if (!cachingModel->name) initCachemodel();
    }
    // Runs before the reload because it can end edit mode, and the rows take that flag when they
    // are made.
    updateNodataView();
    tableView->reloadData();
}

// Takes the first task that is not completed, in the manager's order. If there is none, the model
// keeps its old values.
void VXCacheVideoViewController::initCachemodel() {
    auto manager = VXPDownloadManager::sharedManager();
    for (auto& task : manager->downloadTasks()) {
        if (task->isCompleted()) continue;
        cachingModel->progress = task->downloadedProgress;
        cachingModel->name = task->lessonInfo() ? task->lessonInfo()->lessonName : std::nullopt;
        return;
    }
}

void VXCacheVideoViewController::updateNodataView() {
    if (!isEmpty()) {
        VXVideosClassNoDataView::hideNoDataInView(view());
        return;
    }
    isEdit_ = false;  // the flag only: the empty view covers the page
    // Edit mode can end here without a call to setIsEdit, so the delegate is told of the change.
    if (auto d = delegate.lock()) d->VXPlayHistoryViewControllerEditStateChange(self<UIViewController>());
    Weak<VXCacheVideoViewController> weak = self<VXCacheVideoViewController>();
    VXVideosClassNoDataView::showNoDataInView(
        view(),
        [weak] {
            if (auto me = weak.lock()) VXSURLScheme::sendTotarget_handleWithUrl(me, "diziruzeziv://o.c?a=video");
        },
        kCacheEmptyText);
}

// The summary takes row 0 when it is shown and moves the courses down by one. With 3 courses there
// are 4 rows, and row 2 shows dataArray[1]. The code that turns a row into an index makes the same
// correction.
long VXCacheVideoViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return long(dataArray.size()) + (ishaveCacheing ? 1 : 0);
}

Ref<UITableViewCell> VXCacheVideoViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                 const NSIndexPath& indexPath) {
    auto me = self<VXCacheVideoViewController>();
    if (ishaveCacheing && indexPath.row == 0) {
        auto cell =
            std::dynamic_pointer_cast<VXCacheIntroductionContentView>(table->dequeueReusableCellWithIdentifier("caching"));
        if (!cell) cell = make<VXCacheIntroductionContentView>(UITableViewCellStyleDefault, "caching");
        // A reused row still has the settings of its last use, so the delegate, mode, line and
        // model are all set again.
        cell->delegate = std::static_pointer_cast<VXCacheIntroductionDelegate>(me);
        cell->setIsEdit(isEdit_);
        cell->setIsNeedLine(true);
        cell->setModel(cachingModel);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<VXCacheFinishTableViewCell>(table->dequeueReusableCellWithIdentifier("finish"));
    if (!cell) cell = make<VXCacheFinishTableViewCell>(UITableViewCellStyleDefault, "finish");
    cell->delegate = std::static_pointer_cast<VXCacheFinishCellDelegate>(me);
    cell->setIsEdit(isEdit_);
    cell->setIsNeedLine(true);
    size_t index = size_t(indexPath.row - (ishaveCacheing ? 1 : 0));
    // An index past the end gives the row no model, which its layout accepts.
    cell->setModel(index < dataArray.size() ? dataArray[index] : nullptr);
    return cell;
}

void VXCacheVideoViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    // In edit mode a tap on the row does nothing; selection goes through the check button and its
    // delegate call.
    if (isEdit_) return;
    auto nav = navigationController();
    if (ishaveCacheing && indexPath.row == 0) {
        AnalyticsSDK::shared()->event("PageMineMyVideoLesson_DownloadPageDownloading");
        if (auto page = makeCachingPage(); page && nav) nav->pushViewController(page, true);
        return;
    }
    size_t index = size_t(indexPath.row - (ishaveCacheing ? 1 : 0));
    if (index >= dataArray.size()) return;
    auto item = dataArray[index];
    // Checked again at the time of the tap, since the notice in the row dates from its last layout
    // pass.
    if (VXCacheCourseIsValid(item->expiredTimeInterval, NSDate::date().timeIntervalSince1970())) {
        AnalyticsSDK::shared()->event("PageMineMyVideoLesson_DownloadPageDownloadLesson");
        if (auto page = makeFinishedLessonsPage(item); page && nav) nav->pushViewController(page, true);
        return;
    }
    Weak<VXCacheVideoViewController> weak = self<VXCacheVideoViewController>();
    // An expired course cannot be opened from here; the alert leads to its course page instead.
    showAlert("课程已过期，请重新购买并下载", "去下载", [weak, item] {
        if (auto me = weak.lock()) me->openCourse(item);
    });
}

void VXCacheVideoViewController::openCourse(const Ref<VXPDownloadCourseItem>& item) {
    auto page = kVideoCourseViewController.make(fmt::format("{}", item->courseNumber));
    if (auto nav = navigationController(); page && nav) nav->pushViewController(page, true);
}

void VXCacheVideoViewController::showAlert(const std::string& message, const std::string& action,
                                           std::function<void()> callback) {
    auto alert = UIAlertController::alertControllerWithTitle(std::nullopt, message, UIAlertControllerStyleAlert);
    alert->addAction(UIAlertAction::actionWithTitle("取消", UIAlertActionStyleDefault, nullptr));
    alert->addAction(UIAlertAction::actionWithTitle(action, UIAlertActionStyleDestructive, [callback](const Ref<UIAlertAction>&) {
        // The action runs in a later turn of the main queue, after the alert's handler has
        // returned. Cancel runs nothing.
        dispatch_async(dispatch_get_main_queue(), callback);
    }));
    alertView = alert;
    presentViewController(alert, true, nullptr);
}

// --- edit mode and selection

void VXCacheVideoViewController::setIsEdit(bool edit) {
    isEdit_ = edit;
    view()->layoutIfNeeded();
    UIView::animateWithDuration(kEditAnimation, [this] { layoutForMode(); });
    // The rows get the new mode through tableView_cellForRowAtIndexPath, so they have to be asked
    // for again.
    tableView->reloadData();
    if (edit) return;
    deleteView->setSelectedCount(0);
    deleteView->setIsSelectAll(false);
    // The flags live in the items, so they must be reset before the map is emptied; otherwise
    // those courses would still look checked the next time edit mode starts.
    for (auto& [number, item] : selectDic) item->isSelect = false;
    selectDic.clear();
    cachingModel->isSelect = false;
}

void VXCacheVideoViewController::VXCacheFinishCell_model(const Ref<VXCacheFinishTableViewCell>& cell,
                                                         const Ref<VXPDownloadCourseItem>& item) {
    if (!item) return;
    // The item's flag and its map entry change together: the row draws from the flag, while
    // counting and deletion use the map.
    item->isSelect = !item->isSelect;
    if (item->isSelect) selectDic[item->courseNumber] = item;
    else selectDic.erase(item->courseNumber);
    cell->setNeedsLayout();
    auto keys = int64_t(selectDic.size());
    bool all = keys >= int64_t(dataArray.size());
    // The summary is not in the map, so it adds one to the count, and when shown it must be
    // checked for "all" to hold. With 3 courses and the summary, checking just the courses gives 3
    // and not all; checking the summary too gives 4 and all.
    if (ishaveCacheing && cachingModel->isSelect) {
        deleteView->setIsSelectAll(all);
        deleteView->setSelectedCount(keys + 1);
    } else if (ishaveCacheing) {
        deleteView->setIsSelectAll(false);
        deleteView->setSelectedCount(keys);
    } else {
        deleteView->setIsSelectAll(all);
        deleteView->setSelectedCount(keys);
    }
}

void VXCacheVideoViewController::selectDelectButtonWithView_model(const Ref<VXCacheIntroductionContentView>& row,
                                                                  const Ref<VXCachingModel>&) {
    // Flips the page's own model; the one passed in is not used, as the row was given this same
    // object.
    cachingModel->isSelect = !cachingModel->isSelect;
    auto keys = int64_t(selectDic.size());
    if (!cachingModel->isSelect) {
        deleteView->setIsSelectAll(false);
        deleteView->setSelectedCount(keys);
    } else {
        // With the summary checked, only the courses decide whether all is selected. An empty
        // course list counts as all, since 0 >= 0.
        deleteView->setIsSelectAll(keys >= int64_t(dataArray.size()));
        deleteView->setSelectedCount(keys + 1);
    }
    row->setNeedsLayout();
}

void VXCacheVideoViewController::footerViewSelectAllNotification(const NSNotification&) {
    for (auto& item : dataArray) {
        item->isSelect = true;
        selectDic[item->courseNumber] = item;
    }
    cachingModel->isSelect = true;
    // The summary's flag is set even when its row is not shown, so it is counted only when the row
    // is there: 2 courses give 2, or 3 with the summary.
    deleteView->setSelectedCount(int64_t(selectDic.size()) + (ishaveCacheing ? 1 : 0));
}

// Clears the flags, the map and the count together, so that none of them still reports a
// selection.
void VXCacheVideoViewController::footerViewUnSelectAllNotification(const NSNotification&) {
    cachingModel->isSelect = false;
    for (auto& item : dataArray) item->isSelect = false;
    selectDic.clear();
    deleteView->setSelectedCount(0);
}

// --- deletion

void VXCacheVideoViewController::deleteCachingTask() {
    auto manager = VXPDownloadManager::sharedManager();
    // The tasks are gathered first and removed in one call, so nothing is removed while the
    // manager's tasks are being walked.
    std::vector<Ref<VXPDownloadTask>> unfinished;
    for (auto& task : manager->downloadTasks())
        if (!task->isCompleted()) unfinished.push_back(task);
    manager->removeDownloadTasks(unfinished);
}

void VXCacheVideoViewController::deleteFinishTaskWithModel(const Ref<VXPDownloadCourseItem>& item) {
    VXPDownloadManager::sharedManager()->removeDownloadTasks(item->lessonTasks);
}

// Compares references, so an item that is not in the list is simply not found and the list stays
// as it is.
void VXCacheVideoViewController::removeItem(const Ref<VXPDownloadCourseItem>& item) { std::erase(dataArray, item); }

void VXCacheVideoViewController::VXPlayHistoryDeleteViewDelete(const Ref<VXPlayHistoryDeleteView>&) {
    systemSpaceView->update();
    Weak<VXCacheVideoViewController> weak = self<VXCacheVideoViewController>();
    showAlert("确认要删除选中的视频吗", "确定", [weak] {
        auto me = weak.lock();
        if (!me) return;
        // The summary stands for all unfinished tasks, so its deletion looks them up when the user
        // confirms; downloads completed by then are left alone.
        if (me->cachingModel->isSelect) me->deleteCachingTask();
        for (auto& [number, item] : me->selectDic) {
            me->deleteFinishTaskWithModel(item);
            me->removeItem(item);
        }
        // Emptied before loadData runs, because in edit mode that would check any listed course
        // whose number is still in the map.
        me->selectDic.clear();
        me->deleteView->setSelectedCount(0);
        // The reload runs in a later turn of the main queue and rebuilds the list from what the
        // manager still holds; it also brings up the empty view if nothing is left.
        dispatch_async(dispatch_get_main_queue(), [weak] {
            if (auto page = weak.lock()) {
                page->loadData();
                page->showSuccessDeleteToast();
            }
        });
    });
}

void VXCacheVideoViewController::tableView_commitEditingStyle_forRowAtIndexPath(const Ref<UITableView>&,
                                                                                UITableViewCellEditingStyle,
                                                                                const NSIndexPath& indexPath) {
    systemSpaceView->update();
    // What the row shows now, not its place: a reload under the alert may move rows.
    Ref<VXPDownloadCourseItem> item;
    bool summary = ishaveCacheing && indexPath.row == 0;
    if (!summary) {
        size_t index = size_t(indexPath.row - (ishaveCacheing ? 1 : 0));
        if (index >= dataArray.size()) return;
        item = dataArray[index];
    }
    // The row count and the course list are remembered as they are when the alert opens. Together
    // they show whether the row's index path still fits when the user confirms.
    auto shownRows = tableView_numberOfRowsInSection(tableView, 0);
    auto shownFirst = dataArray;
    Weak<VXCacheVideoViewController> weak = self<VXCacheVideoViewController>();
    showAlert("确认删除选中的视频吗？", "确定", [weak, item, summary, indexPath, shownRows, shownFirst] {
        auto me = weak.lock();
        if (!me) return;
        // Must be compared before the deletion below, which changes both values itself.
        bool changed = shownRows != me->tableView_numberOfRowsInSection(me->tableView, 0) || shownFirst != me->dataArray;
        if (summary) {
            // The row count depends on this flag. UITableView expects the count to be one lower by
            // the time the row is deleted, just as removeItem lowers it for a course.
            me->ishaveCacheing = false;
            me->deleteCachingTask();
        } else {
            me->deleteFinishTaskWithModel(item);
            me->removeItem(item);
        }
        // If the list changed under the alert, the old index path may point at another row, so the
        // whole table is reloaded; otherwise the single row is removed with an animation.
        if (changed) me->tableView->reloadData();
        else me->tableView->deleteRowsAtIndexPaths({indexPath}, UITableViewRowAnimationAutomatic);
        dispatch_async(dispatch_get_main_queue(), [weak] {
            auto page = weak.lock();
            if (!page) return;
            page->showSuccessDeleteToast();
            // The check for an empty page waits 0.6 seconds, so the empty view does not cover the
            // row's removal at once. It asks again at that point, as downloads may have changed
            // the list meanwhile.
            afterOnMain(kEmptyCheckDelay, [weak] {
                if (auto later = weak.lock(); later && later->isEmpty()) later->updateNodataView();
            });
        });
    });
}

void VXCacheVideoViewController::showSuccessDeleteToast() { HUDView::showMessage("删除成功", view(), false, kToastDuration); }

void VXCacheVideoViewController::showLogin() {
    auto login = kNewLoginViewController.makeAs<BaseViewController>();
    // If no login screen can be made, nothing is presented.
    if (!login) return;
    auto nav = make<BaseNavigationController>(std::static_pointer_cast<UIViewController>(login));
    nav->setNavigationBarHidden(true, false);
    presentViewController(nav, true, nullptr);
}

// --- the download manager

void VXCacheVideoViewController::downloadManager_didFinishDownloadTask(VXPDownloadManager*, const Ref<VXPDownloadTask>&) {
    loadData();
    // loadData leaves an existing name alone, and that name may belong to the task that has just
    // finished, so the first unfinished task is looked up again.
    initCachemodel();
    systemSpaceView->update();
    // The finished download may have added an unselected course, so "all" is withdrawn. The count
    // is worked out again because loadData may have dropped the summary's selection.
    deleteView->setIsSelectAll(false);
    deleteView->setSelectedCount(int64_t(selectDic.size()) + (cachingModel->isSelect && ishaveCacheing ? 1 : 0));
}

void VXCacheVideoViewController::downloadManager_didUpdateDownloadTask(VXPDownloadManager*, const Ref<VXPDownloadTask>& task,
                                                                       uint64_t, uint64_t, float progress, int64_t) {
    // The summary shows whichever task reported last. The model is updated even while the row is
    // not shown, so the row has current values when it appears.
    cachingModel->progress = progress;
    cachingModel->name = task && task->lessonInfo() ? task->lessonInfo()->lessonName : std::nullopt;
    if (!ishaveCacheing || !isViewLoaded()) return;
    // The table returns no cell for a row that is off screen, and then there is nothing to
    // refresh. Otherwise only this row is laid out again, without a table reload for each progress
    // report.
    if (auto row = std::dynamic_pointer_cast<VXCacheIntroductionContentView>(
            tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0))))
        row->setModel(cachingModel);
}
