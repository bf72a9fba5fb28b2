/*
 * Lays out the confirmation page and keeps the lightning-booking switch in step with the server.
 * Turning the switch on only enables the confirm button, which sends the request; turning it off
 * sends one at once. Both go through requestServer, which owns the progress display, the message
 * and the retry view, and hands the reply code to its caller's callback. A confirmed request, like
 * the bar button, leads to gotoOrderWebView. data and isLightingClass are read while the view
 * loads or later, so the opener sets them first.
 */
#include "order/detail/ArrangeClassViewController.h"

#include "network/api/APIClient+Map.h"
#include "order/OrderColors.h"
#include "order/detail/OrderDetailsWebViewController.h"
#include "order/OrderText.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "routing/BaseWebViewController.h"
#include "ui/base/categories/UIViewController+Navgation.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/widgets/categories/UIImage+utils.h"

namespace {

constexpr CGFloat kTop = 64, kBlock = 150, kArrangeRowHeight = 40;

Ref<UIColor> lightning() { return orderRGB(253, 140, 0); }
Ref<UIColor> grey() { return orderRGB(102, 102, 102); }

// orderLabel is given only a point size, so the font itself is set afterwards; without that the
// bold labels would lose their weight.
Ref<UILabel> label(CGRect frame, const Ref<UIFont>& font, const Ref<UIColor>& colour, NSTextAlignment alignment) {
    auto l = orderLabel(font->pointSize(), colour, alignment);
    l->setFont(font);
    l->setFrame(frame);
    return l;
}

Ref<UIImage> plain(const Ref<UIColor>& colour) { return UIImage_utils::buttonImageFromColor(colour, CGRectMake(0, 0, 10, 10)); }

// Gives an empty string when data is not an object, the key is absent or the value is not a
// string. A teacher number stored as a JSON number therefore also comes back empty.
std::string field(const Json& data, const char* key) {
    return data.is_object() && data.contains(key) && data[key].is_string() ? data[key].get<std::string>() : "";
}

}  // namespace

void ArrangeClassViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(std::string("请老师排课"));
    setEnableBackButton(true);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true, false);
    auto detail = make<UIBarButtonItem>(std::string("订单详情"), UIBarButtonItemStylePlain, self<ArrangeClassViewController>(),
                                        &ArrangeClassViewController::detailBtnClicked);
    detail->tintColor = grey();
    addRightBarButtonItem(detail);

    const CGFloat W = view()->bounds().size.width, H = view()->bounds().size.height;
    // The upper panel scales with the screen: a height of 568 gives 568 * 440 / 1136 = 220, so it
    // ends at 284. The block inside it then starts at (220 - 150) / 2 = 35.
    auto upper = make<UIView>(CGRectMake(0, kTop, W, H * 440 / 1136));
    upper->setBackgroundColor(UIColor::whiteColor());
    view()->addSubview(upper);
    const CGFloat top = (upper->frame().size.height - kBlock) / 2;
    auto image = make<UIImageView>(CGRectMake(0, top, W, 80));
    image->setImage(UIImage::imageNamed("ic_pay_success"));
    image->contentMode = UIViewContentModeScaleAspectFit;
    upper->addSubview(image);
    statusLabel =
        label(CGRectMake(0, top + 80 + 5, W, 30), UIFont::boldSystemFontOfSize(17), orderRGB(86, 176, 42), NSTextAlignmentCenter);
    statusLabel->setText("请求排课消息发送成功!");
    upper->addSubview(statusLabel);
    messageLabel = label(CGRectMake(50, CGRectGetMaxY(statusLabel->frame()), W - 100, 40), UIFont::systemFontOfSize(12), grey(),
                         NSTextAlignmentCenter);
    messageLabel->setNumberOfLines(2);
    messageLabel->setText("请等待老师排课，您还可以尝试开启以下闪电约课功能全自动约课");
    upper->addSubview(messageLabel);

    // The row is 40 points in from each side, and its right-hand controls are placed back from R.
    // For a width of 320, R is 240: the off label covers 136 to 156, the switch 156 to 220 and the
    // on label 220 to 240, with no gaps between them.
    const CGFloat R = W - 80;
    auto row = make<UIView>(CGRectMake(40, CGRectGetMaxY(upper->frame()) + 25, R, kArrangeRowHeight));
    row->setBackgroundColor(UIColor::clearColor());
    view()->addSubview(row);
    auto icon = make<UIImageView>(CGRectMake(0, 0, 40, 40));
    icon->setImage(UIImage::imageNamed("ic_lightning_class_big"));
    icon->contentMode = UIViewContentModeScaleAspectFit;
    row->addSubview(icon);
    auto name =
        label(CGRectMake(45, 0, 80, kArrangeRowHeight), UIFont::boldSystemFontOfSize(17), lightning(), NSTextAlignmentCenter);
    name->setText("闪电约课");
    row->addSubview(name);
    closeLabel = label(CGRectMake(R - 104, 0, 20, kArrangeRowHeight), UIFont::systemFontOfSize(12), UIColor::blackColor(),
                       NSTextAlignmentCenter);
    closeLabel->setText("关");
    row->addSubview(closeLabel);
    customSwitch = make<UISwitch>(CGRectMake(R - 84, 3, 64, 35));
    customSwitch->onTintColor = lightning();
    // The starting state comes from isLightingClass and is set without animation before the action
    // is attached, so opening the page sends nothing.
    customSwitch->setOn(isLightingClass, false);
    customSwitch->addTarget(self<ArrangeClassViewController>(), &ArrangeClassViewController::switchChanged,
                            UIControlEventValueChanged);
    row->addSubview(customSwitch);
    openLabel = label(CGRectMake(R - 20, 0, 20, kArrangeRowHeight), UIFont::systemFontOfSize(12), grey(), NSTextAlignmentCenter);
    openLabel->setText("开");
    row->addSubview(openLabel);

    auto explanation = label(CGRectMake(30, CGRectGetMaxY(row->frame()) + 25, W - 60, 35), UIFont::systemFontOfSize(14), grey(),
                             NSTextAlignmentLeft);
    explanation->setNumberOfLines(2);
    explanation->setText("开启闪电约课后，该老师发起的约课以及时间修改系统将为你自动确认");
    view()->addSubview(explanation);

    descButton = UIButton::buttonWithType(UIButtonTypeCustom);
    // Placed 17 points below the top of the explanation, over the right end of its second line. It
    // is added to the view after the explanation, so it lies on top and takes the touch.
    descButton->setFrame(CGRectMake(W - 100, explanation->frame().origin.y + 17, 80, 17));
    descButton->setBackgroundColor(UIColor::clearColor());
    descButton->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    descButton->setTitle(std::string("查看详情>>"), UIControlStateNormal);
    descButton->setTitleColor(orderRGB(67, 124, 190), UIControlStateNormal);
    descButton->setTitleColor(lightning(), UIControlStateHighlighted);
    descButton->addTarget(self<ArrangeClassViewController>(), &ArrangeClassViewController::goDescBtnClicked,
                          UIControlEventTouchUpInside);
    view()->addSubview(descButton);

    btn = UIButton::buttonWithType(UIButtonTypeCustom);
    btn->setFrame(CGRectMake(20, CGRectGetMaxY(explanation->frame()) + 20, W - 40, 48));
    btn->setTitle(std::string("确认开启闪电约课"), UIControlStateNormal);
    btn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    btn->addTarget(self<ArrangeClassViewController>(), &ArrangeClassViewController::conformYueBtnClicked,
                   UIControlEventTouchUpInside);
    view()->addSubview(btn);
    // Comes last because it changes both side labels and the confirm button, which must all exist
    // by then.
    setSwitchSelectAction(isLightingClass);
}

// Changes only the look of the page: the active side's label turns black, the other grey, and the
// confirm button is orange and enabled only when on. It neither moves the switch nor sends a
// request, so callers do those themselves.
void ArrangeClassViewController::setSwitchSelectAction(bool on) {
    closeLabel->textColor = on ? grey() : UIColor::blackColor();
    openLabel->textColor = on ? UIColor::blackColor() : grey();
    closeLabel->setNeedsDisplay();
    openLabel->setNeedsDisplay();
    btn->setBackgroundImage(plain(on ? lightning() : orderRGB(156, 156, 156)), UIControlStateNormal);
    btn->setEnabled(on);
}

void ArrangeClassViewController::switchChanged(const Ref<UISwitch>& sender) {
    if (!sender) return;
    if (sender->isOn()) {
        // Nothing is sent until the student confirms.
        setSwitchSelectAction(true);
        return;
    }
    // Turning off needs no confirmation and is sent at once. The labels and the confirm button
    // keep their on look until the server answers 1.
    Weak<ArrangeClassViewController> weak = weakSelf<ArrangeClassViewController>();
    requestServer(false, [weak](long code) {
        auto me = weak.lock();
        if (!me) return;
        if (code == 1) {
            me->customSwitch->setOn(false, true);
            me->setSwitchSelectAction(false);
        } else {
            // Refused or failed: the switch goes back to what the server still has.
            me->customSwitch->setOn(true, true);
        }
    });
}

// Sends the on request and, on code 1, moves to the order page half a second later, which leaves
// the reply's message on view for a moment. With another code the student stays here and sees just
// the message. The page is held weakly through both waits, so leaving early cancels the move.
void ArrangeClassViewController::conformYueBtnClicked() {
    Weak<ArrangeClassViewController> weak = weakSelf<ArrangeClassViewController>();
    requestServer(true, [weak](long code) {
        if (code != 1) return;
        dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(0.5 * NSEC_PER_SEC)), dispatch_get_main_queue(),
                       [weak] {
                           if (auto me = weak.lock()) me->gotoOrderWebView();
                       });
    });
}

// Sends the on or off choice for this teacher. finish runs for every server reply that finds the
// page alive, whatever its code, so it must check the code itself. It does not run on a network
// failure, which is handled here.
void ArrangeClassViewController::requestServer(bool sign, std::function<void(long code)> finish) {
    CustomProgressHUD::showInView(view());
    Weak<ArrangeClassViewController> weak = weakSelf<ArrangeClassViewController>();
    APIClient::networkLightningClassWithqreserve_sign(
        sign, Json(field(data, "teacher_number")),
        [weak, finish](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            // Runs before the message is shown, so the caller's changes to the switch and labels
            // are already in place when it appears.
            if (finish) finish(response->code);
            if (response->code == ResponseCodeSuccess) LoadFailedView::hideFailedViewForView(me->view());
            HUDView::showMessage(response->message, me->view());
        },
        [weak, sign, finish](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            // finish is not called on this path, so a failed off request has to put the switch
            // back here. A failed on request leaves it alone, as it is already on.
            if (!sign && me->customSwitch) me->customSwitch->setOn(true, true);
            auto failed = LoadFailedView::showFailedViewAddedTo(me->view(), me->view()->bounds());
            if (failed)
                failed->reloadBlock = [weak, sign, finish] {
                    if (auto page = weak.lock()) page->requestServer(sign, finish);
                };
        });
}

void ArrangeClassViewController::goDescBtnClicked() {
    auto web = make<BaseWebViewController>();
    // The explanation is an HTML file in the app bundle, so it is given as a local path and not as
    // a web address.
    web->localUrl = NSBundle::mainBundle()->pathForResource("quick_promise_lesson", "html");
    web->setTitle(std::string("闪电约课"));
    if (auto nav = navigationController()) nav->pushViewController(web, true);
}

void ArrangeClassViewController::detailBtnClicked() { gotoOrderWebView(); }

// Goes back to an order detail page when one is found, so that a second copy is not stacked on
// top; otherwise it pushes a new one. Either way the page gets its address and teacher number
// first. Without a navigation controller nothing happens.
void ArrangeClassViewController::gotoOrderWebView() {
    const std::string url = field(data, "order_detail_url"), teacher = field(data, "teacher_number");
    auto nav = navigationController();
    if (!nav) return;
    if (auto detail = UIViewController_Navgation::findViewController<OrderDetailsWebViewController>(self<UIViewController>())) {
        detail->setUrl(url);
        detail->teacherNumber = teacher;
        nav->popToViewController(detail, true);
        // Posted after the found page has its new address and teacher number, so an observer that
        // reads them gets the current values.
        NSNotificationCenter::defaultCenter()->postNotificationName(kAppOrderVCRefreshNotification, nullptr);
        return;
    }
    auto detail = make<OrderDetailsWebViewController>();
    detail->setUrl(url);
    detail->teacherNumber = teacher;
    nav->pushViewController(detail, true);
}
