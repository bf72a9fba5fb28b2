#include "course/CourseDetailBViewController.h"

#include <cstdlib>

#include "course/CourseDetailViewModel.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/NSURLRequest.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UITextView.h"
#include "platform/webkit/WebScriptBridge.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/widgets/UIColor+VXCommon.h"

namespace {
constexpr long kCancelledLoad = -999;
bool present(const std::optional<std::string>& t) { return t && !t->empty(); }
}  // namespace

const char* CourseDetailBViewController::measureScript() {
    return "(function(){var e=document.getElementById('bbs_bottom_line');"
           "if(!e){e=document.createElement('div');e.id='bbs_bottom_line';"
           "e.style.cssText='position:static!important;float:none!important;z-index:-1!important;"
           "transform:none!important;width:100%!important;height:1px!important;margin:0!important;"
           "padding:0!important;border:none!important;outline:none!important;box-shadow:none!important;"
           "opacity:0!important;background:transparent!important;display:block!important;';"
           "document.body.appendChild(e);}return e.offsetTop;})()";
}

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
    tableView->scrollsToTop = false;
    auto me = self<CourseDetailBViewController>();
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView->setDelegate(me);
    view()->addSubview(tableView);
    double w = tableView->bounds().size.width;
    pullLabel = make<UILabel>(CGRect{0, -kPullHeaderHeight, w, kPullHeaderHeight});
    pullLabel->setNumberOfLines(2);
    pullLabel->textAlignment = NSTextAlignmentCenter;
    pullLabel->textColor = UIColor_VXCommon::vx_grey_500();
    pullLabel->setFont(UIFont::systemFontOfSize(14));
    pullLabel->setText("\n下拉，返回课程简介");
    pullLabel->setHidden(!canPull_);
    tableView->addSubview(pullLabel);
    webView = make<UIWebView>(CGRect{0, 0, w - 20, UIScreen::mainScreen()->bounds().size.height - 88});
    webView->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    webView->scalesPageToFit = true;
    webView->scrollView()->scrollEnabled = false;
    webView->scrollView()->bounces = false;
    webView->delegate = std::static_pointer_cast<UIWebViewDelegate>(me);
    textView = make<UITextView>(CGRect{0, 0, w, 0});
    textView->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    textView->scrollEnabled = false;
    textView->editable = false;
    textView->userInteractionEnabled = false;
}

Ref<UIScrollView> CourseDetailBViewController::getScrollView() {
    (void)view();
    return tableView;
}

void CourseDetailBViewController::setCanPull(bool canPull) {
    canPull_ = canPull;
    if (pullLabel) pullLabel->setHidden(!canPull);
}

bool CourseDetailBViewController::courseDetailViewDidAppeared() {
    if (!isLoad) {
        requestServer();
        isLoad = true;
    }
    return true;
}

bool CourseDetailBViewController::hasDetailURL() const { return model_ && present(model_->course_detail_url); }
bool CourseDetailBViewController::hasIntroduction() const { return model_ && present(model_->introduction); }
bool CourseDetailBViewController::isInstitutionCourse() const { return model_ && model_->courseType() == 4; }

void CourseDetailBViewController::requestServer() {
    (void)view();
    if (hasIntroduction()) textView->setText(*model_->introduction);
    if (hasDetailURL()) {
        webView->loadRequest(NSURLRequest::requestWithURL(NSURL::URLWithString(*model_->course_detail_url)));
        return;
    }
    tableView->reloadData();
}

double CourseDetailBViewController::measuredHeight() {
    return static_cast<double>(std::strtol(webView->stringByEvaluatingJavaScriptFromString(measureScript()).c_str(),
                                           nullptr, 10));
}

void CourseDetailBViewController::setWebHeight(double height) {
    auto f = webView->frame();
    f.size.height = height;
    webView->setFrame(f);
}

long CourseDetailBViewController::numberOfSectionsInTableView(const Ref<UITableView>&) {
    return model_ && !model_->other_courses.empty() ? 3 : 2;
}

long CourseDetailBViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    if (section < 2) return 1;
    return model_ ? static_cast<long>(model_->other_courses.size()) : 0;
}

Ref<UITableViewCell> CourseDetailBViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>&,
                                                                                  const NSIndexPath& indexPath) {
    if (indexPath.section == 0) {
        auto cell = make<UITableViewCell>(UITableViewCellStyleDefault, std::string("CourseDetailBWebSectionCell"));
        cell->setBackgroundColor(UIColor::clearColor());
        if (!hasDetailURL()) setWebHeight(0);
        webView->setFrame({0, 0, cell->contentView()->bounds().size.width, webView->frame().size.height});
        cell->contentView()->addSubview(webView);
        return cell;
    }
    if (indexPath.section == 1) {
        auto cell = make<UITableViewCell>(UITableViewCellStyleDefault, std::string("CourseDetailBTextSectionCell"));
        cell->setBackgroundColor(UIColor::whiteColor());
        double w = cell->contentView()->bounds().size.width;
        double h = hasIntroduction() ? textView->sizeThatFits({w, 1e6}).height : 0;
        textView->setFrame({0, 0, w, h});
        cell->contentView()->addSubview(textView);
        return cell;
    }
    auto cell = make<UITableViewCell>(UITableViewCellStyleValue1, std::string("CourseDetailBRelatedSectionCell"));
    size_t row = static_cast<size_t>(indexPath.row);
    if (model_ && row < model_->other_courses.size() && model_->other_courses[row]) {
        const auto& course = model_->other_courses[row];
        cell->textLabel()->setText(course->name.value_or(""));
        cell->detailTextLabel()->setText(course->price ? "￥" + *course->price : "");
    }
    return cell;
}

std::optional<CGFloat> CourseDetailBViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                     const NSIndexPath& indexPath) {
    if (indexPath.section == 0) return hasDetailURL() ? webView->frame().size.height : 0;
    if (indexPath.section == 1) {
        if (!isInstitutionCourse() || !hasIntroduction()) return 0;
        return textView->sizeThatFits({tableView->bounds().size.width, 1e6}).height;
    }
    return 64;
}

std::optional<CGFloat> CourseDetailBViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&,
                                                                                      long section) {
    if (section == 0) return hasDetailURL() ? 10 : 0.1;
    if (section == 1) return hasIntroduction() ? 10 : 0.1;
    return 38;
}

std::optional<CGFloat> CourseDetailBViewController::tableView_heightForFooterInSection(const Ref<UITableView>& t,
                                                                                      long section) {
    return section < 2 ? tableView_heightForHeaderInSection(t, section) : 10;
}

void CourseDetailBViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table,
                                                                    const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, true);
    size_t row = static_cast<size_t>(indexPath.row);
    if (indexPath.section != 2 || !model_ || row >= model_->other_courses.size() || !model_->other_courses[row]) return;
    const auto& course = model_->other_courses[row];
    if (present(course->detailUrl)) VXSURLScheme::sendTotarget_handleWithUrl(self<CourseDetailBViewController>(), *course->detailUrl);
}

void CourseDetailBViewController::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    if (!canPull_ || scrollView != tableView) return;
    bool pulled = scrollView->contentOffset().y < -kPullHeaderHeight;
    if (pulled == pulled_) return;
    pulled_ = pulled;
    pullLabel->setText(pulled ? "\n释放，返回课程简介" : "\n下拉，返回课程简介");
}

void CourseDetailBViewController::scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& scrollView, bool) {
    if (!canPull_ || scrollView != tableView || !pulled_) return;
    pullDownAction();
}

void CourseDetailBViewController::pullDownAction() {
    pulled_ = false;
    pullLabel->setText("\n下拉，返回课程简介");
    for (auto v = view()->superview(); v; v = v->superview())
        if (auto scroller = std::dynamic_pointer_cast<UIScrollView>(v)) {
            scroller->setContentOffset({0, 0}, true);
            break;
        }
    if (auto d = delegate.lock()) d->courseDetailBVC_willPull(self<CourseDetailBViewController>());
    auto weak = weakSelf<CourseDetailBViewController>();
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(0.25 * NSEC_PER_SEC)), dispatch_get_main_queue(),
                   [weak] {
                       auto page = weak.lock();
                       if (!page) return;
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
    if (webViewLoads++ == 0) CustomProgressHUD::showAboveView(view());
}

void CourseDetailBViewController::webViewDidFinishLoad(const Ref<UIWebView>&) {
    if (webViewLoads > 0) --webViewLoads;
    if (webViewLoads == 0) CustomProgressHUD::hideViewAboveView(view());
    setWebHeight(measuredHeight());
    tableView->reloadData();
}

void CourseDetailBViewController::webView_didFailLoadWithError(const Ref<UIWebView>&, const Ref<NSError>& error) {
    if (webViewLoads > 0) --webViewLoads;
    CustomProgressHUD::hideViewAboveView(view());
    if (error && error->code == kCancelledLoad) return;
    auto failed = LoadFailedView::showFailedViewAddedTo(view(), view()->bounds());
    auto weak = weakSelf<CourseDetailBViewController>();
    failed->reloadBlock = [weak] {
        if (auto page = weak.lock()) page->requestServer();
    };
}
