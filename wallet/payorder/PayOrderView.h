#pragma once
// The order pay form: order number, amount and tip; quick pay with the student's card (SMS code,
// and for a credit card its three-digit check code) or the adding of a card; the other pay ways
// (POS only for a course of type 4); the service line. It sends the card's SMS check itself and
// hands every pay decision to its host.

#include <optional>
#include <string>

#include "account/codes/ResendCountdown.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "platform/uikit/editing/UITextField.h"
#include "platform/webkit/UIWebView.h"

class PayOrderView;
class SelectPayWayCell;

class PayOrderDelegate {
public:
    virtual ~PayOrderDelegate() = default;
    // All optional: a host that leaves one out hears nothing of it.
    virtual void quickPayFor(const Ref<PayOrderView>& view) { (void)view; }
    virtual void addBankCard(const Ref<PayOrderView>& view) { (void)view; }
    // "cvv" and "messageCode", each only when its field holds text.
    virtual void quickPayWay(const Json& codes) { (void)codes; }
    // 2 Alipay, 5 WeChat, 8 UnionPay, 22 POS.
    virtual void thirdPayWay(unsigned long payWay) { (void)payWay; }
};

class PayOrderView : public UIScrollView, public UITextFieldDelegate {
public:
    enum : unsigned long { kPayNone = 0, kPayQuick = 11, kPayAlipay = 2, kPayWeixin = 5, kPayUnion = 8, kPayPOS = 22 };
    static constexpr long kCardTag = 800;

    using UIScrollView::UIScrollView;
    ~PayOrderView() override;

    const Json& data() const { return data_; }
    // A null dictionary is ignored.
    void setData(const Json& data);
    long index() const { return index_; }
    void setIndex(long index);
    unsigned long getPayWay() const { return payWay_; }
    void setPayWay(unsigned long payWay);

    Weak<PayOrderDelegate> payOrderDelegate;
    Json thirdType = Json::object();
    Json dataArr = Json::array();

    Ref<UIView> contentView;
    Ref<UIView> payWayBlock, smsBlock, creditBlock, otherBlock;
    Ref<UIButton> quickPayBtn, addCardBtn, payBtn, messageCodeBtn, phoneBtn;
    Ref<SelectPayWayCell> cardCell;
    Ref<UITextField> messageCodeField, cvvField;
    Ref<ResendCountdown> countdown;

    void didInit() override;
    void getMessageCodeBtnClicked(const Ref<UIButton>& sender);
    void payAction();
    void wayAction(const Ref<UIButton>& sender);
    void quickPayAction();
    void addBankCardAction();
    void callAction();
    void endEditingAction();
    void keyboardWillShow(const NSNotification& notification);
    void keyboardWillHide(const NSNotification& notification);

    bool textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& field, NSRange range,
                                                                   const std::string& string) override;
    void textFieldDidBeginEditing(const Ref<UITextField>& field) override;
    bool textFieldShouldReturn(const Ref<UITextField>& field) override;

private:
    void fill();
    Json card() const;
    void cvvChanged();
    Ref<UITextField> formField(CGRect frame, const std::string& placeholder, CGFloat placeholderSize, UIReturnKeyType key);
    Ref<UIButton> codeButtonIn(const Ref<UIView>& box, CGRect frame, bool enabled);
    Json data_;
    long index_ = 0;
    unsigned long payWay_ = kPayNone;
    Ref<UIWebView> callWebView_;
};
