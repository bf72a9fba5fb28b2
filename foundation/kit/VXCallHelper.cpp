#include "foundation/kit/VXCallHelper.h"

#include "foundation/kit/categories/UIAlertView+VXCKBlock.h"
#include "platform/net/HTTPRequest.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/UIApplication.h"

Ref<VXCallHelper> VXCallHelper::shareInstance() { return Singletons::shared<VXCallHelper>(); }

std::string VXCallHelper::telURL(const std::string& number, const std::optional<std::string>& extentionNumber) {
    // A missing extension would otherwise send the text of a missing object to the dialler.
    std::string url = "tel:" + HTTPPercentEscape(number);
    if (extentionNumber && !extentionNumber->empty()) url += "," + HTTPPercentEscape(*extentionNumber);
    return url;
}

void VXCallHelper::callTelNumber(const std::string& number, const std::optional<std::string>& extentionNumber,
                                 const std::string& title, const std::string& tip) {
    std::string url = telURL(number, extentionNumber);
    if (tip.empty()) {
        UIApplication::sharedApplication()->openURL(url);
        return;
    }
    auto alert = make<UIAlertView>(title, tip, nullptr, std::string("取消"), std::vector<std::string>{"拨打"});
    UIAlertView_VXCKBlock::vxck_showAlertViewWithCompleteBlock(alert, [url](long index) {
        if (index == 1) UIApplication::sharedApplication()->openURL(url);
    });
}
