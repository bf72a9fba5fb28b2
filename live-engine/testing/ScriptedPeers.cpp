/*
 * Plays the server end of TCP and RTMP connections for tests, up to a chosen point.
 * ScriptedTcpPeer accepts clients one at a time on its own thread and runs the session callback on
 * each, closing the client when the callback returns. Within a session, RtmpServerSide does the
 * handshake first and then reads and answers commands through the RTMP library. The stall scripts
 * at the end combine both and stop partway through a message.
 */
#include "live-engine/testing/ScriptedPeers.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "live-engine/network/librtmp/rtmp.h"
#include "live-engine/testing/LivePeerProcesses.h"

// The socket listens before the constructor returns, so a client can connect to port straight
// away. Further clients wait in the backlog while a session runs.
ScriptedTcpPeer::ScriptedTcpPeer(Session session) : session_(std::move(session)) {
    listen_ = BindLoopback(SOCK_STREAM, &port);
    listen(listen_, 8);
    thread_ = std::thread([this] {
        while (running_) {
            pollfd pfd{listen_, POLLIN, 0};
            // The 20 ms timeout is how the loop notices that running_ has turned false.
            if (poll(&pfd, 1, 20) != 1) continue;
            const int client = accept(listen_, nullptr, nullptr);
            if (client < 0) continue;
            {
                // Published before running_ is checked below: the destructor clears running_ first
                // and then takes this lock, so it either finds the client and shuts it down or the
                // session is not started.
                std::lock_guard<std::mutex> lock(clientMutex_);
                client_ = client;
            }
            sessions++;
            if (running_) session_(*this, client);
            {
                // Cleared before the close, or the destructor could shut down a descriptor number
                // that had been reused.
                std::lock_guard<std::mutex> lock(clientMutex_);
                client_ = -1;
            }
            close(client);
        }
    });
}

// The shutdown ends a session blocked in a read, also one reading through a duplicate of the
// socket; without it the join could hang.
ScriptedTcpPeer::~ScriptedTcpPeer() {
    running_ = false;
    {
        std::lock_guard<std::mutex> lock(clientMutex_);
        if (client_ >= 0) shutdown(client_, SHUT_RDWR);
    }
    thread_.join();
    close(listen_);
}

// Collects exactly n bytes over as many reads as it takes and leaves later ones in the socket.
// False when the client closes, a read fails or the peer is being destroyed; bytes read by then
// are gone from the socket.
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

// Discards what the client sends, so a session can stay silent while keeping the connection open.
void ScriptedTcpPeer::holdUntilClosed(int client) {
    uint8_t buf[4096];
    while (running_) {
        pollfd pfd{client, POLLIN, 0};
        if (poll(&pfd, 1, 20) == 1 && recv(client, buf, sizeof buf, 0) <= 0) return;
    }
}

// The library gets a duplicate descriptor, separate from the one that ScriptedTcpPeer closes after
// the session.
RtmpServerSide::RtmpServerSide(ScriptedTcpPeer& peer, int client) : peer_(peer), client_(client) {
    connection_ = RTMP_NewConnection();
    RTMP_InitConnection(connection_);
    connection_->socket.socket = dup(client);
}

RtmpServerSide::~RtmpServerSide() { RTMP_DeleteConnection(connection_); }

// Reads C0 and C1 (1 + 1536 bytes), sends S0, S1 and S2 in one piece of 3073 bytes, then reads C2
// without checking it. S1 stays all zero. It reads no further than C2, so the first chunk is left
// for RTMP_ReadPacket.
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
        // Goes on reading until a message is complete; one without a body is passed over.
        if (p.bytesRead != p.bodySize || !p.body) continue;
        const bool command = p.messageType == RTMP_PACKET_TYPE_INVOKE;
        if (command) {
            *values = AmfObject();
            AMF_DecodeObject(values, p.body, int(p.bodySize), false);
        }
        // Freed for messages of other types too, before the loop goes on.
        RTMPPacket_FreeBody(&p);
        if (command) return true;
    }
}

// Commands with other names are dropped unanswered. On success values holds the matching command:
// its name at index 0, its transaction number at index 1.
bool RtmpServerSide::readUntil(const std::string& name, AmfObject* values) {
    while (readCommand(values))
        if (AMF_PropertyAt(*values, "", 0).string == name) return true;
    return false;
}

// The values are encoded behind kRtmpMaxHeaderSize spare bytes, room for the library to put the
// chunk header directly before the body. False when they do not fit into 8192 bytes.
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

// Answers connect, createStream and then the given command, in the order a client sends them. Both
// results repeat the transaction number of the request, by which the client matches them.
bool RtmpServerSide::accept(const char* command, const char* status) {
    AmfObject values;
    if (!readUntil("connect", &values)) return false;
    if (!send({AmfStringValue("_result"), AmfNumberValue(AMF_PropertyAt(values, "", 1).number), AmfNullValue(),
               AmfObjectValue({AmfStringValue("NetConnection.Connect.Success", "code")})}))
        return false;
    if (!readUntil("createStream", &values)) return false;
    // The last value, 1, is the id of the new stream, and the status below is sent on message
    // stream 1 to match.
    if (!send(
            {AmfStringValue("_result"), AmfNumberValue(AMF_PropertyAt(values, "", 1).number), AmfNullValue(), AmfNumberValue(1)}))
        return false;
    if (!readUntil(command, &values)) return false;
    return send({AmfStringValue("onStatus"), AmfNumberValue(0), AmfNullValue(),
                 AmfObjectValue({AmfStringValue("status", "level"), AmfStringValue(status, "code")})},
                5, 1);
}

// The name is the key inside an AMF object; values at the top level of a command go without one.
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

// Linux lists one entry per thread there, so counts taken before and after a test show threads
// left running.
int ProcessThreadCount() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
}

namespace {
// A chunk header (type 0) announcing a body of `size` bytes of that message type.
std::vector<uint8_t> chunkHeader(uint8_t csid, uint32_t size, uint8_t type, uint32_t stream) {
    // Type 0 is the zero in the top two bits of the first byte, which leaves six bits for csid.
    // The timestamp is zero. The size is big-endian but the stream id little-endian: size 100
    // gives 0, 0, 100 and stream 1 gives 1, 0, 0, 0.
    return {csid,
            0,
            0,
            0,
            uint8_t(size >> 16),
            uint8_t(size >> 8),
            uint8_t(size),
            type,
            uint8_t(stream),
            uint8_t(stream >> 8),
            uint8_t(stream >> 16),
            uint8_t(stream >> 24)};
}

// Writes to the socket directly, past the library, which would send whole messages. MSG_NOSIGNAL
// keeps a client that has already gone from raising SIGPIPE.
void sendRaw(int client, std::vector<uint8_t> bytes, size_t extra) {
    bytes.insert(bytes.end(), extra, 0x55);
    ::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

// A script returns right after its last bytes and does not wait itself. Used alone as a session it
// would end in a close, so a lasting silence needs something like holdUntilClosed after it.
const std::vector<StallCase> kStallCases = {
    {"silent after accepting", [](ScriptedTcpPeer&, int) {}},
    {"silent after accepting a publisher", [](ScriptedTcpPeer&, int) {}, true},
    {"stops in the middle of the handshake",
     [](ScriptedTcpPeer& peer, int client) {
         // Sends 701 of the 3073 reply bytes, so the client has S0 but only part of S1.
         std::vector<uint8_t> c0c1(1537);
         if (peer.readFull(client, c0c1.data(), c0c1.size())) sendRaw(client, {3}, 700);
     }},
    {"half a chunk of the connect result",
     [](ScriptedTcpPeer& peer, int client) {
         // The header announces 100 bytes and 50 follow. A body of 100 fits into one chunk at
         // RTMP's default size of 128, so the client is left waiting inside a chunk.
         RtmpServerSide server(peer, client);
         AmfObject values;
         if (server.handshake() && server.readUntil("connect", &values))
             sendRaw(client, chunkHeader(3, 100, RTMP_PACKET_TYPE_INVOKE, 0), 50);
     }},
    {"half a video tag while playing",
     [](ScriptedTcpPeer& peer, int client) {
         // Play is accepted in full first, so the gap, 60 bytes of 100, comes in the media phase.
         RtmpServerSide server(peer, client);
         if (server.handshake() && server.acceptPlay()) sendRaw(client, chunkHeader(6, 100, RTMP_PACKET_TYPE_VIDEO, 1), 60);
     }},
};
}  // namespace

const std::vector<StallCase>& kernelStalls() { return kStallCases; }
