/*
 * Carries a payment from its pay-action code to a vendor app, the card screens or the POS page,
 * opens the library's other pages and alerts, and hands the outcome to the host's closure.
 * Outcomes meet in the finishPayResult that takes a closure and a screen: it calls the closure
 * first and pops second. The closure on the pay-action manager and finishPayPopVC on the navigator
 * are shared state and must be set before a payment starts, since payWithOrderId copies both at
 * once. A pay page on the stack that has its own closure takes precedence over the shared one when
 * a navigation controller is passed.
 */
#include "pay/sdk/flow/VXPViewControllerManager.h"

#include <algorithm>

#include "foundation/base/log/VXCFLog.h"
#include "pay/sdk/alert/VXPAlertViewController.h"
#include "pay/sdk/card/VXPBankPayViewController.h"
#include "pay/sdk/coin/VXPRechargeStudyCoinViewController.h"
#include "pay/sdk/account/VXPAccountManager.h"
#include "pay/sdk/newcard/VXPAddBankInfoViewController.h"
#include "pay/sdk/newcard/VXPBankListViewController.h"
#include "pay/sdk/newcard/VXPBankNumViewController.h"
#include "pay/sdk/password/VXPPwdSettingViewController.h"
#include "pay/sdk/pos/VXPPosPayViewController.h"
#include "pay/sdk/web/VXPWebPageViewController.h"
#include "pay/sdk/password/VXPPwdVerifyViewController.h"
#include "pay/sdk/cashier/VXPOrderViewController.h"
#include "pay/sdk/cashier/VXPPayWrapper.h"
#include "pay/sdk/cashier/VXPVendorPayManager.h"
#include "pay/sdk/flow/VXPPayActionManager.h"
#include "pay/sdk/models/VXPPayMethodBankModel.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIWindow.h"
#include "pay/sdk/result/VXPPayFailViewController.h"
#include "pay/sdk/result/VXPPaySucViewController.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "pay/sdk/utils/NSString+vxpUtils.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/UIScreen.h"

Ref<VXPPayActionManager> VXPPayActionManager::shareInstance() { return Singletons::shared<VXPPayActionManager>(); }

// Sorts the code by a chain of early returns whose order matters: out of range, unsupported, POS,
// cards, and what is left goes to a vendor app. The card test is a comparison against
// VXPPayActionUnion, so a new code's numeric place decides which branch takes it.
void VXPPayActionManager::payWithOrderId(const std::string& orderId, const std::string& payMoney, long payAction,
                                         const Ref<UINavigationController>& navi) {
    // Without a closure nobody could hear the result, so nothing is started, not even an error
    // report.
    if (!payResultCallback || payAction < 0 || payAction > VXPPayActionPos) return;
    // Every report goes through the navigator, which also returns to where the payment began; the
    // payment keeps its own closure, whatever payment begins while it waits.
    auto report = [callback = payResultCallback, popTo = VXPViewControllerManager::sharedInstance()->finishPayPopVC](
                      long type, const Ref<VXPError>& error) {
        VXPViewControllerManager::finishPayResult(callback, popTo, type, error, std::nullopt);
    };
    // Has to come before the vendor branch, which would otherwise receive this code as one of the
    // low ones.
    if (payAction == VXPPayActionUnsupported)
        return report(1, VXPError::errorWithCode(VXPErrorCodeUnsupportedPayType, "不支持的支付类型"));
    // The highest accepted code, so it must leave before the card branch, which takes everything
    // above VXPPayActionUnion.
    if (payAction == VXPPayActionPos) {
        VXPViewControllerManager::toPosPayViewControllerWithOrderId(orderId, navi);
        return;
    }
    if (payAction > VXPPayActionUnion) {
        // A card payment continues on the library's card screens, which report the result.
        Weak<UINavigationController> weakNavi = navi;
        // The request holds the stack only weakly, so a slow answer does not keep closed screens
        // alive. `report` is used here just for a failed request; after that the card screens take
        // over.
        VXPPayWrapper::getOrderWithOrderId(
            orderId, [report, payAction, weakNavi](const Ref<VXPPayInfoModel>& info, const Ref<VXPError>& error) {
                if (error) return report(1, error);
                auto navigation = weakNavi.lock();
                // The bound-card panel needs the bank code, an order and a first card that is not
                // null, tested in that order so that front() is not called on an empty list.
                // Everything else goes to the card-number page, including a bank payment by a user
                // with no bound card.
                if (payAction == VXPPayActionBank && info && !info->bankInfoList.empty() && info->bankInfoList.front())
                    VXPViewControllerManager::toBankPayViewWithPay(info, info->bankInfoList.front()->cardId, navigation);
                else VXPViewControllerManager::toAddBankNumWithNavi(navigation, info ? info->orderInfoModel : nullptr);
            });
        return;
    }
    Ref<VXPError> unusable;
    // Checked before the vendor order is requested, so an unusable vendor costs no request; the
    // check fills `unusable` with the error that is reported.
    if (!VXPVendorPayManager::shareInstance()->checkVendorPayCanUse(payAction, unusable)) return report(1, unusable);
    VXPPayWrapper::thirdPayByOrderId(orderId, payMoney, VXPPayMethodBankModel::actionString(payAction).value_or(""),
                                     [report, orderId](const Ref<VXPDataModel>& vendorOrder, const Ref<VXPError>& error) {
                                         if (error) return report(1, error);
                                         // Looked up when the answer arrives, not when the payment
                                         // starts, so the vendor gets the root screen current at
                                         // that moment, or null without a key window.
                                         auto window = UIApplication::sharedApplication()->keyWindow();
                                         // Any vendor code other than 0 and 2 is reported as 2, so
                                         // an unknown one counts as cancelled.
                                         VXPVendorPayManager::shareInstance()->starVendorPay(
                                             vendorOrder, orderId, window ? window->rootViewController() : nullptr,
                                             [report](long code, const Ref<VXPError>& payError) {
                                                 // The vendor's 0 paid, 2 failed, 1 cancelled as the host's 0, 1, 2.
                                                 report(code == 0 ? 0 : code == 2 ? 1 : 2, payError);
                                             });
                                     });
}

Ref<VXPViewControllerManager> VXPViewControllerManager::sharedInstance() {
    return Singletons::shared<VXPViewControllerManager>();
}

namespace {
// The pay page whose payment the screens on `navi` continue: the last one of its stack.
Ref<VXPOrderViewController> payPageOn(const Ref<UINavigationController>& navi) {
    // Searches from the top and passes over pay pages without a closure. On a stack of root, page
    // A with a closure, card form, page B without one, the answer is A.
    if (!navi) return nullptr;
    const auto& stack = navi->viewControllers();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (auto page = cast<VXPOrderViewController>(*it); page && page->payResultCallback) return page;
    return nullptr;
}
}  // namespace

// The other overloads end here. The return value says only that a closure was called; a missing
// `popTo`, or one no longer on a navigation stack, just means no pop.
bool VXPViewControllerManager::finishPayResult(const VXPResultCallback& callback, const Ref<UIViewController>& popTo, long type,
                                               const Ref<VXPError>& error, const std::optional<std::string>& action) {
    if (!callback) return false;
    // The closure runs before the pop, so the host still sees the payment's screens on the stack
    // while it handles the result.
    callback(type, error, action);
    // A payment started without the pay page goes back to where it began.
    if (popTo)
        if (auto navigation = popTo->navigationController()) navigation->popToViewController(popTo, true);
    return true;
}

bool VXPViewControllerManager::finishPayResult(long type, const Ref<VXPError>& error, const std::optional<std::string>& action) {
    // Reads the shared closure and screen at the moment of finishing, unlike payWithOrderId, whose
    // copies date from the start of the payment.
    return finishPayResult(VXPPayActionManager::shareInstance()->payResultCallback, sharedInstance()->finishPayPopVC, type, error,
                           action);
}

bool VXPViewControllerManager::finishPayResult(long type, const Ref<VXPError>& error, const std::optional<std::string>& action,
                                               const Ref<UINavigationController>& navi) {
    // A pay page's own closure gets no screen to return to, so the stack is left as it is. A null
    // `navi` finds no page and falls through to the shared closure.
    if (auto page = payPageOn(navi)) return finishPayResult(page->payResultCallback, nullptr, type, error, action);
    return finishPayResult(type, error, action);
}

bool VXPViewControllerManager::finishPayWithNavi(const Ref<UINavigationController>& navi, long backType,
                                                 const Ref<VXPError>& error) {
    // Stricter than finishPayResult, which accepts a missing stack: here the closure hears nothing
    // and the caller gets false.
    if (!navi) {
        VXCFLog::error("错误navi不能为空 %s", "finishPayWithNavi:backType:error:");
        return false;
    }
    return finishPayResult(backType, error, std::nullopt, navi);
}

bool VXPViewControllerManager::cancelPayWithNavi(const Ref<UINavigationController>& navi) {
    return finishPayResult(1, nullptr, std::nullopt, navi);
}

bool VXPViewControllerManager::toPayHomeViewWithNavi(const Ref<UINavigationController>& navi) {
    if (navi) {
        const auto& stack = navi->viewControllers();
        // Searches from the bottom and by class name, whether or not the page has a closure, so
        // with two pay pages on the stack this may pick a different one than payPageOn does.
        auto home = std::find_if(stack.begin(), stack.end(),
                                 [](const Ref<UIViewController>& c) { return c->className() == "VXPOrderViewController"; });
        if (home != stack.end()) {
            // Going back to the pay page does not end the payment: no result is reported and the
            // user can choose another way to pay.
            navi->popToViewController(*home, true);
            return true;
        }
    }
    // Also reached with a null `navi`, since there is then no stack to search.
    return finishPayResult(2, nullptr, std::nullopt, navi);
}

bool VXPViewControllerManager::toOrderDetailViewWithNavi(const Ref<UINavigationController>& navi, const std::string&) {
    // Ends the payment as paid and leaves showing the order to the host, which recognises the
    // request by the action string.
    return finishPayResult(0, nullptr, std::string(kVXPActionToOrderDetail), navi);
}

bool VXPViewControllerManager::toPaySucViewWithResulModel(const Ref<VXPPayResultModel>& result,
                                                          const Ref<UINavigationController>& navi) {
    if (!navi) VXCFLog::error("错误navi 不能为空 %s", "toPaySucViewWithResulModel:navi:");
    auto page = payPageOn(navi);
    // A pay page's own setting replaces the shared one even when it is false: with false on the
    // page and true on the navigator, the success page is shown.
    if (page ? page->notShowResultSucView : sharedInstance()->notShowResultSucView) {
        finishPayResult(0, nullptr, std::string(kVXPActionToResultSuc), navi);
        return true;
    }
    // Tested only after the skip above, because reporting needs no stack while pushing the page
    // does.
    if (!navi) return false;
    navi->pushViewController(make<VXPPaySucViewController>(result), true);
    return true;
}

bool VXPViewControllerManager::toPayFailViewWithResulModel(const Ref<VXPPayResultModel>& result,
                                                           const Ref<UINavigationController>& navi) {
    if (!navi) {
        VXCFLog::error("错误navi 不能为空 %s", "toPayFailViewWithResulModel:navi:");
        return false;
    }
    // Only shows the failure; no closure is called here, so the payment's result is still to be
    // reported.
    navi->pushViewController(make<VXPPayFailViewController>(result), true);
    return true;
}

bool VXPViewControllerManager::toPwdSettingViewWithNavi(const Ref<UINavigationController>& navi) {
    if (!navi) {
        VXCFLog::error("错误navi 不能为空 %s", "toPwdSettingViewWithNavi:");
        return false;
    }
    navi->pushViewController(make<VXPPwdSettingViewController>(), true);
    return true;
}

namespace {
// `caller` is the name written to the log, so that a missing stack can be traced to the method
// that was asked.
bool pushPayWebPage(const Ref<UINavigationController>& navi, const char* caller, const std::string& url, const char* title) {
    if (!navi) {
        VXCFLog::error("错误navi 不能为空 %s", caller);
        return false;
    }
    auto page = make<VXPWebPageViewController>(url);
    page->setTitle(title);
    // Must be set before the push, which is when the navigation controller reads it.
    page->hidesBottomBarWhenPushed = true;
    navi->pushViewController(page, true);
    return true;
}

// True means the stack is missing, so callers return false on it; the log entry is already written
// by then.
bool vxpNaviMissing(const Ref<UINavigationController>& navi, const char* caller) {
    if (navi) return false;
    VXCFLog::error("错误navi 不能为空 %s", caller);
    return true;
}
}  // namespace

bool VXPViewControllerManager::toPayHelpViewWithNavi(const Ref<UINavigationController>& navi) {
    // The address is read from the account manager at each call, so a changed one applies the next
    // time the page opens.
    return pushPayWebPage(navi, "toPayHelpViewWithNavi:", VXPAccountManager::shareInstance()->payKeyWebUrl(), "一键支付说明");
}

bool VXPViewControllerManager::toUserProtocolViewWithNavi(const Ref<UINavigationController>& navi) {
    return pushPayWebPage(navi, "toUserProtocolViewWithNavi:", VXPAccountManager::shareInstance()->agreementWebUrl(), "服务协议");
}

// `navi` is not checked: the panel appears in an alert, not on the stack, and needs `navi` only
// for pages it opens later.
bool VXPViewControllerManager::toBankPayViewWithPay(const Ref<VXPPayInfoModel>& pay, int64_t payCardId,
                                                    const Ref<UINavigationController>& navi) {
    auto panel = make<VXPBankPayViewController>(pay, payCardId);
    panel->setNavi(navi);
    auto content = panel->view();
    // Only the width is fixed, at 260 as for the password entry; the height stays what the panel's
    // view already had.
    content->setFrame({{0, 0}, {260, content->frame().size.height}});
    panel->updatePayViewType();
    auto order = pay ? pay->orderInfoModel : nullptr;
    // A price of 24 gives "￥24"; without an order or a price only the sign remains.
    auto alert = VXPAlertViewController::showAlertWithTitle("￥" + (order ? order->productPrice.value_or("") : ""), content);
    alert->setTitleColor(VXPUIApperance::shareInstance()->darkTextColor);
    // The alert's list of children keeps the panel alive once this function's own reference is
    // gone.
    alert->addChildViewController(panel);
    panel->didMoveToParentViewController(alert);
    // The test keeps the panel from being told twice that it appeared, should the alert have done
    // so already.
    if (panel->appearanceState() != UIViewController::Appeared) {
        panel->beginAppearanceTransition(true, false);
        panel->endAppearanceTransition();
    }
    return true;
}

bool VXPViewControllerManager::toAddBankNumWithNavi(const Ref<UINavigationController>& navi,
                                                    const Ref<VXPOrderInfoModel>& orderInfo) {
    // The order is checked before the stack, so when both are missing only the order is logged.
    if (!orderInfo) {
        VXCFLog::error("错误%s", "订单信息不能为空");
        return false;
    }
    if (vxpNaviMissing(navi, "toAddBankNumWithNavi:orderInfo:")) return false;
    navi->pushViewController(make<VXPBankNumViewController>(orderInfo), true);
    return true;
}

bool VXPViewControllerManager::toAddBankInfoViewWithNavi(const Ref<UINavigationController>& navi,
                                                         const Ref<VXPOrderInfoModel>& orderInfo, const std::string& bankNum) {
    // Only an empty number is refused here; its digits are not examined. The first failed check
    // returns, so a call logs at most one error.
    if (bankNum.empty()) {
        VXCFLog::error("错误%s", "银行卡号不能为空");
        return false;
    }
    if (!orderInfo) {
        VXCFLog::error("错误%s", "订单信息不能为空");
        return false;
    }
    if (vxpNaviMissing(navi, "toAddBankInfoViewWithNavi:orderInfo:bankNum:")) return false;
    navi->pushViewController(make<VXPAddBankInfoViewController>(orderInfo, bankNum), true);
    return true;
}

bool VXPViewControllerManager::toRebindBankViewWithNavi(const Ref<UINavigationController>& navi,
                                                        const Ref<VXPOrderInfoModel>& orderInfo,
                                                        const Ref<VXPPayCardModel>& payCard) {
    if (!payCard) {
        VXCFLog::error("错误%s", "银行信息不能为空");
        return false;
    }
    if (!orderInfo) {
        VXCFLog::error("错误%s", "订单信息不能为空");
        return false;
    }
    if (vxpNaviMissing(navi, "toRebindBankViewWithNavi:orderInfo:payCard:")) return false;
    // Opens the same form as for a new card. The type of the second argument tells the two apart:
    // a card number as text there, the bound card's numeric id here.
    navi->pushViewController(make<VXPAddBankInfoViewController>(orderInfo, long(payCard->cardId)), true);
    return true;
}

bool VXPViewControllerManager::toBankListViewWithNavi(const Ref<UINavigationController>& navi,
                                                      const Ref<VXPOrderInfoModel>& orderInfo) {
    if (vxpNaviMissing(navi, "toBankListViewWithNavi:orderInfo:")) return false;
    // No closure is given, which leaves the list for browsing only. The order is not checked, so
    // the list may receive a null one.
    auto list = make<VXPBankListViewController>(nullptr);
    list->orderInfo = orderInfo;
    navi->pushViewController(list, true);
    return true;
}

bool VXPViewControllerManager::toBankListViewWithNavi(const Ref<UINavigationController>& navi,
                                                      const Ref<VXPOrderInfoModel>& orderInfo,
                                                      std::function<void(const Ref<VXPBankInfoModel>&)> callback) {
    if (vxpNaviMissing(navi, "toBankListViewWithNavi:orderInfo:callback:")) return false;
    // The stack owns the list and the list owns its closure, so a strong reference here would keep
    // all three alive for good.
    Weak<UINavigationController> weakNavi = navi;
    auto list = make<VXPBankListViewController>([weakNavi, callback](const Ref<VXPBankInfoModel>& bank) {
        // The list leaves before the closure runs, so a page pushed by the closure lands on the
        // screen that opened the list. If the stack has gone, the choice is still passed on.
        if (auto n = weakNavi.lock()) n->popViewControllerAnimated(true);
        if (callback) callback(bank);
    });
    list->orderInfo = orderInfo;
    navi->pushViewController(list, true);
    return true;
}

bool VXPViewControllerManager::toPosPayViewControllerWithOrderId(const std::string& orderId,
                                                                 const Ref<UINavigationController>& navi) {
    if (vxpNaviMissing(navi, "toPosPayViewControllerWithOrderId:navi:")) return false;
    navi->pushViewController(make<VXPPosPayViewController>(orderId), true);
    return true;
}

void VXPViewControllerManager::toVerifyPwdViewWithNavi(const Ref<UINavigationController>& navi, VerifyPwdCallback callback) {
    if (!navi) {
        VXCFLog::error("错误navi 不能为空 %s", "toVerifyPwdViewWithNavi:callback:");
        // Answered at once with no password, so a caller waiting for the entry is not left
        // hanging.
        if (callback) callback(std::nullopt, nullptr);
        return;
    }
    // Made without a closure because the closure needs the alert, which exists only after the
    // entry's view has been put into it; setCallback below supplies it.
    auto entry = make<VXPPwdVerifyViewController>(nullptr, navi);
    // As wide as the alert's content (its card less two insets), as high as it needs.
    auto content = entry->view();
    content->setFrame({{0, 0}, {260, entry->viewHeight()}});
    auto alert = VXPAlertViewController::showAlertWithTitle("请输入支付密码", content);
    alert->setTitleColor(VXPUIApperance::shareInstance()->darkTextColor);
    alert->addChildViewController(entry);
    entry->didMoveToParentViewController(alert);
    // Its view was on screen before it became a child, so the alert tells it it has appeared.
    if (entry->appearanceState() != UIViewController::Appeared) {
        entry->beginAppearanceTransition(true, false);
        entry->endAppearanceTransition();
    }
    // The alert holds the entry as its child and the entry holds the closure, so a strong
    // reference back to the alert would form a cycle.
    Weak<VXPAlertViewController> weakAlert = alert;
    entry->setCallback([callback, weakAlert](const std::string& password, const Ref<VXPPwdVerifyViewController>&) {
        if (callback) callback(password, weakAlert.lock());
    });
}

void VXPViewControllerManager::toStudyCoinRechargeViewWithNavi(const Ref<UINavigationController>& navi,
                                                               std::function<void(bool)> callback) {
    if (!navi) {
        VXCFLog::error("错误navi 不能为空 %s", "toStudyCoinRechargeViewWithNavi:callback:");
        if (callback) callback(false);
        return;
    }
    // Weak for the same reason as in the bank list: the stack owns the page, and the page owns
    // this closure.
    Weak<UINavigationController> weakNavi = navi;
    auto page = make<VXPRechargeStudyCoinViewController>(
        [weakNavi, callback](long type, const Ref<VXPError>&, const std::optional<std::string>&) {
            // Pops whatever is on top, so the recharge page is expected to be the top screen when
            // it reports.
            if (auto n = weakNavi.lock()) n->popViewControllerAnimated(true);
            // This page's types differ from a payment's: 1 means coins were bought, whereas a
            // payment reports success as 0. Going back reports 0, which becomes false.
            if (callback) callback(type == 1);
        });
    navi->pushViewController(page, true);
}

namespace {
// The message label of the two alerts, measured one way or the other.
Ref<UILabel> alertMessageLabel(const std::string& message, bool twoButtons) {
    auto look = VXPUIApperance::shareInstance();
    // The width is at most 290 and less on narrow screens: with a margin of 15, a screen 375 wide
    // gives 315, cut to 290, while one 320 wide gives 260.
    double limit = std::min(UIScreen::mainScreen()->bounds().size.width - 4 * look->leftAndRightMargin, 290.0);
    CGSize size = twoButtons ? NSString_vxpUtils::vxp_maxSizeWithConstrainedSize_font_lineMode(
                                   message, {limit, CGFLOAT_MAX}, look->midFont, NSLineBreakByWordWrapping)
                             : NSString_vxpUtils::vxp_sizeWithFont_andWidth(message, look->midFont, limit);
    // An empty message may measure zero; each side then falls back separately, to 250 and 10, so
    // the alert still gets content with an area.
    auto label = make<UILabel>(CGRect{{0, 0}, {size.width == 0 ? 250 : size.width, size.height == 0 ? 10 : size.height}});
    // Must be the font used for measuring above, and the label must wrap without a line limit, or
    // the text would not fit the measured frame.
    label->setFont(look->midFont);
    label->setNumberOfLines(0);
    label->lineBreakMode = NSLineBreakByWordWrapping;
    label->textColor = look->heavyTextColor;
    label->setBackgroundColor(UIColor::clearColor());
    label->textAlignment = NSTextAlignmentLeft;
    label->setText(message);
    return label;
}
}  // namespace

void VXPViewControllerManager::showAlertWithTitle(const std::string& title, const std::string& message,
                                                  const std::optional<std::string>& cancelButtonTitle) {
    auto alert = make<CustomAlertView>(title, alertMessageLabel(message, false));
    // The default title applies only when none is given; an empty string is kept as it is.
    long index = alert->addButtonWithTitle(cancelButtonTitle.value_or("确定"), CustomAlertButtonKindCancel);
    alert->show();
    // The button is found by the index returned when it was added, so the colouring does not
    // depend on how the alert arranges its buttons.
    if (auto button = alert->buttonAtIndex(index))
        button->setTitleColor(VXPUIApperance::shareInstance()->mainColor, UIControlStateNormal);
}

void VXPViewControllerManager::showAlertWithTitle(const std::string& title, const std::string& message,
                                                  const std::optional<std::string>& cancelButtonTitle,
                                                  const std::optional<std::string>& actionButtonTitle,
                                                  std::function<void(bool)> callback) {
    auto look = VXPUIApperance::shareInstance();
    auto alert = make<CustomAlertView>(title, alertMessageLabel(message, true));
    long cancel = alert->addButtonWithTitle(cancelButtonTitle.value_or("取消"), CustomAlertButtonKindCancel);
    // Only this button carries the closure, always with true; the cancel button is added without a
    // handler.
    long action = alert->addButtonWithTitle(actionButtonTitle.value_or("确定"), CustomAlertButtonKindNormal,
                                            [callback](const Ref<CustomAlertView>&) {
                                                if (callback) callback(true);
                                            });
    alert->show();
    // The two colours set the buttons apart: dark text for cancel, the main colour for the action.
    if (auto button = alert->buttonAtIndex(cancel)) button->setTitleColor(look->darkTextColor, UIControlStateNormal);
    if (auto button = alert->buttonAtIndex(action)) button->setTitleColor(look->mainColor, UIControlStateNormal);
}
