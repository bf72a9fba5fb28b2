#pragma once
// The "目录" tab of a course page: the course's lessons with the selected one in orange. A tap
// on another lesson announces it to every live screen by the lesson-choice notification; the
// list follows that notification itself, whoever posted it.

#include <vector>

#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/controllers/UIViewController.h"

class VideoLessonModel;
struct NSNotification;

class VideoLessonListViewController : public UIViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    ~VideoLessonListViewController() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    long selectedIndex() const { return selectedIndex_; }
    const std::vector<Ref<VideoLessonModel>>& videoLessonList() const { return videoLessonList_; }
    Ref<VideoLessonModel> selectedVideoLesson() const;
    Ref<UITableView> tableView;
    Ref<UILabel> noLessonLabel;

    // An empty list shows the empty label and keeps what was loaded.
    void loadViewWithArray(const std::vector<Ref<VideoLessonModel>>& lessons, long index);
    void playSelectedVideoLesson();

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    void selectedVideoLesson(const NSNotification& note);
    long selectedIndex_ = 0;
    std::vector<Ref<VideoLessonModel>> videoLessonList_;
};
