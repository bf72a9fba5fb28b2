// The engine against real peers on loopback: nginx-rtmp fed by ffmpeg, ffmpeg reading what
// the engine publishes, and a small media server of our own fed by ffmpeg's RTP output.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <thread>

#include "live-engine/RTCEngine.h"
#include "live-engine/RTCEngineCore.h"
#include "live-engine/media/AudioDevice.h"
#include "live-engine/media/Rtp.h"
#include "live-engine/platforms/ios/QvlVideoRenderIosView.h"
#include "live-engine/tests/LivePeers.h"

namespace {

struct Messages {
    std::mutex mutex;
    std::vector<std::array<int32_t, 3>> list;
    static void callback(void* user, int32_t code, int32_t p1, int32_t p2) {
        auto* m = static_cast<Messages*>(user);
        std::lock_guard<std::mutex> lock(m->mutex);
        m->list.push_back({code, p1, p2});
    }
    int count(int32_t code, int32_t p1 = INT32_MIN) {
        std::lock_guard<std::mutex> lock(mutex);
        int n = 0;
        for (auto& m : list) n += m[0] == code && (p1 == INT32_MIN || m[1] == p1);
        return n;
    }
};

RTCEngineMediaStatistics media(void* engine, int32_t id) {
    RTCEngineMediaStatistics s;
    static_cast<RTCEngine*>(engine)->mediaStatistics(id, &s);
    return s;
}

struct PlayCase {
    const char* audioCodec;
    int audioRate;
    int audioChannels;
};

void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.audioCodec; }

class RtmpPlayTest : public LivePeerTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(RtmpPlayTest, DecodesEveryFrameFfprobeCountsAndRendersThem) {
    const PlayCase c = GetParam();
    ASSERT_TRUE(startNginx());
    const std::string file = makeTestFile("source.flv", c.audioCodec, 2.0);
    ASSERT_FALSE(file.empty());
    int frames = 0, width = 0, height = 0;
    ASSERT_TRUE(probeVideo(file, &frames, &width, &height));

    Messages messages;
    void* engine = RTCEngine_Create();
    ASSERT_NE(engine, nullptr);
    RTCEngine_SetMessageCallback(engine, Messages::callback, &messages);
    RTCEngine_SetUserId(engine, 1001);
    RTCEngine_SetSwitchConfig(engine, 10, 0, 10, 0);
    RTCEngine_SetAVBufferTime(engine, 300);
    const int32_t id = RTCEngine_PlayAV(engine, rtmpUrl("lesson").c_str(), 3, 0, "", 0);
    ASSERT_GE(id, 719);
    RTCView view;
    view.setFrame(160, 160, Messages::callback, id, &messages, engine);
    ASSERT_TRUE(runUntil([&] { return messages.count(100, id) > 0; }, 10));

    ChildProcess publisher;
    ASSERT_TRUE(publisher.start({"ffmpeg", "-v", "error", "-re", "-i", file, "-c", "copy", "-f", "flv", rtmpUrl("lesson")}));
    EXPECT_TRUE(runUntil([&] { return media(engine, id).videoFramesDecoded >= uint64_t(frames); }, 20));
    runUntil([&] { return publisher.exited(); }, 10);
    const RTCEngineMediaStatistics s = media(engine, id);
    EXPECT_EQ(s.videoFramesDecoded, uint64_t(frames));
    EXPECT_EQ(s.videoWidth, width);
    EXPECT_EQ(s.videoHeight, height);
    EXPECT_GT(s.audioSamplesDecoded, 0u);
    EXPECT_EQ(s.audioRate, c.audioRate);
    EXPECT_EQ(s.audioChannels, c.audioChannels);
    EXPECT_EQ(messages.count(17), 1);
    EXPECT_EQ(messages.count(200, id), 1);
    EXPECT_GT(messages.count(65297), 0);
    EXPECT_GT(view.videoView->framesDrawn(), 0u);

    RTCStreamInfo info;
    memset(&info, 0, sizeof info);
    EXPECT_TRUE(runUntil([&] {
        RTCEngine_GetStreamInfo(engine, id, &info);
        return info.maxBytesPerSecond > 0;
    }, 5));
    EXPECT_EQ(info.bufferTimeMax, 200u);
    EXPECT_EQ(RTCEngine_Destroy(engine), 0);
}

INSTANTIATE_TEST_SUITE_P(AudioCodecs, RtmpPlayTest,
                         ::testing::Values(PlayCase{"aac", 44100, 2}, PlayCase{"libspeex", 16000, 1}),
                         [](const auto& info) { return std::string(info.param.audioCodec); });

class RtmpPublishTest : public LivePeerTest {};

TEST_F(RtmpPublishTest, MicrophoneFromWavIsReadBackAsSpeex) {
    ASSERT_TRUE(startNginx());
    std::vector<int16_t> tone(16000 * 3);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = int16_t(8000 * std::sin(2 * M_PI * 440 * double(i) / 16000));
    const std::string wav = tempDir() + "/mic.wav";
    ASSERT_TRUE(WriteWavFile(wav, tone, 16000, 1));
    AudioDeviceFiles::setRecordingFile(wav);

    const std::string recorded = tempDir() + "/recorded.flv";
    ChildProcess recorder;
    ASSERT_TRUE(recorder.start({"ffmpeg", "-v", "error", "-y", "-analyzeduration", "1000000", "-i", rtmpUrl("mic"), "-t",
                                "1.5", "-c", "copy", "-f", "flv", recorded}));
    Messages messages;
    void* engine = RTCEngine_Create();
    ASSERT_NE(engine, nullptr);
    RTCEngine_SetMessageCallback(engine, Messages::callback, &messages);
    const int32_t id = RTCEngine_AttachAudio(engine, rtmpUrl("mic").c_str(), 1);
    ASSERT_GT(id, 0);
    EXPECT_TRUE(runUntil([&] { return messages.count(100, id) > 0; }, 10));
    EXPECT_TRUE(runUntil([&] { return recorder.exited(); }, 20));
    RTCEngine_DetachAudio(engine, id);
    RTCEngine_Destroy(engine);
    AudioDeviceFiles::setRecordingFile("");

    int rate = 0;
    EXPECT_EQ(probeAudioCodec(recorded, &rate), "speex");
    EXPECT_EQ(rate, 16000);
}

TEST_F(RtmpPublishTest, UrlWithBlankIsRefusedAndReportedAsFailure) {
    ASSERT_TRUE(startNginx());
    Messages messages;
    void* engine = RTCEngine_Create();
    RTCEngine_SetMessageCallback(engine, Messages::callback, &messages);
    const std::string url = rtmpUrl("s") + " app=other";
    const int32_t id = RTCEngine_PlayAV(engine, url.c_str(), 1, 0, "", 0);
    EXPECT_TRUE(runUntil([&] { return messages.count(101, id) > 0; }, 10));
    EXPECT_EQ(messages.count(100, id), 0);
    RTCEngine_Destroy(engine);
}

// A media server on loopback: answers subscriptions and delay probes the way the engine
// expects, and forwards what ffmpeg sends to the subscriber under the publisher's SSRCs.
class LoopbackMediaServer {
public:
    explicit LoopbackMediaServer(uint32_t answerName) : answerName_(answerName) {
        signal_ = BindLoopback(SOCK_DGRAM, &port);
        videoIngest_ = BindLoopback(SOCK_DGRAM, &videoIngestPort);
        audioIngest_ = BindLoopback(SOCK_DGRAM, &audioIngestPort);
        thread_ = std::thread([this] { run(); });
    }
    ~LoopbackMediaServer() {
        running_ = false;
        thread_.join();
        close(signal_);
        close(videoIngest_);
        close(audioIngest_);
    }
    uint16_t port = 0, videoIngestPort = 0, audioIngestPort = 0;
    std::atomic<int> subscriptions{0}, probes{0};

private:
    void reply(uint8_t subtype, uint32_t name, const uint8_t* data, size_t n) {
        auto p = RtcpBuildApp(subtype, 1, name, data, n);
        sendto(signal_, p.data(), p.size(), 0, reinterpret_cast<sockaddr*>(&client_), sizeof client_);
    }
    void run() {
        uint8_t buf[65536];
        while (running_) {
            pollfd fds[3] = {{signal_, POLLIN, 0}, {videoIngest_, POLLIN, 0}, {audioIngest_, POLLIN, 0}};
            if (poll(fds, 3, 50) <= 0) continue;
            if (fds[0].revents & POLLIN) {
                sockaddr_in from{};
                socklen_t len = sizeof from;
                ssize_t n = recvfrom(signal_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len);
                RtcpApp app;
                if (n > 0 && RtcpParseApp(buf, size_t(n), &app) && app.dataLength >= 8) {
                    client_ = from;
                    haveClient_ = true;
                    uint32_t remote = uint32_t(app.data[0]) << 24 | uint32_t(app.data[1]) << 16 | uint32_t(app.data[2]) << 8 | app.data[3];
                    if (app.subtype == 2) {
                        (app.name ? videoSsrc_ : audioSsrc_) = remote;
                        subscriptions++;
                        reply(3, answerName_, nullptr, 0);
                    } else if (app.subtype == 6) {
                        probes++;
                        reply(7, 0, app.data, 4);
                    }
                }
            }
            for (int i = 1; i < 3; ++i) {
                if (!(fds[i].revents & POLLIN)) continue;
                ssize_t n = recv(fds[i].fd, buf, sizeof buf, 0);
                if (n < 12 || !haveClient_) continue;
                const uint32_t ssrc = i == 1 ? videoSsrc_ : audioSsrc_;
                buf[8] = uint8_t(ssrc >> 24); buf[9] = uint8_t(ssrc >> 16); buf[10] = uint8_t(ssrc >> 8); buf[11] = uint8_t(ssrc);
                sendto(signal_, buf, size_t(n), 0, reinterpret_cast<sockaddr*>(&client_), sizeof client_);
            }
        }
    }
    uint32_t answerName_;
    int signal_ = -1, videoIngest_ = -1, audioIngest_ = -1;
    std::atomic<bool> running_{true};
    sockaddr_in client_{};
    std::atomic<bool> haveClient_{false};
    uint32_t videoSsrc_ = 0, audioSsrc_ = 0;
    std::thread thread_;
};

class RtpPathTest : public LivePeerTest {};

TEST_F(RtpPathTest, SubscribesAndDecodesWhatFfmpegSends) {
    const std::string h264 = tempDir() + "/source.h264";
    int code = -1;
    RunAndCapture({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=2", "-c:v",
                   "libx264", "-preset", "ultrafast", "-tune", "zerolatency", "-g", "25", "-pix_fmt", "yuv420p", h264},
                  &code);
    ASSERT_EQ(code, 0);
    int frames = 0, width = 0, height = 0;
    ASSERT_TRUE(probeVideo(h264, &frames, &width, &height));

    LoopbackMediaServer server(0);
    Messages messages;
    void* engine = RTCEngine_Create();
    RTCEngine_SetMessageCallback(engine, Messages::callback, &messages);
    RTCEngine_SetUserId(engine, 42);
    RTCEngine_SetAVBufferTime(engine, 300);
    const std::string url = "rtp://127.0.0.1:" + std::to_string(server.port);
    const int32_t id = RTCEngine_PlayAV(engine, url.c_str(), 3, 7, "127.0.0.1", 9000);
    EXPECT_EQ(id, 1);
    ASSERT_TRUE(runUntil([&] { return messages.count(100, id) > 0 && server.subscriptions == 2; }, 10));

    ChildProcess feeder;
    ASSERT_TRUE(feeder.start({"ffmpeg", "-v", "error", "-re", "-i", h264, "-f", "lavfi", "-i",
                              "sine=frequency=440:sample_rate=16000:duration=2", "-map", "0:v", "-c:v", "copy", "-f", "rtp",
                              "-payload_type", "127", "rtp://127.0.0.1:" + std::to_string(server.videoIngestPort), "-map",
                              "1:a", "-c:a", "libspeex", "-ar", "16000", "-ac", "1", "-f", "rtp", "-payload_type", "84",
                              "rtp://127.0.0.1:" + std::to_string(server.audioIngestPort)}));
    EXPECT_TRUE(runUntil([&] { return media(engine, id).videoFramesDecoded >= uint64_t(frames); }, 20));
    runUntil([&] { return feeder.exited(); }, 10);
    const RTCEngineMediaStatistics s = media(engine, id);
    EXPECT_EQ(s.videoFramesDecoded, uint64_t(frames));
    EXPECT_EQ(s.videoWidth, width);
    EXPECT_EQ(s.videoHeight, height);
    EXPECT_GT(s.audioSamplesDecoded, 0u);
    EXPECT_EQ(s.audioRate, 16000);
    EXPECT_EQ(messages.count(200, id), 1);
    EXPECT_GT(messages.count(0, id), 0);  // delay echoes were measured

    RTCStreamInfo info;
    memset(&info, 0, sizeof info);
    RTCEngine_GetStreamInfo(engine, id, &info);
    EXPECT_EQ(info.connectStatus, 2u);
    RTCEngine_Destroy(engine);
}

TEST_F(RtpPathTest, FailedSubscriptionReportsOnlyFailure) {
    LoopbackMediaServer server(1);
    Messages messages;
    void* engine = RTCEngine_Create();
    RTCEngine_SetMessageCallback(engine, Messages::callback, &messages);
    const std::string url = "rtp://127.0.0.1:" + std::to_string(server.port);
    const int32_t id = RTCEngine_PlayAV(engine, url.c_str(), 3, 7, "127.0.0.1", 9000);
    EXPECT_TRUE(runUntil([&] { return messages.count(101, id) >= 2; }, 10));
    EXPECT_EQ(messages.count(100, id), 0);
    RTCStreamInfo info;
    memset(&info, 0, sizeof info);
    RTCEngine_GetStreamInfo(engine, id, &info);
    EXPECT_EQ(info.connectStatus, 1u);
    RTCEngine_Destroy(engine);
}

}  // namespace
