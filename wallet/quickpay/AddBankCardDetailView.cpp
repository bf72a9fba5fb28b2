/*
 * Runs the form that opens quick pay with a new bank card: a bank header, six input rows, an SMS
 * code button and an agree button. setUpForm builds everything from data and cardNum, so these
 * must be set first, and layoutSubviews then drops the two credit card rows for a debit card and
 * stacks the rest. Each edit passes a length check and then fieldChanged, which opens or closes
 * the two buttons. getCodeAction sends the card details for the SMS code and keeps the answer in
 * thirdType. agreeAction hands the typed values to firstQuickPayDelegate, which decides about the
 * payment.
 */
#include "wallet/quickpay/AddBankCardDetailView.h"

#include "account/codes/ResendCountdown.h"
#include "network/api/APIClient+Contacts.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/events/UISwipeGestureRecognizer.h"
#include "platform/uikit/UIWindow.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "wallet/bank/BankNoticePopView.h"
#include "wallet/common/WalletForm.h"

using namespace WalletForm;

namespace {
constexpr CGFloat kHeader = 55;
constexpr CGFloat kRow = 44;
// Also taken off the phone field's width, so that the field ends where the button begins.
constexpr CGFloat kCodeButtonWidth = 70;
constexpr CGFloat kKeyboardGap = 70;  // the focused field stays this far above the keyboard

// The longest text of each field, by tag (0: no limit).
unsigned long longestText(long tag) {
    // The tags are those setUpForm gives the fields. The name (12) and the SMS code (15) fall
    // through to 0 and take text of any length.
    switch (tag) {
        case 10: return 4;   // expiry, MMYY
        case 11: return 3;   // check code
        case 13: return 18;  // identity card
        case 14: return 11;  // phone
        default: return 0;
    }
}
}  // namespace

AddBankCardDetailView::~AddBankCardDetailView() {
    NSNotificationCenter::defaultCenter()->removeObserver(this);
    // The timer is null if setUpForm never ran. Stopping it ends a countdown that would outlive
    // the form.
    if (timer) timer->stop();
}

// Builds one title and field row, stores the field through the reference parameter and returns the
// row so that layoutSubviews can move or hide it. editBgView must exist already, since the row is
// added to it.
Ref<UIView> AddBankCardDetailView::row(const std::string& title, CGFloat labelWidth, long tag, const std::string& placeholder,
                                       UIKeyboardType keyboard, UIReturnKeyType returnKey, Ref<UITextField>& field,
                                       CGFloat fieldInset) {
    const CGFloat w = bounds().size.width;
    auto me = self<AddBankCardDetailView>();
    auto view = make<UIView>(CGRectMake(0, 0, w, kRow));
    view->setBackgroundColor(UIColor::whiteColor());
    view->addSubview(hairline({10, 43.9, w - 20, 0.5}));
    auto name = label({10, 0, labelWidth, kRow}, title, 14, 0x9C9C9C);
    name->setBackgroundColor(UIColor::clearColor());
    view->addSubview(name);
    // With w 320 and a label of 64 the field starts at 74 and is 236 wide. The phone row's inset
    // of 70 cuts that to 166, so it ends at 240, the left edge of the code button.
    field = make<UITextField>(CGRectMake(10 + labelWidth, 0, w - 10 - labelWidth - 10 - fieldInset, kRow));
    field->font = UIFont::systemFontOfSize(14);
    field->setBackgroundColor(UIColor::clearColor());
    field->clearButtonMode = UITextFieldViewModeWhileEditing;
    field->tag = tag;
    if (!placeholder.empty()) field->placeholder = placeholder;
    field->keyboardType = keyboard;
    field->returnKeyType = returnKey;
    field->delegate = std::static_pointer_cast<UITextFieldDelegate>(me);
    field->accessibilityIdentifier = "wallet.newCard.field" + std::to_string(tag);
    // This event fires after the text has changed, so fieldChanged sees the new text; the
    // delegate's length check runs before the change.
    field->addTarget(me, &AddBankCardDetailView::fieldChanged, UIControlEventEditingChanged);
    view->addSubview(field);
    editBgView->addSubview(view);
    return view;
}

void AddBankCardDetailView::setUpForm() {
    auto me = self<AddBankCardDetailView>();
    const CGFloat w = bounds().size.width;
    mainView = make<UIView>(bounds());
    mainView->setBackgroundColor(hex(0xF8F8F9));
    addSubview(mainView);

    cardDetailView = make<UIView>(CGRectMake(0, 0, w, kHeader));
    cardDetailView->setBackgroundColor(hex(0xF8F8F9));
    cardDetailView->layer()->borderWidth = 0.25;
    cardDetailView->layer()->borderColor = hex(0xE5E5E5);
    bankImgView = make<UIImageView>(CGRectMake(15, 15, 22, 22));
    // Half the side of 22, which makes the logo a circle.
    bankImgView->layer()->cornerRadius = 11;
    bankImgView->setClipsToBounds(true);
    loadBankIcon(bankImgView, data && data->icon_url ? *data->icon_url : "", 1);
    cardDetailView->addSubview(bankImgView);
    const std::string bank = data && data->name ? *data->name : "";
    bankNameLabel = label({50, 5, w - 50, 22}, bank + (isDebit() ? "（储蓄卡）" : "（信用卡）"), 14, 0x666666);
    bankNameLabel->setBackgroundColor(hex(0xF8F8F9));
    cardDetailView->addSubview(bankNameLabel);
    bankNumLabel = label({50, 27, w - 50, 22}, groupedNumber(cardNum), 14, 0x666666);
    bankNumLabel->setBackgroundColor(hex(0xF8F8F9));
    cardDetailView->addSubview(bankNumLabel);
    mainView->addSubview(cardDetailView);

    // Must come before the row() calls, which add to it. The height for six rows is provisional,
    // as layoutSubviews trims it to the visible ones.
    editBgView = make<UIView>(CGRectMake(0, kHeader, w, 6 * kRow));
    editBgView->setBackgroundColor(UIColor::whiteColor());
    editBgView->layer()->borderWidth = 0.5;
    editBgView->layer()->borderColor = hex(0xE5E5E5);
    mainView->addSubview(editBgView);
    // The order of these calls and their tags match chain() and longestText; a new or moved row
    // has to be changed there and in layoutSubviews too.
    youView =
        row("有效期：", 64, 10, "卡正面有效期，如02/16就输入0216", UIKeyboardTypeNumberPad, UIReturnKeyNext, youXiaoTextField);
    kaYanView = row("卡验证码：", 75, 11, "卡背面末三位", UIKeyboardTypeNumberPad, UIReturnKeyNext, kaYanZhengTextField);
    nameView = row("姓名：", 50, 12, "", UIKeyboardTypeDefault, UIReturnKeyNext, nameTextField);
    shenFenView = row("身份证号：", 75, 13, "", UIKeyboardTypeNumbersAndPunctuation, UIReturnKeyNext, shenfenTextField);
    mobileView = row("手机号：", 64, 14, "", UIKeyboardTypeNumberPad, UIReturnKeyNext, mobileTextField, kCodeButtonWidth);
    yanZhengView = row("验证码：", 64, 15, "", UIKeyboardTypeDefault, UIReturnKeyDone, yanZhengTextField);

    getYanZhenBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    getYanZhenBtn->setFrame({w - 10 - kCodeButtonWidth, 7, kCodeButtonWidth, 30});
    getYanZhenBtn->setTitle("获取验证码", UIControlStateNormal);
    getYanZhenBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    getYanZhenBtn->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    // The countdown title contains a line break and needs both lines.
    getYanZhenBtn->titleLabel()->setNumberOfLines(2);
    getYanZhenBtn->titleLabel()->textAlignment = NSTextAlignmentCenter;
    getYanZhenBtn->setBackgroundImage(UIImage_utils::imageWithColor(hex(0x437CBE)), UIControlStateNormal);
    getYanZhenBtn->layer()->cornerRadius = 4;
    getYanZhenBtn->setClipsToBounds(true);
    // Stays closed until fieldChanged sees a complete phone number.
    getYanZhenBtn->setEnabled(false);
    getYanZhenBtn->addTarget(me, &AddBankCardDetailView::getCodeAction, UIControlEventTouchUpInside);
    mobileView->addSubview(getYanZhenBtn);
    timer = make<ResendCountdown>(getYanZhenBtn, "  %d秒后\n重新获取", "  %d秒后\n重新获取", "获取验证码");
    timer->lastShown = 0;
    // Held weakly so that the timer's callback doesn't keep the button alive.
    Weak<UIButton> weakButton = getYanZhenBtn;
    timer->finished = [weakButton] {
        if (auto button = weakButton.lock()) {
            button->setTitle("获取验证码", UIControlStateDisabled);
            button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
        }
    };

    // 319 is 55 + 6 * 44, the place under all six rows, and the button follows 30 lower at 349.
    // Both move up in layoutSubviews when rows are hidden.
    tishiLabel = label({5, 319, w - 5, 30}, data && data->pay_info ? *data->pay_info : "", 10, 0x9C9C9C);
    tishiLabel->setBackgroundColor(hex(0xF8F8F9));
    tishiLabel->textAlignment = NSTextAlignmentLeft;
    mainView->addSubview(tishiLabel);
    agreeBtn = orangeButton("同意开通并支付", {5, 349, w - 10, 44}, 4);
    agreeBtn->accessibilityIdentifier = "wallet.newCard.agree";
    agreeBtn->addTarget(me, &AddBankCardDetailView::agreeAction, UIControlEventTouchUpInside);
    mainView->addSubview(agreeBtn);

    // One recognizer for each direction; a vertical swipe either way closes the keyboard.
    for (auto direction : {UISwipeGestureRecognizerDirectionUp, UISwipeGestureRecognizerDirectionDown}) {
        auto swipe = make<UISwipeGestureRecognizer>(me, &AddBankCardDetailView::endEditingAction);
        swipe->direction = direction;
        addGestureRecognizer(swipe);
    }
    auto center = NSNotificationCenter::defaultCenter();
    center->addObserver(me, &AddBankCardDetailView::keyboardWillShow, UIKeyboardWillShowNotification);
    center->addObserver(me, &AddBankCardDetailView::keyboardWillHide, UIKeyboardWillHideNotification);
    setNeedsLayout();
}

void AddBankCardDetailView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    // Layout can run before setUpForm, when none of the views exist.
    if (!editBgView) return;
    const CGFloat w = bounds().size.width;
    const bool debit = isDebit();
    youView->setHidden(debit);
    kaYanView->setHidden(debit);
    // The order here is the order on screen. A credit card shows six rows (264 high), with the
    // note at 319 and the button at 349; a debit card shows four (176 high), with the note at 231
    // and the button at 261.
    const std::array<Ref<UIView>, 6> all{youView, kaYanView, nameView, shenFenView, mobileView, yanZhengView};
    CGFloat y = 0;
    for (const auto& v : all) {
        if (v->isHidden()) continue;
        v->setFrame({0, y, w, kRow});
        y += kRow;
    }
    editBgView->setFrame({0, kHeader, w, y});
    const CGFloat noteTop = kHeader + y;
    tishiLabel->setFrame({5, noteTop, w - 5, 30});
    agreeBtn->setFrame({5, noteTop + 30, w - 10, 44});
}

// Turns the typed month and year around: "0216" becomes "16-02". Fewer than four characters give
// an empty text.
std::string AddBankCardDetailView::expiryText(const std::string& typed) {
    if (TextUTF16::length(typed) < 4) return "";
    return NSString_substringFromIndex(typed, 2) + "-" + NSString_substringToIndex(typed, 2);
}

// Splits the number into fours: "6222021234567890123" becomes "6222 0212 3456 7890 123". A space
// follows each full group, so a number of 16 digits ends with one.
std::string AddBankCardDetailView::groupedNumber(const std::string& number) {
    const unsigned long length = TextUTF16::length(number);
    std::string out;
    for (unsigned long at = 0; at < length; at += 4) {
        const unsigned long take = std::min<unsigned long>(4, length - at);
        out += NSString_substringWithRange(number, NSRange{at, take});
        if (take == 4) out += " ";
    }
    return out;
}

// The fields from top to bottom. Both the return key and the search for the focused field rely on
// it.
std::array<Ref<UITextField>, 6> AddBankCardDetailView::chain() const {
    return {youXiaoTextField, kaYanZhengTextField, nameTextField, shenfenTextField, mobileTextField, yanZhengTextField};
}

bool AddBankCardDetailView::textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& field,
                                                                                      NSRange range, const std::string& string) {
    const unsigned long longest = longestText(field->tag);
    // A line break is let through even when the field is full, so the return key isn't blocked by
    // the limit.
    if (longest == 0 || string == "\n") return true;
    // Measures the text as it would become, so replacing a selected digit in a full phone number
    // still works (11 - 1 + 1 = 11). A paste that is too long is refused whole, not cut.
    const std::string result = TextUTF16::replace(field->text(), range.location, range.length, string);
    return TextUTF16::length(result) <= longest;
}

bool AddBankCardDetailView::textFieldShouldReturn(const Ref<UITextField>& field) {
    const auto fields = chain();
    // The last field is left out of the loop because it has no successor; there the keyboard
    // closes instead. With a debit card the chain is entered at the name or later and moves only
    // forward, so it never reaches the hidden fields.
    for (size_t i = 0; i + 1 < fields.size(); ++i)
        if (fields[i] == field) {
            fields[i + 1]->becomeFirstResponder();
            return true;
        }
    endEditing(true);
    return true;
}

void AddBankCardDetailView::endEditingAction() { endEditing(true); }

void AddBankCardDetailView::fieldChanged(const Ref<UITextField>& field) {
    updateAgree();
    if (field != mobileTextField) return;
    // Together with the limit of 11 in longestText this means exactly 11 characters.
    const bool complete = TextUTF16::length(mobileTextField->text()) > 10;
    // During a countdown a complete number must not reopen the button, or a new code could be
    // requested early. An incomplete number still closes it.
    if (complete && timer->isRunning()) return;
    getYanZhenBtn->setEnabled(complete);
}

// Checks only that the fields hold text, not that it is well formed. The expiry and check code
// count only for a credit card, since a debit card hides them and they could never be filled.
void AddBankCardDetailView::updateAgree() {
    bool filled = true;
    for (const auto& field : {nameTextField, shenfenTextField, mobileTextField, yanZhengTextField})
        filled = filled && !field->text().empty();
    if (!isDebit()) filled = filled && !youXiaoTextField->text().empty() && !kaYanZhengTextField->text().empty();
    agreeBtn->setEnabled(filled);
}

void AddBankCardDetailView::getCodeAction() {
    endEditing(true);
    // Closed before the request leaves, so a second tap can't send another. Both failure paths
    // open it again, while on success the countdown starts with the button still closed.
    getYanZhenBtn->setEnabled(false);
    getYanZhenBtn->setTitleColor(hex(0x333333), UIControlStateDisabled);
    getYanZhenBtn->setBackgroundImage(UIImage_utils::imageWithColor(hex(0xE5E5E5)), UIControlStateDisabled);
    hud = HUDView::showMessag("", self<AddBankCardDetailView>());
    // A recharge keeps its amount under another key than an order. The request carries the amount
    // twice, as the value itself and as text after "11:", so "100" gives "11:100".
    const Json amount = jsonValue(pData, isRecharge() ? "money" : "need_pay_money");
    const std::string amountText = jsonAsText(amount).value_or("");
    const bool debit = isDebit();
    Weak<AddBankCardDetailView> weak = weakSelf<AddBankCardDetailView>();
    // For a debit card the expiry and check code go out empty. For a credit card the expiry goes
    // through expiryText, so fewer than four typed characters are also sent as empty. A missing
    // bank code is sent as a null value.
    APIClient::networkCardVerifyWithPurchase_id(
        jsonValue(pData, "purchase_id"), amount, "11:" + amountText, cardNum, data && data->code ? Json(*data->code) : Json(),
        type, debit ? "" : expiryText(youXiaoTextField->text()), debit ? "" : kaYanZhengTextField->text(), nameTextField->text(),
        shenfenTextField->text(), mobileTextField->text(), debit ? "2" : "1", "1",
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            // The form may be gone when the answer arrives, in which case nothing is touched.
            auto me = weak.lock();
            if (!me) return;
            me->hud->hide(true);
            if (response->code == ResponseCodeSuccess) {
                me->timer->start();
                // An empty or differently shaped result leaves the former thirdType in place.
                if (response->result.is_object() && !response->result.empty()) me->thirdType = response->result;
                return;
            }
            // The server refused the request: its message is shown and the button opens for
            // another try.
            me->notice = make<BankNoticePopView>(response->message, std::string("知道了"));
            me->notice->show();
            me->getYanZhenBtn->setEnabled(true);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->hud->hide(true);
            // The request itself failed. No notice is shown here; the countdown is stopped and the
            // button opens again.
            me->timer->stop();
            me->getYanZhenBtn->setEnabled(true);
        });
}

// Leaves empty fields out, so a receiver must test for a key before reading it. The key spellings
// are what the delegate gets and can't be changed on this side alone. The expiry goes in as typed
// ("0216"), not turned around as in getCodeAction.
Json AddBankCardDetailView::formDictionary() const {
    Json form = Json::object();
    const std::pair<const char*, Ref<UITextField>> entries[] = {
        {"CardYouXiao", youXiaoTextField}, {"CardVerity", kaYanZhengTextField}, {"name", nameTextField},
        {"shengFen", shenfenTextField},    {"mobile", mobileTextField},         {"yanZheng", yanZhengTextField}};
    for (const auto& [key, field] : entries)
        if (!field->text().empty()) form[key] = field->text();
    return form;
}

void AddBankCardDetailView::agreeAction() {
    endEditing(true);
    // The delegate is held weakly; if it is gone, the tap only closes the keyboard.
    if (auto delegate = firstQuickPayDelegate.lock()) delegate->firstQuickPay(formDictionary());
}

void AddBankCardDetailView::keyboardWillShow(const NSNotification& notification) {
    Ref<UITextField> focused;
    for (const auto& field : chain())
        if (field && field->isFirstResponder()) focused = field;
    // The keyboard belongs to some other view, so the form stays where it is.
    if (!focused) return;
    const CGRect keyboard = UIKeyboardFrameFromUserInfo(notification.userInfo, UIKeyboardFrameEndUserInfoKey);
    // A null view converts to window coordinates, which can be compared with the keyboard's frame.
    const CGRect inWindow = focused->convertRectToView(focused->bounds(), nullptr);
    // With the field's lower edge at 400 and the keyboard's top at 352, 400 + 70 - 352 moves the
    // form up by 118. Zero or less means the field already has enough room.
    const CGFloat overlap = CGRectGetMaxY(inWindow) + kKeyboardGap - keyboard.origin.y;
    if (overlap <= 0) return;
    const double duration = jsonDouble(notification.userInfo, UIKeyboardAnimationDurationUserInfoKey);
    const long curve = jsonLong(notification.userInfo, UIKeyboardAnimationCurveUserInfoKey);
    Weak<UIView> weakMain = mainView;
    // UIKit's animation options hold the curve from bit 16 up, so the shift lets the form move
    // with the keyboard's own curve.
    UIView::animateWithDuration(
        duration, 0, static_cast<UIViewAnimationOptions>(curve << 16),
        [weakMain, overlap] {
            if (auto v = weakMain.lock()) v->setTransform(CGAffineTransformMakeTranslation(0, -overlap));
        },
        nullptr);
}

// Resets the transform instead of moving back by a stored distance, so it also holds when the form
// was never raised.
void AddBankCardDetailView::keyboardWillHide(const NSNotification& notification) {
    const double duration = jsonDouble(notification.userInfo, UIKeyboardAnimationDurationUserInfoKey);
    const long curve = jsonLong(notification.userInfo, UIKeyboardAnimationCurveUserInfoKey);
    Weak<UIView> weakMain = mainView;
    UIView::animateWithDuration(
        duration, 0, static_cast<UIViewAnimationOptions>(curve << 16),
        [weakMain] {
            if (auto v = weakMain.lock()) v->setTransform(CGAffineTransformIdentity);
        },
        nullptr);
}
