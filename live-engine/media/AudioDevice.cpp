#include "live-engine/media/AudioDevice.h"

#include <chrono>
#include <cstdio>
#include <cstring>

#include "platform/media/capture/WavFile.h"

namespace {
std::mutex g_filesMutex;  // guards the two file names: set by tests, read when a device starts; alone
std::string g_recording, g_playout;
constexpr double kSpeakerAhead = 0.1;  // seconds queued on the desktop's sound output at most
}  // namespace

void AudioDeviceFiles::setRecordingFile(const std::string& p) {
    std::lock_guard<std::mutex> l(g_filesMutex);
    g_recording = p;
}
void AudioDeviceFiles::setPlayoutFile(const std::string& p) {
    std::lock_guard<std::mutex> l(g_filesMutex);
    g_playout = p;
}
std::string AudioDeviceFiles::recordingFile() {
    std::lock_guard<std::mutex> l(g_filesMutex);
    return g_recording;
}
std::string AudioDeviceFiles::playoutFile() {
    std::lock_guard<std::mutex> l(g_filesMutex);
    return g_playout;
}

bool WriteWavFile(const std::string& path, const std::vector<int16_t>& samples, int rate, int channels) {
    return WavFile::write(path, samples, rate, channels);
}

bool ReadWavFile(const std::string& path, std::vector<int16_t>* samples, int* rate, int* channels) {
    return WavFile::read(path, samples, rate, channels);
}

AudioPlayoutDevice::~AudioPlayoutDevice() { stop(); }

bool AudioPlayoutDevice::start(Source source) {
    if (running_) return true;
    source_ = std::move(source);
    path_ = AudioDeviceFiles::playoutFile();
    written_.clear();
    speaker_ = AudioDevice::open(kPlayoutRate, kPlayoutChannels);
    running_ = true;
    thread_ = std::thread([this] {
        pthread_setname_np(pthread_self(), "AudioPlayoutThread");
        run();
    });
    return true;
}

void AudioPlayoutDevice::stop() {
    if (!running_.exchange(false)) return;
    if (thread_.joinable()) thread_.join();
    speaker_.reset();
    if (!path_.empty()) WriteWavFile(path_, written_, kPlayoutRate, kPlayoutChannels);
}

void AudioPlayoutDevice::run() {
    std::vector<int16_t> frame;
    auto next = std::chrono::steady_clock::now();
    while (running_) {
        frame.assign(kPlayoutRate / 100 * kPlayoutChannels, 0);
        if (source_) source_(frame);
        if (!path_.empty() && written_.size() < size_t(kPlayoutRate) * kPlayoutChannels * 600)
            written_.insert(written_.end(), frame.begin(), frame.end());
        // The speaker keeps its own clock: what it has not played yet beyond a few frames is
        // latency, so a frame that would add to it is left out.
        if (speaker_ && speaker_->queuedSeconds() < kSpeakerAhead) speaker_->write(frame.data(), frame.size());
        framesPlayed_++;
        // The device's clock: one frame every 10 ms.
        next += std::chrono::milliseconds(10);
        std::this_thread::sleep_until(next);
    }
}

AudioCaptureDevice::~AudioCaptureDevice() { stop(); }

bool AudioCaptureDevice::start(Sink sink) {
    if (running_) return true;
    sink_ = std::move(sink);
    // The platform's microphone stand-in: the file (mixed to mono, at the capture rate,
    // looping), or silence without one.
    microphone_ =
        std::make_unique<MicrophoneSource>(kCaptureRate, AudioDeviceFiles::recordingFile(), MicrophoneSource::Tone{0, 0});
    if (!microphone_->error().empty()) fprintf(stderr, "AudioCaptureDevice: %s\n", microphone_->error().c_str());
    running_ = true;
    thread_ = std::thread([this] {
        pthread_setname_np(pthread_self(), "AudioCaptureThread");
        run();
    });
    return true;
}

void AudioCaptureDevice::stop() {
    if (!running_.exchange(false)) return;
    if (thread_.joinable()) thread_.join();
}

void AudioCaptureDevice::run() {
    const size_t block = kCaptureRate / 100;
    std::vector<int16_t> data(block, 0);
    auto next = std::chrono::steady_clock::now();
    while (running_) {
        microphone_->read(data.data(), block);
        if (sink_) sink_(data.data(), block);
        next += std::chrono::milliseconds(10);
        std::this_thread::sleep_until(next);
    }
}
