/*
 * Pays a recharge order with a saved card. viewDidLoad builds the fixed quick-pay row; the rest
 * waits for the card list, which each appearance requests and which travels from loadCards through
 * setData to buildCardArea. That step picks the card at index, fills bankModel and builds the code
 * row. A code request then stores its reply in thirdType, the payment sends those values back with
 * the typed code, and openResult shows the outcome. Replies hold the page weakly, so one that
 * arrives after the page is gone is dropped.
 */
#include "wallet/recharge/RechargeWayViewController.h"

#include "account/codes/ResendCountdown.h"
#include "network/api/APIClient+Contacts.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "wallet/bank/BankNoticePopView.h"
#include "wallet/common/WalletForm.h"
#include "wallet/quickpay/PaySelectBankViewController.h"
#include "wallet/recharge/RechargeResultViewController.h"
#include "wallet/recharge/SelectPayBankCell.h"

using namespace WalletForm;

namespace {
constexpr CGFloat kPanelHeight = 110;
constexpr CGFloat kQuickPayRow = 50;
// The cell starts at 50 and ends at 120, ten points past the 110-point panel, which clips it. The
// logo and the title end at 45 and 50 inside the cell, so they stay within the 60 points that
// show.
constexpr CGFloat kCardHeight = 70;
constexpr CGFloat kSmsRowHeight = 44;
constexpr const char* kCashType = "5";
constexpr const char* kDoubleTunnel = "1";

// A text of the recharge order or of the chosen card; missing is left out of the request.
Json field(const std::optional<std::string>& value) { return value ? Json(*value) : Json(); }
}  // namespace

// The timer exists once a list with cards has been shown, hence the check. Stopping it keeps a
// running countdown from outliving the page.
RechargeWayViewController::~RechargeWayViewController() {
    NSNotificationCenter::defaultCenter()->removeObserver(this);
    if (timer) timer->stop();
}

// Builds what doesn't depend on the cards. Nothing is requested here, as viewWillAppear follows
// and starts the load.
void RechargeWayViewController::viewDidLoad() {
    ScrollableBaseViewController::viewDidLoad();
    auto me = self<RechargeWayViewController>();
    setTitle("余额充值");
    setEnableBackButton(true);
    view()->setBackgroundColor(hex(0xF8F8F9));
    const CGFloat w = view()->bounds().size.width;
    payWayBgView = whiteBox({10, kNavBarHeight + 10, w - 20, kPanelHeight});
    payWayBgView->setClipsToBounds(true);
    const CGFloat panelWidth = payWayBgView->frame().size.width;
    payWayBgView->addSubview(hairline({10, kQuickPayRow, panelWidth - 20, 0.5}));

    quickPayBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    quickPayBtn->setFrame({0, 0, panelWidth, kQuickPayRow});
    auto icon = make<UIImageView>(UIImage::imageNamed("ic_quickpayment"));
    icon->setFrame({18, 13, 28, 25});
    // The icon and the name lie on top of the button, so they give up their touches to let a tap
    // on them reach it.
    icon->userInteractionEnabled = false;
    quickPayBtn->addSubview(icon);
    auto name = label({18 + 28 + 14, 13, 80, 25}, "快捷支付", 15, 0x666666);
    name->userInteractionEnabled = false;
    quickPayBtn->addSubview(name);
    quickPayBtn->setImage(UIImage::imageNamed("ic_compile_normal"), UIControlStateNormal);
    // The large left inset pushes the image to the right end of the row: in a panel 300 wide it is
    // 280, which with 10 on the right leaves a strip from 280 to 290.
    quickPayBtn->imageEdgeInsets = {10, panelWidth - 20, 10, 10};
    quickPayBtn->addTarget(me, &RechargeWayViewController::quickPayAction, UIControlEventTouchUpInside);
    payWayBgView->addSubview(quickPayBtn);
    view()->addSubview(payWayBgView);

    // The number pad has no return key on the iPhone, so a tap elsewhere on the page is the way to
    // put the keyboard down.
    view()->addGestureRecognizer(make<UITapGestureRecognizer>(me, &RechargeWayViewController::endEditingAction));
    // Registered once for the page rather than for one field, because the code field is made anew
    // with each card list. codeChanged sorts out the sender.
    NSNotificationCenter::defaultCenter()->addObserver(me, &RechargeWayViewController::codeChanged,
                                                       UITextFieldTextDidChangeNotification);
}

// Every appearance reloads the cards: coming back from the card list or a new card shows the
// list as it now is, with the index picked there.
void RechargeWayViewController::viewWillAppear(bool animated) {
    ScrollableBaseViewController::viewWillAppear(animated);
    if (messageCodeTextF && messageCodeTextF->isFirstResponder()) messageCodeTextF->resignFirstResponder();
    loadCards();
}

// Also serves as the retry of the failed view. A refusal by the server shows its message and
// leaves the card area as it was, while a transport error covers the page with the failed view.
void RechargeWayViewController::loadCards() {
    hud = HUDView::showMessag("", view());
    Weak<RechargeWayViewController> weak = weakSelf<RechargeWayViewController>();
    APIClient::networkPayGetmotoCardListWithCard_type(
        "D",
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            if (response->code != ResponseCodeSuccess) return me->hud->showError(response->message, 2);
            me->hud->hide(true);
            // A load that succeeds after a failed one has to take down the failed view left by the
            // earlier attempt.
            CustomProgressHUD::hideViewForView(me->view());
            LoadFailedView::hideFailedViewForView(me->view());
            me->setData(response->result);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->hud->hide(true);
            auto failed = LoadFailedView::showFailedViewAddedTo(me->view(), me->view()->bounds());
            if (!failed) return;
            // The block captures the weak reference too: the failed view sits inside the page's
            // own view, and a strong one would keep the page alive through it.
            failed->reloadBlock = [weak] {
                if (auto page = weak.lock()) page->loadCards();
            };
        });
}

// A null result is stored but leaves the area on screen untouched. An object without cards does
// rebuild it, into the add-card button.
void RechargeWayViewController::setData(const Json& data) {
    data_ = data;
    if (data_.is_null()) return;
    buildCardArea();
}

// Ends in one of two states: no card, with the add button inside the panel and the pay button
// hidden, or a chosen card with its hint, code row and pay button. The pay button is not among the
// views removed below; it is made once and then hidden or shown, so its target is added a single
// time.
void RechargeWayViewController::buildCardArea() {
    const Json& cards = jsonArray(data_, "card_info");
    isHaveBankCard = cards.is_array() && !cards.empty();
    const CGFloat w = view()->bounds().size.width, panelWidth = payWayBgView->frame().size.width;
    auto me = self<RechargeWayViewController>();
    // Whatever the last list showed goes: a card list that changed in between never leaves a
    // card or a code row of the earlier one behind.
    for (const Ref<UIView>& old : std::initializer_list<Ref<UIView>>{cardCell, tishiLabel, bankInfoView, addBankCardBtn})
        if (old) old->removeFromSuperview();
    cardCell = nullptr, tishiLabel = nullptr, bankInfoView = nullptr, addBankCardBtn = nullptr;
    // The countdown writes to the button of the row just removed, so it must stop before a new row
    // gets its own.
    if (timer) timer->stop();

    if (!isHaveBankCard) {
        addBankCardBtn = UIButton::buttonWithType(UIButtonTypeCustom);
        addBankCardBtn->setFrame({10, 60, panelWidth - 20, 40});
        addBankCardBtn->setTitle("添加银行卡", UIControlStateNormal);
        addBankCardBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
        addBankCardBtn->setBackgroundImage(UIImage_utils::imageWithColor(hex(0x437CBE)), UIControlStateNormal);
        addBankCardBtn->layer()->cornerRadius = 4;
        addBankCardBtn->setClipsToBounds(true);
        addBankCardBtn->addTarget(me, &RechargeWayViewController::addBankCardAction, UIControlEventTouchUpInside);
        payWayBgView->addSubview(addBankCardBtn);
        if (addbalanceBtn) addbalanceBtn->setHidden(true);
        return;
    }
    // A list shorter than the index picked earlier shows its first card.
    if (index < 0 || index >= static_cast<long>(cards.size())) index = 0;
    // index now lies between 0 and size - 1, so the unsigned cast can't wrap. With two cards an
    // earlier index of 2, or a -1, has become 0, and the corrected value stays in the member.
    const auto at = static_cast<size_t>(index);
    cardCell = make<SelectPayBankCell>(CGRectMake(0, kQuickPayRow, panelWidth, kCardHeight));
    cardCell->setDataDic(cards[at]);
    // Sets the check mark by hand. The cell gets no target here: another card is picked through
    // the quick-pay row above it.
    cardCell->setSelected(true);
    payWayBgView->addSubview(cardCell);
    const auto models = bankCardInfoModel::initWithNSArrayDic(cards);
    // The same position is used in the raw list and in the models. Should there be fewer models
    // than cards, one made from an empty object stands in, since pay_info is read from it right
    // below.
    bankModel = at < models.size() ? models[at] : bankCardInfoModel::initWithDic(Json::object());

    tishiLabel =
        label({10, CGRectGetMaxY(payWayBgView->frame()) + 5, w - 20, 15}, bankModel->pay_info.value_or(""), 13, 0x9C9C9C);
    tishiLabel->textAlignment = NSTextAlignmentLeft;
    tishiLabel->setNumberOfLines(3);
    tishiLabel->setBackgroundColor(hex(0xF8F8F9));
    view()->addSubview(tishiLabel);
    buildSmsRow(CGRectGetMaxY(tishiLabel->frame()) + 5);

    // The position set here holds for later lists as well, because the heights above it are fixed:
    // below the panel come 5 + 15 for the hint, 5 + 44 for the code row and a gap of 10.
    if (!addbalanceBtn) {
        addbalanceBtn = stepButton("完成充值", {10, CGRectGetMaxY(bankInfoView->frame()) + 10, w - 20, 45});
        addbalanceBtn->accessibilityIdentifier = "wallet.rechargeWay.done";
        addbalanceBtn->addTarget(me, &RechargeWayViewController::addBalanceAction, UIControlEventTouchUpInside);
        view()->addSubview(addbalanceBtn);
    }
    addbalanceBtn->setHidden(false);
    // The code field is new and empty, so paying stays off until codeChanged sees enough
    // characters.
    addbalanceBtn->setEnabled(false);
}

// Splits the row between field and button. At a width of 300 the field is 300 * 2 / 3 - 30 = 170
// wide from x = 15, and the button takes the 115 points from 185 to the right edge.
void RechargeWayViewController::buildSmsRow(CGFloat top) {
    auto me = self<RechargeWayViewController>();
    const CGFloat rowWidth = payWayBgView->frame().size.width;
    bankInfoView = whiteBox({10, top, rowWidth, kSmsRowHeight});
    const CGFloat fieldWidth = rowWidth * 2 / 3 - 30;
    messageCodeTextF = make<UITextField>(CGRectMake(15, 10, fieldWidth, 24));
    messageCodeTextF->placeholder = "输入短信验证码";
    // The same prompt in a 14-point font, one point smaller than the typed text.
    TextAttributes placeholderFont;
    placeholderFont.font = UIFont::systemFontOfSize(14);
    messageCodeTextF->attributedPlaceholder = make<NSAttributedString>("输入短信验证码", placeholderFont);
    messageCodeTextF->font = UIFont::systemFontOfSize(15);
    messageCodeTextF->textColor = hex(0x666666);
    messageCodeTextF->keyboardType = UIKeyboardTypeNumberPad;
    messageCodeTextF->returnKeyType = UIReturnKeyDone;
    messageCodeTextF->clearButtonMode = UITextFieldViewModeWhileEditing;
    messageCodeTextF->delegate = std::static_pointer_cast<UITextFieldDelegate>(me);
    messageCodeTextF->accessibilityIdentifier = "wallet.rechargeWay.code";
    bankInfoView->addSubview(messageCodeTextF);
    const CGFloat codeLeft = 15 + fieldWidth;
    getMessageCode = codeButton({codeLeft, 0, rowWidth - codeLeft, kSmsRowHeight});
    getMessageCode->layer()->cornerRadius = 0;
    getMessageCode->titleEdgeInsets = {10, 0, 10, 10};
    getMessageCode->addTarget(me, &RechargeWayViewController::getMessageCodeAction, UIControlEventTouchUpInside);
    bankInfoView->addSubview(getMessageCode);
    view()->addSubview(bankInfoView);
    // Tied to this row's button, so each new row needs its own countdown. It is only prepared
    // here; a successful code request starts it.
    timer = make<ResendCountdown>(getMessageCode, "  %d秒后\n重新获取", "  %d秒后\n重新获取", "重新获取验证码");
    timer->lastShown = 0;
}

// Just remembers the choice. buildCardArea reads it when the next list arrives, so it has to be
// set before that reply, and it is checked there against the new list's length.
void RechargeWayViewController::sendCardIndex(long picked) { index = picked; }

void RechargeWayViewController::endEditingAction() { view()->endEditing(true); }

// Opens the list even when no cards have been loaded, then with an empty array. Being its
// sendDelegate is what brings the picked index back to this page.
void RechargeWayViewController::quickPayAction() {
    auto list = make<SelectBankCardViewController>();
    const Json& cards = jsonArray(data_, "card_info");
    list->setCardInfoArray(cards.is_array() ? cards : Json::array());
    list->dic = orderInfo;
    list->sendDelegate = std::static_pointer_cast<sendCardIndexDelegate>(self<RechargeWayViewController>());
    list->operationType = "addBalance";
    if (auto nav = navigationController()) nav->pushViewController(list, true);
}

// Passes the order on to the bank choice, marked with the same operation type as the card list
// gets.
void RechargeWayViewController::addBankCardAction() {
    auto banks = make<PaySelectBankViewController>();
    banks->data = orderInfo;
    banks->operationType = "addBalance";
    if (auto nav = navigationController()) nav->pushViewController(banks, true);
}

bool RechargeWayViewController::textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& field, NSRange,
                                                                                          const std::string& string) {
    // The length is that of the text before the edit, in UTF-16 units: at 7 another character gets
    // in, at 8 it is refused. An empty replacement is a deletion and passes, or a full field could
    // not be shortened.
    if (field != messageCodeTextF) return true;
    return string.empty() || static_cast<long>(TextUTF16::length(field->text())) < kLongestCode;
}

void RechargeWayViewController::codeChanged(const NSNotification& notification) {
    // The notification arrives for text fields of other screens too, and may come before any card
    // area exists.
    if (!messageCodeTextF || !addbalanceBtn || notification.object.get() != messageCodeTextF.get()) return;
    // Three characters leave the button off, the fourth turns it on, and deleting back to three
    // turns it off again.
    addbalanceBtn->setEnabled(static_cast<long>(TextUTF16::length(messageCodeTextF->text())) >= kShortestCode);
}

void RechargeWayViewController::getMessageCodeAction() {
    if (!bankModel) return;
    // Disabled before the request goes out, so a second tap can't ask for another code meanwhile.
    // Both failure paths enable it again; after a success the countdown takes over.
    getMessageCode->setEnabled(false);
    hud = HUDView::showMessag("", view());
    Weak<RechargeWayViewController> weak = weakSelf<RechargeWayViewController>();
    // The amount goes out twice, as it stands in the order and as text behind a fixed prefix: "50"
    // becomes "11:50".
    const std::string money = jsonText(orderInfo, "money");
    APIClient::networkCardVerifyWithPurchase_id(
        jsonValue(orderInfo, "purchase_id"), jsonValue(orderInfo, "money"), "11:" + money, field(bankModel->unique_id),
        field(bankModel->card_name), "D", Json(), Json(), Json(), Json(), field(bankModel->owner_mobile), kCashType,
        kDoubleTunnel,
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            if (response->code != ResponseCodeSuccess) {
                me->hud->hide(true);
                me->getMessageCode->setEnabled(true);
                make<BankNoticePopView>(response->message, std::string("知道了"))->show();
                return;
            }
            me->hud->hide(true);
            me->timer->start();
            // An empty or missing result doesn't overwrite the values of an earlier reply, which
            // addBalanceAction sends with the payment.
            if (response->result.is_object() && !response->result.empty()) me->thirdType = response->result;
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->getMessageCode->setEnabled(true);
            me->hud->hide(true);
        });
}

// Sends the order, the card, the typed code and the values of the last code reply. Every reply
// that still finds the page leads to the result screen: the success code with status 0, any other
// code or a transport error with status 1.
void RechargeWayViewController::addBalanceAction() {
    if (!bankModel) return;
    hud = HUDView::showMessag("", view());
    Weak<RechargeWayViewController> weak = weakSelf<RechargeWayViewController>();
    APIClient::networkRechargeMotoPayWithPurchase_id(
        jsonValue(orderInfo, "purchase_id"), jsonValue(orderInfo, "money"), field(bankModel->unique_id),
        field(bankModel->card_name), Json(), Json(), field(bankModel->owner_mobile), messageCodeTextF->text(), kCashType,
        jsonValue(thirdType, "third_type"), jsonValue(thirdType, "token"), kDoubleTunnel,
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            me->hud->hide(true);
            if (response->code != ResponseCodeSuccess) return me->openResult(1);
            HUDView::showMessage(response->message, me->view());
            me->openResult(0);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->hud->hide(true);
            me->openResult(1);
        });
}

void RechargeWayViewController::openResult(unsigned long status) {
    auto result = make<RechargeResultViewController>();
    // Must come before the push, as the result screen chooses its layout from the status while
    // loading.
    result->addBalanceStatus = status;
    if (auto nav = navigationController()) nav->pushViewController(result, true);
}

// The screen moves up just enough that "完成充值" clears the keyboard.
void RechargeWayViewController::animationOnKeyboardShow(CGSize keyboardSize, double duration, long options) {
    // With no pay button on show there is nothing to keep clear of the keyboard.
    if (!addbalanceBtn || addbalanceBtn->isHidden()) return;
    const CGFloat screenHeight = UIScreen::mainScreen()->bounds().size.height;
    const CGFloat keyboardTop = screenHeight - keyboardSize.height;
    const CGFloat bottom = CGRectGetMaxY(addbalanceBtn->frame());
    if (bottom <= keyboardTop) return;
    Weak<UIView> weakView = view();
    // The extra 10 is the gap left above the keyboard. On a screen 480 high with a keyboard of 216
    // its top is at 264; a button ending at 308 gives a lift of 54, and the view's centre moves
    // from 240 to 186.
    const CGFloat lift = bottom - keyboardTop + 10;
    // UIKit keeps the animation curve in the option bits from 16 up, hence the shift. Beginning
    // from the current state lets a keyboard change in mid-animation go on without a jump.
    UIView::animateWithDuration(
        duration, 0, static_cast<UIViewAnimationOptions>((options << 16) | UIViewAnimationOptionBeginFromCurrentState),
        [weakView, lift, screenHeight] {
            // The centre is computed from the screen, not from where the view is now, so repeated
            // keyboard notifications don't add up their lifts.
            if (auto v = weakView.lock()) v->setCenter({v->center().x, screenHeight / 2 - lift});
        },
        nullptr);
}

// Puts the centre back without asking about the pay button, so a view lifted earlier returns even
// if the button has been hidden since.
void RechargeWayViewController::animationOnKeyboardHide(double duration, long options) {
    const CGFloat screenHeight = UIScreen::mainScreen()->bounds().size.height;
    Weak<UIView> weakView = view();
    UIView::animateWithDuration(
        duration, 0, static_cast<UIViewAnimationOptions>((options << 16) | UIViewAnimationOptionBeginFromCurrentState),
        [weakView, screenHeight] {
            if (auto v = weakView.lock()) v->setCenter({v->center().x, screenHeight / 2});
        },
        nullptr);
}
