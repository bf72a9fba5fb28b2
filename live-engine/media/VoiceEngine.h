#pragma once
// The engine's voice pipeline: channels that receive RTP into a jitter buffer, decode and mix
// into the playout device in 10 ms frames, and a capture path that encodes the microphone
// into RTP for a channel's transport.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "live-engine/media/AudioDevice.h"

struct AudioSyncState;
class Transport;
class VoiceChannel;

struct VoiceChannelStatistics {
    uint64_t packetsReceived = 0;
    uint64_t packetsLost = 0;
    uint64_t samplesDecoded = 0;  // per channel of the decoder's own rate
    uint64_t samplesConcealed = 0;
    uint64_t decodeErrors = 0;  // packets the decoder refused
    uint64_t framesPlayed = 0;  // 10 ms frames mixed into the playout
    uint64_t packetsSent = 0;
    int decoderRate = 0;
    int decoderChannels = 0;
    int currentBufferMs = 0;
    uint32_t playoutTimestamp = 0;  // RTP timestamp of the audio last played out
};

class VoiceEngine {
public:
    VoiceEngine();
    ~VoiceEngine();
    VoiceEngine(const VoiceEngine&) = delete;
    VoiceEngine& operator=(const VoiceEngine&) = delete;

    int Init();
    int CreateChannel(size_t jitterCapacity = 50);
    int DeleteChannel(int channel);
    int StartReceive(int channel);
    int StopReceive(int channel);
    int StartPlayout(int channel);
    int StopPlayout(int channel);
    int StartSend(int channel);
    int StopSend(int channel);
    int SetSendCodec(int channel, const std::string& name, int clockRate);
    int RegisterExternalTransport(int channel, Transport* transport);
    int DeRegisterExternalTransport(int channel);
    int ReceivedRTPPacket(int channel, const uint8_t* data, size_t length);
    int ReceivedRTCPPacket(int channel, const uint8_t* data, size_t length);
    int SetRTCPStatus(int channel, bool on);
    int SetNACKStatus(int channel, bool on, int maxPackets);
    int SetSsrcs(int channel, uint32_t local, uint32_t remote);
    int SetInitialPlayoutDelay(int channel, int ms);
    int SetMinimumPlayoutDelay(int channel, int ms);
    int SetMaximumPlayoutDelay(int channel, int ms);
    int SetRtt(int channel, int ms);
    // The AAC configuration of the stream's sequence header.
    int SetAudioSpecificConfig(int channel, const uint8_t* config, size_t length);
    int GetCurrentBufferMs(int channel);
    // The remote sender's clock and the playout position, for holding video against this audio.
    bool GetAudioSyncState(int channel, AudioSyncState* state);
    bool GetStatistics(int channel, VoiceChannelStatistics* stats);
    int LastError() const { return lastError_; }

private:
    std::shared_ptr<VoiceChannel> find(int channel);
    void mix(std::vector<int16_t>& frame);
    void capture(const int16_t* samples, size_t count);
    void updateCapture();

    // Guards channels_ and nextChannel_: taken by every call that looks a channel up, by the
    // playout and capture threads to copy the channel list, and around each channel's lock
    // (updateCapture).
    std::mutex mutex_;
    std::map<int, std::shared_ptr<VoiceChannel>> channels_;
    int nextChannel_ = 0;
    bool initialised_ = false;
    int lastError_ = 0;
    AudioPlayoutDevice playout_;
    AudioCaptureDevice capture_;
};
