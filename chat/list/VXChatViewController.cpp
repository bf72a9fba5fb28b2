/*
 * Keeps messageList, a flat list of message rows and time rows, and mirrors it in a table. History
 * pages, live messages and the user's own outgoing ones enter through addNewMessages, which
 * decides where time rows go; delivery and profile callbacks redraw rows already there. Pulling
 * the head view asks for an older page, and the answer comes back through
 * didLoadMessages_conversation_hasMore. messageList has to change first and the table be told
 * after, because the table reads its rows from it. Appearing and activation open the chat in
 * VXIMManager; disappearing, backgrounding and destruction stop it.
 */
#include "chat/list/VXChatViewController.h"

#include <algorithm>
#include <cmath>

#include "chat/audio/VXChatAudioPlayerHelper.h"
#include "chat/cells/VXChatCellFactory.h"
#include "chat/cells/VXChatTimeCell.h"
#include "chat/model/IMMessage+ViewModel.h"
#include "chat/model/VXChatRouterEvents.h"
#include "chat/notice/IMToast.h"
#include "im/core/Service/IMEnvironment.h"
#include "foundation/common/UIColor+Util.h"
#include "im/core/Service/VXIMManager.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/time/NSCalendar.h"
#include "platform/foundation/time/NSDateFormatter.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/views/UIView+FrameObserving.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/categories/UIScrollView+Extension.h"
#include "ui/base/hud/HUDView.h"

namespace {
// Minute within the hour, 0 to 59, in the user's current calendar, so the five-minute steps of
// needsTimeRow follow the clock and not the elapsed time.
long minuteOfHour(long seconds) {
    return NSCalendar::currentCalendar()->component(NSCalendarUnitMinute, NSDate(static_cast<double>(seconds)));
}
}  // namespace

VXChatViewController::~VXChatViewController() {
    VXIMManager::shareInstance()->stopChat();
    auto center = NSNotificationCenter::defaultCenter();
    // The notification center holds a block observer until its token is handed back. Both tokens
    // are null when viewDidLoad never ran.
    if (backgroundObserver_) center->removeObserver(backgroundObserver_.get());
    if (activeObserver_) center->removeObserver(activeObserver_.get());
}

// Registers with the sender before the view exists, unlike the IM callbacks in viewDidLoad.
// willSendMessage can therefore add rows with no table yet; the insertion and scrolling code
// checks for that.
void VXChatViewController::didInit() {
    UIViewController::didInit();
    VXSendMessageHelper::sharedInstance()->addDelegate(self<VXChatViewController>());
}

// --- rows and time rows

bool VXChatViewController::needsTimeRow(const Ref<IMMessage>& anchor, const Ref<IMMessage>& message) {
    // With a message missing on either side there is nothing to measure from, so a time row is
    // due.
    if (!anchor || !message) return true;
    if (message->createAt - anchor->createAt > kTimeRowGap) return true;
    // Within the 300 seconds a time row is still due when the clock enters a later five-minute
    // step: 10:04:50 to 10:05:10 is only 20 seconds, but 4 / 5 is 0 and 5 / 5 is 1. From 10:01 to
    // 10:04 both give 0 and no row is added.
    return minuteOfHour(message->createAt) / 5 > minuteOfHour(anchor->createAt) / 5;
}

// Chooses the pattern by day (today, yesterday, older), then the part of the day by seconds since
// that day's start, with limits at 6, 12 and 18 o'clock. Yesterday 13:30 lies at -37800 from
// today's start and at 48600 from yesterday's, which is below 64800, so the result is "昨天
// 下午13:30".
std::string VXChatViewController::customformattedTime(const NSDate& date) {
    auto calendar = NSCalendar::currentCalendar();
    const NSDate today = calendar->startOfDayForDate(NSDate::date());
    // The date formatter fills in only the Latin pattern letters and copies the Chinese characters
    // as they are.
    auto band = [](double t) {
        if (t < 21600) return "凌晨HH:mm";
        if (t < 43200) return "上午HH:mm";
        if (t < 64800) return "下午HH:mm";
        return "晚上HH:mm";
    };
    std::string pattern;
    double t = date.timeIntervalSince1970() - today.timeIntervalSince1970();
    if (t >= 0) {
        pattern = band(t);
    } else {
        // Stepping back through the calendar finds the real start of yesterday even when a clock
        // change makes that day 23 or 25 hours long; the fixed 86400 seconds serve only if the
        // calendar gives no date.
        const NSDate yesterday =
            calendar->dateByAddingUnit(NSCalendarUnitDay, -1, today).value_or(NSDate(today.timeIntervalSince1970() - 86400));
        t = date.timeIntervalSince1970() - yesterday.timeIntervalSince1970();
        if (t >= 0) {
            pattern = std::string("昨天 ") + band(t);
        } else {
            t = date.timeIntervalSince1970() - calendar->startOfDayForDate(date).timeIntervalSince1970();
            pattern = std::string("MM月dd日 ") + band(t);
        }
    }
    auto formatter = make<NSDateFormatter>();
    formatter->setDateFormat(pattern);
    return formatter->stringFromDate(date);
}

// Builds the new rows first, then puts them into the list and the table in one go. Messages at
// 10:00, 10:01 and 10:06 put into an empty list give time, message, message, time, message, so the
// result is 5. No element may be null, since createAt is read from each.
long VXChatViewController::addNewMessages(const std::vector<Ref<IMMessage>>& messages, bool isForward) {
    if (messages.empty()) return 0;
    std::vector<Row> rows;
    Ref<IMMessage> anchor;
    size_t i = 0;
    // An append carries on from the last message shown, so one that follows closely gets no time
    // row. A page put in front, or the first rows of an empty list, open with a time row of their
    // own.
    if (!isForward && !messageList.empty() && messageList.back().message) {
        anchor = messageList.back().message;
    } else {
        rows.push_back({nullptr, customformattedTime(NSDate(static_cast<double>(messages[0]->createAt)))});
        rows.push_back({messages[0], {}});
        anchor = messages[0];
        i = 1;
    }
    for (; i < messages.size(); ++i) {
        const auto& m = messages[i];
        if (needsTimeRow(anchor, m)) {
            rows.push_back({nullptr, customformattedTime(NSDate(static_cast<double>(m->createAt)))});
            // The anchor moves only when a time row is added. The gap is thus not measured from
            // the previous message, and a steady run of messages a minute apart still gets time
            // rows.
            anchor = m;
        }
        rows.push_back({m, {}});
    }
    const long added = static_cast<long>(rows.size());
    if (isForward) {
        messageList.insert(messageList.begin(), rows.begin(), rows.end());
        // Every existing row shifts down, so the whole table is read again; the caller restores
        // the scroll position from the returned count.
        if (tableView) tableView->reloadData();
    } else {
        const bool wasEmpty = messageList.empty();
        const long start = static_cast<long>(messageList.size());
        messageList.insert(messageList.end(), rows.begin(), rows.end());
        if (tableView) {
            // didLoadMessages_conversation_hasMore can empty the list without telling the table.
            // Inserting would then clash with the row count the table remembers, while a reload
            // reads it afresh.
            if (wasEmpty) {
                tableView->reloadData();
            } else {
                std::vector<NSIndexPath> paths;
                // The table checks that its old row count plus the insertions equals what the data
                // source now reports, so the list has grown already. Two rows added to ten get the
                // paths 10 and 11.
                for (long r = start; r < start + added; ++r) paths.push_back(NSIndexPath::indexPathForRow(r, 0));
                tableView->beginUpdates();
                tableView->insertRowsAtIndexPaths(paths, UITableViewRowAnimationNone);
                tableView->endUpdates();
            }
        }
    }
    return added;
}

// --- conversation

Ref<Conversation> VXChatViewController::conversation() {
    // Kept once found. A lookup that finds nothing leaves it null, so the next call tries again
    // and can pick up a conversation that came into being later.
    if (conversation_ || !chatInfo) return conversation_;
    auto im = VXIMManager::shareInstance();
    conversation_ = chatInfo->chat_t == 1 ? im->getConversationGroupId(chatInfo->getToId())
                                          : im->getConversationUserId(chatInfo->getToId(), chatInfo->getToRole());
    return conversation_;
}

bool VXChatViewController::belongsHere(const Ref<Conversation>& other) {
    // Compared by rowid because a callback may bring another object for the same conversation.
    // With either side missing the answer is no.
    auto mine = conversation();
    return mine && other && mine->rowid == other->rowid;
}

// --- life cycle

void VXChatViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor_Util::colorWithHexString("#f2f4f5"));
    // The callbacks hold the controller weakly, so being registered does not keep it alive.
    Weak<VXChatViewController> weak = weakSelf<VXChatViewController>();
    UIView_FrameObserving::observeFrame(view(), self<NSObject>(), [weak](CGRect) {
        if (auto me = weak.lock()) me->updateSubViewFrame();
    });
    auto center = NSNotificationCenter::defaultCenter();
    backgroundObserver_ = center->addObserverForName(UIApplicationDidEnterBackgroundNotification, nullptr, nullptr,
                                                     [](const NSNotification&) { VXIMManager::shareInstance()->stopChat(); });
    activeObserver_ =
        center->addObserverForName(UIApplicationDidBecomeActiveNotification, nullptr, nullptr, [weak](const NSNotification&) {
            if (auto me = weak.lock()) me->markChatOpen();
        });
    auto im = VXIMManager::shareInstance();
    auto me = self<VXChatViewController>();
    im->addReceiveNewMessageDelegate(me);
    im->addDeliveryMessageDelegate(me);
    if (chatInfo && chatInfo->getContactType() == 1001) {
        im->addGroupProfileChangedDelegate(std::static_pointer_cast<IMGroupProfileChangedDelegate>(me));
        im->addNewGroupNoticeDelegate(std::static_pointer_cast<IMNewGRoupNoticeDelegate>(me));
    }
    im->addUserInfoChangedDelegate(me);

    tableView = make<UITableView>(view()->bounds(), UITableViewStylePlain);
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->accessibilityIdentifier = "chat.list";
    tableView->setDataSource(me);
    tableView->setDelegate(me);
    inputController = make<VXChatInputBarViewController>(chatInfo);
    inputController->delegate = std::static_pointer_cast<VXChatInputProtocol>(me);
    view()->addSubview(tableView);
    view()->addSubview(inputController->view());
    addChildViewController(inputController);
    // Gives the table its width before the head view is sized from it. Frame callbacks that come
    // before both the table and the input bar exist return without doing anything.
    updateSubViewFrame();
    chatHeadView = make<VXChatLoadMoreHeadView>(CGRect{0, 0, tableView->frame().size.width, VXChatLoadMoreHeadView::kHeight});
    chatHeadView->delegate = std::static_pointer_cast<VXChatLoadMoreHeadViewDelegate>(me);
    tableView->addSubview(chatHeadView);

    // The first page is requested last, when the table and head view that take the answer are in
    // place.
    if (chatInfo) {
        if (chatInfo->chat_t != 0) im->loadMessageFromMinMsgId("", chatInfo->chatToGroup);
        else im->loadMessageFromMinMsgId("", chatInfo->chatToUser);
    }
}

// Names this chat to the manager as the open one and clears its unread count. It has to run again
// on activation, since going to the background called stopChat.
void VXChatViewController::markChatOpen() {
    if (!chatInfo) return;
    auto im = VXIMManager::shareInstance();
    if (chatInfo->chat_t == 1) im->startChatToGroup(chatInfo->getToId());
    else im->startChatToUserId(chatInfo->getToId(), chatInfo->getToRole());
    if (auto c = conversation()) c->resetUnReadNum();
}

void VXChatViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    markChatOpen();
    VXIMManager::shareInstance()->addLoadMoreMessagesDelegate(self<VXChatViewController>());
    if (inputController) inputController->viewWillAppear(animated);
}

void VXChatViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    // Set before the call, because showGroupNewNotice returns at once while this is false.
    ifForeground = true;
    showGroupNewNotice();
}

// --- group notice

std::string VXChatViewController::groupNoticeKey() const {
    // One key per user, role and group: user 7 with role 2 in group 42 gives
    // "UserId_7_userRole_2_NewGroupNotice_42". A missing owner or group counts as 0. Whatever
    // stores the notice has to build the same key.
    auto owner = IMEnvironment::shareInstance()->owner();
    const long groupId = chatInfo && chatInfo->chatToGroup ? chatInfo->chatToGroup->groupId : 0;
    return "UserId_" + std::to_string(owner ? owner->userId : 0) + "_userRole_" + std::to_string(owner ? owner->userRole : 0) +
           "_NewGroupNotice_" + std::to_string(groupId);
}

namespace {
// The stored notice as a dictionary; nothing for a missing or unreadable value.
std::optional<Json> storedNotice(const std::string& key) {
    auto text = NSUserDefaults::standardUserDefaults()->stringForKey(key);
    if (!text) return std::nullopt;
    // With exceptions turned off, bad text parses to a discarded value, which fails the object
    // check just as an array or a plain string does.
    Json notice = Json::parse(*text, nullptr, false);
    if (!notice.is_object()) return std::nullopt;
    return notice;
}
std::string noticeText(const Json& notice, const char* key) {
    auto it = notice.find(key);
    return it != notice.end() && it->is_string() ? it->get<std::string>() : std::string();
}
// Works on its own copy and writes the whole notice back with only the flag changed, so the
// content stays available to showGroupNotice.
void markShown(Json notice, const std::string& key) {
    notice["ifAutoShow"] = "NO";
    auto defaults = NSUserDefaults::standardUserDefaults();
    defaults->setString(notice.dump(), key);
    defaults->synchronize();
}
}  // namespace

// Called on appearing and when a notice arrives. One that arrives while the list is not in front
// keeps its "YES" and is shown at the next viewDidAppear.
void VXChatViewController::showGroupNewNotice() {
    if (!ifForeground) return;
    const auto key = groupNoticeKey();
    auto notice = storedNotice(key);
    if (!notice || noticeText(*notice, "ifAutoShow") != "YES") return;
    // The flag is turned before the toast goes up, so a further call finds "NO" and does not show
    // the notice twice.
    markShown(*notice, key);
    IMToast::showThenHidden(noticeText(*notice, "content"), view(), kNoticeSeconds);
}

void VXChatViewController::showGroupNotice() {
    const auto key = groupNoticeKey();
    auto notice = storedNotice(key);
    if (!notice) {
        IMToast::showThenHidden("暂无公告", view(), kNoticeSeconds);
        return;
    }
    // Reading the notice on demand counts as having seen it, so it will not come up by itself
    // later.
    if (noticeText(*notice, "ifAutoShow") == "YES") markShown(*notice, key);
    IMToast::showThenHidden(noticeText(*notice, "content"), view(), kNoticeSeconds);
}

void VXChatViewController::didNewGroupNotice() { showGroupNewNotice(); }

void VXChatViewController::viewWillDisappear(bool animated) {
    UIViewController::viewWillDisappear(animated);
    VXIMManager::shareInstance()->stopChat();
    VXChatAudioPlayerHelper::sharedInstance()->stopPlayer();
    ifForeground = false;
    if (inputController) inputController->viewWillDisappear(animated);
}

// --- layout and scrolling

void VXChatViewController::updateSubViewFrame() {
    if (!tableView || !inputController) return;
    const CGRect bounds = view()->bounds();
    auto bar = inputController->view();
    // The bar keeps its own height at the bottom and the table gets the rest: with a view 600 high
    // and a bar of 50, the bar starts at 550 and the table is 550 high.
    CGRect frame = bar->frame();
    frame.origin.y = bounds.size.height - frame.size.height;
    frame.size.width = bounds.size.width;
    bar->setFrame(frame);
    tableView->setFrame({0, 0, bounds.size.width, bounds.size.height - frame.size.height});
}

// Height beyond the default becomes a bottom inset, and the table's frame stays as it is. A bar
// 216 above the default gives an inset of 216 and brings the last row into view; one 6 above gives
// the inset without scrolling.
void VXChatViewController::didChangeFrameToHeight(CGFloat height) {
    const CGFloat inset = std::ceil(static_cast<float>(height - VXChatInputBarViewController::defaultHeight()));
    UIScrollView_Extension::setContentInsetBottom(tableView, inset);
    UIEdgeInsets indicator = tableView->scrollIndicatorInsets();
    indicator.bottom = inset;
    tableView->setScrollIndicatorInsets(indicator);
    if (height > VXChatInputBarViewController::defaultHeight() + 10) scrollViewToBottom(false, false);
}

bool VXChatViewController::analyzeScrollViewShouldToBottom() {
    // A list that is being touched or is still moving is not pulled away from the user.
    if (!tableView || tableView->isDecelerating() || tableView->isDragging() || tableView->isTracking()) return false;
    // Measured from the top edge of the visible part to the end of the content. With a frame of
    // 500 and no inset the limit is 800: content of 2000 at offset 1300 leaves 700 and may scroll,
    // at offset 1000 it leaves 1000 and stays.
    const CGFloat remaining = tableView->contentSize().height - tableView->contentOffset().y;
    return remaining < 1.6 * (tableView->frame().size.height - tableView->contentInset().bottom);
}

void VXChatViewController::scrollViewToBottom(bool animated, bool needDelay) {
    Weak<VXChatViewController> weak = weakSelf<VXChatViewController>();
    // The last row is worked out when the step runs, so after the delay it includes rows added
    // meanwhile. The weak reference lets the screen go away during the wait.
    auto step = [weak, animated] {
        auto me = weak.lock();
        if (!me || !me->tableView || me->messageList.size() <= 1) return;
        me->tableView->scrollToRowAtIndexPath(NSIndexPath::indexPathForRow(static_cast<long>(me->messageList.size()) - 1, 0),
                                              UITableViewScrollPositionBottom, animated);
    };
    if (needDelay)
        dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(0.1 * NSEC_PER_SEC)), dispatch_get_main_queue(),
                       step);
    else step();
}

void VXChatViewController::keyBoardHidden() {
    if (inputController) inputController->endEditing(true);
}

void VXChatViewController::scrollViewWillBeginDragging(const Ref<UIScrollView>&) { keyBoardHidden(); }

// The controller is the table's delegate, so the head view learns of scrolling only by being told
// from here and from scrollViewDidEndDecelerating.
void VXChatViewController::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    if (chatHeadView) chatHeadView->scrollViewDidScroll(scrollView);
}

void VXChatViewController::scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) {
    if (chatHeadView) chatHeadView->scrollViewDidEndDecelerating(scrollView);
}

void VXChatViewController::vxChatLoadMoreHeadViewDidTriggerRefresh(const Ref<VXChatLoadMoreHeadView>&) { loadMoreMessages(); }

// --- history

void VXChatViewController::didPreLoadMessages_conversation(const std::vector<Ref<IMMessage>>& messages,
                                                           const Ref<Conversation>& c) {
    if (!belongsHere(c)) return;
    addNewMessages(messages, false);
    scrollViewToBottom(false, false);
    // These rows are provisional: the flag makes the next loaded page replace them instead of
    // going in front of them.
    hasPreparedMessages_ = true;
}

void VXChatViewController::didLoadMessages_conversation_hasMore(const std::vector<Ref<IMMessage>>& messages,
                                                                const Ref<Conversation>& c, bool hasMore) {
    if (!belongsHere(c) || messages.empty()) return;
    if (hasPreparedMessages_) {
        // Emptying the list leads to the append branch below, where addNewMessages reloads the
        // table.
        messageList.clear();
        hasPreparedMessages_ = false;
    }
    if (!messageList.empty()) {
        // A message sent or received while the first page was on its way is shown already, and
        // the page read from the store holds it too: it stays where it is, shown once.
        std::vector<Ref<IMMessage>> older;
        for (const auto& m : messages) {
            // A rowid of 0 or less identifies nothing, so such a message is not compared and
            // counts as not yet shown.
            bool shown = m->rowid > 0 && std::any_of(messageList.begin(), messageList.end(), [&](const Row& row) {
                             return row.message && row.message->rowid == m->rowid;
                         });
            if (!shown) older.push_back(m);
        }
        if (!older.empty()) {
            // The number of rows put in front is also the new index of the row that used to be
            // first. After 5 added rows, scrolling row 5 to the top keeps the reader at the old
            // place.
            const long added = addNewMessages(older, true);
            if (isLoadMore)
                tableView->scrollToRowAtIndexPath(NSIndexPath::indexPathForRow(added, 0), UITableViewScrollPositionTop, false);
            else scrollViewToBottom(false, false);
        }
    } else {
        addNewMessages(messages, false);
        scrollViewToBottom(false, false);
    }
    if (chatHeadView) {
        chatHeadView->canLoadMore = hasMore;
        chatHeadView->vxChatLoadMoreHeadViewScrollViewDataSourceDidFinishedLoading(tableView);
    }
    autoSendTextMessage();
}

// Asks for the page before the oldest message shown, skipping the time row above it. isLoadMore
// tells the answer to hold the reading position instead of going to the bottom.
void VXChatViewController::loadMoreMessages() {
    for (const auto& row : messageList) {
        if (!row.message) continue;
        // Stops instead of trying the next row, because a newer message's id would ask from a
        // point inside what is already shown.
        if (row.message->msgId.empty()) break;
        isLoadMore = true;
        auto im = VXIMManager::shareInstance();
        if (chatInfo->chat_t != 0) im->loadMessageFromMinMsgId(row.message->msgId, chatInfo->chatToGroup);
        else im->loadMessageFromMinMsgId(row.message->msgId, chatInfo->chatToUser);
        return;
    }
    // Nothing to ask for: no page will come to end the spinner, so it ends here.
    if (chatHeadView) chatHeadView->setState(VXChatLoadMoreHeadView::kStateIdle);
}

void VXChatViewController::autoSendTextMessage() {
    if (!textMessage || textMessage->empty()) return;
    auto text = *textMessage;
    // Cleared before sending: this method runs again after later pages, and the text must go out
    // once.
    textMessage.reset();
    VXSendMessageHelper::sendTextMessage(text, chatInfo);
}

// --- live traffic

void VXChatViewController::didReceiveNewMessages(const std::vector<Ref<IMMessage>>& messages) {
    for (const auto& m : messages) {
        auto mine = conversation();
        // The callback is not limited to this chat, so each message is matched by its
        // conversation's rowid.
        if (!m || !mine || m->conversationId != mine->rowid) continue;
        addNewMessages({m}, false);
        // Someone reading further up is left there; only a list already near its end follows the
        // new message.
        if (analyzeScrollViewShouldToBottom()) scrollViewToBottom(true, true);
    }
}

void VXChatViewController::willSendMessage(const Ref<IMMessage>& message) {
    if (!message || !chatInfo) return;
    bool here = false;
    // A person is matched by id and role together, a group by id alone. Other chat types leave the
    // list untouched.
    if (message->chat_t == IMChatTypeSingle)
        here = message->receiver == chatInfo->getToId() && message->receiverRole == chatInfo->getToRole();
    else if (message->chat_t == IMChatTypeGroup) here = message->receiver == chatInfo->getToId();
    if (!here) return;
    addNewMessages({message}, false);
    // The user's own message brings the list down without first asking how far up it is.
    scrollViewToBottom(true, true);
}

std::optional<long> VXChatViewController::rowOfMessage(const Ref<IMMessage>& message) const {
    // Matches the very same object, not an equal id. The message must not be null, since time rows
    // hold a null message and the first of them would match.
    for (size_t i = 0; i < messageList.size(); ++i)
        if (messageList[i].message == message) return static_cast<long>(i);
    return std::nullopt;
}

void VXChatViewController::reloadWithMessageForDeviveredChange(const Ref<IMMessage>& message) {
    auto row = rowOfMessage(message);
    if (!row || !tableView) return;
    const auto path = NSIndexPath::indexPathForRow(*row, 0);
    // Reloading makes the table ask for the row's height again as well as its content. Other
    // changes are drawn into the existing cell.
    if (message->msg_t == IMMessageTypeCard && message->status == 2) {
        tableView->reloadRowsAtIndexPaths({path}, UITableViewRowAnimationNone);
        return;
    }
    // A row off screen has no cell, so the cast yields null and nothing is drawn. It gets the
    // current state when tableView_cellForRowAtIndexPath next sets it up.
    auto cell = tableView->cellForRowAtIndexPath(path);
    if (auto chatCell = std::dynamic_pointer_cast<VXChatViewCellProtocol>(cell)) chatCell->setCellInfo(message, path);
}

void VXChatViewController::willDeliveryMessage(const Ref<IMMessage>& message) { reloadWithMessageForDeviveredChange(message); }

void VXChatViewController::didDeliveredMessage_errorCode_error(const Ref<IMMessage>& message, long code,
                                                               const std::optional<std::string>& error) {
    if (code != 0 && error && !error->empty()) HUDView::showMessage(*error, nullptr, false, 2.0);
    reloadWithMessageForDeviveredChange(message);
    auto row = rowOfMessage(message);
    // A card just delivered as the last row may have changed height in the reload above, so the
    // list goes down to keep its end in view, provided it was already near the bottom.
    if (row && analyzeScrollViewShouldToBottom() && message->msg_t == IMMessageTypeCard &&
        *row == static_cast<long>(messageList.size()) - 1 && code == 0 && IMMessage_ViewModel::isMySend(message))
        scrollViewToBottom(true, false);
    // This second notice needs the message to be in this list, and codes 510007 and 510008 are
    // left out of it.
    if (row && code != 0 && code != 510007 && code != 510008 && error) HUDView::imShowError(*error);
}

void VXChatViewController::didGroupProfileChanged(const Ref<Group>& group) {
    // The stored record comes back anew after a change: the same group is the same id.
    auto target = chatInfo ? chatInfo->chatToGroup : nullptr;
    if (tableView && group && target && group->groupId == target->groupId) tableView->reloadData();
}

// Id and role must both match, as in willSendMessage; the same id under another role is a
// different user here.
void VXChatViewController::didUserInfoChanged(const Ref<User>& user) {
    auto target = chatInfo ? chatInfo->chatToUser : nullptr;
    if (tableView && user && target && user->userId == target->userId && user->userRole == target->userRole)
        tableView->reloadData();
}

void VXChatViewController::forbidButtonAction(const Ref<NSObject>& sender) {
    if (forbidActionBlock) forbidActionBlock(sender);
}

// --- cell events

void VXChatViewController::resend(const Ref<IMMessage>& message) {
    VXIMManager::shareInstance()->retryMessage(message);
    // Looked up after the retry, so the index fits the list as it stands then. A message that is
    // missing or already last needs no move.
    auto row = rowOfMessage(message);
    const long last = static_cast<long>(messageList.size()) - 1;
    if (!row || *row == last) return;
    // Copied before the erase, which would otherwise destroy the row still to be appended.
    Row moved = messageList[*row];
    messageList.erase(messageList.begin() + *row);
    messageList.push_back(moved);
    tableView->beginUpdates();
    // The source index counts before the move and the target after it. With 6 rows and the message
    // at 2, erasing and appending leave it at 5, so the table moves 2 to 5.
    tableView->moveRowAtIndexPath(NSIndexPath::indexPathForRow(*row, 0), NSIndexPath::indexPathForRow(last, 0));
    tableView->endUpdates();
    scrollViewToBottom(true, false);
}

// --- table

long VXChatViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(messageList.size());
}

Ref<UITableViewCell> VXChatViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                           const NSIndexPath& indexPath) {
    // A path outside the list gets a blank cell, because the table must be given one and the
    // lookup below does no range check.
    if (indexPath.row < 0 || indexPath.row >= static_cast<long>(messageList.size())) return make<UITableViewCell>();
    const Row& row = messageList[static_cast<size_t>(indexPath.row)];
    if (row.isTime()) {
        auto cell =
            std::dynamic_pointer_cast<VXChatTimeCell>(table->dequeueReusableCellWithIdentifier(VXChatTimeCell::kIdentifier));
        if (!cell) cell = make<VXChatTimeCell>(UITableViewCellStyleDefault, VXChatTimeCell::kIdentifier);
        cell->updateTime(row.time);
        return cell;
    }
    auto factory = VXChatCellFactory::sharedInstance();
    auto cell = table->dequeueReusableCellWithIdentifier(factory->cellIdentifierWithMessageType(row.message->msg_t));
    if (!cell) {
        cell = factory->cellWithMessageType(row.message->msg_t);
        if (!cell) return make<UITableViewCell>();
        // Needed only for a new cell, since a reused one keeps its selection style.
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
    }
    // Runs for new and reused cells alike; without it a reused cell would go on showing its
    // previous message.
    if (auto chatCell = std::dynamic_pointer_cast<VXChatViewCellProtocol>(cell)) chatCell->setCellInfo(row.message, indexPath);
    return cell;
}

std::optional<CGFloat> VXChatViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                               const NSIndexPath& indexPath) {
    // Makes the same split between time and message rows as the cell method, so height and cell
    // agree. A path outside the list takes no space.
    if (indexPath.row < 0 || indexPath.row >= static_cast<long>(messageList.size())) return 0;
    const Row& row = messageList[static_cast<size_t>(indexPath.row)];
    if (row.isTime()) return VXChatTimeCell::kRowHeight;
    return VXChatCellFactory::sharedInstance()->cellHeightWithMessage(row.message, indexPath);
}

void VXChatViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, true);
}
