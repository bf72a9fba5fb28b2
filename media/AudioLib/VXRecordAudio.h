#pragma once
// What every voice recorder offers its callers: a duration limit, the elapsed-time and
// finish callbacks, and the path of the current clip. Clips are named by the time in
// milliseconds since the platform's reference date, in the temporary folder.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/foundation/NSObject.h"

class VXRecordAudio : public NSObject {
public:
    // (text, seconds, ok, encoded): see VXAudioBufferRecorder for the moments.
    using FinishCallback = std::function<void(const std::string& text, int64_t seconds, bool ok, bool encoded)>;
    using RemainingCallback = std::function<void(double recordedSeconds)>;

    // Seconds; 0 or less means no limit.
    double duration = 180;
    // Called while recording with the seconds recorded so far (not the time left).
    RemainingCallback remainingCallback;
    FinishCallback finishCallback;
    std::string recordedTmpFile;

    // "<tmp>/<ms since 2001-01-01>.<extension>"
    static std::string newClipPath(const std::string& extension);
};
