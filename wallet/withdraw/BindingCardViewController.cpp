/*
 * Shows the bound card as a single masked table row with an unbind button below it, or an empty
 * table with a button for adding a card. The flag bound_ follows card_ through setCard and decides
 * the row count, the footer and where back leads. Unbinding goes to the pay password entry, or
 * first through a phone check when the account has no password. The password screen reports back
 * to this one as its delegate, and a successful unbinding clears the card in place, without a new
 * fetch.
 */
#include "wallet/withdraw/BindingCardViewController.h"

#include "app/Base/UserDefaultTool.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "ui/base/hud/HUDView.h"
#include "wallet/bindcard/SelectedAddBankCardViewController.h"
#include "wallet/common/WalletForm.h"
#include "wallet/password/ValidatePhoneNumViewController.h"

using namespace WalletForm;

// Splits the number into length / 4 whole groups plus a remainder. 16 digits give four groups with
// the inner two hidden. 19 digits give four groups and "123": the fourth is hidden too, because
// the remainder is now the visible tail. An empty number gives an empty string.
std::string BindingCardViewController::maskedCardNumber(const std::string& number) {
    const unsigned long length = TextUTF16::length(number);
    const unsigned long whole = length / 4;
    std::vector<std::string> groups;
    for (unsigned long g = 0; g < whole; ++g) {
        // With a single whole group both flags are true and the last-group rule wins: "6225" is
        // shown, but in "622588" the group is hidden and only "88" remains.
        const bool first = g == 0, last = g + 1 == whole;
        // The first group shows unless it is also an incomplete number's last whole group.
        const bool shown = last ? length % 4 == 0 : first;
        groups.push_back(shown ? NSString_substringWithRange(number, NSRange{g * 4, 4}) : "****");
    }
    // The remainder of one to three digits is added unmasked; a number shorter than four digits
    // consists of nothing else and is returned as it is.
    if (length % 4) groups.push_back(NSString_substringFromIndex(number, whole * 4));
    std::string out;
    for (const auto& group : groups) out += (out.empty() ? "" : " ") + group;
    return out;
}

// May be called before the view is loaded: the card and flag are kept, and viewDidLoad picks the
// footer from them. Afterwards footer and rows are refreshed together, so the two can't disagree
// about whether a card is bound.
void BindingCardViewController::setCard(const Ref<CardInfo>& card) {
    card_ = card;
    bound_ = card != nullptr;
    if (!tableView) return;
    showFooter();
    tableView->reloadData();
}

void BindingCardViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto me = self<BindingCardViewController>();
    setTitle("当前银行卡");
    setEnableBackButton(true);
    view()->setBackgroundColor(hex(0xF8F8F9));
    const CGSize size = view()->bounds().size;
    tableView = make<UITableView>(CGRectMake(0, kNavBarHeight, size.width, size.height - kNavBarHeight));
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->scrollEnabled = false;
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView->setDelegate(me);
    view()->addSubview(tableView);

    // Both footers are built once and kept, so a change of state only swaps which one the table
    // shows.
    unbindFooter = make<UIView>(CGRectMake(0, 0, size.width, 54));
    auto unbind = UIButton::buttonWithType(UIButtonTypeCustom);
    unbind->setFrame({5, 10, size.width - 10, 44});
    unbind->setBackgroundImage(UIImage::imageNamed("btn_lightgray.png")->resizableImageWithCapInsets({7, 7, 7, 7}),
                               UIControlStateNormal);
    unbind->setTitle("解除绑定", UIControlStateNormal);
    unbind->setTitleColor(hex(0x333333), UIControlStateNormal);
    unbind->addTarget(me, &BindingCardViewController::unbindAction, UIControlEventTouchUpInside);
    unbindFooter->addSubview(unbind);

    addFooter = make<UIView>(CGRectMake(0, 0, size.width, 45));
    auto add = UIButton::buttonWithType(UIButtonTypeCustom);
    add->setFrame({0, 0, size.width, 44});
    add->setBackgroundColor(UIColor::whiteColor());
    add->addTarget(me, &BindingCardViewController::addCardAction, UIControlEventTouchUpInside);
    auto addLabel = label({0, 0, size.width, 44}, "+添加银行卡", 14, 0x437CBE);
    addLabel->textAlignment = NSTextAlignmentCenter;
    // Label and arrow lie on top of the button; with interaction off, touches pass through to it
    // and the whole row reacts.
    addLabel->userInteractionEnabled = false;
    add->addSubview(addLabel);
    auto arrow = make<UIImageView>(UIImage::imageNamed("ic_arrow_blue.png"));
    // The arrow is 6 wide with a margin of 21 to the right, and 17 = (44 - 10) / 2 centres it in
    // the row.
    arrow->setFrame({size.width - 21 - 6, 17, 6, 10});
    arrow->userInteractionEnabled = false;
    add->addSubview(arrow);
    addFooter->addSubview(add);
    addFooter->addSubview(hairline({0, 44, size.width, 0.5}));
    // Comes last because it needs the table and both footers to exist.
    showFooter();
}

void BindingCardViewController::showFooter() { tableView->setTableFooterView(bound_ ? unbindFooter : addFooter); }

// Zero rows without a card, so the cell method is asked for a row only while one is bound.
long BindingCardViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) { return bound_ ? 1 : 0; }

std::optional<CGFloat> BindingCardViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    return 44;
}

Ref<UITableViewCell> BindingCardViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                const NSIndexPath&) {
    auto cell = table->dequeueReusableCellWithIdentifier("card");
    if (!cell) {
        cell = make<UITableViewCell>(UITableViewCellStyleDefault, std::string("card"));
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
        cell->setBackgroundColor(UIColor::whiteColor());
        // Added only when the cell is created; on a reused cell it would pile up another line at
        // each reload.
        cell->contentView()->addSubview(hairline({0, 43.5, table->bounds().size.width, 0.5}));
    }
    cell->textLabel()->setFont(UIFont::systemFontOfSize(14));
    cell->textLabel()->textColor = hex(0x437CBE);
    // A missing card, bank name or number turns into empty text instead of being dereferenced.
    const std::string bank = card_ && card_->bank_name ? *card_->bank_name : "";
    cell->textLabel()->setText(bank + " " + maskedCardNumber(card_ && card_->card_num ? *card_->card_num : ""));
    return cell;
}

void BindingCardViewController::addCardAction() {
    auto banks = make<SelectedAddBankCardViewController>();
    // The account is handed on before the push, so the bank list has it from the start.
    banks->setAccountModel(account);
    banks->hidesBottomBarWhenPushed = true;
    if (auto nav = navigationController()) nav->pushViewController(banks, true);
}

void BindingCardViewController::unbindAction() {
    auto user = UserDefaultTool::shareInstance()->getUserInfoDic();
    const std::string mobile = user && user->mobile ? *user->mobile : "";
    auto nav = navigationController();
    if (!nav) return;
    auto me = self<BindingCardViewController>();
    // A missing account counts as one without a password and takes the phone check below.
    if (account && account->has_password) {
        auto password = make<SetPasswordViewController>();
        password->action = 1;
        password->isUnBindCard = true;
        password->mobileNum = mobile;
        password->delegate = std::static_pointer_cast<SetPasswordViewControllerDelegate>(me);
        nav->pushViewController(password, true);
        return;
    }
    auto check = make<ValidatePhoneNumViewController>();
    check->type = 1;
    check->mobileNum = mobile;
    // Gives the phone check a way back to this screen, whose delegate method handles a newly set
    // password as action 0.
    check->parentVC = me;
    nav->pushViewController(check, true);
}

// Action 1 means that the password was accepted and the card is unbound; action 0 means that a
// password was just set, so it is now asked for in a new entry screen. Other actions are ignored.
// The navigation controller is taken from the reporting screen, and without one nothing happens.
void BindingCardViewController::setPasswordSuccessWithAction(int32_t action, const Ref<SetPasswordViewController>& vc) {
    auto nav = vc ? vc->navigationController() : nullptr;
    if (!nav) return;
    auto me = self<BindingCardViewController>();
    if (action == 1) {
        // Pops to this very screen, however many phone-check or password screens lie above it.
        // setCard(nullptr) then clears bound_, which also changes what back does from here on.
        nav->popToViewController(me, true);
        HUDView::showMessage("解绑成功", view());
        setCard(nullptr);
        return;
    }
    if (action != 0) return;
    auto password = make<SetPasswordViewController>();
    password->action = 1;
    password->isUnBindCard = true;
    password->isEncashFromSetToEnter = true;
    password->delegate = std::static_pointer_cast<SetPasswordViewControllerDelegate>(me);
    nav->pushViewController(password, true);
}

// Without a card (none given, or just unbound) back leaves a withdrawal screen behind too.
void BindingCardViewController::backAction(const Ref<NSObject>& sender) {
    auto nav = navigationController();
    // The size check guards the index used below. With a card still bound, back is the ordinary
    // single step.
    if (bound_ || !nav || nav->viewControllers().size() < 2) return BaseViewController::backAction(sender);
    // Index 0 is the root and index 1 the screen opened from it, so everything above that one goes
    // in a single pop.
    nav->popToViewController(nav->viewControllers()[1], true);
}
