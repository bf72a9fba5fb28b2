#pragma once
// The finished lessons of one downloaded course, in lesson order: a tap plays the lesson from
// its local file in the full-screen player, with the course's finished lessons as its list
// and the resume point from the play history; deletion by swipe or by multi-select with the
// delete bar; the capacity bar; the page leaves by itself when its last lesson is gone.

#include <vector>

#include "video/cache/VXCacheEditViewController.h"
#include "video/cache/VXCacheLessonCell.h"

class VXPlayerViewController;

class VXCacheFinishCell : public VXCacheLessonCell {
public:
    struct Layout;
    using VXCacheLessonCell::VXCacheLessonCell;
    void didInit() override;
    void layoutSubviews() override;
};

// The size text of a finished lesson ("%.0fM" of the size in millions of bytes).
std::string VXCacheLessonSizeText(uint64_t bytes);

class VXCacheFinishViewController : public VXCacheEditViewController {
public:
    struct Layout;
    static constexpr CGFloat kRowHeight = 83;
    ~VXCacheFinishViewController() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    Ref<VXPDownloadCourseItem> item;
    void setItem(const Ref<VXPDownloadCourseItem>& i) { item = i; }
    std::vector<Ref<VXPDownloadTask>> playerTaskList;
    Ref<VXPlayerViewController> playerVC;
    bool isEnterBackgroudPasue = false;

    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override {
        return kRowHeight;
    }
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override;
    void tableView_commitEditingStyle_forRowAtIndexPath(const Ref<UITableView>&, UITableViewCellEditingStyle,
                                                        const NSIndexPath&) override;
    void VXPlayHistoryDeleteViewDelete(const Ref<VXPlayHistoryDeleteView>&) override;
    // The header offering more lessons of the course, outside edit mode.
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>&, long) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>&, long) override;
    void cacheMoreClassBtn(const Ref<NSObject>& sender);

    // Playback (in this order on a tap).
    void showVideoWithIndex(long index);
    void setPlayHitoryWithTask(const Ref<VXPDownloadTask>& task);
    void setPlayerWithTask(const Ref<VXPDownloadTask>& task);

private:
    void selectedVideoLesson(const NSNotification&);
    void applicationDidEnterBackgroundNotification(const NSNotification&);
    void applicationWillEnterForegroundNotification(const NSNotification&);
    void removeRowModel(const Ref<VXCachingModel>& model, UITableViewRowAnimation animation);
    void leaveWhenEmpty();
    double initialPlaybackTime_ = 0;
};
