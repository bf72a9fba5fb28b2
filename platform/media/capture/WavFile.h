#pragma once
// 16-bit PCM WAV files, the format of the microphone stand-in and of the audio sinks.

#include <cstdint>
#include <string>
#include <vector>

namespace WavFile {
// Interleaved samples. Written beside the target and renamed, so a reader never sees half
// a file.
bool write(const std::string& path, const std::vector<int16_t>& samples, int rate, int channels);
// 16-bit PCM only; false for anything else (and for a file over 256 MiB).
bool read(const std::string& path, std::vector<int16_t>* samples, int* rate, int* channels);
}  // namespace WavFile
