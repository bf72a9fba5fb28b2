/*
 * Shows a teacher's courses as a grouped table with a fixed set of sections: coupon, course
 * groups, history, web detail and comments. requestServer fills the fields from one reply and
 * reloadContent redraws; a section without data stays in place with no rows and a hair-thin
 * header. The row, height and view methods each test the same fields, so their conditions have to
 * change together. dataIsLoaded and dataIsLoading keep repeated appearances from asking twice.
 * Taps are sorted by section, and those on a course go through courseTapped.
 */
#include "teacher/TeacherDetailCoursesViewController.h"

#include "app/Base/UserDefaultTool.h"
#include "foundation/common/UIAlertView+Block.h"
#include "network/api/APIClient+Map.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/controls/UIActivityIndicatorView.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/text/TextUTF16.h"
#include "routing/BaseWebViewController.h"
#include "routing/VXSURLScheme.h"
#include "teacher/Model/TeacherDetailHomeModel.h"
#include "teacher/TeacherDetailsAViewController.h"
#include "teacher/View/courses/TeacherCourseTableViewCell.h"
#include "teacher/View/courses/TeacherDetaiHistoryCourseTableViewCell.h"
#include "teacher/View/rows/TeacherDetailCouponTableViewCell.h"
#include "teacher/View/courses/TeacherDetailCourseFooterView.h"
#include "teacher/View/TeacherDetailViewKit.h"
#include "teacher/View/rows/TeacherDetailWebInfoTableViewCell.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/widgets/categories/UIButton+UIButtonExt.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

using namespace UIColor_VXCommon;
using namespace TeacherDetailViewKit;

namespace {
// The header and footer heights double as markers: the view methods compare against them to decide
// what to build, so the values must stay distinct. kNone is not 0 because a grouped UIKit table
// may take 0 as a request for its default height. kTitled is a gap of 10 plus a title strip of 37.
constexpr double kNone = 0.1, kGap = 10, kTitled = 47, kFooter = 37;

// Reuses a waiting cell of the right class or makes one. The selection style and background are
// set either way, so a reused cell looks the same as a new one.
template <class Cell> Ref<Cell> dequeue(const Ref<UITableView>& table, const std::string& identifier,
                                        UITableViewCellStyle style = UITableViewCellStyleDefault) {
    auto cell = std::dynamic_pointer_cast<Cell>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell) cell = make<Cell>(style, identifier);
    cell->selectionStyle = UITableViewCellSelectionStyleBlue;
    cell->setBackgroundView(make<UIView>());
    return cell;
}
}  // namespace

Ref<UITableView> TeacherDetailCoursesViewController::tableView() {
    if (!tableView_) {
        tableView_ = make<UITableView>(CGRect{}, UITableViewStyleGrouped);
        tableView_->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
        tableView_->backgroundView = nullptr;
        tableView_->separatorStyle = UITableViewCellSeparatorStyleNone;
        tableView_->accessibilityIdentifier = "teacher-detail-tab";
        auto footer = make<UIView>(CGRect{0, 0, 0, 10});
        footer->setBackgroundColor(vx_grey_100());
        tableView_->setTableFooterView(footer);
        // The plain view under "TableHeaderView" serves the titled headers and the comments footer
        // alike, which is why both empty it before use.
        tableView_->registerClassForHeaderFooterView<UITableViewHeaderFooterView>("TableHeaderView");
        tableView_->registerClassForHeaderFooterView<TeacherDetailCourseFooterView>("TeacherDetailCourseFooterView");
    }
    return tableView_;
}

void TeacherDetailCoursesViewController::viewDidLoad() {
    TeacherDetailTabViewController::viewDidLoad();
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleLightContent, false);
    if (customNavBar) customNavBar->setHidden(true);
    auto table = tableView();
    table->setBackgroundColor(vx_grey_100());
    table->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TeacherDetailCoursesViewController>()));
    table->setDelegate(self<TeacherDetailCoursesViewController>());
    indicatorView = make<UIActivityIndicatorView>(UIActivityIndicatorViewStyleGray);
    indicatorView->setFrame({table->frame().size.width / 2 - 25, 15, 50, 50});
    table->addSubview(indicatorView);
    table->bringSubviewToFront(indicatorView);
    // Draws the table before there is a reply; the sections that depend on one have no rows yet.
    table->reloadData();
}

// Reloads the table and then stretches short content to a floor of the view's height less 144: a
// view 667 high gives 523. The stretch must follow the reload, which sets the content size anew.
// Nothing happens while the table has not been made.
void TeacherDetailCoursesViewController::reloadContent() {
    if (!tableView_) return;
    tableView_->reloadData();
    double floor = view()->bounds().size.height - 64 - 40 - 40;
    CGSize size = tableView_->contentSize();
    if (size.height < floor) tableView_->setContentSize({size.width, floor});
}

void TeacherDetailCoursesViewController::viewWillAppear(bool animated) {
    TeacherDetailTabViewController::viewWillAppear(animated);
    // A one-time request to start at the courses. Clearing the flag leaves the reader's scroll
    // position alone on later appearances.
    if (autoScrollToCourse) {
        autoScrollToCourse = false;
        tableView()->setContentOffset({0, -104}, false);
    }
}

// Asks on each appearance; requestServer returns early once the data is there, so this loads the
// first time and tries again after a failure.
void TeacherDetailCoursesViewController::viewDidAppear(bool animated) {
    TeacherDetailTabViewController::viewDidAppear(animated);
    requestServer();
}

// Marks the data as stale. With `now` false the next viewDidAppear does the loading.
void TeacherDetailCoursesViewController::reloadData(bool now) {
    dataIsLoaded = false;
    if (now) requestServer();
}

void TeacherDetailCoursesViewController::requestServer() {
    auto table = tableView();
    LoadFailedView::hideFailedViewForView(table);
    // At most one request runs at a time, and none once a reply has been accepted. reloadData
    // clears dataIsLoaded to allow another.
    if (dataIsLoaded || dataIsLoading) return;
    if (indicatorView) indicatorView->startAnimating();
    dataIsLoading = true;
    // The callbacks hold the page strongly, so it outlives the request even if it leaves the
    // screen meanwhile.
    auto me = self<TeacherDetailCoursesViewController>();
    APIClient::networkTeacherDetailGetCoursesWithUserid(
        teacher_id ? Json(*teacher_id) : Json(),
        [me](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            me->indicatorView->stopAnimating();
            me->dataIsLoading = false;
            // A reply that is not usable leaves dataIsLoaded false, so a retry or the next
            // appearance can ask again; dataIsLoading has already been cleared above for the same
            // reason.
            if (!reply || reply->code != 1 || !reply->result.is_object()) return me->showFailed();
            const Json& r = reply->result;
            // New group objects replace the old ones, so the fold states start again from what the
            // reply says.
            me->courses = TeacherDetailCourseListModel::initWithNSArrayDic(r.contains("course") ? r["course"] : Json());
            me->other_info_url = text(r, "other_info_url");
            me->coupon_list_url = text(r, "coupon_list_url");
            // A missing flag, or one that does not convert to a boolean, hides the history row.
            me->hasHistoryCourse = r.contains("has_history_courses") && jsonAsBool(r["has_history_courses"]).value_or(false);
            me->comments = TeacherDetailHomeCommentModel::initWithDic(r.contains("comments") ? r["comments"] : Json());
            // Must be set before the redraw, because the comments section has a row and a title
            // only once the data is loaded.
            me->dataIsLoaded = true;
            me->reloadContent();
        },
        [me](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            me->indicatorView->stopAnimating();
            me->dataIsLoading = false;
            me->dataIsLoaded = false;
            me->showFailed();
        });
}

// Lays the failure view over the whole content height. Its retry block holds the page weakly,
// since the view hangs in the page's own table.
void TeacherDetailCoursesViewController::showFailed() {
    auto table = tableView();
    auto failed = LoadFailedView::showFailedViewOnTeacherDetailAddedTo(
        table, {0, 0, table->frame().size.width, table->contentSize().height});
    auto weak = weakSelf<TeacherDetailCoursesViewController>();
    failed->reloadBlock = [weak] {
        if (auto me = weak.lock()) me->requestServer();
    };
}

// --- sections

Ref<TeacherDetailCourseListModel> TeacherDetailCoursesViewController::group(long section) const {
    // Translates a table section to an entry of `courses`, and gives null for the other sections,
    // for places past kShownGroups and for groups the reply did not send. With two groups sent,
    // kFirstGroup + 1 is courses[1] and kFirstGroup + 2 is null.
    long k = section - kFirstGroup;
    if (k < 0 || k >= kShownGroups || k >= static_cast<long>(courses.size())) return nullptr;
    return courses[static_cast<size_t>(k)];
}

// The count is constant whatever the reply holds, so section numbers keep their meaning.
long TeacherDetailCoursesViewController::numberOfSectionsInTableView(const Ref<UITableView>&) { return kCount; }

long TeacherDetailCoursesViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    switch (section) {
        case kCoupon: return isEmpty(coupon_list_url) ? 0 : 1;
        case kHistory: return hasHistoryCourse ? 1 : 0;
        case kWebDetail: return isEmpty(other_info_url) ? 0 : 1;
        case kComments: return dataIsLoaded ? 1 : 0;
        default: {
            auto g = group(section);
            if (!g) return 0;
            long n = static_cast<long>(g->list.size());
            // A folded group shows its first kFoldedRows rows, or fewer if it has fewer.
            // toggleGroup inserts and deletes exactly the rest.
            return g->isExpand ? n : std::min(n, kFoldedRows);
        }
    }
}

std::optional<CGFloat> TeacherDetailCoursesViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                             const NSIndexPath& indexPath) {
    // Indexes the list without a check of its own, relying on tableView_numberOfRowsInSection
    // never to offer more rows than the list has.
    if (auto g = group(indexPath.section))
        return TeacherCourseTableViewCell::heightForCourseModel(g->list[static_cast<size_t>(indexPath.row)]);
    if (indexPath.section == kComments) {
        // The fixed height goes with the "no record" cell that tableView_cellForRowAtIndexPath
        // gives in the same case.
        if (!comments || comments->comment_list.empty()) return 160;
        return TeacherDetailCommentTableViewCell::getCommentCellHeight(comments->comment_list.front());
    }
    return 44;
}

std::optional<CGFloat> TeacherDetailCoursesViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&,
                                                                                              long section) {
    // Follows the row counts, so a section that shows no row leaves no visible gap either.
    switch (section) {
        case kCoupon: return isEmpty(coupon_list_url) ? kNone : kGap;
        case kHistory: return hasHistoryCourse ? kGap : kNone;
        case kWebDetail: return isEmpty(other_info_url) ? kNone : kGap;
        case kComments: return dataIsLoaded ? kTitled : kNone;
        default: {
            auto g = group(section);
            // One of the two titles is enough for a header, even if the group's list is empty.
            return g && (g->title || g->subTitle) ? kTitled : kNone;
        }
    }
}

std::optional<CGFloat> TeacherDetailCoursesViewController::tableView_heightForFooterInSection(const Ref<UITableView>&,
                                                                                              long section) {
    // The comments footer, a button to the full list, needs at least one comment to show.
    if (section == kComments) return comments && !comments->comment_list.empty() ? kFooter : kNone;
    auto g = group(section);
    // A group of exactly kFoldedRows rows has nothing to unfold and gets no footer.
    return g && g->list.size() > static_cast<size_t>(kFoldedRows) ? kFooter : kNone;
}

Ref<UITableViewCell> TeacherDetailCoursesViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                         const NSIndexPath& indexPath) {
    switch (indexPath.section) {
        case kCoupon: return dequeue<TeacherDetailCouponTableViewCell>(table, "CouponTabelViewCell", UITableViewCellStyleValue1);
        case kHistory: return dequeue<TeacherDetaiHistoryCourseTableViewCell>(table, "HistoryClassTableViewCell");
        case kWebDetail: return dequeue<TeacherDetailWebInfoTableViewCell>(table, "TeacherDetailWebInfoTableViewCell");
        case kComments: {
            auto cell = dequeue<TeacherDetailCommentTableViewCell>(table, "commentsIdentifer");
            // Both branches set the "no record" state, because a reused cell may still carry the
            // other one.
            if (comments && !comments->comment_list.empty()) {
                cell->setIsNoRecord(false);
                cell->setCommentModel(comments->comment_list.front());
                cell->delegate =
                    std::dynamic_pointer_cast<CommentTableViewCellDelegate>(self<TeacherDetailCoursesViewController>());
            } else {
                cell->setIsNoRecord(true);
            }
            return cell;
        }
        default: {
            auto cell = dequeue<TeacherCourseTableViewCell>(table, "PastExperienceTableViewCell");
            // Without a group the cell is returned as it was dequeued, since the table must be
            // given a cell in any case.
            if (auto g = group(indexPath.section)) cell->setCourseModel(g->list[static_cast<size_t>(indexPath.row)]);
            return cell;
        }
    }
}

std::optional<std::string> TeacherDetailCoursesViewController::commentsTitle() const {
    // A missing comments part, a missing number and a text that does not convert each count as 0,
    // which gives the bare title. Reaching the second return therefore means total_number exists;
    // "12" gives "课程评价  总评价12".
    long total = comments && comments->total_number ? jsonAsLong(Json(*comments->total_number)).value_or(0) : 0;
    if (total < 1) return "课程评价";
    return "课程评价  总评价" + *comments->total_number;
}

Ref<UIView> TeacherDetailCoursesViewController::tableView_viewForHeaderInSection(const Ref<UITableView>& table, long section) {
    // Comparing doubles for equality works here because the height method returns the very
    // constants tested. A height worked out by arithmetic could miss both tests and lose its
    // header.
    double h = tableView_heightForHeaderInSection(table, section).value_or(kNone);
    // A plain gap needs no content; tableView_willDisplayHeaderView_forSection colours it.
    if (h == kGap) return make<UITableViewHeaderFooterView>();
    if (h != kTitled) return nullptr;
    auto header = table->dequeueReusableHeaderFooterViewWithIdentifier("TableHeaderView");
    auto content = header->contentView();
    // `old` is a copy of the list, so taking views out does not disturb the loop. Without the
    // clearing, a reused header would stack new titles on earlier ones.
    auto old = content->subviews();
    for (const auto& v : old) v->removeFromSuperview();
    double w = table->frame().size.width;
    // The strip begins 10 down, so the grey above it acts as the gap between sections: 10 + 37 =
    // kTitled.
    auto strip = make<UIView>(CGRect{0, 10, w, 37});
    strip->setBackgroundColor(UIColor::whiteColor());
    auto title = make<UILabel>(CGRect{10, 0, w - 10, 37});
    title->setBackgroundColor(UIColor::clearColor());
    if (section == kComments) {
        double height = tableView_heightForHeaderInSection(table, section).value_or(kNone);
        CGRect rect{0, 0, table->frame().size.width, height};
        content->setFrame({0, 0, rect.size.width, rect.size.height});
        content->setBackgroundColor(vx_grey_100());
        // A line of half a point along the bottom of the strip: 36.5 + 0.5 = 37.
        auto line = make<UIView>(CGRect{10, 36.5, w - 10, 0.5});
        line->setBackgroundColor(vx_grey_300());
        strip->addSubview(line);
        // The title is cut by UTF-16 units, not bytes: "课程评价" is four units, but twelve bytes in
        // UTF-8, where a cut at 4 would split a character. Those four are set larger and the total
        // after them smaller; the minimum covers a shorter title.
        std::u16string u = TextUTF16::fromUTF8(commentsTitle().value_or(""));
        size_t cut = std::min<size_t>(4, u.size());
        title->setAttributedText(styledText(
            {{TextUTF16::toUTF8(u.substr(0, cut)), 15, vx_grey_600()}, {TextUTF16::toUTF8(u.substr(cut)), 13, vx_grey_400()}}));
    } else {
        content->setBackgroundColor(UIColor::clearColor());
        // The group exists here, since a height of kTitled outside the comments section comes from
        // a group with a title or subtitle.
        auto g = group(section);
        std::vector<Run> runs;
        if (g->title) runs.push_back({*g->title + "  ", 14, vx_grey_600()});
        if (g->subTitle) runs.push_back({*g->subTitle, 12, vx_grey_400()});
        title->setAttributedText(styledText(runs));
        // One-to-one groups also get a button to the teaching times, 80 wide and ending 10 from
        // the right edge.
        if (g->isOneToOneCourse()) {
            auto schedule = UIButton::buttonWithType(UIButtonTypeCustom);
            schedule->setFrame({w - 90, 4, 80, 30});
            schedule->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin;
            schedule->titleLabel()->setFont(UIFont::systemFontOfSize(12));
            schedule->setTitle(std::string("授课时间"), UIControlStateNormal);
            schedule->setTitleColor(vx_grey_400(), UIControlStateNormal);
            schedule->setImage(UIImage::imageNamed("ic_detail_time_n"), UIControlStateNormal);
            // Equal and opposite insets push the text 2.5 right and the icon 2.5 left, opening a
            // gap of 5 without changing the size of either.
            schedule->titleEdgeInsets = {0, 2.5, 0, -2.5};
            schedule->imageEdgeInsets = {0, -2.5, 0, 2.5};
            schedule->addTarget(self<TeacherDetailCoursesViewController>(),
                                &TeacherDetailCoursesViewController::scheduleBtnAction, UIControlEventTouchUpInside);
            strip->addSubview(schedule);
        }
    }
    // The label goes in after the schedule button and overlaps it. A UILabel takes no touches by
    // default, so the button still gets its taps; an interactive view here would block them.
    strip->addSubview(title);
    content->addSubview(strip);
    return header;
}

// Runs as a header is about to show and replaces the clear background given to group headers, so
// gaps and titled headers end up the same grey.
void TeacherDetailCoursesViewController::tableView_willDisplayHeaderView_forSection(const Ref<UITableView>&,
                                                                                    const Ref<UIView>& view, long) {
    if (auto h = std::dynamic_pointer_cast<UITableViewHeaderFooterView>(view))
        h->contentView()->setBackgroundColor(vx_grey_100());
}

Ref<UIView> TeacherDetailCoursesViewController::tableView_viewForFooterInSection(const Ref<UITableView>& table, long section) {
    // No view is built unless the height method has granted the footer; past this point a section
    // other than comments is known to have a group.
    if (tableView_heightForFooterInSection(table, section).value_or(kNone) != kFooter) return nullptr;
    if (section == kComments) {
        auto footer = table->dequeueReusableHeaderFooterViewWithIdentifier("TableHeaderView");
        auto content = footer->contentView();
        double height = tableView_heightForFooterInSection(table, section).value_or(kNone);
        CGRect rect{0, 0, table->frame().size.width, height};
        content->setFrame({0, 0, rect.size.width, rect.size.height});
        content->setBackgroundColor(vx_grey_100());
        // The view may come back from use as a section header, with its strip still inside.
        auto old = content->subviews();
        for (const auto& v : old) v->removeFromSuperview();
        double w = rect.size.width;
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setFrame({0, 0, w, rect.size.height});
        button->setTitle(std::string("全部评价"), UIControlStateNormal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(13));
        button->setTitleColor(vx_grey_400(), UIControlStateNormal);
        // Background images rather than a background colour, so that the button can look different
        // while pressed.
        button->setBackgroundImage(UIImage_utils::buttonImageFromColor(UIColor::whiteColor(), {0, 0, w, kFooter}),
                                   UIControlStateNormal);
        button->setBackgroundImage(UIImage_utils::buttonImageFromColor(vx_grey_300(), {0, 0, w, kFooter}),
                                   UIControlStateHighlighted);
        button->setImage(UIImage::imageNamed("ic_arrow_next_gray_n.png"), UIControlStateNormal);
        UIButton_UIButtonExt::titleBeforeImage(button, 5);
        button->addTarget(self<TeacherDetailCoursesViewController>(), &TeacherDetailCoursesViewController::gotoAllComment,
                          UIControlEventTouchUpInside);
        content->addSubview(button);
        auto line = make<UIView>(CGRect{10, 0, w - 10, 0.5});
        line->setBackgroundColor(vx_grey_200());
        content->addSubview(line);
        return footer;
    }
    auto footer = std::dynamic_pointer_cast<TeacherDetailCourseFooterView>(
        table->dequeueReusableHeaderFooterViewWithIdentifier("TeacherDetailCourseFooterView"));
    auto g = group(section);
    footer->setIsExpand(g->isExpand);
    auto weak = weakSelf<TeacherDetailCoursesViewController>();
    // Captures the group and not its section, then looks for where that group stands now. If a
    // reload has replaced the groups, a tap on an old footer finds no match and does nothing.
    footer->toogleBlock = [weak, g](bool expand) {
        auto me = weak.lock();
        if (!me) return;
        for (long s = kFirstGroup; s < kFirstGroup + kShownGroups; ++s)
            if (me->group(s) == g) return me->toggleGroup(s, expand);
    };
    return footer;
}

// Folds or unfolds a group with an animation. The rows that come or go run from kFoldedRows to the
// end of the list; the first ones stay put.
void TeacherDetailCoursesViewController::toggleGroup(long section, bool expand) {
    auto g = group(section);
    // Asking for the state the group already has must do nothing, or rows would be inserted or
    // deleted twice.
    if (!g || g->isExpand == expand) return;
    // The state changes before the table is told, because the table checks its new row count
    // against the rows inserted or deleted.
    g->isExpand = expand;
    std::vector<NSIndexPath> rows;
    for (long r = kFoldedRows; r < static_cast<long>(g->list.size()); ++r)
        rows.push_back(NSIndexPath::indexPathForRow(r, section));
    if (expand) tableView_->insertRowsAtIndexPaths(rows, UITableViewRowAnimationTop);
    else tableView_->deleteRowsAtIndexPaths(rows, UITableViewRowAnimationTop);
}

// --- taps

void TeacherDetailCoursesViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table,
                                                                           const NSIndexPath& indexPath) {
    // Deselecting first clears the highlight even where the tap leads nowhere.
    table->deselectRowAtIndexPath(indexPath, true);
    auto nav = navigationController();
    switch (indexPath.section) {
        case kCoupon: {
            if (!nav) return;
            auto page = make<BaseWebViewController>();
            page->setUrl(coupon_list_url);
            page->setHideBackgroundTitle(true);
            nav->pushViewController(page, true);
            return;
        }
        case kHistory:
            // The page comes from a screen key, and nothing is pushed if the key yields no page.
            if (nav)
                if (auto page = kTeacherHistoryCourseViewController.make(teacher_id)) nav->pushViewController(page, true);
            return;
        case kWebDetail:
            if (nav)
                if (auto page = kTeacherGraphicDetailsViewController.make(teacherInfo, other_info_url))
                    nav->pushViewController(page, true);
            return;
        case kComments: gotoAllComment(); return;
        default:
            if (auto g = group(indexPath.section)) courseTapped(g, indexPath.row);
    }
}

// Decides where a course tap leads. The order of the cases matters: one-to-one courses first, then
// trial courses for anonymous users, then a confirming dialog, and last the plain detail address.
void TeacherDetailCoursesViewController::courseTapped(const Ref<TeacherDetailCourseListModel>& g, long row) {
    if (!g || row < 0 || row >= static_cast<long>(g->list.size())) return;
    auto course = g->list[static_cast<size_t>(row)];
    auto me = self<TeacherDetailCoursesViewController>();
    // Opens an address through the app's URL handler; an empty one is ignored, so callers need not
    // test it.
    auto route = [me](const std::optional<std::string>& url) {
        if (!isEmpty(url)) VXSURLScheme::sendTotarget_handleWithUrl(me, *url);
    };
    if (course->isOneToOneCourse()) {
        // A detail address wins over the purchase page. Without one, the purchase page gets the
        // whole group and the row, so it can reach the group's packages as well as the chosen
        // course.
        if (!isEmpty(course->detailUrl)) return route(course->detailUrl);
        if (auto nav = navigationController())
            if (auto buy = kBuyOne2OneLessonViewController.make(g, row)) nav->pushViewController(buy, true);
        return;
    }
    // An anonymous user goes to logAction with a block that posts the detail page's refresh
    // notification. The tap ends there, and the course has to be tapped again.
    if (course->isDemoCourse() && UserDefaultTool::shareInstance()->isAnonymous()) {
        logAction(
            [] { NSNotificationCenter::defaultCenter()->postNotificationName(kAppTeacherDetailRefreshNotification, nullptr); });
        return;
    }
    // A course with a dialog object asks first; its confirm_url is then used in place of
    // detailUrl.
    if (course->dialog.is_object()) {
        const Json& d = course->dialog;
        auto alert =
            make<UIAlertView>(text(d, "title").value_or(""), text(d, "message").value_or(""), nullptr,
                              std::optional<std::string>("取消"), std::vector<std::string>{text(d, "confirm_text").value_or("")});
        auto url = text(d, "confirm_url");
        // The block is handed over along with the alert, so it refers to the alert weakly to avoid
        // keeping it alive through its own handler.
        Weak<UIAlertView> weakAlert = alert;
        UIAlertView_Block::showAlertViewWithCompleteBlock(alert, [me, url, weakAlert](long index) {
            auto a = weakAlert.lock();
            // Cancelling leads nowhere, and neither does confirming when the dialog has no
            // address.
            if ((a && index == a->cancelButtonIndex) || isEmpty(url)) return;
            VXSURLScheme::sendTotarget_handleWithUrl(me, *url);
        });
        return;
    }
    route(course->detailUrl);
}

void TeacherDetailCoursesViewController::scheduleBtnAction() {
    if (auto nav = navigationController())
        if (auto page = kTeachingTimeViewController.make(teacher_id)) nav->pushViewController(page, true);
}

// Reached from the comments row and from the button below it. The teacher's number comes from
// teacherInfo here, not from teacher_id, and is passed as empty when teacherInfo is missing.
void TeacherDetailCoursesViewController::gotoAllComment() {
    if (auto nav = navigationController())
        if (auto page = kTeacherCommentListViewController.make(teacherInfo ? teacherInfo->number : std::nullopt))
            nav->pushViewController(page, true);
}

void TeacherDetailCoursesViewController::pushWeb(const std::optional<std::string>& url) {
    auto nav = navigationController();
    if (!nav) return;
    auto page = make<BaseWebViewController>();
    page->setUrl(url);
    nav->pushViewController(page, true);
}

// Called by the comment cell, whose delegate is this page. A comment without a user, or a user
// without a page address, opens nothing.
void TeacherDetailCoursesViewController::turnToStudentHomeViewWith(const Ref<UIView>&, const Ref<CommentModel>& model) {
    if (model && model->user && !isEmpty(model->user->url)) pushWeb(model->user->url);
}
