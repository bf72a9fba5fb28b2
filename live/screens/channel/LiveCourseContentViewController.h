#pragma once
// The channel's daily page (categories tagged 3): for the category's day a banner carousel, the
// price tabs "全部", "付费", "免费" and that day's live courses, paged by cursor with load-more.
// The server's begin time of each reply goes with the next request.

#include <string>
#include <vector>

#include "live/screens/channel/LiveCourseCardsPage.h"
#include "video/channel/coverflow/VideoCourseCoverFlowView.h"

class LineSegmentControl;
class UIButton;

class LiveCourseContentViewController : public LiveCourseCardsPage, public VideoCourseCoverFlowViewDataSource {
public:
    static constexpr double kHeaderHeight = 250, kCoverFlowHeight = 200;

    LiveCourseContentViewController()
        : LiveCourseCardsPage(ListStyle{.reuseIdentifier = "cell",
                                        .rowHeight = 0,
                                        .listKey = "live_daily_list",
                                        .refreshes = false,
                                        .hasPopButton = false,
                                        .keepsRowsOnFailure = true},
                              false) {}
    ~LiveCourseContentViewController() override;

    std::vector<Ref<ClassCourseListModel>>& courseList = dataArray;
    std::optional<std::string> dataTime;
    std::optional<std::string> firstRequetTime;
    std::string priceType = "1";
    std::vector<Json> bannerListArray;
    Ref<VideoCourseCoverFlowView> coverFlowView;
    Ref<LineSegmentControl> segmentControl;
    Weak<VXCNNetRequestOperation> bannerListOperation;

    void viewDidLoad() override;
    void setUpView();
    Ref<UIView> tableViewHeaderView();
    void requestServerBanner();
    void requestServerList() { requestServer(); }
    void commentTypeChange(const Ref<UIButton>& sender);
    // A reply's banners in carousel order: the last first and the first again at the end.
    static std::vector<Json> carouselOrder(const Json& banners);

    long numberOfCovers(const Ref<VideoCourseCoverFlowView>& view) override;
    Ref<UIView> coverFlowView_coverViewAtIndex(const Ref<VideoCourseCoverFlowView>& view, long index) override;
    void coverFlowDidSelectedAtIndex(long index) override;

protected:
    APIOperation sendListRequest(Reply reply, Failure failure) override;
    void takeReplyFields(const Json& result) override;
};
