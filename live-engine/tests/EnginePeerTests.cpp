// The engine against real peers on loopback: nginx-rtmp fed by ffmpeg, ffmpeg reading what
// the engine publishes, and a small media server of our own fed by ffmpeg's RTP output.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

extern "C" {
#include <libavutil/log.h>
}

#include "live-engine/RTCEngine.h"
#include "live-engine/RTCEngineCore.h"
#include "live-engine/media/AudioDevice.h"
#include "live-engine/media/Rtp.h"
#include "live-engine/network/librtmp/rtmp.h"
#include "live-engine/platforms/ios/QvlVideoRenderIosView.h"
#include "live-engine/tests/LivePeers.h"

namespace {

// Collects what the engine reports, as {code, p1, p2}. The engine keeps a bare pointer to this
// object, so it has to outlive the engine; the mutex lets the callback run on another thread than
// the test's checks.
struct Messages {
    std::mutex mutex;
    std::vector<std::array<int32_t, 3>> list;
    static void callback(void* user, int32_t code, int32_t p1, int32_t p2) {
        auto* m = static_cast<Messages*>(user);
        std::lock_guard<std::mutex> lock(m->mutex);
        m->list.push_back({code, p1, p2});
    }
    // INT32_MIN stands for "whatever p1 is": count(202) counts the code for all streams,
    // count(202, id) for one stream alone.
    int count(int32_t code, int32_t p1 = INT32_MIN) {
        std::lock_guard<std::mutex> lock(mutex);
        int n = 0;
        for (auto& m : list) n += m[0] == code && (p1 == INT32_MIN || m[1] == p1);
        return n;
    }
};

// The handle of the C interface is the engine object itself, which gives the tests the statistics
// of a stream. Each call takes a new snapshot, so a check over several fields should use one
// result.
RTCEngineMediaStatistics media(void* engine, int32_t id) {
    RTCEngineMediaStatistics s;
    static_cast<RTCEngine*>(engine)->mediaStatistics(id, &s);
    return s;
}

// The error lines libavcodec logs while it lives.
class DecoderErrorLog {
public:
    // The lines are emptied before the callback is installed, so that nothing from an earlier
    // instance shows up. The inner block gives the lock back first, as record() takes the same
    // mutex, which isn't recursive.
    DecoderErrorLog() {
        {
            std::lock_guard<std::mutex> lock(mutex());
            lines_().clear();
        }
        av_log_set_callback(record);
    }
    ~DecoderErrorLog() { av_log_set_callback(av_log_default_callback); }
    std::vector<std::string> lines() {
        std::lock_guard<std::mutex> lock(mutex());
        return lines_();
    }

private:
    // The log callback is set for the whole process and carries no pointer of ours, so the mutex
    // and the lines are static. Two instances alive together would share their lines, and the
    // first one destroyed would end recording for both.
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static std::vector<std::string>& lines_() {
        static std::vector<std::string> l;
        return l;
    }
    static void record(void*, int level, const char* format, va_list args) {
        // libav's levels rise as the severity falls, so this drops warnings and chatter and keeps
        // errors and anything worse.
        if (level > AV_LOG_ERROR) return;
        char line[512];
        vsnprintf(line, sizeof line, format, args);
        std::lock_guard<std::mutex> lock(mutex());
        lines_().push_back(line);
    }
};

// audioCodec is the encoder name handed to makeTestFile and also the suffix of the test's name, so
// it may hold only characters that GoogleTest accepts in names.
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
    // The expected numbers come from ffprobe reading the same file that is published later, so the
    // checks below don't depend on what makeTestFile encodes.
    ASSERT_TRUE(probeVideo(file, &frames, &width, &height));
    uint64_t audioSamples = 0;
    int audioRate = 0;
    ASSERT_TRUE(probeAudioSamples(file, &audioSamples, &audioRate));
    // Created after the probing and before the engine, and destroyed after RTCEngine_Destroy, so
    // it hears the decoders for their whole life.
    DecoderErrorLog decoderErrors;

    Messages messages;
    void* engine = RTCEngine_Create();
    ASSERT_NE(engine, nullptr);
    RTCEngine_SetMessageCallback(engine, Messages::callback, &messages);
    RTCEngine_SetUserId(engine, 1001);
    RTCEngine_SetSwitchConfig(engine, 10, 0, 10, 0);
    RTCEngine_SetAVBufferTime(engine, 300);
    // Plays before anyone publishes. If the publisher came first, its opening frames could be gone
    // before the player joins, and the exact frame count below would fail.
    const int32_t id = RTCEngine_PlayAV(engine, rtmpUrl("lesson").c_str(), 3, 0, "", 0);
    ASSERT_GE(id, 719);
    RTCView view;
    view.setFrame(160, 160, Messages::callback, id, &messages, engine);
    ASSERT_TRUE(runUntil([&] { return messages.count(100, id) > 0; }, 10));

    ChildProcess publisher;
    // "-re" sends at the file's own pace, and "-c copy" passes the encoded frames on unchanged,
    // which keeps ffprobe's counts valid for what the engine receives.
    ASSERT_TRUE(publisher.start({"ffmpeg", "-v", "error", "-re", "-i", file, "-c", "copy", "-f", "flv", rtmpUrl("lesson")}));
    // Waits for at least the expected number; the equality further down, taken after the publisher
    // has ended, also catches frames decoded twice.
    EXPECT_TRUE(runUntil([&] { return media(engine, id).videoFramesDecoded >= uint64_t(frames); }, 20));
    runUntil([&] { return publisher.exited(); }, 10);
    // Audio still in the jitter buffer plays out within its delay.
    runUntil([&] { return media(engine, id).audioSamplesDecoded >= audioSamples * 95 / 100; }, 5);
    // One snapshot for all the checks, so that the numbers belong to the same moment.
    const RTCEngineMediaStatistics s = media(engine, id);
    EXPECT_EQ(s.videoFramesDecoded, uint64_t(frames));
    EXPECT_EQ(s.videoWidth, width);
    EXPECT_EQ(s.videoHeight, height);
    // Every audio frame ffprobe decodes, give or take the last few still held, and no packet
    // the decoder refused (an AAC sequence header decoded as audio is refused).
    EXPECT_GE(s.audioSamplesDecoded, audioSamples * 95 / 100);
    EXPECT_LE(s.audioSamplesDecoded, audioSamples);
    EXPECT_EQ(s.audioDecodeErrors, 0u);
    // Comparing with an empty list rather than testing for emptiness makes a failure print the
    // decoder's messages.
    EXPECT_EQ(decoderErrors.lines(), std::vector<std::string>{});
    EXPECT_EQ(s.audioRate, audioRate);
    EXPECT_EQ(s.audioRate, c.audioRate);
    EXPECT_EQ(s.audioChannels, c.audioChannels);
    // Exactly one of each: a repeated report would be as wrong as a missing one. Code 200 is the
    // one the stall tests wait for as the start of a play.
    EXPECT_EQ(messages.count(17), 1);
    EXPECT_EQ(messages.count(200, id), 1);
    EXPECT_GT(messages.count(65297), 0);
    EXPECT_GT(view.videoView->framesDrawn(), 0u);

    RTCStreamInfo info;
    memset(&info, 0, sizeof info);
    // The rate is filled in while the stream is running, so it is polled. Each attempt overwrites
    // `info`, and the check of bufferTimeMax reads the last result.
    EXPECT_TRUE(runUntil(
        [&] {
            RTCEngine_GetStreamInfo(engine, id, &info);
            return info.maxBytesPerSecond > 0;
        },
        5));
    // The buffer time was set to 300, yet an RTMP play reports 200; the buffered RTP test sets
    // 1000 and reads 1000 back.
    EXPECT_EQ(info.bufferTimeMax, 200u);
    EXPECT_EQ(RTCEngine_Destroy(engine), 0);
}

INSTANTIATE_TEST_SUITE_P(AudioCodecs, RtmpPlayTest, ::testing::Values(PlayCase{"aac", 44100, 2}, PlayCase{"libspeex", 16000, 1}),
                         [](const auto& info) { return std::string(info.param.audioCodec); });

// Stalls as a classroom sees them: a live test pattern from ffmpeg through nginx, played in
// real time. A stopped publisher is reported at the second and every later even tick, and as
// a switch at the tenth; a smooth stream with video alone is never reported.
class RtmpStallTest : public LivePeerTest {
protected:
    // When an ASSERT fails in here, GoogleTest skips the test's body but still runs TearDown,
    // which is why `engine` starts as null and is tested there.
    void SetUp() override {
        LivePeerTest::SetUp();
        ASSERT_TRUE(startNginx());
        engine = RTCEngine_Create();
        ASSERT_NE(engine, nullptr);
        RTCEngine_SetMessageCallback(engine, Messages::callback, &messages);
        RTCEngine_SetUserId(engine, 1001);
        RTCEngine_SetSwitchConfig(engine, 10, 0, 10, 0);
        RTCEngine_SetAVBufferTime(engine, 300);
    }
    // The engine goes while `messages` and `view` are still alive, since both are members and the
    // engine reports into the first of them until it is destroyed.
    void TearDown() override {
        publisher.stop();
        if (engine) RTCEngine_Destroy(engine);
        LivePeerTest::TearDown();
    }
    // Publishes a live pattern (with a tone unless `videoOnly`) and plays it until it started.
    void publishAndPlay(bool videoOnly, int seconds) {
        const std::string t = std::to_string(seconds);
        // "-re" applies to the input after it, so it is given once for the picture and once for
        // the tone; an unpaced input would be sent faster than real time.
        std::vector<std::string> argv = {"ffmpeg", "-v",    "error", "-re",
                                         "-f",     "lavfi", "-i",    "testsrc=size=320x240:rate=25:duration=" + t};
        if (!videoOnly)
            argv.insert(argv.end(), {"-re", "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=" + t});
        // A key frame every 25 frames is one a second at 25 frames a second. The player joins a
        // stream already under way and can't decode before a key frame, so this bounds the wait.
        argv.insert(argv.end(),
                    {"-c:v", "libx264", "-preset", "ultrafast", "-tune", "zerolatency", "-g", "25", "-pix_fmt", "yuv420p"});
        if (videoOnly) argv.push_back("-an");
        else argv.insert(argv.end(), {"-c:a", "aac", "-ac", "2"});
        argv.insert(argv.end(), {"-f", "flv", rtmpUrl("lesson")});
        // Here the publisher starts first, unlike in the play test: no exact frame count is
        // checked, so joining late does no harm.
        ASSERT_TRUE(publisher.start(argv));
        id = RTCEngine_PlayAV(engine, rtmpUrl("lesson").c_str(), 3, 0, "", 0);
        ASSERT_GE(id, 719);
        view.setFrame(160, 160, Messages::callback, id, &messages, engine);
        ASSERT_TRUE(runUntil([&] { return messages.count(200, id) > 0; }, 15));
    }
    Messages messages;
    void* engine = nullptr;
    int32_t id = 0;
    RTCView view;
    ChildProcess publisher;
};

TEST_F(RtmpStallTest, AStoppedPublisherIsALagWithinTwoTicksAndASwitchAtTheTenth) {
    publishAndPlay(false, 60);
    // Runs the whole four seconds unless a lag is reported, so it fails at the first false alarm
    // and otherwise shows that the stream plays smoothly before it is cut.
    ASSERT_FALSE(runUntil([&] { return messages.count(202) > 0; }, 4));  // playing: no lag
    publisher.stop();
    // Taken once stop() has returned, so the time needed to end ffmpeg isn't counted as the
    // engine's delay.
    const auto stopped = std::chrono::steady_clock::now();
    // Two ticks of nothing held, each up to a second after the last media, plus what was held.
    ASSERT_TRUE(runUntil([&] { return messages.count(202, id) > 0; }, 4));
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::seconds(4));
    {
        // The list is walked directly and needs the lock; count() takes the same mutex and must
        // not be called inside this block.
        std::lock_guard<std::mutex> lock(messages.mutex);
        for (auto& m : messages.list)
            if (m[0] == 202) EXPECT_EQ(m[2], 1) << "the engine's first stall";
    }
    EXPECT_TRUE(runUntil([&] { return messages.count(203, id) > 0; }, 10));
    // Ticks 2, 4, 6, 8 and 10 make five reports; four are asked for, which leaves one to spare.
    EXPECT_GE(messages.count(202, id), 4);  // every even tick up to the tenth
}

TEST_F(RtmpStallTest, ASmoothStreamWithVideoAloneIsNeverALag) {
    publishAndPlay(true, 30);
    // A condition that never holds turns this into a plain wait of 20 seconds.
    runUntil([] { return false; }, 20);
    // 20 seconds at 25 frames a second are about 500 frames. More than 400 shows that the video
    // really ran, without which the two zero counts below would prove nothing.
    EXPECT_GT(media(engine, id).videoFramesDecoded, 400u);
    EXPECT_EQ(messages.count(202), 0);
    EXPECT_EQ(messages.count(203), 0);
}

class RtmpPublishTest : public LivePeerTest {};

TEST_F(RtmpPublishTest, MicrophoneFromWavIsReadBackAsSpeex) {
    ASSERT_TRUE(startNginx());
    std::vector<int16_t> tone(16000 * 3);
    // A 440 Hz tone at 16000 samples a second, three seconds long, so 48000 samples; an amplitude
    // of 8000 stays well inside 16 bits.
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = int16_t(8000 * std::sin(2 * M_PI * 440 * double(i) / 16000));
    const std::string wav = tempDir() + "/mic.wav";
    ASSERT_TRUE(WriteWavFile(wav, tone, 16000, 1));
    // Set before the engine attaches its microphone, so that the capture reads this file; it is
    // changed again only after the engine is destroyed.
    AudioDeviceFiles::setRecordingFile(wav);

    const std::string recorded = tempDir() + "/recorded.flv";
    ChildProcess recorder;
    // The recorder is started before the stream exists. "-analyzeduration" is in microseconds, so
    // it probes for one second, and "-t 1.5" makes it end by itself, which the test uses as the
    // sign that the recording is complete. "-c copy" keeps the engine's own encoding; re-encoding
    // would hide which codec was sent.
    ASSERT_TRUE(recorder.start({"ffmpeg", "-v", "error", "-y", "-analyzeduration", "1000000", "-i", rtmpUrl("mic"), "-t", "1.5",
                                "-c", "copy", "-f", "flv", recorded}));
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
    // librtmp reads what follows a blank as options that override parts of the address, here the
    // application. The engine must refuse the whole URL instead of connecting with the option
    // applied.
    const std::string url = rtmpUrl("s") + " app=other";
    const int32_t id = RTCEngine_PlayAV(engine, url.c_str(), 1, 0, "", 0);
    // The refusal is reported through the callback under the id that RTCEngine_PlayAV returned,
    // not by its return value, so a caller has to keep the id even for a bad URL.
    EXPECT_TRUE(runUntil([&] { return messages.count(101, id) > 0; }, 10));
    EXPECT_EQ(messages.count(100, id), 0);
    RTCEngine_Destroy(engine);
}

// A TCP peer on loopback serving one client on a thread of its own. Subclasses call start() at
// the end of their constructor and stop() in their destructor.
class OneClientTcpPeer {
public:
    virtual ~OneClientTcpPeer() = default;
    uint16_t port = 0;

protected:
    // The thread calls the virtual serve(), so it may begin only when the subclass and its members
    // are fully built. `port` is written before the thread starts and can be read as soon as the
    // constructor is done.
    void start() {
        listen_ = BindLoopback(SOCK_STREAM, &port);
        listen(listen_, 1);
        thread_ = std::thread([this] {
            int client = -1;
            // Waits in steps of 50 ms so that stop() is noticed even when no client ever connects.
            while (running_ && client < 0) {
                pollfd pfd{listen_, POLLIN, 0};
                if (poll(&pfd, 1, 50) == 1) client = accept(listen_, nullptr, nullptr);
            }
            if (client < 0) return;
            serve(client);
            close(client);
        });
    }
    // The thread is joined before the listening socket is closed; otherwise it could poll a
    // descriptor number that has been given to something else. It must run in the subclass's
    // destructor, because serve() uses members that are gone by the time the base is destroyed.
    void stop() {
        running_ = false;
        if (thread_.joinable()) thread_.join();
        close(listen_);
    }
    // Runs on the peer's thread and has to return soon after running_ turns false, as stop() waits
    // for it. The caller closes `client`, so an implementation must not.
    virtual void serve(int client) = 0;
    std::atomic<bool> running_{true};

private:
    int listen_ = -1;
    std::thread thread_;
};

// A SOCKS4 proxy on loopback for one connection: answers with the given code and, when that
// grants the request, relays the bytes to the address asked for.
class Socks4Proxy : public OneClientTcpPeer {
public:
    explicit Socks4Proxy(uint8_t answer) : answer_(answer) { start(); }
    ~Socks4Proxy() override { stop(); }
    // Both are atomic because the test reads them while the proxy's thread writes them. The port
    // stays 0 until a well-formed request has come in.
    std::atomic<uint16_t> requestedPort{0};
    std::atomic<bool> relayed{false};

private:
    // recv may return fewer bytes than asked for, so this loops until n have arrived. The five
    // seconds apply to each wait, not to the whole read, and a timeout counts as a failure just
    // like a closed connection.
    static bool readFull(int fd, uint8_t* p, size_t n) {
        while (n > 0) {
            pollfd pfd{fd, POLLIN, 0};
            if (poll(&pfd, 1, 5000) != 1) return false;
            ssize_t k = recv(fd, p, n, 0);
            if (k <= 0) return false;
            p += k;
            n -= size_t(k);
        }
        return true;
    }
    void serve(int client) override {
        // A SOCKS4 request is version 4, command 1 (connect), two bytes of port, four of address
        // and a user id ended by a zero. Nine bytes are exactly a request with an empty user id; a
        // longer one would leave its rest to be relayed as data.
        uint8_t request[9];
        if (!readFull(client, request, sizeof request) || request[0] != 4 || request[1] != 1) return;
        // The port comes high byte first: 0x07 0x8F is 7 * 256 + 143 = 1935. The address below is
        // already in network order and is copied as it is.
        requestedPort = uint16_t(request[2] << 8 | request[3]);
        sockaddr_in target{};
        target.sin_family = AF_INET;
        target.sin_port = htons(requestedPort);
        memcpy(&target.sin_addr.s_addr, request + 4, 4);
        int server = -1;
        if (answer_ == 0x5A) {
            server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (connect(server, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
                close(server);
                server = -1;
            }
        }
        // 0x5A is sent only with an open connection behind it. If the target can't be reached, a
        // proxy told to grant still answers 0x5B, so the client is never told that a missing route
        // works.
        const uint8_t reply[8] = {0, server >= 0 ? answer_ : uint8_t(0x5B), 0, 0, 0, 0, 0, 0};
        send(client, reply, sizeof reply, MSG_NOSIGNAL);
        uint8_t buf[16384];
        // After a rejection `server` is -1, the loop is skipped, and returning closes the client.
        while (running_ && server >= 0) {
            pollfd fds[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
            if (poll(fds, 2, 50) <= 0) continue;
            bool closed = false;
            // Entry i is read and its data written to entry 1 - i, so one loop serves both
            // directions. POLLHUP is accepted as well, because recv then returns 0 and the end of
            // the connection is seen.
            for (int i = 0; i < 2; ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
                ssize_t n = recv(fds[i].fd, buf, sizeof buf, 0);
                if (n <= 0) closed = true;
                else if (send(fds[1 - i].fd, buf, size_t(n), MSG_NOSIGNAL) == n) relayed = true;
            }
            if (closed) break;
        }
        if (server >= 0) close(server);
    }
    uint8_t answer_;
};

// `published` is the outcome expected for the proxy's answer: it must match both the success of
// publishing and whether bytes were relayed.
struct SocksCase {
    const char* what;
    uint8_t answer;
    bool published;
};

void PrintTo(const SocksCase& c, std::ostream* os) { *os << c.what; }

class RtmpSocksTest : public LivePeerTest, public ::testing::WithParamInterface<SocksCase> {};

TEST_P(RtmpSocksTest, PublishesThroughTheProxyOrFailsCleanly) {
    const SocksCase c = GetParam();
    ASSERT_TRUE(startNginx());
    Socks4Proxy proxy(c.answer);
    RtmpConnection* r = RTMP_NewConnection();
    RTMP_InitConnection(r);
    ASSERT_EQ(RTMP_SetupFromUrl(r, rtmpUrl("via-proxy").c_str()), 1);
    // The URL names the RTMP server and this names the proxy. Both have to be set before
    // RTMP_Open, which makes the connection.
    RTMP_SetupSocks(r, "127.0.0.1:" + std::to_string(proxy.port));
    RTMP_SetPublishing(r);
    const int opened = RTMP_Open(r);
    // Checked for the rejected case too: even then the client must have asked the proxy for the
    // RTMP server's port.
    EXPECT_EQ(proxy.requestedPort, nginx_.port());
    // RTMP_WaitPlaying runs only after a successful open, as there is nothing to wait on
    // otherwise.
    EXPECT_EQ(opened == 1 && RTMP_WaitPlaying(r, 0) == 1, c.published) << c.what;
    EXPECT_EQ(proxy.relayed.load(), c.published);
    RTMP_Shutdown(r);
    RTMP_DeleteConnection(r);
}

INSTANTIATE_TEST_SUITE_P(Answers, RtmpSocksTest,
                         ::testing::Values(SocksCase{"granted", 0x5A, true}, SocksCase{"rejected", 0x5B, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// An HTTP tunnel endpoint on loopback for one client: each session it opens is a TCP
// connection to the RTMP server; "send" bodies go to it, and every reply carries the polling
// byte and what the server has sent meanwhile.
class RtmptGateway : public OneClientTcpPeer {
public:
    // serverPort_ is set before start(), whose thread uses it when the client sends "open".
    explicit RtmptGateway(uint16_t serverPort) : serverPort_(serverPort) { start(); }
    ~RtmptGateway() override { stop(); }
    std::atomic<int> opens{0}, sends{0}, idles{0}, closes{0};

private:
    // One request: command and body; false when the client went away.
    bool readRequest(int fd, std::string& in, std::string* command, std::string* body) {
        // `in` lives across calls: a read may bring half a request or the beginning of the next
        // one, so both loops add to it until the header and then the whole body are there.
        size_t end;
        while ((end = in.find("\r\n\r\n")) == std::string::npos)
            if (!more(fd, in)) return false;
        const std::string head = in.substr(0, end);
        size_t length = 0;
        // Each `at` points to the line break before a header line, so the line starts at at + 2
        // and the value 15 characters later, at at + 17; strtoul skips the blank. Without such a
        // header the length stays 0.
        for (size_t at = head.find("\r\n"); at != std::string::npos; at = head.find("\r\n", at + 2))
            if (strncasecmp(head.c_str() + at + 2, "content-length:", 15) == 0)
                length = strtoul(head.c_str() + at + 17, nullptr, 10);
        while (in.size() < end + 4 + length)
            if (!more(fd, in)) return false;
        // The command is the first part of the path: in "POST /send/session1/3 HTTP/1.1" it is
        // what stands between the first slash and the next slash or blank, "send".
        const size_t slash = head.find('/');
        *command = head.substr(slash + 1, head.find_first_of("/ ", slash + 1) - slash - 1);
        *body = in.substr(end + 4, length);
        // Removes just this request; bytes of a following one stay for the next call.
        in.erase(0, end + 4 + length);
        return true;
    }
    // Blocks until at least one byte has been added, the client has gone or the peer is being
    // stopped. The 50 ms steps let it see running_ change.
    bool more(int fd, std::string& in) {
        char buf[16384];
        while (running_) {
            pollfd pfd{fd, POLLIN, 0};
            if (poll(&pfd, 1, 50) != 1) continue;
            ssize_t n = recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return false;
            in.append(buf, size_t(n));
            return true;
        }
        return false;
    }
    void reply(int fd, const std::string& body) {
        // The connection stays open between requests, so Content-Length is what tells the client
        // where this body ends. It must count the polling byte too.
        const std::string head =
            "HTTP/1.1 200 OK\r\nContent-Type: application/x-fcs\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\nConnection: Keep-Alive\r\n\r\n";
        send(fd, head.data(), head.size(), MSG_NOSIGNAL);
        send(fd, body.data(), body.size(), MSG_NOSIGNAL);
    }
    // What the server sent, waiting up to waitMs for the first byte.
    std::string drain(int waitMs) {
        // The polling byte is always there, so a size of 1 means that nothing has come from the
        // server yet. The first wait may then take waitMs, and once data has arrived the timeout
        // is 0 and only what is already waiting is added. If the server has closed, the reply is
        // whatever was gathered until then.
        std::string out(1, '\x01');
        char buf[16384];
        pollfd pfd{server_, POLLIN, 0};
        while (server_ >= 0 && poll(&pfd, 1, out.size() == 1 ? waitMs : 0) == 1) {
            ssize_t n = recv(server_, buf, sizeof buf, 0);
            if (n <= 0) break;
            out.append(buf, size_t(n));
        }
        return out;
    }
    void serve(int client) override {
        // One client and one server connection at a time, all on this thread. The server's data is
        // fetched only while answering a request, so it reaches the client no faster than the
        // client sends or polls.
        std::string in, command, body;
        while (readRequest(client, in, &command, &body)) {
            if (command == "open") {
                opens++;
                server_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
                sockaddr_in a{};
                a.sin_family = AF_INET;
                a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                a.sin_port = htons(serverPort_);
                if (connect(server_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
                    // No server behind the tunnel: the client's open fails with its connection.
                    close(server_);
                    // Reset so that the cleanup after the loop doesn't close the same descriptor a
                    // second time.
                    server_ = -1;
                    break;
                }
                // The line break ends the session id; the client keeps it with a slash in front,
                // "/session1", ready to be put into the paths of later requests.
                reply(client, "session1\n");
            } else if (command == "send") {
                sends++;
                send(server_, body.data(), body.size(), MSG_NOSIGNAL);
                // A short wait gives the server time to answer what was just sent, so the answer
                // can travel in the same reply. An "idle" request waits longer, as it has nothing
                // else to deliver.
                reply(client, drain(20));
            } else if (command == "idle") {
                idles++;
                reply(client, drain(100));
            } else if (command == "close") {
                // The loop goes on after the reply; the server's connection is closed once the
                // client has gone.
                closes++;
                reply(client, std::string(1, '\0'));
            }
        }
        if (server_ >= 0) close(server_);
    }
    uint16_t serverPort_;
    int server_ = -1;
};

class RtmptTest : public LivePeerTest {};

TEST_F(RtmptTest, PublishesInsideTheHttpTunnel) {
    ASSERT_TRUE(startNginx());
    RtmptGateway gateway(nginx_.port());
    RtmpConnection* r = RTMP_NewConnection();
    RTMP_InitConnection(r);
    // The port is the gateway's, not nginx's, so the stream can reach nginx only through the
    // tunnel.
    const std::string url = "rtmpt://127.0.0.1:" + std::to_string(gateway.port) + "/zazuveru/tunnelled";
    ASSERT_EQ(RTMP_SetupFromUrl(r, url.c_str()), 1);
    RTMP_SetPublishing(r);
    ASSERT_EQ(RTMP_Open(r), 1);
    EXPECT_EQ(r->clientId, "/session1");
    EXPECT_EQ(RTMP_WaitPlaying(r, 0), 1);
    RTMP_Shutdown(r);
    RTMP_DeleteConnection(r);
    // The count is raised on the gateway's thread, so it is waited for rather than compared at
    // once.
    EXPECT_TRUE(runUntil([&] { return gateway.closes == 1; }, 5));
    EXPECT_EQ(gateway.opens, 1);
    EXPECT_GT(gateway.sends, 2);  // handshake, connect, publish commands
}

// A media server on loopback: answers subscriptions and delay probes the way the engine
// expects, forwards what ffmpeg sends (media and sender reports) to the subscriber under the
// publisher's SSRCs, keeps what it forwarded and sends it again when the subscriber asks for it
// with a generic NACK. It can leave out one packet of each medium the first time, as a lossy
// network would.
class LoopbackMediaServer {
public:
    // The values index the arrays of two below: ports, SSRCs, histories and counters.
    enum Medium { kVideo = 0, kAudio = 1 };
    // dropIndex: the n-th packet (from 1) of a medium is not forwarded the first time; 0 keeps all.
    explicit LoopbackMediaServer(uint32_t answerName, int dropVideo = 0, int dropAudio = 0)
        : answerName_(answerName),
          drop_{dropVideo, dropAudio} {
        // All five sockets are bound before the thread starts, so their ports are known and
        // unchanging once the constructor returns.
        signal_ = BindLoopback(SOCK_DGRAM, &port);
        for (int m = 0; m < 2; ++m) {
            ingest_[m] = BindLoopback(SOCK_DGRAM, &ingestPort[m]);
            ingestRtcp_[m] = BindLoopback(SOCK_DGRAM, &ingestRtcpPort[m]);
        }
        thread_ = std::thread([this] { run(); });
    }
    ~LoopbackMediaServer() {
        // The thread polls these sockets, so it has to be joined before they are closed.
        running_ = false;
        thread_.join();
        close(signal_);
        for (int m = 0; m < 2; ++m) {
            close(ingest_[m]);
            close(ingestRtcp_[m]);
        }
    }
    // Where ffmpeg sends a medium: RTP, with its sender reports on a port of their own.
    std::string ingestUrl(Medium m) const {
        // Separate ports let run() tell sender reports from media by the socket they arrive on.
        return "rtp://127.0.0.1:" + std::to_string(ingestPort[m]) + "?rtcpport=" + std::to_string(ingestRtcpPort[m]);
    }
    uint16_t port = 0, ingestPort[2] = {0, 0}, ingestRtcpPort[2] = {0, 0};
    std::atomic<int> subscriptions{0}, probes{0};
    std::atomic<int> senderReports[2] = {0, 0}, retransmitted[2] = {0, 0};

private:
    // Far fewer than the 65536 sequence numbers of RTP, so with consecutive numbering a number
    // names at most one packet in the history.
    static constexpr size_t kHistory = 2048;
    // Media, reports and answers all leave through the signalling socket, so they come from the
    // address the subscriber is talking to. client_ is set and used on the server's thread alone
    // and needs no lock.
    void toClient(const uint8_t* p, size_t n) { sendto(signal_, p, n, 0, reinterpret_cast<sockaddr*>(&client_), sizeof client_); }
    void reply(uint8_t subtype, uint32_t name, const uint8_t* data, size_t n) {
        auto p = RtcpBuildApp(subtype, 1, name, data, n);
        toClient(p.data(), p.size());
    }
    static void putSsrc(uint8_t* p, uint32_t ssrc) {
        p[0] = uint8_t(ssrc >> 24);
        p[1] = uint8_t(ssrc >> 16);
        p[2] = uint8_t(ssrc >> 8);
        p[3] = uint8_t(ssrc);
    }
    // Takes the two kinds of packet a subscriber sends: APP packets, which subscribe or probe, and
    // compound feedback with requests for lost packets. Any APP with at least 8 bytes of data also
    // makes its sender the receiver of everything forwarded.
    void fromClient(const uint8_t* buf, size_t n, const sockaddr_in& from) {
        RtcpApp app;
        if (RtcpParseApp(buf, n, &app) && app.dataLength >= 8) {
            client_ = from;
            haveClient_ = true;
            uint32_t remote =
                uint32_t(app.data[0]) << 24 | uint32_t(app.data[1]) << 16 | uint32_t(app.data[2]) << 8 | app.data[3];
            if (app.subtype == 2) {
                // The first four data bytes are the SSRC the subscriber expects; a non-zero name
                // asks for video, zero for audio. Media is rewritten to this SSRC when forwarded.
                ssrc_[app.name ? kVideo : kAudio] = remote;
                subscriptions++;
                // The outcome travels in the name field: 0 accepts the subscription, while the
                // test that passes 1 sees it fail.
                reply(3, answerName_, nullptr, 0);
            } else if (app.subtype == 6) {
                probes++;
                // Sends the probe's first four bytes back unchanged, which lets the engine match
                // the echo to its probe and measure the delay.
                reply(7, 0, app.data, 4);
            }
            return;
        }
        std::vector<RtcpPacketView> packets;
        if (!RtcpSplit(buf, n, &packets)) return;
        for (const auto& p : packets) {
            // In transport feedback the count field holds the format, and 1 is the generic NACK.
            // Twelve bytes cover the header and both SSRCs, so reading the media SSRC at offset 8
            // stays inside the packet.
            if (p.type != kRtcpRtpfb || p.count != 1 || p.length < 12) continue;
            const uint32_t media = uint32_t(p.data[8]) << 24 | uint32_t(p.data[9]) << 16 | uint32_t(p.data[10]) << 8 | p.data[11];
            for (int m = 0; m < 2; ++m) {
                if (media != ssrc_[m]) continue;
                // One NACK can name several packets. Each is looked up by the sequence number in
                // bytes 2 and 3 of the kept packets (0x12 0x34 is 4660); a number no longer in the
                // history is passed over.
                for (uint16_t seq : RtcpParseNack(p))
                    for (const auto& sent : history_[m])
                        if ((uint16_t(sent[2] << 8 | sent[3])) == seq) {
                            toClient(sent.data(), sent.size());
                            retransmitted[m]++;
                        }
            }
        }
    }
    void forwardMedia(int m, uint8_t* buf, size_t n) {
        // Rewritten before it is stored, so a retransmission is byte for byte what the first
        // sending was or would have been.
        putSsrc(buf + 8, ssrc_[m]);
        history_[m].emplace_back(buf, buf + n);
        if (history_[m].size() > kHistory) history_[m].pop_front();
        // The counter is raised first, so numbering starts at 1: a drop of 40 withholds the 40th
        // packet and no other, and 0 never matches.
        if (++forwarded_[m] == drop_[m]) return;  // lost on the way; the history still has it
        toClient(buf, n);
    }
    void run() {
        uint8_t buf[65536];
        while (running_) {
            // The order matters to the indexes below: 0 is signalling, 1 + m the media and 3 + m
            // the reports of medium m.
            pollfd fds[5] = {{signal_, POLLIN, 0},
                             {ingest_[0], POLLIN, 0},
                             {ingest_[1], POLLIN, 0},
                             {ingestRtcp_[0], POLLIN, 0},
                             {ingestRtcp_[1], POLLIN, 0}};
            if (poll(fds, 5, 50) <= 0) continue;
            if (fds[0].revents & POLLIN) {
                sockaddr_in from{};
                socklen_t len = sizeof from;
                ssize_t n = recvfrom(signal_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len);
                if (n > 0) fromClient(buf, size_t(n), from);
            }
            for (int m = 0; m < 2; ++m) {
                if (fds[1 + m].revents & POLLIN) {
                    ssize_t n = recv(ingest_[m], buf, sizeof buf, 0);
                    // Twelve bytes are the fixed RTP header, which the rewriting needs. Before a
                    // subscriber is known a packet is read and discarded, and it doesn't count
                    // towards the one to drop.
                    if (n >= 12 && haveClient_) forwardMedia(m, buf, size_t(n));
                }
                if (fds[3 + m].revents & POLLIN) {
                    ssize_t n = recv(ingestRtcp_[m], buf, sizeof buf, 0);
                    // A sender report has 8 bytes of header and SSRC and 20 of sender information,
                    // 28 in all. Its SSRC stands at offset 4, not 8 as in RTP, and must be changed
                    // in the same way, or the subscriber couldn't relate the report to the media.
                    if (n >= 28 && buf[1] == kRtcpSr && haveClient_) {
                        putSsrc(buf + 4, ssrc_[m]);
                        toClient(buf, size_t(n));
                        senderReports[m]++;
                    }
                }
            }
        }
    }
    uint32_t answerName_;
    int drop_[2];
    int forwarded_[2] = {0, 0};
    int signal_ = -1, ingest_[2] = {-1, -1}, ingestRtcp_[2] = {-1, -1};
    std::atomic<bool> running_{true};
    sockaddr_in client_{};
    std::atomic<bool> haveClient_{false};
    // Zero until a subscription for the medium has arrived.
    uint32_t ssrc_[2] = {0, 0};
    std::deque<std::vector<uint8_t>> history_[2];
    std::thread thread_;
};

class RtpPathTest : public LivePeerTest {
protected:
    // Two seconds of test pattern; ffprobe's frame count and size of it.
    void SetUp() override {
        LivePeerTest::SetUp();
        // Encoded once to a file, so that ffprobe can count the frames; the feeder then copies
        // them without encoding again, and the count still holds.
        h264_ = tempDir() + "/source.h264";
        int code = -1;
        RunAndCapture({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=2", "-c:v",
                       "libx264", "-preset", "ultrafast", "-tune", "zerolatency", "-g", "25", "-pix_fmt", "yuv420p", h264_},
                      &code);
        ASSERT_EQ(code, 0);
        ASSERT_TRUE(probeVideo(h264_, &frames_, &width_, &height_));
    }
    // ffmpeg sends the video and a Speex tone, both in real time, to the server's ingest ports.
    bool startFeeder(ChildProcess& feeder, const LoopbackMediaServer& server) {
        // Two RTP outputs from one process, so picture and tone start together and their sender
        // reports share a clock. Payload type 127 carries the video and 84 the Speex audio.
        return feeder.start({"ffmpeg",
                             "-v",
                             "error",
                             "-re",
                             "-i",
                             h264_,
                             "-re",
                             "-f",
                             "lavfi",
                             "-i",
                             "sine=frequency=440:sample_rate=16000:duration=2",
                             "-map",
                             "0:v",
                             "-c:v",
                             "copy",
                             "-f",
                             "rtp",
                             "-payload_type",
                             "127",
                             server.ingestUrl(LoopbackMediaServer::kVideo),
                             "-map",
                             "1:a",
                             "-c:a",
                             "libspeex",
                             "-ar",
                             "16000",
                             "-ac",
                             "1",
                             "-f",
                             "rtp",
                             "-payload_type",
                             "84",
                             server.ingestUrl(LoopbackMediaServer::kAudio)});
    }
    int32_t play(void* engine, const LoopbackMediaServer& server) {
        const std::string url = "rtp://127.0.0.1:" + std::to_string(server.port);
        return RTCEngine_PlayAV(engine, url.c_str(), 3, 7, "127.0.0.1", 9000);
    }

    std::string h264_;
    int frames_ = 0, width_ = 0, height_ = 0;
};

TEST_F(RtpPathTest, SubscribesAndDecodesWhatFfmpegSends) {
    LoopbackMediaServer server(0);
    Messages messages;
    void* engine = RTCEngine_Create();
    RTCEngine_SetMessageCallback(engine, Messages::callback, &messages);
    RTCEngine_SetUserId(engine, 42);
    RTCEngine_SetAVBufferTime(engine, 300);
    const int32_t id = play(engine, server);
    // Plays over RTP are numbered from 1 here, while the RTMP tests expect ids of 719 and up.
    EXPECT_EQ(id, 1);
    // Both media must be subscribed before ffmpeg starts: the server discards what arrives without
    // a subscriber and knows the SSRCs only from the subscriptions. Otherwise the exact frame
    // count below would fail.
    ASSERT_TRUE(runUntil([&] { return messages.count(100, id) > 0 && server.subscriptions == 2; }, 10));

    ChildProcess feeder;
    ASSERT_TRUE(startFeeder(feeder, server));
    EXPECT_TRUE(runUntil([&] { return media(engine, id).videoFramesDecoded >= uint64_t(frames_); }, 20));
    runUntil([&] { return feeder.exited(); }, 10);
    const RTCEngineMediaStatistics s = media(engine, id);
    EXPECT_EQ(s.videoFramesDecoded, uint64_t(frames_));
    EXPECT_EQ(s.videoWidth, width_);
    EXPECT_EQ(s.videoHeight, height_);
    EXPECT_GT(s.audioSamplesDecoded, 0u);
    EXPECT_EQ(s.audioRate, 16000);
    EXPECT_EQ(messages.count(200, id), 1);
    EXPECT_GT(messages.count(0, id), 0);  // delay echoes were measured

    RTCStreamInfo info;
    memset(&info, 0, sizeof info);
    RTCEngine_GetStreamInfo(engine, id, &info);
    // 2 is the status after a successful subscription; the failing test below reads 1.
    EXPECT_EQ(info.connectStatus, 2u);
    RTCEngine_Destroy(engine);
}

// Buffered mode: one packet of each medium is lost on the way and asked for again in time, so
// every frame still decodes and no audio is concealed; the frames are timed by the audio clock
// that the sender reports relate them to.
TEST_F(RtpPathTest, RecoversLostPacketsAndHoldsVideoAgainstAudio) {
    LoopbackMediaServer server(0, /*dropVideo=*/40, /*dropAudio=*/30);
    Messages messages;
    void* engine = RTCEngine_Create();
    RTCEngine_SetMessageCallback(engine, Messages::callback, &messages);
    RTCEngine_SetUserId(engine, 42);
    // A second of buffer leaves time to notice the gap, ask for the packet and receive it again
    // before its frame is due.
    RTCEngine_SetAVBufferTime(engine, 1000);
    const int32_t id = play(engine, server);
    ASSERT_TRUE(runUntil([&] { return messages.count(100, id) > 0 && server.subscriptions == 2; }, 10));

    ChildProcess feeder;
    ASSERT_TRUE(startFeeder(feeder, server));
    // While it plays, the held video and audio show in the stream's buffer lengths.
    RTCStreamInfo info;
    memset(&info, 0, sizeof info);
    // Both media have to hold at least half of the 1000 ms at the same moment; the last `info`
    // polled is then checked for the buffer time.
    EXPECT_TRUE(runUntil(
        [&] {
            RTCEngine_GetStreamInfo(engine, id, &info);
            return info.videoBufferLength >= 500 && info.audioBufferLength >= 500;
        },
        10));
    EXPECT_EQ(info.bufferTimeMax, 1000u);
    EXPECT_TRUE(runUntil(
        [&] {
            const RTCEngineMediaStatistics s = media(engine, id);
            // A frame that is ready ends up either rendered or dropped as late. Waiting for the
            // sum ends even on a slow machine, where waiting for rendered frames alone might not.
            return s.videoFramesRendered + s.videoFramesDroppedLate >= uint64_t(frames_);
        },
        20));
    runUntil([&] { return feeder.exited(); }, 10);
    const RTCEngineMediaStatistics s = media(engine, id);
    // At least one, since the engine may ask again before the first retransmission arrives. The
    // recovered count below must still be exactly 1, so a duplicate isn't counted twice.
    EXPECT_GE(server.retransmitted[LoopbackMediaServer::kVideo], 1);
    EXPECT_GE(server.retransmitted[LoopbackMediaServer::kAudio], 1);
    EXPECT_EQ(s.videoPacketsRecovered, 1u);
    EXPECT_EQ(s.videoPacketsLost, 0u);
    EXPECT_EQ(s.videoFramesDecoded, uint64_t(frames_));
    EXPECT_EQ(s.audioPacketsLost, 0u);
    EXPECT_GT(server.senderReports[LoopbackMediaServer::kVideo], 0);
    EXPECT_GT(server.senderReports[LoopbackMediaServer::kAudio], 0);
    // Rendering against the audio clock needs sender reports of both media, as each relates its
    // medium's RTP timestamps to a common time.
    EXPECT_GT(s.videoFramesRenderedAgainstAudio, 0u);
    EXPECT_EQ(messages.count(200, id), 1);  // held video and audio passed two thirds of the buffer time
    RTCEngine_Destroy(engine);
}

class RtpSubscriptionTest : public LivePeerTest {};

TEST_F(RtpSubscriptionTest, FailedSubscriptionReportsOnlyFailure) {
    // A non-zero answer name makes the server answer each subscription as failed.
    LoopbackMediaServer server(1);
    Messages messages;
    void* engine = RTCEngine_Create();
    RTCEngine_SetMessageCallback(engine, Messages::callback, &messages);
    const std::string url = "rtp://127.0.0.1:" + std::to_string(server.port);
    const int32_t id = RTCEngine_PlayAV(engine, url.c_str(), 3, 7, "127.0.0.1", 9000);
    // Waits for two failures, as many as the subscriptions the other RTP tests see for one play,
    // before checking that no success was reported for the stream.
    EXPECT_TRUE(runUntil([&] { return messages.count(101, id) >= 2; }, 10));
    EXPECT_EQ(messages.count(100, id), 0);
    RTCStreamInfo info;
    memset(&info, 0, sizeof info);
    RTCEngine_GetStreamInfo(engine, id, &info);
    EXPECT_EQ(info.connectStatus, 1u);
    RTCEngine_Destroy(engine);
}

}  // namespace
