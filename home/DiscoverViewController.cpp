/*
 * Shows a fixed menu of three sections whose rows are small JSON objects in dataArr, drawn by the
 * table and changed in place. Each time the screen appears it sends one request, and the reply
 * goes through three setters that each rewrite one row and reload the table. Taps are matched to
 * methods by section and row, so the layout of dataArr, the indexes in the setters and the table
 * of actions have to agree. Targets that need an account pass their opening step to loginAction
 * when the user is anonymous.
 */
#include "home/DiscoverViewController.h"

#include "app/Base/UserDefaultTool.h"
#include "chat/VXChatButton.h"
#include "foundation/statistics/VXLogStat.h"
#include "live/VXLiveCourseFloatView.h"
#include "network/api/APIClient+Map.h"
#include "network/lib/VXCNNetRequestOperation.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIWindow.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/HUDView.h"
#include "home/View/discover/DiscoverTableViewCell.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {
constexpr const char* kContentClick = "DiscoveryContentClick";

Json row(const char* name, const char* icon, const std::string& info) {
    return Json{{"name", name}, {"icon", icon}, {"info", info}};
}

// The community row; `isNew` "yes" shows the dot.
Json communityRow(const std::string& message, const char* isNew) {
    Json r = row("社区", "ic_community_n", message);
    r["isNew"] = isNew;
    return r;
}

// Each click goes to two places under the same event name, the analytics SDK and the app's own
// log.
void logClick(const std::string& label) {
    AnalyticsSDK::shared()->event(kContentClick, label);
    VXLogStat::event(kContentClick, label, std::nullopt);
}

// Returns a reference into d, so d must outlive its use. The fallback is static for the same
// reason: a missing key or a value that is not an object still gives a reference that stays valid,
// to a null value.
const Json& entry(const Json& d, const char* key) {
    static const Json none;
    return d.is_object() && d.contains(key) ? d[key] : none;
}
}  // namespace

DiscoverViewController::~DiscoverViewController() {
    // Ends a request still under way when the screen goes.
    if (op) op->cancel();
}

void DiscoverViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("发现");
    auto space = make<UIBarButtonItem>(UIBarButtonSystemItemFixedSpace);
    // As in UIKit, a negative fixed space pulls the button that follows it closer to the screen
    // edge.
    space->width = -13;
    auto message = make<VXChatButton>(1);
    message->setButtonStyle(1);
    message->setFrame({0, 0, 50, 30});
    message->addTarget(self<DiscoverViewController>(), &DiscoverViewController::turnToMessage, UIControlEventTouchUpInside);
    addRightBarButtonItems({space, make<UIBarButtonItem>(std::static_pointer_cast<UIView>(message))});

    CGRect b = view()->bounds();
    // 64 is left free above for the bar and 49 below for the tabs: a view 667 high gives a table
    // 554 high.
    tableView = make<UITableView>(CGRect{0, 64, b.size.width, b.size.height - 64 - 49}, UITableViewStyleGrouped);
    auto me = self<DiscoverViewController>();
    tableView->setDelegate(Weak<UITableViewDelegate>(me));
    tableView->setDataSource(Weak<UITableViewDataSource>(me));
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setBackgroundColor(UIColor::clearColor());
    view()->addSubview(tableView);
    view()->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    // Positions matter here: setForumMessage writes [0][0], updateNews [0][1] and updateView
    // [2][0], and the actions in tableView_didSelectRowAtIndexPath follow the same order. A row
    // that is added or moved needs all of these changed.
    dataArr = {{communityRow("", ""), row("学习头条", "ic_studytop_n", "")},
               {row("为你定制", "ic_custom_n", "")},
               {row("签到", "ic_finder_signin_n", "今日未签到"), row("扫一扫", "ic_finder_scan_n", ""),
                row("邀请朋友", "ic_finder_invite_n", "")}};
}

void DiscoverViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleDefault);
    view()->endEditing(true);
    // Draws the headline already held first, so the row is filled while the new request runs.
    updateNews();
    requestServer();
}

void DiscoverViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    VXLiveCourseFloatView::shareInstance()->vxLiveHelpViewhandleViewDidAppear(self<UIViewController>());
}

void DiscoverViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    VXLiveCourseFloatView::shareInstance()->vxLiveHelpViewhandleViewWillDisAppear(self<UIViewController>());
}

void DiscoverViewController::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    // The tapped row stays marked until the screen is out of sight, and is then cleared without
    // animation since nobody would see it.
    if (selectCellIndex && tableView) tableView->deselectRowAtIndexPath(*selectCellIndex, false);
}

void DiscoverViewController::requestServer() {
    // This is the md5 that turnToNews saved when the headlines were last opened with one at hand.
    Json md5 = NSUserDefaults::standardUserDefaults()->objectForKey(kNewsClassDateKey);
    // The screen asks on each appearance, so the earlier request is cancelled before op is
    // replaced and its handle lost.
    if (op) op->cancel();
    Weak<DiscoverViewController> weak = self<DiscoverViewController>();
    op = APIClient::networkStudentDiscoverWitharticle_tips_md5(
        md5,
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me || !response) return;
            // Cleared before the code is checked, so a refused reply also leaves no finished
            // request behind in op.
            me->op = nullptr;
            if (response->code != 1) {
                // Shown on the key window and not in this screen's view; the rows keep what they
                // had.
                HUDView::showMessage(response->message,
                                     std::static_pointer_cast<UIView>(UIApplication::sharedApplication()->keyWindow()), 2.0);
                return;
            }
            const Json& result = response->result;
            // Missing fields fall back to plain values: no message becomes empty text, no check-in
            // value counts as not checked in, and missing tips leave the headline row without a
            // summary.
            me->setForumMessage(jsonAsText(entry(result, "forum_msg")).value_or(""));
            auto checkin = jsonAsDouble(entry(result, "has_checkin"));
            me->setHas_checkin(checkin && *checkin != 0);
            me->setNewsInfo(entry(result, "article_tips"));
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) me->op = nullptr;
        });
}

void DiscoverViewController::reload() {
    if (tableView) tableView->reloadData();
}

void DiscoverViewController::setForumMessage(const std::string& message) {
    // The member is optional so that the first message gets through even if it is empty; after
    // that an unchanged message costs no reload. The row must already exist, so viewDidLoad has to
    // come first.
    if (forumMessage && *forumMessage == message) return;
    forumMessage = message;
    dataArr[0][0] = message.empty() ? communityRow("", "no") : communityRow(message, "yes");
    reload();
}

void DiscoverViewController::setNewsInfo(const Json& info) {
    // The whole object is kept, not just the summary, because turnToNews later takes the md5 from
    // it.
    newsInfo = info;
    updateNews();
}

void DiscoverViewController::setHas_checkin(bool checkedIn) {
    has_checkin = checkedIn;
    updateView();
}

void DiscoverViewController::updateNews() {
    if (dataArr.empty()) return;
    dataArr[0][1] = row("学习头条", "ic_studytop_n", jsonAsText(entry(newsInfo, "summary")).value_or(""));
    reload();
}

void DiscoverViewController::updateView() {
    // The row written is in the third section, so fewer than three sections means the menu is not
    // filled yet. The check-in state is already stored by then.
    if (dataArr.size() < 3) return;
    dataArr[2][0] = row("签到", "ic_finder_signin_n", has_checkin ? "" : "今日未签到");
    reload();
}

long DiscoverViewController::numberOfSectionsInTableView(const Ref<UITableView>&) { return static_cast<long>(dataArr.size()); }

long DiscoverViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    return section >= 0 && section < static_cast<long>(dataArr.size())
               ? static_cast<long>(dataArr[static_cast<size_t>(section)].size())
               : 0;
}

Ref<UITableViewCell> DiscoverViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                             const NSIndexPath& indexPath) {
    auto cell =
        std::dynamic_pointer_cast<DiscoverTableViewCell>(table->dequeueReusableCellWithIdentifier("DiscoverTableViewCell"));
    if (!cell) {
        cell = make<DiscoverTableViewCell>(UITableViewCellStyleDefault, std::string("DiscoverTableViewCell"));
        cell->setBackgroundView(make<UIView>(CGRect{}));
    }
    const auto& rows = dataArr.at(static_cast<size_t>(indexPath.section));
    cell->setBackgroundColor(UIColor::clearColor());
    // The line separates rows, so the last one in a section has none: with three rows, rows 0 and
    // 1 get it and row 2 does not.
    cell->setIsNeedLine(indexPath.row + 1 < static_cast<long>(rows.size()));
    cell->setData(rows.at(static_cast<size_t>(indexPath.row)));
    auto selected = make<UIView>(cell->bounds());
    selected->setBackgroundColor(UIColor::whiteColor());
    cell->setSelectedBackgroundView(selected);
    return cell;
}

void DiscoverViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    // Kept so that viewDidDisappear knows which row to clear.
    selectCellIndex = indexPath;
    using Action = void (DiscoverViewController::*)();
    // Has the same shape as dataArr: section 2, row 1 is the scan row and leads to turnToScanQR.
    // The checks below make a position without an entry do nothing.
    static const std::vector<std::vector<Action>> actions = {
        {&DiscoverViewController::turnToCommunity, &DiscoverViewController::turnToNews},
        {&DiscoverViewController::turnToCourseRecommended},
        {&DiscoverViewController::turnToSignIn, &DiscoverViewController::turnToScanQR,
         &DiscoverViewController::turnToInviteFriend}};
    if (indexPath.section < 0 || indexPath.section >= static_cast<long>(actions.size())) return;
    const auto& section = actions[static_cast<size_t>(indexPath.section)];
    if (indexPath.row < 0 || indexPath.row >= static_cast<long>(section.size())) return;
    (this->*section[static_cast<size_t>(indexPath.row)])();
}

void DiscoverViewController::push(const Ref<UIViewController>& screen) {
    if (!screen || !navigationController()) return;
    // Set before the push, because UIKit reads it when the screen goes onto the stack.
    screen->hidesBottomBarWhenPushed = true;
    navigationController()->pushViewController(screen, true);
}

void DiscoverViewController::turnToCommunity() {
    logClick("社区");
    push(kMyBBSViewController.make(false));
}

void DiscoverViewController::turnToNews() {
    logClick("学习头条");
    // Saves the md5 of the tips now held, which the next requestServer sends along. Tips without a
    // text md5 leave the saved one alone.
    if (auto md5 = entry(newsInfo, "md5"); md5.is_string())
        NSUserDefaults::standardUserDefaults()->setObject(md5, kNewsClassDateKey);
    push(kNewsViewController.make());
}

void DiscoverViewController::turnToCourseRecommended() {
    logClick("课程推荐");
    push(kPreferCourseViewController.make());
}

void DiscoverViewController::turnToSignIn() {
    Weak<DiscoverViewController> weak = self<DiscoverViewController>();
    auto open = [weak] {
        // The check-in state is read when the block runs and not when it is made, so a reply that
        // arrives in between is taken into account.
        if (auto me = weak.lock()) me->push(kMyIntegarelListViewController.make(me->has_checkin));
    };
    // An anonymous user's tap is not logged, as logClick comes after this return. In turnToScanQR
    // the log call is inside the block, so there it is made whenever the block runs.
    if (UserDefaultTool::shareInstance()->isAnonymous()) return loginAction(open);
    logClick("签到");
    open();
}

void DiscoverViewController::turnToScanQR() {
    Weak<DiscoverViewController> weak = self<DiscoverViewController>();
    auto open = [weak] {
        logClick("扫一扫");
        if (auto me = weak.lock()) me->push(kScanQRViewController.make());
    };
    if (UserDefaultTool::shareInstance()->isAnonymous()) return loginAction(open);
    open();
}

void DiscoverViewController::turnToInviteFriend() {
    logClick("邀请好友");
    // Needs no account, so it opens directly, unlike the sign-in, scan and message targets.
    push(kShareViewController.make());
}

void DiscoverViewController::turnToMessage() {
    Weak<DiscoverViewController> weak = self<DiscoverViewController>();
    // Holds the screen weakly, since loginAction may keep the block longer than the screen lives;
    // if the screen is gone, nothing opens.
    auto open = [weak] {
        if (auto me = weak.lock()) me->push(kContactViewController.make());
    };
    if (UserDefaultTool::shareInstance()->isAnonymous()) return loginAction(open);
    open();
}
