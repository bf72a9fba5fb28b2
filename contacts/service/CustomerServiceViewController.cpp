/*
 * Runs a help desk as a chat list fed by a FAQ request. An answer or a pick becomes a message that
 * addMessage passes through a serial queue, which decides on a time row, and then to the main
 * queue, where the new rows are appended and inserted together. Taps in the bubbles come back as
 * router events that ask for the next answer, open a chat, dial, follow a link or push a page. The
 * loading flag is raised by a pick and by the request itself, and events are dropped until a reply
 * or an error lowers it.
 */
#include "contacts/service/CustomerServiceViewController.h"

#include <algorithm>
#include <cmath>

#include "app/Base/NSDate+CategoryExt.h"
#include "app/Base/UserDefaultTool.h"
#include "contacts/service/SEChatListBubbleView.h"
#include "contacts/service/SEChatTimeCell.h"
#include "contacts/service/SEChatViewCell.h"
#include "im/core/Service/VXIMManager.h"
#include "network/api/APIClient+Map.h"
#include "network/core/Response.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/NSURLRequest.h"
#include "platform/uikit/controls/UIActivityIndicatorView.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/ScreenKeys.h"

namespace {
constexpr double kQuestionDelaySeconds = 0.25;
constexpr double kScrollDelaySeconds = 0.1;

// Whole seconds since 1970 as text, the fraction cut off: 1700000000.9 gives "1700000000".
std::string nowText() { return std::to_string(static_cast<long long>(std::floor(NSDate::date().timeIntervalSince1970()))); }

// Seconds since 1970 of a message's time text; a value this large counts as milliseconds.
double serviceMessageSeconds(const std::string& timestamp) {
    // Text that doesn't begin with a number gives 0, which places the message at the start of
    // 1970.
    const double value = std::strtod(timestamp.c_str(), nullptr);
    // 1700000000000 is above the limit and becomes 1700000000; 1700000000 is below it and stays as
    // it is.
    return value > 1.4e11 ? value / 1000 : value;
}
}  // namespace

void CustomerServiceViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(std::string(kTitle));
    // Has to exist before the request at the end of this method, because the reply reaches
    // addMessage, which dispatches to this queue.
    formatQueue_ = dispatch_queue_create("customer-service.format");
    const CGSize size = view()->bounds().size;
    tableView = make<UITableView>(CGRect{0, kNavBarHeight, size.width, size.height - kNavBarHeight}, UITableViewStylePlain);
    tableView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    tableView->setBackgroundColor(UIColor::colorWithRed(248 / 255.0, 248 / 255.0, 249 / 255.0, 1));
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setTableFooterView(make<UIView>(CGRectZero));
    tableView->accessibilityIdentifier = "service.list";
    tableView->setDataSource(weakSelf<CustomerServiceViewController>());
    tableView->setDelegate(self<CustomerServiceViewController>());
    view()->addSubview(tableView);
    // No question has been picked yet, so the request goes out without an id and its reply becomes
    // the first bubble.
    requestServerWith(std::nullopt);
}

Ref<UIView> CustomerServiceViewController::loadingView() {
    // Built on first use and then kept, so showing and hiding move the same box in and out of the
    // page.
    if (!loadingView_) {
        loadingView_ = make<UIView>(CGRect{0, 0, 100, 34});
        loadingView_->layer()->cornerRadius = 4;
        loadingView_->setBackgroundColor(UIColor::colorWithWhite(0, 0.5));
        auto spinner = make<UIActivityIndicatorView>(UIActivityIndicatorViewStyleWhite);
        spinner->setFrame({10, 5, 24, 24});
        spinner->startAnimating();
        loadingView_->addSubview(spinner);
        auto label = make<UILabel>(CGRect{34, 0, 66, 34});
        label->setText("获取中...");
        label->setFont(UIFont::systemFontOfSize(14));
        label->textColor = UIColor::whiteColor();
        label->textAlignment = NSTextAlignmentCenter;
        label->setBackgroundColor(UIColor::clearColor());
        loadingView_->addSubview(label);
    }
    return loadingView_;
}

void CustomerServiceViewController::showLoading(bool shown) {
    auto box = loadingView();
    if (!shown) {
        box->removeFromSuperview();
        return;
    }
    const CGSize size = view()->bounds().size;
    // The centre sits 60 points above the bottom edge: on a page 667 high it is at 607, and the
    // 34-point box spans 590 to 624.
    box->setCenter({size.width / 2, size.height - 60});
    view()->addSubview(box);
}

void CustomerServiceViewController::requestServerWith(const std::optional<std::string>& faqId) {
    // Raised here as well as in the tap handler, since the opening request doesn't come from a
    // tap.
    loading = true;
    showLoading(true);
    Weak<CustomerServiceViewController> weak = weakSelf<CustomerServiceViewController>();
    APIClient::networkWenda_faq_getFaqWithFaq_id(
        faqId ? Json(*faqId) : Json(),
        [weak](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->showLoading(false);
            // Lowered before the reply is judged, so that an answer with a failure code still lets
            // the user tap again.
            me->loading = false;
            if (!reply || reply->code != ResponseCodeSuccess) return;
            me->result = reply->result;
            // An entry without its id builds nothing: the bubble still offers the fixed rows.
            auto entry = SEKefuMessageModel::initWithDic(reply->result);
            if (!entry) entry = make<SEKefuMessageModel>();
            auto message = make<SEMessageModel>();
            message->isSender = false;
            message->type = SEMessageModel::kTypeList;
            entry->timestamp = nowText();
            message->setContent(entry);
            message->avtorImage = UIImage::imageNamed(kServiceAvatar);
            me->addMessage(message);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->showLoading(false);
            // A failed request adds no bubble; the earlier rows stay and can be tapped for another
            // try.
            me->loading = false;
        });
}

void CustomerServiceViewController::addMessage(const Ref<SEMessageModel>& message) {
    if (!message) return;
    // Recorded at once and without time rows, whereas dataSource gets its rows only in the
    // main-queue step below, so the two differ in length and for a moment in content.
    messages.push_back(message);
    const double seconds = serviceMessageSeconds(message->timestamp);
    Weak<CustomerServiceViewController> weak = weakSelf<CustomerServiceViewController>();
    // The decision runs on the page's serial queue, so messages keep their order.
    auto lastShown = chatTagMaxDate_;
    // The block holds the shared mark itself and not the page, so it can still run after the page
    // is gone.
    dispatch_async(formatQueue_, [weak, lastShown, message, seconds] {
        // The first message gets a time row, later ones only past the gap: with the mark at 1000,
        // a message at 1300 gets none and one at 1301 does. The distance counts both ways, so a
        // much older message gets one too.
        const bool timeRow = !lastShown->has_value() || std::fabs(seconds - **lastShown) > kTimeRowGap;
        // The mark never moves back: with the mark at 1000, a message at 600 gets its time row but
        // leaves the mark at 1000.
        if (timeRow) *lastShown = lastShown->has_value() ? std::max(**lastShown, seconds) : seconds;
        // The rows and the table are touched on the main queue only, because the table reads
        // dataSource there while it draws.
        dispatch_async(dispatch_get_main_queue(), [weak, message, seconds, timeRow] {
            auto me = weak.lock();
            if (!me || !me->tableView) return;
            std::vector<NSIndexPath> paths;
            // Taken before anything is appended, so the paths cover just the new rows: with 4 rows
            // present, a time row and its message become rows 4 and 5.
            const long start = static_cast<long>(me->dataSource.size());
            if (timeRow) me->dataSource.emplace_back(NSDate_CategoryExt::chatFormattedTime(NSDate(seconds)));
            me->dataSource.emplace_back(message);
            for (long row = start; row < static_cast<long>(me->dataSource.size()); ++row)
                paths.push_back(NSIndexPath::indexPathForRow(row, 0));
            // The table checks its row count against the data source during the insert, so
            // dataSource must already hold the new rows, and paths must name exactly those.
            me->tableView->insertRowsAtIndexPaths(paths, UITableViewRowAnimationNone);
            auto table = me->tableView;
            // A list that the user is moving is left where it is; the rows are in, but there is no
            // jump to the end.
            if (table->isDragging() || table->isTracking() || table->isDecelerating()) return;
            const NSIndexPath last = paths.back();
            Weak<UITableView> weakTable = table;
            dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(kScrollDelaySeconds * NSEC_PER_SEC)),
                           dispatch_get_main_queue(), [weakTable, last] {
                               auto shown = weakTable.lock();
                               // Checked again after the delay, because the table may be gone by
                               // then, and scrolling to a row it doesn't have would fail.
                               if (shown && last.row < shown->numberOfRowsInSection(0))
                                   shown->scrollToRowAtIndexPath(last, UITableViewScrollPositionBottom, true);
                           });
        });
    });
}

void CustomerServiceViewController::routerEventWithName(const std::string& eventName, const VXRouterUserInfo& userInfo) {
    // Drops every event while an answer is awaited, the phone, forum and feedback rows included.
    if (loading) return;
    if (eventName == kRouterEventChatListItemBubbleTapEventName) {
        // A question and the online service row share this event name; the class of the object
        // sent along tells them apart.
        if (auto question = std::dynamic_pointer_cast<SEChildModel>(userInfo.object)) {
            auto message = make<SEMessageModel>();
            message->isSender = true;
            message->type = SEMessageModel::kTypeText;
            message->setContent(question->title.value_or(""));
            // An anonymous user has no profile to take a picture from, so the address stays unset.
            if (!UserDefaultTool::shareInstance()->isAnonymous())
                if (auto user = UserDefaultTool::shareInstance()->getUserInfoDic())
                    message->avtorUrl = user->avatar_url.value_or("");
            message->timestamp = nowText();
            addMessage(message);
            // Raised now and not first in requestServerWith, or a second tap within the
            // quarter-second delay would queue another question and request.
            loading = true;
            Weak<CustomerServiceViewController> weak = weakSelf<CustomerServiceViewController>();
            // Copied out so that the delayed block needs only the id. A question without an id
            // leads to the same request as the opening one.
            const std::optional<std::string> id = question->ID;
            dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(kQuestionDelaySeconds * NSEC_PER_SEC)),
                           dispatch_get_main_queue(), [weak, id] {
                               if (auto me = weak.lock()) me->requestServerWith(id);
                           });
        } else if (auto entry = std::dynamic_pointer_cast<SEKefuMessageModel>(userInfo.object)) {
            // The object is the whole answer here, which is what the online service row sends.
            openOnlineService(entry);
        }
    } else if (eventName == kRouterEventChatListItemBubbleTapCallPhone) {
        callService();
    } else if (eventName == kRouterEventChatListItemBubbleTapToBBS) {
        VXSURLScheme::sendTotarget_handleWithUrl(self<NSObject>(), kForumLink);
    } else if (eventName == kRouterEventChatListItemBubbleTapToFeedBack) {
        auto page = kFeedBackViewController.make();
        if (!page || !navigationController()) return;
        page->hidesBottomBarWhenPushed = true;
        navigationController()->pushViewController(page, true);
    }
}

void CustomerServiceViewController::openOnlineService(const Ref<SEKefuMessageModel>& entry) {
    Weak<CustomerServiceViewController> weak = weakSelf<CustomerServiceViewController>();
    // Kept as a closure because it may run right away or only after a login. It holds the page
    // weakly and looks up the navigation controller when it runs, so a page closed in the meantime
    // opens nothing.
    auto open = [weak, entry] {
        auto me = weak.lock();
        auto nav = me ? me->navigationController() : nullptr;
        auto waiter = VXIMManager::shareInstance()->getCustomWaiter();
        if (!nav || !waiter) return;
        // The picked question goes as the chat's first text, except for the online entry itself.
        ScreenArgs::ChatFields fields;
        if (entry && entry->type != 1 && entry->title && !entry->title->empty()) fields.textMessage = entry->title;
        auto chat = kChatViewController.make(waiter->userId, waiter->userRole, 0, std::move(fields));
        if (!chat) return;
        chat->hidesBottomBarWhenPushed = true;
        nav->pushViewController(chat, true);
    };
    // An anonymous user has to log in first; the chat is then opened by the login's callback.
    if (UserDefaultTool::shareInstance()->isAnonymous()) loginAction(open);
    else open();
}

void CustomerServiceViewController::callService() {
    std::string number = jsonText(UserDefaultTool::shareInstance()->appInfo(), "phone");
    // Blanks can't stand in the URL built below: "400 000" becomes "400000". A number that is
    // missing or all blanks ends up empty and starts no call.
    number.erase(std::remove(number.begin(), number.end(), ' '), number.end());
    if (number.empty()) return;
    // Held in a member because a web view local to this method would be released on return, with
    // its load still under way.
    if (!phoneCallWebView_) phoneCallWebView_ = make<UIWebView>(CGRectZero);
    phoneCallWebView_->loadRequest(NSURLRequest::requestWithURL(NSURL::URLWithString("tel:" + number)));
}

void CustomerServiceViewController::backAction(const Ref<NSObject>& sender) {
    // Going back and forth with the feedback page never piles up copies of this page.
    if (auto nav = navigationController()) {
        std::vector<Ref<UIViewController>> kept;
        // Keeps this very page and every page of another class: a stack of home, service,
        // feedback, service loses its first service page, so going back leads to feedback and then
        // home.
        for (const auto& page : nav->viewControllers())
            if (page.get() == this || !std::dynamic_pointer_cast<CustomerServiceViewController>(page)) kept.push_back(page);
        // Set only when something was dropped, without animation, and before the base class
        // handles the back, so that it works on the shortened stack.
        if (kept.size() != nav->viewControllers().size()) nav->setViewControllers(kept, false);
    }
    BaseViewController::backAction(sender);
}

long CustomerServiceViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    // Counts dataSource and not messages, since time texts take rows of their own.
    return static_cast<long>(dataSource.size());
}

Ref<UITableViewCell> CustomerServiceViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                    const NSIndexPath& indexPath) {
    const auto& row = dataSource.at(static_cast<size_t>(indexPath.row));
    if (const auto* time = std::get_if<std::string>(&row)) {
        auto cell = table->dequeueReusableCellWithIdentifier(SEChatTimeCell::kIdentifier);
        if (!cell) cell = make<SEChatTimeCell>(UITableViewCellStyleDefault, std::string(SEChatTimeCell::kIdentifier));
        cell->textLabel()->setText(*time);
        return cell;
    }
    const auto& message = std::get<Ref<SEMessageModel>>(row);
    // The identifier carries side and kind, so a dequeued cell already has the views this message
    // needs.
    const std::string identifier = SEChatBaseCell::cellIdentifierForMessageModel(message);
    auto cell = std::dynamic_pointer_cast<SEChatViewCell>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell) cell = make<SEChatViewCell>(message, identifier);
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    // Needed for new cells too: the model given to the constructor only chooses the views, and a
    // reused cell still holds its former message.
    cell->setMessageModel(message);
    return cell;
}

std::optional<CGFloat> CustomerServiceViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                        const NSIndexPath& indexPath) {
    const auto& row = dataSource.at(static_cast<size_t>(indexPath.row));
    // Has to split the rows the same way as the cell method, or a time row would get a bubble's
    // height.
    if (std::holds_alternative<std::string>(row)) return SEChatTimeCell::kHeight;
    return SEChatViewCell::tableView_heightForRowAtIndexPath_withObject(table, indexPath, std::get<Ref<SEMessageModel>>(row));
}
