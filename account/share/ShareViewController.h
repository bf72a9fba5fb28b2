#pragma once
// "推荐给好友": the app's download QR code and three buttons sharing the invitation of the
// online parameter "share_dict" to WeChat Moments, WeChat friends and Sina Weibo.
#include "platform/foundation/coding/Json.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/uikit/controls/UIButton.h"
#include "ui/base/screens/BaseViewController.h"

class ShareViewController : public BaseViewController {
public:
    static constexpr long kFirstTag = 666;
    Json shareInfo;  // neither filled nor read here
    Ref<UIView> cardView;
    std::vector<Ref<UIButton>> shareButtons;
    Ref<CustomAlertView> resultAlert;  // the outcome alert while shown

    void viewDidLoad() override;
    void SetUpSubView();
    void shareButtonAction(const Ref<UIButton>& sender);
    // "share_dict" of the online parameters, each missing field with its default.
    static Json invitation();
};
