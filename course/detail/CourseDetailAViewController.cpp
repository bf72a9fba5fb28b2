/*
 * Shows a course as one grouped table under a picture banner: basic facts, lesson way with plan
 * and organisation and teachers, description, comments and sharing. Every part reads model_, which
 * setCourseDetailModel only stores; the screen changes when courseDetailViewDidAppeared runs
 * loadViewData. Taps come back through cell delegates, blocks and row selection, and end in a
 * pushed page, an opened address, a pop-up or a share call. Row counts, cells and heights are
 * worked out separately from the same model, so a change to one section has to be made in all
 * three.
 */
#include "course/detail/CourseDetailAViewController.h"

#include <cmath>

#include "course/detail/CourseArrangementViewController.h"
#include "course/detail/cells/CourseDetailADescriptTableViewCell.h"
#include "course/detail/cells/CourseDetailAOtherInfoTableViewCell.h"
#include "course/detail/cells/CourseDetailShareTableViewCell.h"
#include "course/detail/cells/CourseDetailTecahersTableViewCell.h"
#include "course/detail/CourseDetailViewModel.h"
#include "course/detail/CourseDetailsViewController.h"
#include "course/detail/titleButton.h"
#include "platform/location/CLLocation.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "routing/VXSURLScheme.h"
#include "routing/bridge/WebPageServices.h"
#include "platform/foundation/coding/Json.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/screens/AlertContentController.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {

constexpr double kTitleHeaderHeight = 44;
constexpr double kCommentFooterHeight = 54;
// In UIKit a grouped table may take a height of 0 as a request for its default gap, so an unused
// header or footer gets a sliver instead.
constexpr double kEmptyHeight = 0.1;
constexpr double kSectionGap = 10;
constexpr double kEmptyRowHeight = 64;
constexpr long kShareTimeLine = 23, kShareSession = 22;

void logEvent(const std::string& event, const std::string& label) { AnalyticsSDK::shared()->event(event, label); }

// One device pixel in points: 0.5 at scale 2, a third at scale 3.
double hairline() { return 1 / UIScreen::mainScreen()->scale(); }

bool isEmpty(const std::optional<std::string>& t) { return !t || t->empty(); }

// Gives an empty string for a missing key, a value that is not text or a share that is no object.
// The key is checked before it is read because indexing a const JSON object with an absent key is
// not allowed.
std::string shareText(const Json& share, const char* key) {
    if (!share.is_object() || !share.contains(key) || !share[key].is_string()) return "";
    return share[key].get<std::string>();
}

// Accepts a JSON number or a number written as text, so 31.2 and "31.2" give the same result.
// Anything else gives 0, which the map code takes as no coordinate.
double number(const Json& dictionary, const char* key) {
    if (!dictionary.is_object() || !dictionary.contains(key)) return 0;
    const auto& v = dictionary[key];
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) return std::atof(v.get<std::string>().c_str());
    return 0;
}

}  // namespace

// --- set-up

Ref<UIScrollView> CourseDetailAViewController::contentScrollView() {
    if (!contentScrollView_) {
        auto b = view()->bounds();
        contentScrollView_ = make<UIScrollView>(b);
        contentScrollView_->autoresizingMask =
            UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
        contentScrollView_->pagingEnabled = true;
        // Dragging is off here, so the user scrolls only the table inside. The content is two
        // screens high, which leaves room for a second page below, and the delegate receives this
        // view when the table is pulled past its end.
        contentScrollView_->scrollEnabled = false;
        contentScrollView_->showsVerticalScrollIndicator = false;
        contentScrollView_->showsHorizontalScrollIndicator = false;
        contentScrollView_->scrollsToTop = false;
        contentScrollView_->setContentSize({b.size.width, 2 * b.size.height});
    }
    return contentScrollView_;
}

Ref<UITableView> CourseDetailAViewController::tableView() {
    if (!tableView_) {
        // In the grouped style the section titles scroll away with their rows instead of sticking
        // to the top.
        tableView_ = make<UITableView>(view()->bounds(), UITableViewStyleGrouped);
        tableView_->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
        tableView_->separatorStyle = UITableViewCellSeparatorStyleNone;
        tableView_->setBackgroundColor(vx_grey_100());
        tableView_->accessibilityIdentifier = "course-tab-list";
        auto me = self<CourseDetailAViewController>();
        tableView_->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
        tableView_->setDelegate(me);
    }
    return tableView_;
}

Ref<QVLBannerFocusView> CourseDetailAViewController::bannerView() {
    if (!bannerView_) {
        double w = view()->bounds().size.width;
        // A 16:9 picture rounded up to whole points: a width of 375 gives 210.94, so 211.
        // loadViewData later reads this frame to choose the size of the pictures it asks for.
        bannerView_ = make<QVLBannerFocusView>(CGRect{0, 0, w, std::ceil(w * 9 / 16)});
        bannerView_->setBackgroundColor(vx_grey_300());
        bannerView_->delegate = std::static_pointer_cast<QVLBannerFocusViewDelegate>(self<CourseDetailAViewController>());
        bannerView_->setAutoScrollEnabled(false);
    }
    return bannerView_;
}

Ref<UIButton> CourseDetailAViewController::footerView() {
    if (!footerView_) {
        footerView_ = UIButton::buttonWithType(UIButtonTypeCustom);
        // A button only for its image beside a title. It takes no touches, because the way on is
        // the pull handled in scrollViewDidEndDragging_willDecelerate.
        footerView_->userInteractionEnabled = false;
        footerView_->setFrame({0, 0, view()->bounds().size.width, 44});
        footerView_->setImage(UIImage::imageNamed("ic_arrow_up_white_n"), UIControlStateNormal);
        footerView_->setTitle(std::string("向上滑动，查看课程详情"), UIControlStateNormal);
        footerView_->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        footerView_->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
        footerView_->setBackgroundColor(vx_blue_200());
        footerView_->titleEdgeInsets = {0, 10, 0, 0};
    }
    return footerView_;
}

void CourseDetailAViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    setUpView();
}

void CourseDetailAViewController::setUpView() {
    view()->setBackgroundColor(vx_grey_100());
    view()->addSubview(contentScrollView());
    contentScrollView()->addSubview(tableView());
    // Banner and footer already have their frames when they are handed over, which the table needs
    // to reserve their heights.
    tableView()->setTableHeaderView(bannerView());
    tableView()->setTableFooterView(footerView());
}

// The table and not the outer scroll view, since the table is the one that moves under the finger.
Ref<UIScrollView> CourseDetailAViewController::getScrollView() { return tableView(); }

// Nothing is redrawn here; the new model shows after the next loadViewData.
void CourseDetailAViewController::setCourseDetailModel(const Ref<CourseDetailViewModel>& model) { model_ = model; }

// Each appearance reloads the table and the banner, so a model set in the meantime is picked up
// here.
bool CourseDetailAViewController::courseDetailViewDidAppeared() {
    loadViewData();
    logEvent("CoursePage_CourseTABClick", "在详情或评论TAB时，点击课程TAB的次数");
    return true;
}

void CourseDetailAViewController::loadViewData() {
    tableView()->reloadData();
    std::vector<std::string> items;
    // Without a model or course info this is a null JSON value, which fails the array test below
    // and leaves the picture list empty.
    const Json photos = model_ && model_->course_info ? model_->course_info->photos : Json();
    auto size = bannerView()->frame().size;
    double scale = UIScreen::mainScreen()->scale();
    char suffix[96];
    if (photos.is_array())
        for (const auto& photo : photos) {
            // A picture without an address is left out rather than shown as an empty page.
            std::string url = shareText(photo, "url");
            if (url.empty()) continue;
            // Asks for the picture in device pixels: a banner of 375 by 211 at scale 2 gives
            // "@0e_750w_422h" and the fixed rest. snprintf keeps the text within the buffer.
            std::snprintf(suffix, sizeof suffix, "@0e_%dw_%dh_1c_0i_1o_90Q_1x.png", static_cast<int>(size.width * scale),
                          static_cast<int>(size.height * scale));
            items.push_back(url + suffix);
        }
    // The list is passed on even when it is empty, so the banner also learns of a course without
    // pictures.
    bannerView()->updateWithFocusItems(items);
    bannerView()->setAutoScrollEnabled(false);
}

// --- the list

long CourseDetailAViewController::commentRows() const {
    // A row below this count proves that model_ and its comments exist, and the cell, height and
    // footer code rely on that instead of checking again.
    return model_ && model_->comments ? static_cast<long>(model_->comments->comment_list.size()) : 0;
}

long CourseDetailAViewController::descriptionRows() const {
    // Gives the same guarantee for model_->course_dec: it is indexed only after a comparison with
    // this count.
    return model_ && model_->course_dec.is_array() ? static_cast<long>(model_->course_dec.size()) : 0;
}

long CourseDetailAViewController::numberOfSectionsInTableView(const Ref<UITableView>&) { return kSectionCount; }

long CourseDetailAViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    switch (section) {
        case kBaseInfo: return 1;
        // Without teachers the section is one row shorter, which drops the row with the highest
        // index; the teachers' row therefore has to stay last.
        case kOtherInfo: return model_ && !model_->teachers_info.empty() ? 4 : 3;
        case kDescription: return descriptionRows();
        case kEvaluations: return commentRows();
        case kShare: return 1;
        default: return 0;
    }
}

Ref<UITableViewCell> CourseDetailAViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>&,
                                                                                  const NSIndexPath& indexPath) {
    auto me = self<CourseDetailAViewController>();
    auto row = static_cast<size_t>(indexPath.row);
    switch (indexPath.section) {
        case kBaseInfo: {
            auto cell = make<CourseDetailABaseInfoTableViewCell>(UITableViewCellStyleDefault, std::string("BaseInfoCell"));
            cell->delegate = std::static_pointer_cast<CourseDetailABaseInfoTableViewCellDelegate>(me);
            if (model_) cell->setData(model_->course_info);
            return cell;
        }
        case kOtherInfo: {
            if (indexPath.row == kTeachersRow) return customOtherInfoTeachersCellForRowAtIndexPath(indexPath);
            auto cell = make<CourseDetailAOtherInfoTableViewCell>(UITableViewCellStyleDefault, std::string("OtherInfoCell"));
            if (!model_) return cell;
            // Each row gets its own part of the model, and whatever is neither lesson way nor plan
            // falls to the organisation.
            if (indexPath.row == kLessonWayRow) cell->setData(model_->lesson_way);
            else if (indexPath.row == kPlanRow) cell->setData(model_->course_plan);
            else cell->setData(model_->organization);
            return cell;
        }
        case kDescription: {
            auto cell = make<CourseDetailADescriptTableViewCell>(UITableViewCellStyleDefault, std::string("DescriptCell"));
            if (static_cast<long>(row) < descriptionRows()) cell->setData(model_->course_dec[row]);
            return cell;
        }
        case kEvaluations: {
            auto cell = make<TeacherDetailCommentTableViewCell>(UITableViewCellStyleDefault, std::string("CommentCell"));
            cell->selectionStyle = UITableViewCellSelectionStyleNone;
            cell->delegate = std::static_pointer_cast<CommentTableViewCellDelegate>(me);
            if (static_cast<long>(row) < commentRows()) cell->setCommentModel(model_->comments->comment_list[row]);
            // Only the first comment is told that it needs the line.
            cell->setIsNeedLine(indexPath.row == 0);
            return cell;
        }
        default: return customShareInfoCellForRowAtIndexPath(indexPath);
    }
}

Ref<UITableViewCell> CourseDetailAViewController::customOtherInfoTeachersCellForRowAtIndexPath(const NSIndexPath&) {
    // The fold state lives in the cell: the list hands the same cell back after a reload.
    auto cell = std::dynamic_pointer_cast<CourseDetailTecahersTableViewCell>(
        tableView()->dequeueReusableCellWithIdentifier("TeachersCell"));
    if (!cell) cell = make<CourseDetailTecahersTableViewCell>(UITableViewCellStyleDefault, std::string("TeachersCell"));
    if (model_) cell->setData(model_->teachers_info);
    // Remembered weakly for the height callback, which asks this cell for its height as it is
    // currently folded.
    teachersTableViewCell = cell;
    // The table keeps the cell and this controller keeps the table, so a strong capture in the
    // blocks would tie the three in a cycle and none would be freed.
    auto weak = weakSelf<CourseDetailAViewController>();
    cell->moreTacherActionBlock = [weak](bool) {
        auto tab = weak.lock();
        if (!tab) return;
        // Folding changes the height of the row, and the reload makes the table ask for the
        // heights again.
        tab->tableView()->beginUpdates();
        tab->tableView()->reloadData();
        tab->tableView()->endUpdates();
    };
    cell->teacherTapActionBlock = [weak](const NSIndexPath& indexPath) {
        auto tab = weak.lock();
        // This index path counts teachers inside the cell, not rows of the table. It is checked
        // against the current model because that may have been replaced since the cell was filled.
        if (!tab || !tab->model_ || indexPath.row < 0) return;
        auto row = static_cast<size_t>(indexPath.row);
        if (row >= tab->model_->teachers_info.size() || !tab->model_->teachers_info[row]) return;
        logEvent("CoursePage_Course_TeacherClick", "点击老师进入老师详情页的次数");
        auto page = kTeacherDetailsAViewController.make(tab->model_->teachers_info[row]->number, 0);
        if (auto nav = tab->navigationController(); nav && page) nav->pushViewController(page, true);
    };
    return cell;
}

Ref<UITableViewCell> CourseDetailAViewController::customShareInfoCellForRowAtIndexPath(const NSIndexPath&) {
    auto cell = make<CourseDetailShareTableViewCell>(UITableViewCellStyleDefault, std::string("ShareCell"));
    cell->setCourseId(model_ && model_->course_info ? model_->course_info->number : std::nullopt);
    auto weak = weakSelf<CourseDetailAViewController>();
    cell->actionBlock = [weak](long index) {
        auto tab = weak.lock();
        if (!tab) return;
        // The numbers are the positions reported by the share cell; any other value is ignored.
        if (index == 0) tab->shareTimeLine();
        else if (index == 1) tab->shareSession();
        else if (index == 2) tab->shareQR();
    };
    return cell;
}

std::optional<CGFloat> CourseDetailAViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                      const NSIndexPath& indexPath) {
    auto row = static_cast<size_t>(indexPath.row);
    switch (indexPath.section) {
        case kBaseInfo: return CourseDetailABaseInfoTableViewCell::heightWithData(model_ ? model_->course_info : nullptr);
        case kOtherInfo: {
            // Before a model arrives the organisation row is hidden with height 0, while the other
            // rows hold their place at 64.
            if (!model_) return indexPath.row == kOrganizationRow ? 0.0 : kEmptyRowHeight;
            if (indexPath.row == kTeachersRow) {
                // A cell that exists knows whether it is unfolded, so it is asked first. The
                // static height serves until the first cell has been made, or after it has gone.
                if (auto live = teachersTableViewCell.lock()) return live->liveHeightWithData(model_->teachers_info);
                return CourseDetailTecahersTableViewCell::heightWithData(model_->teachers_info);
            }
            if (indexPath.row == kOrganizationRow)
                return CourseDetailAOtherInfoTableViewCell::heightWithData(model_->organization);
            // Both branches are cast to the same base type because a conditional expression needs
            // one common type.
            double h = CourseDetailAOtherInfoTableViewCell::heightWithData(
                indexPath.row == kLessonWayRow ? Ref<NSObject>(model_->lesson_way) : Ref<NSObject>(model_->course_plan));
            // A measured height of 0 becomes 64 here, so lesson way and plan keep a row even when
            // empty. The organisation above returns its measured height as it is.
            return h > 0 ? h : kEmptyRowHeight;
        }
        case kDescription:
            if (static_cast<long>(row) >= descriptionRows()) return 0.0;
            // The flag marks the last row: with 3 descriptions, row 2 gives 2 + 1 == 3.
            return CourseDetailADescriptTableViewCell::heightWithData_isLast(model_->course_dec[row],
                                                                             static_cast<long>(row) + 1 == descriptionRows());
        case kEvaluations:
            if (static_cast<long>(row) >= commentRows()) return 0.0;
            return TeacherDetailCommentTableViewCell::getCommentCellHeight(model_->comments->comment_list[row]);
        default: return CourseDetailShareTableViewCell::kHeight;
    }
}

std::optional<CGFloat> CourseDetailAViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) {
    // The conditions are the same as in tableView_viewForHeaderInSection; if they drift apart, a
    // title gets no room or an empty band appears.
    if (section == kDescription) return descriptionRows() > 0 ? kTitleHeaderHeight : kEmptyHeight;
    if (section == kEvaluations) return commentRows() > 0 ? kTitleHeaderHeight : kEmptyHeight;
    return kEmptyHeight;
}

std::optional<CGFloat> CourseDetailAViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long section) {
    // The 54 holds the button of 44 and 10 below it, the same gap that the other sections get from
    // kSectionGap.
    if (section == kEvaluations) return commentRows() > 0 ? kCommentFooterHeight : kEmptyHeight;
    return kSectionGap;
}

Ref<UIView> CourseDetailAViewController::titleHeader(const std::string& title) const {
    double w = UIScreen::mainScreen()->bounds().size.width;
    auto header = make<UIView>(CGRect{0, 0, w, kTitleHeaderHeight});
    header->setBackgroundColor(UIColor::whiteColor());
    auto label = make<UILabel>(CGRect{10, 0, w - 10, kTitleHeaderHeight});
    label->setFont(UIFont::systemFontOfSize(13));
    label->textColor = vx_grey_500();
    label->setText(title);
    header->addSubview(label);
    auto line = make<UIView>(CGRect{0, kTitleHeaderHeight - 0.5, w, 0.5});
    line->setBackgroundColor(vx_grey_200());
    header->addSubview(line);
    return header;
}

Ref<UIView> CourseDetailAViewController::tableView_viewForHeaderInSection(const Ref<UITableView>&, long section) {
    if (section == kDescription && descriptionRows() > 0) return titleHeader("课程说明");
    if (section == kEvaluations && commentRows() > 0) return titleHeader("课程评价");
    return make<UIView>();
}

Ref<UIView> CourseDetailAViewController::tableView_viewForFooterInSection(const Ref<UITableView>&, long section) {
    // Past this line there is at least one comment, so model_->comments can be read below without
    // a check.
    if (section != kEvaluations || commentRows() == 0) return make<UIView>();
    double w = UIScreen::mainScreen()->bounds().size.width;
    auto footer = make<UIView>(CGRect{0, 0, w, kCommentFooterHeight});
    auto button = make<titleButton>(CGRect{0, 0, w, 44});
    button->setBackgroundColor(UIColor::whiteColor());
    button->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    button->setTitleColor(vx_grey_400(), UIControlStateNormal);
    // The number comes from total_number and not from the rows in the list, so the two may differ.
    button->settitle("全部评价(" + model_->comments->total_number.value_or("") + ")");
    button->setimage(UIImage::imageNamed("ic_arrow_next_gray_n"));
    button->accessibilityIdentifier = "course-all-comments";
    button->addTarget(self<CourseDetailAViewController>(), &CourseDetailAViewController::moreComment,
                      UIControlEventTouchUpInside);
    footer->addSubview(button);
    auto line = make<UIView>(CGRect{10, 0, w, hairline()});
    line->setBackgroundColor(vx_grey_200());
    line->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    // Added after the button so that the line is drawn over its white background.
    footer->addSubview(line);
    return footer;
}

void CourseDetailAViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, true);
    // Only this section acts on a row tap; the others report through buttons, delegates or blocks
    // of their cells.
    if (indexPath.section == kOtherInfo) courseDetailOtherInfoAction(indexPath);
}

void CourseDetailAViewController::scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& scrollView, bool decelerate) {
    if (scrollView != tableView_) return;
    // How far the table was pulled past its end. With content 1200 high in a frame of 500 the end
    // is at offset 700, so letting go at 740 gives 40. Only a positive value on a drag that goes
    // on moving is reported to the delegate.
    double overshoot = scrollView->contentOffset().y - (scrollView->contentSize().height - scrollView->frame().size.height);
    if (overshoot <= 0 || !decelerate) return;
    if (auto d = delegate.lock()) d->courseDetailAVC_didPull(self<CourseDetailAViewController>(), contentScrollView());
}

// --- the rows' reports

void CourseDetailAViewController::courseDetailOtherInfoAction(const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<CourseDetailAOtherInfoTableViewCell>(tableView()->cellForRowAtIndexPath(indexPath));
    // The arrow on the cell decides whether its row leads anywhere. The teachers' row matches none
    // of the branches below; its taps arrive through teacherTapActionBlock.
    if (!cell || !cell->showsArrow() || !model_) return;
    if (indexPath.row == kLessonWayRow && model_->lesson_way) {
        const auto& way = model_->lesson_way;
        double lng = number(way->address_url, "lng"), lat = number(way->address_url, "lat");
        // The pair counts only as a whole: with lng 116.3 and lat 0 both are passed as 0, and the
        // map falls back to the address text.
        bool byCoordinate = lng > 0 && lat > 0;
        CLLocationCoordinate2D where{byCoordinate ? lat : 0, byCoordinate ? lng : 0};
        // The map's maker searches the coordinate when both are above 0, else the address text.
        auto map = kVXMapViewController.make(where, way->way_detail.value_or(""), false);
        if (!map) return;
        // UIKit reads this flag during the push, so it has to be set before.
        map->hidesBottomBarWhenPushed = true;
        if (auto nav = navigationController()) nav->pushViewController(map, true);
    } else if (indexPath.row == kPlanRow) {
        logEvent("CoursePage_Course_ArrangeClick", "点击课程安排的次数");
        showSyllabus();
    } else if (indexPath.row == kOrganizationRow && model_->organization) {
        logEvent("CoursePage_Course_InsClick", "点击机构进入机构详情页的次数");
        openURL(model_->organization->url);
    }
}

void CourseDetailAViewController::showSyllabus() {
    const auto& plan = model_ ? model_->course_plan : nullptr;
    // Nothing opens when the plan has neither lesson content nor free text. An empty free text
    // still counts as present and opens the pop-up with the header alone.
    if (!plan || (plan->content.is_null() && !plan->other_content)) return;
    auto screen = make<CourseArrangementViewController>(plan);
    // Asking for the view loads it, and the table built then uses the same viewHeight, so pop-up
    // and table match.
    screen->view()->setFrame({0, 0, kSyllabusWidth, CourseArrangementViewController::viewHeight(plan)});
    auto alert = make<CustomAlertView>("教学大纲", screen->view());
    // The controller is only a local here and serves as the table's data source and delegate, so
    // the pop-up is given the controller as well as its view.
    alert->contentController = screen;
    // This also shows the pop-up, so there is no show() here as there is in shareQR.
    screen->setAlert(alert);
    shownAlert_ = alert;
}

// An absent or empty address is ignored, so callers can pass optional fields on unchecked.
void CourseDetailAViewController::openURL(const std::optional<std::string>& url) {
    if (isEmpty(url)) return;
    VXSURLScheme::sendTotarget_handleWithUrl(self<CourseDetailAViewController>(), *url);
}

void CourseDetailAViewController::courseDetailABaseInfoTableViewCell_couponButtonSelected(
    const Ref<CourseDetailABaseInfoTableViewCell>&, const Ref<CourseInfoModel>& model) {
    if (model) openURL(model->coupon);
}

void CourseDetailAViewController::courseDetailABaseInfoTableViewCell_certViewTapAction(
    const Ref<CourseDetailABaseInfoTableViewCell>&, const std::string& url) {
    openURL(url);
}

void CourseDetailAViewController::turnToStudentHomeViewWith(const Ref<UIView>&, const Ref<CommentModel>& model) {
    if (!model || !model->user || isEmpty(model->user->url)) return;
    // The web page keeps its bridge and cookies to the hosts it trusts.
    auto page = kBaseWebViewController.make(model->user->url, std::nullopt, false);
    if (auto nav = navigationController(); nav && page) nav->pushViewController(page, true);
}

void CourseDetailAViewController::moreComment(const Ref<NSObject>&) {
    // Switching tabs is the enclosing page's job. If the parent is of another type the cast gives
    // null and the tap is only logged.
    if (auto page = std::dynamic_pointer_cast<CourseDetailsViewController>(parentViewController())) page->selectedIndex(2, false);
    logEvent("CoursePage_Course_TotalEvaluateClick", "点击全部评价的次数");
}

void CourseDetailAViewController::shareTimeLine() {
    // Logged before the share hook is tested, so the tap counts even when no hook is set. Without
    // a model the hook receives a null JSON value.
    logEvent("CoursePage_Course_CircleClick", "点击朋友圈分享的次数");
    if (auto& share = WebPageServices::shareInstance()->shareContent)
        share(model_ ? model_->share : Json(), kShareTimeLine, self<UIViewController>());
}

void CourseDetailAViewController::shareSession() {
    logEvent("CoursePage_Course_WeChatClick", "点击微信分享的次数");
    // Takes the same route as shareTimeLine; only the event and the target code differ.
    if (auto& share = WebPageServices::shareInstance()->shareContent)
        share(model_ ? model_->share : Json(), kShareSession, self<UIViewController>());
}

void CourseDetailAViewController::shareQR() {
    logEvent("CoursePage_Course_QRCodeClick", "点击二维码的次数");
    Json share = model_ ? model_->share : Json();
    // A missing title or picture arrives as an empty string inside the optional, not as an absent
    // value.
    std::optional<std::string> title = shareText(share, "title"), avatar = shareText(share, "img_url");
    auto card = kTeacherQRViewController.make(share, title, avatar);
    if (!card) return;
    // The size has to be set before the pop-up is made around this view.
    card->view()->setFrame({0, 0, kSyllabusWidth, kQRCardHeight});
    auto alert = make<CustomAlertView>("", card->view());
    alert->boxBackgroundColor = UIColor::whiteColor();
    alert->contentController = card;
    alert->dismissedByTapOutside = [] {};
    // The card closes the pop-up itself once the code is saved.
    if (auto hosted = std::dynamic_pointer_cast<AlertContentController>(card)) hosted->setAlert(alert);
    // Shown last, once the card knows its pop-up and can close it.
    alert->show();
    shownAlert_ = alert;
}
