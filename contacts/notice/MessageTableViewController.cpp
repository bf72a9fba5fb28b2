/*
 * Shows the system secretary's notices page by page and opens the link of a tapped one. The cursor
 * eid picks the page: "0" asks for the first, a notice id for what follows it. Pull-down,
 * load-more, appearance and new messages in the secretary's conversation lead to a request, whose
 * reply replaces the list or extends it. While the page is visible, the secretary's chat is also
 * marked as the open one in the IM manager. Row heights are measured once with a hidden cell and
 * remembered by row.
 */
#include "contacts/notice/MessageTableViewController.h"

#include <set>

#include "app/Base/AppNotifications.h"
#include "app/Base/UserDefaultTool.h"
#include "im/core/Service/VXIMManager.h"
#include "network/api/APIClient+Contacts.h"
#include "network/core/Response.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/base/hud/ScreenLoadReply.h"

namespace {
struct NoticeIcon {
    const char* type;
    const char* image;
};
// The types are compared with the server's text as they stand, so they must not be translated or
// reworded.
constexpr NoticeIcon kNoticeIcons[] = {
    {"系统", "ic_system_s.png"}, {"订单", "ic_order_s.png"}, {"聊天", "ic_chat_s.png"}, {"课堂", "ic_course_s.png"},
    {"评价", "ic_review_s.png"}, {"支付", "ic_cash_s.png"},  {"提现", "ic_cash_s.png"}, {"广播", "ic_system_radio_n.png"},
};
constexpr const char* kNoticeDefaultIcon = "ic_system_s.png";
}  // namespace

MessageTableViewController::~MessageTableViewController() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

// The first exact match wins; an unknown or empty type gets the default icon.
std::string MessageTableViewController::setIcon(const std::string& extType) {
    for (const auto& icon : kNoticeIcons)
        if (extType == icon.type) return icon.image;
    return kNoticeDefaultIcon;
}

// Made on first use and then kept. While the manager has no secretary nothing is stored, so a
// later call tries again; callers must be ready for null.
Ref<VXChatInfo> MessageTableViewController::chatInfo() {
    if (!chatInfo_)
        if (auto secretary = VXIMManager::shareInstance()->getSystemSecretary()) chatInfo_ = make<VXChatInfo>(secretary);
    return chatInfo_;
}

// Needs the chat info for id and role, and likewise stores nothing until a conversation is found.
Ref<Conversation> MessageTableViewController::conversation() {
    if (!conversation_)
        if (auto info = chatInfo())
            conversation_ = VXIMManager::shareInstance()->getConversationUserId(info->getToId(), info->getToRole());
    return conversation_;
}

void MessageTableViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(std::string("系统通知"));
    const CGSize size = view()->bounds().size;
    tableView =
        make<UIRefreshTableView>(CGRect{0, kNavBarHeight, size.width, size.height - kNavBarHeight}, UITableViewStylePlain);
    tableView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->setTableFooterView(make<UIView>(CGRect{0, 0, size.width, 10}));
    tableView->setDataSource(weakSelf<MessageTableViewController>());
    tableView->setDelegate(self<MessageTableViewController>());
    tableView->setCanEnableRefresh(true);
    tableView->setCanEnableLoadMore(false);
    tableView->registerClass<MessageTableViewCell>(kCellIdentifier);
    view()->addSubview(tableView);
    // Comes after the table is set up and in the view, as the list loader works on the table it is
    // given here.
    attachList(tableView);

    NSNotificationCenter::defaultCenter()->addObserver(
        self<MessageTableViewController>(), &MessageTableViewController::handleLoginOutEvent, kAppLoginOutNotification);
    VXIMManager::shareInstance()->addReceiveNewMessageDelegate(self<MessageTableViewController>());
    // Opening the page counts as reading the notices, so the unread number is cleared without
    // waiting for them to load.
    if (auto c = conversation()) c->resetUnReadNum();
}

// Pairs with stopChat in viewWillDisappear, so the chat counts as open again when the user comes
// back from a pushed page.
void MessageTableViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto info = chatInfo()) VXIMManager::shareInstance()->startChatToUserId(info->getToId(), info->getToRole());
}

// Loads with the cursor as it stands, so coming back does not in itself return to the first page.
// An anonymous user gets no request.
void MessageTableViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    if (!UserDefaultTool::shareInstance()->isAnonymous()) getEaseModMessage();
}

void MessageTableViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    VXIMManager::shareInstance()->stopChat();
}

void MessageTableViewController::getEaseModMessage() {
    if (!tableView) return;
    NoRecordView::hideRecordViewForView(tableView);
    // The progress view is for an empty page only; with notices already listed they stay readable
    // while the request runs.
    if (messages.empty()) CustomProgressHUD::showInView(view());
    using Screen = MessageTableViewController;
    Weak<Screen> weak = weakSelf<Screen>();
    APIClient::networkIMGetNotifyWitheid(
        Json(eid),
        ScreenLoadReply::reply(self<Screen>(),
                               [](const Ref<Screen>& me, const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
                                   // Leftovers of an earlier attempt are cleared before the result
                                   // is judged, so the refresh spinner stops for a refused reply
                                   // too. The notices already listed then stay.
                                   LoadFailedView::hideFailedViewForView(me->view());
                                   me->endRefreshing();
                                   if (!reply || reply->code != ResponseCodeSuccess) {
                                       HUDView::showMessage(reply ? reply->message : std::string(), me->view());
                                       return;
                                   }
                                   // Text that is not a number also reads as 0 and so counts as
                                   // the first page.
                                   const bool firstPage = std::strtol(me->eid.c_str(), nullptr, 10) == 0;
                                   if (firstPage) me->messages.clear();
                                   // Say 9, 8, 7 are listed and the cursor is 7. The reply 6, 5 is
                                   // added; the next appearance asks after 7 again, gets 6, 5 once
                                   // more, and both are dropped because their ids are in the set.
                                   // A first page is taken as it comes, and a notice without an id
                                   // is always added, as there is nothing to compare.
                                   std::set<std::string> listed;
                                   for (const auto& shown : me->messages) listed.insert(shown->msg_id.value_or(""));
                                   // A later appearance asks again for the page after the last cursor: what is listed stays once.
                                   for (auto& notice : NotifyModel::initWithNSArrayDic(jsonArray(reply->result, "notify_list")))
                                       if (firstPage || !notice->msg_id || listed.insert(*notice->msg_id).second)
                                           me->messages.push_back(notice);
                                   if (me->messages.empty()) NoRecordView::showRecordViewAddedTo(me->tableView, kNoMessageText);
                                   // Load-more is off from viewDidLoad on, and each good reply
                                   // sets it anew by whether the server has more.
                                   me->showLoadMore(jsonBool(reply->result, "has_more"));
                                   me->tableView->reloadData();
                               }),
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->endRefreshing();
            CustomProgressHUD::hideViewForView(me->view());
            const CGSize size = me->view()->bounds().size;
            // The panel takes the whole view, whether or not notices are listed.
            me->showFailedPanel(me->view(), CGRect{0, 0, size.width, size.height}, false);
        });
}

// The header asks for the first page again, the footer for the page after the notice shown last.
void MessageTableViewController::refreshViewDidStartRefreshing(const Ref<UIScrollView>& view) {
    // The cursor is reset before the loader takes over, so a request it starts reads "0". The
    // heights go too, since they are kept by row number and row 0 may soon hold another notice.
    eid = "0";
    cellHeights.clear();
    ListLoader::refreshViewDidStartRefreshing(view);
}

void MessageTableViewController::refreshViewViewDidStartLoading(const Ref<UIScrollView>& view) {
    // With nothing listed the cursor stays as it is. A last notice without an id gives "0", which
    // starts over from the first page.
    if (!messages.empty()) eid = messages.back()->msg_id.value_or("0");
    ListLoader::refreshViewViewDidStartLoading(view);
}

// Messages of other chats arrive here as well; the ones whose conversation id matches the
// secretary's row id lead to a refresh. Their content is not used, because the list comes from the
// server.
void MessageTableViewController::didReceiveNewMessages(const std::vector<Ref<IMMessage>>& received) {
    auto c = conversation();
    if (!c) return;
    for (const auto& message : received) {
        if (!message || message->conversationId != c->rowid) continue;
        refreshViewDidStartRefreshing(tableView);
    }
}

void MessageTableViewController::handleLoginOutEvent(const NSNotification&) {
    auto me = self<MessageTableViewController>();
    // The block holds the page strongly, so it is still there when the main queue gets to it. Only
    // the page on top reloads, by way of viewDidAppear, which checks again for an anonymous user;
    // a covered one loads when it next appears.
    dispatch_async(dispatch_get_main_queue(), [me] {
        auto nav = me->navigationController();
        if (nav && nav->topViewController().get() == me.get()) me->viewDidAppear(false);
    });
}

// Fills both the visible cells and the measuring cell, so a height is taken from the very texts
// that will be shown. Missing fields become empty texts, which also clears what a reused cell held
// before.
void MessageTableViewController::fillInfo_atIndexPath(const Ref<MessageTableViewCell>& cell, const NSIndexPath& indexPath) {
    if (!cell || indexPath.row < 0 || indexPath.row >= static_cast<long>(messages.size())) return;
    const auto& notice = messages[static_cast<size_t>(indexPath.row)];
    const std::string type = notice->ext_type.value_or("");
    cell->titleLbl->setText(type);
    cell->detailLbl->setText(notice->msg.value_or(""));
    cell->timeLbl->setText(notice->ext_date.value_or(""));
    cell->iconImgView->setImage(UIImage::imageNamed(setIcon(type)));
}

// A notice without a link still goes to the handler, with an empty text as the link.
void MessageTableViewController::handleJumpToVC(const Ref<NotifyModel>& notice) {
    if (!notice) return;
    VXSURLScheme::sendTotarget_handleWithUrl(self<NSObject>(), notice->ext_url.value_or(""));
}

long MessageTableViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(messages.size());
}

Ref<UITableViewCell> MessageTableViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                 const NSIndexPath& indexPath) {
    auto cell = cast<MessageTableViewCell>(table->dequeueReusableCellWithIdentifier(kCellIdentifier, indexPath));
    fillInfo_atIndexPath(cell, indexPath);
    return cell;
}

std::optional<CGFloat> MessageTableViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                     const NSIndexPath& indexPath) {
    // Pages added at the end leave the earlier rows in place, so their heights remain usable and
    // only new rows are measured.
    if (auto known = cellHeights.find(indexPath.row); known != cellHeights.end()) return known->second;
    // One cell, never put in the table, serves for all measuring; it has to be filled before its
    // height is asked for.
    if (!templateCell_) templateCell_ = make<MessageTableViewCell>(UITableViewCellStyleDefault, std::string(kCellIdentifier));
    fillInfo_atIndexPath(templateCell_, indexPath);
    const CGFloat height = templateCell_->fittingHeightForWidth(table->bounds().size.width);
    cellHeights[indexPath.row] = height;
    return height;
}

void MessageTableViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, true);
    // Keeps a tap on a row the list no longer has from reading past its end.
    if (indexPath.row < 0 || indexPath.row >= static_cast<long>(messages.size())) return;
    handleJumpToVC(messages[static_cast<size_t>(indexPath.row)]);
}
