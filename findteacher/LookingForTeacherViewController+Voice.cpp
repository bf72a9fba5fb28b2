// The form's spoken note: hold the record button (or hold the play button 0.5 s) to record,
// release inside to keep the clip, slide off to drop it; a short press on the play button
// plays or stops the clip. A clip the form lets go of is deleted from the temporary folder.
#include <filesystem>
#include <system_error>

#include "network/cache/CacheManagerTool.h"
#include "findteacher/LookingForTeacherViewController.h"
#include "media/AudioLib/VXAudioBufferRecorder.h"
#include "media/Voice/DXRecordView.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/foundation/NSURL.h"
#include "platform/media/AVAudioSession.h"
#include "platform/permissions/PermissionProvider.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/hud/UIViewController+HUD.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

using namespace UIColor_VXCommon;

namespace {

constexpr CGFloat kOverlayTop = 64;
constexpr CGFloat kOverlayHeight = 270;

// Deletes a clip file if there is one. The error_code overload of remove does not throw on a file
// system error, so callers may pass a path whose file is already gone.
void removeClipFile(const std::string& path) {
    if (path.empty()) return;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

// Both buttons share the release and drag handlers; only the press-down handler differs. It sets
// type, and the shared handlers read type to tell a recording from a playback press.
template <class B> void sendPressEvents(const Ref<B>& button, const Ref<LookingForTeacherViewController>& form,
                                        void (LookingForTeacherViewController::*down)()) {
    using F = LookingForTeacherViewController;
    button->addTarget(form, down, UIControlEventTouchDown);
    button->addTarget(form, &F::touchUpInside, UIControlEventTouchUpInside);
    button->addTarget(form, &F::touchUpOutside, UIControlEventTouchUpOutside);
    button->addTarget(form, &F::dragOutside, UIControlEventTouchDragOutside);
    button->addTarget(form, &F::dragInside, UIControlEventTouchDragInside);
}

}  // namespace

// Needs recoStatusView with its final frame, since both buttons take its bounds. They lie on top
// of each other and swap visibility: the record button shows while there is no clip, the play
// button once one is kept.
void LookingForTeacherViewController::buildVoiceBox() {
    const CGRect fill = recoStatusView->bounds();
    auto me = self<LookingForTeacherViewController>();

    recordButton = make<AudioView>(fill);
    recordButton->setBackgroundColor(UIColor::clearColor());
    recordButton->setTitle(std::string("按住捎句话"), UIControlStateNormal);
    recordButton->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    recordButton->setTitleColor(vx_grey_500(), UIControlStateNormal);
    recordButton->setBackgroundImage(UIImage_utils::imageWithColor(vx_grey_300()), UIControlStateHighlighted);
    recordButton->layer()->cornerRadius = 2;
    recordButton->setDelegate(Weak<AudioViewDelegate>(me));
    sendPressEvents(recordButton, me, &LookingForTeacherViewController::recordTouchDown);
    recoStatusView->addSubview(recordButton);

    playButton = make<AudioPlayButton>(fill);
    playButton->setBackgroundColor(UIColor::whiteColor());
    playButton->layer()->cornerRadius = 2;
    playButton->layer()->borderWidth = 0.5;
    playButton->layer()->borderColor = vx_grey_300();
    playButton->setBackgroundImage(UIImage_utils::imageWithColor(vx_grey_300()), UIControlStateHighlighted);
    playButton->setImageArray({"ic_findteacher_voice1_n", "ic_findteacher_voice2_n", "ic_findteacher_voice_n"});
    playButton->delegate = Weak<AudioPlayButtonDelegate>(me);
    playButton->setHidden(true);
    sendPressEvents(playButton, me, &LookingForTeacherViewController::playTouchDown);
    recoStatusView->addSubview(playButton);
}

// --- presses

void LookingForTeacherViewController::recordTouchDown() {
    type = "voice";
    if (recordView) recordView->recordButtonTouchDown();
    didStartRecordingVoiceAction();
}

// One button serves two gestures. The press starts as "play" and arms a one-shot timer. A release
// before kHoldToRecord cancels the timer and touchUpInside plays or stops; if the timer fires
// first, type turns to "voice" and the same press continues as a recording.
void LookingForTeacherViewController::playTouchDown() {
    type = "play";
    if (tapTimer) tapTimer->invalidate();
    Weak<LookingForTeacherViewController> weak = weakSelf<LookingForTeacherViewController>();
    tapTimer = NSTimer::scheduledTimerWithTimeInterval(kHoldToRecord, false, [weak](const Ref<NSTimer>&) {
        auto me = weak.lock();
        if (!me) return;
        me->tapTimer = nullptr;
        me->stopPlayback();
        me->type = "voice";
        if (me->recordView) me->recordView->recordButtonTouchDown();
        me->didStartRecordingVoiceAction();
    });
}

// Ends a press on either button, and recorderReported calls it too. Cancelling the timer comes
// first, otherwise a short press would still turn into a recording after the finger has left.
void LookingForTeacherViewController::touchUpInside() {
    if (tapTimer) tapTimer->invalidate(), tapTimer = nullptr;
    if (type == "voice") {
        if (recordView) recordView->recordButtonTouchUpInside();
        finishRecording();
        return;
    }
    if (audioPlayer && audioPlayer->isPlaying()) stopPlayback();
    else playAudio();
}

void LookingForTeacherViewController::touchUpOutside() {
    if (tapTimer) tapTimer->invalidate(), tapTimer = nullptr;
    // A play press that slides off changes nothing: dragOutside or the line above has cancelled
    // the timer, and the clip stays.
    if (type != "voice") return;
    findButtonView->setEnabled(true);
    playButton->setHidden(true);
    recordButton->setHidden(false);
    isRecording = false;
    if (audioRecorder) {
        audioRecorder->cancelRecord();
        // recordedTmpFile may be the same file as the kept clip; that one is deleted just below,
        // so it is skipped here.
        if (audioRecorder->recordedTmpFile != audioUrl) removeClipFile(audioRecorder->recordedTmpFile);
    }
    removeClipFile(audioUrl);
    audioUrl.clear();
    message_audio.reset();
    audio_length = 0;
    if (recordView) {
        recordView->recordButtonTouchUpOutside();
        recordView->removeFromSuperview();
    }
}

// Sliding off before the hold time is up cancels the timer for good: coming back inside does not
// arm it again, and a release there plays or stops the clip.
void LookingForTeacherViewController::dragOutside() {
    if (tapTimer) tapTimer->invalidate(), tapTimer = nullptr;
    if (type == "voice" && recordView) recordView->recordButtonDragOutside();
}

void LookingForTeacherViewController::dragInside() {
    if (tapTimer) tapTimer->invalidate(), tapTimer = nullptr;
    if (type == "voice" && recordView) recordView->recordButtonDragInside();
}

// Ends the recording the way a release inside does, so the clip still goes through
// recorderReported and may be kept; a playback press is left alone.
void LookingForTeacherViewController::cancelAudio() {
    if (type != "voice") return;
    if (recordView) recordView->recordButtonTouchUpInside();
    finishRecording();
}

// --- recording

bool LookingForTeacherViewController::canRecord() {
    auto status = PermissionProvider::forKind(PermissionKindMicrophone)->status;
    if (status != PlatformAuthorizationDenied && status != PlatformAuthorizationRestricted) return true;
    auto alert = make<UIAlertView>("无法录音", "请在iPhone的\"设置-隐私-麦克风\"选项中,允许Quorvel访问你的手机麦克风", nullptr,
                                   std::optional<std::string>("好"), std::vector<std::string>{});
    alert->show();
    return false;
}

// Recorder and overlay are built on first use and then reused; dropRecorder discards the recorder
// but keeps the overlay. isRecording goes up before startRecord, so its callback can see whether
// the press has ended in the meantime.
void LookingForTeacherViewController::didStartRecordingVoiceAction() {
    if (!canRecord()) return;
    findButtonView->setEnabled(false);
    if (!audioRecorder) audioRecorder = make<VXAudioBufferRecorder>(kRecordSampleRate);
    if (!recordView) {
        recordView =
            make<VXAnswerRecordView>(CGRect{{0, kOverlayTop}, {UIScreen::mainScreen()->bounds().size.width, kOverlayHeight}});
        recordView->setBackgroundColor(UIColor::clearColor());
    }
    audioRecorder->duration = kRecordLimit;
    isRecording = true;
    Weak<LookingForTeacherViewController> weak = weakSelf<LookingForTeacherViewController>();
    audioRecorder->finishCallback = [weak](const std::string& path, int64_t seconds, bool success, bool final) {
        if (auto me = weak.lock()) me->recorderReported(path, seconds, success, final);
    };
    // Holds the recorder for the callback even if dropRecorder has cleared audioRecorder by then.
    Ref<VXAudioBufferRecorder> recorder = audioRecorder;
    audioRecorder->startRecord([weak, recorder](bool started) {
        auto me = weak.lock();
        if (!me) return;
        if (!started) return me->showHint("录音失败");
        // The finger was lifted before the recorder was ready, so finishRecording or
        // touchUpOutside has already cleared isRecording. The started recording is cancelled and
        // its file removed, as no release will come to stop it later.
        if (!me->isRecording) {
            recorder->cancelRecord();
            removeClipFile(recorder->recordedTmpFile);
            return me->showHint("录音失败");
        }
        me->recordView->setAudioResource(recorder);
        me->view()->addSubview(me->recordView);
        recorder->enableLevelMetering(true);
    });
}

void LookingForTeacherViewController::finishRecording() {
    findButtonView->setEnabled(true);
    isRecording = false;
    if (audioRecorder && audioRecorder->isRecording()) audioRecorder->stopRecord();
    if (recordView) recordView->removeFromSuperview();
}

void LookingForTeacherViewController::recorderReported(const std::string& path, int64_t seconds, bool, bool final) {
    if (audioRecorder) audioRecorder->cancelRecord();
    isRecording = false;
    if (!final) return;
    if (seconds > 0) {
        // Deletes the replaced clip, unless the recorder wrote to the same path, where this would
        // remove the new one.
        if (path != audioUrl) removeClipFile(audioUrl);
        audioUrl = path;
        audio_length = seconds;
        // The id belongs to the earlier upload; the new clip has none until uploadThenSubmit sends
        // it.
        message_audio.reset();
        playButton->setHidden(false);
        playButton->setImage(UIImage::imageNamed(AudioPlayButton::kIdleImage), std::to_string(seconds), 1);
        recordButton->setHidden(true);
    } else {
        // A clip of 0 whole seconds is refused. The clip kept before, if any, stays in use, hence
        // the path check before deleting.
        showHint("录音时间太短");
        if (path != audioUrl) removeClipFile(path);
    }
    // A recording that stops without a release, for instance at kRecordLimit, still has to close
    // the overlay and enable the find button; with type "voice" this call does both.
    touchUpInside();
}

void LookingForTeacherViewController::dropRecorder() {
    isRecording = false;
    if (tapTimer) tapTimer->invalidate(), tapTimer = nullptr;
    if (audioRecorder) {
        // Cleared before cancelRecord, so that cancelling cannot report back into a form that is
        // leaving the screen.
        audioRecorder->finishCallback = nullptr;
        audioRecorder->cancelRecord();
        audioRecorder = nullptr;
    }
    if (recordView) recordView->removeFromSuperview();
    if (audioPlayer) audioPlayer->stop();
}

// --- playback

void LookingForTeacherViewController::playAudio() {
    if (!hasClip()) return;
    auto path = CacheManagerTool::getTempFileSavePath(std::filesystem::path(audioUrl).filename().string());
    if (!path || !std::filesystem::exists(*path)) return;
    Weak<AudioPlayButton> button = playButton;
    dispatch_async(dispatch_get_main_queue(), [button] {
        if (auto b = button.lock(); b && !b->isAnimating()) b->startAnimating();
    });
    auto session = AVAudioSession::sharedInstance();
    // PlayAndRecord plays through the earpiece by default; the option sends the clip to the
    // loudspeaker.
    session->setCategory(AVAudioSessionCategoryPlayAndRecord, AVAudioSessionCategoryOptionDefaultToSpeaker);
    session->setActive(true);
    audioPlayer = AVAudioPlayer::initWithContentsOfURL(NSURL::fileURLWithPath(*path));
    if (!audioPlayer) return playButton->stopAnimating();
    audioPlayer->delegate = weakSelf<LookingForTeacherViewController>();
    audioPlayer->numberOfLoops = 0;
    audioPlayer->prepareToPlay();
    audioPlayer->play();
}

void LookingForTeacherViewController::stopPlayback() {
    // Stopping an AVAudioPlayer by hand does not call the finish delegate, so the animation has to
    // be ended here.
    if (audioPlayer && audioPlayer->isPlaying()) audioPlayer->stop();
    if (playButton && playButton->isAnimating()) playButton->stopAnimating();
}

void LookingForTeacherViewController::audioPlayerDidFinishPlaying_successfully(const Ref<AVAudioPlayer>&, bool flag) {
    if (playButton->isAnimating()) playButton->stopAnimating();
    playButton->setBackgroundColor(UIColor::whiteColor());
    if (flag) audioPlayer = nullptr;
}

void LookingForTeacherViewController::showHint(const std::string& hint) {
    UIViewController_HUD::showHint(self<UIViewController>(), hint);
}
