/*
 * Shows a captcha picture with an entry for its digits, and reloads the picture on request. Each
 * path to a new picture ends in changeImageCode(), which cancels the load under way, empties the
 * picture and stores the new task in operation_. finished() compares its task with operation_, so
 * a late answer to an older load cannot replace a newer picture. The Popup style adds a spinner, a
 * failure picture and a short delay before showing; Plain does without them.
 */
#include "account/codes/ImageCodePopView.h"

#include "app/Base/UserDefaultTool.h"
#include "network/core/AppConfig.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSLog.h"
#include "platform/net/HTTPClient.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
// Splits a 0xRRGGBB number into channels: 0x3FA5F2 gives 63, 165 and 242, each divided by 255,
// with full opacity.
Ref<UIColor> codeRgb(unsigned v) {
    return UIColor::colorWithRed(((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0, 1);
}

HTTPRequest captchaRequest() {
    HTTPRequest request;
    request.url = UIApplication_AppConfig::appConfig()->baseUrl().value_or("") + "/captcha";
    // The query machinery percent-encodes the token; no cookies: the token is the only tie.
    request.query = {{"auth_token", UserDefaultTool::shareInstance()->getAuth_token().value_or("")}};
    request.handleCookies = false;
    return request;
}
}  // namespace

ImageCodePopView::ImageCodePopView(CGRect frame, Style style) : UIView(frame), style_(style) {}

void ImageCodePopView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::whiteColor());
    CGFloat W = frame().size.width;
    auto heading = make<UILabel>(CGRectMake(0, 12, W, 17));
    heading->setFont(UIFont::boldSystemFontOfSize(15));
    heading->textColor = vx_grey_600();
    heading->textAlignment = NSTextAlignmentCenter;
    heading->setText(style_ == Popup ? "获取验证码过于频繁" : "获取短信验证码过于频繁");
    addSubview(heading);

    codeImageView = make<UIImageView>(CGRectMake(68, 44, 60, 24));
    // Image views ignore touches by default, so without this the tap recognizer would never fire.
    codeImageView->userInteractionEnabled = true;
    tap_ = make<UITapGestureRecognizer>(self<ImageCodePopView>(), &ImageCodePopView::changeImageTap);
    codeImageView->addGestureRecognizer(tap_);
    addSubview(codeImageView);

    changeButton = UIButton::buttonWithType(UIButtonTypeCustom);
    changeButton->setFrame(CGRectMake(143, 46, 45, 16));
    changeButton->setBackgroundColor(UIColor::clearColor());
    changeButton->setTitle("换一张", UIControlStateNormal);
    changeButton->setTitleColor(codeRgb(0x3FA5F2), UIControlStateNormal);
    changeButton->setTitleColor(codeRgb(0x1E88E5), UIControlStateHighlighted);
    changeButton->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    changeButton->addTarget(self<ImageCodePopView>(), &ImageCodePopView::changeImageCodeButton, UIControlEventTouchUpInside);
    addSubview(changeButton);

    popCodeTextField = make<UITextField>(CGRectMake(15, 86, W - 30, 44));
    popCodeTextField->placeholder = "请输入上方数字";
    popCodeTextField->accessibilityIdentifier = "account.captcha";
    if (style_ == Popup) popCodeTextField->keyboardType = UIKeyboardTypeNumberPad;
    popCodeTextField->leftView = make<UIView>(CGRectMake(0, 0, 10, 44));
    popCodeTextField->leftViewMode = UITextFieldViewModeAlways;
    popCodeTextField->textColor = vx_grey_600();
    popCodeTextField->font = UIFont::systemFontOfSize(14);
    popCodeTextField->layer()->borderColor = vx_grey_300();
    popCodeTextField->layer()->borderWidth = 0.5;
    popCodeTextField->setClipsToBounds(true);
    popCodeTextField->contentVerticalAlignment = UIControlContentVerticalAlignmentCenter;
    addSubview(popCodeTextField);

    if (style_ == Popup) {
        loadingView = make<UIActivityIndicatorView>(UIActivityIndicatorViewStyleGray);
        // The 24-point spinner is centred on the 60-point picture: both have their middle at x 98.
        loadingView->setFrame(CGRectMake(68 + 18, 44, 24, 24));
        // Touches pass through the spinner to the picture beneath it.
        loadingView->userInteractionEnabled = false;
        addSubview(loadingView);
    }
}

ImageCodePopView::~ImageCodePopView() {
    // A load still running has no view left to fill, so it is stopped with the view.
    if (operation_) operation_->cancel();
}

std::string ImageCodePopView::captchaURL() { return captchaRequest().fullURL(); }

std::string ImageCodePopView::redactedCaptchaURL() {
    HTTPRequest request = captchaRequest();
    // Only the query is replaced, so the logged address keeps the real base and path but not the
    // token.
    request.query = {{"auth_token", "<redacted>"}};
    return request.fullURL();
}

void ImageCodePopView::reset() {
    popCodeTextField->setText("");
    changeImageCode(nullptr);
}

void ImageCodePopView::changeImageTap() {
    tap_->enabled = false;
    changeImageCode(nullptr);
}

void ImageCodePopView::changeImageCode(const Ref<UIButton>& sender) {
    if (operation_) operation_->cancel();
    // The old picture goes at once, since its digits no longer belong to the load being started.
    codeImageView->setImage(nullptr);
    showLoadingView();
    if (sender) sender->setEnabled(false);
    tap_->enabled = false;
    if (style_ == Popup) codeImageView->setBackgroundColor(UIColor::whiteColor());
    // The request carries the token, so the log gets the redacted form of the address.
    NSLog("captcha load {}", redactedCaptchaURL());
    Weak<ImageCodePopView> weak = self<ImageCodePopView>();
    // The closure must know its own task, but start() returns the task only after the closure has
    // been made. The shared holder is filled in afterwards and read when the answer arrives.
    auto holder = std::make_shared<Ref<HTTPTask>>();
    operation_ = HTTPClient::sharedClient()->start(captchaRequest(), [weak, holder, sender](const HTTPResponse& r) {
        auto view = weak.lock();
        if (!view) return;
        // Success needs no error, a status from 200 to 299 and a body; a 204 with no content
        // counts as a failure.
        bool ok = !r.error && r.statusCode >= 200 && r.statusCode < 300 && !r.body.empty();
        view->finished(*holder, r.body, ok, sender);
    });
    *holder = operation_;
}

// Gives the controls back first, even for a superseded load, so that the button which started it
// does not stay disabled. Only then does it drop answers that are not for the current task.
void ImageCodePopView::finished(const Ref<HTTPTask>& task, const Bytes& body, bool ok, const Ref<UIButton>& sender) {
    if (sender) sender->setEnabled(true);
    tap_->enabled = true;
    if (task != operation_) return;  // a newer load has started
    auto image = ok ? UIImage::imageWithData(body) : nullptr;
    if (style_ == Plain) {
        // Plain shows the picture without delay. On failure the view stays empty, as
        // changeImageCode() left it, and a tap tries again.
        if (image) codeImageView->setImage(image);
        return;
    }
    hidLoadingView();
    // A failed download and a body that is not an image end here alike.
    if (!image) {
        codeImageView->setImage(UIImage::imageNamed("ic_load_failure"));
        return;
    }
    Weak<ImageCodePopView> weak = self<ImageCodePopView>();
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(kShowDelay * NSEC_PER_SEC)), dispatch_get_main_queue(),
                   [weak, task, image] {
                       auto view = weak.lock();
                       // Another load can start during the 0.3 second wait, so the task is
                       // compared once more before the picture is set.
                       if (!view || task != view->operation_) return;
                       view->codeImageView->setImage(image);
                       view->setNeedsLayout();
                   });
}

std::string ImageCodePopView::codeString() {
    // The entry is read afresh on each call, which overwrites a value stored through
    // setCodeString().
    codeString_ = popCodeTextField->text();
    return codeString_;
}

void ImageCodePopView::becomeResponder() { popCodeTextField->becomeFirstResponder(); }
void ImageCodePopView::showLoadingView() {
    // Plain has no spinner, so both spinner methods do nothing there.
    if (loadingView) loadingView->startAnimating();
}
void ImageCodePopView::hidLoadingView() {
    if (loadingView) loadingView->stopAnimating();
}
