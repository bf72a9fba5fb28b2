#pragma once
// Audio capture and playout devices: 10 ms frames on threads of their own, from and to a WAV
// file or nothing (the null device). What plays out goes to the desktop's sound output too,
// where one is wanted.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/media/capture/MicrophoneSource.h"
#include "platform/media/sound/AudioDevice.h"

inline constexpr int kPlayoutRate = 48000;
inline constexpr int kPlayoutChannels = 2;
inline constexpr int kCaptureRate = 16000;

// Which files the devices use; empty selects the null device. Read when a device starts.
struct AudioDeviceFiles {
    static void setRecordingFile(const std::string& wavPath);
    static void setPlayoutFile(const std::string& wavPath);
    static std::string recordingFile();
    static std::string playoutFile();
};

bool WriteWavFile(const std::string& path, const std::vector<int16_t>& samples, int rate, int channels);
// 16-bit PCM only; false for anything else. Both are the platform's WAV files.
bool ReadWavFile(const std::string& path, std::vector<int16_t>* samples, int* rate, int* channels);

class AudioPlayoutDevice {
public:
    // Asked for one 10 ms frame of 48000 Hz stereo.
    using Source = std::function<void(std::vector<int16_t>& frame)>;
    ~AudioPlayoutDevice();
    bool start(Source source);
    void stop();
    bool playing() const { return running_; }
    uint64_t framesPlayed() const { return framesPlayed_; }

private:
    void run();
    Source source_;
    std::atomic<bool> running_{false};
    std::thread thread_;
    std::string path_;
    std::vector<int16_t> written_;
    std::atomic<uint64_t> framesPlayed_{0};
    std::unique_ptr<AudioDevice::Output> speaker_;
};

class AudioCaptureDevice {
public:
    // Given one 10 ms block of 16000 Hz mono.
    using Sink = std::function<void(const int16_t* samples, size_t count)>;
    ~AudioCaptureDevice();
    bool start(Sink sink);
    void stop();
    bool recording() const { return running_; }

private:
    void run();
    Sink sink_;
    std::atomic<bool> running_{false};
    std::thread thread_;
    std::unique_ptr<MicrophoneSource> microphone_;
};
