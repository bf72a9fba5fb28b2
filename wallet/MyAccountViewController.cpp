/*
 * Shows the balance and study coin panels, an optional scholarship bar, a short list of entries
 * and a web page below them. viewDidLoad builds the views once; each appearance then requests the
 * account, and handleAccountReply stores the reply, fills the labels and loads the page. The card
 * and account kept from that reply decide where a withdrawal leads. Positions under the panels
 * come from layoutBelowPanels, which must run again whenever the bar or the entries change height.
 */
#include "wallet/MyAccountViewController.h"

#include <cmath>

#include "app/Base/UserDefaultTool.h"
#include "network/api/APIClient+Pay.h"
#include "network/core/AppConfig.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/NSURLRequest.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "routing/NSURLRequest+utils.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/widgets/controls/ListCellButton.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "wallet/VXPayTool.h"
#include "wallet/recharge/AddBalanceViewController.h"
#include "wallet/withdraw/BindingCardViewController.h"
#include "wallet/withdraw/EncashmentViewController.h"

using namespace UIColor_VXCommon;

namespace {

// Takes 0xRRGGBB and gives an opaque colour; there are no alpha bits.
Ref<UIColor> walletHex(unsigned rgb) {
    return UIColor::colorWithRed(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1);
}

// A money text shown as it came when it is a number above zero, else "0.00".
std::string walletAmount(const std::optional<std::string>& text) {
    if (!text) return "0.00";
    // strtod leaves end at the start of the text when it reads no number, which tells "abc" from a
    // real value. "12.50" comes back unchanged, while "abc", "0" and "-3" all give "0.00".
    char* end = nullptr;
    const double value = std::strtod(text->c_str(), &end);
    return end != text->c_str() && value > 0 ? *text : "0.00";
}

// Comparing with the fallback is enough, because a text with a value above zero can't itself be
// "0.00". True also means that the optional holds a value.
bool walletPositive(const std::optional<std::string>& text) { return walletAmount(text) != "0.00"; }

}  // namespace

// The web view exists only once viewDidLoad has run. Stopping it and clearing the delegate keeps a
// load still under way from calling back into a destroyed controller.
MyAccountViewController::~MyAccountViewController() {
    if (cashWebView) {
        cashWebView->stopLoading();
        cashWebView->delegate.reset();
    }
}

// Recharging is allowed unless the stored parameters explicitly say otherwise: missing parameters
// or a missing app_review count as yes, and only a present app_review with banlance false gives
// no.
bool MyAccountViewController::rechargeAllowed() {
    auto param = OnLineParam::initWithDic(UserDefaultTool::shareInstance()->getOnLineParam());
    return !param || !param->app_review || param->app_review->banlance;
}

// --- building the screen

Ref<UIView> MyAccountViewController::makePanel(CGFloat top, const Ref<UIColor>& colour, const std::string& title,
                                               Ref<UILabel>& amount, Ref<UILabel>& tip, CGFloat amountTop, Ref<UIButton>* button,
                                               const std::string& buttonTitle, void (MyAccountViewController::*action)()) {
    const CGFloat w = view()->bounds().size.width;
    auto panel = make<UIView>(CGRect{0, top, w, kPanelHeight});
    panel->setBackgroundColor(colour);
    // Ends 55 points before the right edge, which leaves room for the 20 point help button that
    // viewDidLoad puts into the first panel.
    auto titleLabel = make<UILabel>(CGRect{15, 15, w - 70, 18});
    titleLabel->setFont(UIFont::systemFontOfSize(15));
    titleLabel->textColor = UIColor::whiteColor();
    titleLabel->setText(title);
    panel->addSubview(titleLabel);
    tip = make<UILabel>(CGRect{15, 41, w - 30, 16});
    tip->setFont(UIFont::systemFontOfSize(13));
    tip->textColor = UIColor::colorWithWhite(1, 0.7);
    panel->addSubview(tip);
    // On a view 320 wide the amount runs from 15 to 202 and the button starts at 320 - 15 - 88 =
    // 217, so a long amount stops 15 points short of it.
    amount = make<UILabel>(CGRect{15, amountTop, w - 133, 40});
    amount->setFont(UIFont::systemFontOfSize(34));
    amount->textColor = UIColor::whiteColor();
    // Stands until the first accepted reply that carries an account.
    amount->setText("0.00");
    panel->addSubview(amount);
    // A null pointer means a panel without a button; the title and action passed along are then
    // ignored.
    if (button) {
        auto b = UIButton::buttonWithType(UIButtonTypeCustom);
        b->setFrame({w - 15 - 88, kPanelHeight - 15 - 32, 88, 32});
        b->setTitle(buttonTitle, UIControlStateNormal);
        b->setTitleColor(UIColor::blackColor(), UIControlStateNormal);
        b->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        b->setBackgroundImage(UIImage_utils::imageWithColor(UIColor::whiteColor()), UIControlStateNormal);
        b->setBackgroundImage(UIImage_utils::imageWithColor(vx_grey_300()), UIControlStateHighlighted);
        b->layer()->cornerRadius = 2;
        // Needed for the rounded corners, since the background images would otherwise be drawn
        // square over them.
        b->layer()->masksToBounds = true;
        b->addTarget(self<MyAccountViewController>(), action, UIControlEventTouchUpInside);
        panel->addSubview(b);
        *button = b;
    }
    view()->addSubview(panel);
    return panel;
}

void MyAccountViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("钱包管理");
    view()->setBackgroundColor(vx_grey_50());
    auto encash = make<UIBarButtonItem>(std::string("提现"), UIBarButtonItemStylePlain, self<MyAccountViewController>(),
                                        &MyAccountViewController::encashmentAction);
    TextAttributes look;
    look.font = UIFont::systemFontOfSize(14);
    look.foregroundColor = walletHex(0x333333);
    encash->setTitleTextAttributes(look, UIControlStateNormal);
    addRightBarButtonItem(encash);

    const CGFloat w = view()->bounds().size.width;
    // Decided once, while the screen is built. When recharging is not allowed, makePanel gets null
    // and rechargeBtn is never set, so code using it must check it first.
    Ref<UIButton>* recharge = rechargeAllowed() ? &rechargeBtn : nullptr;
    headView = makePanel(64, vx_blue_800(), "当前余额（元）", balanceLabel, balanceTipLabel2, 65, recharge, "余额充值",
                         &MyAccountViewController::rechargeAction);
    auto help = UIButton::buttonWithType(UIButtonTypeCustom);
    help->setFrame({w - 15 - 20, 13, 20, 20});
    help->setImage(UIImage::imageNamed("wenhao_app"), UIControlStateNormal);
    help->addTarget(self<MyAccountViewController>(), &MyAccountViewController::cashHelpAction, UIControlEventTouchUpInside);
    headView->addSubview(help);
    // The amount sits at 75 here instead of 65, which leaves the tip 10 more points for its second
    // line.
    coinView = makePanel(64 + kPanelHeight, vx_green(), "当前学币（个）", studyCoinLabel, studyTipLabel2, 75, &coinRechargeBtn,
                         "学币充值", &MyAccountViewController::studyCoinAction);
    studyTipLabel2->setNumberOfLines(2);

    // Starts without height; buildEntries sets it from the number of rows.
    payListContainView = make<UIView>(CGRect{0, 64 + 2 * kPanelHeight, w, 0});
    payListContainView->setBackgroundColor(UIColor::whiteColor());
    view()->addSubview(payListContainView);
    buildEntries();

    // The height stays zero until layoutBelowPanels hands over the space left at the bottom.
    cashWebView = make<UIWebView>(CGRect{0, 0, w, 0});
    cashWebView->setBackgroundColor(UIColor::clearColor());
    cashWebView->scalesPageToFit = true;
    cashWebView->delegate = std::static_pointer_cast<UIWebViewDelegate>(self<MyAccountViewController>());
    view()->addSubview(cashWebView);
    indicator = make<UIActivityIndicatorView>(UIActivityIndicatorViewStyleGray);
    indicator->setFrame({0, 0, 50, 50});
    indicator->userInteractionEnabled = false;
    cashWebView->addSubview(indicator);
    // Comes last because it reads the height of the entries and moves the web view and the
    // indicator, all of which must exist by now.
    layoutBelowPanels();
}

// "设置支付密码" only for a signed-in student, then "优惠券".
void MyAccountViewController::buildEntries() {
    // Works on a copy of the subviews, since removing a row changes the list being walked.
    // Clearing first lets this run again without doubling the rows.
    for (const auto& row : std::vector<Ref<UIView>>(payListContainView->subviews())) row->removeFromSuperview();
    const CGFloat w = view()->bounds().size.width;
    struct Entry {
        const char* title;
        void (MyAccountViewController::*action)();
    };
    std::vector<Entry> entries;
    if (UserDefaultTool::shareInstance()->accountType() == 0)
        entries.push_back({"设置支付密码", &MyAccountViewController::setPasswordAction});
    entries.push_back({"优惠券", &MyAccountViewController::couponAction});
    CGFloat y = 0;
    for (const auto& e : entries) {
        auto row = make<ListCellButton>(CGRect{0, y, w, kRowHeight}, e.title);
        row->addTarget(self<MyAccountViewController>(), e.action, UIControlEventTouchUpInside);
        payListContainView->addSubview(row);
        y += kRowHeight;
    }
    CGRect f = payListContainView->frame();
    // The container is exactly as high as its rows, two of them giving 2 * kRowHeight. Only the
    // size changes here; the origin belongs to layoutBelowPanels, which reads this height to place
    // the web view.
    f.size.height = y;
    payListContainView->setFrame(f);
}

// The entries sit under the coin panel (or the scholarship bar); the history fills the rest.
void MyAccountViewController::layoutBelowPanels() {
    const CGRect bounds = view()->bounds();
    CGFloat top = 64 + 2 * kPanelHeight;
    // A visible bar pushes the entries down by its own height; a hidden or not yet created one
    // leaves them directly under the coin panel.
    if (scholarshipView && !scholarshipView->isHidden()) top = CGRectGetMaxY(scholarshipView->frame());
    CGRect list = payListContainView->frame();
    list.origin.y = top;
    payListContainView->setFrame(list);
    const CGFloat webTop = CGRectGetMaxY(list);
    // Clamped at zero, because on a low screen the entries may already reach past the bottom edge.
    cashWebView->setFrame({0, webTop, bounds.size.width, std::max<CGFloat>(0, bounds.size.height - webTop)});
    // The indicator is a subview of the web view, so its centre is given in that view's
    // coordinates, not the screen's.
    indicator->setCenter({bounds.size.width / 2, cashWebView->frame().size.height / 2});
}

// The bar is created on the first call and reused afterwards; later calls only replace the text.
// The amount is shown as passed, so the caller must have checked it.
void MyAccountViewController::showScholarship(const std::string& amount) {
    const CGFloat w = view()->bounds().size.width;
    if (!scholarshipView) {
        scholarshipView = make<UIView>(CGRect{0, 64 + 2 * kPanelHeight, w, kScholarshipHeight});
        scholarshipView->setBackgroundColor(UIColor::whiteColor());
        scholarshipLabel = make<UILabel>(CGRect{0, 0, w - 42, kScholarshipHeight});
        scholarshipView->addSubview(scholarshipLabel);
        auto help = UIButton::buttonWithType(UIButtonTypeCustom);
        help->setFrame({w - 10 - 22, (kScholarshipHeight - 22) / 2, 22, 22});
        help->setImage(UIImage::imageNamed("ic_suggestive_gray.png"), UIControlStateNormal);
        help->addTarget(self<MyAccountViewController>(), &MyAccountViewController::scholarshipHelpAction,
                        UIControlEventTouchUpInside);
        scholarshipView->addSubview(help);
        view()->addSubview(scholarshipView);
    }
    const std::string lead = "  可用奖学金（元）：";
    auto text = make<NSMutableAttributedString>(lead + amount);
    TextAttributes base;
    base.font = UIFont::systemFontOfSize(14);
    base.foregroundColor = walletHex(0x666666);
    // The base look goes on first, over the whole text, because setting replaces earlier
    // attributes; the figure's look is then added on top of the tail.
    text->setAttributes(base, NSRange{0, text->length()});
    // The amount starts at the twelfth character, after the two leading blanks and the words.
    const unsigned long start = std::min<unsigned long>(11, text->length());
    TextAttributes figure;
    figure.font = UIFont::systemFontOfSize(22);
    figure.foregroundColor = walletHex(0xFD8C00);
    text->addAttributes(figure, NSRange{start, text->length() - start});
    scholarshipLabel->setAttributedText(text);
    scholarshipView->setHidden(false);
    // The entries and the web page have to move below the bar that has just become visible.
    layoutBelowPanels();
}

// --- loading

void MyAccountViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Asked on each appearance, not just the first, so the figures are fetched again after a
    // return from a screen pushed on top.
    requestServer();
}

void MyAccountViewController::requestServer() {
    // Holding the controller weakly lets it go away while the request is pending; a reply that
    // arrives later finds no controller and is dropped. A failed request changes nothing, so the
    // figures already shown remain.
    Weak<MyAccountViewController> weak = weakSelf<MyAccountViewController>();
    APIClient::networkGetStudentAccountSuccess(
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) me->handleAccountReply(response->code, response->result);
        },
        [](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {});
}

void MyAccountViewController::handleAccountReply(long code, const Json& result) {
    LoadFailedView::hideFailedViewForView(view());
    // A refused or malformed reply stops here, before any state is touched: the card, the account,
    // the labels and the web page keep what the last accepted reply gave them.
    if (code != ResponseCodeSuccess || !result.is_object()) return;
    resultDic = result;
    // A reply without the card keeps the card known; a null or odd one means no card.
    if (result.contains("bank_card"))
        card = result["bank_card"].is_object() ? CardInfo::initWithDic(result["bank_card"]) : nullptr;
    // Unlike the card, the account is cleared when the reply lacks it. The labels still keep their
    // last figures, as they are written only when there is an account.
    account = result.contains("account") ? AccountModel::initWithDic(result["account"]) : nullptr;

    orderListUrl = jsonText(result, "cash_url");
    // Comes before loadRequest, so that whatever it sets is in place when the page is requested.
    NSURLRequest_utils::setVXHttpCookie();
    // An empty address starts no load and leaves the web view as it is.
    if (auto url = NSURL::URLWithString(orderListUrl); url && !orderListUrl.empty())
        cashWebView->loadRequest(NSURLRequest::requestWithURL(url));

    // Reading the optional without a further check is fine here, since walletPositive is false for
    // an absent text.
    if (account && walletPositive(account->scholarship)) showScholarship(*account->scholarship);
    if (account) {
        balanceLabel->setText(walletAmount(account->balance));
        studyCoinLabel->setText(walletAmount(account->coin_money));
    }
    const CGFloat panelTextWidth = view()->bounds().size.width - 30;
    if (jsonHas(result, "xuebi_desc")) {
        studyTipLabel2->setText(jsonText(result, "xuebi_desc"));
        CGRect f = studyTipLabel2->frame();
        // Only the size is replaced, so the label keeps its origin. The bound makes the text wrap
        // within the panel: on a view 320 wide it gets at most 290.
        f.size = studyTipLabel2->sizeThatFits({panelTextWidth, 1e6});
        f.size.width = std::min(f.size.width, panelTextWidth);
        studyTipLabel2->setFrame(f);
    }
    if (jsonHas(result, "balance_desc")) {
        balanceTipLabel2->setText(jsonText(result, "balance_desc"));
        CGRect f = balanceTipLabel2->frame();
        f.size = balanceTipLabel2->sizeThatFits({1e6, 1e6});
        balanceTipLabel2->setFrame(f);
    }
}

// --- entries

void MyAccountViewController::encashmentAction() {
    // Read afresh on each tap, as the password may have been set since the last one.
    isHavePayPwd = UserDefaultTool::shareInstance()->getIsHavePayPwd();
    auto nav = navigationController();
    if (!nav) return;
    // With a known card the withdrawal screen opens directly and gets both card and account;
    // without one the card screen comes first and gets the account only.
    if (card) {
        auto encash = make<EncashmentViewController>();
        encash->card = card;
        encash->account = account;
        nav->pushViewController(encash, true);
        return;
    }
    auto cards = make<BindingCardViewController>();
    cards->account = account;
    nav->pushViewController(cards, true);
}

void MyAccountViewController::cashHelpAction() {
    const std::string base = UIApplication_AppConfig::appConfig()->mobileUrl().value_or("");
    // Without a configured base address the tap does nothing, instead of opening a bare path.
    if (base.empty()) return;
    VXSURLScheme::sendTotarget_handleWithUrl(self<MyAccountViewController>(), base + "/student/cashHelp");
}

void MyAccountViewController::rechargeAction() {
    auto recharge = make<AddBalanceViewController>();
    recharge->hidesBottomBarWhenPushed = true;
    if (auto nav = navigationController()) nav->pushViewController(recharge, true);
}

void MyAccountViewController::studyCoinAction() {
    VXPayTool::shareInstance()->rechargeStudyCoinWithTarget(self<MyAccountViewController>(), nullptr);
}

void MyAccountViewController::setPasswordAction() {
    VXPayTool::shareInstance()->createSetPwdControllerWithTarget(self<MyAccountViewController>(), nullptr);
}

void MyAccountViewController::setPasswordSuccessWithAction(int32_t, const Ref<SetPasswordViewController>& vc) {
    // Goes through the password screen's own navigation controller and drops everything above this
    // screen. Nothing happens when vc is null or is not in a navigation stack.
    if (auto nav = vc ? vc->navigationController() : nullptr) nav->popToViewController(self<MyAccountViewController>(), true);
}

void MyAccountViewController::couponAction() {
    // The screen is made through its key, which spares this code its header; the result can be
    // null and is checked before use.
    if (auto coupons = kMyCouponViewController.make(0)) {
        coupons->hidesBottomBarWhenPushed = true;
        if (auto nav = navigationController()) nav->pushViewController(coupons, true);
    }
}

void MyAccountViewController::scholarshipHelpAction() {
    const std::string url = Settings::shared()->string("wallet.contentSite") + "/App/Activity/02/cash.html";
    if (auto page = kBaseWebViewController.make(url, std::string("返现活动规则"), false))
        if (auto nav = navigationController()) nav->pushViewController(page, true);
}

// --- the history page's loading indicator counts the loads in flight

void MyAccountViewController::webViewDidStartLoad(const Ref<UIWebView>&) {
    // The old value is tested, so only the step from 0 to 1 starts the indicator. Two overlapping
    // loads count 1, 2, 1, 0, and it stops at the second finish.
    if (webViewLoads++ == 0) indicator->startAnimating();
}

void MyAccountViewController::webViewDidFinishLoad(const Ref<UIWebView>&) {
    // The first test keeps the count from going below zero when a finish arrives without a
    // matching start.
    if (webViewLoads > 0 && --webViewLoads == 0) indicator->stopAnimating();
}

void MyAccountViewController::webView_didFailLoadWithError(const Ref<UIWebView>&, const Ref<NSError>&) {
    // A failed load must be counted off too; otherwise the count would never return to 0 and later
    // loads would no longer start the indicator.
    if (webViewLoads > 0) --webViewLoads;
    indicator->stopAnimating();
}
