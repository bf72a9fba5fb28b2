/*
 * Builds a column of three readout labels and four buttons and connects them to the shared
 * download manager. Taps go to the manager as commands; it answers through the observer methods,
 * which fetch the completed items again, while a task's progress block writes the labels.
 * Observing starts when the view has loaded and ends in the destructor. A task gets the progress
 * block either when it is added here or, for the first task in the manager, when the screen
 * appears.
 */
#include "video/NBDownloadTestViewController.h"

#include <fmt/format.h>

#include "platform/foundation/NSLog.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableView.h"

namespace {
constexpr double kTestSpeedLabelTop = 100;
constexpr double kTestLabelHeight = 21;
constexpr double kTestGap = 30;
constexpr double kTestButtonWidth = 100, kTestButtonHeight = 40;

// The fixed lesson the "Add" button downloads.
Ref<VXPDownloadLessonInfo> testLessonInfo() {
    // A new object is made on each call, so tasks never share one.
    auto info = make<VXPDownloadLessonInfo>();
    info->courseNumber = 16030552326;
    info->sectionID = "16030598730";
    info->courseType = 3;
    info->definitionType = 1;
    info->lessonName = "测试";
    info->lessonImageUrl = "";
    info->lessonCount = 8;
    info->courseName = "测试";
    info->courseImageUrl = "";
    return info;
}
}  // namespace

// This also runs when the view was never loaded, so the manager can be asked to remove an observer
// that was never added.
NBDownloadTestViewController::~NBDownloadTestViewController() { VXPDownloadManager::sharedManager()->removeObserver(this); }

void NBDownloadTestViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::whiteColor());
    double width = view()->bounds().size.width;
    double y = kTestSpeedLabelTop;
    // The loop goes over pointers to the members so that it can fill them. The tops land at 100,
    // 151 and 202, a height of 21 plus a gap of 30 apart.
    for (auto* label : {&speedLabel, &progressLabel, &sizeLabel}) {
        *label = make<UILabel>(CGRectMake(0, y, width, kTestLabelHeight));
        (*label)->setFont(UIFont::systemFontOfSize(17));
        (*label)->textColor = UIColor::blackColor();
        view()->addSubview(*label);
        y += kTestLabelHeight + kTestGap;
    }
    // The loop has stepped one place too far, to 253. Going back to 202 and adding the height
    // gives 223, the bottom edge of the last label, from which the buttons are spaced.
    y -= kTestLabelHeight + kTestGap;
    y += kTestLabelHeight;
    auto me = self<NBDownloadTestViewController>();
    // Each entry ties a member to its title and handler; the order here is the order on screen.
    const std::pair<Ref<UIButton>*, std::pair<const char*, void (NBDownloadTestViewController::*)()>> buttons[] = {
        {&addButton, {"Add", &NBDownloadTestViewController::didTapAddButton}},
        {&startButton, {"Start", &NBDownloadTestViewController::didTapStartButton}},
        {&stopButton, {"Stop", &NBDownloadTestViewController::didTapStopButton}},
        {&deleteButton, {"Delete", &NBDownloadTestViewController::didTapDeleteButton}},
    };
    for (auto& [button, spec] : buttons) {
        // The gap comes before each button and the height after it, so the tops are 253, 323, 393
        // and 463.
        y += kTestGap;
        *button = UIButton::buttonWithType(UIButtonTypeCustom);
        (*button)->setFrame(CGRectMake((width - kTestButtonWidth) / 2, y, kTestButtonWidth, kTestButtonHeight));
        (*button)->setTitle(spec.first, UIControlStateNormal);
        (*button)->setTitleColor(UIColor::blueColor(), UIControlStateNormal);
        (*button)->setTitleColor(UIColor::grayColor(), UIControlStateDisabled);
        (*button)->titleLabel()->setFont(UIFont::systemFontOfSize(18));
        (*button)->exclusiveTouch = true;
        (*button)->addTarget(me, spec.second, UIControlEventTouchUpInside);
        view()->addSubview(*button);
        y += kTestButtonHeight;
    }
    auto manager = VXPDownloadManager::sharedManager();
    manager->addObserver(std::static_pointer_cast<VXPDownloadManagerObserver>(me));
    // Takes the list as it stands now; the observer methods replace it on later changes.
    downloadCourseItems = manager->completedDownloadCourseItems();
}

void NBDownloadTestViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    auto tasks = VXPDownloadManager::sharedManager()->downloadTasks();
    // A task can be there from before this screen appeared. Its earlier block, if it had one, is
    // replaced, and the check is needed because front() requires a list that is not empty.
    if (!tasks.empty()) tasks.front()->downloadProgressBlock = readoutUpdate();
}

VXPDownloadTask::ProgressBlock NBDownloadTestViewController::readoutUpdate() {
    // The task stores this block, so a strong reference would keep the screen alive for as long as
    // the task. Once the screen is gone the block does nothing.
    Weak<NBDownloadTestViewController> weak = self<NBDownloadTestViewController>();
    return [weak](const Ref<VXPDownloadTask>&, uint64_t downloaded, uint64_t total, float progress, int64_t speed) {
        auto me = weak.lock();
        if (!me) return;
        // The cast keeps the fraction that integer division would drop, and a megabyte is a
        // million bytes here: 2500000 becomes 2.5, printed as 2.500000.
        double mb = double(speed) / 1000000;
        me->speedLabel->setText(fmt::format("{:f}MB", mb));
        // The plain braces give the shortest form, so 0.25 shows as 0.25 here and as 0.250000 in
        // the log.
        me->progressLabel->setText(fmt::format("{}", progress));
        me->sizeLabel->setText(fmt::format("{:f}MB / {:f}MB", double(downloaded) / 1000000, double(total) / 1000000));
        NSLog("Download Speed: {:f}MB/s, Download progress: {:f}", mb, progress);
    };
}

// Every tap makes a new task for the same lesson. Tasks added here write to the same three labels,
// so the one that reported last is the one shown.
void NBDownloadTestViewController::didTapAddButton() {
    auto task = make<VXPDownloadTask>();
    task->setLessonInfo(testLessonInfo());
    // The block is set before the manager gets the task, so no early progress report can miss the
    // labels.
    task->downloadProgressBlock = readoutUpdate();
    VXPDownloadManager::sharedManager()->addDownloadTask(task);
}

// These three commands name no task: they go to the shared manager and are not limited to what was
// added from this screen.
void NBDownloadTestViewController::didTapStartButton() { VXPDownloadManager::sharedManager()->startAllDownloadTasks(); }
void NBDownloadTestViewController::didTapStopButton() { VXPDownloadManager::sharedManager()->pauseAllDownloadTasks(); }
void NBDownloadTestViewController::didTapDeleteButton() { VXPDownloadManager::sharedManager()->removeAllDownloadTasks(); }

void NBDownloadTestViewController::downloadManager_didAddDownloadTask(VXPDownloadManager* manager, const Ref<VXPDownloadTask>&) {
    NSLog("Download manager did add one downloadTask.");
    // The whole list is read again from the manager that sent the call, so there is no local copy
    // to patch item by item.
    downloadCourseItems = manager->completedDownloadCourseItems();
}

void NBDownloadTestViewController::downloadManager_didRemoveDownloadTask(VXPDownloadManager* manager,
                                                                         const Ref<VXPDownloadTask>&) {
    NSLog("Download manager did remove one downloadTask.");
    downloadCourseItems = manager->completedDownloadCourseItems();
}

void NBDownloadTestViewController::downloadManager_didFinishDownloadTask(VXPDownloadManager* manager,
                                                                         const Ref<VXPDownloadTask>&) {
    NSLog("Download manager did finish one downloadTask.");
    downloadCourseItems = manager->completedDownloadCourseItems();
}
