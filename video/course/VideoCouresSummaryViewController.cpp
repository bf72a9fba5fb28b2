/*
 * Shows a course as a vertical pager: a table built from the server's data on the first page, the
 * course's HTML detail on the second. Data arrives through loadViewWithDictionary and
 * setResultDic, which store it and reload the table; the section count, heights, cells and taps
 * are then worked out from what is stored. Those table methods each spell out which section holds
 * what, so a change to the section order has to be made in all of them. Taps on the teacher and
 * evaluation rows go to the weakly held delegate, while links go to the router or the application.
 */
#include "video/course/VideoCouresSummaryViewController.h"

#include "app/Base/NSString+utils.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIWindow.h"
#include "platform/uikit/UIScreen.h"
#include "routing/BaseWebViewController.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "video/course/VideoCourseModels.h"
#include "video/course/views/VideoCourseSummaryRows.h"
#include "video/course/views/VideoCourseTitleCell.h"

namespace {
// Reuse identifiers, one for each kind of row: a dequeued cell is taken to be of the kind its
// identifier was registered under, so two kinds must not share one.
constexpr const char* kTitleCell = "VideoCourseTitleCell";
constexpr const char* kDescriptionCell = "VideoCourseVideoCourseDescriptionCellIdentifer";
constexpr const char* kTeacherCell = "VideoCourseTeacherCell";
constexpr const char* kEvaluateCell = "VideoCourseEvaluateCellIdentifer";
constexpr const char* kRecommendCell = "RecommendVideoCourseCellIdentifer";
constexpr const char* kAdCell = "AdTableViewCellIdentiferCellIdentifer";
constexpr CGFloat kRecommendHeight = 160, kAdHeight = 60;

CGFloat summaryScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }
// A missing course, a missing price and a price that does not read as a number all come out as 0,
// which the rest of this class treats as free.
double summaryPriceOf(const Ref<VideoCourseModel>& course) {
    return course ? jsonAsDouble(Json(course->price.value_or("0"))).value_or(0) : 0;
}
}  // namespace

// On a screen 375 wide, an owned course leaves 345 for the title and any other leaves 285, the
// difference being kept for the price. A title 300 wide therefore wraps only while the price
// shows. A title that fits exactly stays on one line.
VideoCourseTitleLayout videoCourseTitleLayout(CGFloat titleTextWidth, CGFloat width, bool owned) {
    CGFloat available = owned ? width - 30 : width - 75 - 15;
    return {titleTextWidth > available, available, !owned};
}

void VideoCouresSummaryViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::clearColor());
    const CGRect b = view()->bounds();
    auto me = self<VideoCouresSummaryViewController>();
    scrollView = make<UIScrollView>(b);
    // This class gets its scroll delegate role through UITableViewDelegate, so the cast names that
    // step on the way.
    scrollView->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(std::static_pointer_cast<UITableViewDelegate>(me)));
    scrollView->showsHorizontalScrollIndicator = false;
    scrollView->accessibilityIdentifier = "video.summary-pager";
    view()->addSubview(scrollView);
    tableView = make<UITableView>(b, UITableViewStylePlain);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
    tableView->accessibilityIdentifier = "video.summary";
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(me));
    scrollView->addSubview(tableView);
    tipLabel = make<UILabel>(CGRectMake(0, 0, summaryScreenWidth(), 35));
    tipLabel->setBackgroundColor(UIColor::clearColor());
    tipLabel->textColor = UIColor_VXCommon::vx_grey_400();
    tipLabel->setFont(UIFont::systemFontOfSize(13));
    tipLabel->textAlignment = NSTextAlignmentCenter;
    tipLabel->setText(kDragUpTip);
    // As the table's footer, the tip comes into view after the last section, just where a further
    // drag leads to the detail.
    tableView->setTableFooterView(tipLabel);
    // Placed one full height down, which makes it the pager's second page.
    webView = make<UIWebView>(CGRectMake(0, b.size.height, b.size.width, b.size.height));
    webView->scalesPageToFit = true;
    // The detail is the server's HTML: shown, never run.
    webView->setJavaScriptEnabled(false);
    webView->delegate = std::static_pointer_cast<UIWebViewDelegate>(me);
    scrollView->addSubview(webView);
}

// Lays both pages out again from the current bounds, since the view may have been resized after
// viewDidLoad took its measures.
void VideoCouresSummaryViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    const CGRect b = view()->bounds();
    scrollView->pagingEnabled = true;
    scrollView->setFrame(b);
    // Paging moves by one frame height, so the content must be exactly two of them: with a height
    // of 600 it is 1200, and the web view starts at 600.
    scrollView->setContentSize(CGSizeMake(b.size.width, 2 * b.size.height));
    tableView->setFrame(CGRectMake(0, 0, b.size.width, b.size.height));
    webView->setFrame(CGRectMake(0, b.size.height, b.size.width, b.size.height));
}

void VideoCouresSummaryViewController::loadViewWithDictionary(const Json& videoCourses) {
    if (!videoCourses.is_object() || videoCourses.empty()) return;
    videoCourseModel_ = VideoCourseModel::initWithDic(videoCourses);
    // The views exist only after viewDidLoad, while a reply can be handed over earlier; the model
    // is stored in either case.
    if (tableView) tableView->reloadData();
    // A course without a detail loads an empty page, so the previous course's HTML does not stay
    // behind.
    if (webView) webView->loadHTMLString(videoCourseModel_->detail.value_or(""), nullptr);
}

void VideoCouresSummaryViewController::scrollViewDidEndDecelerating(const Ref<UIScrollView>& stopped) {
    if (!stopped || !tipLabel) return;
    // The pager rests at 0 or at one page height, and the 60 is slack: on a page 600 high, an
    // offset above 540 counts as the detail page.
    if (stopped->contentOffset().y > stopped->frame().size.height - 60) {
        tipLabel->setText(kDragDownTip);
        AnalyticsSDK::shared()->event("VideoPage_SeeDetail");
    } else {
        tipLabel->setText(kDragUpTip);
    }
}

bool VideoCouresSummaryViewController::webView_shouldStartLoadWithRequest_navigationType(const Ref<UIWebView>&,
                                                                                         const Ref<NSURLRequest>& request,
                                                                                         UIWebViewNavigationType navigationType) {
    // Only tapped links are intercepted. The load started by loadHTMLString also asks here, and
    // refusing it would leave the page blank.
    if (navigationType != UIWebViewNavigationTypeLinkClicked) return true;
    const std::string url = request && request->URL ? request->URL->absoluteString() : "";
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix;
    // the same text further inside the address does not count.
    if (url.rfind("diziruzeziv:", 0) == 0 || BaseWebViewController::isWhitelistDomain(url))
        VXSURLScheme::sendTotarget_handleWithUrl(self<NSObject>(), url);
    return false;
}

// The reply is kept as it came; evaluateModel reads it when the reload asks for section 2.
void VideoCouresSummaryViewController::setResultDic(const Json& result) {
    resultDic_ = result;
    if (tableView) tableView->reloadData();
}

// Asked again for each title height and title cell, and nothing here watches the page's answers.
// When the user joins or buys, the row changes only with the next reload of the table.
bool VideoCouresSummaryViewController::courseIsOwned() const {
    auto page = delegate.lock();
    if (!page) return false;
    double price = summaryPriceOf(videoCourseModel_);
    return (price == 0 && page->has_add_course()) || (price > 0 && page->has_buy_course() && page->within_expire());
}

// The ads come last: section 4 after the related courses, else section 3.
long VideoCouresSummaryViewController::numberOfSectionsInTableView(const Ref<UITableView>&) {
    // With no sections the table asks for no cells, which is why the cell builders use
    // videoCourseModel_ without checking it.
    if (!videoCourseModel_) return 0;
    // Title with description, teacher and evaluation are fixed. Ads alone or related courses alone
    // make 4 sections, both make 5, neither leaves 3.
    return 3 + (adModels.empty() ? 0 : 1) + (recommendCourseModels.empty() ? 0 : 1);
}

long VideoCouresSummaryViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    return section == 0 ? 2 : section >= 1 && section <= 4 ? 1 : 0;
}

// Parsed afresh on each call, once for the row's height and once for its cell. Without an
// "additional" object in the reply there is no model, so callers pass on a null.
Ref<VideoCourseGeneralCommentModel> VideoCouresSummaryViewController::evaluateModel() const {
    const Json& additional = jsonObject(resultDic_, "additional");
    return additional.is_object() ? VideoCourseGeneralCommentModel::initWithDic(additional) : nullptr;
}

// The row height and titleCell both take their measures from here, so they agree on whether the
// title wraps. The text is measured on one line at 18 points, and the answer holds only while the
// label draws it in that same font.
VideoCourseTitleLayout VideoCouresSummaryViewController::titleLayout() const {
    auto name = videoCourseModel_ ? videoCourseModel_->name.value_or("") : "";
    return videoCourseTitleLayout(CGFloat(NSString_utils::stringLengthWithFont(name, UIFont::systemFontOfSize(18))),
                                  summaryScreenWidth(), courseIsOwned());
}

// Follows the same section order as tableView_cellForRowAtIndexPath; a mismatch would give a row
// the height of another kind.
std::optional<CGFloat> VideoCouresSummaryViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                           const NSIndexPath& indexPath) {
    if (indexPath.section == 0 && indexPath.row == 0) return titleLayout().rowHeight();
    if (indexPath.section == 0 && indexPath.row == 1)
        return VideoCourseDescriptionCell::getCellHeightWithVideoCourseModel(videoCourseModel_);
    if (indexPath.section == 1) return VideoCourseTeacherCell::kHeight;
    // The extra 10 is the grey band that evaluateCell puts above the summary.
    if (indexPath.section == 2) return VideoEvaluateStatusView::heightForModel(evaluateModel()) + 10;
    // Section 3 belongs to the related courses if there are any and otherwise to the ads, so its
    // height is 160 or 60.
    if (indexPath.section == 3) return !recommendCourseModels.empty() ? kRecommendHeight : !adModels.empty() ? kAdHeight : 0;
    if (indexPath.section == 4) return kAdHeight;
    return 0;
}

// The cell may come back from reuse with another course's look, so visibility, frames, colour and
// text are set on every pass, whichever branch is taken.
Ref<UITableViewCell> VideoCouresSummaryViewController::titleCell(const Ref<UITableView>& table) {
    auto cell = std::dynamic_pointer_cast<VideoCourseTitleCell>(table->dequeueReusableCellWithIdentifier(kTitleCell));
    if (!cell) cell = make<VideoCourseTitleCell>(UITableViewCellStyleDefault, std::string(kTitleCell));
    const CGFloat w = summaryScreenWidth();
    const auto layout = titleLayout();
    cell->priceLabel->setHidden(!layout.priceShown);
    // A two-line title: the price and the line move down; otherwise they stay where the row has them.
    CGRect price = VideoCourseTitleCell::priceFrame(w), line = VideoCourseTitleCell::lineFrame(w);
    // The comma puts both assignments under the if. In the 80 high row of a wrapped title, the
    // line at 79 sits on the bottom edge.
    if (layout.wraps) price.origin.y = 50, line.origin.y = 79;
    // A wrapped title runs from 25 to 70 in a row of 80, a single line from 25 to 43 in a row of
    // 55.
    cell->titleLabel->setFrame(CGRectMake(15, 25, layout.titleWidth, layout.wraps ? 45 : 18));
    cell->priceLabel->setFrame(price);
    cell->lineView->setFrame(line);
    cell->titleLabel->setText(videoCourseModel_->name.value_or(""));
    // A paid course shows the server's own price text, not the parsed number, so its decimals stay
    // as sent.
    if (summaryPriceOf(videoCourseModel_) > 0) {
        cell->priceLabel->textColor = UIColor_VXCommon::vx_orange();
        cell->priceLabel->setText("￥" + videoCourseModel_->price.value_or(""));
    } else {
        cell->priceLabel->textColor = UIColor_VXCommon::vx_green();
        cell->priceLabel->setText("免费");
    }
    return cell;
}

// Built anew each time it is filled: the band, then the summary of the reply's "additional".
Ref<UITableViewCell> VideoCouresSummaryViewController::evaluateCell(const Ref<UITableView>& table) {
    auto cell = table->dequeueReusableCellWithIdentifier(kEvaluateCell);
    if (!cell) cell = make<UITableViewCell>(UITableViewCellStyleDefault, std::string(kEvaluateCell));
    cell->setBackgroundView(make<UIView>(CGRectZero));
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    // Loops over a copy, because removeFromSuperview changes the list of subviews during the walk.
    for (auto& sub : std::vector<Ref<UIView>>(cell->contentView()->subviews())) sub->removeFromSuperview();
    auto band = make<UIView>(CGRectMake(0, 0, summaryScreenWidth(), 10));
    band->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
    cell->contentView()->addSubview(band);
    auto model = evaluateModel();
    // Starts below the band and uses the height that the row height is built on. The member is
    // replaced on each fill and so refers to the newest summary view.
    evaluateStatusView = make<VideoEvaluateStatusView>(
        CGRectMake(0, 10, view()->bounds().size.width, VideoEvaluateStatusView::heightForModel(model)));
    evaluateStatusView->setDelegate(showEvaluatedelegate);
    evaluateStatusView->setModel(model);
    cell->contentView()->addSubview(evaluateStatusView);
    return cell;
}

namespace {
// A row of the related courses or the ads: made once with this tab as its delegate, refilled
// from the tab's list each time it is shown.
template <class Cell, class Delegate, class List>
Ref<UITableViewCell> summaryListRow(const Ref<UITableView>& table, const char* identifier, const Ref<Delegate>& tab,
                                    const List& list, void (Cell::*fill)(const List&)) {
    auto cell = cast<Cell>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = make<Cell>(UITableViewCellStyleDefault, std::string(identifier));
        // Set only at creation: a reused cell comes from the same table and already has this tab
        // as its delegate.
        cell->delegate = tab;
    }
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    ((*cell).*fill)(list);
    return cell;
}
}  // namespace

// The upcast to the delegate interface is written out because the template deduces its Delegate
// type from this argument.
Ref<UITableViewCell> VideoCouresSummaryViewController::recommendCell(const Ref<UITableView>& table) {
    return summaryListRow(table, kRecommendCell,
                          std::static_pointer_cast<RecommendVideoCourseDidClicked>(self<VideoCouresSummaryViewController>()),
                          recommendCourseModels, &RecommendVideoCourseCell::loadCellWithRecommendVideoCourseList);
}

Ref<UITableViewCell> VideoCouresSummaryViewController::adCell(const Ref<UITableView>& table) {
    return summaryListRow(table, kAdCell, std::static_pointer_cast<AdViewDidClicked>(self<VideoCouresSummaryViewController>()),
                          adModels, &AdTableViewCell::loadViewWithAdItems);
}

// The tap is counted even if the course has no link; in that case nothing opens and no message
// appears, unlike with an ad.
void VideoCouresSummaryViewController::recommendVideoCourseDidClicked(const Ref<RecommendCourseModel>& course) {
    AnalyticsSDK::shared()->event("VideoPage_RelateClick");
    if (course && course->url && !course->url->empty()) VXSURLScheme::sendTotarget_handleWithUrl(self<NSObject>(), *course->url);
}

// An ad leaves the app only as a web address or the app's own link; anything else (or none)
// is refused with the toast.
void VideoCouresSummaryViewController::adViewDidClicked(const Ref<AdModel>& ad) {
    const std::string url = ad && ad->url ? *ad->url : "";
    // Without a colon, find gives npos and substr returns the whole text, so a bare "http" would
    // pass as a scheme. The separate colon test below rules that out.
    const auto scheme = url.substr(0, url.find(':'));
    const bool allowed = url.find(':') != std::string::npos && (scheme == "http" || scheme == "https" || scheme == "diziruzeziv");
    // An allowed link that the system cannot open falls through to the same toast as a refused
    // one.
    if (allowed && UIApplication::sharedApplication()->openURL(url)) return;
    HUDView::showError("跳转失败", UIApplication::sharedApplication()->keyWindow());
}

Ref<UITableViewCell> VideoCouresSummaryViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                       const NSIndexPath& indexPath) {
    // The order of these tests matters: section 3 is tried for related courses first, and whatever
    // is left from 3 upwards is an ad. After them only the description row and the teacher row
    // remain.
    if (indexPath.section == 0 && indexPath.row == 0) return titleCell(table);
    if (indexPath.section == 2) return evaluateCell(table);
    if (indexPath.section == 3 && !recommendCourseModels.empty()) return recommendCell(table);
    if (indexPath.section >= 3) return adCell(table);
    if (indexPath.section == 0) {
        auto cell = cast<VideoCourseDescriptionCell>(table->dequeueReusableCellWithIdentifier(kDescriptionCell));
        if (!cell) cell = make<VideoCourseDescriptionCell>(UITableViewCellStyleDefault, std::string(kDescriptionCell));
        cell->loadViewWithVideoCourseModel(videoCourseModel_);
        return cell;
    }
    auto cell = cast<VideoCourseTeacherCell>(table->dequeueReusableCellWithIdentifier(kTeacherCell));
    if (!cell) cell = make<VideoCourseTeacherCell>(UITableViewCellStyleDefault, std::string(kTeacherCell));
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    // An institution wins over a teacher when the course has both. The tap handler tests in the
    // same order, so a tap opens what the row shows.
    if (videoCourseModel_->organizationModel) {
        cell->loadViewWithOrganizationModel(videoCourseModel_->organizationModel);
    } else if (videoCourseModel_->teacherModel) {
        cell->loadViewWithVideoTeacherModel(videoCourseModel_->teacherModel);
    }
    return cell;
}

void VideoCouresSummaryViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table,
                                                                         const NSIndexPath& indexPath) {
    if (indexPath.section == 2 && indexPath.row == 0) {
        table->deselectRowAtIndexPath(indexPath, true);
        // The evaluation row concerns the course as a whole, so no institution is passed along.
        if (auto page = delegate.lock()) page->selectedCommentWithOrganizationModel(nullptr);
        return;
    }
    // Taps on the title and description do nothing here, and the related courses and ads report
    // theirs through their cells' delegates.
    if (indexPath.section != 1 || indexPath.row != 0) return;
    table->deselectRowAtIndexPath(indexPath, true);
    // Counted before the checks below, so a tap is recorded even when there is nobody to open the
    // teacher or institution.
    AnalyticsSDK::shared()->event("VideoPage_AvatarClick");
    auto page = delegate.lock();
    if (!page || !videoCourseModel_) return;
    if (videoCourseModel_->organizationModel) {
        page->selectedOrganizationWithOrganizationModel(videoCourseModel_->organizationModel);
    } else if (videoCourseModel_->teacherModel) {
        page->selectedTeacherWithVideoTeacherModel(videoCourseModel_->teacherModel);
    }
}
