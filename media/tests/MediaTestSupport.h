#pragma once
// Shared pieces of the media tests: the recorder's reports and ffprobe read-backs.

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

#include "platform/foundation/Json.h"
#include "platform/testing/PlatformTest.h"

struct Report {
    std::string text;
    int64_t seconds = 0;
    bool ok = false, encoded = false;
    bool operator==(const Report&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const Report& r) {
        return o << "(" << r.text << ", " << r.seconds << ", " << r.ok << ", " << r.encoded << ")";
    }
};

struct AudioProbe {
    std::string codec;
    double duration = 0;
    long sampleRate = 0;
    long channels = 0;
};

inline AudioProbe probeAudio(const std::string& path) {
    AudioProbe p;
    std::string cmd = "ffprobe -v error -show_entries format=duration:stream=codec_name,sample_rate,channels -of json '" +
                      path + "' 2>/dev/null";
    FILE* f = popen(cmd.c_str(), "r");
    if (!f) return p;
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    pclose(f);
    Json j = Json::parse(out, nullptr, false);
    if (j.is_discarded()) return p;
    if (j.contains("format")) p.duration = std::stod(j["format"].value("duration", "0"));
    for (auto& s : j.value("streams", Json::array())) {
        p.codec = s.value("codec_name", "");
        p.sampleRate = std::stol(s.value("sample_rate", "0"));
        p.channels = s.value("channels", 0);
    }
    return p;
}
