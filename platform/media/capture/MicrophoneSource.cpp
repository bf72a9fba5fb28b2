/*
 * Loads and converts the whole file in the constructor, so that read() only copies samples or
 * computes a tone. One running position serves both, which keeps successive reads continuous.
 */
#include "platform/media/capture/MicrophoneSource.h"

#include <algorithm>
#include <cmath>

#include "platform/media/capture/WavFile.h"

MicrophoneSource::MicrophoneSource(int rate, const std::string& wavPath, Tone tone) : rate_(rate), tone_(tone) {
    if (wavPath.empty()) return;
    std::vector<int16_t> raw;
    int fileRate = 0, channels = 0;
    usesFile_ = true;
    // Asking for at least one whole frame keeps `frames - 1` below from wrapping around.
    if (!WavFile::read(wavPath, &raw, &fileRate, &channels) || raw.size() < size_t(channels)) {
        error_ = wavPath + " is not a 16-bit PCM WAV file; recording silence";
        return;
    }
    size_t frames = raw.size() / size_t(channels);
    std::vector<double> mono(frames);
    for (size_t i = 0; i < frames; ++i) {
        double sum = 0;
        for (int c = 0; c < channels; ++c) sum += raw[i * size_t(channels) + size_t(c)];
        mono[i] = sum / channels;
    }
    // Linear interpolation is plenty for a stand-in microphone.
    size_t outFrames = size_t(double(frames) * rate_ / fileRate);
    samples_.resize(outFrames);
    for (size_t i = 0; i < outFrames; ++i) {
        // The place in the file of output sample i: from 8000 Hz to 16000 Hz, sample 3 lies at
        // 1.5, halfway between frames 1 and 2. Past the last frame, its value is held.
        double at = double(i) * fileRate / rate_;
        size_t a = std::min(size_t(at), frames - 1), b = std::min(a + 1, frames - 1);
        double v = mono[a] + (mono[b] - mono[a]) * (at - double(a));
        samples_[i] = int16_t(std::clamp(std::lround(v), -32768l, 32767l));
    }
}

void MicrophoneSource::read(int16_t* out, size_t count) {
    for (size_t i = 0; i < count; ++i, ++position_) {
        if (usesFile_) {
            // No samples, as after a failed load, means silence and also avoids a modulo by zero.
            out[i] = samples_.empty() ? 0 : samples_[position_ % samples_.size()];
        } else {
            double t = double(position_) / rate_;
            out[i] = int16_t(std::lround(tone_.amplitude * 32767 * std::sin(2 * M_PI * tone_.frequency * t)));
        }
    }
}
