#include "video/course/VideoCouresSummaryViewController.h"

#include "app/Base/NSString+utils.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/UIColor+VXCommon.h"
#include "video/course/VideoCourseModels.h"
#include "video/course/views/VideoCourseSummaryRows.h"

namespace {
constexpr const char* kTitleCell = "VideoCourseTitleCell";
constexpr const char* kDescriptionCell = "VideoCourseVideoCourseDescriptionCellIdentifer";
constexpr const char* kTeacherCell = "VideoCourseTeacherCell";
constexpr const char* kEvaluateCell = "VideoCourseEvaluateCellIdentifer";
constexpr long kTitleTag = 1, kPriceTag = 2, kLineTag = 3;

CGFloat summaryScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }
double summaryPriceOf(const Ref<VideoCourseModel>& course) {
    return course ? jsonAsDouble(Json(course->price.value_or("0"))).value_or(0) : 0;
}
}  // namespace

VideoCourseTitleLayout videoCourseTitleLayout(CGFloat titleTextWidth, CGFloat width, bool owned) {
    CGFloat available = owned ? width - 30 : width - 75 - 15;
    return {titleTextWidth > available, available, !owned};
}

void VideoCouresSummaryViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::clearColor());
    tableView = make<UITableView>(view()->bounds(), UITableViewStylePlain);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
    auto me = self<VideoCouresSummaryViewController>();
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(me));
    view()->addSubview(tableView);
}

void VideoCouresSummaryViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    tableView->setFrame(view()->bounds());
}

void VideoCouresSummaryViewController::loadViewWithDictionary(const Json& videoCourses) {
    if (!videoCourses.is_object() || videoCourses.empty()) return;
    videoCourseModel_ = VideoCourseModel::initWithDic(videoCourses);
    if (tableView) tableView->reloadData();
}

void VideoCouresSummaryViewController::setResultDic(const Json& result) {
    resultDic_ = result;
    if (tableView) tableView->reloadData();
}

bool VideoCouresSummaryViewController::courseIsOwned() const {
    auto page = delegate.lock();
    if (!page) return false;
    double price = summaryPriceOf(videoCourseModel_);
    return (price == 0 && page->has_add_course()) || (price > 0 && page->has_buy_course() && page->within_expire());
}

long VideoCouresSummaryViewController::numberOfSectionsInTableView(const Ref<UITableView>&) { return videoCourseModel_ ? 3 : 0; }

long VideoCouresSummaryViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    return section == 0 ? 2 : section == 1 || section == 2 ? 1 : 0;
}

Ref<VideoCourseGeneralCommentModel> VideoCouresSummaryViewController::evaluateModel() const {
    const Json& additional = jsonObject(resultDic_, "additional");
    return additional.is_object() ? VideoCourseGeneralCommentModel::initWithDic(additional) : nullptr;
}

VideoCourseTitleLayout VideoCouresSummaryViewController::titleLayout() const {
    auto name = videoCourseModel_ ? videoCourseModel_->name.value_or("") : "";
    return videoCourseTitleLayout(CGFloat(NSString_utils::stringLengthWithFont(name, UIFont::systemFontOfSize(18))), summaryScreenWidth(), courseIsOwned());
}

std::optional<CGFloat> VideoCouresSummaryViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                           const NSIndexPath& indexPath) {
    if (indexPath.section == 0 && indexPath.row == 0) return titleLayout().rowHeight();
    if (indexPath.section == 0 && indexPath.row == 1) return VideoCourseDescriptionCell::getCellHeightWithVideoCourseModel(videoCourseModel_);
    if (indexPath.section == 1) return VideoCourseTeacherCell::kHeight;
    if (indexPath.section == 2) return VideoEvaluateStatusView::heightForModel(evaluateModel()) + 10;
    return 0;
}

Ref<UITableViewCell> VideoCouresSummaryViewController::titleCell(const Ref<UITableView>& table) {
    auto cell = table->dequeueReusableCellWithIdentifier(kTitleCell);
    CGFloat w = summaryScreenWidth();
    if (!cell) {
        cell = make<UITableViewCell>(UITableViewCellStyleDefault, std::string(kTitleCell));
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
        cell->contentView()->setBackgroundColor(UIColor::whiteColor());
        auto title = make<UILabel>(CGRectMake(15, 25, w - 90, 18));
        title->setFont(UIFont::systemFontOfSize(18));
        title->textColor = UIColor_VXCommon::vx_grey_800();
        title->setNumberOfLines(2);
        title->tag = kTitleTag;
        cell->contentView()->addSubview(title);
        auto price = make<UILabel>(CGRectMake(w - 90, 25, 75, 18));
        price->setFont(UIFont::systemFontOfSize(15));
        price->textAlignment = NSTextAlignmentRight;
        price->tag = kPriceTag;
        cell->contentView()->addSubview(price);
        auto line = make<UIView>(CGRectMake(0, 54.5, w, 0.5));
        line->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
        line->tag = kLineTag;
        cell->contentView()->addSubview(line);
    }
    auto title = cast<UILabel>(cell->contentView()->viewWithTag(kTitleTag));
    auto price = cast<UILabel>(cell->contentView()->viewWithTag(kPriceTag));
    auto line = cell->contentView()->viewWithTag(kLineTag);
    auto layout = titleLayout();
    price->setHidden(!layout.priceShown);
    title->setFrame(CGRectMake(15, 25, layout.titleWidth, layout.wraps ? 45 : 18));
    price->setFrame(CGRectMake(w - 90, layout.wraps ? 50 : 25, 75, 18));
    line->setFrame(CGRectMake(0, layout.wraps ? 79 : 54.5, w, 0.5));
    title->setText(videoCourseModel_->name.value_or(""));
    if (summaryPriceOf(videoCourseModel_) > 0) {
        price->textColor = UIColor_VXCommon::vx_orange();
        price->setText("￥" + videoCourseModel_->price.value_or(""));
    } else {
        price->textColor = UIColor_VXCommon::vx_green();
        price->setText("免费");
    }
    return cell;
}

// Built anew each time it is filled: the band, then the summary of the reply's "additional".
Ref<UITableViewCell> VideoCouresSummaryViewController::evaluateCell(const Ref<UITableView>& table) {
    auto cell = table->dequeueReusableCellWithIdentifier(kEvaluateCell);
    if (!cell) cell = make<UITableViewCell>(UITableViewCellStyleDefault, std::string(kEvaluateCell));
    cell->setBackgroundView(make<UIView>(CGRectZero));
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    for (auto& sub : std::vector<Ref<UIView>>(cell->contentView()->subviews())) sub->removeFromSuperview();
    auto band = make<UIView>(CGRectMake(0, 0, summaryScreenWidth(), 10));
    band->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
    cell->contentView()->addSubview(band);
    auto model = evaluateModel();
    evaluateStatusView = make<VideoEvaluateStatusView>(
        CGRectMake(0, 10, view()->bounds().size.width, VideoEvaluateStatusView::heightForModel(model)));
    evaluateStatusView->setDelegate(showEvaluatedelegate);
    evaluateStatusView->setModel(model);
    cell->contentView()->addSubview(evaluateStatusView);
    return cell;
}

Ref<UITableViewCell> VideoCouresSummaryViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                       const NSIndexPath& indexPath) {
    if (indexPath.section == 0 && indexPath.row == 0) return titleCell(table);
    if (indexPath.section == 2) return evaluateCell(table);
    if (indexPath.section == 0) {
        auto cell = cast<VideoCourseDescriptionCell>(table->dequeueReusableCellWithIdentifier(kDescriptionCell));
        if (!cell) cell = make<VideoCourseDescriptionCell>(UITableViewCellStyleDefault, std::string(kDescriptionCell));
        cell->loadViewWithVideoCourseModel(videoCourseModel_);
        return cell;
    }
    auto cell = cast<VideoCourseTeacherCell>(table->dequeueReusableCellWithIdentifier(kTeacherCell));
    if (!cell) cell = make<VideoCourseTeacherCell>(UITableViewCellStyleDefault, std::string(kTeacherCell));
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    if (videoCourseModel_->organizationModel) {
        cell->loadViewWithOrganizationModel(videoCourseModel_->organizationModel);
    } else if (videoCourseModel_->teacherModel) {
        cell->loadViewWithVideoTeacherModel(videoCourseModel_->teacherModel);
    }
    return cell;
}

void VideoCouresSummaryViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    if (indexPath.section == 2 && indexPath.row == 0) {
        table->deselectRowAtIndexPath(indexPath, true);
        if (auto page = delegate.lock()) page->selectedCommentWithOrganizationModel(nullptr);
        return;
    }
    if (indexPath.section != 1 || indexPath.row != 0) return;
    table->deselectRowAtIndexPath(indexPath, true);
    AnalyticsSDK::shared()->event("VideoPage_AvatarClick");
    auto page = delegate.lock();
    if (!page || !videoCourseModel_) return;
    if (videoCourseModel_->organizationModel) {
        page->selectedOrganizationWithOrganizationModel(videoCourseModel_->organizationModel);
    } else if (videoCourseModel_->teacherModel) {
        page->selectedTeacherWithVideoTeacherModel(videoCourseModel_->teacherModel);
    }
}
