/*
 * Builds the lesson chooser and its rows, and carries a choice from tap to download queue. A row
 * tap flips isSelect on the view's own copy of a lesson and adds it to or drops it from
 * cacheArray, which the confirm button reads. Confirming passes a network check, then a free-space
 * check, and then startDownloadLesson hands the tasks to the shared VXPDownloadManager and clears
 * the choice. Rows ask that same manager for a lesson's task when they are bound, so the table
 * must be reloaded after the queue changes. The definition lives in UserDefaultTool as its display
 * name and is read back when tasks are made.
 */
#include "video/cache/VXMyVideoCacheMoreContentView.h"

#include <fmt/format.h>

#include "app/Base/UserDefaultTool.h"
#include "foundation/statistics/VXLogStat.h"
#include "platform/net/NetworkReachabilityManager.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/controls/DropDown.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "video/cache/CacheSettingViewController.h"
#include "video/cache/VXCacheBars.h"
#include "video/cache/VXMyVideoClassViewController.h"
#include "video/course/VideoCourseModels.h"
#include "video/download/VXPDownloadManager.h"
#include "video/download/VXPDownloadTask.h"

namespace {
// The position is the download definition type, and the text itself is what gets stored.
// Reordering changes the types sent with new tasks; rewording makes names stored earlier fall back
// to type 0.
const char* const kDefinitionNames[] = {"标清", "高清", "超清"};
constexpr const char* kSureTitle = "确认缓存";
constexpr double kLowSpaceGiB = 0.5;

// In both layouts the 44-high definition button and the 22-high close button share a centre line:
// 20 + 22 = 31 + 11 = 42 for full screen, 0 + 22 = 11 + 11 = 22 for the panel. Move the two y
// values together.
struct ChooserLayout {
    CGFloat headerHeight, definitionX, definitionY, closeY;
};
// Type 0 (full screen), type 1 (panel).
constexpr ChooserLayout kLayouts[] = {{64, 16, 20, 31}, {44, 146, 0, 11}};

// A missing number, or one that does not convert, becomes course 0. Both the task lookup and the
// creation of new tasks go through here, so a row finds the task made from its lesson.
int64_t lessonCourseNumber(const VideoLessonModel& lesson) { return jsonAsLong(Json(lesson.number.value_or("0"))).value_or(0); }

// A task is identified by course number and section id together; null means the lesson has not
// been queued and may still be picked.
Ref<VXPDownloadTask> taskOf(const VideoLessonModel& lesson) {
    return VXPDownloadManager::sharedManager()->downloadTaskWithCourseNumber(lessonCourseNumber(lesson),
                                                                             lesson.section_id.value_or(""));
}

// Index "3" with title "函数" gives "第3节 函数". The row label and the queued task's lessonName both
// use this text.
std::string lessonName(const VideoLessonModel& lesson) {
    return fmt::format("第{}节 {}", lesson.index.value_or(""), lesson.title.value_or(""));
}

// With nothing stored the button shows the first name, which agrees with the type 0 that
// VXCacheMoreDefinitionType returns in that case.
std::string storedDefinitionTitle() {
    auto stored = UserDefaultTool::shareInstance()->cacheResolution();
    return stored && !stored->empty() ? *stored : kDefinitionNames[0];
}

// Paused, waiting and failed tasks count as unfinished too, since just the completed ones are
// taken off. The sizes are cast before subtracting so that the result is signed and cannot wrap to
// a huge count.
long unfinishedTaskCount() {
    auto manager = VXPDownloadManager::sharedManager();
    return long(manager->downloadTasks().size()) - long(manager->completedDownloadTasks().size());
}
}  // namespace

// An empty result matters to updateTypeButton: it then treats the row as having no task and shows
// the check box.
std::string VXCacheMoreTaskStateText(int64_t state) {
    switch (state) {
        case VXPDownloadStatePaused: return "下载暂停";
        case VXPDownloadStateWaiting: return "下载等待";
        case VXPDownloadStateExecuting: return "下载中";
        case VXPDownloadStateFailed: return "下载失败";
        case VXPDownloadStateCompleted: return "下载成功";
        default: return "";
    }
}

// Maps a stored name back to its position: "超清" gives 2. An empty optional equals none of the
// names, so it ends at 0 like an unknown text.
long VXCacheMoreDefinitionType(const std::optional<std::string>& stored) {
    for (long i = 0; i < 3; ++i)
        if (stored == kDefinitionNames[i]) return i;
    return 0;
}

// --- the row

void VXMyVideoCacheMoreContentCell::didInit() {
    UITableViewCell::didInit();
    setBackgroundColor(UIColor::whiteColor());
    selectionStyle = UITableViewCellSelectionStyleNone;
    nameLabel = make<UILabel>(CGRectZero);
    nameLabel->setFont(UIFont::systemFontOfSize(14));
    nameLabel->textColor = UIColor_VXCommon::vx_grey_600();
    contentView()->addSubview(nameLabel);
    typeBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    typeBtn->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    typeBtn->setTitleColor(UIColor_VXCommon::vx_grey_400(), UIControlStateNormal);
    // The row takes the touch, not the box.
    typeBtn->userInteractionEnabled = false;
    contentView()->addSubview(typeBtn);
    bottomLine = make<UIView>(CGRectZero);
    bottomLine->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
    contentView()->addSubview(bottomLine);
}

void VXMyVideoCacheMoreContentCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    CGFloat w = bounds().size.width;
    // The label ends 10 points before the button. At w = 375 it spans 15 to 303 and the button 313
    // to 365.
    nameLabel->setFrame(CGRectMake(15, 12, w - 87, 20));
    typeBtn->setFrame(CGRectMake(w - 62, 0, 52, 44));
    // Fills the last half point of the 44-point row height that the table delegate returns.
    bottomLine->setFrame(CGRectMake(0, 43.5, w, 0.5));
}

void VXMyVideoCacheMoreContentCell::setModel(const Ref<VideoLessonModel>& model) {
    model_ = model;
    nameLabel->setText(lessonName(*model));
    // Chooses between the two check images that updateTypeButton installs, so a plain tap needs no
    // image change.
    typeBtn->setSelected(model->isSelect);
    updateTypeButton();
}

// Decides whether the row is a check box or a locked state label. Cells are reused, so each branch
// must set touch, both images and title; anything left out would carry over from the lesson shown
// before.
void VXMyVideoCacheMoreContentCell::updateTypeButton() {
    auto task = model_ ? taskOf(*model_) : nullptr;
    std::string text = task ? VXCacheMoreTaskStateText(task->state) : "";
    if (!text.empty()) {
        // Turning off touch on the cell keeps a lesson that already has a task from being picked
        // and queued again.
        userInteractionEnabled = false;
        // Both states are cleared because a selected button would otherwise still draw its own
        // image beside the text.
        typeBtn->setImage(nullptr, UIControlStateNormal);
        typeBtn->setImage(nullptr, UIControlStateSelected);
        typeBtn->setTitle(text, UIControlStateNormal);
        return;
    }
    userInteractionEnabled = true;
    typeBtn->setImage(UIImage::imageNamed("ic_check_nor_n.png"), UIControlStateNormal);
    typeBtn->setImage(UIImage::imageNamed("ic_check_press_n.png"), UIControlStateSelected);
    // Removes the state text a reused cell may still hold.
    typeBtn->setTitle(std::nullopt, UIControlStateNormal);
}

// --- the chooser

void VXMyVideoCacheMoreContentView::didInit() {
    UIView::didInit();
    auto me = self<VXMyVideoCacheMoreContentView>();
    // type_ picks the layout here and in layoutSubviews; it is set by the constructor and has no
    // setter, so the two agree.
    const auto& layout = kLayouts[type_ == kPanel ? 1 : 0];
    headerView = make<UIView>(CGRectZero);
    headerView->setBackgroundColor(UIColor_VXCommon::vx_grey_40());
    auto border = make<UIView>(CGRectZero);
    border->setBackgroundColor(UIColor_VXCommon::vx_grey_300());
    // layoutSubviews finds the border again by this tag, as no field keeps it.
    border->tag = 1;
    headerView->addSubview(border);
    addSubview(headerView);

    definitionBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    definitionBtn->setTitle(storedDefinitionTitle(), UIControlStateNormal);
    definitionBtn->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    definitionBtn->setTitleColor(UIColor_VXCommon::vx_grey_600(), UIControlStateNormal);
    definitionBtn->setImage(UIImage::imageNamed("ic_hq_arrowdown.png"), UIControlStateNormal);
    // The arrow stands right of the text.
    definitionBtn->titleEdgeInsets = UIEdgeInsetsMake(0, -16, 0, 16);
    // Equal and opposite insets shift without resizing: the title goes 16 points left, the arrow
    // 40 points right.
    definitionBtn->imageEdgeInsets = UIEdgeInsetsMake(0, 40, 0, -40);
    definitionBtn->setFrame(CGRectMake(layout.definitionX, layout.definitionY, 70, 44));
    definitionBtn->addTarget(me, &VXMyVideoCacheMoreContentView::definitionBtnClick, UIControlEventTouchUpInside);
    headerView->addSubview(definitionBtn);

    closeBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    closeBtn->setImage(UIImage::imageNamed("ic_hq_floatlist_close.png"), UIControlStateNormal);
    closeBtn->addTarget(me, &VXMyVideoCacheMoreContentView::closeBtnClick, UIControlEventTouchUpInside);
    headerView->addSubview(closeBtn);

    if (type_ == kPanel) {
        cacheListBtn = UIButton::buttonWithType(UIButtonTypeCustom);
        cacheListBtn->setTitle(std::string("缓存列表"), UIControlStateNormal);
        cacheListBtn->setImage(UIImage::imageNamed("icon_downloadlist.png"), UIControlStateNormal);
        cacheListBtn->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        cacheListBtn->setTitleColor(UIColor_VXCommon::vx_grey_600(), UIControlStateNormal);
        cacheListBtn->setFrame(CGRectMake(15, 0, 100, 44));
        cacheListBtn->addTarget(me, &VXMyVideoCacheMoreContentView::cacheListBtnClick, UIControlEventTouchUpInside);
        headerView->addSubview(cacheListBtn);
        popopButton = UIButton::buttonWithType(UIButtonTypeCustom);
        // The list button ends at 15 + 100 = 115, so the badge spans 100 to 115, over its right
        // end. At y 14.5 its centre is 22, the middle of the 44-high header, and a radius of half
        // its side makes it a circle.
        popopButton->setFrame(CGRectMake(CGRectGetMaxX(cacheListBtn->frame()) - 15, 14.5, 15, 15));
        popopButton->setBackgroundColor(UIColor_VXCommon::vx_orange());
        popopButton->layer()->cornerRadius = 7.5;
        popopButton->titleLabel()->setFont(UIFont::systemFontOfSize(11));
        popopButton->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
        // Lets a tap on the badge reach the list button beneath it.
        popopButton->userInteractionEnabled = false;
        headerView->addSubview(popopButton);
        updateCountBadge();
    }

    tableView = make<UITableView>(CGRectZero, UITableViewStylePlain);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(me));
    addSubview(tableView);

    sureCacheBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    sureCacheBtn->titleLabel()->setFont(UIFont::systemFontOfSize(16));
    sureCacheBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    sureCacheBtn->addTarget(me, &VXMyVideoCacheMoreContentView::sureCacheBtnClick, UIControlEventTouchUpInside);
    addSubview(sureCacheBtn);
    resetSureButton();
    // Must stay last: layoutSubviews uses headerView, closeBtn, tableView and sureCacheBtn without
    // null checks.
    layoutSubviews();
}

void VXMyVideoCacheMoreContentView::layoutSubviews() {
    UIView::layoutSubviews();
    const auto& layout = kLayouts[type_ == kPanel ? 1 : 0];
    CGFloat w = bounds().size.width, h = bounds().size.height;
    headerView->setFrame(CGRectMake(0, 0, w, layout.headerHeight));
    if (auto border = headerView->viewWithTag(1)) border->setFrame(CGRectMake(0, layout.headerHeight - 0.5, w, 0.5));
    closeBtn->setFrame(CGRectMake(w - 37, layout.closeY, 22, 22));
    // The table takes what the header and the 44-point confirm button leave. A panel 300 high
    // gives it 300 - 44 - 44 = 212; a frame too short for both gives 0 instead of a negative
    // height.
    tableView->setFrame(CGRectMake(0, layout.headerHeight, w, std::max<CGFloat>(0, h - 44 - layout.headerHeight)));
    sureCacheBtn->setFrame(CGRectMake(0, h - 44, w, 44));
}

// Null lessons and those that fail to copy are dropped, so row numbers refer to dataList_ and may
// differ from positions in the caller's list.
void VXMyVideoCacheMoreContentView::setDataList(const std::vector<Ref<VideoLessonModel>>& lessons) {
    dataList_.clear();
    for (auto& lesson : lessons) {
        if (!lesson) continue;
        auto copy = VideoLessonModel::initWithDic(lesson->toDictionary());
        if (!copy) continue;
        // The mark is carried over separately from the dictionary copy.
        copy->isSelect = lesson->isSelect;
        dataList_.push_back(copy);
    }
    tableView->reloadData();
}

Ref<UITableViewCell> VXMyVideoCacheMoreContentView::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                    const NSIndexPath& indexPath) {
    static const std::string kCell = "VXMyVideoCacheMoreContentCell";
    auto cell = std::dynamic_pointer_cast<VXMyVideoCacheMoreContentCell>(table->dequeueReusableCellWithIdentifier(kCell));
    if (!cell) cell = make<VXMyVideoCacheMoreContentCell>(UITableViewCellStyleDefault, kCell);
    // No range check is needed as long as the row count comes from dataList_.size() and the table
    // is reloaded whenever the list changes.
    cell->setModel(dataList_[size_t(indexPath.row)]);
    return cell;
}

void VXMyVideoCacheMoreContentView::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table,
                                                                      const NSIndexPath& indexPath) {
    if (indexPath.row < 0 || size_t(indexPath.row) >= dataList_.size()) return;
    // dataList_ and cacheArray share the same lesson object, so flipping the mark here shows in
    // both, and the erase below matches by pointer, not by content. Picks are appended, so tasks
    // are later queued in the order of tapping.
    auto lesson = dataList_[size_t(indexPath.row)];
    lesson->isSelect = !lesson->isSelect;
    if (lesson->isSelect) {
        cacheArray.push_back(lesson);
    } else {
        std::erase(cacheArray, lesson);
    }
    if (cacheArray.empty()) {
        resetSureButton();
    } else {
        sureCacheBtn->setTitle(fmt::format("确认缓存({})", cacheArray.size()), UIControlStateNormal);
        sureCacheBtn->setBackgroundColor(UIColor_VXCommon::vx_orange_600());
    }
    // Binds the visible cells again so that the tapped row shows its new mark.
    table->reloadData();
}

void VXMyVideoCacheMoreContentView::resetSureButton() {
    sureCacheBtn->setTitle(std::string(kSureTitle), UIControlStateNormal);
    sureCacheBtn->setBackgroundColor(UIColor_VXCommon::vx_grey_300());
}

long VXMyVideoCacheMoreContentView::currentDefinitionType() const {
    // Read afresh on each call, so a definition picked after the lessons were marked still applies
    // to them.
    return VXCacheMoreDefinitionType(UserDefaultTool::shareInstance()->cacheResolution());
}

void VXMyVideoCacheMoreContentView::closeBtnClick(const Ref<NSObject>&) {
    if (closeBtnBlock) closeBtnBlock();
}

void VXMyVideoCacheMoreContentView::definitionBtnClick(const Ref<NSObject>&) {
    AnalyticsSDK::shared()->event("VideoPage_DownloadPageDefinition");
    auto drop = make<DropDown>();
    drop->setTextAlignment(NSTextAlignmentCenter);
    drop->setDefaultIndex(fmt::format("{}", currentDefinitionType()));
    // Held weakly so that the menu's callback neither keeps this view alive nor touches it once it
    // is gone.
    Weak<VXMyVideoCacheMoreContentView> weak = self<VXMyVideoCacheMoreContentView>();
    drop->showDropDown(
        definitionBtn, self<UIView>(), 30, {kDefinitionNames[0], kDefinitionNames[1], kDefinitionNames[2]},
        [weak](const Json&, long row) {
            auto me = weak.lock();
            // The row indexes kDefinitionNames below, so it must lie within 0 to 2.
            if (!me || row < 0 || row > 2) return;
            UserDefaultTool::shareInstance()->setCacheResolution(std::string(kDefinitionNames[row]));
            me->definitionBtn->setTitle(std::string(kDefinitionNames[row]), UIControlStateNormal);
        },
        nullptr);
}

void VXMyVideoCacheMoreContentView::sureCacheBtnClick(const Ref<NSObject>&) {
    if (cacheArray.empty()) return;
    AnalyticsSDK::shared()->event("VideoPage_DownloadPageStartDownload");
    auto reach = NetworkReachabilityManager::sharedManager();
    // The order of tests matters: with WiFi and no connection ruled out, the remaining branches
    // are reachable over another network, where operatorCanCache decides between starting and
    // asking.
    if (reach->isReachableViaWiFi()) {
        cachingLesson();
    } else if (!reach->isReachable()) {
        HUDView::showMessage("网络未连接，请检查网络设置", self<UIView>(), 1.0);
        return;
    } else if (UserDefaultTool::shareInstance()->operatorCanCache()) {
        cachingLesson();
    } else {
        Weak<VXMyVideoCacheMoreContentView> weak = self<VXMyVideoCacheMoreContentView>();
        // The alert returns before it is answered. Going to the settings queues nothing and leaves
        // the choice in place; declining still queues the lessons.
        showAlertViewWithSureCallBack(
            "当前为运营商网络，课程将在wifi环境下自动启动下载，是否要进行下载设置", "去设置",
            [weak] {
                if (auto me = weak.lock()) me->gotoCacheSetting();
            },
            "不用了",
            [weak] {
                auto me = weak.lock();
                if (!me) return;
                // Must come before cachingLesson, which can empty cacheArray and so lose the
                // number of chosen lessons.
                me->showPendingCount();
                me->cachingLesson();
            });
    }
    updateCountBadge();
}

void VXMyVideoCacheMoreContentView::showPendingCount() {
    if (type_ != kPanel) return;
    auto manager = VXPDownloadManager::sharedManager();
    // With 5 tasks, 2 of them completed, and 3 lessons chosen, this gives 5 + 3 - 2 = 6.
    long pending =
        long(manager->downloadTasks().size()) + long(cacheArray.size()) - long(manager->completedDownloadTasks().size());
    popopButton->setTitle(fmt::format("{}", pending), UIControlStateNormal);
}

void VXMyVideoCacheMoreContentView::cachingLesson() {
    // An unknown amount of free space counts as 0 and so brings up the warning.
    auto free = SystemCapacityView::freeDiskSpace().value_or(0);
    // 600 MiB is about 0.59 GiB and starts at once; exactly 512 MiB is 0.5, not above the limit,
    // and warns first.
    if (double(free) / 1073741824.0 > kLowSpaceGiB) return startDownloadLesson();
    Weak<VXMyVideoCacheMoreContentView> weak = self<VXMyVideoCacheMoreContentView>();
    showAlertViewWithSureCallBack(
        "你当前剩余空间较小，建议您及时清理存储文件哦～", "我知道了",
        [weak] {
            // The warning informs and does not refuse: acknowledging it starts the same download.
            if (auto me = weak.lock()) me->startDownloadLesson();
        },
        "", nullptr);
}

// Turns cacheArray into tasks and then resets the choice. The course details and expiry time are
// copied into each task's info here, so the owner has to set them before the user confirms.
void VXMyVideoCacheMoreContentView::startDownloadLesson() {
    for (auto& lesson : cacheArray) {
        Json attributes = Json::object();
        if (lesson->number) attributes["course_number"] = *lesson->number;
        if (lesson->section_id) attributes["video_id"] = *lesson->section_id;
        VXLogStat::event("VideoPage_Download ", attributes);
    }
    HUDView::showMessage("成功加入缓存列表", self<UIView>(), 2.0);
    std::vector<Ref<VXPDownloadTask>> tasks;
    for (auto& lesson : cacheArray) {
        auto info = make<VXPDownloadLessonInfo>();
        info->courseNumber = lessonCourseNumber(*lesson);
        info->sectionID = lesson->section_id;
        info->courseType = 3;
        info->definitionType = uint64_t(currentDefinitionType());
        info->lessonName = lessonName(*lesson);
        info->lessonImageUrl = lesson->preface;
        info->index = lesson->index;
        // The size of the whole list shown, not of the choice: 3 lessons picked out of 12 still
        // give 12.
        info->lessonCount = int64_t(dataList_.size());
        info->courseName = jsonAsText(jsonValue(courseDetailDict_, "name"));
        info->courseImageUrl = jsonAsText(jsonValue(courseDetailDict_, "portrait"));
        info->expiredTimeInterval = expire_time_;
        auto task = make<VXPDownloadTask>();
        task->setLessonInfo(info);
        tasks.push_back(task);
    }
    if (tasks.empty()) return;
    VXPDownloadManager::sharedManager()->addDownloadTasks(tasks);
    resetSureButton();
    // Marks are cleared through cacheArray, so this has to run before the array is emptied. The
    // reload follows the queueing so that the rows find their new tasks and switch from check box
    // to state text.
    for (auto& lesson : cacheArray) lesson->isSelect = false;
    cacheArray.clear();
    tableView->reloadData();
}

void VXMyVideoCacheMoreContentView::updateCountBadge() {
    // The full-screen type never creates the badge, so there is nothing to update.
    if (type_ != kPanel || !popopButton) return;
    long unfinished = unfinishedTaskCount();
    popopButton->setHidden(unfinished <= 0);
    if (unfinished > 0) popopButton->setTitle(fmt::format("{}", unfinished), UIControlStateNormal);
}

void VXMyVideoCacheMoreContentView::showAlertViewWithSureCallBack(const std::string& message, const std::string& sure,
                                                                  std::function<void()> onSure, const std::string& cancel,
                                                                  std::function<void()> onCancel) {
    auto holder = viewController();
    // Without a controller to present on, no alert appears and neither callback runs, so whatever
    // waited for the answer does not happen.
    if (!holder) return;
    auto alert = UIAlertController::alertControllerWithTitle(std::nullopt, message, UIAlertControllerStyleAlert);
    // An empty cancel title leaves a single-button alert.
    if (!cancel.empty())
        alert->addAction(UIAlertAction::actionWithTitle(cancel, UIAlertActionStyleCancel, [onCancel](const Ref<UIAlertAction>&) {
            if (onCancel) onCancel();
        }));
    alert->addAction(UIAlertAction::actionWithTitle(sure, UIAlertActionStyleDefault, [onSure](const Ref<UIAlertAction>&) {
        if (onSure) onSure();
    }));
    holder->presentViewController(alert, true, nullptr);
}

void VXMyVideoCacheMoreContentView::gotoCacheSetting() {
    auto holder = viewController();
    auto nav = holder ? holder->navigationController() : nullptr;
    if (nav) nav->pushViewController(make<CacheSettingViewController>(), true);
}

void VXMyVideoCacheMoreContentView::cacheListBtnClick(const Ref<NSObject>&) {
    AnalyticsSDK::shared()->event("PageMineMyVideoLesson_DownloadPage");
    gotoCacheListViewController();
}

void VXMyVideoCacheMoreContentView::gotoCacheListViewController() {
    auto page = make<VXMyVideoClassViewController>();
    page->setSelectIndex(VXMyVideoClassViewController::kCacheTab);
    page->hidesBottomBarWhenPushed = true;
    auto holder = viewController();
    if (auto nav = holder ? holder->navigationController() : nullptr) nav->pushViewController(page, true);
    // Comes after the push because viewController() climbs the superviews; once detached, this
    // view would find no navigation controller.
    removeFromSuperview();
}

Ref<UIViewController> VXMyVideoCacheMoreContentView::viewController() const {
    // In UIKit the next responder of a controller's root view is that controller, while other
    // views answer with their superview. Climbing until the cast succeeds therefore yields the
    // nearest enclosing controller.
    for (auto view = superview(); view; view = view->superview())
        if (auto controller = std::dynamic_pointer_cast<UIViewController>(view->nextResponder())) return controller;
    return nullptr;
}
