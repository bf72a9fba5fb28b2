#include "findteacher/Teacher/TeacherHistoryCourseViewController.h"

#include "network/api/APIClient+Map.h"
#include "network/core/Response.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "routing/VXSURLScheme.h"
#include "teacher/View/courses/TeacherCourseTableViewCell.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"

void TeacherHistoryCourseViewController::viewDidLoad() {
    BaseTableViewController::viewDidLoad();
    setTitle("历史课程");
    tableView->setContentInset({kInset, 0, 0, 0});
    Weak<TeacherHistoryCourseViewController> weak = weakSelf<TeacherHistoryCourseViewController>();
    UIScrollView_VXRefresh::addFooterWithCallback(tableView, [weak] {
        auto me = weak.lock();
        if (!me) return;
        me->requestCourseOfPage(static_cast<uint64_t>(me->cursor()), [weak](bool, bool) {
            if (auto again = weak.lock()) UIScrollView_VXRefresh::footerEndRefreshing(again->tableView);
        });
    });
    requestServer();
}

void TeacherHistoryCourseViewController::requestServer() {
    NoRecordView::hideRecordViewForView(view());
    LoadFailedView::hideFailedViewForView(view());
    CustomProgressHUD::showInView(view());
    Weak<TeacherHistoryCourseViewController> weak = weakSelf<TeacherHistoryCourseViewController>();
    requestCourseOfPage(static_cast<uint64_t>(cursor()), [weak](bool, bool transportFailed) {
        auto me = weak.lock();
        if (!me) return;
        CustomProgressHUD::hideViewForView(me->view());
        if (transportFailed) {
            me->showFailedPanel(me->view(), me->view()->bounds(), false);
        } else if (me->courses.empty()) {
            NoRecordView::showRecordViewAddedTo(me->view(), me->view()->bounds(), kEmptyText);
        }
    });
}

void TeacherHistoryCourseViewController::requestCourseOfPage(uint64_t page, FinishBlock finishBlock) {
    Weak<TeacherHistoryCourseViewController> weak = weakSelf<TeacherHistoryCourseViewController>();
    auto finish = std::make_shared<FinishBlock>(std::move(finishBlock));
    auto done = [finish](bool succeeded, bool transportFailed) {
        if (*finish) (*finish)(succeeded, transportFailed);
    };
    APIClient::networkTeacherHistoryCourseWithTeacher_id(
        teacher_id_ ? Json(*teacher_id_) : Json(), Json(page),
        [weak, page, done](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            if (static_cast<long>(page) != me->cursor()) return done(false, false);
            if (!response || response->code != 1 || !response->result.is_object()) {
                UIScrollView_VXRefresh::removeFooter(me->tableView);
                me->setBottomInset(kInset);
                return done(false, false);
            }
            for (auto& course : TeacherDetailCourseModel::initWithNSArrayDic(jsonArray(response->result, "history_course_list")))
                me->courses.push_back(course);
            me->takeNumberedPage(jsonBool(response->result, "has_more"));
            me->tableView->reloadData();
            if (me->hasMore()) {
                UIScrollView_VXRefresh::setFooterHidden(me->tableView, false);
            } else {
                // Gone for good, and detached before its spinner settles, so the settling
                // cannot undo the bottom inset.
                UIScrollView_VXRefresh::removeFooter(me->tableView);
                me->setBottomInset(kInset);
            }
            done(true, false);
        },
        [weak, done](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (weak.lock()) done(false, true);
        });
}

void TeacherHistoryCourseViewController::setBottomInset(CGFloat bottom) {
    UIEdgeInsets inset = tableView->contentInset();
    inset.bottom = bottom;
    tableView->setContentInset(inset);
}

long TeacherHistoryCourseViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(courses.size());
}

std::optional<CGFloat> TeacherHistoryCourseViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                             const NSIndexPath& indexPath) {
    if (indexPath.row < 0 || indexPath.row >= static_cast<long>(courses.size())) return 0;
    return TeacherCourseTableViewCell::heightForCourseModel(courses[static_cast<size_t>(indexPath.row)]);
}

Ref<UITableViewCell> TeacherHistoryCourseViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                         const NSIndexPath& indexPath) {
    static constexpr const char* kReuse = "TeacherCourseTableViewCell";
    auto cell = cast<TeacherCourseTableViewCell>(table->dequeueReusableCellWithIdentifier(kReuse));
    if (!cell) {
        cell = make<TeacherCourseTableViewCell>(UITableViewCellStyleDefault, std::string(kReuse));
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
        cell->setBackgroundColor(UIColor::whiteColor());
        cell->setBackgroundView(make<UIView>());
    }
    if (indexPath.row >= 0 && indexPath.row < static_cast<long>(courses.size()))
        cell->setCourseModel(courses[static_cast<size_t>(indexPath.row)]);
    return cell;
}

void TeacherHistoryCourseViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&,
                                                                           const NSIndexPath& indexPath) {
    if (indexPath.row < 0 || indexPath.row >= static_cast<long>(courses.size())) return;
    const auto& url = courses[static_cast<size_t>(indexPath.row)]->detailUrl;
    if (url && !url->empty()) VXSURLScheme::sendTotarget_handleWithUrl(self(), *url);
}
