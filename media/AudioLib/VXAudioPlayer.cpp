/*
 * Playback of one clip at a time. A start remembers the shared session's category, switches it to
 * loudspeaker playback, opens the file and runs a 0.1-second timer for progress. The clip's end, a
 * decode error, a failed open and destruction all lead to stopPlay, which undoes those steps.
 */
#include "media/AudioLib/VXAudioPlayer.h"

#include "foundation/base/VXCFTimer.h"
#include "platform/foundation/NSURL.h"
#include "platform/media/AVAudioSession.h"

VXAudioPlayer::~VXAudioPlayer() { stopPlay(); }

bool VXAudioPlayer::startPlayWithUrl(const Ref<NSURL>& url) {
    if (!url) return false;
    auto session = AVAudioSession::sharedInstance();
    originAudioCategory = session->category();
    session->setCategory(AVAudioSessionCategoryPlayback);
    session->overrideOutputAudioPort(AVAudioSessionPortOverrideSpeaker);
    session->setActive(true);
    isActive = true;
    if (avPlayer) avPlayer->stop();
    playStatu = true;
    avPlayer = AVAudioPlayer::initWithContentsOfURL(url);
    // The session was already taken over above, so a file that cannot be opened has to go through
    // stopPlay to give it back.
    if (!avPlayer) {
        stopPlay();
        return false;
    }
    avPlayer->delegate = weakSelf<VXAudioPlayer>();
    avPlayer->prepareToPlay();
    avPlayer->setVolume(1.0f);
    // A restart does not pass through stopPlay, so the previous clip's timer ends here.
    if (timer_) timer_->invalidate();
    timer_ = VXCFTimer::scheduledTimerWithTimeInterval(0.1, self(), &VXAudioPlayer::progressTick, NSDefaultRunLoopMode);
    avPlayer->play();
    return true;
}

void VXAudioPlayer::progressTick() {
    if (proressCallback && avPlayer) proressCallback(avPlayer->currentTime(), avPlayer->duration());
}

void VXAudioPlayer::stopPlay() {
    playStatu = false;
    if (avPlayer) avPlayer->stop();
    // Keeps a repeated stop from touching a session this player does not hold.
    if (isActive) {
        auto session = AVAudioSession::sharedInstance();
        session->setActive(false);
        isActive = false;
        session->setCategory(originAudioCategory);
        session->overrideOutputAudioPort(AVAudioSessionPortOverrideNone);
    }
    if (timer_) {
        timer_->invalidate();
        timer_ = nullptr;
    }
}

bool VXAudioPlayer::isPlayerWithUrl(const Ref<NSURL>& url) const {
    // A stopped player stays in avPlayer, so a matching URL alone does not prove that the clip is
    // playing.
    return avPlayer && url && avPlayer->url() && avPlayer->url()->absoluteString() == url->absoluteString() &&
           avPlayer->isPlaying();
}

void VXAudioPlayer::audioPlayerDidFinishPlaying_successfully(const Ref<AVAudioPlayer>&, bool) {
    if (callback) callback(std::nullopt, true);
    stopPlay();
}

void VXAudioPlayer::audioPlayerDecodeErrorDidOccur_error(const Ref<AVAudioPlayer>&, const Ref<NSError>& error) {
    if (callback) callback(error ? std::optional<std::string>(error->localizedDescription) : std::nullopt, false);
    stopPlay();
}
