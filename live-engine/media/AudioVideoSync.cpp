/*
 * Decides whether a video frame is shown, held or dropped. The frame's RTP timestamp and the one
 * being heard are each mapped to sender time through their own clock, and the difference is the
 * frame's lead. Without usable audio timing, arrival time plus a delay decides.
 */
#include "live-engine/media/AudioVideoSync.h"

bool SenderClock::toNtpMs(uint32_t rtp, int64_t* out) const {
    if (!valid || clockRate <= 0) return false;
    // Signed distance, so a timestamp just behind the report or across the 32-bit wrap maps right.
    const int64_t ticks = int32_t(rtp - rtpTimestamp);
    *out = ntpMs + ticks * 1000 / clockRate;
    return true;
}

// The product needs 64 bits; a fraction of 0x80000000 gives 500.
int64_t NtpToMs(uint32_t seconds, uint32_t fraction) {
    return int64_t(seconds) * 1000 + int64_t((uint64_t(fraction) * 1000) >> 32);
}

AudioVideoSync::Decision AudioVideoSync::decide(uint32_t videoRtp, const SenderClock& video, const AudioSyncState* audio,
                                                int64_t receiveMs, int64_t nowMs) const {
    Decision d;
    int64_t videoNtp = 0, audioNtp = 0;
    if (audio && audio->playout.valid && nowMs - audio->playout.localMs <= kAudioStaleMs && video.toNtpMs(videoRtp, &videoNtp) &&
        audio->sender.toNtpMs(audio->playout.rtpTimestamp, &audioNtp)) {
        // The audio heard now belongs to this sender instant.
        const int64_t audioNow = audioNtp + (nowMs - audio->playout.localMs);
        // Positive when picture is ahead of sound: lead 40 with render delay 10 holds the frame 30
        // ms.
        const int64_t lead = videoNtp - audioNow;
        if (lead <= kMaxLeadMs) {
            d.againstAudio = true;
            d.dueMs = nowMs + lead - renderDelayMs_;
            if (lead < -kLateDropMs) d.action = Action::Drop;
            else if (d.dueMs > nowMs) d.action = Action::Hold;
            else d.action = Action::Render;
            return d;
        }
    }
    // On this path a late frame is rendered at once, never dropped.
    d.dueMs = receiveMs + targetDelayMs_ - renderDelayMs_;
    d.action = d.dueMs > nowMs ? Action::Hold : Action::Render;
    return d;
}
