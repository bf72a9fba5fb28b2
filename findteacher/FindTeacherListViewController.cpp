/*
 * Shows the student's requests as a paged table, or an embedded request form when there are none.
 * Every appearance starts a refresh; the response to requestServer fills list, and
 * handleDataToUpdateView then chooses between table and form. list is the shared state: the table
 * callbacks read it, and backAction asks for confirmation while it is empty. The page is also the
 * delegate of its cells, so that starting one voice note stops the others, and both a row tap and
 * a footer tap end in openApplicants.
 */
#include "findteacher/FindTeacherListViewController.h"

#include "findteacher/Model/FindTeacherOrderListModel.h"
#include "findteacher/View/FindTeacherGuide.h"
#include "network/api/APIClient+Map.h"
#include "network/core/Response.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/foundation/coding/Json.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/refresh/PullToRefreshView.h"
#include "ui/base/refresh/UIScrollView+PullToRefresh.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

using namespace UIColor_VXCommon;

// Paging and list are reset before setUpView connects the table, which already has to exist by
// then. Loading is left to viewWillAppear.
void FindTeacherListViewController::viewDidLoad() {
    BaseTableViewController::viewDidLoad();
    setTitle("帮我找老师");
    resetPaging();
    list.clear();
    setUpView();
}

void FindTeacherListViewController::setUpView() {
    CGSize size = view()->bounds().size;
    CGFloat W = size.width, H = size.height;
    headView = make<UIView>(CGRect{{0, 0}, {W, 34}});
    auto headLabel = make<UILabel>(CGRect{{10, 0}, {W, 34}});
    headLabel->setText("已发布需求信息");
    headLabel->setBackgroundColor(UIColor::clearColor());
    headLabel->setFont(UIFont::systemFontOfSize(13));
    headLabel->textColor = vx_grey_500();
    headView->addSubview(headLabel);

    tableView->setFrame({{0, 0}, {W, H - kBottomBarHeight}});
    // The frames here are computed once from the view's bounds; without autoresizing, the table
    // keeps ending where the bottom bar begins.
    tableView->autoresizingMask = UIViewAutoresizingNone;
    tableView->registerClass<MyFindListTableViewCell>("Cell");
    // The table keeps these handlers and the page keeps the table, so a strong reference in them
    // would form a cycle and the page would never be freed.
    Weak<FindTeacherListViewController> weak = weakSelf<FindTeacherListViewController>();
    UIScrollView_PullToRefresh::addPullToRefreshWithActionHandler(tableView, [weak] {
        if (auto me = weak.lock()) me->refreshViewDidStartRefreshing(me->tableView);
    });
    setShowsPullToRefresh(true);
    UIScrollView_VXRefresh::addFooterWithCallback(tableView, [weak] {
        if (auto me = weak.lock()) me->refreshViewViewDidStartLoading(me->tableView);
    });
    // Hidden until a response says that there are more pages.
    UIScrollView_VXRefresh::setFooterHidden(tableView, true);

    auto question = UIButton::buttonWithType(UIButtonTypeCustom);
    question->setFrame({{0, 0}, {20, 20}});
    question->setBackgroundImage(UIImage::imageNamed("ic_findteacher_question_n"), UIControlStateNormal);
    question->addTarget(self<FindTeacherListViewController>(), &FindTeacherListViewController::guideButtonTapped,
                        UIControlEventTouchUpInside);
    addRightBarButtonItem(make<UIBarButtonItem>(question));

    CGFloat pixel = 1 / UIScreen::mainScreen()->scale();
    // Centred on the boundary between table and bar. The button is added later and covers the
    // lower half of the line.
    auto line = make<UIView>(CGRect{{0, H - kBottomBarHeight - pixel / 2}, {W, pixel}});
    line->setBackgroundColor(vx_grey_300());
    view()->addSubview(line);

    bottomButton = UIButton::buttonWithType(UIButtonTypeCustom);
    bottomButton->setFrame({{0, H - kBottomBarHeight}, {W, kBottomBarHeight}});
    bottomButton->setBackgroundImage(UIImage_utils::imageWithColor(UIColor::whiteColor()), UIControlStateNormal);
    bottomButton->setBackgroundImage(UIImage_utils::imageWithColor(vx_grey_300()), UIControlStateHighlighted);
    bottomButton->setImage(UIImage::imageNamed("ic_findteacher_search_n.png"), UIControlStateNormal);
    bottomButton->imageEdgeInsets = {0, 0, 0, 5};
    bottomButton->setTitle(std::string("再找一位老师"), UIControlStateNormal);
    bottomButton->setTitleColor(vx_grey_600(), UIControlStateNormal);
    bottomButton->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    bottomButton->addTarget(self<FindTeacherListViewController>(), &FindTeacherListViewController::findTeacher,
                            UIControlEventTouchUpInside);
    view()->addSubview(bottomButton);
}

// Refreshes on each return as well, so a request posted from a pushed form shows up without a
// manual pull.
void FindTeacherListViewController::viewWillAppear(bool animated) {
    BaseTableViewController::viewWillAppear(animated);
    refreshViewDidStartRefreshing(tableView);
}

void FindTeacherListViewController::viewDidAppear(bool animated) {
    BaseTableViewController::viewDidAppear(animated);
    if (!FindTeacherGuide::wasShown()) showGuideView(nullptr);
}

void FindTeacherListViewController::viewWillDisappear(bool animated) {
    BaseTableViewController::viewWillDisappear(animated);
    // Takes the embedded form off the page but keeps the object, so handleDataToUpdateView can put
    // the same form back. Its branch for a filled list does not remove the form, so this is the
    // step that uncovers the table for the next visit.
    if (lookingVC) {
        lookingVC->view()->removeFromSuperview();
        lookingVC->removeFromParentViewController();
    }
    stopAllVisibleNotes();
}

// Asks for the page at cursor() and, on success, merges it into list. Both callbacks hold the page
// weakly, because it may be gone when the answer arrives.
void FindTeacherListViewController::requestServer() {
    LoadFailedView::hideFailedViewForView(view());
    // With rows already on screen, the pull or footer spinner is enough; the HUD is for an empty
    // page.
    if (list.empty()) CustomProgressHUD::showInView(view());
    Weak<FindTeacherListViewController> weak = weakSelf<FindTeacherListViewController>();
    auto stopSpinners = [](const Ref<FindTeacherListViewController>& me) {
        CustomProgressHUD::hideViewForView(me->view());
        UIScrollView_PullToRefresh::pullToRefreshView(me->tableView)->stopAnimating();
        UIScrollView_VXRefresh::footerEndRefreshing(me->tableView);
    };
    APIClient::networkFindTeacherMyListWithPage(
        cursor(),
        [weak, stopSpinners](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            // Comes before the response code is checked, so the spinners also end when the server
            // answers with an error code. In that case the current rows stay as they are.
            stopSpinners(me);
            if (!response || response->code != ResponseCodeSuccess) return;
            // True means that this page replaces the rows instead of extending them. Clearing
            // waits until now, so the old rows stay available while the request runs and survive a
            // failure.
            if (me->takeCursorPage(response->result)) {
                me->tableView->setContentOffset({0, -60}, false);
                me->list.clear();
            }
            for (auto& m : FindTeacherOrderListModel::initWithNSArrayDic(jsonArray(response->result, "seek_order_list")))
                me->list.push_back(m);
            me->handleDataToUpdateView();
            UIScrollView_VXRefresh::setFooterHidden(me->tableView, !me->hasMore());
        },
        [weak, stopSpinners](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            stopSpinners(me);
            me->showFailedPanel(me->view(), me->view()->bounds(), false);
        });
}

void FindTeacherListViewController::handleDataToUpdateView() {
    if (!list.empty()) {
        tableView->setTableHeaderView(headView);
        tableView->reloadData();
        return;
    }
    // The form is made once, through its screen key, and then reused. If none can be made, the
    // page stays as it is.
    if (!lookingVC) lookingVC = kLookingForTeacherViewController.make();
    if (!lookingVC) return;
    // This method runs after every successful load, so the parent is checked to avoid adding the
    // same child twice.
    if (lookingVC->parentViewController().get() != this) addChildViewController(lookingVC);
    lookingVC->view()->setFrame(view()->bounds());
    // Lies on top of the table and the bottom bar and covers both, since it fills the whole view.
    view()->addSubview(lookingVC->view());
}

// Pushes a fresh form each time; it shares nothing with the embedded lookingVC.
void FindTeacherListViewController::findTeacher(const Ref<NSObject>&) {
    auto form = kLookingForTeacherViewController.make();
    if (form && navigationController()) navigationController()->pushViewController(form, true);
}

Ref<UIView> FindTeacherListViewController::guidePageView() { return FindTeacherGuide::guidePageView(); }

void FindTeacherListViewController::guideButtonTapped() { showGuideView(nullptr); }

void FindTeacherListViewController::showGuideView(const Ref<NSObject>&) { shownAlert = FindTeacherGuide::showGuideView(); }

// With at least one request the page closes at once. Otherwise the alert decides: its cancel
// button has no handler, and the other one goes on with the original sender.
void FindTeacherListViewController::backAction(const Ref<NSObject>& sender) {
    if (!list.empty()) return BaseTableViewController::backAction(sender);
    auto message = make<UILabel>(CGRect{{0, 0}, {250, 60}});
    message->setText("亲，你确定放弃找老师了吗？");
    message->textAlignment = NSTextAlignmentCenter;
    message->setNumberOfLines(0);
    auto alert = make<CustomAlertView>("", message);
    Weak<FindTeacherListViewController> weak = weakSelf<FindTeacherListViewController>();
    alert->addButtonWithTitle("取消", CustomAlertButtonKindCancel);
    alert->addButtonWithTitle("放弃", CustomAlertButtonKindNormal, [weak, sender](const Ref<CustomAlertView>&) {
        // The qualified call goes straight to the base class. A plain backAction would come back
        // here and ask again.
        if (auto me = weak.lock()) me->BaseTableViewController::backAction(sender);
    });
    shownAlert = alert;
    alert->show();
}

// Looking at the visible cells is enough, because a row that scrolls away is stopped in
// tableView_didEndDisplayingCell_forRowAtIndexPath.
void FindTeacherListViewController::stopAllVisibleNotes() {
    if (!tableView) return;
    for (auto& cell : tableView->visibleCells())
        if (auto row = cast<MyFindListTableViewCell>(cell)) row->stopPlayAudio();
}

// Second half of a tap on a voice button: the cell asks, the page silences the visible rows, then
// lets that cell play. The player and address are not used here, as the cell takes the note from
// its own model.
void FindTeacherListViewController::startPlayAudioWith(const Ref<MyFindListTableViewCell>& cell, const Ref<AVAudioPlayer>&,
                                                       const std::string&) {
    stopAllVisibleNotes();
    if (cell) cell->startPlayAudio();
}

// Shared by row and footer taps. The next page gets just the order number and not the model.
void FindTeacherListViewController::openApplicants(const Ref<FindTeacherOrderListModel>& model) {
    if (!model) return;
    auto page = kApplicantTeacherViewController.make(model->order_number);
    if (page && navigationController()) navigationController()->pushViewController(page, true);
}

// The object is the model that the cell's footerPressed attached. If it is missing or of another
// type, openApplicants gets null and returns; other event names are ignored.
void FindTeacherListViewController::routerEventWithName(const std::string& eventName, const VXRouterUserInfo& userInfo) {
    if (eventName == kMyFindListTableViewCellFooterPressed) openApplicants(cast<FindTeacherOrderListModel>(userInfo.object));
}

long FindTeacherListViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) { return long(list.size()); }

Ref<UITableViewCell> FindTeacherListViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                    const NSIndexPath& indexPath) {
    auto cell = cast<MyFindListTableViewCell>(table->dequeueReusableCellWithIdentifier("Cell", indexPath));
    if (!cell) cell = make<MyFindListTableViewCell>(UITableViewCellStyleDefault, std::string("Cell"));
    // Set each time a cell is handed out, since a newly made one has no delegate and its voice
    // button would do nothing.
    cell->setDelegate(weakSelf<FindTeacherListViewController>());
    // The index is checked because the table can still count old rows: when a reload leaves list
    // empty, handleDataToUpdateView shows the form without calling reloadData.
    if (size_t(indexPath.row) < list.size()) cell->setModel(list[size_t(indexPath.row)]);
    return cell;
}

// Has to use the same model as the cell for that row, as the footer is placed from the bottom of
// this height. A row beyond the list gets no height.
std::optional<CGFloat> FindTeacherListViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                        const NSIndexPath& indexPath) {
    if (size_t(indexPath.row) >= list.size()) return 0;
    return MyFindListTableViewCell::getCellHeight(list[size_t(indexPath.row)]);
}

void FindTeacherListViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table,
                                                                      const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, true);
    if (size_t(indexPath.row) < list.size()) openApplicants(list[size_t(indexPath.row)]);
}

// Stops the note when its row leaves the screen, where the user could no longer reach the button
// to stop it.
void FindTeacherListViewController::tableView_didEndDisplayingCell_forRowAtIndexPath(const Ref<UITableView>&,
                                                                                     const Ref<UITableViewCell>& cell,
                                                                                     const NSIndexPath&) {
    if (auto row = cast<MyFindListTableViewCell>(cell)) row->stopPlayAudio();
}
