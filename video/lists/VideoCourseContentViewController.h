#pragma once
// The recommendation page of the video course catalogue: a banner carousel, pages of six hot
// courses cycled by "换一批" ("视频精选"), and the courses "为你定制" for the current city.
// Loaded once; a tap on a banner, a hot course or a row does nothing here.

#include <cstdint>
#include <vector>

#include "app/Base/Model/ClassCourseListModel.h"
#include "network/api/APIClient.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "video/channel/coverflow/VideoCourseCoverFlowView.h"
#include "video/lists/videoCourseInterestView.h"

class HomeCellHeaderView;
class Response;

class VideoCourseContentViewController : public UIViewController,
                                         public UITableViewDataSource,
                                         public UITableViewDelegate,
                                         public VideoCourseCoverFlowViewDataSource,
                                         public videoCourseInterestViewDelegate {
public:
    static constexpr CGFloat kCarouselHeight = 200, kHeaderHeight = 40;
    static constexpr size_t kPageSize = 6;

    ~VideoCourseContentViewController() override;

    std::vector<Json> bannerListArray;
    std::vector<std::vector<Ref<videoCourseInterestItem>>> hotCourseArray;
    std::vector<Ref<ClassCourseListModel>> dataArray;
    Ref<UITableView> tableView;
    Ref<VideoCourseCoverFlowView> flowView;
    Ref<videoCourseInterestView> interestView;
    int64_t currentIntersetPage = 0;
    Weak<VXCNNetRequestOperation> requestListOperation;

    void viewDidLoad() override;
    void requestServer();
    void handleHotCourseArray(const Json& list);
    void changeInterestClick(const Ref<NSObject>& sender);

    // The banners wrapped for endless scrolling: A, B, C become C, A, B, C, A.
    static std::vector<Json> wrappedBanners(std::vector<Json> banners);
    // Whole pages of six; the rest is not shown.
    static std::vector<std::vector<Ref<videoCourseInterestItem>>> hotCoursePages(const Json& list);

    long numberOfCovers(const Ref<VideoCourseCoverFlowView>& view) override;
    Ref<UIView> coverFlowView_coverViewAtIndex(const Ref<VideoCourseCoverFlowView>& view, long index) override;
    void coverFlowDidSelectedAtIndex(long index) override { (void)index; }
    void videoCourseInterestSubjectViewDidSelectAtIndex(long index) override { (void)index; }

    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override {
        (void)tableView;
        return 2;
    }
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) override;

private:
    void handleReply(const Ref<Response>& reply);
    Ref<HomeCellHeaderView> interestHeader_;
};
