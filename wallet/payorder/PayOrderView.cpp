/*
 * Builds the payment form for an order in a scroll view and turns taps into calls on a weakly held
 * delegate, which does the paying. The order's data, the card index and the chosen pay way are the
 * shared state: setData and setIndex rebuild the whole form through fill, while setPayWay changes
 * the choice without a rebuild. A tap on the card just selects quick pay, and the pay button then
 * collects the typed codes; a tap on another way goes to the delegate at once. The SMS code is
 * requested from here, and keyboard notifications shift the view's own frame.
 */
#include "wallet/payorder/PayOrderView.h"

#include <algorithm>

#include "app/Base/UserDefaultTool.h"
#include "foundation/kit/VXCKKeyBoardHelper.h"
#include "network/api/APIClient+Contacts.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/events/UISwipeGestureRecognizer.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/UIWindow.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "wallet/common/WalletForm.h"
#include "wallet/payorder/SelectPayWayCell.h"

using namespace WalletForm;

namespace {
// The form's blocks, top to bottom.
struct {
    CGFloat orderHeight = 88, orderRow = 43.5;
    CGFloat tipHeight = 60;
    // The block heights are sums and must be changed together with their parts. The box is 50 + 70
    // = 120; title and box give 30 + 120 = 150; a debit card adds the gap and the SMS row, 150 +
    // 10 + 44 = 204; a credit card adds the gap and two rows, 150 + 10 + 88 = 248.
    CGFloat wayPlain = 150, wayDebit = 204, wayCredit = 248, wayTitle = 30, wayBox = 120, quickRow = 50, cardRow = 70;
    CGFloat smsHeight = 44, creditHeight = 88;
    CGFloat payHeight = 40, gap = 10;
    // Title, rows and a gap below: 30 + 3 * 60 + 10 = 220, or 30 + 4 * 60 + 10 = 280 with the POS
    // row. A new entry in kPayWayRows needs these heights raised too.
    CGFloat wayRow = 60, otherPlain = 220, otherPOS = 280;
    CGFloat serviceHeight = 20, bottom = 30;
    // restingTop is the y that keyboardWillHide puts the frame back to, whatever it was before, so
    // the owner has to place this view at 64 or it will jump when the keyboard closes.
    CGFloat smsMargin = 40, fieldMargin = 90, restingTop = 64;
} const kPayOrder;

// The other pay ways, in their order; POS only for a course of type 4.
struct PayWayRow {
    const char* icon;
    const char* text;
    const char* payType;
    long tag;
};
// The array order is the order on screen; the tags do not follow it. payType is the value that
// wayAction reads back as a number and passes on, and fill compares it with "22" to single out the
// POS row.
constexpr PayWayRow kPayWayRows[] = {
    {"file://ic_paypal", "支付宝支付", "2", 900},
    {"file://ic_pay_weixin", "微信支付", "5", 902},
    {"file://ic_unionpal", "银联支付", "8", 901},
    {"file://ic_pay_pos_n", "POS 支持银联、VISA、Master刷卡支付", "22", 903},
};
constexpr long kPOSCourseType = 4;

}  // namespace

PayOrderView::~PayOrderView() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void PayOrderView::didInit() {
    UIScrollView::didInit();
    auto me = self<PayOrderView>();
    addGestureRecognizer(make<UITapGestureRecognizer>(me, &PayOrderView::endEditingAction));
    // One recognizer is made for each direction, and both end the editing just as a tap does.
    for (auto direction : {UISwipeGestureRecognizerDirectionUp, UISwipeGestureRecognizerDirectionDown}) {
        auto swipe = make<UISwipeGestureRecognizer>(me, &PayOrderView::endEditingAction);
        swipe->direction = direction;
        addGestureRecognizer(swipe);
    }
    auto center = NSNotificationCenter::defaultCenter();
    center->addObserver(me, &PayOrderView::keyboardWillShow, UIKeyboardWillShowNotification, nullptr);
    center->addObserver(me, &PayOrderView::keyboardWillHide, UIKeyboardWillHideNotification, nullptr);
}

void PayOrderView::setData(const Json& data) {
    // Null data is ignored, so a form already shown stays as it was.
    if (data.is_null()) return;
    data_ = data;
    fill();
    setNeedsLayout();
}

void PayOrderView::setIndex(long index) {
    // Stored even before there is data, so the two setters may come in either order: the first
    // fill then uses this index.
    index_ = index;
    if (data_.is_null()) return;
    fill();
    setNeedsLayout();
}

void PayOrderView::setPayWay(unsigned long payWay) {
    payWay_ = payWay;
    // The cell exists only while a card is shown. Without one the choice is just remembered, and
    // fill marks the cell from payWay_ when it builds it.
    if (payWay == kPayQuick && cardCell) cardCell->setSelected(true);
}

// Gives a copy of the card at index_, or null when there is no list or the index is outside it.
// With two cards, 0 and 1 are accepted, while -1 and 2 give null, which makes fill offer the
// adding of a card instead.
Json PayOrderView::card() const {
    const Json& cards = jsonArray(data_, "card_info");
    if (!cards.is_array() || index_ < 0 || static_cast<size_t>(index_) >= cards.size()) return Json();
    return cards[index_];
}

Ref<UITextField> PayOrderView::formField(CGRect frame, const std::string& placeholder, CGFloat placeholderSize,
                                         UIReturnKeyType key) {
    auto field = make<UITextField>(frame);
    TextAttributes style;
    style.font = UIFont::systemFontOfSize(placeholderSize);
    auto shown = make<NSMutableAttributedString>(placeholder);
    // The styled range covers the whole placeholder, so its size can differ from the 15 points of
    // the typed text.
    shown->setAttributes(style, NSRange{0, shown->length()});
    field->attributedPlaceholder = shown;
    field->placeholder = placeholder;
    field->font = UIFont::systemFontOfSize(15);
    field->textColor = hex(0x666666);
    field->keyboardType = UIKeyboardTypeNumberPad;
    field->returnKeyType = key;
    field->clearButtonMode = UITextFieldViewModeWhileEditing;
    field->delegate = std::static_pointer_cast<UITextFieldDelegate>(self<PayOrderView>());
    return field;
}

Ref<UIButton> PayOrderView::codeButtonIn(const Ref<UIView>& box, CGRect frame, bool enabled) {
    auto button = codeButton(frame, 14);
    button->layer()->cornerRadius = 0;
    // The button remembers the card it was built for; getMessageCodeBtnClicked looks the card up
    // by this tag.
    button->tag = index_;
    button->setEnabled(enabled);
    button->addTarget(self<PayOrderView>(), &PayOrderView::getMessageCodeBtnClicked, UIControlEventTouchUpInside);
    box->addSubview(button);
    // The old countdown belongs to a button of the previous form, so it is stopped before a new
    // one takes its place.
    if (countdown) countdown->stop();
    countdown = make<ResendCountdown>(button, "  %d秒后\n重新获取", "  %d秒后\n重新获取", "获取验证码");
    countdown->lastShown = 0;
    Weak<UIButton> weakButton = button;
    // When a countdown ends, the text for the disabled state goes back to 60 seconds, which is
    // what the button shows as soon as the next request disables it. The weak reference keeps this
    // closure from holding on to a button whose form has been replaced.
    countdown->finished = [weakButton] {
        if (auto b = weakButton.lock()) b->setTitle("  60秒后\n重新获取", UIControlStateDisabled);
    };
    return button;
}

// The whole form is built again from `data` and the card `index`.
void PayOrderView::fill() {
    auto me = self<PayOrderView>();
    const CGFloat w = bounds().size.width;
    if (countdown) countdown->stop();
    if (contentView) contentView->removeFromSuperview();
    // These members point into the form just removed. They are cleared because a new form may lack
    // them: payAction and getMessageCodeBtnClicked take a null block or field to mean that the
    // card needs no such input. Anything typed before is lost with the old fields.
    cardCell = nullptr;
    addCardBtn = payBtn = messageCodeBtn = nullptr;
    smsBlock = creditBlock = nullptr;
    messageCodeField = cvvField = nullptr;
    contentView = make<UIView>(CGRectMake(0, 0, w, 0));
    contentView->setBackgroundColor(hex(0xF8F8F9));
    contentView->setClipsToBounds(true);
    addSubview(contentView);

    // 1. The order.
    auto order = make<UIView>(CGRectMake(0, 0, w, kPayOrder.orderHeight));
    order->setBackgroundColor(UIColor::whiteColor());
    order->addSubview(label({10, 0, 55, kPayOrder.orderRow}, "订单号:", 14, 0x9C9C9C));
    order->addSubview(label({65, 0, w - 75, kPayOrder.orderRow}, jsonText(data_, "purchase_id"), 14, 0x666666));
    order->addSubview(hairline({10, kPayOrder.orderRow, w - 20, 0.5}));
    order->addSubview(label({10, 44, 70, 44}, "应付金额:", 14, 0x9C9C9C));
    order->addSubview(label({80, 44, w - 90, 44}, "￥" + jsonText(data_, "need_pay_money"), 14, 0xFD8C00));
    contentView->addSubview(order);

    // 2. The tip.
    auto tip =
        label({10, kPayOrder.orderHeight, w - 20, kPayOrder.tipHeight}, jsonText(data_, "purchase_pay_info"), 13, 0x9C9C9C);
    tip->setNumberOfLines(3);
    tip->setBackgroundColor(hex(0xF8F8F9));
    contentView->addSubview(tip);

    // 3. Quick pay with the card, or the adding of one.
    const CGFloat wayTop = kPayOrder.orderHeight + kPayOrder.tipHeight;
    payWayBlock = make<UIView>(CGRectMake(0, wayTop, w, kPayOrder.wayPlain));
    payWayBlock->addSubview(label({10, 0, w - 20, kPayOrder.wayTitle}, "选择支付方式", 14, 0x9C9C9C));
    auto box = whiteBox({5, kPayOrder.wayTitle, w - 10, kPayOrder.wayBox});
    const CGFloat boxW = w - 10;
    quickPayBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    quickPayBtn->setFrame({0, 0, boxW, kPayOrder.quickRow});
    quickPayBtn->setImage(UIImage::imageNamed("ic_compile_normal"), UIControlStateNormal);
    // The left inset of boxW - 20 pushes the mark to the right edge of the button, leaving the
    // left side to the icon and label added below.
    quickPayBtn->imageEdgeInsets = {10, boxW - 20, 10, 10};
    quickPayBtn->addTarget(me, &PayOrderView::quickPayAction, UIControlEventTouchUpInside);
    auto quickIcon = make<UIImageView>(UIImage::imageNamed("ic_quickpayment"));
    quickIcon->setFrame({18, 13, 28, 25});
    // Interaction is off here and on the label so that touches reach the button beneath them.
    quickIcon->userInteractionEnabled = false;
    quickPayBtn->addSubview(quickIcon);
    auto quickLabel = label({18 + 28 + 14, 13, 80, 25}, "快捷支付", 15, 0x666666);
    quickLabel->userInteractionEnabled = false;
    quickPayBtn->addSubview(quickLabel);
    box->addSubview(quickPayBtn);
    box->addSubview(hairline({0, kPayOrder.quickRow, boxW, 0.5}));
    payWayBlock->addSubview(box);
    contentView->addSubview(payWayBlock);

    const Json chosen = card();
    CGFloat otherTop = CGRectGetMaxY(payWayBlock->frame()) + kPayOrder.gap;
    if (!chosen.is_null()) {
        // Quick pay is a default just for a user who has not chosen yet; a way chosen earlier
        // survives the rebuild.
        if (payWay_ == kPayNone) payWay_ = kPayQuick;
        cardCell = make<SelectPayWayCell>(CGRectMake(0, kPayOrder.quickRow, boxW, kPayOrder.cardRow));
        // The pay type goes into a copy, so data_ stays as it was delivered. wayAction needs the
        // entry to tell the card from the other ways.
        Json row = chosen;
        row["pay_type"] = std::to_string(kPayQuick);
        cardCell->tag = kCardTag;
        cardCell->setDataDic(row);
        cardCell->setSelected(payWay_ == kPayQuick);
        cardCell->addTarget(me, &PayOrderView::wayAction, UIControlEventTouchUpInside);
        box->addSubview(cardCell);

        const std::string type = jsonText(chosen, "card_type");
        // The extra block starts at 30 + 120 + 10 = 160, measured inside payWayBlock. Its frame
        // must be made taller first of all for the layout, since the pay button and everything
        // after it are placed from its lower edge. A card type other than "D" or "C" gets no code
        // fields and keeps the height of 150.
        const CGFloat blockTop = kPayOrder.wayTitle + kPayOrder.wayBox + kPayOrder.gap;
        if (type == "D") {
            payWayBlock->setFrame({0, wayTop, w, kPayOrder.wayDebit});
            smsBlock = whiteBox({5, blockTop, boxW, kPayOrder.smsHeight});
            // The field takes two thirds and the button the rest. For w = 320, boxW is 310 and
            // fieldW is 200, so the button starts at 210 and is 100 wide.
            const CGFloat fieldW = (boxW - 10) * 2 / 3;
            messageCodeField = formField({10, 10, fieldW, 24}, "输入短信验证码", 14, UIReturnKeyDone);
            smsBlock->addSubview(messageCodeField);
            messageCodeBtn = codeButtonIn(smsBlock, {10 + fieldW, 0, boxW - 10 - fieldW, kPayOrder.smsHeight}, true);
            payWayBlock->addSubview(smsBlock);
        } else if (type == "C") {
            payWayBlock->setFrame({0, wayTop, w, kPayOrder.wayCredit});
            creditBlock = whiteBox({5, blockTop, boxW, kPayOrder.creditHeight});
            cvvField = formField({10, 10, boxW - 20, 24}, "输入信用卡背面末三位数字", 13, UIReturnKeyNext);
            cvvField->addTarget(me, &PayOrderView::cvvChanged, UIControlEventEditingChanged);
            creditBlock->addSubview(cvvField);
            creditBlock->addSubview(hairline({0, 44, boxW, 0.5}));
            const CGFloat fieldW = (boxW - 10) * 2 / 3;
            messageCodeField = formField({10, 54, fieldW, 24}, "输入短信验证码", 14, UIReturnKeyDone);
            creditBlock->addSubview(messageCodeField);
            // Starts disabled, unlike the debit card's button: the request carries the three
            // digits from the back of the card, and cvvChanged enables the button once they are
            // there.
            messageCodeBtn = codeButtonIn(creditBlock, {10 + fieldW, 50, boxW - 20 - fieldW, 34}, false);
            messageCodeBtn->layer()->cornerRadius = 4;
            payWayBlock->addSubview(creditBlock);
        }
        payBtn = orangeButton("支付", {5, CGRectGetMaxY(payWayBlock->frame()) + kPayOrder.gap, w - 10, kPayOrder.payHeight}, 4);
        payBtn->setEnabled(true);
        payBtn->layer()->borderWidth = 0.5;
        payBtn->layer()->borderColor = hex(0xE5E5E5);
        payBtn->tag = index_;
        payBtn->addTarget(me, &PayOrderView::payAction, UIControlEventTouchUpInside);
        contentView->addSubview(payBtn);
        // The other ways move down below the pay button. For a debit card the block ends at 148 +
        // 204 = 352, the button covers 362 to 402, and the other ways start at 412. Without a card
        // they start at 148 + 150 + 10 = 308.
        otherTop = CGRectGetMaxY(payBtn->frame()) + kPayOrder.gap;
    } else {
        addCardBtn = UIButton::buttonWithType(UIButtonTypeCustom);
        addCardBtn->setFrame({15, 65, boxW - 30, 40});
        addCardBtn->setBackgroundColor(hex(0x437CBE));
        addCardBtn->layer()->cornerRadius = 4;
        addCardBtn->setTitle("添加银行卡", UIControlStateNormal);
        addCardBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
        addCardBtn->addTarget(me, &PayOrderView::addBankCardAction, UIControlEventTouchUpInside);
        box->addSubview(addCardBtn);
    }

    // 7. The other pay ways.
    const bool pos = jsonLong(data_, "course_type") == kPOSCourseType;
    dataArr = Json::array();
    for (const auto& way : kPayWayRows) {
        const bool isPOS = std::string(way.payType) == "22";
        if (isPOS && !pos) continue;
        // The POS text goes under its own key, which tells the loop below to build a two-coloured
        // text for that row.
        Json row{
            {"icon_url", way.icon}, {isPOS ? "attributedText" : "title", way.text}, {"pay_type", way.payType}, {"tag", way.tag}};
        dataArr.push_back(row);
    }
    const CGFloat rows = static_cast<CGFloat>(dataArr.size());
    otherBlock = make<UIView>(CGRectMake(0, otherTop, w, pos ? kPayOrder.otherPOS : kPayOrder.otherPlain));
    otherBlock->addSubview(label({10, 0, w - 20, kPayOrder.wayTitle}, "其他支付方式", 14, 0x9C9C9C));
    auto others = whiteBox({5, kPayOrder.wayTitle, boxW, kPayOrder.wayRow * rows});
    others->setClipsToBounds(true);
    for (size_t i = 0; i < dataArr.size(); ++i) {
        const Json& row = dataArr[i];
        auto cell = make<SelectPayWayCell>(CGRectMake(0, kPayOrder.wayRow * i, boxW, kPayOrder.wayRow));
        cell->turnImageName = "ic_arrow_gary_small";
        if (row.contains("attributedText")) {
            const std::string text = jsonText(row, "attributedText");
            auto styled = make<NSMutableAttributedString>(text);
            TextAttributes grey;
            grey.foregroundColor = UIColor_VXCommon::vx_grey_400();
            const unsigned long length = TextUTF16::length(text);
            // The first three characters, "POS", keep their colour and the rest turns grey. The
            // length is unsigned, so the check also keeps length - 3 from wrapping round on a
            // shorter text.
            if (length > 3) styled->addAttributes(grey, NSRange{3, length - 3});
            cell->attributedText = styled;
        }
        cell->tag = jsonLong(row, "tag");
        cell->setDataDic(row);
        cell->addTarget(me, &PayOrderView::wayAction, UIControlEventTouchUpInside);
        others->addSubview(cell);
        // Lines go between rows, not after the last one: with three rows they are at 59.5 and
        // 119.5.
        if (i + 1 < dataArr.size()) others->addSubview(hairline({0, kPayOrder.wayRow * (i + 1) - 0.5, boxW, 0.5}));
    }
    otherBlock->addSubview(others);
    contentView->addSubview(otherBlock);

    // 8. The service line, centred as a pair.
    const CGFloat serviceTop = CGRectGetMaxY(otherBlock->frame()) + kPayOrder.gap;
    auto ask = label({0, serviceTop, 0, kPayOrder.serviceHeight}, "支付有问题？拨打", 13, 0x333333);
    // Both parts are sized to their text first, because the centring needs their real widths. With
    // w = 320 and widths of 110 and 90, the label starts at (320 - 200) / 2 = 60 and the number
    // follows at 170.
    ask->sizeToFit();
    phoneBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    phoneBtn->setTitle(jsonText(UserDefaultTool::shareInstance()->appInfo(), "phone"), UIControlStateNormal);
    phoneBtn->setTitleColor(hex(0x206BCF), UIControlStateNormal);
    phoneBtn->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    phoneBtn->sizeToFit();
    phoneBtn->addTarget(me, &PayOrderView::callAction, UIControlEventTouchUpInside);
    const CGFloat askW = ask->frame().size.width, phoneW = phoneBtn->frame().size.width;
    ask->setFrame({(w - askW - phoneW) / 2, serviceTop, askW, kPayOrder.serviceHeight});
    phoneBtn->setFrame({CGRectGetMaxX(ask->frame()), serviceTop, phoneW, kPayOrder.serviceHeight});
    contentView->addSubview(ask);
    contentView->addSubview(phoneBtn);

    // The scroll range has to follow the blocks actually built. Without a card and without POS,
    // the other ways end at 308 + 220 = 528, and the height is 528 + 10 + 20 + 30 = 588.
    const CGFloat height = CGRectGetMaxY(otherBlock->frame()) + kPayOrder.gap + kPayOrder.serviceHeight + kPayOrder.bottom;
    contentView->setFrame({0, 0, w, height});
    setContentSize({w, height});
}

void PayOrderView::wayAction(const Ref<UIButton>& sender) {
    auto cell = std::dynamic_pointer_cast<SelectPayWayCell>(sender);
    if (!cell) return;
    const long way = jsonLong(cell->dataDic(), "pay_type");
    // The way is kept as unsigned, so a negative number is raised to 0 before the cast instead of
    // becoming a huge value.
    setPayWay(static_cast<unsigned long>(std::max(0L, way)));
    // The card still needs its codes and the pay button, so choosing it stops here. Another way
    // has nothing to fill in and goes straight on to the delegate.
    if (way != static_cast<long>(kPayQuick)) payAction();
}

void PayOrderView::payAction() {
    auto delegate = payOrderDelegate.lock();
    if (!delegate) return;
    if (payWay_ != kPayQuick) {
        delegate->thirdPayWay(payWay_);
        return;
    }
    // A code left empty is omitted rather than sent as empty text, so the delegate can tell from
    // the missing key that the user has not typed it. An empty object is still passed on.
    Json codes = Json::object();
    if (creditBlock && cvvField && !cvvField->text().empty()) codes["cvv"] = cvvField->text();
    if (messageCodeField && !messageCodeField->text().empty()) codes["messageCode"] = messageCodeField->text();
    delegate->quickPayWay(codes);
}

void PayOrderView::quickPayAction() {
    if (auto delegate = payOrderDelegate.lock()) delegate->quickPayFor(self<PayOrderView>());
}

void PayOrderView::addBankCardAction() {
    if (auto delegate = payOrderDelegate.lock()) delegate->addBankCard(self<PayOrderView>());
}

void PayOrderView::getMessageCodeBtnClicked(const Ref<UIButton>& sender) {
    const Json& cards = jsonArray(data_, "card_info");
    const long at = sender ? sender->tag : -1;
    // The tag is checked against the current list, since the data may have changed after the
    // button was made. A null sender counts as -1 and ends here as well.
    if (!cards.is_array() || at < 0 || static_cast<size_t>(at) >= cards.size()) return;
    const Json chosen = cards[at];
    // Stays disabled while the request runs, so one tap orders one code. Refusal and network error
    // enable it again; success leaves it to the countdown.
    sender->setEnabled(false);
    CustomProgressHUD::showInView(self<UIView>());
    const std::string money = jsonText(data_, "need_pay_money");
    const bool debit = jsonText(chosen, "card_type") == "D";
    Weak<PayOrderView> weak = weakSelf<PayOrderView>();
    Weak<UIButton> weakButton = sender;
    // The amount is sent twice, alone and joined to the pay type: for 88.00 the third argument is
    // the quick pay number followed by ":88.00". The three digits are a null value for a card
    // without the credit block. The order of these arguments matters, as many are of the same type
    // and a swap would compile.
    APIClient::networkCardVerifyWithPurchase_id(
        jsonValue(data_, "purchase_id"), jsonValue(data_, "need_pay_money"), std::to_string(kPayQuick) + ":" + money,
        jsonValue(chosen, "unique_id"), jsonValue(chosen, "card_name"), jsonValue(chosen, "card_type"),
        jsonValue(chosen, "card_exp"), creditBlock && cvvField ? Json(cvvField->text()) : Json(), "", "",
        jsonValue(chosen, "owner_mobile"), debit ? "5" : "4", "1",
        [weak, weakButton](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me);
            if (response->code == ResponseCodeSuccess) {
                if (me->countdown) me->countdown->start();
                // An empty or non-object result does not overwrite what an earlier reply left in
                // thirdType.
                if (response->result.is_object() && !response->result.empty()) me->thirdType = response->result;
                return;
            }
            if (auto button = weakButton.lock()) button->setEnabled(true);
            HUDView::showMessage(response->message, me);
        },
        [weak, weakButton](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me);
            if (auto button = weakButton.lock()) button->setEnabled(true);
        });
}

bool PayOrderView::textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& field, NSRange range,
                                                                             const std::string& string) {
    if (field != cvvField || string == "\n") return true;
    // Works out the length after the edit and refuses more than three. Typing "3" after "12" gives
    // 2 - 0 + 1 = 3 and passes; a fourth digit gives 4 and is refused; replacing one of three
    // gives 3 - 1 + 1 = 3 and passes. The newline is let through above so that the return key
    // still works.
    return TextUTF16::length(field->text()) - range.length + TextUTF16::length(string) <= 3;
}

void PayOrderView::cvvChanged() {
    // While the countdown runs, editing the digits must not enable the button, or a new code could
    // be ordered before the wait is over.
    if (creditBlock && messageCodeBtn && !(countdown && countdown->isRunning()))
        messageCodeBtn->setEnabled(TextUTF16::length(cvvField->text()) == 3);
}

// Typing a card code means paying by card. Without this, a way chosen earlier would still be in
// payWay_, and the pay button would call thirdPayWay instead of sending the codes.
void PayOrderView::textFieldDidBeginEditing(const Ref<UITextField>&) { setPayWay(kPayQuick); }

bool PayOrderView::textFieldShouldReturn(const Ref<UITextField>&) {
    endEditing(true);
    return true;
}

void PayOrderView::endEditingAction() { endEditing(true); }

// The field being edited, with its margin below, stays above the keyboard; the view rises by
// what the keyboard would cover.
void PayOrderView::keyboardWillShow(const NSNotification& notification) {
    auto editing = VXCKKeyBoardHelper::findFirstResponderBeneathView(self<UIView>());
    auto window = this->window();
    if (!editing || !window) return;
    const CGRect keyboard = UIKeyboardFrameFromUserInfo(notification.userInfo, UIKeyboardFrameEndUserInfoKey);
    const CGRect field = editing->convertRectToView(editing->bounds(), window);
    const CGFloat margin = editing == messageCodeField ? kPayOrder.smsMargin : kPayOrder.fieldMargin;
    // Measured in window coordinates from where the view is now. With the field ending at 400, a
    // margin of 40 and the keyboard at 350, the cover is 90 and the frame goes from 64 to -26. If
    // the notification comes again with the same keyboard, the field ends at 310, the cover is 0
    // and the view does not rise twice.
    const CGFloat cover = CGRectGetMaxY(field) + margin - keyboard.origin.y;
    if (cover <= 0) return;
    const double duration = jsonDouble(notification.userInfo, UIKeyboardAnimationDurationUserInfoKey);
    Weak<PayOrderView> weak = weakSelf<PayOrderView>();
    UIView::animateWithDuration(duration, [weak, cover] {
        auto me = weak.lock();
        if (!me) return;
        CGRect f = me->frame();
        f.origin.y -= cover;
        me->setFrame(f);
    });
}

void PayOrderView::keyboardWillHide(const NSNotification& notification) {
    const double duration = jsonDouble(notification.userInfo, UIKeyboardAnimationDurationUserInfoKey);
    Weak<PayOrderView> weak = weakSelf<PayOrderView>();
    UIView::animateWithDuration(duration, [weak] {
        auto me = weak.lock();
        if (!me) return;
        CGRect f = me->frame();
        // Set to the fixed resting place rather than moved back by the last cover, so several
        // rises in a row are all undone at once.
        f.origin.y = kPayOrder.restingTop;
        me->setFrame(f);
    });
}

void PayOrderView::callAction() {
    std::string number = jsonText(UserDefaultTool::shareInstance()->appInfo(), "phone");
    // The number is shown with its spaces but dialled without them: "12 34 56" becomes
    // "tel:123456". std::remove just shifts the kept characters forward, and erase cuts off the
    // leftover tail.
    number.erase(std::remove(number.begin(), number.end(), ' '), number.end());
    // Made at the first call and kept as a member, so it outlives this method while the request is
    // handled and is used again next time.
    if (!callWebView_) callWebView_ = make<UIWebView>(CGRectZero);
    callWebView_->loadRequest(NSURLRequest::requestWithURL(NSURL::URLWithString("tel:" + number)));
}
