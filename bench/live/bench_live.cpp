// Live engine benchmarks, printed as figures and ratios:
//  - AMF0 decoding of a typical command message (messages per second);
//  - offline decode of one FLV file: CPU time per frame of the engine's decoder next to ffmpeg's
//    decoding of the same frames on one thread;
//  - live play at the publisher's real pace: the engine and an ffmpeg subscriber on the same
//    stream of a local nginx-rtmp, time to the first frame and frames lost.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/common/CommandLine.h"
#include "bench/common/Report.h"
#include "live-engine/RTCEngine.h"
#include "live-engine/RTCEngineCore.h"
#include "live-engine/media/H264Decoder.h"
#include "live-engine/network/librtmp/amf.h"
#include "live-engine/testing/LivePeerProcesses.h"
#include "live-engine/testing/ScriptedPeers.h"

namespace {
using Clock = std::chrono::steady_clock;

void benchAmf() {
    std::vector<uint8_t> buf(2048);
    uint8_t* p = buf.data();
    uint8_t* end = buf.data() + buf.size();
    p = AMF_PutString(p, end, "connect");
    p = AMF_PutNumber(p, end, 1);
    *p++ = AMF_OBJECT;
    p = AMF_PutNamedString(p, end, "app", "zazuveru");
    p = AMF_PutNamedString(p, end, "tcUrl", "rtmp://127.0.0.1:1935/zazuveru");
    p = AMF_PutNamedBoolean(p, end, "fpad", false);
    p = AMF_PutNamedNumber(p, end, "capabilities", 15);
    p = AMF_PutNamedNumber(p, end, "audioCodecs", 3191);
    p = AMF_PutNamedNumber(p, end, "videoCodecs", 252);
    p = AMF_PutNamedNumber(p, end, "videoFunction", 1);
    *p++ = 0;
    *p++ = 0;
    *p++ = AMF_OBJECT_END;
    const int size = int(p - buf.data());
    const int rounds = 200000;
    auto t0 = Clock::now();
    size_t props = 0;
    for (int i = 0; i < rounds; ++i) {
        AmfObject obj;
        AMF_DecodeObject(&obj, buf.data(), size, false);
        props += size_t(obj.count());
    }
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    printf("amf0_decode: %d-byte connect command, %.0f messages/s, %.1f MB/s (%zu values)\n", size, rounds / s,
           rounds * double(size) / s / 1e6, props);
    printf("amf0_decode: no third-party AMF0 decoder is linked for comparison\n");
}

double cpuNow() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}
double since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// The H.264 access units of an FLV file in Annex-B form, as the engine's decoder takes them: the
// parameter sets of the sequence header go in front of each key frame.
std::vector<std::vector<uint8_t>> accessUnits(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    static const uint8_t kStart[4] = {0, 0, 0, 1};
    std::vector<std::vector<uint8_t>> units;
    std::vector<uint8_t> parameterSets;
    size_t lengthSize = 4;
    for (size_t pos = 13; pos + 11 <= b.size();) {
        const uint8_t type = b[pos];
        const size_t size = size_t(b[pos + 1]) << 16 | size_t(b[pos + 2]) << 8 | b[pos + 3];
        const size_t body = pos + 11;
        pos = body + size + 4;
        if (pos > b.size()) break;
        if (type != 9 || size < 5 || (b[body] & 0x0F) != 7) continue;
        const uint8_t* r = &b[body + 5];
        const size_t n = size - 5;
        if (b[body + 1] == 0) {  // decoder configuration record: SPS and PPS
            if (n < 7) continue;
            lengthSize = (r[4] & 3) + 1;
            parameterSets.clear();
            size_t at = 5;
            for (int list = 0; list < 2 && at < n; ++list) {
                int count = r[at++] & (list == 0 ? 0x1F : 0xFF);
                for (int i = 0; i < count && at + 2 <= n; ++i) {
                    size_t l = size_t(r[at]) << 8 | r[at + 1];
                    at += 2;
                    if (at + l > n) break;
                    parameterSets.insert(parameterSets.end(), kStart, kStart + 4);
                    parameterSets.insert(parameterSets.end(), r + at, r + at + l);
                    at += l;
                }
            }
            continue;
        }
        if (b[body + 1] != 1) continue;
        std::vector<uint8_t> unit;
        if ((b[body] >> 4) == 1) unit = parameterSets;
        for (size_t at = 0; at + lengthSize <= n;) {
            size_t l = 0;
            for (size_t i = 0; i < lengthSize; ++i) l = l << 8 | r[at + i];
            at += lengthSize;
            if (l == 0 || at + l > n) break;
            unit.insert(unit.end(), kStart, kStart + 4);
            unit.insert(unit.end(), r + at, r + at + l);
            at += l;
        }
        if (!unit.empty()) units.push_back(std::move(unit));
    }
    return units;
}

// The last "frame=" count of an ffmpeg log.
long ffmpegFrames(const std::string& log) {
    std::ifstream in(log);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t f = text.rfind("frame=");
    return f == std::string::npos ? -1 : std::atol(text.c_str() + f + 6);
}

// Offline decode of the same file, every frame, ten times, on one thread each: CPU time per frame of the
// engine's decoder next to `ffmpeg -threads 1 … -f null`. ffmpeg's figure is its run with
// decoding less the same run with the stream copied (start-up, demuxing and muxing), so both
// count the decoding alone.
void benchDecode(const std::string& file, const std::string& dir) {
    auto units = accessUnits(file);
    H264Decoder decoder;
    long pictures = 0;
    decoder.RegisterDecodeCompleteCallback([&](const I420Frame&) { ++pictures; });
    decoder.InitDecode();
    // The file ten times over on each side, so ffmpeg's start-up weighs little against its decoding.
    const int kPasses = 10;
    const double c0 = cpuNow();
    for (int pass = 0; pass < kPasses; ++pass)
        for (size_t i = 0; i < units.size(); ++i)
            decoder.Decode(units[i].data(), units[i].size(), uint32_t((pass * units.size() + i) * 40));
    const double ours = cpuNow() - c0;
    decoder.Release();

    const std::string decodeLog = dir + "/ffmpeg-decode.log", copyLog = dir + "/ffmpeg-copy.log";
    const std::string loops = std::to_string(kPasses - 1);
    auto decoded = bench::runTimed({"ffmpeg", "-nostdin", "-threads", "1", "-stream_loop", loops, "-i", file, "-map", "0:v:0",
                                    "-fps_mode", "passthrough", "-f", "null", "-"},
                                   decodeLog);
    auto copied = bench::runTimed(
        {"ffmpeg", "-nostdin", "-stream_loop", loops, "-i", file, "-map", "0:v:0", "-c", "copy", "-f", "null", "-"}, copyLog);
    const long theirFrames = ffmpegFrames(decodeLog);
    const double theirs = decoded.cpuSeconds - copied.cpuSeconds;
    const double oursPerFrame = pictures > 0 ? ours / double(pictures) : 0;
    const double theirsPerFrame = theirFrames > 0 && decoded.status == 0 ? theirs / double(theirFrames) : 0;
    printf("decode: %zu access units; engine %ld pictures, %.3f ms CPU per frame\n", units.size(), pictures, oursPerFrame * 1e3);
    printf("decode: ffmpeg -threads 1 %ld frames, %.3f ms CPU per frame (%.3f s run less %.3f s copy run, exit %d)\n",
           theirFrames, theirsPerFrame * 1e3, decoded.cpuSeconds, copied.cpuSeconds, decoded.status);
    bench::row("Live decode, " + std::to_string(pictures) + " frames 640x360",
               bench::figure(oursPerFrame * 1e3, "ms CPU/frame", 3),
               "ffmpeg " + bench::figure(theirsPerFrame * 1e3, "ms CPU/frame", 3),
               bench::ratio(oursPerFrame > 0 ? theirsPerFrame / oursPerFrame : 0), ">= 1.0x ffmpeg");
}

// A subscriber process whose standard output (raw pictures) this process reads.
struct PipedChild {
    pid_t pid = -1;
    int out = -1;
    bool start(std::vector<std::string> args) {
        int fds[2];
        if (pipe(fds) != 0) return false;
        pid = bench::spawn(std::move(args), [&](posix_spawn_file_actions_t* files) {
            posix_spawn_file_actions_adddup2(files, fds[1], 1);
            posix_spawn_file_actions_addclose(files, fds[0]);
        });
        close(fds[1]);
        out = fds[0];
        return pid > 0;
    }
    int wait() {
        int status = 0;
        if (pid > 0) waitpid(pid, &status, 0);
        if (out >= 0) close(out);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

// Live play: a publisher at the file's own pace (`-re`), the engine and an ffmpeg subscriber
// both playing the stream from before it starts. Each must receive every frame: time from the
// publish to the first decoded frame, and frames lost against the file's count.
void benchLivePlay(const std::string& file, long frames, const std::string& dir) {
    NginxRtmpServer nginx;
    nginx.start(dir + "/nginx");
    for (int i = 0; i < 500 && !nginx.accepting(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::string url = nginx.url("bench");
    void* engine = RTCEngine_Create();
    RTCEngine_SetAVBufferTime(engine, 300);
    const int32_t id = RTCEngine_PlayAV(engine, url.c_str(), 3, 0, "", 0);
    PipedChild reference;
    // ffmpeg as a low-latency player: no input buffering, no probing beyond the first packets.
    reference.start(
        {"ffmpeg",    "-nostdin",         "-v", "error",       "-fflags",  "nobuffer", "-flags", "low_delay", "-probesize",
         "32",        "-analyzeduration", "0",  "-rw_timeout", "5000000",  "-i",       url,      "-map",      "0:v:0",
         "-fps_mode", "passthrough",      "-f", "rawvideo",    "-pix_fmt", "yuv420p",  "-"});
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // both subscribers connect

    const auto published = Clock::now();
    std::atomic<double> theirFirst{-1};
    std::atomic<long> theirFrames{0};
    std::thread reader([&] {
        const size_t frameBytes = 640 * 360 * 3 / 2;
        std::vector<char> buf(1 << 16);
        size_t total = 0;
        for (ssize_t n; (n = read(reference.out, buf.data(), buf.size())) > 0;) {
            total += size_t(n);
            if (total >= frameBytes && theirFirst < 0) theirFirst = since(published);
            theirFrames = long(total / frameBytes);
        }
    });
    ChildProcess publisher;
    publisher.start({"ffmpeg", "-nostdin", "-re", "-i", file, "-c", "copy", "-f", "flv", url});
    RTCEngineMediaStatistics st;
    double ourFirst = -1;
    uint64_t ours = 0;
    long theirsSeen = 0;
    Clock::time_point last = Clock::now();
    // Until both have every frame, or neither got a new one for 3 s after the publisher ended.
    bool publishing = true;
    while (since(published) < 120) {
        static_cast<RTCEngine*>(engine)->mediaStatistics(id, &st);
        if (st.videoFramesDecoded > ours) {
            if (ours == 0) ourFirst = since(published);
            ours = st.videoFramesDecoded;
            last = Clock::now();
        }
        if (theirFrames > theirsSeen) theirsSeen = theirFrames, last = Clock::now();
        if (publishing && publisher.exited()) publishing = false, last = Clock::now();
        if ((ours >= uint64_t(frames) && theirsSeen >= frames) || (!publishing && since(last) > 3)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    publisher.wait();
    RTCEngine_Destroy(engine);
    nginx.stop();  // the reference sees the end of the stream
    const int refExit = reference.wait();
    reader.join();
    const long ourLost = frames - long(ours), theirLost = frames - theirFrames;
    printf("play: engine first frame after %.0f ms, %llu of %ld frames (%ld lost)\n", ourFirst * 1e3, (unsigned long long)ours,
           frames, ourLost);
    printf("play: ffmpeg first frame after %.0f ms, %ld of %ld frames (%ld lost, exit %d)\n", theirFirst * 1e3,
           theirFrames.load(), frames, theirLost, refExit);
    auto text = [](double first, long lost) {
        return (first >= 0 ? bench::figure(first * 1e3, "ms", 0) : std::string("no frame")) + " to first, " +
               std::to_string(lost) + " lost";
    };
    bench::row("Live play -re, first frame", text(ourFirst, ourLost), "ffmpeg " + text(theirFirst, theirLost),
               bench::ratio(ourFirst > 0 && theirFirst > 0 ? theirFirst / ourFirst : 0), "0 lost");
}

// How long the engine's destroy takes against each server that stalls (the kernel tests guard
// only against a hang; the figure shows a slow stop).
void benchStops() {
    for (const StallCase& c : kernelStalls()) {
        std::atomic<bool> stalled{false};
        ScriptedTcpPeer peer([&](ScriptedTcpPeer& p, int client) {
            c.script(p, client);
            stalled = true;
            p.holdUntilClosed(client);
        });
        void* engine = RTCEngine_Create();
        const std::string url = "rtmp://127.0.0.1:" + std::to_string(peer.port) + "/zazuveru/lesson";
        if (c.publish) RTCEngine_AttachAudio(engine, url.c_str(), 1);
        else RTCEngine_PlayAV(engine, url.c_str(), 3, 0, "", 0);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!stalled && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the client is blocked on the peer by now
        const auto start = std::chrono::steady_clock::now();
        RTCEngine_Destroy(engine);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        bench::row(std::string("Live stop, peer ") + c.what, stalled ? bench::figure(took * 1e3, "ms", 1) : "no stall", "-", "-",
                   "-");
    }
}

}  // namespace

int main() {
    signal(SIGPIPE, SIG_IGN);
    setvbuf(stdout, nullptr, _IOLBF, 0);
    benchAmf();
    benchStops();
    char templ[] = "/tmp/bench-live-XXXXXX";
    const std::string dir = mkdtemp(templ);
    // 20 s of 640x360 at 25 fps: 500 frames, a key frame every 2 s, no B-frames.
    const std::string file = dir + "/source.flv";
    auto made = bench::runTimed(
        {"ffmpeg", "-nostdin", "-y",      "-f",        "lavfi", "-i",          "testsrc=size=640x360:rate=25:duration=20",
         "-c:v",   "libx264",  "-preset", "ultrafast", "-tune", "zerolatency", "-g",
         "50",     "-pix_fmt", "yuv420p", "-f",        "flv",   file},
        dir + "/ffmpeg-make.log");
    if (made.status != 0) {
        std::fprintf(stderr, "live: ffmpeg could not make the source file\n");
        return 1;
    }
    benchDecode(file, dir);
    benchLivePlay(file, long(accessUnits(file).size()), dir);
    std::filesystem::remove_all(dir);
    return 0;
}
