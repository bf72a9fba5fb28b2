#pragma once
// Holds video against the audio it plays with. Both senders stamp their RTP timestamps from
// one wall clock, which their RTCP sender reports reveal; the audio channel says which RTP
// timestamp it is playing out at which local time. A video frame is due when the audio of the
// same sender instant is heard, and a frame that comes too late for that is not shown.
#include <cstdint>

// One sender report: this RTP timestamp was taken at this sender wall-clock time.
struct SenderClock {
    bool valid = false;
    uint32_t rtpTimestamp = 0;
    int64_t ntpMs = 0;
    int clockRate = 0;
    // The sender time of any RTP timestamp near the report's; false without a report.
    bool toNtpMs(uint32_t rtp, int64_t* ntpMs) const;
};

// Where the audio playout is: the RTP timestamp heard at a local time.
struct AudioPlayout {
    bool valid = false;
    uint32_t rtpTimestamp = 0;
    int64_t localMs = 0;
};

struct AudioSyncState {
    SenderClock sender;
    AudioPlayout playout;
};

// The sender's NTP time stamp (seconds and 2^-32 fractions) in milliseconds.
int64_t NtpToMs(uint32_t seconds, uint32_t fraction);

class AudioVideoSync {
public:
    // A frame further behind its audio than this is dropped rather than shown out of step.
    static constexpr int kLateDropMs = 500;
    // An audio clock not advanced for this long is no longer playing: frames fall back to the
    // target delay.
    static constexpr int kAudioStaleMs = 1000;
    // A frame that would be due further ahead than this shows a broken mapping, not a real lead.
    static constexpr int kMaxLeadMs = 10000;

    enum class Action { Render, Hold, Drop };
    struct Decision {
        Action action = Action::Render;
        int64_t dueMs = 0;          // local time at which the frame is to be handed to the renderer
        bool againstAudio = false;  // timed by the audio clock rather than by the target delay
    };

    // renderDelayMs: how long before its display time a frame goes to the renderer.
    // targetDelayMs: how long a frame is held after it arrived while the audio clock is unknown.
    AudioVideoSync(int renderDelayMs, int targetDelayMs) : renderDelayMs_(renderDelayMs), targetDelayMs_(targetDelayMs) {}

    // audio is null (or not fully valid) when the stream has no audio to follow.
    Decision decide(uint32_t videoRtp, const SenderClock& video, const AudioSyncState* audio, int64_t receiveMs,
                    int64_t nowMs) const;

private:
    int renderDelayMs_;
    int targetDelayMs_;
};
