/*
 * Fetches the teachers around one group's position and shows them in a table. The owner sets the
 * model, course and filters and then calls reloadData, since none of these setters loads anything.
 * That resets the cursor and calls requestServer, whose reply replaces resultDic and listArray and
 * then reloads the table on the main queue. The table callbacks read listArray, and a tap goes out
 * through the weak delegate.
 */
#include "location/nearby/LbsTeacherList.h"

#include <algorithm>

#include "app/Base/UserDefaultTool.h"
#include "location/service/LBSScreenClass.h"
#include "location/nearby/LbsAroundTeacherRequest.h"
#include "network/api/APIClient+Search.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/coding/Json.h"
#include "teacher/cells/TeacherTableViewCell.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIScrollView_VXRefresh;
using LbsAroundTeacherRequest::filterText;

namespace {
constexpr CGFloat kTitleHeight = 44;
// A missing or unreadable coordinate becomes 0 instead of throwing.
double asDouble(const std::optional<std::string>& v) {
    try {
        return v ? std::stod(*v) : 0;
    } catch (...) {
        return 0;
    }
}
}  // namespace

LbsTeacherList::LbsTeacherList(CGRect frame, bool hasTitle) : UIView(frame), hasTitle_(hasTitle) {}

CGFloat LbsTeacherList::getViewHeight(long count) {
    // The count is held between 0 and 3: with rows of 100 points, 5 teachers give 344 and a
    // negative count gives 44. The title's height is included whether or not a list has a title,
    // and being static this can size a list before it is created.
    return LBSScreenClass::teacherRowHeight() * static_cast<CGFloat>(std::min(std::max(count, 0L), 3L)) + kTitleHeight;
}

void LbsTeacherList::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    const CGSize size = frame().size;
    // The table starts below the title if there is one and takes the remaining height, so the
    // frame given at construction must already be the real one.
    const CGFloat top = hasTitle_ ? kTitleHeight : 0;
    if (hasTitle_) {
        titleLabel = make<UILabel>(CGRectMake(0, 0, size.width, kTitleHeight));
        titleLabel->setBackgroundColor(UIColor::whiteColor());
        titleLabel->textAlignment = NSTextAlignmentCenter;
        addSubview(titleLabel);
    }
    tableView = make<UIRefreshTableView>(CGRectMake(0, top, size.width, size.height - top), UITableViewStylePlain);
    tableView->autoresizingMask = UIViewAutoresizingFlexibleBottomMargin;
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->registerClass<TeacherTableViewCell>(TeacherTableViewCell::kIdentifier);
    tableView->setDataSource(weakSelf<LbsTeacherList>());
    tableView->setDelegate(self<LbsTeacherList>());
    // Loading more stays off until a reply reports that there is more.
    tableView->setCanEnableLoadMore(false);
    setHeaderHidden(tableView, true);
    addSubview(tableView);
}

void LbsTeacherList::setModel(const Ref<LbsTeacherGroupModel>& model) {
    model_ = model;
    // The label exists only after didInit and only in a list with a title. A null model leaves the
    // previous title standing, and a missing count gives just "位老师".
    if (titleLabel && model_) titleLabel->setText(model_->count.value_or("") + "位老师");
}

void LbsTeacherList::reloadData() {
    next_cursor = 1;
    requestServer();
}

void LbsTeacherList::requestServer() {
    CustomProgressHUD::hideViewForView(self<UIView>());
    // The spinner appears only while no result is held. Later loads keep the old rows visible
    // without it. Hiding first prevents a second spinner when requests follow each other closely.
    if (resultDic.is_null() || resultDic.empty()) CustomProgressHUD::showInView(self<UIView>());
    tableView->scrollEnabled = true;
    NoRecordView::hideRecordViewForView(tableView);
    // A null filterDic acts as an empty set of filters.
    const Json& filters = filterDic ? *filterDic : Json::object();
    auto [lat, lng] = UserDefaultTool::shareInstance()->getLocate();
    // The list lives as long as its sheet; a pending request keeps it until the reply.
    auto me = self<LbsTeacherList>();
    // The arguments go by position, with longitude before latitude in both pairs, the reverse of
    // getLocate. An empty course or "0" is sent as null, as is a zero coordinate from getLocate,
    // whereas a missing group sends plain zeros.
    APIClient::networkGetTeacherSearchWithQ(
        "", course.empty() || course == "0" ? Json() : Json(course), filterText(filters, "sex"), "", filterText(filters, "date"),
        filterText(filters, "approach"), filterText(filters, "video"), "", filterText(filters, "has_class"), Json(), Json(), "",
        Json(next_cursor), "", filterText(filters, "teacher_type"), Json(model_ ? asDouble(model_->lng) : 0),
        Json(model_ ? asDouble(model_->lat) : 0), lng != 0 ? Json(lng) : Json(), lat != 0 ? Json(lat) : Json(), "1", "2.0",
        Json(),
        [me](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            CustomProgressHUD::hideViewForView(me);
            LoadFailedView::hideFailedViewForView(me);
            // On an error code the rows and the cursor stay as they were.
            if (response->code != ResponseCodeSuccess) {
                footerEndRefreshing(me->tableView);
                return;
            }
            me->resultDic = response->result;
            me->listArray = TeacherModel::initWithNSArrayDic(jsonArray(me->resultDic, "teacher_list"));
            me->tableView->setCanEnableLoadMore(jsonBool(me->resultDic, "has_more"));
            me->next_cursor = jsonLong(me->resultDic, "next_cursor");
            dispatch_async(dispatch_get_main_queue(), [me] {
                footerEndRefreshing(me->tableView);
                headerEndRefreshing(me->tableView);
                me->tableView->reloadData();
                if (me->next_cursor == 1 && me->listArray.size() > 1)
                    me->tableView->scrollToRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0), UITableViewScrollPositionTop,
                                                          false);
            });
        },
        [me](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            footerEndRefreshing(me->tableView);
            CustomProgressHUD::hideViewForView(me);
            if (auto failed = LoadFailedView::showFailedViewAddedTo(me, me->tableView->frame())) {
                // The failure view is added to this list and holds the block, so a strong
                // reference would keep the two alive through each other.
                Weak<LbsTeacherList> weak = me;
                failed->reloadBlock = [weak] {
                    if (auto list = weak.lock()) list->requestServer();
                };
            }
        });
}

long LbsTeacherList::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(listArray.size());
}

Ref<UITableViewCell> LbsTeacherList::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                     const NSIndexPath& indexPath) {
    // Needs the class registered under the same identifier in didInit. Cells are reused, so the
    // teacher has to be set on each call.
    auto cell =
        cast<TeacherTableViewCell>(table->dequeueReusableCellWithIdentifier(TeacherTableViewCell::kIdentifier, indexPath));
    cell->setBackgroundColor(UIColor::clearColor());
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    cell->setData(listArray.at(static_cast<size_t>(indexPath.row)));
    return cell;
}

std::optional<CGFloat> LbsTeacherList::tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    const auto row = static_cast<size_t>(indexPath.row);
    // listArray is replaced before the queued reload runs, so the table may briefly ask for a row
    // past the end; it then gets the height for a null teacher.
    return TeacherTableViewCell::rowHeight(row < listArray.size() ? listArray[row] : nullptr);
}

void LbsTeacherList::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, true);
    // The same gap can let a tap arrive for a row that is gone, and it is dropped here.
    if (indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= listArray.size()) return;
    if (auto d = delegate.lock())
        d->lbsteacherList_didSelectTeacher(self<LbsTeacherList>(), listArray[static_cast<size_t>(indexPath.row)]);
}
