#pragma once
// The lesson chooser as a screen of its own, presented over a downloaded course's finished
// lessons: it loads the course's lessons from the server and stays open after a confirm.

#include "network/api/APIClient.h"
#include "ui/base/screens/BaseViewController.h"
#include "video/cache/VXMyVideoCacheMoreContentView.h"

class VXPDownloadCourseItem;
class VideoLessonModel;

class VXMyVideoCacheMoreViewController : public BaseViewController {
public:
    ~VXMyVideoCacheMoreViewController() override;
    void viewDidLoad() override;
    void requestServer() override;
    void backAction(const Ref<NSObject>& sender) override;

    Ref<VXPDownloadCourseItem> item;
    void setItem(const Ref<VXPDownloadCourseItem>& i) { item = i; }
    const Ref<VXMyVideoCacheMoreContentView>& contentView();
    APIOperation op;

    // Whether at least one of the lessons has no download task yet.
    static bool definitionBtnCanClick(const std::vector<Ref<VideoLessonModel>>& lessons);

private:
    Ref<VXMyVideoCacheMoreContentView> contentView_;
};
