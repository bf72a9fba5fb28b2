#pragma once
// Scripted peers of the engine's tests and benchmarks: a loopback TCP server that runs a script
// for each client, the server's side of an RTMP connection, and the servers that stall at each
// stage of a connection (the stop of a live engine is measured against them).
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "live-engine/network/librtmp/amf.h"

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

// A server that stalls at one stage of a connection.
struct StallCase {
    const char* what;
    void (*script)(ScriptedTcpPeer& peer, int client);
    bool publish = false;  // the microphone's publisher rather than a play
};
// Every stage a stall is scripted at.
const std::vector<StallCase>& kernelStalls();
