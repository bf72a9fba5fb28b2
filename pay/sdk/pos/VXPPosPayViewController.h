#pragma once
// The POS page: the purchase id of an order's POS order and its barcode, which the terminal
// scans before the card is swiped. It only shows; the user leaves it by the back button.

#include <string>

#include "pay/sdk/models/VXPVendorPayModels.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controllers/UIViewController.h"

class VXPPosPayViewController : public UIViewController {
public:
    explicit VXPPosPayViewController(std::string orderId) : orderId(std::move(orderId)) {}

    std::string orderId;
    Ref<VXPVendorPayPosModel> posModel;

    Ref<UILabel> payCardLbl();
    Ref<UIView> mainView();
    Ref<UILabel> orderIdLbl();
    Ref<UIImageView> barcodeImgView();
    Ref<UILabel> tipsLbl();

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void resizeSubviews();
    // The barcode's address on the pay service for the shown purchase at the view's size (twice
    // its whole points).
    std::string barcodeURL() const;

private:
    void showPosModel(const Ref<VXPVendorPayPosModel>& model);
    Ref<UILabel> payCardLbl_, orderIdLbl_, tipsLbl_;
    Ref<UIView> mainView_;
    Ref<UIImageView> barcodeImgView_;
};
