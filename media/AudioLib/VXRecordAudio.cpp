/*
 * Names new clip files by the current time, so clips begun in different milliseconds get different
 * paths.
 */
#include "media/AudioLib/VXRecordAudio.h"

#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include <fmt/core.h>

namespace {
// 2001-01-01 00:00:00 UTC in seconds since 1970.
constexpr double kReferenceDate = 978307200.0;
}  // namespace

std::string VXRecordAudio::newClipPath(const std::string& extension) {
    double ms = (NSDate::date().timeIntervalSince1970() - kReferenceDate) * 1000.0;
    std::string dir = NSTemporaryDirectory();
    if (!dir.empty() && dir.back() != '/') dir += '/';
    // Rounded to whole milliseconds: 10.5 s after the reference date, "mp3" gives "10500.mp3".
    return dir + fmt::format("{:.0f}.{}", ms, extension);
}
