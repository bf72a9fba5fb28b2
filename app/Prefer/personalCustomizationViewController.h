#pragma once
// The identity and interest picker. `type` 0 is the onboarding the launch presents (identity,
// sub-identity, then subjects; dismissed); 1 is the identity change the personalised course
// list pushes (identity and sub-identity only, sent at once; popped). The choice goes to the
// server once, and "HasShowPreferIntroduction" marks the onboarding as done.

#include "app/Prefer/CustomizationViewDelegate.h"
#include "app/Prefer/customizationView.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/screens/BaseViewController.h"

class personalCustomizationViewController : public BaseViewController, public CustomizationViewDelegate {
public:
    // The buttons' tags; one action serves all three.
    static constexpr long kOkTag = 100, kPassTag = 101, kBackTag = 102;
    static constexpr double kStartDelay = 0.4;

    long type = 0;
    Ref<UILabel> titleLable;
    Ref<UILabel> subTitleLable;
    Ref<customizationView> customView;
    Ref<UIButton> okBtn;
    Ref<UIButton> passBtn;
    Ref<UIButton> backBtn;
    Json dataDict = Json::object();  // the last selection record the view handed over

    void requestServerWithType(long requestType);

    // --- CustomizationViewDelegate
    void customizationViewButtonClickType(long clickType) override;
    void customizationViewDataSend(const Json& record) override;

    void viewDidLoad() override;

private:
    void btnClick(const Ref<UIButton>& sender);
    void getPreferList();
    void close();
    void pop();
    void colourOkButton(bool anyChosen);
};
