/*
 * Runs ffmpeg and ffprobe through the shell and turns the outcome into a bool or a Probe. Paths go
 * inside single quotes, so they may hold spaces but no single quote.
 */
#pragma once
// Test media made and read back by the ffmpeg tools.

#include <cstdio>
#include <string>

#include "platform/foundation/coding/Json.h"

namespace MediaFiles {
inline bool run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// `ffmpeg` with a lavfi source written to `path` (the extension picks the container).
inline bool make(const std::string& lavfi, const std::string& options, const std::string& path) {
    return run("ffmpeg -nostdin -y -f lavfi -i '" + lavfi + "' " + options + " '" + path + "'");
}

struct Probe {
    std::string codec;  // of the audio stream
    double duration = 0;
    long sampleRate = 0;
    long channels = 0;
    long width = 0, height = 0;
};

inline Probe probe(const std::string& path) {
    Probe p;
    std::string cmd =
        "ffprobe -v error -show_entries format=duration:stream=codec_name,sample_rate,channels,width,height -of json '" + path +
        "' 2>/dev/null";
    FILE* f = popen(cmd.c_str(), "r");
    if (!f) return p;
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    pclose(f);
    // With exceptions off, empty or broken output gives a discarded value, and the caller gets a
    // Probe of zeros with an empty codec instead of a throw.
    Json j = Json::parse(out, nullptr, false);
    if (j.is_discarded()) return p;
    if (j.contains("format")) p.duration = std::stod(j["format"].value("duration", "0"));
    for (auto& s : j.value("streams", Json::array())) {
        // ffprobe prints sample_rate as a string but channels as a number, hence the two ways of
        // reading. With several audio streams the last one wins.
        if (s.contains("sample_rate")) {
            p.sampleRate = std::stol(s.value("sample_rate", "0"));
            p.channels = s.value("channels", 0);
            p.codec = s.value("codec_name", "");
        }
        if (s.contains("width")) p.width = s.value("width", 0), p.height = s.value("height", 0);
    }
    return p;
}
}  // namespace MediaFiles
