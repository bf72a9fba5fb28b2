#pragma once
// The page shown once a request asking an order's teacher to arrange lessons has been sent
// ("请老师排课"): it confirms the request and offers lightning booking for that teacher, turned
// on with the switch and a confirm button or off with the switch alone, each change sent to the
// server. From it the student reaches the order's detail web page.

#include <functional>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controls/UISwitch.h"
#include "ui/base/screens/BaseViewController.h"

class ArrangeClassViewController : public BaseViewController {
public:
    // "order_detail_url" and "teacher_number".
    Json data = Json::object();
    bool isLightingClass = false;

    Ref<UILabel> statusLabel, messageLabel, closeLabel, openLabel;
    Ref<UISwitch> customSwitch;
    Ref<UIButton> btn, descButton;

    void viewDidLoad() override;
    void setSwitchSelectAction(bool on);
    using BaseViewController::requestServer;
    void requestServer(bool sign, std::function<void(long code)> finish);
    void switchChanged(const Ref<UISwitch>& sender);
    void conformYueBtnClicked();
    void goDescBtnClicked();
    void detailBtnClicked();
    void gotoOrderWebView();
};
