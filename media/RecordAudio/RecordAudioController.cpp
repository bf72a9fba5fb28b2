#include "media/RecordAudio/RecordAudioController.h"

#include "platform/uikit/UIApplication.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/UIScreen.h"

Ref<RecordAudioController> RecordAudioController::recordAudioControllerWithSend(SendBlock send) {
    auto controller = make<RecordAudioController>();
    controller->sendBlock = std::move(send);
    return controller;
}

void RecordAudioController::setMax_time(int seconds) {
    max_time = seconds;
    if (control_) control_->setMax_time(seconds);
}

Ref<RecordAudioControl> RecordAudioController::recordAudioControl() {
    if (!control_) {
        control_ = make<RecordAudioControl>(CGRect{{0, 0}, {290, 335}});
        control_->setMax_time(max_time);
        control_->delegate = weakSelf<RecordAudioController>();
    }
    return control_;
}

void RecordAudioController::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto root = view();
    root->setBackgroundColor(UIColor::colorWithWhite(0, 0.3));
    auto card = recordAudioControl();
    CGRect b = root->bounds();
    card->setFrame({{(b.size.width - 290) / 2, (b.size.height - 335) / 2}, {290, 335}});
    card->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin |
                             UIViewAutoresizingFlexibleTopMargin | UIViewAutoresizingFlexibleBottomMargin;
    root->addSubview(card);
}

void RecordAudioController::show() {
    if (!window) {
        auto key = UIApplication::sharedApplication()->keyWindow();
        window = make<UIWindow>(key ? key->bounds() : UIScreen::mainScreen()->bounds());
        window->windowLevel = UIWindowLevelAlert - 10;
        window->setRootViewController(self<RecordAudioController>());
        window->setHidden(false);
    }
}

void RecordAudioController::dismiss() {
    if (control_) control_->deallocRelese();
    if (isViewLoaded()) view()->removeFromSuperview();
    if (window) {
        window->setRootViewController(nullptr);
        window->setHidden(true);
        window = nullptr;
    }
}

void RecordAudioController::dismissViewControllerAnimated(bool animated, std::function<void()> completion) {
    if (control_) control_->deallocRelese();
    UIViewController::dismissViewControllerAnimated(animated, std::move(completion));
}

void RecordAudioController::recordAudioControl_closeBtnAction(const Ref<RecordAudioControl>&, const Ref<NSObject>&) {
    if (presentingViewController()) dismissViewControllerAnimated(true);
    else dismiss();
}

void RecordAudioController::recordAudioControl_upload(const Ref<RecordAudioControl>&, const Json& result) {
    if (sendBlock) sendBlock(result, self<RecordAudioController>());
}
