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

// A TCP server on a free loopback port that runs a scripted session for every client it
// accepts, one after another, on a thread of its own, until it is destroyed; destroying it
// shuts the current client's socket down, which ends a session blocked on it.
class ScriptedTcpPeer {
public:
    using Session = std::function<void(ScriptedTcpPeer& peer, int client)>;
    explicit ScriptedTcpPeer(Session session);
    ~ScriptedTcpPeer();
    ScriptedTcpPeer(const ScriptedTcpPeer&) = delete;
    ScriptedTcpPeer& operator=(const ScriptedTcpPeer&) = delete;

    uint16_t port = 0;
    std::atomic<int> sessions{0};  // clients accepted so far
    // Reads and drops what the client sends until it goes away or the peer is destroyed.
    void holdUntilClosed(int client);
    bool running() const { return running_; }
    // Reads exactly n bytes; false when the client went away first.
    bool readFull(int client, uint8_t* p, size_t n);

private:
    std::atomic<bool> running_{true};
    std::mutex clientMutex_;  // guards client_: the peer's thread sets it, the destructor shuts it down
    int client_ = -1;
    int listen_ = -1;
    Session session_;
    std::thread thread_;
};

// The server's side of an RTMP connection on an accepted socket, written with the client's
// own chunk stream and AMF codec.
class RtmpServerSide {
public:
    RtmpServerSide(ScriptedTcpPeer& peer, int client);
    ~RtmpServerSide();
    bool handshake();
    // The values of the client's next AMF0 command (name first); false when it went away.
    bool readCommand(AmfObject* values);
    // Reads commands until one of that name; false when the client went away first.
    bool readUntil(const std::string& name, AmfObject* values);
    bool send(const std::vector<AmfProperty>& values, int chunkStream = 3, int32_t messageStream = 0);
    // The answers a play needs: connect result, stream 1, "NetStream.Play.Start".
    bool acceptPlay();
    // The answers a publisher needs: connect result, stream 1, "NetStream.Publish.Start".
    bool acceptPublish();

private:
    bool accept(const char* command, const char* status);
    ScriptedTcpPeer& peer_;
    int client_;
    struct RtmpConnection* connection_;
};

AmfProperty AmfNumberValue(double v, const std::string& name = "");
AmfProperty AmfStringValue(const std::string& v, const std::string& name = "");
AmfProperty AmfNullValue();
AmfProperty AmfObjectValue(std::vector<AmfProperty> members, const std::string& name = "");

// Threads of this process now.
int ProcessThreadCount();
