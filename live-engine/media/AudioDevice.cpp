#include "live-engine/media/AudioDevice.h"

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {
std::mutex g_filesMutex;  // guards the two file names: set by tests, read when a device starts; alone
std::string g_recording, g_playout;

void putLE(std::vector<uint8_t>& v, uint32_t x, int n) {
    for (int i = 0; i < n; ++i) v.push_back(uint8_t(x >> (8 * i)));
}
uint32_t getLE(const uint8_t* p, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | p[i];
    return v;
}
}  // namespace

void AudioDeviceFiles::setRecordingFile(const std::string& p) { std::lock_guard<std::mutex> l(g_filesMutex); g_recording = p; }
void AudioDeviceFiles::setPlayoutFile(const std::string& p) { std::lock_guard<std::mutex> l(g_filesMutex); g_playout = p; }
std::string AudioDeviceFiles::recordingFile() { std::lock_guard<std::mutex> l(g_filesMutex); return g_recording; }
std::string AudioDeviceFiles::playoutFile() { std::lock_guard<std::mutex> l(g_filesMutex); return g_playout; }

bool WriteWavFile(const std::string& path, const std::vector<int16_t>& samples, int rate, int channels) {
    std::vector<uint8_t> h;
    const uint32_t data = uint32_t(samples.size() * 2);
    h.insert(h.end(), {'R', 'I', 'F', 'F'});
    putLE(h, 36 + data, 4);
    h.insert(h.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    putLE(h, 16, 4);
    putLE(h, 1, 2);
    putLE(h, uint32_t(channels), 2);
    putLE(h, uint32_t(rate), 4);
    putLE(h, uint32_t(rate * channels * 2), 4);
    putLE(h, uint32_t(channels * 2), 2);
    putLE(h, 16, 2);
    h.insert(h.end(), {'d', 'a', 't', 'a'});
    putLE(h, data, 4);
    // Written beside the target and renamed, so a reader never sees half a file.
    const std::string tmp = path + ".tmp";
    FILE* f = fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = fwrite(h.data(), 1, h.size(), f) == h.size() &&
              (samples.empty() || fwrite(samples.data(), 2, samples.size(), f) == samples.size());
    ok = fclose(f) == 0 && ok;
    return ok && rename(tmp.c_str(), path.c_str()) == 0;
}

bool ReadWavFile(const std::string& path, std::vector<int16_t>* samples, int* rate, int* channels) {
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return false;
    std::vector<uint8_t> bytes;
    uint8_t buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0 && bytes.size() < (256u << 20)) bytes.insert(bytes.end(), buf, buf + n);
    fclose(f);
    if (bytes.size() < 12 || memcmp(bytes.data(), "RIFF", 4) || memcmp(bytes.data() + 8, "WAVE", 4)) return false;
    size_t pos = 12;
    bool haveFormat = false;
    while (pos + 8 <= bytes.size()) {
        const uint32_t size = getLE(&bytes[pos + 4], 4);
        const size_t body = pos + 8;
        if (size > bytes.size() - body) return false;
        if (!memcmp(&bytes[pos], "fmt ", 4) && size >= 16) {
            if (getLE(&bytes[body], 2) != 1 || getLE(&bytes[body + 14], 2) != 16) return false;
            *channels = int(getLE(&bytes[body + 2], 2));
            *rate = int(getLE(&bytes[body + 4], 4));
            haveFormat = true;
        } else if (!memcmp(&bytes[pos], "data", 4) && haveFormat) {
            samples->resize(size / 2);
            memcpy(samples->data(), &bytes[body], samples->size() * 2);
            return true;
        }
        pos = body + size + (size & 1);
    }
    return false;
}

AudioPlayoutDevice::~AudioPlayoutDevice() { stop(); }

bool AudioPlayoutDevice::start(Source source) {
    if (running_) return true;
    source_ = std::move(source);
    path_ = AudioDeviceFiles::playoutFile();
    written_.clear();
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
    samples_.clear();
    const std::string path = AudioDeviceFiles::recordingFile();
    if (!path.empty()) {
        int rate = 0, channels = 0;
        std::vector<int16_t> s;
        if (ReadWavFile(path, &s, &rate, &channels) && rate == kCaptureRate && channels == 1) samples_ = std::move(s);
        else fprintf(stderr, "AudioCaptureDevice: %s is not 16000 Hz mono PCM; recording silence\n", path.c_str());
    }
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
    std::vector<int16_t> silence(block, 0);
    size_t pos = 0;
    auto next = std::chrono::steady_clock::now();
    while (running_) {
        const int16_t* data = silence.data();
        if (samples_.size() >= block) {
            if (pos + block > samples_.size()) pos = 0;  // the file loops
            data = samples_.data() + pos;
            pos += block;
        }
        if (sink_) sink_(data, block);
        next += std::chrono::milliseconds(10);
        std::this_thread::sleep_until(next);
    }
}
