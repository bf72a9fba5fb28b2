#include "video/cache/VXCachingViewController.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/Base/UserDefaultTool.h"
#include "foundation/statistics/VXLogStat.h"
#include "network/NetworkNotifications.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSURL.h"
#include "platform/net/NetworkReachabilityManager.h"
#include "platform/uikit/drawing/CALayer.h"
#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/ScreenKeys.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIView+Basic.h"
#include "video/VideoPlayer/Views/VXProgressWidgets.h"

struct VXCachingViewController::Layout {
    static constexpr double leaveDelay = 0.7;
};

namespace {
struct StateLook {
    const char* title;
    const char* image;
    bool speedHidden;
};
}  // namespace

std::string VXCachingSpeedText(int64_t bytesPerSecond) {
    double s = double(bytesPerSecond) / 1000000;
    return s >= 1 ? fmt::format("{:.1f}M/s", s) : fmt::format("{:.1f}K/s", s * 1024);
}

std::string VXCachingSizesText(uint64_t downloaded, uint64_t total) {
    return fmt::format("{:.1f}M / {:.1f}M", double(downloaded) / 1000000, double(total) / 1000000);
}

// --- the row

void VXCachingTableViewCell::didInit() {
    UITableViewCell::didInit();
    makeLessonViews();
    avaImageView->setBackgroundColor(UIColor_VXCommon::vx_grey_300());
    avaImageView->userInteractionEnabled = true;
    stateBtnView = UIButton::buttonWithType(UIButtonTypeCustom);
    stateBtnView->setBackgroundColor(UIColor::colorWithWhite(0, 0.6));
    stateBtnView->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    stateBtnView->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    stateBtnView->titleEdgeInsets = UIEdgeInsetsMake(0, 10, 0, 0);
    stateBtnView->addTarget(self<VXCachingTableViewCell>(), &VXCachingTableViewCell::stateBtnViewClick,
                            UIControlEventTouchUpInside);
    progressView = make<VXProgressView>(CGRectZero);
    progressView->orangeView->setBackgroundColor(UIColor_VXCommon::vx_blue_200());
    progressView->setAlpha(1);
    downloadSpeedLabel = make<UILabel>();
    downloadSpeedLabel->setFont(UIFont::systemFontOfSize(10));
    downloadSpeedLabel->textColor = UIColor_VXCommon::vx_orange();
    downloadSpeedLabel->textAlignment = NSTextAlignmentRight;
    for (auto& v : std::initializer_list<Ref<UIView>>{selectDeleteBtn, avaImageView, stateBtnView, titleLabel, progressView,
                                                      progressLabel, downloadSpeedLabel, line})
        contentView()->addSubview(v);
}

void VXCachingTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    CGSize size = contentView()->bounds().size;
    CGFloat e = layoutCheckButton(size);
    line->setFrame(CGRectMake(0, size.height - 1, size.width, 0.5));
    CGRect thumb = CGRectMake(e + 10, 10, 100, 64);
    avaImageView->setFrame(thumb);
    stateBtnView->setFrame(thumb);
    CGFloat titleWidth = size.width - 135;
    CGFloat titleHeight = std::min<CGFloat>(titleLabel->sizeThatFits(CGSizeMake(titleWidth, 42)).height, 42);
    titleLabel->setFrame(CGRectMake(e + 120, 9, titleWidth, titleHeight));
    progressView->setFrame(CGRectMake(e + 120, 56, size.width - 130, 2));
    auto task = data_ ? data_->task : nullptr;
    auto info = task ? task->lessonInfo() : nullptr;
    selectDeleteBtn->setSelected(data_ && data_->isSelect);
    if (!task) return;
    std::optional<std::string> url;
    if (info && info->lessonImageUrl && !info->lessonImageUrl->empty())
        url = VXCacheSizedImageUrl(*info->lessonImageUrl, 100, 64);
    if (url && url != loadedImageUrl_) {
        avaImageView->setImageWithURL(NSURL::URLWithString(*url));
    }
    if (!url) avaImageView->setImage(nullptr);
    loadedImageUrl_ = url;
    titleLabel->setText(info ? info->lessonName.value_or("") : "");
    titleHeight = std::min<CGFloat>(titleLabel->sizeThatFits(CGSizeMake(titleWidth, 42)).height, 42);
    titleLabel->setFrame(CGRectMake(e + 120, 9, titleWidth, titleHeight));
    downloadSpeedLabel->textColor = UIColor_VXCommon::vx_orange();
    downloadSpeedLabel->setText(VXCachingSpeedText(task->downloadingSpeed));
    progressView->updateViewWithProgress(task->downloadedProgress);
    progressLabel->setText(VXCachingSizesText(task->downloadedSize, task->totalSize()));
    CGSize sizes = progressLabel->sizeThatFits(size);
    progressLabel->setFrame(CGRectMake(e + 120, 62, sizes.width, sizes.height));
    CGSize speed = downloadSpeedLabel->sizeThatFits(size);
    downloadSpeedLabel->setFrame(CGRectMake(CGRectGetMaxX(titleLabel->frame()) - speed.width, 62, speed.width, speed.height));
    updateStateBtn();
    installTaskHandlers();
}

// The row's two handlers are functors of their own, so a row can tell its handlers from those
// another row has since installed on the same task.
struct VXCachingTableViewCell::ProgressHandler {
    const VXCachingTableViewCell* owner;
    Weak<VXCachingTableViewCell> row;
    Weak<VXPDownloadTask> task;
    void operator()(const Ref<VXPDownloadTask>&, uint64_t downloaded, uint64_t total, float progress, int64_t) const {
        auto me = row.lock();
        if (!me || !me->data_ || me->data_->task != task.lock()) return;
        me->downloadSpeedLabel->textColor = UIColor_VXCommon::vx_orange();
        me->downloadSpeedLabel->setText(VXCachingSpeedText(me->data_->task->downloadingSpeed));
        me->progressView->updateViewWithProgress(progress);
        me->progressLabel->setText(VXCachingSizesText(downloaded, total));
        me->updateStateBtn();
    }
};

struct VXCachingTableViewCell::StateHandler {
    const VXCachingTableViewCell* owner;
    Weak<VXCachingTableViewCell> row;
    Weak<VXPDownloadTask> task;
    void operator()(const Ref<VXPDownloadTask>&, int64_t, int64_t) const {
        auto me = row.lock();
        if (me && me->data_ && me->data_->task == task.lock()) me->updateStateBtn();
    }
};

void VXCachingTableViewCell::installTaskHandlers() {
    auto task = data_->task;
    // A reused row lets go of the task it showed before, so that task's reports stop writing
    // here; handlers that a row now showing that task has installed stay.
    if (handledTask_ && handledTask_ != task) {
        if (auto* h = handledTask_->downloadProgressBlock.target<ProgressHandler>(); h && h->owner == this)
            handledTask_->downloadProgressBlock = nullptr;
        if (auto* h = handledTask_->stateChangingBlock.target<StateHandler>(); h && h->owner == this)
            handledTask_->stateChangingBlock = nullptr;
    }
    handledTask_ = task;
    Weak<VXCachingTableViewCell> weak = self<VXCachingTableViewCell>();
    task->downloadProgressBlock = ProgressHandler{this, weak, task};
    task->stateChangingBlock = StateHandler{this, weak, task};
}

void VXCachingTableViewCell::updateStateBtn() {
    if (!data_ || !data_->task) return;
    static const StateLook looks[] = {
        {"已暂停", "ic_hc_pausing_n.png", true},
        {"等待中", "ic_hc_waitting_n.png", true},
        {"缓存中", "ic_hc_downloading_n.png", false},
        {"下载失败", "ic_hc_downerror_n.png", false},
    };
    int64_t state = data_->task->state;
    if (state < 0 || state > 3) {
        downloadSpeedLabel->setHidden(false);
        return;
    }
    auto& look = looks[state];
    stateBtnView->setTitle(look.title, UIControlStateNormal);
    stateBtnView->setImage(UIImage::imageNamed(look.image), UIControlStateNormal);
    downloadSpeedLabel->setHidden(look.speedHidden);
    if (state == VXPDownloadStateFailed) judgeErrorCode();
}

void VXCachingTableViewCell::judgeErrorCode() {
    switch (data_->task->errorCode) {
        case 1: break;
        case 2:
            downloadSpeedLabel->setText("设备网络异常");
            downloadSpeedLabel->textColor = UIColor_VXCommon::vx_red();
            break;
        case 3:
            downloadSpeedLabel->setText("存储空间不足");
            downloadSpeedLabel->textColor = UIColor_VXCommon::vx_red();
            break;
        case 4:
            downloadSpeedLabel->setText("下载出错，请删除后重新下载");
            downloadSpeedLabel->textColor = UIColor_VXCommon::vx_red();
            break;
        default: downloadSpeedLabel->textColor = UIColor::orangeColor(); break;
    }
    downloadSpeedLabel->setNeedsDisplay();
}

void VXCachingTableViewCell::stateBtnViewClick() {
    if (!data_ || !data_->task) return;
    auto reach = NetworkReachabilityManager::sharedManager();
    if (reach->isReachableViaWWAN() && !UserDefaultTool::shareInstance()->operatorCanCache()) {
        auto alert = UIAlertController::alertControllerWithTitle(
            std::nullopt, std::string("当前为运营商网络，课程将在wifi环境下自动启动下载，是否要进行下载设置"),
            UIAlertControllerStyleAlert);
        alert->addAction(UIAlertAction::actionWithTitle("不用了", UIAlertActionStyleCancel, nullptr));
        Weak<VXCachingTableViewCell> weak = self<VXCachingTableViewCell>();
        alert->addAction(UIAlertAction::actionWithTitle("去设置", UIAlertActionStyleDefault, [weak](const Ref<UIAlertAction>&) {
            if (auto me = weak.lock()) me->gotoCacheSetting();
        }));
        if (auto page = UIView_Basic::viewController(self<UIView>())) page->presentViewController(alert, true, nullptr);
        return;
    }
    auto manager = VXPDownloadManager::sharedManager();
    auto task = data_->task;
    switch (task->state) {
        case VXPDownloadStatePaused:
        case VXPDownloadStateWaiting:
        case VXPDownloadStateFailed: manager->startDownloadTask(task); break;
        case VXPDownloadStateExecuting: manager->pauseDownloadTask(task); break;
        default: break;
    }
    updateStateBtn();
    if (stateChangedBlock) stateChangedBlock();
}

void VXCachingTableViewCell::gotoCacheSetting() {
    auto page = UIView_Basic::viewController(self<UIView>());
    auto nav = page ? page->navigationController() : nullptr;
    if (auto settings = kCacheSettingViewController.make(); settings && nav) nav->pushViewController(settings, true);
}

// --- the page

VXCachingViewController::~VXCachingViewController() {
    NSNotificationCenter::defaultCenter()->removeObserver(this);
    VXPDownloadManager::sharedManager()->removeObserver(this);
}

void VXCachingViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    isEdit = false;
    setTitle("正在缓存");
    auto me = self<VXCachingViewController>();
    setUpEditPage();
    NSNotificationCenter::defaultCenter()->addObserver(me, &VXCachingViewController::networkingReachabilityDidChange,
                                                       QVLNetworkingReachabilityDidChangeNotification);
    setUpDataSource();
    VXPDownloadManager::sharedManager()->addObserver(std::static_pointer_cast<VXPDownloadManagerObserver>(me));
}

void VXCachingViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    tableView->setEditing(false);
}

void VXCachingViewController::setUpDataSource() {
    // The list is small and read on the main thread, where every other use of it runs.
    dataList.clear();
    for (auto& task : VXPDownloadManager::sharedManager()->downloadTasks()) {
        if (task->isCompleted()) continue;
        auto model = make<VXCachingModel>();
        model->task = task;
        dataList.push_back(model);
    }
    tableView->reloadData();
}

bool VXCachingViewController::allPauseOrPlay() const {
    return std::none_of(dataList.begin(), dataList.end(), [](const auto& m) {
        return m->task->state == VXPDownloadStateWaiting || m->task->state == VXPDownloadStateExecuting;
    });
}

std::optional<CGFloat> VXCachingViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long) {
    return dataList.empty() ? 0.01 : kHeaderHeight;
}

Ref<UIView> VXCachingViewController::tableView_viewForHeaderInSection(const Ref<UITableView>&, long) {
    if (dataList.empty()) return nullptr;
    CGFloat width = view()->bounds().size.width;
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame(CGRectMake(0, 0, width, kHeaderHeight));
    button->setBackgroundColor(UIColor::whiteColor());
    button->setTitle("全部开始", UIControlStateNormal);
    button->setImage(UIImage::imageNamed("icon_huancun_play.png"), UIControlStateNormal);
    button->setTitle("全部暂停", UIControlStateSelected);
    button->setImage(UIImage::imageNamed("ic_hc_pause.png"), UIControlStateSelected);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    button->setTitleColor(UIColor_VXCommon::vx_grey_600(), UIControlStateNormal);
    button->setTitleColor(UIColor_VXCommon::vx_grey_600(), UIControlStateSelected);
    button->imageEdgeInsets = UIEdgeInsetsMake(0, 15, 0, width - 35);
    button->titleEdgeInsets = UIEdgeInsetsMake(0, 15, 0, width - 100);
    auto border = make<UIView>(CGRectMake(0, kHeaderHeight - 0.5, width, 0.5));
    border->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
    button->addSubview(border);
    button->setSelected(!allPauseOrPlay());
    button->addTarget(self<VXCachingViewController>(), &VXCachingViewController::pauseAndPlayBtnClick,
                      UIControlEventTouchUpInside);
    return button;
}

void VXCachingViewController::pauseAndPlayBtnClick(const Ref<UIButton>& button) {
    if (!NetworkReachabilityManager::sharedManager()->isReachable()) return;
    auto manager = VXPDownloadManager::sharedManager();
    if (button->isSelected()) manager->pauseAllDownloadTasks();
    else manager->startAllDownloadTasks();
    tableView->reloadData();
}

Ref<UITableViewCell> VXCachingViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                              const NSIndexPath& indexPath) {
    auto cell =
        std::dynamic_pointer_cast<VXCachingTableViewCell>(table->dequeueReusableCellWithIdentifier("VXCachingTableViewCell"));
    if (!cell) cell = make<VXCachingTableViewCell>(UITableViewCellStyleDefault, "VXCachingTableViewCell");
    cell->setEditing(isEdit, false);
    if (size_t(indexPath.row) < dataList.size()) cell->setData(dataList[size_t(indexPath.row)]);
    Weak<VXCachingViewController> weak = self<VXCachingViewController>();
    cell->stateChangedBlock = [weak] {
        if (auto me = weak.lock()) me->tableView->reloadData();
    };
    return cell;
}

void VXCachingViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    if (isEdit) toggleSelection(indexPath);
}

void VXCachingViewController::networkingReachabilityDidChange(const NSNotification&) { tableView->reloadData(); }

// --- deletion

// Removes the entry's row; the selection's rows follow the entries' new places.
void VXCachingViewController::removeRow(const Ref<VXCachingModel>& model) {
    auto at = std::find(dataList.begin(), dataList.end(), model);
    if (at == dataList.end()) return;
    long row = long(at - dataList.begin());
    dataList.erase(at);
    tableView->deleteRowsAtIndexPaths({NSIndexPath::indexPathForRow(row, 0)}, UITableViewRowAnimationLeft);
    for (size_t i = 0; i < deleteArray.size(); ++i) {
        auto place = std::find(dataList.begin(), dataList.end(), deleteArray[i]);
        if (place != dataList.end()) deleteIndexPathArray[i] = NSIndexPath::indexPathForRow(long(place - dataList.begin()), 0);
    }
}

void VXCachingViewController::leaveLater(bool hideList) {
    if (hideList) tableView->setHidden(true);
    Weak<VXCachingViewController> weak = self<VXCachingViewController>();
    runAfter(Layout::leaveDelay, [weak] {
        if (auto me = weak.lock()) me->backAction(nullptr);
    });
}

void VXCachingViewController::deleteAlertView(std::function<void()> action) {
    auto alert = UIAlertController::alertControllerWithTitle(std::string("确认删除选中的视频吗？"), std::nullopt,
                                                             UIAlertControllerStyleAlert);
    alert->addAction(UIAlertAction::actionWithTitle("取消", UIAlertActionStyleCancel, nullptr));
    alert->addAction(UIAlertAction::actionWithTitle("确定", UIAlertActionStyleDefault, [action](const Ref<UIAlertAction>&) {
        dispatch_async(dispatch_get_main_queue(), action);
    }));
    presentViewController(alert, true, nullptr);
}

void VXCachingViewController::tableView_commitEditingStyle_forRowAtIndexPath(const Ref<UITableView>&, UITableViewCellEditingStyle,
                                                                             const NSIndexPath& indexPath) {
    if (size_t(indexPath.row) >= dataList.size()) return;
    auto model = dataList[size_t(indexPath.row)];
    Weak<VXCachingViewController> weak = self<VXCachingViewController>();
    deleteAlertView([weak, model] {
        auto me = weak.lock();
        if (!me) return;
        VXPDownloadManager::sharedManager()->removeDownloadTask(model->task);
        me->dropFromSelection(model);
        me->deleteView->setSelectedLessonCount(int64_t(me->deleteArray.size()));
        me->removeRow(model);
        HUDView::showMessage("删除成功", me->view(), 1.0);
        if (me->dataList.empty()) me->leaveLater(true);
    });
}

void VXCachingViewController::VXPlayHistoryDeleteViewDelete(const Ref<VXPlayHistoryDeleteView>&) {
    Weak<VXCachingViewController> weak = self<VXCachingViewController>();
    deleteAlertView([weak] {
        auto me = weak.lock();
        if (!me) return;
        auto selected = me->deleteArray;
        std::vector<Ref<VXPDownloadTask>> tasks;
        for (auto& model : selected) {
            me->removeRow(model);
            tasks.push_back(model->task);
        }
        VXPDownloadManager::sharedManager()->removeDownloadTasks(tasks);
        me->deleteArray.clear();
        me->deleteIndexPathArray.clear();
        me->deleteView->setSelectedLessonCount(0);
        if (!me->dataList.empty()) HUDView::showMessage("删除成功", me->view(), 1.0);
        else me->leaveLater(true);
    });
}

// --- the download manager

void VXCachingViewController::downloadManager_didFinishDownloadTask(VXPDownloadManager*, const Ref<VXPDownloadTask>& task) {
    Json attributes = Json::object();
    if (auto info = task ? task->lessonInfo() : nullptr) {
        if (info->courseNumber != 0) attributes["course_number"] = info->courseNumber;
        if (info->sectionID) attributes["video_id"] = *info->sectionID;
    }
    VXLogStat::event("VideoPage_RealDownload", attributes);
    auto at = std::find_if(dataList.begin(), dataList.end(), [&](const auto& m) { return m->task == task; });
    if (at != dataList.end()) {
        auto model = *at;
        dataList.erase(at);
        dropFromSelection(model);
        for (size_t i = 0; i < deleteArray.size(); ++i) {
            auto place = std::find(dataList.begin(), dataList.end(), deleteArray[i]);
            if (place != dataList.end())
                deleteIndexPathArray[i] = NSIndexPath::indexPathForRow(long(place - dataList.begin()), 0);
        }
    }
    deleteView->setSelectedLessonCount(int64_t(deleteArray.size()));
    tableView->reloadData();
    if (dataList.empty()) {
        deleteView->setIsSelectAll(false);
        leaveLater(false);
    }
}

void VXCachingViewController::downloadManager_didUpdateDownloadTask(VXPDownloadManager*, const Ref<VXPDownloadTask>&, uint64_t,
                                                                    uint64_t, float, int64_t) {
    systemSpaceView->update();
}
