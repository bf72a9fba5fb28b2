/*
 * Lists the study records in two age groups and lets the user open, swipe away or bulk-delete
 * them. Rows are read from the local store of VideoPlayHistoryManager; a cloud fetch ends by
 * reading that store again. setDataArray derives the two sections from dataArray_, and the three
 * lists share the same record pointers, as does selectSet, which holds the ticked records. Loading
 * local data also clears the selection, ends edit mode and tells the delegate, so a load in the
 * middle of editing cancels it.
 */
#include "video/myvideos/VXPlayHistoryViewController.h"

#include <algorithm>

#include "app/Base/AppNotifications.h"
#include "app/Base/UserDefaultTool.h"
#include "foundation/statistics/VXLogStat.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/time/NSCalendar.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "video/cache/VXCacheNotifications.h"
#include "video/course/VideoCourseViewController.h"
#include "video/course/views/VXVideoStateViews.h"

namespace {
constexpr double kWeekSeconds = 7 * 24 * 3600;
constexpr double kHistoryToastSeconds = 1;

CGFloat historyScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

Ref<UIView> historyBand(const std::string& text) {
    CGFloat w = historyScreenWidth();
    auto band = make<UIView>(CGRectMake(0, 0, w, 30));
    band->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    auto label = make<UILabel>(CGRectMake(10, 0, w - 10, 30));
    label->setFont(UIFont::systemFontOfSize(13));
    label->textColor = UIColor_VXCommon::vx_grey_500();
    label->setBackgroundColor(UIColor::clearColor());
    label->setText(text);
    // The wording itself selects centring, so this text and the one viewDidLoad passes for the
    // table footer have to be changed together.
    if (text == "没有更多记录啦") label->textAlignment = NSTextAlignmentCenter;
    band->addSubview(label);
    return band;
}
}  // namespace

// Splits the records by age and keeps their order within each group. Records are dereferenced
// unchecked, so the list must not contain null.
PlayHistorySections playHistorySections(const std::vector<Ref<VideoPlayHistoryModel>>& records, double now) {
    // The coming local midnight: a record's age counts from there.
    auto calendar = NSCalendar::calendarWithIdentifier(NSCalendarIdentifierGregorian);
    auto today = calendar->components(NSCalendarUnitYear | NSCalendarUnitMonth | NSCalendarUnitDay,
                                      NSDate::dateWithTimeIntervalSince1970(now));
    // The calendar normalises the overflow, so 32 January becomes 1 February.
    today.day += 1;
    today.hour = 0, today.minute = 0, today.second = 0;
    double boundary =
        calendar->dateFromComponents(today).value_or(NSDate::dateWithTimeIntervalSince1970(now)).timeIntervalSince1970();
    PlayHistorySections out;
    for (auto& record : records) {
        // update_time is compared as seconds since 1970. With now at Wednesday 15:00 the boundary
        // is Thursday 00:00: a record from the Thursday before at 00:00 is exactly seven days old
        // and still falls in the week, one from a second earlier does not. An absent or unreadable
        // time counts as 0 and lands in the early group.
        double written = record->update_time ? double(jsonAsLong(Json(*record->update_time)).value_or(0)) : 0;
        (boundary - written <= kWeekSeconds ? out.week : out.early).push_back(record);
    }
    return out;
}

// --- the login banner

void VXPlayHistoryLoginView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor_VXCommon::vx_blue_200());
    label = make<UILabel>();
    label->setText("登录后可以多个设备同步学习记录哦");
    label->textColor = UIColor::whiteColor();
    label->setFont(UIFont::systemFontOfSize(13));
    label->setBackgroundColor(UIColor::clearColor());
    addSubview(label);
    loginButton = UIButton::buttonWithType(UIButtonTypeCustom);
    loginButton->setTitle("登录", UIControlStateNormal);
    loginButton->setTitleColor(UIColor_VXCommon::vx_grey_500(), UIControlStateNormal);
    loginButton->setBackgroundColor(UIColor::whiteColor());
    loginButton->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    loginButton->addTarget(self<VXPlayHistoryLoginView>(), &VXPlayHistoryLoginView::loginAction, UIControlEventTouchUpInside);
    addSubview(loginButton);
}

void VXPlayHistoryLoginView::layoutSubviews() {
    UIView::layoutSubviews();
    CGSize size = bounds().size;
    loginButton->setFrame(CGRectMake(size.width - 15 - 68, (size.height - 27) / 2, 68, 27));
    // At 375 points the label runs from 15 to 282 and the button starts at 292, a gap of 10. The
    // clamp keeps the width from going negative while the banner is still narrow or unsized.
    label->setFrame(CGRectMake(15, 0, std::max<CGFloat>(0, size.width - 15 - 68 - 25), size.height));
}

// --- the page

VXPlayHistoryViewController::~VXPlayHistoryViewController() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void VXPlayHistoryViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto me = self<VXPlayHistoryViewController>();
    tableView = make<UITableView>(CGRectZero, UITableViewStylePlain);
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(me));
    view()->addSubview(tableView);
    deleteView = make<VXPlayHistoryDeleteView>();
    deleteView->type = 0;
    deleteView->delegate = std::static_pointer_cast<VXPlayHistoryDeleteViewDelegate>(me);
    deleteView->setSelectedCount(0);
    view()->addSubview(deleteView);
    // The band has to exist before updateUI runs below, since that installs it as the table
    // footer.
    tableFooterView = historyBand("没有更多记录啦");
    isEdit_ = false;
    hasLoadServerData = false;
    updateUI();
    auto center = NSNotificationCenter::defaultCenter();
    center->addObserver(me, &VXPlayHistoryViewController::loggedIn, kAppLoginInNotification);
    // The rows observe the same two notifications for their marks; the page observes them to keep
    // selectSet and the count in the bar in step.
    center->addObserver(me, &VXPlayHistoryViewController::selectAll, kVXPlayHistoryDeleteViewSelectAllNotification);
    center->addObserver(me, &VXPlayHistoryViewController::unSelectAll, kVXPlayHistoryDeleteViewUnSelectAllNotificaiton);
}

void VXPlayHistoryViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    // A record the player wrote meanwhile shows at once.
    loadLocalData();
}

void VXPlayHistoryViewController::viewDidDisappear(bool animated) {
    UIViewController::viewDidDisappear(animated);
    // The delegate is not told here; it hears of the change at the next appearance, when
    // loadLocalData runs.
    setIsEdit(false);
}

void VXPlayHistoryViewController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    updateUI();
}

// Places the banner, table and delete bar from the view's size, the sign-in state and edit mode.
// It may be called repeatedly: the banner is created once and afterwards just gets a new frame.
void VXPlayHistoryViewController::updateUI() {
    // Asking for view() would load the view, so a call made before that must stop here.
    if (!isViewLoaded()) return;
    CGSize size = view()->bounds().size;
    CGFloat top = 0;
    if (UserDefaultTool::shareInstance()->isAnonymous()) {
        if (!headerLoginView) {
            headerLoginView = make<VXPlayHistoryLoginView>();
            // The page owns the banner and the banner owns this closure, so a strong capture would
            // keep the page alive in a cycle.
            Weak<VXPlayHistoryViewController> weak = self<VXPlayHistoryViewController>();
            headerLoginView->loginCallback = [weak] {
                if (auto me = weak.lock()) me->login();
            };
            view()->addSubview(headerLoginView);
        }
        headerLoginView->setFrame(CGRectMake(0, 0, size.width, VXPlayHistoryLoginView::viewHeight()));
        top = VXPlayHistoryLoginView::viewHeight();
    }
    CGFloat bar = isEdit_ ? kDeleteBarHeight : 0;
    tableView->setFrame(CGRectMake(0, top, size.width, std::max<CGFloat>(0, size.height - top - bar)));
    // Outside edit mode the bar sits directly below the lower edge, out of sight, and the table
    // takes its space.
    deleteView->setFrame(CGRectMake(0, isEdit_ ? size.height - kDeleteBarHeight : size.height, size.width, kDeleteBarHeight));
    // While editing, an empty view stands in for the closing band. The comparison spares the table
    // a footer change when the band is already installed.
    auto footer = isEdit_ ? make<UIView>() : tableFooterView;
    if (tableView->tableFooterView() != footer) tableView->setTableFooterView(footer);
}

// Anonymous users get the local records. Signed-in users trigger the cloud fetch until one has
// succeeded; a failed one leaves the flag false, so the next call tries again.
void VXPlayHistoryViewController::shoudLoadData() {
    if (UserDefaultTool::shareInstance()->isAnonymous()) return loadLocalData();
    if (!hasLoadServerData) loadServerData();
}

void VXPlayHistoryViewController::setDataArray(std::vector<Ref<VideoPlayHistoryModel>> records) {
    dataArray_ = std::move(records);
    // Ages are measured at load time, so a record moves from one group to the other at a later
    // load and not while the page stands open.
    sections_ = playHistorySections(dataArray_, NSDate::date().timeIntervalSince1970());
}

// Maps a table section to its list. With both groups filled, section 0 is the week and section 1
// the early records; with an empty week, section 0 is already the early list. The table methods go
// through this mapping, so headers, rows and taps agree.
const std::vector<Ref<VideoPlayHistoryModel>>& VXPlayHistoryViewController::getCurrentArrayWithSection(long section) const {
    if (section == 0 && !sections_.week.empty()) return sections_.week;
    return sections_.early;
}

void VXPlayHistoryViewController::loadLocalData() {
    if (!isViewLoaded()) return;
    setDataArray(VideoPlayHistoryManager::shareInstance()->getLocalVideoPlayHistory());
    if (dataArray_.empty()) {
        Weak<VXPlayHistoryViewController> weak = self<VXPlayHistoryViewController>();
        VXVideosClassNoDataView::showNoDataInView(
            view(),
            [weak] {
                if (auto me = weak.lock()) VXSURLScheme::sendTotarget_handleWithUrl(me, "diziruzeziv://o.c?a=video");
            },
            "你还没有学习记录，找找感兴趣的视频课吧");
    } else {
        VXVideosClassNoDataView::hideNoDataInView(view());
    }
    // The set holds pointers from the previous load, which need not be in the new list.
    selectSet.clear();
    tableView->reloadData();
    // Edit mode ends before the delegate is told, so a delegate that asks the page about its state
    // gets the new one.
    setIsEdit(false);
    tellEditStateChange();
}

// Shows the local records first, so the page is filled while the cloud answers. The received list
// just decides whether the toast appears; the rows come from the local store, read a second time.
// A failure is silent and leaves the local rows standing.
void VXPlayHistoryViewController::loadServerData() {
    loadLocalData();
    Weak<VXPlayHistoryViewController> weak = self<VXPlayHistoryViewController>();
    VideoPlayHistoryManager::shareInstance()->getCloudVideoPlayHistorySuccess(
        [weak](const std::vector<Ref<VideoPlayHistoryModel>>& received) {
            auto me = weak.lock();
            if (!me) return;
            // Set for an empty answer too, so an account without records is not asked about again
            // by shoudLoadData.
            me->hasLoadServerData = true;
            bool any = !received.empty();
            // Views may be touched on the main thread only. The page is locked anew inside, as it
            // can go away before the block runs.
            dispatch_async(dispatch_get_main_queue(), [weak, any] {
                auto page = weak.lock();
                if (!page) return;
                page->loadLocalData();
                if (any) HUDView::showMessage("同步学习记录成功", page->view(), false, kHistoryToastSeconds);
            });
        },
        [](const std::string&) {});
}

// Switches edit mode and drops the selection in both directions. It does not tell the delegate;
// callers that need that call tellEditStateChange afterwards.
void VXPlayHistoryViewController::setIsEdit(bool edit) {
    isEdit_ = edit;
    if (!isViewLoaded()) return;
    updateUI();
    selectSet.clear();
    // Cells take their edit state in tableView_cellForRowAtIndexPath, so the rows have to be asked
    // for again.
    tableView->reloadData();
    if (!edit) {
        deleteView->setSelectedCount(0);
        deleteView->setIsSelectAll(false);
    }
}

void VXPlayHistoryViewController::tellEditStateChange() {
    if (auto d = delegate.lock()) d->VXPlayHistoryViewControllerEditStateChange(self<UIViewController>());
}

void VXPlayHistoryViewController::removeObjectFromArry(const Ref<VideoPlayHistoryModel>& record) {
    // The three lists must lose the record together, otherwise the row counts and the select-all
    // comparison would disagree. A record that is not in a list leaves that list as it was.
    for (auto* list : {&dataArray_, &sections_.week, &sections_.early})
        list->erase(std::remove(list->begin(), list->end(), record), list->end());
}

void VXPlayHistoryViewController::whetherRemoveAllModel() {
    // Equal sizes mean that the whole list is ticked, or that both are empty. After loadLocalData,
    // which clears the set, just the second case is left.
    if (selectSet.size() != dataArray_.size()) return;
    setIsEdit(false);
    tellEditStateChange();
}

// Asks before deleting; cancelling does nothing. The closure is queued on the main queue and so
// runs after the button's handler has returned. The alert holds a copy of it, which is why callers
// capture the page weakly.
void VXPlayHistoryViewController::showAlertViewWithConfirmCallback(std::function<void()> confirmed) {
    auto alert = UIAlertController::alertControllerWithTitle(std::string("确定要删除选中的学习记录么？"), std::nullopt,
                                                             UIAlertControllerStyleAlert);
    alert->addAction(UIAlertAction::actionWithTitle("取消", UIAlertActionStyleCancel, nullptr));
    alert->addAction(UIAlertAction::actionWithTitle(
        "确定", UIAlertActionStyleDestructive,
        [confirmed](const Ref<UIAlertAction>&) { dispatch_async(dispatch_get_main_queue(), confirmed); }));
    presentViewController(alert, true, nullptr);
}

void VXPlayHistoryViewController::showSuccessDeleteToast() {
    Weak<VXPlayHistoryViewController> weak = self<VXPlayHistoryViewController>();
    dispatch_async(dispatch_get_main_queue(), [weak] {
        if (auto me = weak.lock()) HUDView::showMessage("删除成功", me->view(), false, kHistoryToastSeconds);
    });
}

Ref<VideoPlayHistoryModel> VXPlayHistoryViewController::recordAt(const NSIndexPath& indexPath) const {
    const auto& list = getCurrentArrayWithSection(indexPath.section);
    // The sign is tested first, because -1 cast to size_t would become a huge number. Callers
    // treat null as nothing to do.
    if (indexPath.row < 0 || size_t(indexPath.row) >= list.size()) return nullptr;
    return list[size_t(indexPath.row)];
}

// --- table

long VXPlayHistoryViewController::numberOfSectionsInTableView(const Ref<UITableView>&) {
    // An empty group takes up no section: the result is 0, 1 or 2, which
    // getCurrentArrayWithSection relies on.
    return (sections_.week.empty() ? 0 : 1) + (sections_.early.empty() ? 0 : 1);
}

long VXPlayHistoryViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    return long(getCurrentArrayWithSection(section).size());
}

std::optional<CGFloat> VXPlayHistoryViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) {
    return getCurrentArrayWithSection(section).empty() ? 0 : kSectionHeaderHeight;
}

Ref<UIView> VXPlayHistoryViewController::tableView_viewForHeaderInSection(const Ref<UITableView>&, long section) {
    // With an empty week, section 0 holds the early records and gets their title.
    return historyBand(section == 0 && !sections_.week.empty() ? "一周内" : "更早之前");
}

Ref<UITableViewCell> VXPlayHistoryViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                  const NSIndexPath&) {
    auto cell =
        std::dynamic_pointer_cast<VXPlayHistoryCell>(table->dequeueReusableCellWithIdentifier("kVXPlayHistoryCellIdentifier"));
    if (!cell) cell = make<VXPlayHistoryCell>(UITableViewCellStyleDefault, "kVXPlayHistoryCellIdentifier");
    cell->delegate = std::static_pointer_cast<VXPlayHistoryCellDelegate>(self<VXPlayHistoryViewController>());
    cell->selectionStyle = isEdit_ ? UITableViewCellSelectionStyleNone : UITableViewCellSelectionStyleGray;
    // The edit flag is set here and the mark later in willDisplayCell; in the reverse order
    // setIsSelected would test a stale flag.
    cell->setIsEdit(isEdit_);
    return cell;
}

void VXPlayHistoryViewController::tableView_willDisplayCell_forRowAtIndexPath(const Ref<UITableView>&,
                                                                              const Ref<UITableViewCell>& cell,
                                                                              const NSIndexPath& indexPath) {
    auto row = std::dynamic_pointer_cast<VXPlayHistoryCell>(cell);
    auto record = recordAt(indexPath);
    if (!row || !record) return;
    // The mark comes from the set and not from the cell, so a row scrolled away and back, or
    // reused for another record, shows the right state.
    row->setIsSelected(selectSet.count(record) > 0);
    row->setModel(record);
}

void VXPlayHistoryViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, true);
    // In edit mode a tap on the row itself does nothing; the check button does the marking.
    if (isEdit_) return;
    auto record = recordAt(indexPath);
    auto nav = navigationController();
    if (!record || !nav) return;
    // A course page already on top, as after a quick second tap, keeps another from being pushed.
    if (std::dynamic_pointer_cast<VideoCourseViewController>(nav->topViewController())) return;
    if (auto page = kVideoCourseViewController.make(record->video_course_number.value_or("")))
        nav->pushViewController(page, true);
}

void VXPlayHistoryViewController::tableView_commitEditingStyle_forRowAtIndexPath(const Ref<UITableView>&,
                                                                                 UITableViewCellEditingStyle,
                                                                                 const NSIndexPath& indexPath) {
    // The record is captured instead of its path, because the list may be reloaded while the alert
    // is open and the path would then point to another row.
    auto record = recordAt(indexPath);
    if (!record) return;
    Weak<VXPlayHistoryViewController> weak = self<VXPlayHistoryViewController>();
    showAlertViewWithConfirmCallback([weak, record] {
        auto me = weak.lock();
        if (!me) return;
        // The record swiped, wherever it stands now.
        VideoPlayHistoryManager::shareInstance()->removeVideoPlayHistoryList({record->video_course_number.value_or("")});
        bool inWeek = std::find(me->sections_.week.begin(), me->sections_.week.end(), record) != me->sections_.week.end();
        // Section and row are worked out before the removal, since the table expects the old
        // positions. A record outside the week is in section 0 if there is no week group,
        // otherwise in section 1.
        long section = inWeek || me->sections_.week.empty() ? 0 : 1;
        const auto& list = inWeek ? me->sections_.week : me->sections_.early;
        long row = long(std::find(list.begin(), list.end(), record) - list.begin());
        // False when a reload has replaced the records meanwhile, so that this pointer is in
        // neither group.
        bool listed = size_t(row) < list.size();
        me->removeObjectFromArry(record);
        me->showSuccessDeleteToast();
        // list is a reference, so it already reflects the removal. If the group still has rows,
        // one row can be animated out. If it became empty, the number of sections changes as well,
        // which a row deletion alone does not cover, so everything is reloaded.
        if (listed && !list.empty()) {
            me->tableView->deleteRowsAtIndexPaths({NSIndexPath::indexPathForRow(row, section)}, UITableViewRowAnimationAutomatic);
        } else {
            me->whetherRemoveAllModel();
            me->loadLocalData();
        }
    });
}

// --- edit mode

void VXPlayHistoryViewController::VXPlayHistoryCell_isSelected(const Ref<VXPlayHistoryCell>& cell, bool selected) {
    if (!isEdit_) {
        selectSet.clear();
        return;
    }
    auto record = cell ? cell->model() : nullptr;
    // A cell can still carry a record from before a reload. Letting it into the set would upset
    // the size comparison with dataArray_ below.
    if (!record || std::find(dataArray_.begin(), dataArray_.end(), record) == dataArray_.end()) return;
    VXLogStat::event("PageMineMyVideoLesson_VideoRecordSKUClick", std::nullopt);
    AnalyticsSDK::shared()->event("PageMineMyVideoLesson_VideoRecordSKUClick");
    if (selected) selectSet.insert(record);
    else selectSet.erase(record);
    deleteView->setSelectedCount(int64_t(selectSet.size()));
    // With three records, the third tick turns the select-all state on and removing one turns it
    // off again.
    deleteView->setIsSelectAll(selectSet.size() == dataArray_.size());
}

void VXPlayHistoryViewController::selectAll(const NSNotification&) {
    if (!isEdit_) return;
    // Rows on screen mark themselves on the same notification; rows scrolled in later take their
    // mark from this set.
    selectSet = std::set<Ref<VideoPlayHistoryModel>>(dataArray_.begin(), dataArray_.end());
    deleteView->setSelectedCount(int64_t(selectSet.size()));
}

void VXPlayHistoryViewController::unSelectAll(const NSNotification&) {
    if (!isEdit_) return;
    selectSet.clear();
    deleteView->setSelectedCount(0);
}

void VXPlayHistoryViewController::VXPlayHistoryDeleteViewDelete(const Ref<VXPlayHistoryDeleteView>&) {
    Weak<VXPlayHistoryViewController> weak = self<VXPlayHistoryViewController>();
    showAlertViewWithConfirmCallback([weak] {
        auto me = weak.lock();
        if (!me) return;
        std::vector<std::string> numbers;
        // The numbers are collected first, because loadLocalData below clears selectSet.
        for (auto& record : me->selectSet) numbers.push_back(record->video_course_number.value_or(""));
        VideoPlayHistoryManager::shareInstance()->removeVideoPlayHistoryList(numbers);
        // Reads the store after the deletion, ends edit mode and tells the delegate, so the calls
        // that follow work on the new list.
        me->loadLocalData();
        me->whetherRemoveAllModel();
        me->updateUI();
        me->showSuccessDeleteToast();
    });
}

// --- sign-in

void VXPlayHistoryViewController::login() {
    auto login = kNewLoginViewController.makeAs<BaseViewController>();
    if (!login) return;
    auto nav = make<BaseNavigationController>(std::static_pointer_cast<UIViewController>(login));
    nav->setNavigationBarHidden(true, false);
    presentViewController(nav, true, nullptr);
}

void VXPlayHistoryViewController::loggedIn(const NSNotification&) {
    Weak<VXPlayHistoryViewController> weak = self<VXPlayHistoryViewController>();
    dispatch_async(dispatch_get_main_queue(), [weak] {
        auto me = weak.lock();
        if (!me) return;
        // The banner goes before updateUI runs, since updateUI creates and places it but does not
        // remove it.
        if (me->headerLoginView) me->headerLoginView->removeFromSuperview();
        me->headerLoginView.reset();
        me->updateUI();
        // Called directly and not through shoudLoadData, so a fetch that succeeded earlier does
        // not hold back the one for the account just signed in.
        me->loadServerData();
    });
}
