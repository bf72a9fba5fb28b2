/*
 * Writes a fixed 44-byte header followed by the samples, and reads by walking the file's chunks
 * until the sample data is found. Numbers in headers go through putLE and getLE byte by byte,
 * while samples are copied as they lie in memory, which matches the format on a little-endian
 * machine.
 */
#include "platform/media/capture/WavFile.h"

#include <cstdio>
#include <cstring>

namespace {
// Lowest byte first: 44100 (0xAC44) in 2 bytes is 44 AC.
void putLE(std::vector<uint8_t>& v, uint32_t x, int n) {
    for (int i = 0; i < n; ++i) v.push_back(uint8_t(x >> (8 * i)));
}
uint32_t getLE(const uint8_t* p, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | p[i];
    return v;
}
}  // namespace

namespace WavFile {
bool write(const std::string& path, const std::vector<int16_t>& samples, int rate, int channels) {
    std::vector<uint8_t> h;
    const uint32_t data = uint32_t(samples.size() * 2);
    h.insert(h.end(), {'R', 'I', 'F', 'F'});
    // This size leaves out the 8 bytes up to its own end: 44 - 8 = 36, plus the samples.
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
    const std::string tmp = path + ".tmp";
    FILE* f = fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = fwrite(h.data(), 1, h.size(), f) == h.size() &&
              (samples.empty() || fwrite(samples.data(), 2, samples.size(), f) == samples.size());
    // fclose comes first so that the file is closed even after a failed write; it also flushes, so
    // its failure counts as one.
    ok = fclose(f) == 0 && ok;
    return ok && rename(tmp.c_str(), path.c_str()) == 0;
}

bool read(const std::string& path, std::vector<int16_t>* samples, int* rate, int* channels) {
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return false;
    std::vector<uint8_t> bytes;
    // Reading stops at 256 MiB. A data chunk cut off there fails the size check below.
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
        // The loop condition keeps `body` within the file, so this subtraction cannot wrap.
        if (size > bytes.size() - body) return false;
        if (!memcmp(&bytes[pos], "fmt ", 4) && size >= 16) {
            if (getLE(&bytes[body], 2) != 1 || getLE(&bytes[body + 14], 2) != 16) return false;
            *channels = int(getLE(&bytes[body + 2], 2));
            *rate = int(getLE(&bytes[body + 4], 4));
            if (*channels < 1 || *rate < 1) return false;
            haveFormat = true;
        } else if (!memcmp(&bytes[pos], "data", 4) && haveFormat) {
            // Half a sample at the end is dropped: 5 bytes give 2 samples.
            samples->resize(size / 2);
            memcpy(samples->data(), &bytes[body], samples->size() * 2);
            return true;
        }
        // Chunks are padded to even length: one of 5 bytes takes up 6.
        pos = body + size + (size & 1);
    }
    return false;
}
}  // namespace WavFile
