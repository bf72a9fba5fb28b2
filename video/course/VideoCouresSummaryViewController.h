#pragma once
// The "详情" tab of a course page, two pages one drag apart: a table of the course's title and
// price, its introduction with tags and validity, its teacher or institution, the evaluation
// summary, the related courses and the ads, built from the detail reply; under it the course's
// HTML detail. The page behind it answers whether the course is the user's and opens the
// teacher.

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/webkit/UIWebView.h"
#include "video/course/views/AdTableViewCell.h"
#include "video/course/views/RecommendVideoCourseCell.h"
#include "video/course/views/VideoEvaluateStatusView.h"

class VideoCourseModel;
class VideoTeacherModel;
class OrganizationModel;

class VideoCouresSummaryViewControllerDelegate {
public:
    virtual ~VideoCouresSummaryViewControllerDelegate() = default;
    virtual void selectedTeacherWithVideoTeacherModel(const Ref<VideoTeacherModel>&) {}
    virtual void selectedOrganizationWithOrganizationModel(const Ref<OrganizationModel>&) {}
    virtual void selectedCommentWithOrganizationModel(const Ref<OrganizationModel>&) {}
    virtual bool has_add_course() const = 0;
    virtual bool has_buy_course() const = 0;
    virtual bool within_expire() const = 0;
};

// The title row's measures: whether the title wraps at the width left to it, that width,
// and whether the price shows.
struct VideoCourseTitleLayout {
    bool wraps;
    CGFloat titleWidth;
    bool priceShown;
    CGFloat rowHeight() const { return wraps ? 80 : 55; }
};
VideoCourseTitleLayout videoCourseTitleLayout(CGFloat titleTextWidth, CGFloat screenWidth, bool owned);

class VideoCouresSummaryViewController : public UIViewController,
                                         public UITableViewDataSource,
                                         public UITableViewDelegate,
                                         public UIWebViewDelegate,
                                         public AdViewDidClicked,
                                         public RecommendVideoCourseDidClicked {
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    const Ref<VideoCourseModel>& videoCourseModel() const { return videoCourseModel_; }
    // A non-empty object builds the course; anything else keeps the last one.
    void loadViewWithDictionary(const Json& videoCourses);
    void setResultDic(const Json& result);
    // Free and joined, or paid, bought and still valid; never without a delegate.
    bool courseIsOwned() const;

    Weak<VideoCouresSummaryViewControllerDelegate> delegate;
    // Handed on to the evaluation summary of section 2.
    Weak<ShowAddEvaluationViewDelegate> showEvaluatedelegate;
    static constexpr const char* kDragUpTip = "向上拖动，查看课程详情";
    static constexpr const char* kDragDownTip = "向下拖动，回到课程介绍";

    Ref<UIScrollView> scrollView;  // the pager of the two pages
    Ref<UITableView> tableView;
    Ref<UILabel> tipLabel;
    Ref<UIWebView> webView;
    Ref<VideoEvaluateStatusView> evaluateStatusView;
    // Set before each new reply's course; they do not reload the table.
    std::vector<Ref<AdModel>> adModels;
    std::vector<Ref<RecommendCourseModel>> recommendCourseModels;
    void setAdModels(const std::vector<Ref<AdModel>>& ads) { adModels = ads; }
    void setRecommendCourseModels(const std::vector<Ref<RecommendCourseModel>>& courses) { recommendCourseModels = courses; }

    void scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) override;
    // The detail's own links never navigate the tab: an app link or a page of the product's
    // domains opens through the router, anything else is dropped.
    bool webView_shouldStartLoadWithRequest_navigationType(const Ref<UIWebView>& webView, const Ref<NSURLRequest>& request,
                                                           UIWebViewNavigationType navigationType) override;
    void adViewDidClicked(const Ref<AdModel>& ad) override;
    void recommendVideoCourseDidClicked(const Ref<RecommendCourseModel>& course) override;

    long numberOfSectionsInTableView(const Ref<UITableView>&) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) override;

private:
    Ref<UITableViewCell> titleCell(const Ref<UITableView>& table);
    Ref<UITableViewCell> evaluateCell(const Ref<UITableView>& table);
    Ref<UITableViewCell> recommendCell(const Ref<UITableView>& table);
    Ref<UITableViewCell> adCell(const Ref<UITableView>& table);
    Ref<VideoCourseGeneralCommentModel> evaluateModel() const;
    VideoCourseTitleLayout titleLayout() const;
    Ref<VideoCourseModel> videoCourseModel_;
    Json resultDic_;
};
