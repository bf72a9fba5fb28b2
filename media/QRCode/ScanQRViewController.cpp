/*
 * Scans a code with the camera and opens the page the server's answer calls for. The dimmed
 * surround and frame are built once on load, while the capture session, preview layer and line
 * timer are created when the screen appears and dropped by clear() when it goes away. A reading
 * stops the session and the timer, then passes through requestServer() and openByType(), which can
 * push a page, show an alert or return to scanning through openAgain(). Timers, network replies
 * and queued blocks take no strong hold on the controller, so a late one cannot keep a closed
 * scanner alive.
 */
#include "media/QRCode/ScanQRViewController.h"

#include <cmath>

#include "app/Base/UserDefaultTool.h"
#include "network/api/APIClient+Map.h"
#include "network/core/AppConfig.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/animation/CAAnimation.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/bars/UINavigationBar.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "routing/BaseWebViewController.h"
#include "platform/foundation/coding/Json.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/VXScreenFactor.h"

namespace {
constexpr const char* kSettingsURL = "app-settings:";

bool isWebAddress(const std::string& text) { return text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0; }

// Lets the server send a field as text or as a whole number: 2 and "2" both come out as "2", which
// openByType() can compare. Null, fractions, booleans, arrays and objects give an empty string,
// which callers treat as absent.
std::string stringOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    return "";
}
}  // namespace

// The run loop holds a scheduled repeating timer by itself, so it has to be invalidated here or it
// would go on firing after the controller is gone.
ScanQRViewController::~ScanQRViewController() {
    if (timer) timer->invalidate();
    if (session && session->isRunning()) session->stopRunning();
}

double ScanQRViewController::screenFactor() { return VXScreenFactor::widthFactor(); }

// Gives a centred square of 260 * f points as fractions of the view, with the axes swapped: x and
// width are measured along the height, y and height along the width. For a 320 by 568 view and f =
// 1, x is 154 / 568 = 0.27, y is 30 / 320 = 0.09, and the size is 0.46 by 0.81. The square is
// larger than the 220 * f window on screen, so a code slightly outside the frame is still read.
CGRect ScanQRViewController::rectOfInterest(CGSize v, double f) {
    double R = 260 * f;
    return {{(v.height - R) / 2 / v.height, (v.width - R) / 2 / v.width}, {R / v.height, R / v.width}};
}

void ScanQRViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("扫描二维码");
    setTitleColor(UIColor::whiteColor());
    if (titleLabel) titleLabel->setFont(UIFont::boldSystemFontOfSize(18));
    if (customNavBar) customNavBar->barTintColor = UIColor::blackColor();

    setEnableBackButton(false);
    auto back = make<UIButton>(CGRect{{0, 0}, {30, 44}});
    back->setImage(UIImage::imageNamed("_ic_backtrack_scanning"), UIControlStateNormal);
    back->addTarget(self<BaseViewController>(), &BaseViewController::backAction, UIControlEventTouchUpInside);
    addLeftBarButtonItem(make<UIBarButtonItem>(Ref<UIView>(back)));

    auto root = view();
    root->setBackgroundColor(UIColor::blackColor());
    CGRect frame = root->frame();
    double W = frame.size.width, H = frame.size.height, f = screenFactor(), S = 220 * f;
    auto dim = [&](CGRect r) {
        auto v = make<UIView>(r);
        v->setBackgroundColor(UIColor::blackColor());
        v->setAlpha(0.5);
        root->addSubview(v);
        return v;
    };
    // Four half-transparent panels leave the clear square of side S in the middle. On a 320 by 568
    // view with f = 1, S is 220: the top panel is 174 high, the side panels are 50 wide, and the
    // bottom one starts at 394. The bottom panel runs 64 points past the view's lower edge.
    auto top = dim({{0, 0}, {W, H / 2 - S / 2}});
    auto left = dim({{0, CGRectGetMaxY(top->frame())}, {W / 2 - S / 2, S}});
    dim({{W - (W / 2 - S / 2), CGRectGetMaxY(top->frame())}, {W / 2 - S / 2, S}});
    dim({{0, CGRectGetMaxY(left->frame())}, {W, H / 2 - S / 2 + 64}});

    // The frame picture reaches 6 points beyond the clear square on each side, so its border lies
    // around the window and not inside it.
    framePicture = make<UIImageView>(CGRect{{W / 2 - S / 2 - 6, H / 2 - S / 2 - 6}, {S + 12, S + 12}});
    framePicture->setBackgroundColor(UIColor::clearColor());
    framePicture->setImage(UIImage::imageNamed("ic_scanbox.png"));
    root->addSubview(framePicture);

    CGSize box = framePicture->frame().size;
    CGSize window{box.width - 14, box.height - 12};
    scanContaionView = make<UIView>(CGRect{{(box.width - window.width) / 2, (box.height - window.height) / 2}, window});
    // Clipping is what hides the line while it waits above the window and after it has run out
    // below; without it the line would show over the dimmed panels.
    scanContaionView->setClipsToBounds(true);
    scanContaionView->setBackgroundColor(UIColor::clearColor());
    framePicture->addSubview(scanContaionView);

    auto hint = make<UILabel>(CGRect{{15, CGRectGetMaxY(framePicture->frame()) + 40}, {W - 40, 50}});
    hint->setBackgroundColor(UIColor::clearColor());
    hint->setFont(UIFont::systemFontOfSize(13));
    hint->textAlignment = NSTextAlignmentCenter;
    hint->textColor = UIColor::whiteColor();
    hint->setText("将二维码放入框内，即可自动扫描");
    root->addSubview(hint);

    num = 0;
    setupLine();
}

// Puts a fresh line just above the window: it is 61 points high and starts at y = -61, so none of
// it is visible yet. The old line is removed first, since this runs on load and again at each
// appearance. It needs scanContaionView, which viewDidLoad() creates.
void ScanQRViewController::setupLine() {
    if (line) line->removeFromSuperview();
    line = make<UIImageView>(CGRect{{0, -61}, {scanContaionView->bounds().size.width, 61}});
    line->setBackgroundColor(UIColor::clearColor());
    line->setAlpha(0.7);
    line->setImage(UIImage::imageNamed("ic_barcode_orange.png"));
    scanContaionView->addSubview(line);
}

void ScanQRViewController::animation1() {
    if (!line) return;
    CGRect f = line->frame();
    double y = num >= scanContaionView->bounds().size.height ? -f.size.height : f.origin.y + 2;
    num = int32_t(y);
    line->setFrame({{f.origin.x, double(num)}, f.size});
}

// Does nothing while a timer exists, so callers may ask repeatedly without doubling the line's
// speed.
void ScanQRViewController::scheduleLineTimer() {
    if (timer) return;
    Weak<ScanQRViewController> weak = weakSelf<ScanQRViewController>();
    timer = NSTimer::scheduledTimerWithTimeInterval(0.01, true, [weak](const Ref<NSTimer>&) {
        if (auto me = weak.lock()) me->animation1();
    });
}

// Clearing the pointer matters as much as invalidating: scheduleLineTimer() takes a non-null timer
// as one that is still running.
void ScanQRViewController::stopLineTimer() {
    if (timer) timer->invalidate();
    timer = nullptr;
}

void ScanQRViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleLightContent, true);
}

// Runs on first showing and after coming back from another page, when clear() has already removed
// the line and the session, so both are made anew.
void ScanQRViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    num = 0;
    setupLine();
    scheduleLineTimer();
    auto status = AVCaptureDevice::authorizationStatusForMediaType(AVMediaTypeVideo);
    // Only an explicit refusal stops here. A status not yet decided goes on to the camera set-up,
    // and a device without a camera gets no advice about settings, which could not help it.
    if (AVCaptureDevice::cameraPresent() &&
        (status == AVAuthorizationStatusRestricted || status == AVAuthorizationStatusDenied)) {
        cameraServerEnableWarn();
        return;
    }
    if (!session) setupCamera();
    startScan();
}

void ScanQRViewController::viewWillDisappear(bool animated) {
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleDefault, true);
    clear();
    BaseViewController::viewWillDisappear(animated);
}

// Builds the whole capture chain but does not start it; startScan() does that. With no camera,
// device and input stay null and the session is left without an input.
void ScanQRViewController::setupCamera() {
    device = AVCaptureDevice::defaultDeviceWithMediaType(AVMediaTypeVideo);
    input = device ? AVCaptureDeviceInput::deviceInputWithDevice(device, nullptr) : nullptr;
    output = make<AVCaptureMetadataOutput>();
    // Readings are delivered on the main queue because the delegate method touches views and the
    // timer directly.
    output->setMetadataObjectsDelegate(weakSelf<ScanQRViewController>(), dispatch_get_main_queue());
    session = make<AVCaptureSession>();
    session->sessionPreset = AVCaptureSessionPresetHigh;
    if (input && session->canAddInput(input)) session->addInput(input);
    if (session->canAddOutput(output)) session->addOutput(output);
    // The code types can be set only after the output has joined the session, because AVFoundation
    // offers no types on an unattached output and rejects unsupported ones.
    output->metadataObjectTypes = {AVMetadataObjectTypeEAN13Code, AVMetadataObjectTypeEAN8Code, AVMetadataObjectTypeCode128Code,
                                   AVMetadataObjectTypeQRCode};
    preview = AVCaptureVideoPreviewLayer::layerWithSession(session);
    preview->setVideoGravity(AVLayerVideoGravityResizeAspectFill);
    preview->setFrame(view()->bounds());
    // Index 0 puts the picture beneath the dimmed panels and the frame. It starts fully
    // transparent and is faded in by startScan().
    view()->layer()->insertSublayer(preview, 0);
    preview->opacity = 0;
    output->rectOfInterest = rectOfInterest(view()->frame().size, screenFactor());
}

// Starting a session blocks until it runs, so it happens on a background queue, and the layer is
// then touched back on the main one. The block holds the session itself, which keeps it valid even
// if clear() drops the member meanwhile.
void ScanQRViewController::startScan() {
    auto running = session;
    Weak<ScanQRViewController> weak = weakSelf<ScanQRViewController>();
    dispatch_async(dispatch_get_global_queue(0, 0), [running, weak] {
        if (running && !running->isRunning()) running->startRunning();
        dispatch_async(dispatch_get_main_queue(), [weak] {
            auto me = weak.lock();
            if (!me || !me->preview) return;
            auto fade = CABasicAnimation::animationWithKeyPath("opacity");
            fade->toValue = 1.0;
            fade->duration = 0.25;
            // The layer's own opacity stays 0; these two settings hold the animation's final
            // value. Dropping them would make the picture vanish after a quarter of a second.
            fade->removedOnCompletion = false;
            fade->fillMode = kCAFillModeForwards;
            me->preview->addAnimation(fade, "opacity");
        });
    });
}

void ScanQRViewController::openAgain() {
    startScan();
    scheduleLineTimer();
}

// Takes only the first object found and stops the session before anything else, so the same code
// is not reported again while its check is under way. An object that is not a readable code, or
// one with no text, leads straight back to scanning.
void ScanQRViewController::captureOutput_didOutputMetadataObjects_fromConnection(
    const Ref<AVCaptureOutput>&, const std::vector<Ref<AVMetadataObject>>& objects, const Ref<NSObject>&) {
    std::optional<std::string> text;
    if (!objects.empty())
        if (auto code = std::dynamic_pointer_cast<AVMetadataMachineReadableCodeObject>(objects.front())) text = code->stringValue;
    if (session) session->stopRunning();
    stopLineTimer();
    data = text;
    if (data) QRVerification();
    else openAgain();
}

void ScanQRViewController::QRVerification() { requestServer(); }

void ScanQRViewController::hideHUD() {
    if (hud_) hud_->hide(true);
    hud_ = nullptr;
}

void ScanQRViewController::requestServer() {
    // data is dereferenced below, so a call before any successful reading must end here.
    if (!data) return;
    long mode = UIApplication_AppConfig::appConfig()->testMode();
    // Outside production only allow-listed web addresses open at once; any other text is
    // checked as usual.
    if ((mode == 1 || mode == 3 || mode == 4) && isWebAddress(*data) && BaseWebViewController::isWhitelistDomain(*data)) {
        turnToWebView(*data);
        return;
    }
    hud_ = HUDView::showHUDAddedTo(view(), true);
    Weak<ScanQRViewController> weak = weakSelf<ScanQRViewController>();
    APIClient::networkQRVerificationWithContent(
        *data,
        [weak](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->hideHUD();
            // No reply object means scan again at once, while a reply with a code other than 1
            // shows the server's message and lets the user choose.
            if (!reply) return me->openAgain();
            if (reply->code != 1) return me->showAlterView(reply->message);
            // info points into the reply's own result, so it may be used only while this callback
            // holds the reply.
            const Json& result = reply->result;
            const Json* info = result.is_object() && result.contains("qrcode_info") ? &result["qrcode_info"] : nullptr;
            std::string type = info && info->is_object() && info->contains("type") ? stringOf((*info)["type"]) : "";
            // A reply that names nothing is a failed check: scan again.
            if (type.empty()) return me->openAgain();
            // A non-empty type proves that info is non-null and an object, which is why it is
            // dereferenced here without another check.
            me->openByType(type, info->contains("content") ? stringOf((*info)["content"]) : "");
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            // The network layer shows its own toast; the user can scan again.
            if (auto me = weak.lock()) {
                me->hideHUD();
                me->openAgain();
            }
        });
}

// Type "2" opens the content as a web address, "4" hands it to the teacher's page, and "5" asks
// the server about it as an ad address before opening it. Any other type gets the unsupported-code
// alert.
void ScanQRViewController::openByType(const std::string& type, const std::string& content) {
    if (type == "2") return turnToWebView(content);
    if (type == "4") return push(kTeacherDetailsAViewController.make(content, 0));
    if (type == "5") {
        Weak<ScanQRViewController> weak = weakSelf<ScanQRViewController>();
        APIClient::networkCustomAdInfoWithUrl(
            content,
            [weak, content](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
                auto me = weak.lock();
                if (!me || !reply || reply->code != 1) return;
                me->turnToWebView(content);
                auto store = UserDefaultTool::shareInstance();
                store->setCustomAdUrl(content);
                store->setCustomAdParam(reply->result);
                // The cache hook is an empty function until the application sets it, and calling
                // an empty std::function throws.
                if (cacheLaunchAdImages && reply->result.is_object())
                    cacheLaunchAdImages(jsonArray(reply->result, "start_page_list"));
            },
            [](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {});
        return;
    }
    showAlterView(kUnsupportedCodeText);
}

void ScanQRViewController::turnToWebView(const std::string& url) { push(kBaseWebViewController.make(url, std::nullopt, false)); }

// Every page opened from a scan goes through here, because this is also where the scanner is taken
// out of the navigation stack.
void ScanQRViewController::push(const Ref<UIViewController>& page) {
    auto nav = navigationController();
    if (!page || !nav) return;
    nav->pushViewController(page, true);
    // Going back from the page leads to the screen that opened the scanner: scanners leave
    // the stack below the page once it is shown.
    Weak<UINavigationController> weakNav = nav;
    Weak<UIViewController> weakPage = page;
    // The stack is rewritten only after the push transition's duration, so it does not change in
    // the middle of the animation. For example, [home, scanner, page] becomes [home, page]. If the
    // page or the navigation controller no longer exists by then, the stack is left alone.
    NSTimer::scheduledTimerWithTimeInterval(UIViewController::kTransitionDuration, false,
                                            [weakNav, weakPage](const Ref<NSTimer>&) {
                                                auto nav = weakNav.lock();
                                                auto page = weakPage.lock();
                                                if (!nav || !page) return;
                                                std::vector<Ref<UIViewController>> kept;
                                                for (auto& c : nav->viewControllers())
                                                    if (!std::dynamic_pointer_cast<ScanQRViewController>(c)) kept.push_back(c);
                                                // The sizes differ only if a scanner was filtered
                                                // out; otherwise the stack is not set again.
                                                if (kept.size() != nav->viewControllers().size())
                                                    nav->setViewControllers(kept, false);
                                            });
}

// There is no cancel button, so the two titles take index 0 (go back) and index 1 (scan on).
// alertView_clickedButtonAtIndex() relies on this order.
void ScanQRViewController::showAlterView(const std::string& message) {
    auto alert =
        make<UIAlertView>("", message, self<ScanQRViewController>(), std::nullopt, std::vector<std::string>{"返回", "继续扫码"});
    alert->show();
}

// The settings button is offered from iOS 8 on, the first system that lets an app open its own
// settings page; older ones get a single dismiss button. atof reads just the leading number, so
// "8.1.2" counts as 8.1.
void ScanQRViewController::cameraServerEnableWarn() {
    const std::string title = "请到设置->隐私->相机中开启【Quorvel】相机服务，发现身边好老师全靠这个了^_^";
    bool eight = std::atof(UIDevice::currentDevice()->systemVersion().c_str()) >= 8.0;
    auto alert = eight ? make<UIAlertView>(title, "", self<ScanQRViewController>(), std::string("取消"),
                                           std::vector<std::string>{"去设置"})
                       : make<UIAlertView>(title, "", self<ScanQRViewController>(), std::string("知道了"));
    // The tag tells the shared click handler that the indices belong to this alert and not to a
    // scan result's.
    alert->tag = kPermissionAlertTag;
    alert->show();
}

// Serves both alerts. The permission alert must be handled first and return, since index 0 in a
// result alert closes the scanner.
void ScanQRViewController::alertView_clickedButtonAtIndex(const Ref<UIAlertView>& alert, long index) {
    if (alert->tag == kPermissionAlertTag) {
        if (index == 1 && index != alert->cancelButtonIndex) UIApplication::sharedApplication()->openURL(kSettingsURL);
        return;
    }
    if (index == 0) {
        backAction(nullptr);
        return;
    }
    if (index == 1) {
        // The preview is still held visible by the earlier fade, so only the session and the line
        // have to start again.
        if (session && !session->isRunning()) session->startRunning();
        scheduleLineTimer();
    }
}

// Releases what viewDidAppear() builds; the null session is its sign to set up the camera again.
// Every step tolerates members that are already null, so repeated calls do no harm.
void ScanQRViewController::clear() {
    device = nullptr;
    if (auto running = session; running && running->isRunning())
        dispatch_async(dispatch_get_global_queue(0, 0), [running] { running->stopRunning(); });
    session = nullptr;
    input = nullptr;
    output = nullptr;
    if (preview) preview->removeFromSuperlayer();
    preview = nullptr;
    if (line) line->removeFromSuperview();
    line = nullptr;
    stopLineTimer();
}
