#pragma once
// Shared pieces of the media tests: the recorder's reports and ffprobe read-backs.

#include <cstdint>
#include <ostream>
#include <string>

#include "platform/media/tests/MediaFiles.h"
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

// The ffprobe read-back of a recorded clip.
using AudioProbe = MediaFiles::Probe;
inline AudioProbe probeAudio(const std::string& path) { return MediaFiles::probe(path); }
