#pragma once
// The details tab of the course detail page: the course's web details page at the full height
// of its content, the introduction of an institution course and the related courses, in one
// grouped list. Placed under the course tab after a pull-up, a pull down past its header hands
// the user back to the course tab.

#include <optional>
#include <string>

#include "course/detail/CourseDetailProtocol.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/webkit/UIWebView.h"

class TeacherDetailCourseModel;
class UITextView;
class UILabel;

class CourseDetailBViewController : public UIViewController,
                                    public CourseDetailProtocol,
                                    public UITableViewDataSource,
                                    public UITableViewDelegate,
                                    public UIWebViewDelegate {
public:
    static constexpr double kPullHeaderHeight = 60;
    // The script that measures the page's content: the offset of a one-pixel marker at the end
    // of the body, added when the page has none.
    static const char* measureScript();

    ~CourseDetailBViewController() override;

    Weak<CourseDetailBVCDelegate> delegate;
    bool canPull() const { return canPull_; }
    void setCanPull(bool canPull);
    Ref<UITableView> tableView;
    Ref<UIWebView> webView;
    Ref<UITextView> textView;
    Ref<UILabel> pullLabel;
    int32_t webViewLoads = 0;
    bool isLoad = false;

    void viewDidLoad() override;
    Ref<UIScrollView> getScrollView() override;
    bool courseDetailViewDidAppeared() override;
    Ref<CourseDetailViewModel> courseDetailModel() const override { return model_; }
    void setCourseDetailModel(const Ref<CourseDetailViewModel>& model) override { model_ = model; }
    void requestServer();

    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;
    void scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& scrollView, bool decelerate) override;

    bool webView_shouldStartLoadWithRequest_navigationType(const Ref<UIWebView>& webView, const Ref<NSURLRequest>& request,
                                                           UIWebViewNavigationType navigationType) override;
    void webViewDidStartLoad(const Ref<UIWebView>& webView) override;
    void webViewDidFinishLoad(const Ref<UIWebView>& webView) override;
    void webView_didFailLoadWithError(const Ref<UIWebView>& webView, const Ref<NSError>& error) override;
    // The release of the pull-down header: back to the course tab.
    void pullDownAction();
    // The layout hook of the web view's scroll view: the page's measured height, 0 without a page.
    void webScrollViewDidLayout();

private:
    bool hasDetailURL() const;
    bool hasIntroduction() const;
    bool isInstitutionCourse() const;
    double measuredHeight();
    Ref<TeacherDetailCourseModel> relatedCourse(const NSIndexPath& indexPath) const;
    void setWebHeight(double height);

    Ref<CourseDetailViewModel> model_;
    bool canPull_ = false;
    bool pulled_ = false;
};
