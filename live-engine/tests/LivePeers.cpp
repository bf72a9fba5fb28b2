/*
 * Drives the ffmpeg and ffprobe command-line tools and turns their printed key=value text into
 * numbers the tests can compare. One temporary folder, made on first use and remembered in dir_,
 * holds the nginx files and the generated clips. Failure is reported through false or an empty
 * string, so a test has to check each result before using the outputs. TearDown stops the server
 * first and then removes the folder.
 */
#include "live-engine/tests/LivePeers.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "live-engine/network/librtmp/rtmp.h"

std::string LivePeerTest::tempDir() {
    if (dir_.empty()) {
        // mkdtemp overwrites the six X characters in place, so the template must be a writable
        // array and not a string literal.
        char templ[] = "/tmp/live-engine-test-XXXXXX";
        dir_ = mkdtemp(templ);
    }
    return dir_;
}

bool LivePeerTest::startNginx() {
    if (!nginx_.start(tempDir() + "/nginx")) return false;
    // A started server may not be listening yet, so success means that it accepts connections
    // within the limit.
    return runUntil([this] { return nginx_.accepting(); }, 10);
}

std::string LivePeerTest::makeTestFile(const std::string& name, const std::string& audioCodec, double seconds) {
    const std::string path = tempDir() + "/" + name;
    const std::string t = std::to_string(seconds);
    std::vector<std::string> argv = {
        "ffmpeg",
        "-v",
        "error",
        "-y",
        "-f",
        "lavfi",
        "-i",
        "testsrc=size=320x240:rate=25:duration=" + t,
        "-f",
        "lavfi",
        "-i",
        "sine=frequency=440:sample_rate=" + std::string(audioCodec == "libspeex" ? "16000" : "44100") + ":duration=" + t,
        "-c:v",
        "libx264",
        "-preset",
        "ultrafast",
        "-tune",
        "zerolatency",
        "-g",
        "25",
        "-pix_fmt",
        "yuv420p",
        "-c:a",
        audioCodec};
    // Speex in FLV is 16 kHz mono, which is why the sine source above is also generated at 16000
    // for it.
    if (audioCodec == "libspeex") argv.insert(argv.end(), {"-ar", "16000", "-ac", "1"});
    else argv.insert(argv.end(), {"-ac", "2"});
    // ffmpeg applies options to the next file named, so the output path has to come last.
    argv.insert(argv.end(), {"-f", "flv", path});
    int code = -1;
    RunAndCapture(argv, &code);
    return code == 0 ? path : "";
}

bool LivePeerTest::probeVideo(const std::string& path, int* frames, int* width, int* height) {
    std::string out = RunAndCapture({"ffprobe", "-v", "error", "-select_streams", "v:0", "-count_frames", "-show_entries",
                                     "stream=nb_read_frames,width,height", "-of", "default=nw=1", path});
    std::istringstream in(out);
    std::string line;
    *frames = *width = *height = 0;
    while (std::getline(in, line)) {
        // rfind with position 0 is a prefix test, and the offset is the prefix length: "width=320"
        // is read from index 6 and gives 320.
        if (line.rfind("width=", 0) == 0) *width = atoi(line.c_str() + 6);
        if (line.rfind("height=", 0) == 0) *height = atoi(line.c_str() + 7);
        if (line.rfind("nb_read_frames=", 0) == 0) *frames = atoi(line.c_str() + 15);
    }
    return *frames > 0;
}

std::string LivePeerTest::probeAudioCodec(const std::string& path, int* rate) {
    std::string out = RunAndCapture({"ffprobe", "-v", "error", "-select_streams", "a:0", "-show_entries",
                                     "stream=codec_name,sample_rate", "-of", "default=nw=1", path});
    std::istringstream in(out);
    std::string line, codec;
    while (std::getline(in, line)) {
        if (line.rfind("codec_name=", 0) == 0) codec = line.substr(11);
        // rate is written only when ffprobe prints the line; otherwise the caller's earlier value
        // stays.
        if (line.rfind("sample_rate=", 0) == 0) *rate = atoi(line.c_str() + 12);
    }
    return codec;
}

bool LivePeerTest::probeAudioSamples(const std::string& path, uint64_t* samples, int* rate) {
    std::string out = RunAndCapture(
        {"ffprobe", "-v", "error", "-select_streams", "a:0", "-show_entries", "frame=nb_samples", "-of", "csv=p=0", path});
    std::istringstream in(out);
    std::string line;
    *samples = 0;
    while (std::getline(in, line)) *samples += uint64_t(atol(line.c_str()));
    *rate = 0;
    probeAudioCodec(path, rate);
    return *samples > 0 && *rate > 0;
}

void LivePeerTest::TearDown() {
    nginx_.stop();
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
    PlatformTest::TearDown();
}
