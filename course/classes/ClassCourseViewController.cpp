/*
 * Loads a teacher's courses for one of two tabs and shows them through two list views, of which
 * one is visible at a time. A tab press empties the lists, restarts paging and sends a request;
 * the reply is merged into dataArray, copied to both list views, and the visible table reloads on
 * a later turn of the main queue. The selected state of the two tab buttons decides which tab
 * counts as active, and replies are checked against it before they touch the rows.
 */
#include "course/classes/ClassCourseViewController.h"

#include <cstdlib>

#include "course/classes/ClassCourseActions.h"
#include "course/classes/ClassCourseTableViewCell.h"
#include "course/classes/HistoryClassTableViewCell.h"
#include "course/classes/HistoryClassView.h"
#include "course/classes/UsableClassView.h"
#include "foundation/common/UIColor+Util.h"
#include "network/api/APIClient+Teacher.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"

namespace {

Ref<UIColor> classCourseHex(const char* text) { return UIColor_Util::colorWithHexString(text); }

// The selected and highlighted pair needs its own colour: UIKit looks up a combined state
// separately and otherwise falls back to the normal one, so a selected tab would turn grey while
// pressed.
Ref<UIButton> tabButton(const std::string& title) {
    auto b = UIButton::buttonWithType(UIButtonTypeCustom);
    b->setTitle(title, UIControlStateNormal);
    b->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    b->setTitleColor(classCourseHex("666666"), UIControlStateNormal);
    b->setTitleColor(classCourseHex("fd8c00"), UIControlStateSelected);
    b->setTitleColor(classCourseHex("fd8c00"), UIControlState(UIControlStateSelected | UIControlStateHighlighted));
    if (auto image = UIImage::imageNamed("btn_session_white_orange.png"))
        b->setBackgroundImage(image->resizableImageWithCapInsets({5, 5, 5, 5}), UIControlStateSelected);
    return b;
}

}  // namespace

// The button state is the sole record of the active tab. Before setUpView has made the buttons,
// the answer is kHistory.
long ClassCourseViewController::activeKind() const { return usableBtn && usableBtn->isSelected() ? kUsable : kHistory; }

void ClassCourseViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setUpView();
    requestServerWithType(kHistory);
}

// teacher_name has to be set before the view loads, since the title is built once here; without a
// name it is just the fixed suffix.
void ClassCourseViewController::setUpView() {
    setTitle(teacher_name.value_or("") + "全部班课");
    auto b = view()->bounds();
    auto bar = make<UIView>(CGRect{0, kNavBarHeight, b.size.width, kTabBarHeight});
    bar->setBackgroundColor(UIColor::whiteColor());
    bar->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    auto me = self<ClassCourseViewController>();
    usableBtn = tabButton("可报班课");
    usableBtn->setFrame({0, 0, b.size.width / 2, kTabBarHeight});
    usableBtn->addTarget(me, &ClassCourseViewController::usableBtnPressed, UIControlEventTouchUpInside);
    historyBtn = tabButton("开班历史");
    historyBtn->setFrame({b.size.width / 2, 0, b.size.width / 2, kTabBarHeight});
    historyBtn->addTarget(me, &ClassCourseViewController::historyBtnPressed, UIControlEventTouchUpInside);
    // This selection, the kHistory request in viewDidLoad and the hideHistoryClassView(false)
    // below must agree. With another tab selected, handleReply would drop the first reply as
    // belonging to the wrong tab.
    historyBtn->setSelected(true);
    bar->addSubview(usableBtn);
    bar->addSubview(historyBtn);
    auto line = make<UIView>(CGRect{0, kTabBarHeight - 0.5, b.size.width, 0.5});
    line->setBackgroundColor(classCourseHex("e5e5e5"));
    bar->addSubview(line);
    view()->addSubview(bar);

    CGRect lists{0, kNavBarHeight + kTabBarHeight, b.size.width, b.size.height - kTabBarHeight - kNavBarHeight};
    usableClassView = make<UsableClassView>(lists);
    historyClassView = make<HistoryClassView>(lists);
    for (const auto& tab : std::vector<Ref<UIView>>{usableClassView, historyClassView}) {
        tab->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
        view()->addSubview(tab);
    }
    // The history view hands classVC to its cells as their delegate while it builds them, so it
    // has to be set before rows appear.
    usableClassView->classVC = me;
    historyClassView->classVC = me;
    for (const auto& table : {usableClassView->tableView(), historyClassView->tableView()})
        table->setRefreshDelegate(std::static_pointer_cast<RefreshDelegate>(me));
    attachList(usableClassView->tableView());
    hideHistoryClassView(false);
}

// One flag drives both views in opposite directions, so exactly one of them is visible after the
// call.
void ClassCourseViewController::hideHistoryClassView(bool hide) {
    historyClassView->setHidden(hide);
    usableClassView->setHidden(!hide);
}

Ref<UIScrollView> ClassCourseViewController::activeTable() const {
    return activeKind() == kUsable ? Ref<UIScrollView>(usableClassView->tableView()) : historyClassView->tableView();
}

// Works on the visible table, so callers first make sure that their reply belongs to the active
// tab.
void ClassCourseViewController::stopIndicators() {
    auto table = activeTable();
    UIScrollView_VXRefresh::setHeaderHidden(table, true);
    UIScrollView_VXRefresh::footerEndRefreshing(table);
}

// --- loading

void ClassCourseViewController::requestServerWithType(long type) {
    LoadFailedView::hideFailedViewForView(view());
    // The progress overlay covers the first page only; later pages load while the existing rows
    // stay in view.
    if (isFirstPage()) CustomProgressHUD::showAboveView(view());
    auto weak = weakSelf<ClassCourseViewController>();
    // Copied now because the loader's cursor can move before the reply arrives; handleReply uses
    // this copy to choose between replacing and appending.
    const long cursor = this->cursor();
    APIClient::networkGetTeacherClassCourseWithTeacher_number(
        teacher_number ? Json(*teacher_number) : Json(), Json(type), Json(cursor),
        [weak, type, cursor](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            if (auto page = weak.lock()) page->handleReply(type, cursor, reply);
        },
        [weak, type](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            // The callbacks hold the page weakly, so a request still running does not keep a
            // closed page alive, and its reply is then ignored.
            auto page = weak.lock();
            if (!page) return;
            CustomProgressHUD::hideViewAboveView(page->view());
            // A failure of the other tab's list leaves this tab alone.
            if (type != page->activeKind()) return;
            page->stopIndicators();
            // Its reload asks for the tab still shown: a tab change takes the failed view away.
            auto b = page->view()->bounds();
            page->showFailedPanel(page->view(), {0, kTabBarHeight, b.size.width, b.size.height}, false);
        });
}

void ClassCourseViewController::handleReply(long kind, long cursor, const Ref<Response>& reply) {
    LoadFailedView::hideFailedViewForView(view());
    CustomProgressHUD::hideViewAboveView(view());
    // A reply to the tab the student has left would fill the wrong list.
    if (kind != activeKind()) return;
    // An empty reply or a code other than 1 leaves the loaded rows and the paging position as they
    // were.
    if (!reply || reply->code != 1) return stopIndicators();
    const Json& result = reply->result;
    auto rows = ClassCourseModel::initWithNSArrayDic(
        result.is_object() && result.contains("class_course_list") ? result["class_course_list"] : Json());
    // Which page this was is the request's cursor: a pull meanwhile has moved the loader's.
    if (cursor == 1) dataArray.clear();
    // Page 1 replaces the list and later pages extend it: with 10 rows held, 5 rows for cursor 2
    // give 15, while 5 rows for cursor 1 leave just those 5.
    dataArray.insert(dataArray.end(), rows.begin(), rows.end());
    // The text "3" gives 3, a value that can't be read as text counts as 1, and a missing key
    // keeps the loader's present cursor.
    const long next = result.is_object() && result.contains("next_cursor")
                          ? std::strtol(jsonAsText(result["next_cursor"]).value_or("1").c_str(), nullptr, 10)
                          : this->cursor();
    const bool more = result.is_object() && result.contains("has_more") && jsonAsBool(result["has_more"]).value_or(false);
    takeCursorPage(next, more);
    showLoadMore();

    auto tabView = kind == kUsable ? Ref<UIView>(usableClassView) : Ref<UIView>(historyClassView);
    NoRecordView::hideRecordViewForView(tabView);
    // Tests the accumulated rows, not this page, so an empty later page does not bring up the
    // empty state over rows already loaded.
    if (dataArray.empty()) {
        NoRecordView::showRecordViewAddedTo(tabView, kind == kUsable ? "暂无可报班课" : "暂无开班历史");
        return;
    }
    // The views hold their own copies of the vector, so a change to dataArray reaches a table only
    // after this assignment and a reload.
    usableClassView->usableData = dataArray;
    historyClassView->usableData = dataArray;
    auto weak = weakSelf<ClassCourseViewController>();
    dispatch_async(dispatch_get_main_queue(), [weak, kind] {
        auto page = weak.lock();
        // The tab can change between queuing this block and running it, so the kind is tested
        // again before the table is touched.
        if (!page || kind != page->activeKind()) return;
        page->stopIndicators();
        auto table = kind == kUsable ? Ref<UITableView>(page->usableClassView->tableView()) : page->historyClassView->tableView();
        table->reloadData();
        if (kind != kHistory) return;
        // The delay is in nanoseconds: 0.3 * NSEC_PER_SEC is 300,000,000. The scroll waits until
        // after the reload, and the block repeats the page and tab checks because both can change
        // in that time.
        dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(kHistoryScrollDelay * NSEC_PER_SEC)),
                       dispatch_get_main_queue(), [weak] {
                           auto p = weak.lock();
                           if (!p || p->activeKind() != kHistory) return;
                           auto history = p->historyClassView->tableView();
                           // Checks against the table's own row count, as selecting a row that
                           // does not exist is an error in UIKit. With 3 rows, 0 to 2 pass and 3
                           // is skipped.
                           if (p->row < 0 || p->row >= history->numberOfRowsInSection(0)) return;
                           history->selectRowAtIndexPath(NSIndexPath(p->row, 0), true, UITableViewScrollPositionTop);
                       });
    });
}

// --- tabs and paging

void ClassCourseViewController::switchTo(long kind) {
    // Pressing the tab already shown does nothing, so its rows and page position survive.
    if (kind == activeKind()) return;
    // From here activeKind() reports the new tab, which makes late replies for the old one fail
    // their check.
    usableBtn->setSelected(kind == kUsable);
    historyBtn->setSelected(kind == kHistory);
    hideHistoryClassView(kind == kUsable);
    dataArray.clear();
    usableClassView->usableData.clear();
    historyClassView->usableData.clear();
    // Must come before the request, which reads the cursor and the first-page test; otherwise the
    // new tab would start at the old tab's page.
    resetPaging();
    requestServerWithType(kind);
    (kind == kUsable ? Ref<UITableView>(usableClassView->tableView()) : historyClassView->tableView())->reloadData();
}

void ClassCourseViewController::usableBtnPressed(const Ref<NSObject>&) { switchTo(kUsable); }
void ClassCourseViewController::historyBtnPressed(const Ref<NSObject>&) { switchTo(kHistory); }

// --- rows

void ClassCourseViewController::openDetail(const Ref<ClassCourseModel>& course, const std::optional<std::string>& title) {
    ClassCourseActions::openDetail(self<UIViewController>(), course, title);
}

// The detail button belongs to history rows; a cell of another type fails the cast and passes on a
// null course.
void ClassCourseViewController::classTableViewCellDetailBtnAction(const Ref<UITableViewCell>& cell) {
    auto row = std::dynamic_pointer_cast<HistoryClassTableViewCell>(cell);
    ClassCourseActions::openDetailButton(self<UIViewController>(), row ? row->data() : nullptr);
}

void ClassCourseViewController::classTableViewCellApplyBtnAction(const Ref<UITableViewCell>& cell) {
    auto row = std::dynamic_pointer_cast<ClassCourseTableViewCell>(cell);
    applyCourse(row ? row->data() : nullptr);
}

void ClassCourseViewController::applyCourse(const Ref<ClassCourseModel>& course) {
    // The same course again after the login (the row may have been reloaded meanwhile).
    auto weak = weakSelf<ClassCourseViewController>();
    // The closure holds the course itself rather than a cell or an index, so a reload can't switch
    // it to another course.
    ClassCourseActions::apply(self<BaseViewController>(), course, course ? course->user_number : std::nullopt, [weak, course] {
        if (auto page = weak.lock()) page->applyCourse(course);
    });
}
