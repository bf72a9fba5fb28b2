/*
 * Shows a contact's settings as a grouped table: home page, remark, possibly a call row, and a
 * black-list switch. setUpData decides the rows, and their texts in dataArray serve both as labels
 * and as the keys that choose a cell's look and a tap's action. The page title doubles as the
 * current remark: the remark row and the editor read it, and the editor sets it after a successful
 * save. The switch moves at once and is put back if the user cancels or the IM service reports an
 * error.
 */
#include "contacts/contact/MyContactorsDetailViewController.h"

#include "contacts/contact/ContactHomePage.h"
#include "contacts/contact/ContactorsRemarksViewController.h"
#include "foundation/common/UIAlertView+Block.h"
#include "im/core/Engine/BaseResponse.h"
#include "im/core/Service/VXIMManager.h"
#include "network/api/APIClient+Teacher.h"
#include "network/core/AppConfig.h"
#include "network/core/Response.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
constexpr const char* kContactorsCell = "ContactorsCell";
// Finds the remark label again inside a recycled cell, so no other view in the content view may
// carry this tag.
constexpr long kDetailRemarkLabelTag = 5301;
}  // namespace

// Source of the text for both the remark row and the remark editor; empty while there is no title
// label.
std::string MyContactorsDetailViewController::titleText() const { return titleLabel ? titleLabel->text() : std::string(); }

void MyContactorsDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    const std::string remark = vxChatInfo ? vxChatInfo->getContactRemarkName() : std::string();
    // The remark comes first, then the name: remark "Li" with name "Wang" gives "Li", an empty
    // remark gives "Wang". Without chat info the title is empty.
    setTitle(remark.empty() && vxChatInfo ? vxChatInfo->getToName() : remark);
    // The rows are settled before the table exists, so its first query already sees the full
    // dataArray.
    setUpData();
    setUpView();
}

void MyContactorsDetailViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // After a return from the remark editor the title may be new, and this reload copies it into
    // the remark row.
    if (tableView) tableView->reloadData();
}

// Each entry becomes a section with one row. The call row needs a contact of type 0 that
// isMyTeacher accepts; such a contact gets four sections, others three.
void MyContactorsDetailViewController::setUpData() {
    dataArray = {kHomeRow, kRemarkRow};
    if (vxChatInfo && vxChatInfo->getContactType() == 0 && VXIMManager::shareInstance()->isMyTeacher(vxChatInfo->getToId()))
        dataArray.push_back(kCallRow);
    dataArray.push_back(kBlackRow);
}

void MyContactorsDetailViewController::setUpView() {
    const CGSize size = view()->bounds().size;
    tableView = make<UITableView>(CGRect{0, kNavBarHeight, size.width, size.height}, UITableViewStyleGrouped);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setDataSource(weakSelf<MyContactorsDetailViewController>());
    tableView->setDelegate(Weak<UITableViewDelegate>(self<MyContactorsDetailViewController>()));
    view()->addSubview(tableView);
    // One switch is made for the whole page and lent to the black-list cell as its accessory, so
    // its target is added once and it does not depend on which cell is recycled.
    switchBtn = make<UISwitch>();
    switchBtn->onTintColor = vx_orange();
    switchBtn->accessibilityIdentifier = "contact.black-switch";
    switchBtn->addTarget(self<MyContactorsDetailViewController>(), &MyContactorsDetailViewController::switchBtnChange,
                         UIControlEventValueChanged);
}

long MyContactorsDetailViewController::numberOfSectionsInTableView(const Ref<UITableView>&) {
    return static_cast<long>(dataArray.size());
}

long MyContactorsDetailViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) { return 1; }

Ref<UITableViewCell> MyContactorsDetailViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                       const NSIndexPath& indexPath) {
    auto cell = table->dequeueReusableCellWithIdentifier(kContactorsCell);
    // The line and the remark label are added to new cells only; adding them to a recycled cell
    // would stack duplicates.
    if (!cell) {
        cell = make<UITableViewCell>(UITableViewCellStyleDefault, std::string(kContactorsCell));
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
        cell->textLabel()->setFont(UIFont::systemFontOfSize(16));
        cell->textLabel()->textColor = vx_grey_600();
        const CGFloat W = view()->bounds().size.width;
        auto line = make<UIView>(CGRect{15, 43.5, W - 15, 0.5});
        line->setBackgroundColor(vx_grey_200());
        cell->contentView()->addSubview(line);
        auto remark = make<UILabel>();
        remark->tag = kDetailRemarkLabelTag;
        remark->textColor = vx_grey_400();
        remark->setFont(UIFont::systemFontOfSize(14));
        remark->textAlignment = NSTextAlignmentRight;
        remark->setHidden(true);
        cell->contentView()->addSubview(remark);
    }
    const auto section = static_cast<size_t>(indexPath.section);
    const std::string title = section < dataArray.size() ? dataArray[section] : std::string();
    cell->textLabel()->setText(title);
    auto remark = std::dynamic_pointer_cast<UILabel>(cell->contentView()->viewWithTag(kDetailRemarkLabelTag));
    if (remark) {
        // The rows share one reuse identifier, so a recycled cell may still show another row's
        // label. Its visibility is therefore set on each pass, not only for the remark row.
        remark->setHidden(title != kRemarkRow);
        if (title == kRemarkRow) {
            remark->setText(titleText());
            // The label is as wide as its text, up to 200 points, and ends 30 points from the
            // screen's right edge. On a 375-point screen a text of 80 gets x 265 and width 80, and
            // one of 260 gets x 145 and width 200.
            const CGSize fit = remark->sizeThatFits({200, 44});
            const CGFloat W = UIScreen::mainScreen()->bounds().size.width;
            remark->setFrame({W - 30 - std::min<CGFloat>(fit.width, 200), 0, std::min<CGFloat>(fit.width, 200), 44});
        }
    }
    if (title == kBlackRow) {
        // Any relation other than 0 turns the switch on; without chat info or a user it is off.
        switchBtn->setOn(vxChatInfo && vxChatInfo->chatToUser && vxChatInfo->chatToUser->relation != 0);
        cell->setAccessoryView(switchBtn);
        cell->accessoryType = UITableViewCellAccessoryNone;
    } else {
        // A cell that carried the switch before has to give it up here, or an ordinary row would
        // show it.
        cell->setAccessoryView(nullptr);
        cell->accessoryType = UITableViewCellAccessoryDisclosureIndicator;
    }
    return cell;
}

std::optional<CGFloat> MyContactorsDetailViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                           const NSIndexPath&) {
    return 44;
}
std::optional<CGFloat> MyContactorsDetailViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long) {
    return 15;
}
std::optional<CGFloat> MyContactorsDetailViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long) {
    return 5;
}

// A tap on the black-list row matches none of the comparisons and only loses its highlight, since
// that row acts through its switch.
void MyContactorsDetailViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table,
                                                                         const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, false);
    const auto section = static_cast<size_t>(indexPath.section);
    if (section >= dataArray.size()) return;
    const std::string& title = dataArray[section];
    if (title == kHomeRow) openHomePage();
    else if (title == kRemarkRow) openRemark();
    else if (title == kCallRow) openCall();
}

void MyContactorsDetailViewController::openHomePage() {
    if (vxChatInfo) ContactHomePage::open(self<UIViewController>(), vxChatInfo->getToId(), vxChatInfo->getContactType());
}

void MyContactorsDetailViewController::openRemark() {
    auto page = make<ContactorsRemarksViewController>();
    page->setSelfType(0);
    // Passes the title, so for a contact without a remark the field opens with the name.
    page->setRemarkName(titleText());
    page->setSupVC(self<UIViewController>());
    page->setVxChatInfo(vxChatInfo);
    if (auto nav = navigationController()) nav->pushViewController(page, true);
}

void MyContactorsDetailViewController::openCall() {
    if (!vxChatInfo) return;
    // The chat block is needed to create the call screen, yet it has to dismiss that same screen.
    // The shared holder is captured empty and filled once make returns; it is weak inside, so the
    // block does not keep the screen alive.
    auto callCell = std::make_shared<Weak<UIViewController>>();
    Weak<MyContactorsDetailViewController> weak = weakSelf<MyContactorsDetailViewController>();
    auto chatBlock = [callCell, weak](const std::string&) {
        auto me = weak.lock();
        // The call screen is dismissed even if this page is gone; the chat is pushed only while
        // the page and its chat info remain.
        if (auto call = callCell->lock()) call->dismissViewControllerAnimated(true);
        if (!me || !me->vxChatInfo) return;
        auto info = me->vxChatInfo;
        auto chat = kChatViewController.make(info->getToId(), info->getToRole(), 0);
        if (!chat) return;
        chat->hidesBottomBarWhenPushed = true;
        if (auto nav = me->navigationController()) nav->pushViewController(chat, true);
    };
    auto user = vxChatInfo->chatToUser;
    auto call = kThreeSideCallViewController.make(vxChatInfo->getToName(), user ? user->avatar : std::string(),
                                                  std::to_string(vxChatInfo->getContactId()), 0, false, chatBlock);
    if (!call) return;
    *callCell = call;
    call->modalTransitionStyle = UIModalTransitionStyleCrossDissolve;
    presentViewController(call, true, nullptr);
}

// Shared ending of adding and removing. wasOn is the switch position before the user's tap,
// restored when code is not 0: a failed removal passes true, a failed addition false.
void MyContactorsDetailViewController::blackListAnswered(bool wasOn, long code, const std::string& message, const char* done) {
    if (code != 0) {
        // In UIKit, setting a switch from code does not raise the value-changed event, so putting
        // it back starts no new request.
        switchBtn->setOn(wasOn);
        HUDView::showMessage(message, view(), 1.0);
        return;
    }
    HUDView::showMessage(done, view(), 1.0);
}

void MyContactorsDetailViewController::switchBtnChange(const Ref<UISwitch>& sender) {
    if (!vxChatInfo) return;
    // Read once and copied into the callbacks, so the request goes to the contact the switch was
    // flipped for.
    const long id = vxChatInfo->getToId(), role = vxChatInfo->getToRole();
    Weak<MyContactorsDetailViewController> weak = weakSelf<MyContactorsDetailViewController>();
    // The switch already holds its new position when this runs, so off means the user wants the
    // contact removed. That is sent without asking.
    if (!sender->isOn()) {
        // A missing reply is passed on as code -1 with an empty message and so counts as a
        // failure.
        VXIMManager::shareInstance()->removeBlackContactId(id, role, [weak](const Ref<BaseResponse>& reply) {
            if (auto me = weak.lock())
                me->blackListAnswered(true, reply ? reply->code : -1, reply ? reply->msg : std::string(), "移除黑名单成功");
        });
        return;
    }
    auto alert = make<UIAlertView>("加入黑名单", "将对方加入黑名单后，你们将无法相互发送消息", nullptr, std::string("取消"),
                                   std::vector<std::string>{"确定"});
    UIAlertView_Block::showAlertViewWithCompleteBlock(alert, [weak, id, role, alert = Weak<UIAlertView>(alert)](long index) {
        auto me = weak.lock();
        if (!me) return;
        auto shown = alert.lock();
        if (shown && index == shown->cancelButtonIndex) {
            // Cancelling sends nothing, but the tap has already moved the switch, so it is turned
            // back here.
            me->switchBtn->setOn(false);
            return;
        }
        VXIMManager::shareInstance()->addBlackContactId(id, role, [weak](const Ref<BaseResponse>& reply) {
            if (auto me = weak.lock())
                me->blackListAnswered(false, reply ? reply->code : -1, reply ? reply->msg : std::string(), "加入黑名单成功");
        });
    });
}
