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
        char templ[] = "/tmp/live-engine-test-XXXXXX";
        dir_ = mkdtemp(templ);
    }
    return dir_;
}

bool LivePeerTest::startNginx() {
    if (!nginx_.start(tempDir() + "/nginx")) return false;
    return runUntil([this] { return nginx_.accepting(); }, 10);
}

std::string LivePeerTest::makeTestFile(const std::string& name, const std::string& audioCodec, double seconds) {
    const std::string path = tempDir() + "/" + name;
    const std::string t = std::to_string(seconds);
    std::vector<std::string> argv = {"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=" + t,
                                     "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=" +
                                     std::string(audioCodec == "libspeex" ? "16000" : "44100") + ":duration=" + t,
                                     "-c:v", "libx264", "-preset", "ultrafast", "-tune", "zerolatency", "-g", "25", "-pix_fmt", "yuv420p",
                                     "-c:a", audioCodec};
    if (audioCodec == "libspeex") argv.insert(argv.end(), {"-ar", "16000", "-ac", "1"});
    else argv.insert(argv.end(), {"-ac", "2"});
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
        if (line.rfind("sample_rate=", 0) == 0) *rate = atoi(line.c_str() + 12);
    }
    return codec;
}

bool LivePeerTest::probeAudioSamples(const std::string& path, uint64_t* samples, int* rate) {
    std::string out = RunAndCapture({"ffprobe", "-v", "error", "-select_streams", "a:0", "-show_entries", "frame=nb_samples",
                                     "-of", "csv=p=0", path});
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

ScriptedTcpPeer::ScriptedTcpPeer(Session session) : session_(std::move(session)) {
    listen_ = BindLoopback(SOCK_STREAM, &port);
    listen(listen_, 8);
    thread_ = std::thread([this] {
        while (running_) {
            pollfd pfd{listen_, POLLIN, 0};
            if (poll(&pfd, 1, 20) != 1) continue;
            const int client = accept(listen_, nullptr, nullptr);
            if (client < 0) continue;
            {
                std::lock_guard<std::mutex> lock(clientMutex_);
                client_ = client;
            }
            sessions++;
            if (running_) session_(*this, client);
            {
                std::lock_guard<std::mutex> lock(clientMutex_);
                client_ = -1;
            }
            close(client);
        }
    });
}

ScriptedTcpPeer::~ScriptedTcpPeer() {
    running_ = false;
    {
        std::lock_guard<std::mutex> lock(clientMutex_);
        if (client_ >= 0) shutdown(client_, SHUT_RDWR);
    }
    thread_.join();
    close(listen_);
}

bool ScriptedTcpPeer::readFull(int client, uint8_t* p, size_t n) {
    while (n > 0 && running_) {
        pollfd pfd{client, POLLIN, 0};
        if (poll(&pfd, 1, 20) != 1) continue;
        const ssize_t k = recv(client, p, n, 0);
        if (k <= 0) return false;
        p += k;
        n -= size_t(k);
    }
    return n == 0;
}

void ScriptedTcpPeer::holdUntilClosed(int client) {
    uint8_t buf[4096];
    while (running_) {
        pollfd pfd{client, POLLIN, 0};
        if (poll(&pfd, 1, 20) == 1 && recv(client, buf, sizeof buf, 0) <= 0) return;
    }
}

RtmpServerSide::RtmpServerSide(ScriptedTcpPeer& peer, int client) : peer_(peer), client_(client) {
    connection_ = RTMP_NewConnection();
    RTMP_InitConnection(connection_);
    connection_->socket.socket = dup(client);
}

RtmpServerSide::~RtmpServerSide() { RTMP_DeleteConnection(connection_); }

bool RtmpServerSide::handshake() {
    std::vector<uint8_t> c0c1(1537), c2(1536);
    if (!peer_.readFull(client_, c0c1.data(), c0c1.size())) return false;
    std::vector<uint8_t> reply(1 + 1536 + 1536, 0);
    reply[0] = 3;
    std::copy(c0c1.begin() + 1, c0c1.end(), reply.begin() + 1 + 1536);  // S2 echoes C1
    return ::send(client_, reply.data(), reply.size(), MSG_NOSIGNAL) == ssize_t(reply.size()) &&
           peer_.readFull(client_, c2.data(), c2.size());
}

bool RtmpServerSide::readCommand(AmfObject* values) {
    for (;;) {
        RtmpPacket p;
        if (!RTMP_ReadPacket(connection_, &p)) return false;
        if (p.bytesRead != p.bodySize || !p.body) continue;
        const bool command = p.messageType == RTMP_PACKET_TYPE_INVOKE;
        if (command) {
            *values = AmfObject();
            AMF_DecodeObject(values, p.body, int(p.bodySize), false);
        }
        RTMPPacket_FreeBody(&p);
        if (command) return true;
    }
}

bool RtmpServerSide::readUntil(const std::string& name, AmfObject* values) {
    while (readCommand(values))
        if (AMF_PropertyAt(*values, "", 0).string == name) return true;
    return false;
}

bool RtmpServerSide::send(const std::vector<AmfProperty>& values, int chunkStream, int32_t messageStream) {
    uint8_t storage[kRtmpMaxHeaderSize + 8192];
    uint8_t* pos = storage + kRtmpMaxHeaderSize;
    for (const auto& v : values) {
        pos = AMFProp_Encode(v, pos, storage + sizeof storage);
        if (!pos) return false;
    }
    RtmpPacket p;
    p.chunkStreamId = chunkStream;
    p.headerType = 0;
    p.messageType = RTMP_PACKET_TYPE_INVOKE;
    p.messageStreamId = messageStream;
    p.body = storage + kRtmpMaxHeaderSize;
    p.bodySize = uint32_t(pos - p.body);
    return RTMP_SendPacket(connection_, &p, 0) == 1;
}

bool RtmpServerSide::acceptPlay() { return accept("play", "NetStream.Play.Start"); }

bool RtmpServerSide::acceptPublish() { return accept("publish", "NetStream.Publish.Start"); }

bool RtmpServerSide::accept(const char* command, const char* status) {
    AmfObject values;
    if (!readUntil("connect", &values)) return false;
    if (!send({AmfStringValue("_result"), AmfNumberValue(AMF_PropertyAt(values, "", 1).number), AmfNullValue(),
               AmfObjectValue({AmfStringValue("NetConnection.Connect.Success", "code")})}))
        return false;
    if (!readUntil("createStream", &values)) return false;
    if (!send({AmfStringValue("_result"), AmfNumberValue(AMF_PropertyAt(values, "", 1).number), AmfNullValue(), AmfNumberValue(1)}))
        return false;
    if (!readUntil(command, &values)) return false;
    return send({AmfStringValue("onStatus"), AmfNumberValue(0), AmfNullValue(),
                 AmfObjectValue({AmfStringValue("status", "level"), AmfStringValue(status, "code")})},
                5, 1);
}

AmfProperty AmfNumberValue(double v, const std::string& name) {
    AmfProperty p;
    p.name = name;
    p.type = AMF_NUMBER;
    p.number = v;
    return p;
}

AmfProperty AmfStringValue(const std::string& v, const std::string& name) {
    AmfProperty p;
    p.name = name;
    p.type = AMF_STRING;
    p.string = v;
    return p;
}

AmfProperty AmfNullValue() {
    AmfProperty p;
    p.type = AMF_NULL;
    return p;
}

AmfProperty AmfObjectValue(std::vector<AmfProperty> members, const std::string& name) {
    AmfProperty p;
    p.name = name;
    p.type = AMF_OBJECT;
    p.object.props = std::move(members);
    return p;
}

int ProcessThreadCount() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
}
