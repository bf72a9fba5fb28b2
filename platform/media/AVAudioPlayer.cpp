/*
 * Plays fully decoded audio by keeping time on the platform clock; the sound output follows along
 * and never drives the position. While playing, the current time is position_ plus the clock time
 * since startedAt_, so the two are updated together. Starting, seeking and looping each schedule
 * an end block on the main queue, and generation_ makes older blocks harmless. A stretch is
 * flushed to the WAV sink before position_ moves, because that is where its start is kept. Playing
 * players are also listed for the audio session, which interrupts them through that list.
 */
#include "platform/media/AVAudioPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/media/capture/WavFile.h"
#include "platform/media/detail/AudioDecoder.h"
#include "platform/media/sound/AudioDevice.h"
#include "platform/media/detail/PlayingPlayers.h"

namespace {
// The status the platform reports for a file it cannot read ('typ?' / 'dta?').
constexpr long kFileTypeNotSupported = 1954115647;
constexpr long kDataNotAudio = 1954115647;
constexpr double kMeterWindow = 0.1;

class PlayingList : public NSObject {
public:
    // Weak, so being listed does not keep a player alive after its owner drops it.
    std::vector<Weak<AVAudioPlayer>> players;
};
}  // namespace

namespace PlayingPlayers {
void add(const Ref<AVAudioPlayer>& player) {
    auto list = Singletons::shared<PlayingList>();
    // Keeps a player from being listed twice, and clears out expired entries on the way.
    remove(player.get());
    list->players.push_back(player);
}
void remove(const AVAudioPlayer* player) {
    auto list = Singletons::shared<PlayingList>();
    std::erase_if(list->players, [&](const Weak<AVAudioPlayer>& w) {
        auto p = w.lock();
        return !p || p.get() == player;
    });
}
// Returns strong references in a separate vector: interrupting a player removes it from the list,
// which would break a loop over the list itself.
std::vector<Ref<AVAudioPlayer>> all() {
    std::vector<Ref<AVAudioPlayer>> out;
    for (auto& w : Singletons::shared<PlayingList>()->players)
        if (auto p = w.lock()) out.push_back(p);
    return out;
}
}  // namespace PlayingPlayers

struct AVAudioPlayer::Content {
    AudioDecoder::Decoded audio;
};

AVAudioPlayer::AVAudioPlayer(std::shared_ptr<const Content> content) : content_(std::move(content)) {}

AVAudioPlayer::~AVAudioPlayer() {
    // Saves the stretch still playing. The list entry has expired by now and is dropped at the
    // next add or remove.
    if (playing_) flushToSink(position_, currentTime());
}

Ref<AVAudioPlayer> AVAudioPlayer::initWithContentsOfURL(const Ref<NSURL>& url, Ref<NSError>* error) {
    // Stays as the reason when no URL is given; the decoder replaces it for a file it rejects.
    std::string why = "No URL";
    std::optional<AudioDecoder::Decoded> audio;
    if (url && url->isFileURL()) audio = AudioDecoder::decodeFile(url->path(), &why);
    else if (url) why = "Only local files play";
    if (!audio) {
        if (error) *error = NSError::errorWithDomain("NSOSStatusErrorDomain", kFileTypeNotSupported, why);
        return nullptr;
    }
    auto player = make<AVAudioPlayer>(std::make_shared<Content>(Content{std::move(*audio)}));
    player->url_ = url;
    if (error) *error = nullptr;
    return player;
}

Ref<AVAudioPlayer> AVAudioPlayer::initWithData(const Bytes& data, Ref<NSError>* error) {
    std::string why;
    auto audio = AudioDecoder::decodeData(data, &why);
    if (!audio) {
        if (error) *error = NSError::errorWithDomain("NSOSStatusErrorDomain", kDataNotAudio, why);
        return nullptr;
    }
    if (error) *error = nullptr;
    return make<AVAudioPlayer>(std::make_shared<Content>(Content{std::move(*audio)}));
}

bool AVAudioPlayer::prepareToPlay() {
    prepared_ = true;
    return true;
}

double AVAudioPlayer::duration() const { return content_->audio.duration(); }
unsigned long AVAudioPlayer::numberOfChannels() const { return (unsigned long)content_->audio.channels; }

double AVAudioPlayer::currentTime() const {
    if (!playing_) return position_;
    // The cap matters when the end block runs late. From position 2 started at clock 100, clock
    // 103.5 gives 5.5, or 5 in a five-second file.
    return std::min(position_ + (PlatformClock::now() - startedAt_), duration());
}

void AVAudioPlayer::setCurrentTime(double seconds) {
    double to = std::clamp(seconds, 0.0, duration());
    // Flushes the old stretch before position_ is overwritten; schedule() then needs the new one.
    // Seeking to 12 in a ten-second file lands on 10, and a playing player then reaches its end
    // without further wait.
    if (playing_) flushToSink(position_, currentTime());
    position_ = to;
    startedAt_ = PlatformClock::now();
    if (playing_) {
        schedule();
        startOutput(position_);
    }
}

void AVAudioPlayer::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // The stream gets its volume when it starts, so a change restarts it at the current time.
    // Position and scheduled end are untouched.
    if (playing_) startOutput(currentTime());
}

void AVAudioPlayer::startOutput(double from) {
    // Drops the old stream first, so two never sound at once.
    output_.reset();
    const auto& audio = content_->audio;
    // Points at the samples but shares ownership of the whole content, so the samples outlive the
    // player if the stream still needs them.
    std::shared_ptr<const std::vector<int16_t>> samples(content_, &audio.samples);
    // The offset counts frames, not single samples: 1.5 s at 44100 Hz is frame 66150 in mono and
    // stereo alike.
    output_ = AudioDevice::play(samples, audio.rate, audio.channels, size_t(from * audio.rate), volume_);
}

bool AVAudioPlayer::play() {
    if (playing_) return true;
    prepared_ = true;
    // A player left at its end starts over; otherwise it resumes where it paused.
    if (position_ >= duration()) position_ = 0;
    // Copied at each start, so changing numberOfLoops while playing has no effect until the next
    // play, and resuming after a pause restores the full count.
    loopsLeft_ = numberOfLoops;
    playing_ = true;
    startedAt_ = PlatformClock::now();
    PlayingPlayers::add(self<AVAudioPlayer>());
    schedule();
    startOutput(position_);
    return true;
}

void AVAudioPlayer::pause() {
    if (!playing_) return;
    // Must be read while playing_ is still true; afterwards currentTime() returns the old
    // position_.
    double now = currentTime();
    flushToSink(position_, now);
    position_ = now;
    playing_ = false;
    output_.reset();
    ++generation_;
    PlayingPlayers::remove(this);
}

void AVAudioPlayer::stop() {
    pause();
    prepared_ = false;
}

void AVAudioPlayer::interrupted() {
    // Paused first, so the delegate finds the player stopped with its position kept.
    pause();
    if (auto d = delegate.lock()) d->audioPlayerBeginInterruption(self<AVAudioPlayer>());
}

// The end of this stretch of playing: the decode error's point, or the end of the file.
void AVAudioPlayer::schedule() {
    uint64_t generation = ++generation_;
    double end = content_->audio.errorAt.value_or(duration());
    // In a ten-second file at position 4 the wait is 6 s, or 3 s with a decode error at 7. A seek
    // beyond the error waits 0. Rounding up to whole nanoseconds below keeps the block from firing
    // early.
    double wait = std::max(0.0, end - position_);
    Weak<AVAudioPlayer> weak = self<AVAudioPlayer>();
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(std::ceil(wait * NSEC_PER_SEC))), dispatch_get_main_queue(),
                   [weak, generation] {
                       auto player = weak.lock();
                       if (player && player->playing_ && player->generation_ == generation) player->reachedEnd();
                   });
}

void AVAudioPlayer::reachedEnd() {
    // Holds the player through the delegate call, even if the delegate drops the last other
    // reference.
    auto me = self<AVAudioPlayer>();
    const auto& audio = content_->audio;
    // Damaged audio ends here whatever loops are left.
    if (audio.errorAt) {
        flushToSink(position_, *audio.errorAt);
        playing_ = false;
        output_.reset();
        position_ = 0;
        PlayingPlayers::remove(this);
        auto error =
            NSError::errorWithDomain("NSOSStatusErrorDomain", kDataNotAudio, "The audio data is damaged: " + audio.errorText);
        if (auto d = delegate.lock()) d->audioPlayerDecodeErrorDidOccur_error(me, error);
        return;
    }
    flushToSink(position_, duration());
    if (loopsLeft_ != 0) {
        // A count of 2 goes to 1, then 0, giving three plays in all; -1 is never lowered and so
        // loops on.
        if (loopsLeft_ > 0) --loopsLeft_;
        position_ = 0;
        startedAt_ = PlatformClock::now();
        schedule();
        startOutput(position_);
        return;
    }
    // State is reset before the delegate is told, so it can call play() again right there.
    playing_ = false;
    output_.reset();
    position_ = 0;
    PlayingPlayers::remove(this);
    if (auto d = delegate.lock()) d->audioPlayerDidFinishPlaying_successfully(me, true);
}

// The WAV sink: what was played, in order, at the player's volume, appended to the file.
void AVAudioPlayer::flushToSink(double from, double to) {
    std::string path = Settings::shared()->string("media.audioOutputFile");
    if (path.empty() || to <= from) return;
    const auto& audio = content_->audio;
    std::vector<int16_t> existing;
    int rate = 0, channels = 0;
    // A sink file with another rate or channel count is started afresh, since one WAV file has a
    // single format.
    if (!WavFile::read(path, &existing, &rate, &channels) || rate != audio.rate || channels != audio.channels) existing.clear();
    // Truncating to a frame before multiplying by the channels keeps the cut on a frame boundary:
    // 1.5 s of stereo at 44100 Hz starts at sample 132300.
    size_t a = size_t(from * audio.rate) * size_t(audio.channels);
    size_t b = std::min(size_t(to * audio.rate) * size_t(audio.channels), audio.samples.size());
    for (size_t i = a; i < b; ++i) existing.push_back(int16_t(std::lround(audio.samples[i] * volume_)));
    WavFile::write(path, existing, audio.rate, audio.channels);
}

void AVAudioPlayer::updateMeters() {
    const auto& audio = content_->audio;
    size_t channels = size_t(audio.channels);
    // Silence is the default, left standing when metering is off or nothing has been played yet.
    average_.assign(channels, -160);
    peak_.assign(channels, -160);
    if (!meteringEnabled) return;
    double now = currentTime();
    size_t b = std::min(size_t(now * audio.rate), audio.samples.size() / channels);
    size_t a = size_t(std::max(0.0, now - kMeterWindow) * audio.rate);
    if (b <= a) return;
    // Half of full scale, 0.5, gives about -6 dB. The lower bound avoids the logarithm of zero.
    auto dB = [](double linear) { return linear <= 1e-8 ? -160.0f : std::max(-160.0f, float(20 * std::log10(linear))); };
    for (size_t c = 0; c < channels; ++c) {
        double sumSquares = 0, peak = 0;
        for (size_t i = a; i < b; ++i) {
            double v = std::abs(audio.samples[i * channels + c] / 32768.0) * volume_;
            sumSquares += v * v;
            peak = std::max(peak, v);
        }
        average_[c] = dB(std::sqrt(sumSquares / double(b - a)));
        peak_[c] = dB(peak);
    }
}

float AVAudioPlayer::averagePowerForChannel(unsigned long channel) const {
    // Covers both a channel out of range and a call before the first updateMeters.
    return channel < average_.size() ? average_[channel] : -160;
}

float AVAudioPlayer::peakPowerForChannel(unsigned long channel) const { return channel < peak_.size() ? peak_[channel] : -160; }
