// Live engine benchmarks, printed as figures and ratios:
//  - AMF0 decoding of a typical command message (messages per second);
//  - play-and-decode: the engine and `ffmpeg -i rtmp://… -f null -` subscribed to the same
//    stream on a local nginx-rtmp, frames per second of each and their ratio.
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "live-engine/RTCEngine.h"
#include "live-engine/RTCEngineCore.h"
#include "live-engine/network/librtmp/amf.h"
#include "live-engine/testing/LivePeerProcesses.h"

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
    *p++ = 0; *p++ = 0; *p++ = AMF_OBJECT_END;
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

void benchPlay() {
    char templ[] = "/tmp/bench-live-XXXXXX";
    const std::string dir = mkdtemp(templ);
    NginxRtmpServer nginx;
    nginx.start(dir + "/nginx");
    for (int i = 0; i < 500 && !nginx.accepting(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::string file = dir + "/source.flv";
    RunAndCapture({"ffmpeg", "-y", "-f", "lavfi", "-i", "testsrc=size=640x360:rate=25:duration=8", "-c:v", "libx264",
                   "-preset", "ultrafast", "-tune", "zerolatency", "-g", "50", "-pix_fmt", "yuv420p", "-f", "flv", file});
    const std::string url = nginx.url("bench");

    void* engine = RTCEngine_Create();
    RTCEngine_SetAVBufferTime(engine, 300);
    const int32_t id = RTCEngine_PlayAV(engine, url.c_str(), 3, 0, "", 0);
    const std::string ffLog = dir + "/ffmpeg-null.log";
    ChildProcess reference;
    reference.start({"ffmpeg", "-rw_timeout", "2000000", "-i", url, "-f", "null", "-"}, ffLog);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // both subscribers connect
    const Clock::time_point published = Clock::now();
    ChildProcess publisher;
    publisher.start({"ffmpeg", "-i", file, "-c", "copy", "-f", "flv", url});
    RTCEngineMediaStatistics st;
    Clock::time_point last{};
    uint64_t lastCount = 0;
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (Clock::now() < deadline) {
        static_cast<RTCEngine*>(engine)->mediaStatistics(id, &st);
        if (st.videoFramesDecoded > lastCount) {
            lastCount = st.videoFramesDecoded;
            last = Clock::now();
        }
        if (lastCount >= 200) break;
        if (Clock::now() - last > std::chrono::seconds(3) && lastCount > 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    publisher.wait();
    // The reference ends 2 s after its last data (its read time-out); both are timed from the
    // start of the publish.
    const int refExit = reference.wait();
    const double refSeconds = std::chrono::duration<double>(Clock::now() - published).count() - 2.0;
    RTCEngine_Destroy(engine);
    nginx.stop();
    const double engineSeconds = std::chrono::duration<double>(last - published).count();
    const double engineFps = engineSeconds > 0 ? double(lastCount) / engineSeconds : 0;
    // ffmpeg's own count: the last "frame=" of its report.
    std::ifstream in(ffLog);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    double refFrames = 0;
    size_t f = text.rfind("frame=");
    if (f != std::string::npos) refFrames = atof(text.c_str() + f + 6);
    const double refFps = refSeconds > 0 ? refFrames / refSeconds : 0;
    printf("play_decode: engine %llu frames of 640x360 at %.1f fps\n", (unsigned long long)lastCount, engineFps);
    printf("play_decode: ffmpeg -f null %.0f frames at %.1f fps (exit %d)\n", refFrames, refFps, refExit);
    if (refFps > 0) printf("play_decode: ratio engine / ffmpeg = %.2f\n", engineFps / refFps);
    std::filesystem::remove_all(dir);
}
}  // namespace

int main() {
    signal(SIGPIPE, SIG_IGN);
    setvbuf(stdout, nullptr, _IOLBF, 0);
    benchAmf();
    benchPlay();
    return 0;
}
