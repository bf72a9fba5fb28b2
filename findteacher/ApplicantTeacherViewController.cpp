/*
 * Shows the teachers recommended for one order and keeps asking the server for more while the
 * order is still open. Every request goes through requestServer, whether it comes from loading, a
 * pull, the timer, a retry or a notification. A good reply adds to list, replaces moreList, sets
 * the status and the timer, and then refreshes the view from those fields, so they must be set
 * before the view is updated. Status 0 means still recommending; another value ends the polling.
 * The rows send their taps back as named router events, which open a chat, a call or a link.
 */
#include "findteacher/ApplicantTeacherViewController.h"

#include <algorithm>

#include "app/Base/UserDefaultTool.h"
#include "findteacher/Model/FindTeacherBaseInfoModel.h"
#include "findteacher/View/TeacherCompareView.h"
#include "findteacher/View/WaitingResultView.h"
#include "foundation/common/VXTimer.h"
#include "network/api/APIClient+Map.h"
#include "network/core/Response.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "routing/VXSURLScheme.h"
#include "platform/foundation/coding/Json.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/refresh/PullToRefreshView.h"
#include "ui/base/refresh/UIScrollView+PullToRefresh.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

using namespace UIColor_VXCommon;

namespace {
// A full cycle of the dots has four steps, so it takes two seconds.
constexpr double kDotInterval = 0.5;
constexpr CGFloat kBottomHeight = 44;

// Replaces the first %@ only; a format without one comes back unchanged.
std::string fill(const char* format, const std::string& value) {
    std::string text = format;
    auto at = text.find("%@");
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
}
}  // namespace

// The timers and the observer tokens are registered outside this object, so they have to be taken
// back when it goes.
ApplicantTeacherViewController::~ApplicantTeacherViewController() {
    if (timer) timer->invalidate();
    if (waitingDotTimer) waitingDotTimer->invalidate();
    for (auto& token : observers_) NSNotificationCenter::defaultCenter()->removeObserver(token.get());
}

void ApplicantTeacherViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("选择老师");
    list.clear();
    Weak<ApplicantTeacherViewController> weak = weakSelf<ApplicantTeacherViewController>();
    auto center = NSNotificationCenter::defaultCenter();
    // All three lead to checkPolling, which looks at the account itself: after a logout it stops
    // the timer, and otherwise it asks the server at once.
    for (const char* name : {kAppLoginInNotification, kAppLoginOutNotification, UIApplicationDidBecomeActiveNotification})
        observers_.push_back(center->addObserverForName(name, nullptr, nullptr, [weak](const NSNotification&) {
            if (auto me = weak.lock()) me->checkPolling();
        }));
    // No polling in the background. Becoming active again sends a request, and its reply starts
    // the timer anew.
    observers_.push_back(
        center->addObserverForName(UIApplicationDidEnterBackgroundNotification, nullptr, nullptr, [weak](const NSNotification&) {
            if (auto me = weak.lock()) me->releaseTime();
        }));

    CGSize size = view()->bounds().size;
    // Built once and handed out as the header of the first section, so later replies only need to
    // change the two labels.
    headView = make<UIView>(CGRect{{0, 0}, {size.width, 34}});
    tipLabel = make<UILabel>(CGRect{{15, 0}, {91, 34}});
    tipLabel->setFont(UIFont::systemFontOfSize(13));
    tipLabel->textColor = vx_grey_500();
    waitingDotLabel = make<UILabel>(CGRect{{size.width - 62, 0}, {52, 34}});
    waitingDotLabel->setFont(UIFont::systemFontOfSize(13));
    waitingDotLabel->textColor = UIColor::orangeColor();
    headView->addSubview(tipLabel);
    headView->addSubview(waitingDotLabel);

    tableView = make<UITableView>(CGRect{{0, kNavBarHeight}, {size.width, size.height - kNavBarHeight}}, UITableViewStyleGrouped);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->registerClass<ApplicantListTableViewCell>("Cell");
    tableView->setDataSource(Weak<UITableViewDataSource>(self<ApplicantTeacherViewController>()));
    tableView->setDelegate(Weak<UITableViewDelegate>(self<ApplicantTeacherViewController>()));
    view()->addSubview(tableView);
    // The spinner runs until a reply or an error stops it, which is why both ends of requestServer
    // do so first.
    UIScrollView_PullToRefresh::addPullToRefreshWithActionHandler(tableView, [weak] {
        if (auto me = weak.lock()) me->requestServer();
    });

    bottomBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    bottomBtn->setFrame({{0, size.height - kBottomHeight}, {size.width, kBottomHeight}});
    bottomBtn->setTitle(std::string("点击查看系统自动为您推荐的老师"), UIControlStateNormal);
    bottomBtn->setTitleColor(vx_grey_400(), UIControlStateNormal);
    bottomBtn->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    bottomBtn->setBackgroundImage(UIImage_utils::imageWithColor(UIColor::whiteColor()), UIControlStateNormal);
    bottomBtn->setBackgroundImage(UIImage_utils::imageWithColor(vx_grey_300()), UIControlStateHighlighted);
    bottomBtn->addTarget(self<ApplicantTeacherViewController>(), &ApplicantTeacherViewController::bottomBtnPressed,
                         UIControlEventTouchUpInside);
    // Stays hidden until a reply says there are more teachers; until then the table has the full
    // height.
    bottomBtn->setHidden(true);
    view()->addSubview(bottomBtn);
    // Comes last, as the reply handlers use the table and the button made above.
    requestServer();
}

void ApplicantTeacherViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    // Going back from here skips the request form that posted the request.
    auto nav = navigationController();
    if (!nav) return;
    std::vector<Ref<UIViewController>> kept;
    for (auto& vc : nav->viewControllers())
        if (vc->className() != "LookingForTeacherViewController") kept.push_back(vc);
    // Sets the stack only if a form was really taken out, so that a later appearance leaves it
    // untouched.
    if (kept.size() != nav->viewControllers().size()) nav->setViewControllers(kept, false);
}

// Stops what can be seen or heard, the dots and any playing row. The polling timer is not touched
// here, and the dots start again when a later reply finds teachers with status 0.
void ApplicantTeacherViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    stopDots();
    for (auto& cell : tableView->visibleCells())
        if (auto row = cast<ApplicantListTableViewCell>(cell)) row->stopPlayAudio();
}

// Sends the numbers of the teachers already held, joined by commas as in "12,15", or an empty
// string while there are none. The reply is merged into the list, so rows already shown stay.
void ApplicantTeacherViewController::requestServer() {
    std::string numbers;
    for (const auto& t : list) {
        if (!numbers.empty()) numbers += ",";
        numbers += t->number.value_or("");
    }
    LoadFailedView::hideFailedViewForView(view());
    Weak<ApplicantTeacherViewController> weak = weakSelf<ApplicantTeacherViewController>();
    APIClient::networkFindTeacherTeacherListWithOrderNumber(
        Json(orderNumber_), Json(numbers),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            // The screen may be gone by the time the reply arrives; the handler then does nothing.
            auto me = weak.lock();
            if (!me) return;
            UIScrollView_PullToRefresh::pullToRefreshView(me->tableView)->stopAnimating();
            // A missing reply or a code other than 1 leaves the list, the status and the running
            // timer as they were, so the next tick tries again.
            if (!response || response->code != 1) return;
            const Json& r = response->result;
            me->addTeacherList(FindTeacherBaseInfoModel::initWithNSArrayDic(jsonArray(r, "teacher_list")));
            me->moreList = FindTeacherBaseInfoModel::initWithNSArrayDic(jsonArray(r, "more_teacher_list"));
            // Clamped before the cast: -1 would turn into a huge unsigned number and be read as
            // finished, while now it counts as 0.
            me->status = static_cast<unsigned long>(std::max(0L, jsonLong(r, "status")));
            me->title = jsonText(r, "seek_head");
            me->content = jsonText(r, "seek_content");
            // The server gives milliseconds and the timer takes seconds: 5000 becomes 5.
            me->applyPolling(me->status, jsonDouble(r, "time") / 1000);
            // Runs for the first reply that offers more teachers. Once the user has pressed the
            // button, showRecommend keeps later polls from bringing it back. The table gives up
            // the button's 44 points: in a view 667 high with the table at y 64, it becomes 559
            // high.
            if (jsonBool(r, "more_teacher") && me->bottomBtn->isHidden() && !me->showRecommend) {
                me->bottomBtn->setHidden(false);
                CGRect f = me->tableView->frame();
                f.size.height = me->view()->bounds().size.height - kBottomHeight - f.origin.y;
                me->tableView->setFrame(f);
            }
            me->handleDataToUpdateView();
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            UIScrollView_PullToRefresh::pullToRefreshView(me->tableView)->stopAnimating();
            // Removes an earlier failure view first, so that repeated errors while polling do not
            // stack them.
            LoadFailedView::hideFailedViewForView(me->view());
            if (auto failed = LoadFailedView::showFailedViewAddedTo(me->view(), me->view()->bounds()))
                failed->reloadBlock = [weak] {
                    if (auto again = weak.lock()) again->requestServer();
                };
        });
}

// Adds only teachers whose number is not in the list yet, at the end, so the rows keep their
// order: 1, 2 and a reply of 2, 3 give 1, 2, 3. A known teacher keeps the model first received.
// Two models without a number compare equal, so only the first of them is kept.
void ApplicantTeacherViewController::addTeacherList(const std::vector<Ref<FindTeacherBaseInfoModel>>& teachers) {
    for (const auto& t : teachers) {
        bool known = std::any_of(list.begin(), list.end(), [&](const auto& k) { return k->number == t->number; });
        if (!known) list.push_back(t);
    }
}

// Brings the timer in line with the latest reply. A finished order stops it, the same interval
// leaves it running, and a new positive interval replaces it.
void ApplicantTeacherViewController::applyPolling(unsigned long replyStatus, double seconds) {
    if (replyStatus != 0) return releaseTime();
    // A server asking for less than the floor would turn polling into a flood.
    if (seconds > 0) seconds = std::max(seconds, Settings::shared()->number("findteacher.pollFloorSeconds", 1));
    // Restarting the timer on every reply would push the next tick back each time. The comparison
    // comes after the floor is applied: with a floor of 1, a server that keeps asking for 0.2 gets
    // 1, which equals the stored value.
    if (timeInterval != 0 && seconds == timeInterval) return;
    releaseTime();
    // An interval of 0 or less turns polling off, as the old timer has been released by now.
    if (seconds <= 0) return;
    timeInterval = seconds;
    // The common modes let polling go on while the user scrolls the table.
    timer = VXTimer::scheduledTimerWithTimeInterval(seconds, self(), &ApplicantTeacherViewController::requestServer,
                                                    NSRunLoopCommonModes);
}

// The interval must be cleared along with the timer. If it kept its value, applyPolling would take
// the same interval for a running timer and not start one.
void ApplicantTeacherViewController::releaseTime() {
    if (timer) timer->invalidate();
    timer = nullptr;
    timeInterval = 0;
}

// Starts no timer itself: the reply to the request does that through applyPolling.
void ApplicantTeacherViewController::checkPolling() {
    if (UserDefaultTool::shareInstance()->isAnonymous()) return releaseTime();
    requestServer();
}

// With teachers in the list, the waiting view goes and the header, the compare button and the
// table are updated. With none, the waiting view is shown, unless the user has chosen to see the
// recommended teachers, which it would cover.
void ApplicantTeacherViewController::handleDataToUpdateView() {
    if (!list.empty()) {
        WaitingResultView::hideRecordViewForView(view());
        // Three teachers read as "已推荐3名老师" while the status is 0 and as "共推荐3名老师" once it is done.
        tipLabel->setText(fill(status != 0 ? "共推荐%@名老师" : "已推荐%@名老师", std::to_string(list.size())));
        switchWaitingLableStatus();
        // A comparison needs at least two teachers.
        if (list.size() >= 2) {
            auto item = make<UIBarButtonItem>("比较老师", UIBarButtonItemStylePlain, self<ApplicantTeacherViewController>(),
                                              &ApplicantTeacherViewController::compareTecBtnAction);
            item->tintColor = vx_orange();
            addRightBarButtonItem(item);
        }
        tableView->reloadData();
    } else if (!showRecommend) {
        WaitingResultView::showWaitingResultForView(view(), uint64_t(status), title, content);
        // Keeps the button above the waiting view, so it can still be pressed while the list is
        // empty.
        view()->bringSubviewToFront(bottomBtn);
    }
}

void ApplicantTeacherViewController::stopDots() {
    if (waitingDotTimer) waitingDotTimer->invalidate();
    waitingDotTimer = nullptr;
}

// Called for each reply that leaves teachers in the list. The old dot timer is stopped before a
// new one starts, as two running at once would advance repeatCount at double speed. The new text
// appears with the first tick, half a second later.
void ApplicantTeacherViewController::switchWaitingLableStatus() {
    if (status != 0) {
        waitingDotLabel->setText("推荐完成");
        waitingDotLabel->textColor = vx_grey_500();
        stopDots();
        return;
    }
    stopDots();
    repeatCount = 0;
    waitingDotTimer = VXTimer::scheduledTimerWithTimeInterval(
        kDotInterval, self(), &ApplicantTeacherViewController::waitingDotTimerFired, NSDefaultRunLoopMode);
    waitingDotLabel->textColor = vx_orange();
}

void ApplicantTeacherViewController::waitingDotTimerFired() {
    ++repeatCount;
    // The remainder runs 1, 2, 3, 0, so the text shows one, two, three and then no dots.
    waitingDotLabel->setText("推荐中" + std::string(size_t(repeatCount % 4), '.'));
}

// Swaps the button for the second section: the flag lets numberOfSectionsInTableView return 2, the
// table takes back the button's height, and the reload shows the new rows. Nothing here clears the
// flag again, so the button stays away on this screen.
void ApplicantTeacherViewController::bottomBtnPressed() {
    WaitingResultView::hideRecordViewForView(view());
    showRecommend = true;
    bottomBtn->setHidden(true);
    CGRect f = tableView->frame();
    f.size.height = view()->bounds().size.height - f.origin.y;
    tableView->setFrame(f);
    tableView->reloadData();
}

void ApplicantTeacherViewController::compareTecBtnAction(const Ref<NSObject>&) { TeacherCompareView::showWithData(list); }

// Stops every visible row before starting the given one, so that two do not play at once. A null
// cell only stops them.
void ApplicantTeacherViewController::startPlayAudioWith(const Ref<ApplicantListTableViewCell>& cell, const Ref<AVAudioPlayer>&) {
    for (auto& visible : tableView->visibleCells())
        if (auto row = cast<ApplicantListTableViewCell>(visible)) row->stopPlayAudio();
    if (cell) cell->startPlayAudio();
}

void ApplicantTeacherViewController::openLink(const std::optional<std::string>& url) {
    // A missing or empty link is ignored.
    if (url && !url->empty()) VXSURLScheme::sendTotarget_handleWithUrl(self(), *url);
}

// Receives the taps of the rows by name; a name not listed here does nothing. The chat and call
// events carry their values in the dictionary, the two link events carry the teacher's model as
// the object.
void ApplicantTeacherViewController::routerEventWithName(const std::string& name, const VXRouterUserInfo& info) {
    auto nav = navigationController();
    if (name == kApplicantListTableViewCellImPressed) {
        auto chat = kChatViewController.make(jsonLong(info.dictionary, "number"), 0, 0);
        if (chat && nav) {
            chat->hidesBottomBarWhenPushed = true;
            nav->pushViewController(chat, true);
        }
    } else if (name == kApplicantListTableViewCellThreeSidePressed) {
        Weak<ApplicantTeacherViewController> weak = weakSelf<ApplicantTeacherViewController>();
        auto call = kThreeSideCallViewController.make(
            jsonOptString(info.dictionary, "name"), jsonOptString(info.dictionary, "avatar"),
            jsonOptString(info.dictionary, "number"), 0, false, [weak](const std::string& number) {
                // The call screen can report back after this one is gone, hence the weak
                // reference.
                auto me = weak.lock();
                if (!me) return;
                me->dismissViewControllerAnimated(true, nullptr);
                // The number comes back as text and the chat wants a long; text that cannot be
                // read as one becomes 0.
                auto chat = kChatViewController.make(jsonAsLong(Json(number)).value_or(0), 0, 0);
                if (chat && me->navigationController()) {
                    chat->hidesBottomBarWhenPushed = true;
                    me->navigationController()->pushViewController(chat, true);
                }
            });
        if (call) {
            call->modalTransitionStyle = UIModalTransitionStyleCrossDissolve;
            presentViewController(call, true, nullptr);
        }
    } else if (name == kApplicantListTableViewCellTeacherHomePressed) {
        if (auto m = cast<FindTeacherBaseInfoModel>(info.object)) openLink(m->detail_url);
    } else if (name == kApplicantListTableViewCellCoursePressed) {
        if (auto m = cast<FindTeacherBaseInfoModel>(info.object)) {
            // A trial value that is missing or unreadable counts as false and leads to the
            // teacher's detail page; only a true one opens the course.
            bool trial = m->trial && jsonAsBool(Json(*m->trial)).value_or(false);
            openLink(trial ? m->course_url : m->detail_url);
        }
    }
}

long ApplicantTeacherViewController::numberOfSectionsInTableView(const Ref<UITableView>&) {
    // The second section needs both the user's press and at least one further teacher, so its
    // header does not stand above nothing.
    return showRecommend && !moreList.empty() ? 2 : 1;
}

long ApplicantTeacherViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    return long(section == 0 ? list.size() : moreList.size());
}

Ref<UITableViewCell> ApplicantTeacherViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                     const NSIndexPath& p) {
    auto cell = cast<ApplicantListTableViewCell>(table->dequeueReusableCellWithIdentifier("Cell", p));
    if (!cell) cell = make<ApplicantListTableViewCell>(UITableViewCellStyleDefault, std::string("Cell"));
    const auto& rows = p.section == 0 ? list : moreList;
    // The flag marks the last row of the first section only: with three teachers it is true for
    // row 2. tableView_heightForRowAtIndexPath must work it out in the same way, or the height
    // would not fit what the cell draws.
    if (size_t(p.row) < rows.size()) cell->setModel(rows[size_t(p.row)], p.section == 0 && size_t(p.row) + 1 == list.size());
    // Set each time a cell is handed out, so a newly made one has it as well as a reused one.
    cell->delegate = weakSelf<ApplicantTeacherViewController>();
    return cell;
}

std::optional<CGFloat> ApplicantTeacherViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                         const NSIndexPath& p) {
    const auto& rows = p.section == 0 ? list : moreList;
    // A row beyond the list gets height 0 rather than a read past its end.
    if (size_t(p.row) >= rows.size()) return 0;
    return ApplicantListTableViewCell::getCellHeight(rows[size_t(p.row)], p.section == 0 && size_t(p.row) + 1 == list.size());
}

std::optional<CGFloat> ApplicantTeacherViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) {
    // 0.1 stands in for no header: in a grouped UIKit table a height of 0 falls back to the
    // default spacing.
    if (section == 0) return list.empty() ? 0.1 : 34;
    return 34;
}

std::optional<CGFloat> ApplicantTeacherViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long) {
    return 0.1;
}

Ref<UIView> ApplicantTeacherViewController::tableView_viewForHeaderInSection(const Ref<UITableView>&, long section) {
    // No view goes with the 0.1 height above; both tests on the list have to agree.
    if (section == 0) return list.empty() ? nullptr : headView;
    auto label = make<UILabel>(CGRect{{0, 0}, {view()->bounds().size.width, 34}});
    label->setText("               如下为系统自动为您推荐的老师");
    label->setText("如下为系统自动为您推荐的老师");
    label->setFont(UIFont::systemFontOfSize(13));
    label->textColor = vx_grey_500();
    return label;
}
