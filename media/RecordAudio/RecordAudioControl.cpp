/*
 * Records a voice clip, lets the user play it back, and uploads it. The control is a state machine
 * of ready, recording, recorded and playing: the round button starts the step that fits the state,
 * and setActionStatus() switches views and timers together. A fast timer drives the level picture
 * and halo, a one-second timer drives the seconds label. filePath and timeLength describe the
 * finished clip, while timeTmpLength is the number on display, so it has to be set before a state
 * change that redraws the label.
 */
#include "media/RecordAudio/RecordAudioControl.h"

#include <filesystem>
#include <random>

#include <fmt/core.h>

#include "foundation/common/VXTimer.h"
#include "network/api/APIClient.h"
#include "platform/foundation/NSURL.h"
#include "platform/media/AVAudioSession.h"
#include "platform/permissions/PermissionProvider.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

using namespace UIColor_VXCommon;

namespace {
// The result is in the outer view's own coordinates, so the outer origin is deliberately left out:
// 120 by 120 in a 320 by 300 view gives the origin (100, 90).
CGRect centredIn(CGRect outer, CGSize size) {
    return {{(outer.size.width - size.width) / 2, (outer.size.height - size.height) / 2}, size};
}
}  // namespace

void RecordAudioControl::didInit() {
    UIControl::didInit();
    // Gives 0 to 9 at random to make the halo tremble. It is a replaceable member, and
    // setRecordVoiceImage() counts an empty one as 0.
    jitter = [] {
        static thread_local std::mt19937 rng{std::random_device{}()};
        return int(rng() % 10);
    };
    setBackgroundColor(UIColor::whiteColor());
    CGRect b = bounds();
    CGFloat W = b.size.width, H = b.size.height;

    recordContainView = make<UIView>(b);
    addSubview(recordContainView);
    swipAnimationView = make<UIView>(centredIn(b, {120, 120}));
    // Half of 120, which makes the square a circle. The halo is added before the button so that it
    // lies beneath it.
    swipAnimationView->layer()->cornerRadius = 60;
    swipAnimationView->setBackgroundColor(UIColor::colorWithRed(253 / 255.0, 140 / 255.0, 0, 0.3));
    recordContainView->addSubview(swipAnimationView);
    playerBtn = make<UIButton>(centredIn(b, {120, 120}));
    playerBtn->addTarget(self<RecordAudioControl>(), &RecordAudioControl::actionBtnAction, UIControlEventTouchUpInside);
    recordContainView->addSubview(playerBtn);
    // Centred 80 points below the middle, hence 20 points below the lower edge of the 120-point
    // button.
    voiceLevel = make<UIImageView>(CGRect{{W / 2 - 50, H / 2 + 80 - 11.5}, {100, 23}});
    voiceLevel->contentMode = UIViewContentModeScaleAspectFit;
    recordContainView->addSubview(voiceLevel);
    voiceLabel = make<UILabel>(CGRect{{0, 0}, {100, 23}});
    voiceLabel->textAlignment = NSTextAlignmentCenter;
    voiceLabel->setFont(UIFont::systemFontOfSize(12));
    voiceLabel->textColor = vx_orange();
    voiceLabel->setText("00\"");
    voiceLevel->addSubview(voiceLabel);

    tabBar = make<UIView>(CGRect{{0, 0}, {W, 40}});
    tabBar->setBackgroundColor(vx_grey_300());
    auto title = make<UILabel>(tabBar->bounds());
    title->textAlignment = NSTextAlignmentCenter;
    title->textColor = vx_grey_600();
    title->setFont(UIFont::systemFontOfSize(16));
    title->setText("录制语音");
    tabBar->addSubview(title);
    closeBtn = make<UIButton>(CGRect{{W - 50, 0}, {40, 40}});
    closeBtn->setImage(UIImage::imageNamed("ic_close_darkgray_n"), UIControlStateNormal);
    closeBtn->addTarget(self<RecordAudioControl>(), &RecordAudioControl::closeBtnAction, UIControlEventTouchUpInside);
    tabBar->addSubview(closeBtn);
    addSubview(tabBar);

    actionView = make<UIView>(CGRect{{0, H - 58 - 40}, {W, 40}});
    retryBtn = make<UIButton>(CGRect{{20, 0}, {120, 40}});
    retryBtn->setTitle(std::string("重录"), UIControlStateNormal);
    retryBtn->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    retryBtn->setTitleColor(vx_grey_500(), UIControlStateNormal);
    retryBtn->setBackgroundImage(UIImage_utils::imageWithBorderColor(vx_grey_300(), 1, UIColor::whiteColor(), 3),
                                 UIControlStateNormal);
    retryBtn->addTarget(self<RecordAudioControl>(), &RecordAudioControl::retryBtnAction, UIControlEventTouchUpInside);
    actionView->addSubview(retryBtn);
    sendBtn = make<UIButton>(CGRect{{W - 140, 0}, {120, 40}});
    sendBtn->setTitle(std::string("发送"), UIControlStateNormal);
    sendBtn->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    sendBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    sendBtn->setTitleColor(vx_grey_500(), UIControlStateHighlighted);
    sendBtn->setBackgroundImage(UIImage_utils::imageWithColor(vx_green(), 3), UIControlStateNormal);
    sendBtn->addTarget(self<RecordAudioControl>(), &RecordAudioControl::sendBtnAction, UIControlEventTouchUpInside);
    actionView->addSubview(sendBtn);
    addSubview(actionView);

    tapLabel = make<UILabel>(CGRect{{0, H - 22 - 12}, {W, 12}});
    tapLabel->textAlignment = NSTextAlignmentCenter;
    tapLabel->textColor = vx_grey_500();
    tapLabel->setFont(UIFont::systemFontOfSize(12));
    addSubview(tapLabel);

    // Must come after all views exist, since the ready state sets properties on most of them
    // without checking for null.
    setActionStatus(kReady);
    // Entering the ready state has just written timeTmpLength into the label through stopTiming(),
    // so the zero text is put back.
    voiceLabel->setText("00\"");
}

RecordAudioControl::~RecordAudioControl() {
    stopSampleRate();
    stopTiming();
}

// The lower bound of 1 applies to the disk's figure and not to the request: asking for 300 with
// room for 120 gives 120, and with room for none gives 1. The display counter follows at once, so
// that the countdown starts from the new limit.
void RecordAudioControl::setMax_time(int seconds) {
    // A page may ask for any limit; the clip can be no longer than the disk holds.
    max_time_ = int(std::min<int64_t>(seconds, std::max<int64_t>(1, VXAudioBufferRecorder::secondsThatFit(kRecordSampleRate))));
    timeTmpLength = max_time_;
}

// Creates the recorder on first use and hands it the limit at that moment, so max_time_ has to be
// set before the first recording. After deallocRelese() a later call makes a new recorder.
Ref<VXAudioBufferRecorder> RecordAudioControl::audioRecorder() {
    if (!recorder_) {
        recorder_ = make<VXAudioBufferRecorder>(kRecordSampleRate);
        recorder_->duration = max_time_;
    }
    return recorder_;
}

// The single place where the look and the timers change. The status is stored first because both
// timer handlers read it to decide what to do.
void RecordAudioControl::setActionStatus(uint64_t status) {
    actionStatus_ = status;
    switch (status) {
        case kReady:
            actionView->setHidden(true);
            tapLabel->setHidden(false);
            tapLabel->setText("点击图标开始录音");
            swipAnimationView->setHidden(true);
            voiceLevel->setHidden(true);
            voiceLevel->setImage(UIImage::imageNamed("ic_volume_3_n"));
            playerBtn->setBackgroundImage(UIImage::imageNamed("ic_record_or_n"), UIControlStateNormal);
            voiceLabel->textColor = vx_orange();
            // stopTiming() also rewrites the label, so callers reset timeTmpLength with clear()
            // before returning to ready.
            stopSampleRate();
            stopTiming();
            break;
        case kRecording:
            actionView->setHidden(true);
            tapLabel->setHidden(false);
            tapLabel->setText("再次点击停止录音");
            swipAnimationView->setHidden(false);
            voiceLevel->setHidden(false);
            playerBtn->setBackgroundImage(UIImage::imageNamed("ic_recording_broadcast_n"), UIControlStateNormal);
            voiceLabel->textColor = vx_orange();
            startSampleRate();
            // Shows the starting value at once and then counts down from it, normally the full
            // limit left by clear() or setMax_time().
            startTiming();
            break;
        case kRecorded:
            actionView->setHidden(false);
            tapLabel->setHidden(true);
            swipAnimationView->setHidden(true);
            voiceLevel->setHidden(false);
            playerBtn->setBackgroundImage(UIImage::imageNamed("ic_recording_pause_n"), UIControlStateNormal);
            voiceLabel->textColor = vx_grey_500();
            // Has to precede stopTiming(), which writes this value to the label: a clip of 7
            // seconds then shows 07 while it waits to be played or sent.
            timeTmpLength = timeLength;
            stopSampleRate();
            stopTiming();
            break;
        case kPlaying:
            actionView->setHidden(false);
            tapLabel->setHidden(true);
            swipAnimationView->setHidden(true);
            voiceLevel->setHidden(false);
            playerBtn->setBackgroundImage(UIImage::imageNamed("ic_recording_broadcast_n"), UIControlStateNormal);
            voiceLabel->textColor = vx_grey_500();
            // Playback counts up from zero, and startTiming() puts this zero on the label before
            // the first tick.
            timeTmpLength = 0;
            startSampleRate();
            startTiming();
            break;
        default: break;
    }
}

// --- timers

void RecordAudioControl::startSampleRate() {
    // Stopping first keeps a single timer alive even if the state is entered twice.
    stopSampleRate();
    vTimer_ = VXTimer::scheduledTimerWithTimeInterval(0.05, self(), &RecordAudioControl::vTimerEvent, NSRunLoopCommonModes);
}

// Also puts the level picture back to its resting image. The null check lets it run before
// didInit() has built the views.
void RecordAudioControl::stopSampleRate() {
    if (vTimer_) vTimer_->invalidate();
    vTimer_ = nullptr;
    if (voiceLevel) voiceLevel->setImage(UIImage::imageNamed("ic_volume_3_n"));
}

void RecordAudioControl::startTiming() {
    stopTiming();
    tTimer_ = VXTimer::scheduledTimerWithTimeInterval(1, self(), &RecordAudioControl::tTimerEvent, NSRunLoopCommonModes);
}

// The label is written whether or not a timer was running, and state changes depend on that to
// show the new timeTmpLength.
void RecordAudioControl::stopTiming() {
    if (tTimer_) tTimer_->invalidate();
    tTimer_ = nullptr;
    if (voiceLabel) writeSecondsLabel();
}

void RecordAudioControl::writeSecondsLabel() {
    // Pads to two digits and never shows less than zero: 7 becomes 07, 120 stays 120, and a
    // countdown that ticks once past its end still reads 00.
    voiceLabel->setText(fmt::format("{:02d}\"", std::max<int64_t>(0, timeTmpLength)));
}

// Counts up in playback and down in recording. In the other states a stray tick just rewrites the
// same number.
void RecordAudioControl::tTimerEvent() {
    if (actionStatus_ == kPlaying) ++timeTmpLength;
    else if (actionStatus_ == kRecording) --timeTmpLength;
    writeSecondsLabel();
}

void RecordAudioControl::vTimerEvent() {
    if (actionStatus_ == kRecording) setRecordVoiceImage();
    else if (actionStatus_ == kPlaying) setPlayVoiceImage();
}

namespace {
// Splits a level into three pictures at 0.33 and 0.66; 0.5 gives the second one, and anything
// above 0.66 the third.
Ref<UIImage> levelImage(double q) {
    if (q <= 0.33) return UIImage::imageNamed("ic_volume_1_n");
    if (q <= 0.66) return UIImage::imageNamed("ic_volume_2_n");
    return UIImage::imageNamed("ic_volume_3_n");
}
}  // namespace

// Sizes the halo from the meter: 150 points at silence plus up to 150 per unit of level, moved by
// -5 to +4 at random. A meter of 0.5 with a jitter of 4 gives 75 + 150 + 4 - 5 = 224. Without a
// recorder the level counts as 0.
void RecordAudioControl::setRecordVoiceImage() {
    double m = recorder_ ? recorder_->audioMeter() : 0;
    int side = int(m * 150 + 150 + (jitter ? jitter() : 0) - 5);
    auto halo = swipAnimationView;
    // The animation lasts exactly one period of the sampling timer, so each change of size runs
    // into the next.
    UIView::animateWithDuration(0.05, [halo, side] {
        CGRect b = halo->bounds();
        b.size = {double(side), double(side)};
        halo->setBounds(b);
    });
    // The radius follows the new width, or the halo would stop being a circle as it grows.
    halo->layer()->cornerRadius = halo->bounds().size.width / 2;
    voiceLevel->setImage(levelImage(m));
}

void RecordAudioControl::setPlayVoiceImage() {
    if (!audioPlayer) return;
    // Peak values are refreshed only by this call, so it has to come before they are read.
    audioPlayer->updateMeters();
    double p = 0;
    // Peaks are in decibels, 0 at full scale and negative below it, and are added over the
    // channels. One channel at -30 gives 0.5 after the division and so the second picture.
    for (unsigned long c = 0; c < audioPlayer->numberOfChannels(); ++c) p += audioPlayer->peakPowerForChannel(c);
    // The quotient falls as the sound grows louder.
    voiceLevel->setImage(levelImage(p / -60));
}

// --- buttons

void RecordAudioControl::actionBtnAction() {
    switch (actionStatus_) {
        case kReady: return startRecord();
        case kRecording: return stopRecord();
        case kRecorded: return playAudio();
        case kPlaying: return stopPlayAudio();
        default: return;
    }
}

// Recording and playback are both ended and the clip forgotten before the delegate hears of it, so
// the delegate finds the control back in its ready state.
void RecordAudioControl::closeBtnAction() {
    cancleRecord();
    clearAudio();
    clear();
    if (auto d = delegate.lock()) d->recordAudioControl_closeBtnAction(self<RecordAudioControl>(), closeBtn);
}

void RecordAudioControl::retryBtnAction() {
    cancleRecord();
    clearAudio();
    clear();
}

void RecordAudioControl::sendBtnAction() {
    // filePath is set only by a finished recording and emptied by clear(), so there is nothing to
    // send in the other cases.
    if (filePath) uploadAudio(*filePath, timeLength);
}

// --- recording

bool RecordAudioControl::canRecord() {
    // Only an explicit refusal counts as no; a permission not asked for yet lets recording go
    // ahead.
    return PermissionProvider::forKind(PermissionKindMicrophone)->status != PlatformAuthorizationDenied &&
           PermissionProvider::forKind(PermissionKindMicrophone)->status != PlatformAuthorizationRestricted;
}

// The recording look appears when the recorder confirms the start, not when the button is pressed.
// Both callbacks hold the control weakly, since the recorder belongs to it and a strong hold would
// tie the two in a cycle.
void RecordAudioControl::startRecord() {
    if (!canRecord()) {
        make<UIAlertView>("无法录音", "请在iPhone的\"设置-隐私-麦克风\"选项中,允许Quorvel访问你的手机麦克风", nullptr,
                          std::string("好"))
            ->show();
        return;
    }
    auto recorder = audioRecorder();
    Weak<RecordAudioControl> weak = weakSelf<RecordAudioControl>();
    recorder->startRecord([weak](bool started) {
        auto me = weak.lock();
        if (!me) return;
        if (started) {
            // Metering is on before the state change, because that starts the timer which reads
            // audioMeter().
            me->recorder_->enableLevelMetering(true);
            me->setActionStatus(kRecording);
        } else {
            HUDView::showMessage("录音失败", me->superview());
            me->setActionStatus(kReady);
        }
    });
    recorder->finishCallback = [weak](const std::string& text, int64_t seconds, bool ok, bool encoded) {
        if (auto me = weak.lock()) me->recorderFinished(text, seconds, ok, encoded);
    };
}

// text has two meanings: the clip's path when ok is true, otherwise the message to show. Calls
// with encoded false are ignored, so only the report on the encoded clip moves the control on.
void RecordAudioControl::recorderFinished(const std::string& text, int64_t seconds, bool ok, bool encoded) {
    if (!encoded) return;
    if (!ok) {
        HUDView::showMessage(text, superview());
        return;
    }
    if (seconds <= 0) {
        // Too short to keep: the card goes back to ready instead of staying on its recording look.
        HUDView::showMessage("录音时间太短", superview());
        // clear() first, so that the ready state writes the full limit to the label and not the
        // count where the recording stopped.
        clear();
        setActionStatus(kReady);
        return;
    }
    // Path and length are stored before the state changes, since entering the recorded state
    // copies timeLength to the display.
    filePath = text;
    timeLength = seconds;
    setActionStatus(kRecorded);
}

void RecordAudioControl::stopRecord() {
    // Only asks the recorder to stop. The state changes later, when finishCallback reaches
    // recorderFinished().
    if (recorder_ && recorder_->isRecording()) recorder_->stopRecord();
}

// Drops a recording in progress or a finished clip and ends in the ready state, even if no
// recorder was ever made.
void RecordAudioControl::cancleRecord() {
    if (recorder_) recorder_->cancelRecord();
    clear();
    setActionStatus(kReady);
}

// Resets only the data about the clip; the file on disk, the views and the state are left as they
// are. The display counter returns to the full limit for the next countdown.
void RecordAudioControl::clear() {
    filePath.reset();
    timeLength = 0;
    timeTmpLength = max_time_;
}

// The recorder is let go last, because cancleRecord() still needs it to cancel what is running.
void RecordAudioControl::deallocRelese() {
    clearAudio();
    clear();
    cancleRecord();
    recorder_ = nullptr;
}

// --- preview

void RecordAudioControl::playAudio() {
    if (filePath) playerAudio(*filePath);
}

void RecordAudioControl::playerAudio(const std::string& path) {
    std::error_code ec;
    // The error_code form of exists() does not throw. If the file is missing, the control simply
    // stays in its present state.
    if (path.empty() || !std::filesystem::exists(path, ec)) return;
    auto session = AVAudioSession::sharedInstance();
    session->setCategory(AVAudioSessionCategoryPlayAndRecord);
    uint32_t speaker = 1;
    // In the play-and-record category an iPhone plays through the earpiece by default; this
    // override sends the sound to the loudspeaker.
    AudioSessionSetProperty(kAudioSessionProperty_OverrideCategoryDefaultToSpeaker, sizeof speaker, &speaker);
    session->setActive(true);
    auto player = AVAudioPlayer::initWithContentsOfURL(NSURL::fileURLWithPath(path));
    if (!player) return;
    // Without metering the player supplies no peak values for setPlayVoiceImage().
    player->meteringEnabled = true;
    audioPlayer = player;
    player->delegate = weakSelf<RecordAudioControl>();
    player->prepareToPlay();
    // Zero loops means the clip is played once.
    player->numberOfLoops = 0;
    player->play();
    // Comes last, so the sampling timer started here finds audioPlayer in place, and a player that
    // could not be created leaves the state untouched.
    setActionStatus(kPlaying);
}

// The clip is kept: returning to the recorded state shows its full length again, and it can be
// replayed or sent.
void RecordAudioControl::stopPlayAudio() {
    clearAudio();
    setActionStatus(kRecorded);
}

void RecordAudioControl::clearAudio() {
    // Without a player the timers are not touched. The state is not changed either, so callers
    // have to set it themselves.
    if (!audioPlayer) return;
    stopSampleRate();
    stopTiming();
    audioPlayer->stop();
    audioPlayer = nullptr;
}

// Playback that ends by itself returns to the recorded state, like a press on stop. With flag
// false the player object is kept until clearAudio() drops it or the next playback replaces it.
void RecordAudioControl::audioPlayerDidFinishPlaying_successfully(const Ref<AVAudioPlayer>&, bool flag) {
    if (audioPlayer) {
        stopSampleRate();
        stopTiming();
    }
    setActionStatus(kRecorded);
    if (flag) audioPlayer = nullptr;
}

// --- sending

void RecordAudioControl::uploadAudio(const std::string& path, int64_t) {
    auto host = superview();
    // The progress display sits on the parent view, so it can outlive this control. With no parent
    // there is none, and the upload still runs.
    auto hud = host ? HUDView::showHUDAddedTo(host, true) : nullptr;
    // The callbacks keep the progress display alive but not the control: if the control has gone,
    // success is still shown and only the delegate call is skipped.
    Weak<RecordAudioControl> weak = weakSelf<RecordAudioControl>();
    APIClient::networkUpLoadAudioWithAttachement(
        path,
        [weak, hud](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!reply) return;
            if (reply->code == 1) {
                if (hud) hud->showSuccess(reply->message);
                if (me)
                    if (auto d = me->delegate.lock()) d->recordAudioControl_upload(me, reply->result);
            } else if (hud) {
                hud->showError(reply->message);
            }
        },
        [hud](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (hud) hud->showError("网络请求失败");
        },
        nullptr);
}
