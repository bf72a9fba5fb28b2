#pragma once
// The engine's RTMP client: connection record, chunk stream, commands and the FLV byte stream.
// Procedural like a C library: records plus functions returning 1 for success and 0 for failure.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "live-engine/network/librtmp/amf.h"

enum {
    RTMP_PROTOCOL_RTMP = 0,
    RTMP_FEATURE_HTTP = 0x01,
    RTMP_FEATURE_ENC = 0x02,
    RTMP_FEATURE_SSL = 0x04,
    RTMP_FEATURE_MFP = 0x08,
    RTMP_FEATURE_WRITE = 0x10
};
enum { RTMP_LF_AUTH = 0x01, RTMP_LF_LIVE = 0x02, RTMP_LF_SWFV = 0x04, RTMP_LF_PLST = 0x08, RTMP_LF_FTCU = 0x20 };

enum RtmpMessageType : uint8_t {
    RTMP_PACKET_TYPE_CHUNK_SIZE = 1,
    RTMP_PACKET_TYPE_BYTES_READ_REPORT = 3,
    RTMP_PACKET_TYPE_CONTROL = 4,
    RTMP_PACKET_TYPE_SERVER_BW = 5,
    RTMP_PACKET_TYPE_CLIENT_BW = 6,
    RTMP_PACKET_TYPE_AUDIO = 8,
    RTMP_PACKET_TYPE_VIDEO = 9,
    RTMP_PACKET_TYPE_FLEX_STREAM_SEND = 15,
    RTMP_PACKET_TYPE_FLEX_SHARED_OBJECT = 16,
    RTMP_PACKET_TYPE_FLEX_MESSAGE = 17,
    RTMP_PACKET_TYPE_INFO = 18,
    RTMP_PACKET_TYPE_SHARED_OBJECT = 19,
    RTMP_PACKET_TYPE_INVOKE = 20,
    RTMP_PACKET_TYPE_FLASH_VIDEO = 22
};

// User Control events the client sends or answers.
enum RtmpUserControlEvent : int16_t {
    RTMP_CTRL_SET_BUFFER_LENGTH = 3,
    RTMP_CTRL_PING_REQUEST = 6,
    RTMP_CTRL_PING_RESPONSE = 7,
    RTMP_CTRL_SWF_VERIFY_REQUEST = 26,
};

inline constexpr int kRtmpMaxHeaderSize = 18;
inline constexpr int kRtmpUrlBufferSize = 512;
// Limits on what a peer can make the client hold: one message body, and all partly
// received bodies together.
inline constexpr uint32_t kRtmpMaxMessageBody = 4u << 20;
inline constexpr uint32_t kRtmpMaxPendingBodies = 16u << 20;
inline constexpr int kRtmpMaxChunkSize = 0xFFFFFF;

struct RtmpPacket {
    uint8_t headerType = 0;
    uint8_t messageType = 0;
    uint8_t hasAbsTimestamp = 0;
    int chunkStreamId = 0;
    uint32_t timestamp = 0;
    int32_t messageStreamId = 0;
    uint32_t bodySize = 0;
    uint32_t bytesRead = 0;
    uint8_t* body = nullptr;
};

struct PendingCall {
    std::string name;
    int transaction = 0;
};

struct RtmpSocketBuffer {
    int socket = -1;
    int buffered = 0;
    uint8_t* start = nullptr;
    uint8_t buffer[16384];
    int timedOut = 0;
};

struct RtmpReadState {
    std::vector<uint8_t> buffer;  // bytes produced but not yet returned
    size_t position = 0;
    uint32_t timestamp = 0;
    uint8_t dataType = 0;
    uint8_t flags = 0;
    int8_t status = 0;
};

struct RtmpLink {
    std::string hostname, socksHost, playpathFromUrl, playpath, tcUrl, swfUrl, pageUrl, app, flashVer, subscribePath, usherToken,
        token, pubUser, pubPasswd;
    AmfObject extras;
    int extrasDepth = 0;
    int seekTime = 0;
    int stopTime = 0;
    int receive_video = 1;
    int flags = 0;
    int swfAge = 30;
    int protocol = 0;
    int timeout = 30;
    uint16_t socksPort = 0;
    uint16_t port = 0;
};

// Lets another thread end whatever the connection's own thread is blocked in (name look-up,
// connect, handshake, commands, reads, writes): cancel shuts down the socket the connection has
// open, and a socket opened after the cancel is refused.
class RtmpCancel {
public:
    // The connection's thread registers the socket it opened; false once cancelled (the caller
    // closes it and fails).
    bool attach(int fd);
    // Before the socket is closed, so a cancel never reaches a descriptor the system reused.
    void detach();
    void cancel();
    bool cancelled() const;

private:
    // Guards fd_ and cancelled_: taken by the connection's thread (attach, detach, cancelled)
    // and by the stopping thread (cancel); never held while taking another lock.
    mutable std::mutex mutex_;
    int fd_ = -1;
    bool cancelled_ = false;
};

struct RtmpConnection {
    int inChunkSize = 128;
    int outChunkSize = 128;
    int bwCheckCounter = 0;
    int bytesIn = 0;
    int bytesInAcked = 0;
    int bufferTime = 30000;
    int streamId = 0;
    int serverBandwidth = 2500000;
    int clientBandwidth = 2500000;
    uint8_t clientBandwidthLimit = 2;
    uint8_t playing = 0;
    uint8_t sendCounter = 0;
    int invokeCount = 0;
    std::vector<PendingCall> pendingCalls;
    std::vector<RtmpPacket*> inSlots, outSlots;
    std::vector<uint32_t> inTimestamps;
    uint32_t pendingBodyBytes = 0;
    double audioCodecs = 3191.0;
    double videoCodecs = 252.0;
    int tunnelCounter = 0;  // sequence number of the next tunnel request
    int tunnelLeft = 0;     // body bytes of the current tunnel reply not yet consumed
    int tunnelUnacked = 0;  // tunnel requests without reply
    uint32_t totalBytes = 0;
    uint32_t dropedBytes = 0;
    uint32_t iUpKbits = 22;
    uint32_t serverIp = 0;
    uint32_t audio_total_bytes = 0;
    uint32_t audio_dropped_bytes = 0;
    uint32_t audio_in_kbits = 22;
    uint32_t video_total_bytes = 0;
    uint32_t video_dropped_bytes = 0;
    uint32_t video_in_kbits = 22;
    int closed = 0;
    std::string clientId;  // tunnel session: "/" and the id the server's "open" answered
    RtmpReadState read;
    RtmpSocketBuffer socket;
    RtmpLink link;
    // Set by the owner after RTMP_InitConnection when another thread may have to stop it.
    std::shared_ptr<RtmpCancel> cancel;
};

RtmpConnection* RTMP_NewConnection();
void RTMP_InitConnection(RtmpConnection* r);
void RTMP_DeleteConnection(RtmpConnection* r);
// Refuses URLs longer than the working buffer and URLs with blanks or control characters,
// so nothing taken from a page can add options.
bool RTMP_IsSafeUrl(const std::string& url);
int RTMP_SplitUrl(const std::string& url, int* protocol, std::string* host, unsigned* port, std::string* playpath,
                  std::string* app);
std::string RTMP_BuildPlaypath(const std::string& text);
int RTMP_SetupFromUrl(RtmpConnection* r, const char* url);
int RTMP_SetOption(RtmpConnection* r, const std::string& name, const std::string& value);
void RTMP_SetupSocks(RtmpConnection* r, const std::string& text);
void RTMP_SetPublishing(RtmpConnection* r);
void RTMP_SetBufferTime(RtmpConnection* r, int ms);
int RTMP_Open(RtmpConnection* r, RtmpPacket* connect = nullptr);
int RTMP_WaitPlaying(RtmpConnection* r, int seek);
int RTMP_Read(RtmpConnection* r, uint8_t* buffer, int size);
int RTMP_SendPacket(RtmpConnection* r, RtmpPacket* packet, int queue);
int RTMP_HandShake(RtmpConnection* r);
int SendReceiveVideo(RtmpConnection* r, int receiveVideo);
int RTMP_IsOpen(const RtmpConnection* r);
int RTMP_HasTimedOut(const RtmpConnection* r);
int RTMP_SocketOf(const RtmpConnection* r);
void RTMP_Shutdown(RtmpConnection* r);
// The HTTP tunnel: one request of the session (open, send, idle, close); and the reply at the
// buffer's start: 0 consumed, -1 not a valid reply, -2 not complete yet (only without fill).
int RTMP_TunnelPost(RtmpConnection* r, const char* command, const uint8_t* body, int length);
int RTMP_TunnelRead(RtmpConnection* r, int fill);

void RTMPPacket_Clear(RtmpPacket* p);
int RTMPPacket_AllocBody(RtmpPacket* p, uint32_t size);
void RTMPPacket_FreeBody(RtmpPacket* p);

int RTMP_ReadPacket(RtmpConnection* r, RtmpPacket* packet);
int RTMP_ClientPacket(RtmpConnection* r, RtmpPacket* packet);
int RTMP_SendUserControl(RtmpConnection* r, int16_t event, uint32_t first, uint32_t second);
uint32_t RTMP_UptimeMs();
int HandleInvoke(RtmpConnection* r, const uint8_t* body, uint32_t size);
int HandleMetadata(RtmpConnection* r, const uint8_t* body, uint32_t size);
// INFO lines of the values of an onMetaData message, nested objects and arrays included.
void RTMP_DumpMetadata(const AmfObject& values, int depth = 0);
// Corrected Block TEA on n 32-bit words, in place.
void XXTEA_Decrypt(uint32_t* v, size_t n, const uint32_t key[4]);
// The answer to a server's "secureToken": the hexadecimal text decrypted under the first 16
// bytes of the link's token option.
std::string RTMP_SecureTokenResponse(const std::string& hexToken, const std::string& token);
