/*
 * Runs the personal tab as one table whose header holds the profile view and the tiles. Each
 * appearance passes through checkLogin to showLoginView, which installs the header and, for
 * account type 0, shows the held or cached summary and then requests a fresh one. Cache and reply
 * both land in resultDic, and handleDataToUpdateView spreads it to the header, the user defaults
 * and the rows. The row callbacks read resultDic and dataArray together and must agree on whether
 * a current class exists. Row taps, tile taps and router events end in the goto and pushTo
 * methods, most of which ask for a login first.
 */
#include "me/NewMyprofileViewController.h"

#include "app/Base/AppNotifications.h"
#include "app/Base/Model/UserModel.h"
#include "app/Base/UserDefaultTool.h"
#include "network/cache/CacheManagerTool.h"
#include "foundation/statistics/VXLogStat.h"
#include "live/VXLiveCourseFloatView.h"
#include "me/MeNotifications.h"
#include "me/credits/MyIntegarelListViewController.h"
#include "me/settings/SecuritySettingViewController.h"
#include "me/tab/NewMyprofileHeadView.h"
#include "me/tab/NewMyprofileTableViewCell.h"
#include "network/api/APIClient+Pay.h"
#include "network/core/Response.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/net/KeyValueCache.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "routing/BaseWebViewController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {

constexpr CGFloat kProfileTilesHeight = 55;
constexpr const char* kProfileCellId = "ProfileCell";

Json profileRow(const char* name, const char* icon) { return Json{{"name", name}, {"icon", icon}, {"subText", ""}}; }

// The rows, section by section; section 0 entry 1 is the current class, filled from the reply.
Json profileRows() {
    // Other methods address these entries by position: [0][1] and [0][2] for the class and video
    // rows, [1][2] for the credits. The taps are also resolved by row index, so moving an entry
    // means changing tableView_cellForRowAtIndexPath and tableView_didSelectRowAtIndexPath too.
    return Json::array({
        Json::array({profileRow("我的课程", "ic_my_lesson_n.png"),
                     Json{{"name", ""}, {"icon", ""}, {"subText", ""}, {"isClass", ""}, {"subtitle", ""}},
                     profileRow("我的视频课", "ic_my_videoclass_n")}),
        Json::array({profileRow("我的收藏", "ic_my_fav_n.png"), profileRow("我的提问", "ic_my_qa_n.png"),
                     profileRow("我的学分", "ic_my_credit_n.png"), profileRow("我的兴趣", "ic_my_Interes_n.png"),
                     profileRow("评价管理", "ic_my_faith_n.png")}),
        Json::array({profileRow("帮助与反馈", "ic_my_feedback_n.png"), profileRow("设置", "ic_my_set_n.png")}),
    });
}

// Sent to the analytics service and to the statistics log.
void recordProfileEvent(const char* event) {
    AnalyticsSDK::shared()->event(event);
    VXLogStat::event(event, std::nullopt);
}

// A value written into a row: a missing one becomes the empty string.
std::string rowText(const Json& dictionary, const char* key) { return jsonText(dictionary, key, ""); }

}  // namespace

NewMyprofileViewController::~NewMyprofileViewController() {
    // op is a weak reference, so an operation that is already gone locks to null and nothing is
    // cancelled.
    if (auto pending = op.lock()) pending->cancel();
    // The raw pointer is used because no shared or weak reference to the object can be formed once
    // its destruction has begun. The call covers both observers added in viewDidLoad.
    NSNotificationCenter::defaultCenter()->removeObserver(this);
}

CGFloat NewMyprofileViewController::headerHeight() { return NewMyprofileHeadView::headerHeight(); }

Ref<NewMyprofileHeadView> NewMyprofileViewController::loginHeadView() {
    // The width is taken from the view at the moment of creation; later calls return the same
    // object with its frame unchanged until a logout drops it.
    if (!loginHeadView_) loginHeadView_ = make<NewMyprofileHeadView>(CGRect{0, 0, view()->bounds().size.width, headerHeight()});
    return loginHeadView_;
}

Ref<MyProfileHeaderItemView> NewMyprofileViewController::itemView() {
    if (!itemView_) {
        // The strip starts where the profile view ends. With a header of 130 it sits at y 130 and
        // ends at 185, which is the container height showLoginView computes.
        itemView_ = make<MyProfileHeaderItemView>(CGRect{0, headerHeight(), view()->bounds().size.width, kProfileTilesHeight});
        // The delegate is weak because this screen owns the strip; a strong reference back would
        // keep both alive for good.
        itemView_->itemHeaderDelegate = weakSelf<NewMyprofileViewController>();
    }
    return itemView_;
}

// --- life cycle

void NewMyprofileViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (navigationController()) navigationController()->setNavigationBarHidden(true, true);
    // customNavBar is inherited and may be absent, hence the check. It is hidden after the base
    // class's viewDidLoad, and the header view takes the place of both bars.
    if (customNavBar) customNavBar->setHidden(true);
    view()->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    // The rows must be in place before the table gets its data source, because the table callbacks
    // index dataArray by section and row without a bounds check.
    dataArray = profileRows();

    const CGSize size = view()->bounds().size;
    tableView = make<UITableView>(CGRect{0, 0, size.width, size.height - 48}, UITableViewStyleGrouped);
    tableView->showsVerticalScrollIndicator = false;
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->setDataSource(Weak<UITableViewDataSource>(weakSelf<NewMyprofileViewController>()));
    tableView->setDelegate(self<NewMyprofileViewController>());
    auto footer = make<UIView>(CGRect{0, 0, size.width, 11});
    footer->setBackgroundColor(UIColor::clearColor());
    tableView->setTableFooterView(footer);
    view()->addSubview(tableView);

    auto center = NSNotificationCenter::defaultCenter();
    Weak<NewMyprofileViewController> weak = weakSelf<NewMyprofileViewController>();
    // Both observer blocks hold the screen weakly, so a registration does not keep it alive
    // through its block, and a notification that arrives after its end does nothing.
    center->addObserver(
        self<NewMyprofileViewController>(),
        [weak](const NSNotification&) {
            if (auto me = weak.lock()) me->handleLoginOutEvent();
        },
        kAppLoginOutNotification);
    center->addObserver(
        self<NewMyprofileViewController>(),
        [weak](const NSNotification&) {
            if (auto me = weak.lock()) me->gotoMyClassInfo();
        },
        kDidNewMyProfileGotoMyScheduleVCNotification);
}

void NewMyprofileViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // The light style applies only while this tab is showing; viewWillDisappear puts the default
    // back for the next screen.
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleLightContent);
    // Coming back from a pushed screen clears the highlight of the row that led there. The index
    // is kept afterwards, so later appearances deselect the same row again, which changes nothing.
    // It is empty until the first tap.
    if (selectCellIndex) tableView->deselectRowAtIndexPath(*selectCellIndex, false);
    checkLogin();
}

void NewMyprofileViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    // Paired with the call in viewWillDisappear, so the floating course view learns both when this
    // screen appears and when it leaves.
    VXLiveCourseFloatView::shareInstance()->vxLiveHelpViewhandleViewDidAppear(self<UIViewController>());
}

void NewMyprofileViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleDefault);
    VXLiveCourseFloatView::shareInstance()->vxLiveHelpViewhandleViewWillDisAppear(self<UIViewController>());
}

// --- loading

void NewMyprofileViewController::checkLogin() { showLoginView(); }

void NewMyprofileViewController::showLoginView() {
    const CGFloat width = view()->bounds().size.width;
    // A fresh container is built on every pass, while the two views inside come from the accessors
    // and are reused. Adding them here moves them out of the previous container, since a view has
    // one parent at a time.
    auto container = make<UIView>(CGRect{0, 0, width, headerHeight() + kProfileTilesHeight});
    container->addSubview(loginHeadView());
    container->addSubview(itemView());
    tableView->setTableHeaderView(container);

    switch (UserDefaultTool::shareInstance()->accountType()) {
        case 0:
            // The order matters: the cached summary fills the screen at once, and the reply then
            // replaces it. The other way round, the user would look at empty rows until the server
            // answers.
            loadCacheData();
            requestServer();
            break;
        case 2: loginHeadView()->setVisitorMode(); break;
        default:
            // Account types other than 0 and 2 blank the current-class entry, so texts written for
            // an earlier user do not stay in dataArray. The reload then makes the table ask again
            // for its row counts.
            dataArray[0][1]["name"] = "";
            dataArray[0][1]["subtitle"] = "";
            dataArray[0][1]["isClass"] = "";
            tableView->reloadData();
            break;
    }
}

void NewMyprofileViewController::loadCacheData() {
    // Only the first load reads the cache; once a reply or a cached copy is held, it is at least
    // as recent. An empty object from a reply is not null and therefore also stops the cache from
    // being read.
    if (!resultDic.is_null()) return;
    Json cached = KeyValueCache::sharedCache()->objectForKey(CacheManagerTool::studentInfoCacheKey());
    if (!cached.is_object()) return;
    resultDic = cached;
    handleDataToUpdateView();
}

void NewMyprofileViewController::requestServer() {
    // Each appearance asks again, so a request still running from the last one is cancelled first
    // and two replies do not compete for resultDic.
    if (auto pending = op.lock()) pending->cancel();
    // The blocks hold the screen strongly, so it stays alive for as long as the operation keeps
    // them and they need no null check.
    Ref<NewMyprofileViewController> me = self<NewMyprofileViewController>();
    op = APIClient::networkStudent_center_infoWithSuccess(
        [me](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            // Code 1 is the only success. On any other code the server's message is shown, and
            // resultDic, the cache and the rows stay as they were.
            if (response->code != 1) {
                HUDView::showMessage(response->message, me->view());
                return;
            }
            // A result that is not an object is stored as {}, which heldUser and the cell code
            // treat as no data. The same value goes to the cache before the views are updated.
            me->resultDic = response->result.is_object() ? response->result : Json::object();
            KeyValueCache::sharedCache()->setObject(me->resultDic, CacheManagerTool::studentInfoCacheKey());
            me->handleDataToUpdateView();
        },
        [me](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {});
}

void NewMyprofileViewController::handleDataToUpdateView() {
    // The count under order_tab, t3 goes to the tiles; pushToMyOrderVC later reads it back from
    // the strip to choose which orders to open.
    const Json& t3 = jsonObject(jsonObject(resultDic, "order_tab"), "t3");
    itemView()->setNumber(jsonLong(t3, "count"));

    const Json& user = jsonObject(resultDic, "user");
    // Without a usable user the header and the stored values keep their last state; only the tiles
    // and the rows are refreshed.
    if (auto model = UserModel::initWithDic(user)) {
        loginHeadView()->setUserInfo(model);
        UserDefaultTool::shareInstance()->setUserInfoDic(model);
        // The flag is true only if the account part exists and reports a password. The security
        // screen's maker reads it from the store when that screen is opened through its key.
        UserDefaultTool::shareInstance()->setIsHavePayPwd(model->user_account && model->user_account->has_password);
    }
    // The entry is replaced as a whole, so name and icon must repeat what profileRows gives; only
    // subText comes from the reply.
    dataArray[0][2] = Json{{"name", "我的视频课"},
                           {"icon", "ic_my_videoclass_n"},
                           {"subText", rowText(jsonObject(user, "video_course_info"), "tag")}};
    tableView->reloadData();
}

Ref<UserModel> NewMyprofileViewController::heldUser() const {
    // A null resultDic, before the first load, and an empty object both count as no user. Each
    // call builds a new model, so changes made to the returned one do not reach resultDic.
    if (!resultDic.is_object() || resultDic.empty()) return nullptr;
    return UserModel::initWithDic(jsonObject(resultDic, "user"));
}

const Json& NewMyprofileViewController::heldCourseInfo() const {
    // The result is a reference, not a copy, so it should not be kept past the next assignment to
    // resultDic.
    return jsonObject(jsonObject(resultDic, "user"), "course_info");
}

bool NewMyprofileViewController::isHaveClass() const {
    // Row count, row height, cell content and tap target all depend on this answer. The login
    // state is checked first, so a summary that is still held does not bring the class row back
    // for an anonymous user. The presence of the latest_course key is enough; its value is not
    // examined here.
    if (UserDefaultTool::shareInstance()->isAnonymous()) return false;
    return heldCourseInfo().is_object() && heldCourseInfo().contains("latest_course");
}

void NewMyprofileViewController::handleLoginOutEvent() {
    // The notification may come from any queue; the views change on the main one.
    Weak<NewMyprofileViewController> weak = weakSelf<NewMyprofileViewController>();
    dispatch_async(dispatch_get_main_queue(), [weak] {
        auto me = weak.lock();
        if (!me) return;
        // The members are tested directly, because the accessors would build a new view just to
        // remove it. With both set to null, the next showLoginView starts from fresh views that
        // carry nothing of the former user.
        if (me->loginHeadView_) me->loginHeadView_->removeFromSuperview();
        if (me->itemView_) me->itemView_->removeFromSuperview();
        me->loginHeadView_ = nullptr;
        me->itemView_ = nullptr;
        auto nav = me->navigationController();
        // The header is rebuilt at once only if this screen is on top. Otherwise viewWillAppear
        // does it when the user comes back.
        if (nav && nav->topViewController().get() == me.get()) me->checkLogin();
    });
}

// --- the table

long NewMyprofileViewController::numberOfSectionsInTableView(const Ref<UITableView>&) { return 3; }

long NewMyprofileViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    // Section 0 has three entries in dataArray, but the current-class row is left out when there
    // is no class. The count is then 2 and row 1 shows the video entry instead.
    if (section == 0) return isHaveClass() ? 3 : 2;
    return long(dataArray[size_t(section)].size());
}

std::optional<CGFloat> NewMyprofileViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                     const NSIndexPath& indexPath) {
    // Only the current-class row is taller, as it carries a title and a subtitle. Without a class,
    // row 1 is the video row and keeps the normal 44.
    if (indexPath.section == 0 && indexPath.row == 1 && isHaveClass()) return 60;
    return 44;
}

std::optional<CGFloat> NewMyprofileViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) {
    return section == 0 ? 15 : 10;
}

std::optional<CGFloat> NewMyprofileViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long) { return 5; }

Ref<UITableViewCell> NewMyprofileViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                 const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<NewMyprofileTableViewCell>(table->dequeueReusableCellWithIdentifier(kProfileCellId));
    if (!cell) {
        cell = make<NewMyprofileTableViewCell>(UITableViewCellStyleDefault, std::string(kProfileCellId));
        cell->setBackgroundView(make<UIView>());
    }
    const size_t section = size_t(indexPath.section), row = size_t(indexPath.row);
    // A dequeued cell still carries the state of the row it last showed, so every flag that a
    // later branch sets only for some rows is reset here.
    cell->isNeedPadgeMyClass = false;
    cell->turnView->setHidden(false);
    cell->isVideoClass = false;
    // The last row of a section gets no line: with two rows, row 0 gives 1 < 2 and has one, row 1
    // gives 2 < 2 and has none.
    cell->isNeedLine = indexPath.row + 1 < tableView_numberOfRowsInSection(table, indexPath.section);

    const Json& user = jsonObject(resultDic, "user");
    cell->setIsNeedPadge(section == 1 && row == 1 && jsonBool(user, "wd_read_status"));

    std::string credits, courseTag, classTitle, classLine, living;
    // Until a summary is held for a logged-in user the texts below stay empty, and writing them
    // into dataArray also wipes what an earlier user left there.
    const bool filled = !UserDefaultTool::shareInstance()->isAnonymous() && resultDic.is_object() && !resultDic.empty();
    const Json& courseInfo = heldCourseInfo();
    if (filled) {
        std::string integral = rowText(jsonObject(user, "study_info"), "integral");
        // A missing or empty integral reads as zero, so the row shows \"0学分\"; an integral of 120
        // gives \"120学分\".
        credits = (integral.empty() ? std::string("0") : integral) + "学分";
        courseTag = rowText(courseInfo, "tag");
        const Json& latest = jsonObject(courseInfo, "latest_course");
        if (latest.is_object()) {
            classTitle = rowText(latest, "name");
            classLine = rowText(latest, "info");
            living = rowText(latest, "is_living");
        }
    }
    // The subtexts are written into dataArray before setData, because the cell is filled from that
    // entry.
    if (section == 1 && row == 2) dataArray[1][2]["subText"] = credits;
    if (section == 0 && row == 0) {
        dataArray[0][0]["subText"] = courseTag;
        cell->isNeedPadgeMyClass = jsonBool(courseInfo, "has_point");
    }
    cell->setData(dataArray[section][row]);
    if (section == 0 && row == 1) {
        // Row 1 of section 0 was just filled from the class entry and is filled again here: with
        // the class's texts if there is one, otherwise with the video entry at index 2, since the
        // class row is then left out.
        if (isHaveClass()) {
            cell->turnView->setHidden(true);
            Json& entry = dataArray[0][1];
            entry["name"] = classTitle;
            entry["subtitle"] = classLine;
            entry["isClass"] = living;
            cell->setData(entry);
        } else {
            cell->setData(dataArray[0][2]);
        }
    }
    cell->isVideoClass = section == 0 && (row == 1 || row == 2);
    auto selected = make<UIView>(cell->bounds());
    selected->setBackgroundColor(UIColor::whiteColor());
    cell->setSelectedBackgroundView(selected);
    return cell;
}

void NewMyprofileViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    // Kept so that viewWillAppear can clear the highlight when the user returns.
    selectCellIndex = indexPath;
    switch (indexPath.section) {
        case 0:
            // The video row is at index 2 with a current class and at index 1 without one. The
            // remaining rows, the course row and the class row, both lead to the schedule.
            if (isHaveClass() ? indexPath.row == 2 : indexPath.row == 1) gotoMyVideoClass();
            else gotoMyClassInfo();
            break;
        case 1:
            switch (indexPath.row) {
                case 0:
                    recordProfileEvent("PageMineMyCollect");
                    gotoCollectionVC();
                    break;
                case 1:
                    // The mark is cleared on the cell itself, and only if the row is on screen,
                    // since the table returns null for others. The held wd_read_status is
                    // untouched, so a reload sets the mark from it again.
                    if (auto cell = std::dynamic_pointer_cast<NewMyprofileTableViewCell>(table->cellForRowAtIndexPath(indexPath)))
                        cell->setIsNeedPadge(false);
                    gotoMyQuestion();
                    break;
                case 2: gotoMyIntegral(); break;
                case 3: gotoMyInterest(); break;
                case 4: gotoCreditVC(); break;
                default: break;
            }
            break;
        case 2:
            if (indexPath.row == 0) gotoFeedBackVC();
            else gotoSettingVC();
            break;
        default: break;
    }
}

// --- header events

void NewMyprofileViewController::routerEventWithName(const std::string& eventName, const VXRouterUserInfo&) {
    Ref<UserModel> user = heldUser();
    Json cached = KeyValueCache::sharedCache()->objectForKey(CacheManagerTool::studentInfoCacheKey());
    // The cached copy is preferred for the social bindings, and the held reply serves only when
    // the cache has no sns_list.
    Json sns = jsonHas(cached, "sns_list") ? cached["sns_list"] : jsonValue(resultDic, "sns_list");
    if (eventName == kMyprofileHeadViewTap) {
        recordProfileEvent("PageMinePersonalInfo");
        if (user) push(kMyInfoViewController.make(user, sns));
    } else if (eventName == kMyprofileClassViewTurnToMyHome) {
        // The address is taken before the login and copied into the block, which runs after this
        // method has returned. gotoActivityVCWithUrl ignores a missing or empty one.
        std::optional<std::string> home = user ? user->student_home_page : std::nullopt;
        if (UserDefaultTool::shareInstance()->isAnonymous()) {
            Weak<NewMyprofileViewController> weak = weakSelf<NewMyprofileViewController>();
            loginAction([weak, home] {
                if (auto me = weak.lock()) me->gotoActivityVCWithUrl(home, std::nullopt);
            });
        } else {
            gotoActivityVCWithUrl(home, std::nullopt);
        }
    } else if (eventName == kMyprofileClassViewLoginTap) {
        recordProfileEvent("PageMineLogin");
        // Nothing has to be repeated after this login, so the block is empty.
        loginAction([] {});
    } else if (eventName == kMyprofileClassTurnToMessageView) {
        gotoMessageView();
    }
}

// --- exits

void NewMyprofileViewController::push(const Ref<UIViewController>& screen) {
    // A maker may return null when it refuses its arguments, and the screen may stand outside a
    // navigation stack; in both cases nothing opens.
    if (!screen || !navigationController()) return;
    // The flag must be set before the push, as the navigation controller reads it while pushing.
    screen->hidesBottomBarWhenPushed = true;
    navigationController()->pushViewController(screen, true);
}

// The gate of the exits that run again after the login: through a weak reference, so they
// record their event and open the screen then.
#define PROFILE_GATE_RERUN(condition, method)                                           \
    if (condition) {                                                                    \
        Weak<NewMyprofileViewController> weak = weakSelf<NewMyprofileViewController>(); \
        loginAction([weak] {                                                            \
            if (auto me = weak.lock()) me->method();                                    \
        });                                                                             \
        return;                                                                         \
    }

void NewMyprofileViewController::gotoMyClassInfo() {
    // The gate returns from this method, so the event is recorded once, when the method runs again
    // after the login. Only account type 1 is held back here, while most other exits ask
    // isAnonymous. The schedule notification also enters through this method.
    PROFILE_GATE_RERUN(UserDefaultTool::shareInstance()->accountType() == 1, gotoMyClassInfo)
    recordProfileEvent("PageMineMyLesson");
    push(kMyScheduleViewController.make(std::nullopt));
}

void NewMyprofileViewController::gotoMyVideoClass() {
    recordProfileEvent("PageMineMyVideoLesson");
    push(kMyVideoClassListViewController.make());
}

void NewMyprofileViewController::gotoCollectionVC() {
    PROFILE_GATE_RERUN(UserDefaultTool::shareInstance()->isAnonymous(), gotoCollectionVC)
    recordProfileEvent("PageMineMyCollect");
    push(kMyCollectionViewController.make());
}

void NewMyprofileViewController::gotoMyQuestion() {
    if (UserDefaultTool::shareInstance()->isAnonymous()) {
        // The block holds the screen strongly and pushes directly instead of running the method
        // again, so the login state is not asked a second time.
        Ref<NewMyprofileViewController> me = self<NewMyprofileViewController>();
        loginAction([me] { me->push(kMyQuestionViewController.make()); });
        return;
    }
    push(kMyQuestionViewController.make());
}

void NewMyprofileViewController::gotoMyIntegral() {
    PROFILE_GATE_RERUN(UserDefaultTool::shareInstance()->isAnonymous(), gotoMyIntegral)
    recordProfileEvent("PageMineMyIntegral");
    // Built directly rather than through its key, whose maker would turn on the day's sign-in
    // view.
    push(make<MyIntegarelListViewController>());
}

void NewMyprofileViewController::gotoMyInterest() {
    PROFILE_GATE_RERUN(UserDefaultTool::shareInstance()->isAnonymous(), gotoMyInterest)
    recordProfileEvent("PageMineMyInterest");
    push(kPreferSubjectViewController.make(nullptr));
}

void NewMyprofileViewController::gotoCreditVC() {
    PROFILE_GATE_RERUN(UserDefaultTool::shareInstance()->isAnonymous(), gotoCreditVC)
    recordProfileEvent("PageMineMyCredit");
    push(kStudentCommentManageViewController.make());
}

void NewMyprofileViewController::gotoFeedBackVC() { push(kFeedBackViewController.make()); }

void NewMyprofileViewController::gotoSettingVC() {
    AnalyticsSDK::shared()->event("PageMineMySetting");
    Ref<UserModel> user = heldUser();
    ScreenArgs::Text mobile;
    // mobile stays empty for an anonymous user or when no summary is held; the settings screen
    // still opens and receives no number.
    if (!UserDefaultTool::shareInstance()->isAnonymous() && user) mobile = user->mobile;
    push(kMySettingViewController.make(mobile, jsonValue(resultDic, "sns_list")));
}

void NewMyprofileViewController::gotoMessageView() {
    if (UserDefaultTool::shareInstance()->isAnonymous()) {
        Ref<NewMyprofileViewController> me = self<NewMyprofileViewController>();
        loginAction([me] { me->push(kContactViewController.make()); });
        return;
    }
    // Recorded only on this direct path; the block above pushes the contact screen without it.
    recordProfileEvent("PageMineMessage");
    push(kContactViewController.make());
}

void NewMyprofileViewController::gotoMoneyVC() {
    PROFILE_GATE_RERUN(UserDefaultTool::shareInstance()->accountType() == 1, gotoMoneyVC)
    recordProfileEvent("PageMineWallet");
    push(kMyAccountViewController.make());
}

#undef PROFILE_GATE_RERUN

void NewMyprofileViewController::gotoActivityVCWithUrl(const std::optional<std::string>& url,
                                                       const std::optional<std::string>& name) {
    if (!url || url->empty()) return;
    auto page = make<BaseWebViewController>();
    page->setUrl(url);
    if (name) page->setName(name);
    push(page);
}

void NewMyprofileViewController::gotoAboutVC() { push(kAboutViewController.make(1)); }

void NewMyprofileViewController::gotoSecureVC() {
    Ref<UserModel> user = heldUser();
    auto security = make<SecuritySettingViewController>();
    // The values come from the held summary, whereas the screen's own key reads the stored ones.
    // Without a held user the number is empty and the password flag false.
    security->mobileNum = user ? user->mobile.value_or("") : "";
    security->isHavePayPwd = user && user->user_account && user->user_account->has_password;
    push(security);
}

void NewMyprofileViewController::pushToMyOrderVC(const Ref<MyProfileHeaderItemView>& tiles) {
    auto open = [](NewMyprofileViewController& me, const Ref<MyProfileHeaderItemView>& strip) {
        // Unpaid orders decide the arguments: a strip number of 3 gives (2, 2), while 0 or a null
        // strip gives (0, 1). The number is read when the lambda runs, which for an anonymous user
        // is after the login.
        bool toPay = strip && strip->number() > 0;
        me.push(kMyOrdersViewController.make(toPay ? 2ul : 0ul, toPay ? 2ul : 1ul));
    };
    if (UserDefaultTool::shareInstance()->isAnonymous()) {
        Ref<NewMyprofileViewController> me = self<NewMyprofileViewController>();
        // open captures nothing and takes the screen as a parameter, so it can be copied into the
        // block; me keeps the screen alive until it runs.
        loginAction([me, tiles, open] { open(*me, tiles); });
        return;
    }
    AnalyticsSDK::shared()->event("PageMineOrder");
    open(*this, tiles);
}

// The login gate and the event are both in gotoMoneyVC, so the tile adds neither.
void NewMyprofileViewController::pushToMoneyClass(const Ref<MyProfileHeaderItemView>&) { gotoMoneyVC(); }

void NewMyprofileViewController::pushToConponClass(const Ref<MyProfileHeaderItemView>&) {
    if (UserDefaultTool::shareInstance()->isAnonymous()) {
        Ref<NewMyprofileViewController> me = self<NewMyprofileViewController>();
        loginAction([me] { me->push(kMyCouponViewController.make(0ul)); });
        return;
    }
    AnalyticsSDK::shared()->event("PageMineCoupon");
    push(kMyCouponViewController.make(0ul));
}
