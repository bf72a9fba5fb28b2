/*
 * Shows a web page, an introduction text and the related courses as sections 0, 1 and 2 of one
 * table. The first appearance calls requestServer, so the model has to be set before then; the
 * setter stores it and starts nothing. The height of the web view's frame is the shared state:
 * layout passes and finished loads write the measured page height into it, and the row height of
 * section 0 reads it back. Pulling works in two steps: scrolling records in pulled_ whether the
 * threshold is passed, and the end of the drag acts on it.
 */
#include "course/detail/CourseDetailBViewController.h"

#include <cstdlib>

#include "course/detail/CourseDetailViewModel.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSURLRequest.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "platform/uikit/editing/UITextView.h"
#include "platform/uikit/views/UIView+LayoutObserving.h"
#include "platform/webkit/WebScriptBridge.h"
#include "routing/VXSURLScheme.h"
#include "teacher/View/courses/TeacherCourseTableViewCell.h"
#include "teacher/View/TeacherDetailViewKit.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {
// The code NSURLErrorCancelled, which a web view reports when a load is stopped or replaced by
// another one.
constexpr long kCancelledLoad = -999;
constexpr long kRelatedSection = 2;
constexpr double kRelatedHeaderHeight = 38, kRelatedTitleHeight = 44;
// Treats a missing string and an empty one alike, so callers can dereference the optional after
// this test.
bool present(const std::optional<std::string>& t) { return t && !t->empty(); }
void logDetailBEvent(const std::string& event, const std::string& label) { AnalyticsSDK::shared()->event(event, label); }
}  // namespace

// The marker is looked up by id first, so repeated measuring reuses one element and does not
// lengthen the page each time. The important flags keep the page's own styles from moving or
// resizing it. As the last child in normal flow, its offsetTop marks where the content ends.
const char* CourseDetailBViewController::measureScript() {
    return "(function(){var e=document.getElementById('bbs_bottom_line');"
           "if(!e){e=document.createElement('div');e.id='bbs_bottom_line';"
           "e.style.cssText='position:static!important;float:none!important;z-index:-1!important;"
           "transform:none!important;width:100%!important;height:1px!important;margin:0!important;"
           "padding:0!important;border:none!important;outline:none!important;box-shadow:none!important;"
           "opacity:0!important;background:transparent!important;display:block!important;';"
           "document.body.appendChild(e);}return e.offsetTop;})()";
}

// The web view is null if the view was never loaded. Its delegate is cleared before stopLoading,
// so that stopping a load cannot call back into an object being destroyed.
CourseDetailBViewController::~CourseDetailBViewController() {
    if (webView) {
        webView->delegate.reset();
        webView->stopLoading();
    }
}

void CourseDetailBViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    tableView = make<UITableView>(view()->bounds(), UITableViewStyleGrouped);
    tableView->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    tableView->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    // UIKit's status-bar tap works when a single scroll view on screen accepts it, so this list
    // opts out.
    tableView->scrollsToTop = false;
    tableView->accessibilityIdentifier = "course-details-list";
    auto me = self<CourseDetailBViewController>();
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView->setDelegate(me);
    view()->addSubview(tableView);
    double w = tableView->bounds().size.width;
    // Placed at y = -60 with a height of 60, the label sits just above the first section and comes
    // into sight when the list is dragged down.
    pullLabel = make<UILabel>(CGRect{0, -kPullHeaderHeight, w, kPullHeaderHeight});
    pullLabel->setNumberOfLines(2);
    pullLabel->textAlignment = NSTextAlignmentCenter;
    pullLabel->textColor = UIColor_VXCommon::vx_grey_500();
    pullLabel->setFont(UIFont::systemFontOfSize(14));
    pullLabel->setText("\n下拉，返回课程简介");
    // canPull_ may have been set before the view existed, so it is applied here.
    pullLabel->setHidden(!canPull_);
    tableView->addSubview(pullLabel);
    webView = make<UIWebView>(CGRect{0, 0, w - 20, UIScreen::mainScreen()->bounds().size.height - 88});
    webView->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    webView->scalesPageToFit = true;
    // The table does the scrolling. The web view is laid out at the full height of its page, and
    // its own scrolling would compete for the same drags.
    webView->scrollView()->scrollEnabled = false;
    webView->scrollView()->bounces = false;
    webView->delegate = std::static_pointer_cast<UIWebViewDelegate>(me);
    // The page is measured again after every layout of the web view's scroll view.
    auto weak = weakSelf<CourseDetailBViewController>();
    // The callback holds the controller weakly, so observing the layout does not keep the page
    // alive.
    UIView_LayoutObserving::observeLayout(webView->scrollView(), me, [weak](CGRect) {
        if (auto page = weak.lock()) page->webScrollViewDidLayout();
    });
    // Starts with no height; the cell for section 1 sizes it to its text. It is display text, so
    // scrolling, editing and touches are off.
    textView = make<UITextView>(CGRect{0, 0, w, 0});
    textView->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    textView->scrollEnabled = false;
    textView->editable = false;
    textView->userInteractionEnabled = false;
}

// Touching view() first runs viewDidLoad if needed, as tableView is null until then.
Ref<UIScrollView> CourseDetailBViewController::getScrollView() {
    (void)view();
    return tableView;
}

void CourseDetailBViewController::setCanPull(bool canPull) {
    canPull_ = canPull;
    // Before viewDidLoad there is no label; the stored flag is then picked up when the label is
    // made.
    if (pullLabel) pullLabel->setHidden(!canPull);
}

bool CourseDetailBViewController::courseDetailViewDidAppeared() {
    // The content is requested on the first appearance only; the event below is logged on later
    // ones too.
    if (!isLoad) {
        requestServer();
        isLoad = true;
    }
    logDetailBEvent("CoursePage_DetailTABClick", "在课程或评价TAB时，点击详情TAB的次数");
    return true;
}

bool CourseDetailBViewController::hasDetailURL() const { return model_ && present(model_->course_detail_url); }
bool CourseDetailBViewController::hasIntroduction() const { return model_ && present(model_->introduction); }
// Decides whether the introduction gets a visible row; for other course types the row height of
// section 1 is 0 even when there is a text.
bool CourseDetailBViewController::isInstitutionCourse() const { return model_ && model_->courseType() == 4; }

// Runs on the first appearance and again from the failure view's reload. Loading the view first
// guarantees that textView, webView and tableView exist.
void CourseDetailBViewController::requestServer() {
    (void)view();
    // Set before the branch below, so the text is in place whichever path later reloads the table.
    if (hasIntroduction()) textView->setText(*model_->introduction);
    if (hasDetailURL()) {
        // With a page to load, the reload is left to webViewDidFinishLoad and the layout hook,
        // which know the page's height.
        webView->loadRequest(NSURLRequest::requestWithURL(NSURL::URLWithString(*model_->course_detail_url)));
        return;
    }
    tableView->reloadData();
}

// Evaluates the script in the current page and reads the result as a whole number: "1234" gives
// 1234, and an empty or non-numeric answer gives 0.
double CourseDetailBViewController::measuredHeight() {
    return static_cast<double>(
        std::strtol(webView->stringByEvaluatingJavaScriptFromString(measureScript()).c_str(), nullptr, 10));
}

void CourseDetailBViewController::webScrollViewDidLayout() {
    auto request = webView->request();
    // Without a loaded address there is nothing to measure, so the row collapses and the script is
    // not run.
    if (!request || !request->URL || request->URL->absoluteString().empty()) return setWebHeight(0);
    double height = measuredHeight();
    // Only a new height redraws the list: a redraw lays the web view out again, and redrawing on
    // every pass would never let the list settle.
    bool changed = height != webView->frame().size.height;
    // The old height has to be compared before this call overwrites it. With a frame of 800 and a
    // measured 1200, the frame becomes 1200 and the table reloads; the next pass measures 1200
    // again and stops there.
    setWebHeight(height);
    if (height > 0 && changed) tableView->reloadData();
}

// Changes the height alone and keeps position and width. It does not redraw the list; callers
// reload the table when the row has to follow.
void CourseDetailBViewController::setWebHeight(double height) {
    auto f = webView->frame();
    f.size.height = height;
    webView->setFrame(f);
}

// The related section exists only when there are courses to list. Sections 0 and 1 are present
// even without content and collapse through their heights.
long CourseDetailBViewController::numberOfSectionsInTableView(const Ref<UITableView>&) {
    return model_ && !model_->other_courses.empty() ? 3 : 2;
}

long CourseDetailBViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    if (section < kRelatedSection) return 1;
    long count = model_ ? static_cast<long>(model_->other_courses.size()) : 0;
    if (count > 0) logDetailBEvent("CoursePage_Detail_RelatedView", "详情TAB下相关课程展现的次数");
    return count;
}

// Cells are built anew on each call and not taken from a reuse queue. The web view and the text
// view are single long-lived objects that move into the newest cell, so a reload does not load the
// page again.
Ref<UITableViewCell> CourseDetailBViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>&,
                                                                                  const NSIndexPath& indexPath) {
    if (indexPath.section == 0) {
        auto cell = make<UITableViewCell>(UITableViewCellStyleDefault, std::string("CourseDetailBWebSectionCell"));
        cell->setBackgroundColor(UIColor::clearColor());
        if (!hasDetailURL()) setWebHeight(0);
        // The width comes from the cell, while the height stays as last measured.
        webView->setFrame({0, 0, cell->contentView()->bounds().size.width, webView->frame().size.height});
        // addSubview takes the web view out of its previous cell, since a view has one parent at a
        // time.
        cell->contentView()->addSubview(webView);
        return cell;
    }
    if (indexPath.section == 1) {
        auto cell = make<UITableViewCell>(UITableViewCellStyleDefault, std::string("CourseDetailBTextSectionCell"));
        cell->setBackgroundColor(UIColor::whiteColor());
        double w = cell->contentView()->bounds().size.width;
        // The limit of 1e6 leaves the height practically open, so the text wraps at the cell's
        // width and reports the height it needs.
        double h = hasIntroduction() ? textView->sizeThatFits({w, 1e6}).height : 0;
        textView->setFrame({0, 0, w, h});
        cell->contentView()->addSubview(textView);
        return cell;
    }
    auto cell = make<TeacherCourseTableViewCell>(UITableViewCellStyleDefault, std::string("CourseDetailBRelatedSectionCell"));
    cell->setBackgroundColor(UIColor::whiteColor());
    if (auto course = relatedCourse(indexPath)) cell->setCourseModel(course);
    return cell;
}

std::optional<CGFloat> CourseDetailBViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                      const NSIndexPath& indexPath) {
    // Reads the frame height that setWebHeight stored, so that height must be up to date before a
    // reload.
    if (indexPath.section == 0) return hasDetailURL() ? webView->frame().size.height : 0;
    if (indexPath.section == 1) {
        if (!isInstitutionCourse() || !hasIntroduction()) return 0;
        return textView->sizeThatFits({tableView->bounds().size.width, 1e6}).height;
    }
    return TeacherCourseTableViewCell::heightForCourseModel(relatedCourse(indexPath));
}

// Returns null for another section, a missing model or a row outside the list: with three courses,
// rows 0 to 2 give a course and row 3 gives null. The sign is tested before the cast, because a
// negative row would turn into a huge unsigned number.
Ref<TeacherDetailCourseModel> CourseDetailBViewController::relatedCourse(const NSIndexPath& indexPath) const {
    if (!model_ || indexPath.section != kRelatedSection || indexPath.row < 0) return nullptr;
    auto row = static_cast<size_t>(indexPath.row);
    return row < model_->other_courses.size() ? model_->other_courses[row] : nullptr;
}

std::optional<CGFloat> CourseDetailBViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) {
    // A grouped UITableView takes a height of 0 as a request for its default spacing, so 0.1 is
    // used to make the gap practically vanish.
    if (section == 0) return hasDetailURL() ? 10 : 0.1;
    if (section == 1) return hasIntroduction() ? 10 : 0.1;
    return kRelatedHeaderHeight;
}

Ref<UIView> CourseDetailBViewController::tableView_viewForHeaderInSection(const Ref<UITableView>& table, long section) {
    if (section != kRelatedSection) return make<UIView>();
    double w = table->bounds().size.width;
    auto header = make<UIView>(CGRect{0, 0, w, kRelatedTitleHeight});
    header->setBackgroundColor(UIColor::whiteColor());
    auto label = make<UILabel>(CGRect{10, 0, w - 20, kRelatedTitleHeight});
    label->textColor = UIColor_VXCommon::vx_grey_500();
    label->setFont(UIFont::systemFontOfSize(14));
    label->setText("相关课程");
    header->addSubview(label);
    // One physical pixel in points: at a scale of 2 this is 0.5, which puts the border at y = 43.5
    // in the 44-point header.
    double line = 1 / UIScreen::mainScreen()->scale();
    auto border = make<UIView>(CGRect{0, kRelatedTitleHeight - line, w, line});
    border->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
    header->addSubview(border);
    return header;
}

Ref<UIView> CourseDetailBViewController::tableView_viewForFooterInSection(const Ref<UITableView>&, long) {
    return make<UIView>();
}

std::optional<CGFloat> CourseDetailBViewController::tableView_heightForFooterInSection(const Ref<UITableView>& t, long section) {
    // Sections 0 and 1 reuse their header height, so a section with content gets 10 points above
    // and below and an empty one collapses on both sides.
    return section < 2 ? tableView_heightForHeaderInSection(t, section) : 10;
}

void CourseDetailBViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    // Done before any early return, so the highlight is cleared for rows of the other sections
    // too.
    table->deselectRowAtIndexPath(indexPath, true);
    if (indexPath.section != kRelatedSection) return;
    logDetailBEvent("CoursePage_Detail_RelatedClick", "详情TAB下相关课程的点击次数");
    auto course = relatedCourse(indexPath);
    if (!course) return;
    auto me = self<CourseDetailBViewController>();
    // A course that carries a dialog object asks for confirmation first; its own detailUrl is not
    // opened on this path.
    if (course->dialog.is_object()) {
        using TeacherDetailViewKit::text;
        const Json& d = course->dialog;
        auto alert =
            UIAlertController::alertControllerWithTitle(text(d, "title"), text(d, "message"), UIAlertControllerStyleAlert);
        // The action may run long after this method has returned, so it holds the page weakly and
        // keeps its own copy of the address.
        Weak<CourseDetailBViewController> weak = me;
        alert->addAction(UIAlertAction::actionWithTitle(text(d, "confirm_text").value_or(""), UIAlertActionStyleDefault,
                                                        [weak, url = text(d, "confirm_url")](const Ref<UIAlertAction>&) {
                                                            auto page = weak.lock();
                                                            if (page && present(url))
                                                                VXSURLScheme::sendTotarget_handleWithUrl(page, *url);
                                                        }));
        alert->addAction(UIAlertAction::actionWithTitle("取消", UIAlertActionStyleCancel, nullptr));
        presentViewController(alert, true, nullptr);
        return;
    }
    if (present(course->detailUrl)) VXSURLScheme::sendTotarget_handleWithUrl(me, *course->detailUrl);
}

void CourseDetailBViewController::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    if (!canPull_ || scrollView != tableView) return;
    // The offset turns negative when the list is pulled below its top. At -60 the pull does not
    // count yet; at -61 it does.
    bool pulled = scrollView->contentOffset().y < -kPullHeaderHeight;
    // Scrolling reports many positions per drag, so the label changes only when the threshold is
    // crossed, in either direction.
    if (pulled == pulled_) return;
    pulled_ = pulled;
    pullLabel->setText(pulled ? "\n释放，返回课程简介" : "\n下拉，返回课程简介");
}

void CourseDetailBViewController::scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& scrollView, bool) {
    // pulled_ reflects the position at the release: dragging back above the threshold before
    // letting go clears it and cancels the return.
    if (!canPull_ || scrollView != tableView || !pulled_) return;
    pullDownAction();
}

void CourseDetailBViewController::pullDownAction() {
    // Flag and label are reset together. When the list then springs back, scrollViewDidScroll
    // finds the state unchanged and does nothing.
    pulled_ = false;
    pullLabel->setText("\n下拉，返回课程简介");
    // Walks up from the parent view and scrolls the nearest enclosing scroll view to its top, then
    // stops, so scroll views further out stay where they are.
    for (auto v = view()->superview(); v; v = v->superview())
        if (auto scroller = std::dynamic_pointer_cast<UIScrollView>(v)) {
            scroller->setContentOffset({0, 0}, true);
            break;
        }
    // The delegate hears of the pull twice: here as the scroll starts, and a quarter of a second
    // later through courseDetailBVC_didPull with the table.
    if (auto d = delegate.lock()) d->courseDetailBVC_willPull(self<CourseDetailBViewController>());
    auto weak = weakSelf<CourseDetailBViewController>();
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(0.25 * NSEC_PER_SEC)), dispatch_get_main_queue(),
                   [weak] {
                       auto page = weak.lock();
                       if (!page) return;
                       // The delegate is locked again, as it may have gone away during the delay.
                       if (auto d = page->delegate.lock()) d->courseDetailBVC_didPull(page, page->tableView);
                   });
}

bool CourseDetailBViewController::webView_shouldStartLoadWithRequest_navigationType(const Ref<UIWebView>&,
                                                                                    const Ref<NSURLRequest>& request,
                                                                                    UIWebViewNavigationType) {
    // The page's script-bridge messages are not handled here.
    return !(request && request->URL && request->URL->scheme() == WebScriptBridge::kScheme);
}

void CourseDetailBViewController::webViewDidStartLoad(const Ref<UIWebView>&) {
    LoadFailedView::hideFailedViewForView(view());
    // One page can start several loads, for instance for frames. The indicator appears on the step
    // from 0 to 1, so overlapping loads share it.
    if (webViewLoads++ == 0) CustomProgressHUD::showAboveView(view());
}

void CourseDetailBViewController::webViewDidFinishLoad(const Ref<UIWebView>&) {
    // The guard keeps the count from going below 0, where the next start would miss its test for 0
    // and show no indicator. With two loads running, the first finish leaves 1 and the second
    // reaches 0 and hides it.
    if (webViewLoads > 0) --webViewLoads;
    if (webViewLoads == 0) CustomProgressHUD::hideViewAboveView(view());
    // The height is stored before the reload because the row height of section 0 is read from the
    // frame. This reload runs even when the height is unchanged.
    setWebHeight(measuredHeight());
    tableView->reloadData();
}

void CourseDetailBViewController::webView_didFailLoadWithError(const Ref<UIWebView>&, const Ref<NSError>& error) {
    if (webViewLoads > 0) --webViewLoads;
    CustomProgressHUD::hideViewAboveView(view());
    // A cancelled load is not a failure to show to the user, so it ends here without the failure
    // view.
    if (error && error->code == kCancelledLoad) return;
    auto failed = LoadFailedView::showFailedViewAddedTo(view(), view()->bounds());
    auto weak = weakSelf<CourseDetailBViewController>();
    // The failure view sits inside this page's view, so a strong capture could form a cycle. A
    // reload goes through requestServer directly, past the isLoad check.
    failed->reloadBlock = [weak] {
        if (auto page = weak.lock()) page->requestServer();
    };
}
