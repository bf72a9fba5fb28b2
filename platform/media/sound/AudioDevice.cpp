/*
 * Sends 16-bit sound to the desktop through SDL, in two ways. A stream made by play lets SDL's
 * thread pull samples from a shared buffer, while an output made by open has samples pushed into
 * SDL's queue. Both depend on the setting and on the SDL module, which is loaded once, and both
 * obey one process-wide volume. Closing the device belongs to the destructor of either object.
 */
#include "platform/media/sound/AudioDevice.h"

#include <algorithm>
#include <atomic>
#include <string>

#include "platform/foundation/NSLog.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/foundation/SharedModule.h"
#include "platform/media/sound/SoundFunctions.h"

namespace AudioDevice {
namespace {

// SDL's functions, the sound module opened and SDL's audio started on the first call; nullptr
// when either fails here (logged once), and what plays goes to the null sink.
const SoundFunctions* sdl() {
    // The result is kept for the life of the process, a failure too, so a missing module is
    // neither tried nor logged again.
    static const SoundFunctions* const started = []() -> const SoundFunctions* {
        std::string why;
        auto* opened =
            static_cast<const SoundFunctions*>(SharedModule::entry(QUORVEL_MODULE_PATH, QUORVEL_SOUND_ENTRY_NAME, &why));
        if (!opened) {
            NSLog("audio: no sound output ({}); playing to the null sink", why);
            return nullptr;
        }
        if (opened->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            NSLog("audio: no sound output ({}); playing to the null sink", opened->SDL_GetError());
            return nullptr;
        }
        return opened;
    }();
    return started;
}

// Plays a finished buffer by callback. SDL holds the object's address while the device is open, so
// the object must stay where it was made.
class DeviceStream : public Stream {
public:
    // The position counts single samples, not frames: frame 1000 of stereo sound starts at 2000.
    // It is computed from channels_, which must therefore stay declared before next_.
    DeviceStream(std::shared_ptr<const std::vector<int16_t>> samples, int channels, size_t from, float volume)
        : samples_(std::move(samples)),
          channels_(static_cast<size_t>(channels)),
          next_(from * channels_),
          volume_(volume) {}
    ~DeviceStream() override {
        // Closing waits for a running callback, so fill cannot touch the members once they are
        // destroyed.
        if (device_) sdl()->SDL_CloseAudioDevice(device_);
    }
    bool open(int rate) {
        SDL_AudioSpec want{}, have{};
        want.freq = rate;
        want.format = AUDIO_S16SYS;
        want.channels = static_cast<Uint8>(channels_);
        want.samples = 2048;
        want.callback = &DeviceStream::fill;
        want.userdata = this;
        // Allowing no changes makes SDL convert for the hardware itself, so fill can count on the
        // rate, format and channels asked for.
        device_ = sdl()->SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (!device_) {
            NSLog("audio: the sound output cannot be opened ({}); playing to the null sink", sdl()->SDL_GetError());
            return false;
        }
        // SDL opens a device paused; without this the callback would not play anything.
        sdl()->SDL_PauseAudioDevice(device_, 0);
        return true;
    }

private:
    // On the sound library's thread: the next stretch of samples at the volume, then silence.
    static void fill(void* self, Uint8* out, int bytes) {
        auto* me = static_cast<DeviceStream*>(self);
        auto* frame = reinterpret_cast<int16_t*>(out);
        size_t wanted = static_cast<size_t>(bytes) / sizeof(int16_t);
        const auto& samples = *me->samples_;
        size_t at = me->next_;
        // With 4096 samples wanted and 1000 left, 1000 are played and 3096 are silence. A position
        // at or past the end gives silence only, until the stream is destroyed.
        size_t count = at < samples.size() ? std::min(wanted, samples.size() - at) : 0;
        // The output volume is read for each sample, so a change is heard within the current
        // buffer. The stream's own volume is not limited, hence the clamp.
        for (size_t i = 0; i < count; ++i)
            frame[i] = static_cast<int16_t>(std::clamp(samples[at + i] * me->volume_ * outputVolume(), -32768.0f, 32767.0f));
        std::fill(frame + count, frame + wanted, int16_t{0});
        me->next_ = at + count;
    }

    std::shared_ptr<const std::vector<int16_t>> samples_;
    size_t channels_;
    size_t next_;  // read and written on the sound thread only, once the device runs
    float volume_;
    SDL_AudioDeviceID device_ = 0;
};

// Plays what write queues, for sound that is still being decoded. The caller must pace itself by
// queuedSeconds, as nothing here limits the queue.
class QueuedOutput : public Output {
public:
    // Stereo at 44100 Hz makes 176400 bytes a second, so 44100 queued bytes are a quarter of a
    // second.
    QueuedOutput(int rate, int channels) : bytesPerSecond_(double(rate) * channels * sizeof(int16_t)) {}
    ~QueuedOutput() override {
        if (device_) sdl()->SDL_CloseAudioDevice(device_);
    }
    bool open(int rate, int channels) {
        SDL_AudioSpec want{}, have{};
        want.freq = rate;
        want.format = AUDIO_S16SYS;
        want.channels = static_cast<Uint8>(channels);
        want.samples = 1024;
        // No callback: the device plays what is queued, in order.
        device_ = sdl()->SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (!device_) {
            NSLog("audio: the sound output cannot be opened ({}); playing to the null sink", sdl()->SDL_GetError());
            return false;
        }
        sdl()->SDL_PauseAudioDevice(device_, 0);
        return true;
    }
    void write(const int16_t* samples, size_t count) override {
        if (!count) return;
        const float gain = outputVolume();
        if (gain >= 1) {
            sdl()->SDL_QueueAudio(device_, samples, static_cast<Uint32>(count * sizeof(int16_t)));
            return;
        }
        // The gain is below 1 here, so no clamp is needed. SDL copies what it queues, so this
        // buffer may go when the call returns.
        std::vector<int16_t> scaled(samples, samples + count);
        for (auto& v : scaled) v = static_cast<int16_t>(float(v) * gain);
        sdl()->SDL_QueueAudio(device_, scaled.data(), static_cast<Uint32>(count * sizeof(int16_t)));
    }
    double queuedSeconds() const override { return sdl()->SDL_GetQueuedAudioSize(device_) / bytesPerSecond_; }

private:
    double bytesPerSecond_;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace

// Looked up on each call, so a changed setting affects the next stream or output, not those
// already playing.
bool wanted() { return Settings::shared()->boolean("media.audioDevice", false); }

namespace {
// Atomic because SDL's thread reads it while another thread may set it.
std::atomic<float> deviceVolume{1};
}

// The upper limit of 1 is what lets write scale without clamping.
void setOutputVolume(float volume) { deviceVolume = std::clamp(volume, 0.0f, 1.0f); }
float outputVolume() { return deviceVolume; }

std::unique_ptr<Output> open(int rate, int channels) {
    if (rate <= 0 || channels <= 0 || channels > 8) return nullptr;
    // The setting is asked first, so where no sound is wanted the module is not even loaded.
    if (!wanted() || !sdl()) return nullptr;
    auto output = std::make_unique<QueuedOutput>(rate, channels);
    if (!output->open(rate, channels)) return nullptr;
    return output;
}

std::unique_ptr<Stream> play(std::shared_ptr<const std::vector<int16_t>> samples, int rate, int channels, size_t fromFrame,
                             float volume) {
    if (!samples || rate <= 0 || channels <= 0 || channels > 8) return nullptr;
    if (!wanted() || !sdl()) return nullptr;
    auto stream = std::make_unique<DeviceStream>(std::move(samples), channels, fromFrame, volume);
    // A stream whose device did not open is destroyed here with a device number of 0, so there is
    // nothing to close.
    if (!stream->open(rate)) return nullptr;
    return stream;
}

}  // namespace AudioDevice
