#include "pay/sdk/flow/VXPViewControllerManager.h"

#include <algorithm>

#include "foundation/foundation/log/VXCFLog.h"
#include "pay/sdk/coin/VXPRechargeStudyCoinViewController.h"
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
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIScreen.h"

Ref<VXPPayActionManager> VXPPayActionManager::shareInstance() { return Singletons::shared<VXPPayActionManager>(); }

void VXPPayActionManager::payWithOrderId(const std::string& orderId, const std::string& payMoney, long payAction,
                                         const Ref<UINavigationController>&) {
    if (!payResultCallback || payAction < 0 || payAction > VXPPayActionPos) return;
    // Every report goes through the navigator, which also returns to where the payment began.
    auto report = [](long type, const Ref<VXPError>& error) { VXPViewControllerManager::finishPayResult(type, error, std::nullopt); };
    if (payAction == VXPPayActionUnsupported)
        return report(1, VXPError::errorWithCode(VXPErrorCodeUnsupportedPayType, "不支持的支付类型"));
    if (payAction > VXPPayActionUnion) {
        // The bound-card, new-card and POS routes come with their own screens.
        VXCFLog::error("错误%s 尚未提供", VXPPayMethodBankModel::actionString(payAction).value_or("").c_str());
        return;
    }
    Ref<VXPError> unusable;
    if (!VXPVendorPayManager::shareInstance()->checkVendorPayCanUse(payAction, unusable))
        return report(1, unusable);
    VXPPayWrapper::thirdPayByOrderId(
        orderId, payMoney, VXPPayMethodBankModel::actionString(payAction).value_or(""),
        [report, orderId](const Ref<VXPDataModel>& vendorOrder, const Ref<VXPError>& error) {
            if (error) return report(1, error);
            auto window = UIApplication::sharedApplication()->keyWindow();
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

bool VXPViewControllerManager::finishPayResult(long type, const Ref<VXPError>& error,
                                               const std::optional<std::string>& action) {
    auto callback = VXPPayActionManager::shareInstance()->payResultCallback;
    if (!callback) return false;
    callback(type, error, action);
    // A payment started without the pay page goes back to where it began.
    if (auto back = sharedInstance()->finishPayPopVC)
        if (auto navigation = back->navigationController()) navigation->popToViewController(back, true);
    return true;
}

bool VXPViewControllerManager::finishPayWithNavi(const Ref<UINavigationController>& navi, long backType,
                                                 const Ref<VXPError>& error) {
    if (!navi) {
        VXCFLog::error("错误navi不能为空 %s", "finishPayWithNavi:backType:error:");
        return false;
    }
    return finishPayResult(backType, error, std::nullopt);
}

bool VXPViewControllerManager::cancelPayWithNavi(const Ref<UINavigationController>&) {
    return finishPayResult(1, nullptr, std::nullopt);
}

bool VXPViewControllerManager::toPayHomeViewWithNavi(const Ref<UINavigationController>& navi) {
    if (navi) {
        const auto& stack = navi->viewControllers();
        auto home = std::find_if(stack.begin(), stack.end(),
                                 [](const Ref<UIViewController>& c) { return c->className() == "VXPOrderViewController"; });
        if (home != stack.end()) {
            navi->popToViewController(*home, true);
            return true;
        }
    }
    return finishPayResult(2, nullptr, std::nullopt);
}

bool VXPViewControllerManager::toOrderDetailViewWithNavi(const Ref<UINavigationController>&, const std::string&) {
    return finishPayResult(0, nullptr, std::string(kVXPActionToOrderDetail));
}

bool VXPViewControllerManager::toPaySucViewWithResulModel(const Ref<VXPPayResultModel>& result,
                                                          const Ref<UINavigationController>& navi) {
    if (!navi) VXCFLog::error("错误navi 不能为空 %s", "toPaySucViewWithResulModel:navi:");
    if (sharedInstance()->notShowResultSucView) {
        finishPayResult(0, nullptr, std::string(kVXPActionToResultSuc));
        return true;
    }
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
    navi->pushViewController(make<VXPPayFailViewController>(result), true);
    return true;
}

bool VXPViewControllerManager::toPwdSettingViewWithNavi(const Ref<UINavigationController>& navi) {
    if (!navi) {
        VXCFLog::error("错误navi 不能为空 %s", "toPwdSettingViewWithNavi:");
        return false;
    }
    VXCFLog::error("错误%s", "设置支付密码页尚未提供");
    return false;
}

bool VXPViewControllerManager::toPayHelpViewWithNavi(const Ref<UINavigationController>& navi) {
    if (!navi) {
        VXCFLog::error("错误navi 不能为空 %s", "toPayHelpViewWithNavi:");
        return false;
    }
    VXCFLog::error("错误%s", "一键支付说明页尚未提供");
    return false;
}

void VXPViewControllerManager::toStudyCoinRechargeViewWithNavi(const Ref<UINavigationController>& navi,
                                                               std::function<void(bool)> callback) {
    if (!navi) {
        VXCFLog::error("错误navi 不能为空 %s", "toStudyCoinRechargeViewWithNavi:callback:");
        if (callback) callback(false);
        return;
    }
    Weak<UINavigationController> weakNavi = navi;
    auto page = make<VXPRechargeStudyCoinViewController>(
        [weakNavi, callback](long type, const Ref<VXPError>&, const std::optional<std::string>&) {
            if (auto n = weakNavi.lock()) n->popViewControllerAnimated(true);
            if (callback) callback(type == 1);
        });
    navi->pushViewController(page, true);
}

namespace {
// The message label of the two alerts, measured one way or the other.
Ref<UILabel> alertMessageLabel(const std::string& message, bool twoButtons) {
    auto look = VXPUIApperance::shareInstance();
    double limit = std::min(UIScreen::mainScreen()->bounds().size.width - 4 * look->leftAndRightMargin, 290.0);
    CGSize size = twoButtons ? NSString_vxpUtils::vxp_maxSizeWithConstrainedSize_font_lineMode(
                                   message, {limit, CGFLOAT_MAX}, look->midFont, NSLineBreakByWordWrapping)
                             : NSString_vxpUtils::vxp_sizeWithFont_andWidth(message, look->midFont, limit);
    auto label = make<UILabel>(CGRect{{0, 0}, {size.width == 0 ? 250 : size.width, size.height == 0 ? 10 : size.height}});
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
    long index = alert->addButtonWithTitle(cancelButtonTitle.value_or("确定"), CustomAlertButtonKindCancel);
    alert->show();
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
    long action = alert->addButtonWithTitle(actionButtonTitle.value_or("确定"), CustomAlertButtonKindNormal,
                                            [callback](const Ref<CustomAlertView>&) {
                                                if (callback) callback(true);
                                            });
    alert->show();
    if (auto button = alert->buttonAtIndex(cancel)) button->setTitleColor(look->darkTextColor, UIControlStateNormal);
    if (auto button = alert->buttonAtIndex(action)) button->setTitleColor(look->mainColor, UIControlStateNormal);
}
