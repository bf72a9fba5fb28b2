#pragma once
// The wallet ("钱包管理"): the cash balance, the study coins, a scholarship bar when there is
// one, the entries (pay password, coupons) and the history as the server's web page. The
// account is loaded on every appearance.

#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controls/UIActivityIndicatorView.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/webkit/UIWebView.h"
#include "ui/base/screens/BaseViewController.h"
#include "wallet/AccountModel.h"
#include "wallet/password/SetPasswordViewController.h"

class MyAccountViewController : public BaseViewController, public UIWebViewDelegate, public SetPasswordViewControllerDelegate {
public:
    static constexpr CGFloat kPanelHeight = 120;
    static constexpr CGFloat kRowHeight = 45;
    static constexpr CGFloat kScholarshipHeight = 50;

    Ref<AccountModel> account;
    Ref<CardInfo> card;
    Json resultDic = Json::object();
    std::string orderListUrl;
    bool isHavePayPwd = false;
    std::string mobileNum;
    int32_t webViewLoads = 0;

    Ref<UIView> headView;
    Ref<UILabel> balanceLabel;
    Ref<UILabel> balanceTipLabel2;
    Ref<UIButton> rechargeBtn;  // "余额充值", when the online parameters allow it
    Ref<UIView> coinView;
    Ref<UILabel> studyCoinLabel;
    Ref<UILabel> studyTipLabel2;
    Ref<UIButton> coinRechargeBtn;
    Ref<UIView> scholarshipView;  // made on the first reply with a scholarship
    Ref<UILabel> scholarshipLabel;
    Ref<UIView> payListContainView;
    Ref<UIWebView> cashWebView;
    Ref<UIActivityIndicatorView> indicator;

    ~MyAccountViewController() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestServer() override;
    void handleAccountReply(long code, const Json& result);

    void encashmentAction();
    void cashHelpAction();
    void rechargeAction();
    void studyCoinAction();
    void setPasswordAction();
    void couponAction();
    void scholarshipHelpAction();

    // A password screen that reports success returns to the wallet.
    void setPasswordSuccessWithAction(int32_t action, const Ref<SetPasswordViewController>& viewController) override;

    void webViewDidStartLoad(const Ref<UIWebView>& webView) override;
    void webViewDidFinishLoad(const Ref<UIWebView>& webView) override;
    void webView_didFailLoadWithError(const Ref<UIWebView>& webView, const Ref<NSError>& error) override;

    // Whether the online parameters let the balance be recharged.
    static bool rechargeAllowed();

private:
    Ref<UIView> makePanel(CGFloat top, const Ref<UIColor>& colour, const std::string& title, Ref<UILabel>& amount,
                          Ref<UILabel>& tip, CGFloat amountTop, Ref<UIButton>* button, const std::string& buttonTitle,
                          void (MyAccountViewController::*action)());
    void buildEntries();
    void showScholarship(const std::string& amount);
    void layoutBelowPanels();
};
