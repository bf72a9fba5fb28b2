#pragma once
// The fixture of the tests that need real peers: nginx-rtmp, ffmpeg and ffprobe, in a
// temporary folder removed at the end.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "live-engine/network/librtmp/amf.h"
#include "live-engine/testing/LivePeerProcesses.h"
#include "live-engine/testing/ScriptedPeers.h"
#include "platform/testing/PlatformTest.h"

class LivePeerTest : public PlatformTest {
protected:
    void TearDown() override;
    bool startNginx();
    std::string rtmpUrl(const std::string& stream) const { return nginx_.url(stream); }
    // An FLV file of `seconds` of test pattern with H.264 and the given audio codec.
    std::string makeTestFile(const std::string& name, const std::string& audioCodec, double seconds);
    // ffprobe's count and size of the video frames of a file.
    bool probeVideo(const std::string& path, int* frames, int* width, int* height);
    std::string probeAudioCodec(const std::string& path, int* rate);
    // ffprobe's decoded samples (per channel) and the sample rate of a file's audio.
    bool probeAudioSamples(const std::string& path, uint64_t* samples, int* rate);
    std::string tempDir();

    NginxRtmpServer nginx_;
    std::string dir_;
};
