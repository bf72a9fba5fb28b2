/*
 * Loads one student's evaluations of a course page by page and shows them as table rows.
 * viewDidLoad builds the table and sends the first request; each successful reply is stored in
 * resultDic, and handleDataToUpdateView turns it into models, updates the paging state and reloads
 * the table. Row count, cells and heights are all read from commentArr. Scrolling drives the
 * shared top button, and photo taps go to the photo set.
 */
#include "evaluation/List/PersonalValuationSameCourseViewController.h"

#include "evaluation/List/PersonalValuationTableViewCell.h"
#include "network/api/APIClient+VideoCourse.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"

using namespace UIScrollView_VXRefresh;

namespace {
constexpr const char* kSameCourseCellId = "PersonalValuationTableViewCell";
constexpr CGFloat kSameCourseBarHeight = 64;
}  // namespace

// Cancels the pending request so it does not outlive the screen that asked for it.
PersonalValuationSameCourseViewController::~PersonalValuationSameCourseViewController() { APIClient::cancelWithObject(op); }

void PersonalValuationSameCourseViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // A missing model, user or display name gives an empty name, and the title is then only the
    // fixed suffix.
    const std::string name = model && model->user ? model->user->display_name.value_or("") : "";
    setTitle(name + "的评价");
    const CGRect b = view()->bounds();
    tableView = make<UIRefreshTableView>(CGRect{0, kSameCourseBarHeight, b.size.width, b.size.height - kSameCourseBarHeight},
                                         UITableViewStylePlain);
    tableView->backgroundView = make<UIView>(CGRectZero);
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setDataSource(weakSelf<PersonalValuationSameCourseViewController>());
    tableView->setDelegate(self<PersonalValuationSameCourseViewController>());
    tableView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    tableView->setCanEnableRefresh(false);
    // Load more starts switched off because no page has arrived yet; showLoadMore is called after
    // each page is taken in.
    tableView->setCanEnableLoadMore(false);
    tableView->registerClass<PersonalValuationTableViewCell>(kSameCourseCellId);
    view()->addSubview(tableView);
    attachList(tableView);
    // Comes last because the reply handler works on tableView, which has to exist by then.
    requestServer();
}

void PersonalValuationSameCourseViewController::requestServer() {
    LoadFailedView::hideFailedViewForView(view());
    // The blocking indicator is for the first page only; later pages load while the existing rows
    // stay visible.
    if (isFirstPage()) CustomProgressHUD::showInView(view());
    // A newer request replaces the pending one, so two replies do not both add rows to the list.
    APIClient::cancelWithObject(op);
    // An absent value is sent as JSON null rather than as an empty string.
    auto text = [](const std::optional<std::string>& t) { return t ? Json(*t) : Json(); };
    Weak<PersonalValuationSameCourseViewController> weak = weakSelf<PersonalValuationSameCourseViewController>();
    op = APIClient::networkMyGiveCommentListWithUser_id(
        text(model ? model->user_id : std::nullopt), text(model ? model->course_number : std::nullopt),
        model && model->anonymous ? 1 : 0, Json(cursor()),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            // The callbacks hold the controller weakly: a reply that arrives after the screen has
            // gone is dropped.
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            // A reply with an error code shows its message for 1.5 seconds and returns before
            // resultDic, the rows or the cursor are touched.
            if (response->code != ResponseCodeSuccess) return HUDView::showMessage(response->message, me->view(), 1.5);
            me->resultDic = response->result;
            me->handleDataToUpdateView();
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) me->showPageFailed(me->view());
        });
}

void PersonalValuationSameCourseViewController::handleDataToUpdateView() {
    tableView->scrollEnabled = true;
    // The first page replaces the rows and a later one is appended, so 20 rows followed by a page
    // of 10 make 30. The test has to run before takeCursorPage, while the paging state still
    // describes the page that was requested.
    if (isFirstPage()) commentArr.clear();
    else footerEndRefreshing(tableView);
    takeCursorPage(resultDic, cursor() + 1);
    auto page = CommentModel::initWithNSArrayDic(jsonArray(resultDic, "comment_list"));
    commentArr.insert(commentArr.end(), page.begin(), page.end());
    showLoadMore();
    Weak<PersonalValuationSameCourseViewController> weak = weakSelf<PersonalValuationSameCourseViewController>();
    // The reload runs in a later turn of the main queue, when the new rows and paging state are
    // already in place. The weak reference covers a screen closed in between.
    dispatch_async(dispatch_get_main_queue(), [weak] {
        if (auto me = weak.lock()) me->tableView->reloadData();
    });
}

Ref<FlowButton> PersonalValuationSameCourseViewController::popButton() { return topButton.button(view(), tableView); }

void PersonalValuationSameCourseViewController::setIsPopButton(bool offered) { topButton.setOffered(offered); }

void PersonalValuationSameCourseViewController::popButtonAction() { CommentListTopButton::toTop(tableView); }

void PersonalValuationSameCourseViewController::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    if (scrollView == tableView) topButton.follow(view(), tableView);
}

void PersonalValuationSameCourseViewController::fixPhoto(const Ref<UIView>& card, const Json& photos, long index) {
    // This controller is passed as presenter because it owns photoSet, and the browser's delegate
    // pointer relies on that ownership.
    photoSet.open(card, photos, index, self<UIViewController>());
}

void PersonalValuationSameCourseViewController::turnToStudentHomeViewWith(const Ref<UIView>&, const Ref<CommentModel>& m) {
    // A student without a page address has nothing to open, so the tap is ignored.
    if (!m || !m->user || !m->user->url || m->user->url->empty()) return;
    if (auto page = kBaseWebViewController.make(m->user->url, std::nullopt, false); page && navigationController())
        navigationController()->pushViewController(page, true);
}

long PersonalValuationSameCourseViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(commentArr.size());
}

Ref<UITableViewCell> PersonalValuationSameCourseViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                                const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<PersonalValuationTableViewCell>(
        table->dequeueReusableCellWithIdentifier(kSameCourseCellId, indexPath));
    if (!cell) return make<UITableViewCell>(UITableViewCellStyleDefault, kSameCourseCellId);
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    // Row 0 shows the avatar and name, later rows are compact. tableView_heightForRowAtIndexPath
    // uses the same row > 0 test; the two must agree, or a card gets the height of the other form.
    cell->setNotHaveAvater(indexPath.row > 0);
    cell->setCommentDelegate(weakSelf<PersonalValuationSameCourseViewController>());
    if (indexPath.row >= 0 && static_cast<size_t>(indexPath.row) < commentArr.size())
        cell->setData(commentArr[static_cast<size_t>(indexPath.row)]);
    return cell;
}

std::optional<CGFloat> PersonalValuationSameCourseViewController::tableView_heightForRowAtIndexPath(
    const Ref<UITableView>&, const NSIndexPath& indexPath) {
    // A row outside the list gets height 0, matching the cell method, which leaves such a cell
    // without data.
    if (indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= commentArr.size()) return 0;
    return PersonalValuationTableViewCell::heightForCourseModel(commentArr[static_cast<size_t>(indexPath.row)],
                                                                indexPath.row > 0);
}

std::optional<CGFloat> PersonalValuationSameCourseViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&,
                                                                                                     long) {
    return 10;
}

std::optional<CGFloat> PersonalValuationSameCourseViewController::tableView_heightForFooterInSection(const Ref<UITableView>&,
                                                                                                     long) {
    // The footer is 40 points only when the last page is loaded and the top button is offered; if
    // either condition fails it is 10.
    return !hasMore() && topButton.offered() ? 40 : 10;
}
