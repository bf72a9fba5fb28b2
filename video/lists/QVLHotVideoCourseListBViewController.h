#pragma once
// The hot tab of the video course catalogue: the free ("免费") or best-selling ("畅销") ranking
// under a two-segment header, with pull-to-refresh, load-more, the failed view and back-to-top.
// A row tap does nothing.

#include "video/lists/VideoCourseRowsViewController.h"

class LineSegmentControl;
class UIButton;

class QVLHotVideoCourseListBViewController : public VideoCourseRowsViewController {
public:
    static constexpr long kFreeTag = 100, kBestSellingTag = 101;

    Ref<LineSegmentControl> segmentControl;
    unsigned long hotType = 1;  // 1 "免费", 2 "畅销"

    QVLHotVideoCourseListBViewController() : VideoCourseRowsViewController(UITableViewStylePlain, "hot_video_list", true) {}
    void viewDidLoad() override;
    void commentTypeChange(const Ref<UIButton>& sender);

protected:
    APIOperation sendListRequest(Reply reply, Failure failure) override;
};
