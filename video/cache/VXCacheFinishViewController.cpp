/*
 * Lists the lesson downloads of one course, plays them and deletes them. On load, the tasks of
 * item become sorted row models, and one player is made that later playbacks share. A row tap
 * outside edit mode presents that player with the lesson list, looks up a resume position and then
 * loads the local file, in that order. Both ways of deleting go through removeRowModel, which
 * keeps dataList and the table rows equal, and the page closes itself once the list is empty.
 * Moving to the background pauses the player, and coming back resumes it.
 */
#include "video/cache/VXCacheFinishViewController.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/Base/UserDefaultTool.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/drawing/CALayer.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "platform/net/NetworkReachabilityManager.h"
#include "video/VideoPlayHistoryManager.h"
#include "video/cache/VXMyVideoCacheMoreViewController.h"
#include "video/VideoPlayer/ViewController/VXPlayerViewController.h"
#include "video/VideoPlayer/ViewController/VideoPlayerModel.h"
#include "video/course/VideoCourseModels.h"
#include "video/player/PKMoviePlayerController.h"

// The picture size serves twice: for the frame and for the size asked for in the image address.
struct VXCacheFinishCell::Layout {
    static constexpr CGFloat pictureWidth = 100, pictureHeight = 64;
};

struct VXCacheFinishViewController::Layout {
    // A grouped UIKit table takes a height of 0 as a request for its default spacing, so 0.01 is
    // used to make a header or footer practically vanish.
    static constexpr CGFloat moreHeaderHeight = 51, smallestSectionHeight = 0.01;
    static constexpr double leaveDelay = 0.5, playDelay = 0.5;
};

namespace {
// Missing text, text that does not start with a number and values out of range all give 0. Parsing
// stops at the first character that does not fit, so "12.7" gives 12.
long long asLongLong(const std::optional<std::string>& text) {
    if (!text) return 0;
    try {
        return std::stoll(*text);
    } catch (...) {
        return 0;
    }
}
}  // namespace

// Uses decimal megabytes, unlike the binary units of the capacity bar: 52400000 bytes give "52M",
// and 300000 bytes give "0M".
std::string VXCacheLessonSizeText(uint64_t bytes) { return fmt::format("{:.0f}M", double(bytes) / 1000000); }

// --- the row

void VXCacheFinishCell::didInit() {
    UITableViewCell::didInit();
    makeLessonViews();
    avaImageView->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    avaImageView->contentMode = UIViewContentModeScaleAspectFill;
    avaImageView->setClipsToBounds(true);
    for (auto& v : std::initializer_list<Ref<UIView>>{selectDeleteBtn, avaImageView, titleLabel, progressLabel, line})
        contentView()->addSubview(v);
}

// Besides placing the views, this also fills them from the row's model, so new data becomes
// visible with the next layout pass.
void VXCacheFinishCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    CGSize size = contentView()->bounds().size;
    CGFloat offset = layoutCheckButton(size);
    avaImageView->setFrame(CGRectMake(offset + 10, 10, Layout::pictureWidth, Layout::pictureHeight));
    // In a row 320 wide the title is 185 wide. Without an offset it runs from 120 to 305, which
    // leaves 15 points at the right edge.
    CGFloat titleWidth = size.width - 135;
    CGSize fits = titleLabel->sizeThatFits(CGSizeMake(titleWidth, 42));
    titleLabel->setFrame(CGRectMake(offset + 120, 9, titleWidth, std::min<CGFloat>(fits.height, 42)));
    CGSize sizeText = progressLabel->sizeThatFits(size);
    progressLabel->setFrame(CGRectMake(offset + 120, 62, sizeText.width, sizeText.height));
    line->setFrame(CGRectMake(0, size.height - 1, size.width, 0.5));
    auto info = data_ && data_->task ? data_->task->lessonInfo() : nullptr;
    if (!info) return;
    std::optional<std::string> url;
    if (info->lessonImageUrl && !info->lessonImageUrl->empty())
        url = VXCacheSizedImageUrl(*info->lessonImageUrl, Layout::pictureWidth, Layout::pictureHeight);
    // Layout can run many times for one row, so the picture is requested only when its address
    // differs from the last one.
    if (url && url != loadedImageUrl_) avaImageView->setImageWithURL(NSURL::URLWithString(*url));
    loadedImageUrl_ = url;
    titleLabel->setText(info->lessonName.value_or(""));
    progressLabel->setText(VXCacheLessonSizeText(info->videoDownloadSize()));
    selectDeleteBtn->setSelected(data_->isSelect);
    // The frames set above were measured with the previous texts, so both labels are measured
    // again now that their texts have changed.
    fits = titleLabel->sizeThatFits(CGSizeMake(titleWidth, 42));
    titleLabel->setFrame(CGRectMake(offset + 120, 9, titleWidth, std::min<CGFloat>(fits.height, 42)));
    sizeText = progressLabel->sizeThatFits(size);
    progressLabel->setFrame(CGRectMake(offset + 120, 62, sizeText.width, sizeText.height));
}

// --- the page

VXCacheFinishViewController::~VXCacheFinishViewController() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void VXCacheFinishViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    isEdit = false;
    auto me = self<VXCacheFinishViewController>();
    // Creates the table and the bars that the rest of the page works on, so it comes before any
    // use of them.
    setUpEditPage();
    auto center = NSNotificationCenter::defaultCenter();
    center->addObserver(me, &VXCacheFinishViewController::applicationWillEnterForegroundNotification,
                        UIApplicationWillEnterForegroundNotification);
    center->addObserver(me, &VXCacheFinishViewController::applicationDidEnterBackgroundNotification,
                        UIApplicationDidEnterBackgroundNotification);
    center->addObserver(me, &VXCacheFinishViewController::selectedVideoLesson, kLessonListSelecteToPlayNotification);

    // The rows are taken from item once, here. It has to be set before the view loads, otherwise
    // the list stays empty and the title unset.
    if (item) {
        setTitle(item->courseName.value_or(""));
        for (auto& task : item->lessonTasks) {
            auto model = make<VXCachingModel>();
            model->task = task;
            dataList.push_back(model);
        }
    }
    // The sort is stable, so lessons with the same sortIndex keep their order from lessonTasks.
    std::stable_sort(dataList.begin(), dataList.end(),
                     [](const auto& a, const auto& b) { return a->sortIndex() < b->sortIndex(); });
    // The playback methods and the notification handlers all work on this one player, so it must
    // exist from here on.
    playerVC = make<VXPlayerViewController>(VXPlayerScreenTypeBig);
}

void VXCacheFinishViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    // Free space may have changed while another page was in front, so the bar is read again at
    // each appearance.
    systemSpaceView->update();
}

void VXCacheFinishViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    // Closes a row that was left swiped open.
    tableView->setEditing(false);
}

// --- edit mode and selection

Ref<UITableViewCell> VXCacheFinishViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                  const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<VXCacheFinishCell>(table->dequeueReusableCellWithIdentifier("lesson"));
    if (!cell) cell = make<VXCacheFinishCell>(UITableViewCellStyleDefault, "lesson");
    cell->setEditing(isEdit, false);
    if (size_t(indexPath.row) < dataList.size()) cell->setData(dataList[size_t(indexPath.row)]);
    return cell;
}

std::optional<CGFloat> VXCacheFinishViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long) {
    // The condition mirrors the one in tableView_viewForHeaderInSection. If the two drift apart,
    // the table reserves room for no header or squeezes one into 0.01 points.
    return !isEdit && !dataList.empty() ? Layout::moreHeaderHeight : Layout::smallestSectionHeight;
}

std::optional<CGFloat> VXCacheFinishViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long) {
    return Layout::smallestSectionHeight;
}

Ref<UIView> VXCacheFinishViewController::tableView_viewForHeaderInSection(const Ref<UITableView>& table, long) {
    // In edit mode and for an empty list there is no header, so the button for caching more
    // lessons cannot be reached then.
    if (isEdit || dataList.empty()) return nullptr;
    CGFloat w = table->bounds().size.width;
    auto header = make<UIView>(CGRectMake(0, 0, w, Layout::moreHeaderHeight));
    header->setBackgroundColor(UIColor::whiteColor());
    auto more = UIButton::buttonWithType(UIButtonTypeCustom);
    more->setFrame(CGRectMake(15, 0, w - 30, Layout::moreHeaderHeight));
    more->setTitle(std::string("缓存更多节数"), UIControlStateNormal);
    more->setImage(UIImage::imageNamed("icon_hc_addmore.png"), UIControlStateNormal);
    more->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    more->setTitleColor(UIColor_VXCommon::vx_grey_600(), UIControlStateNormal);
    more->contentHorizontalAlignment = UIControlContentHorizontalAlignmentLeft;
    more->addTarget(self<VXCacheFinishViewController>(), &VXCacheFinishViewController::cacheMoreClassBtn,
                    UIControlEventTouchUpInside);
    header->addSubview(more);
    auto line = make<UIView>(CGRectMake(0, Layout::moreHeaderHeight - 0.5, w, 0.5));
    line->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
    header->addSubview(line);
    return header;
}

void VXCacheFinishViewController::cacheMoreClassBtn(const Ref<NSObject>&) {
    // The check comes before anything is presented, so without a network the user stays on this
    // page and sees the message for two seconds.
    if (!NetworkReachabilityManager::sharedManager()->isReachable()) {
        HUDView::showMessage("网络未连接，请检查网络设置", view(), 2.0);
        return;
    }
    auto chooser = make<VXMyVideoCacheMoreViewController>();
    chooser->setItem(item);
    // The chooser is presented modally, so it gets a navigation controller of its own.
    presentViewController(make<UINavigationController>(chooser), true, nullptr);
}

void VXCacheFinishViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    if (size_t(indexPath.row) >= dataList.size()) return;
    if (isEdit) return toggleSelection(indexPath);
    // An anonymous user is sent to login instead of the player. The tap is not remembered, so the
    // row has to be tapped again afterwards.
    if (UserDefaultTool::shareInstance()->isAnonymous()) {
        loginAction(nullptr);
        return;
    }
    auto task = dataList[size_t(indexPath.row)]->task;
    // The order of the three calls matters: the first sets the selectedIndex that the second
    // reads, and the second sets the start position before the third loads the video.
    showVideoWithIndex(indexPath.row);
    setPlayHitoryWithTask(task);
    setPlayerWithTask(task);
}

// --- deletion

void VXCacheFinishViewController::removeRowModel(const Ref<VXCachingModel>& model, UITableViewRowAnimation animation) {
    // Searches by object because row numbers shift during a batch. With rows 1 and 3 chosen, the
    // second one sits at row 2 once the first is gone, so its stored index path would be wrong.
    auto at = std::find(dataList.begin(), dataList.end(), model);
    if (at == dataList.end()) return;
    long row = long(at - dataList.begin());
    // The model leaves dataList first, since the table takes its row count from that list and the
    // count has to match the deletion.
    dataList.erase(at);
    tableView->deleteRowsAtIndexPaths({NSIndexPath::indexPathForRow(row, 0)}, animation);
}

void VXCacheFinishViewController::leaveWhenEmpty() {
    if (!dataList.empty()) return;
    // The half-second wait lets the user see the success message before the page goes back. The
    // weak reference covers a page that was closed in the meantime.
    tableView->setHidden(true);
    Weak<VXCacheFinishViewController> weak = self<VXCacheFinishViewController>();
    runAfter(Layout::leaveDelay, [weak] {
        if (auto me = weak.lock()) me->backAction(nullptr);
    });
}

void VXCacheFinishViewController::VXPlayHistoryDeleteViewDelete(const Ref<VXPlayHistoryDeleteView>&) {
    systemSpaceView->update();
    auto alert = UIAlertController::alertControllerWithTitle(std::string("确认删除选中的视频吗？"), std::nullopt,
                                                             UIAlertControllerStyleAlert);
    alert->addAction(UIAlertAction::actionWithTitle("取消", UIAlertActionStyleCancel, nullptr));
    Weak<VXCacheFinishViewController> weak = self<VXCacheFinishViewController>();
    alert->addAction(UIAlertAction::actionWithTitle("确定", UIAlertActionStyleDefault, [weak](const Ref<UIAlertAction>&) {
        // The deletion is queued on the main thread, so it starts after the alert's handler has
        // returned. The page may be gone by then and is checked again inside.
        dispatch_async(dispatch_get_main_queue(), [weak] {
            auto me = weak.lock();
            if (!me) return;
            std::vector<Ref<VXPDownloadTask>> tasks;
            // removeRowModel changes dataList but not deleteArray, so this loop stays valid. For
            // the same reason deleteArray is cleared after the loop, not inside it.
            for (auto& model : me->deleteArray) {
                me->removeRowModel(model, UITableViewRowAnimationLeft);
                tasks.push_back(model->task);
            }
            VXPDownloadManager::sharedManager()->removeDownloadTasks(tasks);
            me->deleteArray.clear();
            me->deleteIndexPathArray.clear();
            // Besides the text, a count of 0 disables the delete button.
            me->deleteView->setSelectedLessonCount(0);
            me->leaveWhenEmpty();
            HUDView::showMessage("删除成功", me->view(), 1.0);
        });
    }));
    presentViewController(alert, true, nullptr);
}

void VXCacheFinishViewController::tableView_commitEditingStyle_forRowAtIndexPath(const Ref<UITableView>&,
                                                                                 UITableViewCellEditingStyle,
                                                                                 const NSIndexPath& indexPath) {
    if (size_t(indexPath.row) >= dataList.size()) return;
    systemSpaceView->update();
    // This reference keeps the model alive after its entry has been erased from dataList.
    auto model = dataList[size_t(indexPath.row)];
    VXPDownloadManager::sharedManager()->removeDownloadTask(model->task);
    // Leaving edit mode does not clear the choice, so a swiped row may still be among the chosen
    // ones. It has to leave the choice too, or the count would include a deleted lesson.
    if (dropFromSelection(model)) deleteView->setSelectedLessonCount(int64_t(deleteArray.size()));
    removeRowModel(model, UITableViewRowAnimationLeft);
    HUDView::showMessage("删除成功", view(), 1.0);
    leaveWhenEmpty();
}

// --- playback

void VXCacheFinishViewController::showVideoWithIndex(long index) {
    // The list is rebuilt in row order at each start, so an index that comes from the player later
    // refers to the rows as they were at this moment.
    playerTaskList.clear();
    playerVC->selectedIndex = index;
    std::vector<Ref<VideoLessonModel>> lessons;
    for (auto& model : dataList) {
        playerTaskList.push_back(model->task);
        auto info = model->task->lessonInfo();
        // A lesson is added even when the task has no info. Skipping it would shift the later
        // entries, and lessons, playerTaskList and index would no longer agree.
        auto lesson = make<VideoLessonModel>();
        if (info) {
            lesson->index = info->index;
            lesson->section_id = info->sectionID;
            lesson->title = info->lessonName;
            lesson->number = fmt::format("{}", info->courseNumber);
        }
        lessons.push_back(lesson);
    }
    UIDevice::currentDevice()->setOrientation(UIDeviceOrientationLandscapeLeft);
    Weak<VXCacheFinishViewController> weak = self<VXCacheFinishViewController>();
    auto presenter =
        navigationController() ? std::static_pointer_cast<UIViewController>(navigationController()) : self<UIViewController>();
    // Presented from the navigation controller if there is one, otherwise from the page itself.
    // The block runs when the presentation is finished, and the calls that follow
    // showVideoWithIndex do not wait for it.
    presenter->presentViewController(playerVC, true, [weak, lessons, index] {
        auto me = weak.lock();
        if (!me) return;
        auto player = me->playerVC;
        player->needVideoPlayHistory = true;
        player->setHideShareBtn(true);
        player->setHideCollectionBtn(true);
        player->onlySupportBigScreenType = true;
        player->setIsLocked(true);
        if (player->bigScreenView) {
            player->bigScreenView->lockBtn->setHidden(true);
            // A downloaded lesson has an address for one definition at most, so there is nothing
            // to switch to.
            player->bigScreenView->setDefinitionBtnUserEnabled(false);
        }
        player->loadViewWithVideoList(lessons, index, false);
    });
}

void VXCacheFinishViewController::setPlayHitoryWithTask(const Ref<VXPDownloadTask>& task) {
    auto info = task ? task->lessonInfo() : nullptr;
    initialPlaybackTime_ = 0;
    if (!info) return;
    auto record =
        VideoPlayHistoryManager::shareInstance()->getVideoPlayerModelWithVideoCourseId(fmt::format("{}", info->courseNumber));
    auto vid = info->videoInfo ? info->videoInfo->vid : std::nullopt;
    // The record is looked up by course, so it may belong to another lesson. Unless its
    // section_number equals this lesson's vid, playback starts at 0 without a message.
    if (!record || !record->section_number || record->section_number != vid) {
        playerVC->playerControl->setInitialPlaybackTime(0);
        return;
    }
    long long remaining = asLongLong(record->duration) - asLongLong(record->play_time);
    std::string toast;
    // With a duration of 600 and a play_time of 200, 400 remain and playback resumes at 200. With
    // a play_time of 599, 1 remains and the lesson counts as finished. A missing duration reads as
    // 0 and so counts as finished too.
    if (remaining > 2) {
        initialPlaybackTime_ = double(asLongLong(record->play_time));
        toast = "从上次学习的位置续播";
    } else if (playerVC->selectedIndex + 1 >= long(item ? item->lessonTasks.size() : 0)) {
        // Nothing follows the last lesson, so it starts over: with three tasks, selectedIndex 2
        // gives 3 >= 3.
        initialPlaybackTime_ = 0;
        toast = "上节学习完成，重新播放";
    } else {
        // A finished lesson with others after it keeps its stored position: at 599 of 600 it opens
        // with 1 left to play.
        initialPlaybackTime_ = double(asLongLong(record->play_time));
        toast = "上节学习完成，自动播放下节";
    }
    playerVC->playerControl->setInitialPlaybackTime(initialPlaybackTime_);
    HUDView::showSuccess(toast, playerVC->view());
}

void VXCacheFinishViewController::setPlayerWithTask(const Ref<VXPDownloadTask>& task) {
    // Without info there is nothing to show or load, so the player is left as it was.
    auto info = task ? task->lessonInfo() : nullptr;
    if (!info) return;
    auto model = make<VideoPlayerModel>();
    model->lessonCount = fmt::format("{}", item ? item->lessonTasks.size() : 0);
    model->title = info->lessonName ? Json(*info->lessonName) : Json();
    model->videoName = info->courseName ? Json(*info->courseName) : Json();
    model->screenShotUrlString = info->courseImageUrl ? Json(*info->courseImageUrl) : Json();
    model->index = info->index ? Json(*info->index) : Json();
    model->videoCourseId = fmt::format("{}", info->courseNumber);
    if (info->videoInfo && info->videoInfo->vid) model->vid = *info->videoInfo->vid;
    auto path = task->videoPlayingFilePath();
    if (!path) {
        // Returning here means that neither the new model nor the delayed start reaches the
        // player; only the message appears.
        HUDView::showSuccess("本地课程地址为空", playerVC->view());
        return;
    }
    std::string url = NSURL::fileURLWithPath(*path)->absoluteString();
    unsigned long definition = VideoDefinitionTypeNone;
    // The local address goes into the one field that matches the downloaded definition. For
    // another value no address is set and the definition stays VideoDefinitionTypeNone.
    switch (info->definitionType) {
        case 2:
            model->superVideoUrlString = url;
            definition = VideoDefinitionTypeSuper;
            break;
        case 1:
            model->highVideoUrlString = url;
            definition = VideoDefinitionTypeHigh;
            break;
        case 0:
            model->lowVideoUrlString = url;
            definition = VideoDefinitionTypeLow;
            break;
        default: break;
    }
    playerVC->setVideoModel(model, definition, playerVC->screenType());
    // The block holds the player and not the page, and weakly, so a player that is gone after half
    // a second is not started.
    Weak<VXPlayerViewController> weakPlayer = playerVC;
    runAfter(Layout::playDelay, [weakPlayer] {
        if (auto player = weakPlayer.lock()) player->playOrPause();
    });
}

// Handles a lesson picked from the player's own list. It starts at 0, since the history lookup is
// not repeated here.
void VXCacheFinishViewController::selectedVideoLesson(const NSNotification& note) {
    initialPlaybackTime_ = 0;
    playerVC->playerControl->setInitialPlaybackTime(0);
    long index = lessonListSelecteToPlayIndex(note);
    // playerTaskList is empty until a row has been played, so a notification that arrives earlier
    // ends here. An index outside the list leaves the current video loaded.
    if (index < 0 || size_t(index) >= playerTaskList.size()) return;
    // The previous video is cleared before the next one is loaded into the same player.
    if (playerVC->contentURL()) playerVC->clearPlayer();
    setPlayerWithTask(playerTaskList[size_t(index)]);
}

void VXCacheFinishViewController::applicationDidEnterBackgroundNotification(const NSNotification&) {
    auto control = playerVC->playerControl;
    // Read once, before the pause below, so the last test still sees the state in which the app
    // left the foreground.
    auto state = control->playbackState();
    if (state == PKMoviePlaybackStatePaused) {
        isEnterBackgroudPasue = false;
    } else if (state != PKMoviePlaybackStateStopped) {
        control->pause();
        // The flag means that this handler did the pausing. A video the user had paused leaves it
        // false and stays paused on return.
        isEnterBackgroudPasue = true;
    } else {
        isEnterBackgroudPasue = false;
    }
    if (state != PKMoviePlaybackStateStopped) playerVC->startEnterBackgroundTime = NSDate::date().timeIntervalSince1970();
}

void VXCacheFinishViewController::applicationWillEnterForegroundNotification(const NSNotification&) {
    auto control = playerVC->playerControl;
    // Both conditions are needed: the pause came from the background handler, and the player is
    // still paused.
    if (isEnterBackgroudPasue && control->playbackState() == PKMoviePlaybackStatePaused) control->play();
    if (playerVC->startEnterBackgroundTime != 0) {
        // Time away adds up over several trips: leaving at 1000 and returning at 1030 adds 30
        // seconds.
        playerVC->enterBackgroundTime += NSDate::date().timeIntervalSince1970() - playerVC->startEnterBackgroundTime;
        // 0 marks that no trip is open, so the same one is not counted twice.
        playerVC->startEnterBackgroundTime = 0;
    }
}
