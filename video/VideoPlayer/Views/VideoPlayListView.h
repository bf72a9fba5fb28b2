#pragma once
// The lesson list of the full-screen player: a pop-up panel holding a table whose data source
// is the player screen, and the lesson row (index and title, with a downloaded or a trial
// badge) it shows.

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class VideoLessonModel;

class VideoPlayListView : public UIView {
public:
    explicit VideoPlayListView(CGRect frame);
    void didInit() override;
    bool isShow = false;
    Ref<UITableView> tableView;
    Ref<UIImageView> bgImageView, triangleImageView;
    void showVideoListView();
    void hideVideoListView();
};

class VideoLessonListCell : public UITableViewCell {
public:
    VideoLessonListCell(UITableViewCellStyle style, const std::string& reuseIdentifier);
    void didInit() override;
    Ref<UIImageView> listenImageView;
    Ref<UILabel> localLabel;
    // The index argument is not used: the text carries the lesson's own index.
    void loadViewWithVideoLessonModel(const Ref<VideoLessonModel>& lesson, long index);
};
