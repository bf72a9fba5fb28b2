#pragma once
// The sound library's file device standing in for a sound card in tests: it takes samples in
// real time as a card would and writes them to a file, which a test reads back. While one
// lives, "media.audioDevice" is on.

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/foundation/storage/Settings.h"

class DiskSoundOutput {
public:
    explicit DiskSoundOutput(std::string path) : path_(std::move(path)) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        Settings::shared()->set("media.audioDevice", true);
    }
    ~DiskSoundOutput() {
        Settings::shared()->set("media.audioDevice", false);
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
    }
    DiskSoundOutput(const DiskSoundOutput&) = delete;
    DiskSoundOutput& operator=(const DiskSoundOutput&) = delete;

    // The samples the device took, once `until` holds of them or the bound passed.
    std::vector<int16_t> played(const std::function<bool(const std::vector<int16_t>&)>& until, double seconds = 5) const {
        std::vector<int16_t> samples;
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (;;) {
            samples.clear();
            std::error_code error;
            auto size = std::filesystem::file_size(path_, error);
            if (!error && size >= sizeof(int16_t)) {
                samples.resize(size / sizeof(int16_t));
                std::ifstream in(path_, std::ios::binary);
                in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(int16_t)));
                samples.resize(static_cast<size_t>(in.gcount()) / sizeof(int16_t));
            }
            if (until(samples) || std::chrono::steady_clock::now() >= end) return samples;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

private:
    std::string path_;
};
