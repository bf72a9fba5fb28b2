/*
 * Keeps a course's lessons in a table with one index, selectedIndex_, behind the orange row,
 * playback and selectedVideoLesson(). A tap stores the new row and posts the lesson-choice
 * notification; the observer registered in viewDidLoad reads the index back from it and reloads
 * the table, so a choice made elsewhere recolours the list by the same path. loadViewWithArray
 * supplies the lessons and the starting index, and may be called before the view exists.
 */
#include "video/course/VideoLessonListViewController.h"

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "video/VideoPlayer/ViewController/VXPlayerViewController.h"
#include "video/VideoPlayer/Views/VideoPlayListView.h"
#include "video/course/VideoCourseModels.h"

// Ends the registration made in viewDidLoad, so the notification centre keeps no entry for a
// destroyed controller.
VideoLessonListViewController::~VideoLessonListViewController() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void VideoLessonListViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::clearColor());
    tableView = make<UITableView>(view()->bounds(), UITableViewStylePlain);
    auto me = self<VideoLessonListViewController>();
    tableView->setDataSource(Weak<UITableViewDataSource>(std::static_pointer_cast<UITableViewDataSource>(me)));
    tableView->setDelegate(me);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
    for (int i = 0; i < 2; ++i) {
        auto band = make<UIView>(CGRectMake(0, 0, 320, 10));
        band->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
        if (i == 0) tableView->setTableHeaderView(band);
        else tableView->setTableFooterView(band);
    }
    view()->addSubview(tableView);
    noLessonLabel = make<UILabel>(CGRectMake(0, 0, view()->bounds().size.width, 30));
    noLessonLabel->setBackgroundColor(UIColor::clearColor());
    noLessonLabel->textColor = UIColor_VXCommon::vx_grey_600();
    noLessonLabel->setFont(UIFont::systemFontOfSize(14));
    noLessonLabel->textAlignment = NSTextAlignmentCenter;
    noLessonLabel->setText("暂无视频课节");
    // Hidden until loadViewWithArray is given an empty list.
    noLessonLabel->setHidden(true);
    view()->addSubview(noLessonLabel);
    NSNotificationCenter::defaultCenter()->addObserver(me, &VideoLessonListViewController::selectedVideoLesson,
                                                       kLessonListSelecteToPlayNotification, nullptr);
}

void VideoLessonListViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    // The bounds seen in viewDidLoad may not be the final ones, so the table is fitted again
    // before each appearance. The label follows its middle: a 320 by 400 table at the origin puts
    // the label's centre at (160, 200).
    tableView->setFrame(view()->bounds());
    auto b = tableView->frame();
    noLessonLabel->setCenter(CGPointMake(b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2));
}

Ref<VideoLessonModel> VideoLessonListViewController::selectedVideoLesson() const {
    // With five lessons the valid indices are 0 to 4; -1 or 5 gives null. An empty list gives null
    // even though selectedIndex_ starts at 0.
    if (selectedIndex_ < 0 || selectedIndex_ >= long(videoLessonList_.size())) return nullptr;
    return videoLessonList_[size_t(selectedIndex_)];
}

void VideoLessonListViewController::loadViewWithArray(const std::vector<Ref<VideoLessonModel>>& lessons, long index) {
    // The table and the label are created in viewDidLoad, so the view must be loaded before either
    // is touched.
    loadViewIfNeeded();
    if (lessons.empty()) {
        noLessonLabel->setHidden(false);
        // Returning here leaves selectedIndex_ untouched too, so selectedVideoLesson() still
        // answers for the earlier list.
        return;
    }
    // Both fields are set before the reload because the data source methods read them while cells
    // are built. The index is stored unchecked; the row is selected and scrolled to the middle
    // only when it lies within the list.
    selectedIndex_ = index;
    videoLessonList_ = lessons;
    tableView->reloadData();
    if (index >= 0 && index < long(lessons.size()))
        tableView->selectRowAtIndexPath(NSIndexPath::indexPathForRow(index, 0), true, UITableViewScrollPositionMiddle);
    noLessonLabel->setHidden(true);
}

// Posts even when the lesson is already the current one, whereas a tap on the selected row is
// ignored.
void VideoLessonListViewController::playSelectedVideoLesson() { postLessonListSelecteToPlay(selectedIndex_); }

void VideoLessonListViewController::selectedVideoLesson(const NSNotification& note) {
    // A negative index from the notification becomes 0, the first lesson.
    selectedIndex_ = std::max(0L, lessonListSelecteToPlayIndex(note));
    if (tableView) tableView->reloadData();
}

long VideoLessonListViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return long(videoLessonList_.size());
}

std::optional<CGFloat> VideoLessonListViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                        const NSIndexPath&) {
    return 39;
}

Ref<UITableViewCell> VideoLessonListViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                    const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<VideoLessonListCell>(table->dequeueReusableCellWithIdentifier("VideoLessonCell"));
    if (!cell) cell = make<VideoLessonListCell>(UITableViewCellStyleDefault, "VideoLessonCell");
    if (indexPath.row < long(videoLessonList_.size()))
        cell->loadViewWithVideoLessonModel(videoLessonList_[size_t(indexPath.row)], indexPath.row);
    // Set on each pass, for a reused cell still has the colour of its former row.
    cell->textLabel()->textColor =
        indexPath.row == selectedIndex_ ? UIColor_VXCommon::vx_orange() : UIColor_VXCommon::vx_grey_600();
    return cell;
}

void VideoLessonListViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table,
                                                                      const NSIndexPath& indexPath) {
    // A tap on the current lesson stops here, so it is not announced again.
    if (indexPath.row >= long(videoLessonList_.size()) || indexPath.row == selectedIndex_) return;
    // Stored before posting, so a listener that asks for selectedIndex() during the notification
    // gets the new row.
    selectedIndex_ = indexPath.row;
    table->scrollToRowAtIndexPath(indexPath, UITableViewScrollPositionMiddle, true);
    postLessonListSelecteToPlay(indexPath.row);
}
