#pragma once
// The microphone of this machine: 16-bit mono samples at the rate a capture asks for, read
// from a WAV file (mixed to mono, resampled, looping) or made as a tone. Pacing is the
// caller's: the recorder's input queue runs on the platform clock, the live engine's capture
// device on real time.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class MicrophoneSource {
public:
    struct Tone {
        double frequency = 440;
        double amplitude = 0.5;  // of full scale; 0 is silence
    };
    // An empty path selects the tone. A file that does not read as 16-bit PCM gives silence
    // and sets error().
    MicrophoneSource(int rate, const std::string& wavPath, Tone tone);
    MicrophoneSource(int rate, const std::string& wavPath) : MicrophoneSource(rate, wavPath, Tone{}) {}

    // The next `count` samples.
    void read(int16_t* out, size_t count);
    int rate() const { return rate_; }
    bool usesFile() const { return usesFile_; }
    const std::string& error() const { return error_; }

private:
    int rate_;
    Tone tone_;
    bool usesFile_ = false;
    std::string error_;
    std::vector<int16_t> samples_;  // the file at `rate_`, mono
    uint64_t position_ = 0;
};
