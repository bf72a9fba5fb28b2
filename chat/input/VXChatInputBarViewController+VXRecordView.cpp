// The input bar's voice input: the press-to-talk button drives the recorder and the
// recording view; a release on the button sends a clip of more than one whole second.
#include "chat/audio/VXChatAudioPlayerHelper.h"
#include "chat/input/VXChatInputBarViewController.h"
#include "chat/send/VXSendMessageHelper.h"
#include "foundation/permissions/JLMicrophonePermission.h"
#include "media/AudioLib/VXAudioBufferRecorder.h"
#include "platform/foundation/threads/Dispatch.h"
#include "ui/base/hud/HUDView.h"

namespace {
void showRecordToast(const std::string& text) { HUDView::showMessage(text, nullptr, false, 2.0); }
}  // namespace

Ref<VXRecordView> VXChatInputBarViewController::recordView() {
    // Made on first use. The drag and release handlers test recordView_ directly, so they do not
    // create a view just to dismiss it.
    if (!recordView_) {
        recordView_ = make<VXRecordView>(CGRect{0, 0, 250, 250});
        recordView_->delegate = self<VXChatInputBarViewController>();
        recordView_->accessibilityIdentifier = "chat.recording";
    }
    return recordView_;
}

Ref<VXAudioBufferRecorder> VXChatInputBarViewController::recorder() {
    if (!recorder_) {
        recorder_ = make<VXAudioBufferRecorder>();
        // Caps the clip's length; a recorder that stops itself there is handled by the callback
        // set in recordButtonTouchDown.
        recorder_->duration = kMaxRecordSeconds;
    }
    return recorder_;
}

// Pressing starts a recording, releasing on the button finishes it and releasing off it cancels;
// the two drag events only change what the recording view shows.
void VXChatInputBarViewController::vxrv_setupRecordView(const Ref<UIButton>& button) {
    if (!button) return;
    auto me = self<VXChatInputBarViewController>();
    button->addTarget(me, &VXChatInputBarViewController::recordButtonTouchDown, UIControlEventTouchDown);
    button->addTarget(me, &VXChatInputBarViewController::recordDragOutside, UIControlEventTouchDragExit);
    button->addTarget(me, &VXChatInputBarViewController::recordDragInside, UIControlEventTouchDragEnter);
    button->addTarget(me, &VXChatInputBarViewController::recordButtonTouchUpInside, UIControlEventTouchUpInside);
    button->addTarget(me, &VXChatInputBarViewController::recordButtonTouchUpOutside, UIControlEventTouchUpOutside);
}

// Puts the view away without touching the recorder.
void VXChatInputBarViewController::vxrv_cancelTouchRecordView() {
    if (!recordView_) return;
    recordView_->recordButtonTouchUpInside();
    recordView_->removeFromSuperview();
}

// Reads 0 until a recorder exists, without making one.
double VXChatInputBarViewController::getAudioMeter() { return recorder_ ? recorder_->audioMeter() : 0; }

void VXChatInputBarViewController::recordButtonTouchDown() {
    // Playback stops on each press, even one that goes no further for lack of permission.
    VXChatAudioPlayerHelper::sharedInstance()->stopPlayer();
    auto permission = JLMicrophonePermission::sharedInstance();
    if (permission->authorizationStatus() != JLPermissionAuthorized) {
        // The press ends here whatever the answer: the reply starts no recording, so after a grant
        // the user has to press again.
        permission->authorize([permission](bool granted, const Ref<NSError>&) {
            if (!granted) permission->displayReenableAlert();
        });
        return;
    }
    // In the middle of the chat screen, in front.
    auto holder = parentViewController();
    auto host = holder ? holder->view() : view();
    auto shown = recordView();
    const CGRect area = host->bounds();
    CGRect frame = shown->frame();
    // Centres the view: in a host 390 by 844 its origin is (195 - 125, (844 - 250) / 2), that is
    // (70, 297). The 250 must match the size given in recordView().
    frame.origin = {CGRectGetMidX(area) - frame.size.width / 2, (area.size.height - 250) / 2};
    shown->setFrame(frame);
    host->addSubview(shown);
    host->bringSubviewToFront(shown);
    shown->recordButtonTouchDown();

    auto clip = recorder();
    // The recorder is handed this block, so a strong reference inside it could keep the recorder
    // alive through itself.
    Weak<VXAudioBufferRecorder> weakClip = clip;
    clip->startRecord([weakClip](bool) {
        if (auto r = weakClip.lock()) r->enableLevelMetering(true);
    });
    // Should the recorder stop itself at its limit, the press ends as a release on the button.
    Weak<VXChatInputBarViewController> weak = weakSelf<VXChatInputBarViewController>();
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(0.1 * NSEC_PER_SEC)), dispatch_get_main_queue(), [weak] {
        auto me = weak.lock();
        if (!me || !me->recorder_) return;
        // Weak for a similar reason: the bar owns the recorder and the recorder owns this
        // callback. It hands over to recordButtonTouchUpInside, which installs the sending
        // callback in its place.
        me->recorder_->finishCallback = [weak](const std::string&, int64_t, bool, bool) {
            if (auto bar = weak.lock()) bar->recordButtonTouchUpInside();
        };
    });
}

void VXChatInputBarViewController::recordDragOutside() {
    if (recordView_) recordView_->recordButtonDragOutside();
}

void VXChatInputBarViewController::recordDragInside() {
    if (recordView_) recordView_->recordButtonDragInside();
}

void VXChatInputBarViewController::recordButtonTouchUpInside() {
    if (recordView_) {
        recordView_->recordButtonTouchUpInside();
        recordView_->removeFromSuperview();
    }
    auto clip = recorder();
    Weak<VXChatInputBarViewController> weak = weakSelf<VXChatInputBarViewController>();
    // Set before stopRecord, because the clip's outcome arrives through it. On failure the text is
    // the reason to show; on success it is passed on as the clip to send. A clip of exactly
    // kMinRecordSeconds still counts as too short, and a longer one is sent only once encoded.
    clip->finishCallback = [weak](const std::string& text, int64_t seconds, bool ok, bool encoded) {
        auto me = weak.lock();
        if (!me) return;
        // A failure shows its own reason rather than passing for a short clip.
        if (!ok) showRecordToast(text);
        else if (seconds > kMinRecordSeconds && encoded) VXSendMessageHelper::sendAudioMessage(text, seconds, me->chatInfo);
        else if (seconds <= kMinRecordSeconds) showRecordToast(kRecordTooShort);
    };
    // Replaced with an empty callback so that the remaining time is no longer reported to an
    // earlier one after the release.
    clip->remainingCallback = [](double) {};
    clip->stopRecord();
}

// Calls cancelRecord where a release on the button calls stopRecord, and installs no sending
// callback. Testing recorder_ avoids making a recorder only to cancel it.
void VXChatInputBarViewController::recordButtonTouchUpOutside() {
    if (recordView_) recordView_->recordButtonTouchUpOutside();
    if (recorder_) recorder_->cancelRecord();
    if (recordView_) recordView_->removeFromSuperview();
}
