/*
 * Lays out the lesson panel once and afterwards shows or hides it by fading, with isShow holding
 * the state last asked for. The table gets its rows from a data source set by the panel's owner. A
 * row fills itself from a lesson model and picks its badge from the download manager first and the
 * lesson's pay status second.
 */
#include "video/VideoPlayer/Views/VideoPlayListView.h"

#include "platform/uikit/drawing/CALayer.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "video/course/VideoCourseModels.h"
#include "video/download/VXPDownloadManager.h"

namespace {
constexpr double kListFade = 0.5;
// Height of the strip at the bottom kept for the triangle; a panel 200 high has a body of 192.
constexpr CGFloat kBubbleTail = 8;
}  // namespace

VideoPlayListView::VideoPlayListView(CGRect frame) : UIView(frame) {}

void VideoPlayListView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::clearColor());
    // The panel starts invisible, matching isShow being false. UIKit sends no touches to a fully
    // transparent view, so it does not block the controls beneath it.
    setAlpha(0);
    autoresizingMask = UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleTopMargin;
    CGFloat w = frame().size.width, h = frame().size.height;
    bgImageView = make<UIImageView>(CGRectMake(0, 0, w, h - kBubbleTail));
    bgImageView->setImage(UIImage::imageNamed("ic_player_popups_n.png")->stretchableImageWithLeftCapWidth(40, 20));
    addSubview(bgImageView);
    triangleImageView = make<UIImageView>(CGRectMake(w - 50, h - kBubbleTail, 17, kBubbleTail));
    triangleImageView->setImage(UIImage::imageNamed("ic_player_triangle_gray_n.png"));
    addSubview(triangleImageView);
    tableView = make<UITableView>(CGRectMake(0, 0, w, h - kBubbleTail), UITableViewStylePlain);
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    addSubview(tableView);
}

void VideoPlayListView::showVideoListView() {
    if (isShow) return;
    // Set before the fade begins, so a repeated call during the half second does nothing and a
    // toggle follows the latest request, not the current alpha.
    isShow = true;
    auto me = self<VideoPlayListView>();
    UIView::animateWithDuration(kListFade, [me] { me->setAlpha(1); });
}

void VideoPlayListView::hideVideoListView() {
    if (!isShow) return;
    isShow = false;
    auto me = self<VideoPlayListView>();
    UIView::animateWithDuration(kListFade, [me] { me->setAlpha(0); });
}

VideoLessonListCell::VideoLessonListCell(UITableViewCellStyle style, const std::string& reuseIdentifier)
    : UITableViewCell(style, reuseIdentifier) {}

// Both badges are created here but not attached; loading a lesson makes one of them the accessory
// view.
void VideoLessonListCell::didInit() {
    UITableViewCell::didInit();
    selectionStyle = UITableViewCellSelectionStyleNone;
    textLabel()->setFont(UIFont::systemFontOfSize(13));
    listenImageView = make<UIImageView>(CGRectMake(0, 0, 25, 15));
    listenImageView->setImage(UIImage::imageNamed("ic_player_listen_n.png"));
    localLabel = make<UILabel>(CGRectMake(0, 0, 35, 18));
    localLabel->setText("已下载");
    localLabel->textColor = UIColor_VXCommon::vx_blue_600();
    localLabel->textAlignment = NSTextAlignmentCenter;
    localLabel->setFont(UIFont::systemFontOfSize(9));
    // One physical pixel: a third of a point at scale 3.
    localLabel->layer()->borderWidth = 1 / UIScreen::mainScreen()->scale();
    localLabel->layer()->borderColor = UIColor_VXCommon::vx_blue_600();
}

// Rows are reused, so each load has to settle the badge again. Index "3" and title "Intro" give
// "3.Intro"; a missing part is left empty.
void VideoLessonListCell::loadViewWithVideoLessonModel(const Ref<VideoLessonModel>& lesson, long) {
    if (!lesson) return;
    textLabel()->setText(lesson->index.value_or("") + "." + lesson->title.value_or(""));
    int64_t course = 0;
    try {
        course = std::stoll(lesson->number.value_or("0"));
    } catch (...) {
        course = 0;  // not a number: no download can match it
    }
    auto task = VXPDownloadManager::sharedManager()->downloadTaskWithCourseNumber(course, lesson->section_id.value_or(""));
    long payStatus = std::atol(lesson->pay_status.value_or("0").c_str());
    // A finished download with a file path wins over the pay status, so such a lesson shows the
    // downloaded badge even at status 3.
    if (task && task->videoPlayingFilePath() && task->state == VXPDownloadStateCompleted) {
        setAccessoryView(localLabel);
        localLabel->setHidden(false);
    } else if (payStatus == 3) {
        setAccessoryView(listenImageView);
        listenImageView->setHidden(false);
    } else if (auto current = accessoryView()) {
        // The old badge is hidden but stays attached, which is why the branches above must unhide
        // theirs when the row is reused.
        current->setHidden(true);
    }
}
