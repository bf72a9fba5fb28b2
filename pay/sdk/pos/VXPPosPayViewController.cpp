#include "pay/sdk/pos/VXPPosPayViewController.h"

#include "pay/sdk/account/VXPAPIUrlDeploy.h"
#include "pay/sdk/cashier/VXPPayWrapper.h"
#include "pay/sdk/ui/UIViewController+vxp.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "pay/sdk/utils/HUDView+vxp.h"
#include "platform/foundation/text/NSCharacterSet.h"
#include "platform/foundation/text/NSString.h"
#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/text/NSAttributedString.h"

namespace {
constexpr CGFloat kPosCardLabelTop = 100;
constexpr CGFloat kPosMainGap = 15;
constexpr CGFloat kPosInnerGap = 10;
constexpr CGFloat kPosBarcodeHeight = 124;
constexpr CGFloat kPosTipsBottom = 20;

Ref<UILabel> posLabel(const Ref<UIFont>& font, const Ref<UIColor>& color) {
    auto label = make<UILabel>();
    label->setFont(font);
    label->textColor = color;
    label->textAlignment = NSTextAlignmentCenter;
    label->setNumberOfLines(0);
    return label;
}
}  // namespace

Ref<UILabel> VXPPosPayViewController::payCardLbl() {
    if (!payCardLbl_)
        payCardLbl_ = posLabel(VXPUIApperance::shareInstance()->midFont, VXPUIApperance::shareInstance()->darkTextColor);
    return payCardLbl_;
}

Ref<UIView> VXPPosPayViewController::mainView() {
    if (!mainView_) {
        mainView_ = make<UIView>();
        mainView_->setBackgroundColor(UIColor::whiteColor());
        mainView_->addSubview(orderIdLbl());
        mainView_->addSubview(barcodeImgView());
    }
    return mainView_;
}

Ref<UILabel> VXPPosPayViewController::orderIdLbl() {
    if (!orderIdLbl_)
        orderIdLbl_ = posLabel(VXPUIApperance::shareInstance()->smallFont, VXPUIApperance::shareInstance()->mainColor);
    return orderIdLbl_;
}

Ref<UIImageView> VXPPosPayViewController::barcodeImgView() {
    if (!barcodeImgView_) {
        barcodeImgView_ = make<UIImageView>();
        barcodeImgView_->contentMode = UIViewContentModeScaleToFill;
    }
    return barcodeImgView_;
}

Ref<UILabel> VXPPosPayViewController::tipsLbl() {
    if (!tipsLbl_) tipsLbl_ = posLabel(VXPUIApperance::shareInstance()->midFont, VXPUIApperance::shareInstance()->heavyTextColor);
    return tipsLbl_;
}

void VXPPosPayViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(VXPUIApperance::shareInstance()->backgroundColor);
    automaticallyAdjustsScrollViewInsets = false;
    edgesForExtendedLayout = UIRectEdgeNone;
    setTitle("POS刷卡支付");
    UIViewController_vxp::vxp_setBack(self<UIViewController>());
    view()->addSubview(payCardLbl());
    view()->addSubview(mainView());
    view()->addSubview(tipsLbl());
    resizeSubviews();
    HUDView_vxp::vxp_showLoading("正在获取", view());
    Weak<VXPPosPayViewController> weakSelf = self<VXPPosPayViewController>();
    VXPPayWrapper::posPayByOrderId(orderId, [weakSelf](const Ref<VXPVendorPayPosModel>& model, const Ref<VXPError>& error) {
        auto page = weakSelf.lock();
        if (!page) return;
        if (error) return HUDView_vxp::vxp_showErrorThenHide(error->reason, page->view());
        page->showPosModel(model);
    });
}

void VXPPosPayViewController::viewDidLayoutSubviews() { resizeSubviews(); }

void VXPPosPayViewController::resizeSubviews() {
    const CGFloat margin = VXPUIApperance::shareInstance()->leftAndRightMargin;
    const CGSize size = view()->bounds().size;
    const CGFloat inner = size.width - 2 * margin;
    auto fit = [inner](const Ref<UILabel>& label) {
        return label->text().empty() ? 0 : label->sizeThatFits({inner, 10000}).height;
    };
    payCardLbl()->setFrame({{margin, kPosCardLabelTop}, {inner, fit(payCardLbl())}});
    const CGFloat idHeight = fit(orderIdLbl());
    orderIdLbl()->setFrame({{margin, kPosInnerGap}, {inner, idHeight}});
    barcodeImgView()->setFrame({{margin, kPosInnerGap + idHeight + kPosInnerGap}, {inner, kPosBarcodeHeight}});
    const CGFloat mainHeight = kPosInnerGap + idHeight + kPosInnerGap + kPosBarcodeHeight + kPosMainGap;
    mainView()->setFrame({{0, CGRectGetMaxY(payCardLbl()->frame()) + kPosMainGap}, {size.width, mainHeight}});
    const CGFloat tipsHeight = fit(tipsLbl());
    tipsLbl()->setFrame({{margin, size.height - kPosTipsBottom - tipsHeight}, {inner, tipsHeight}});
}

std::string VXPPosPayViewController::barcodeURL() const {
    const CGSize size = barcodeImgView_ ? barcodeImgView_->frame().size : CGSize{0, 0};
    const std::string purchase = posModel ? posModel->purchaseId.value_or("") : "";
    // The id goes into a query: encoded, so that no character of it can add or change a field.
    auto allowed = NSCharacterSet::URLQueryAllowedCharacterSet();
    allowed.removeCharactersInString("&=+#?");
    return VXPAPIUrlDeploy::hostApiStr() +
           "/pay/posCode?purchase_id=" + NSString_stringByAddingPercentEncodingWithAllowedCharacters(purchase, allowed) +
           "&w=" + std::to_string(int(size.width) * 2) + "&h=" + std::to_string(int(size.height) * 2);
}

void VXPPosPayViewController::showPosModel(const Ref<VXPVendorPayPosModel>& model) {
    posModel = model;
    payCardLbl()->setAttributedText(make<NSAttributedString>("请使用pos机扫描条码并刷卡付费"));
    orderIdLbl()->setText(model->purchaseId.value_or(""));
    tipsLbl()->setText("支持银联卡支付");
    resizeSubviews();
    Weak<VXPPosPayViewController> weakSelf = self<VXPPosPayViewController>();
    UIImageView_WebCache::setImageWithURL(
        barcodeImgView(), barcodeURL(), nullptr, 0,
        [weakSelf](const Ref<UIImage>&, const Ref<NSError>&, ImageCacheType, const std::string&) {
            if (auto page = weakSelf.lock()) HUDView_vxp::vxp_closeLoadingView(page->view());
        });
}
