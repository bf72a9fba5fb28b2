// URL parsing, the chunk stream in both directions, and server invokes, through a socket pair.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "live-engine/network/librtmp/log.h"
#include "live-engine/network/librtmp/rtmp.h"
#include "live-engine/tests/LivePeers.h"

namespace {
using Bytes = std::vector<uint8_t>;

// When ok is 0 the test ends after the return value, so the other fields of such rows are only
// placeholders. A null tcUrl leaves that field unchecked.
struct UrlCase {
    const char* url;
    int ok;
    int protocol;
    const char* host;
    int port;  // after setup, with the default
    const char* app;
    const char* playpath;
    const char* tcUrl;
};

// GoogleTest finds this by its name and argument type, and prints the URL for a failed case
// instead of the raw bytes of the struct.
void PrintTo(const UrlCase& c, std::ostream* os) { *os << c.url; }

class RtmpUrl : public ::testing::TestWithParam<UrlCase> {};

TEST_P(RtmpUrl, SetsUpTheLink) {
    const UrlCase& c = GetParam();
    RtmpConnection r;
    RTMP_InitConnection(&r);
    ASSERT_EQ(RTMP_SetupFromUrl(&r, c.url), c.ok) << c.url;
    if (!c.ok) return;
    EXPECT_EQ(r.link.protocol, c.protocol);
    EXPECT_EQ(r.link.hostname, c.host);
    EXPECT_EQ(r.link.port, c.port);
    EXPECT_EQ(r.link.app, c.app);
    EXPECT_EQ(r.link.playpath, c.playpath);
    if (c.tcUrl) {
        EXPECT_EQ(r.link.tcUrl, c.tcUrl);
    }
}

// In the general case up to three path parts form the app and the rest is the playpath, where
// "y/z.mp4" turns into "mp4:y/z"; "ondemand" takes one part. A ".flv" ending is dropped and %41 is
// decoded to A. Port 70000 is out of range and falls back to the protocol's default. Words after a
// blank are options: a known one is accepted, an unknown one fails the whole URL.
INSTANTIATE_TEST_SUITE_P(
    Cases, RtmpUrl,
    ::testing::Values(UrlCase{"rtmp://h:1935/zazuveru/s1", 1, 0, "h", 1935, "zazuveru", "s1", "rtmp://h:1935/zazuveru"},
                      UrlCase{"rtmp://h/app/inst/x/y/z.mp4", 1, 0, "h", 1935, "app/inst/x", "mp4:y/z", nullptr},
                      UrlCase{"rtmp://h/ondemand/a/b", 1, 0, "h", 1935, "ondemand", "a/b", nullptr},
                      UrlCase{"RTMPT://h/app/s", 1, 1, "h", 80, "app", "s", nullptr},
                      UrlCase{"rtmpts://h/app/s", 1, 5, "h", 443, "app", "s", nullptr},
                      UrlCase{"rtmp://h:70000/app/s", 1, 0, "h", 1935, "app", "s", nullptr},
                      UrlCase{"rtmp://h/app/s%41.flv", 1, 0, "h", 1935, "app", "sA", nullptr},
                      UrlCase{"no-scheme/app", 0, 0, "", 0, "", "", nullptr}, UrlCase{"rtmp://", 0, 0, "", 0, "", "", nullptr},
                      UrlCase{"rtmp://h/app/s live=no", 1, 0, "h", 1935, "app", "s", nullptr},
                      UrlCase{"rtmp://h/app/s bogus=1", 0, 0, "", 0, "", "", nullptr}));

TEST(RtmpUrlSafety, RefusesBlanksControlsAndOverlongUrls) {
    EXPECT_TRUE(RTMP_IsSafeUrl("rtmp://127.0.0.1:1935/zazuveru/s1"));
    // Setup reads whatever follows a blank as options, so a URL from elsewhere could override the
    // playpath if blanks were let through.
    EXPECT_FALSE(RTMP_IsSafeUrl("rtmp://h/zazuveru/s1 playpath=other"));
    EXPECT_FALSE(RTMP_IsSafeUrl("rtmp://h/zazuveru/s1\tx"));
    EXPECT_FALSE(RTMP_IsSafeUrl("rtmp://h/zazuveru/s1\n"));
    EXPECT_FALSE(RTMP_IsSafeUrl("rtmp://h/zazuveru/" + std::string(500, 'a')));
    EXPECT_FALSE(RTMP_IsSafeUrl(""));
    RtmpConnection r;
    RTMP_InitConnection(&r);
    // Setup has a length limit of its own and does not rely on the caller having asked
    // RTMP_IsSafeUrl first.
    EXPECT_EQ(RTMP_SetupFromUrl(&r, ("rtmp://h/a/" + std::string(600, 'b')).c_str()), 0);
}

// A connection whose socket is one end of a pair; the test plays the server on the other.
class ChunkStream : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds_), 0);
        RTMP_InitConnection(&r_);
        // The connection takes over this end without any handshake, so tests start directly at the
        // chunk level.
        r_.socket.socket = fds_[0];
    }
    void TearDown() override {
        RTMP_Shutdown(&r_);
        // Only the test's end is closed here; the other was handed to the connection and is left
        // to RTMP_Shutdown.
        close(fds_[1]);
    }
    // Everything runs on one thread, so the data is written before anyone reads it and must fit
    // into the socket's buffer.
    void feed(const Bytes& b) { ASSERT_EQ(write(fds_[1], b.data(), b.size()), ssize_t(b.size())); }
    // Closes only the sending direction: the connection sees the end of input once it has read
    // what was fed, while the test could still receive.
    void endOfInput() { shutdown(fds_[1], SHUT_WR); }
    Bytes drain() {
        Bytes out(65536);
        // MSG_DONTWAIT makes an empty socket return at once, so drain gives an empty vector
        // instead of blocking.
        ssize_t n = recv(fds_[1], out.data(), out.size(), MSG_DONTWAIT);
        out.resize(n > 0 ? size_t(n) : 0);
        return out;
    }
    // Reads until one complete message (or failure); returns the read result.
    int readMessage(RtmpPacket* p) {
        // One call reads one chunk, so a 300-byte body needs three passes. The packet is reset
        // before each pass because the unfinished body is kept in the connection, not in p.
        for (;;) {
            *p = RtmpPacket();
            if (!RTMP_ReadPacket(&r_, p)) return 0;
            // A message without a body is complete with a null pointer, hence the second half of
            // the test.
            if (p->bytesRead == p->bodySize && (p->body || p->bodySize == 0)) return 1;
        }
    }
    int fds_[2];
    RtmpConnection r_;
};

// Builds a full 12-byte type 0 header. Time and size are 24-bit big-endian, but the stream id is
// little-endian as RTMP demands. The chunk stream id fills the first byte directly, so it must
// stay below 64 to leave the type bits at zero.
Bytes header0(uint8_t csid, uint32_t ts, uint32_t size, uint8_t type, uint32_t stream) {
    return {uint8_t(csid),       uint8_t(ts >> 16),    uint8_t(ts >> 8),      uint8_t(ts),
            uint8_t(size >> 16), uint8_t(size >> 8),   uint8_t(size),         type,
            uint8_t(stream),     uint8_t(stream >> 8), uint8_t(stream >> 16), uint8_t(stream >> 24)};
}

// tunnelLeft and bufferedAfter are compared only when result is 0; clientIdAfter is checked for
// every row.
struct TunnelReplyCase {
    const char* what;
    const char* clientId;  // before the reply
    std::string reply;
    int result;
    const char* clientIdAfter;
    int tunnelLeft;
    int bufferedAfter;
};

TEST_F(ChunkStream, TunnelRepliesAreCheckedBeforeUse) {
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    // 0 means the reply was accepted, -1 that it was refused and -2 that more input is needed. An
    // empty clientId makes the body a session id, stored with a slash in front and without its
    // line break. Otherwise the first body byte is taken off: length 4 leaves 3. The literal
    // "\x01" is kept apart from "abc" because a hex escape would swallow those letters too.
    const TunnelReplyCase cases[] = {
        {"session opened", "", ok + "Content-Length: 9\r\n\r\nsession1\n", 0, "/session1", 0, 0},
        {"not a success", "", "HTTP/1.1 404 Not Found\r\nContent-Length: 1\r\n\r\nx", -1, "", 0, 0},
        {"header not complete", "", ok + "Content-Le", -2, "", 0, 0},
        {"session id not complete", "", ok + "Content-Length: 9\r\n\r\nsess", -2, "", 0, 0},
        {"no length", "", ok + "Server: x\r\n\r\nabc", -1, "", 0, 0},
        {"session id with a line break", "", ok + "Content-Length: 5\r\n\r\na\r\nb\n", -1, "", 0, 0},
        {"session id beyond the buffer", "", ok + "Content-Length: 20000\r\n\r\nabc", -1, "", 0, 0},
        {"data", "/s",
         ok + "content-length: 4\r\n\r\n\x01"
              "abc",
         0, "/s", 3, 3},
        {"data, first byte so far", "/s", ok + "Content-Length: 4\r\n\r\n\x01", 0, "/s", 3, 0},
        {"empty body", "/s", ok + "Content-Length: 0\r\n\r\n", -1, "/s", 0, 0},
    };
    for (const auto& c : cases) {
        r_.clientId = c.clientId;
        r_.tunnelLeft = 0;
        r_.tunnelUnacked = 1;
        // The reply is placed straight into the receive buffer, so parsing is tested without any
        // socket traffic.
        memcpy(r_.socket.buffer, c.reply.data(), c.reply.size());
        r_.socket.start = r_.socket.buffer;
        r_.socket.buffered = int(c.reply.size());
        EXPECT_EQ(RTMP_TunnelRead(&r_, 0), c.result) << c.what;
        EXPECT_EQ(r_.clientId, c.clientIdAfter) << c.what;
        if (c.result == 0) {
            // The counter was set to 1 above, and an accepted reply settles that one outstanding
            // request.
            EXPECT_EQ(r_.tunnelUnacked, 0) << c.what;
            EXPECT_EQ(r_.tunnelLeft, c.tunnelLeft) << c.what;
            EXPECT_EQ(r_.socket.buffered, c.bufferedAfter) << c.what;
        }
    }
    // TearDown shuts this connection down, so the session id and leftover bytes of the last case
    // are cleared first.
    r_.clientId.clear();
    r_.socket.buffered = 0;
}

TEST_F(ChunkStream, BasicHeaderSizesAndChunkedBodies) {
    struct Case {
        Bytes basic;
        int csid;
    };
    // Low bits of 0 mean that one more byte follows and 1 that two follow, little-endian, with 64
    // added to either: 0xFF gives 255 + 64 = 319, and 00 01 gives 256 + 64 = 320.
    const Case cases[] = {{{0x05}, 5}, {{0x00, 0x00}, 64}, {{0x00, 0xFF}, 319}, {{0x01, 0x00, 0x01}, 320}};
    for (const auto& c : cases) {
        Bytes msg = c.basic;
        Bytes rest = header0(0, 100, 3, 9, 1);
        // The helper's one-byte basic header is skipped, since the case supplies its own.
        msg.insert(msg.end(), rest.begin() + 1, rest.end());
        msg.insert(msg.end(), {0x17, 0x01, 0x02});
        feed(msg);
        RtmpPacket p;
        ASSERT_EQ(readMessage(&p), 1);
        EXPECT_EQ(p.chunkStreamId, c.csid);
        EXPECT_EQ(p.timestamp, 100u);
        EXPECT_EQ(p.messageStreamId, 1);
        // A completed body belongs to the caller, so each pass frees it.
        RTMPPacket_FreeBody(&p);
    }
    // A 300-byte body in chunks of 128, continued with type-3 headers.
    Bytes body(300, 0xAB);
    // With the default chunk size of 128 the body splits into 128 + 128 + 44. 0xC4 is a type 3
    // header (top bits 11) for chunk stream 4, which carries no fields of its own.
    Bytes msg = header0(4, 0, 300, 8, 1);
    msg.insert(msg.end(), body.begin(), body.begin() + 128);
    msg.push_back(0xC4);
    msg.insert(msg.end(), body.begin() + 128, body.begin() + 256);
    msg.push_back(0xC4);
    msg.insert(msg.end(), body.begin() + 256, body.end());
    feed(msg);
    RtmpPacket p;
    ASSERT_EQ(readMessage(&p), 1);
    EXPECT_EQ(p.bodySize, 300u);
    EXPECT_EQ(memcmp(p.body, body.data(), 300), 0);
    RTMPPacket_FreeBody(&p);
}

TEST_F(ChunkStream, ExtendedTimestampIsReadAgainOnContinuation) {
    // 0xFFFFFF in the time field says that the real time follows in four more bytes. 130 bytes of
    // body force a second chunk.
    Bytes msg = header0(6, 0xFFFFFF, 130, 9, 1);
    msg.insert(msg.end(), {0x01, 0x00, 0x00, 0x00});
    msg.insert(msg.end(), 128, 0x11);
    msg.push_back(0xC6);
    // The four bytes are repeated after the type 3 header. If they were not consumed there, they
    // would be taken for body data and the stream would lose its place.
    msg.insert(msg.end(), {0x01, 0x00, 0x00, 0x00});
    msg.insert(msg.end(), 2, 0x11);
    feed(msg);
    RtmpPacket p;
    ASSERT_EQ(readMessage(&p), 1);
    EXPECT_EQ(p.timestamp, 0x01000000u);
    EXPECT_EQ(p.bodySize, 130u);
    RTMPPacket_FreeBody(&p);
}

TEST_F(ChunkStream, PeerChunkSizeIsClampedAndBodiesCapped) {
    // Set Chunk Size 0 would stall reading: clamped to 1.
    Bytes msg = header0(2, 0, 4, 1, 0);
    msg.insert(msg.end(), {0, 0, 0, 0});
    feed(msg);
    RtmpPacket p;
    ASSERT_EQ(readMessage(&p), 1);
    // Reading a Set Chunk Size message does not apply it; the new size takes effect when the
    // packet is handled here.
    RTMP_ClientPacket(&r_, &p);
    RTMPPacket_FreeBody(&p);
    EXPECT_EQ(r_.inChunkSize, 1);
    // A message announcing more than the cap is refused and closes the connection.
    r_.inChunkSize = 4096;
    // Only the header is sent, so the refusal has to come from the announced size of 16777215
    // alone, before any body is waited for.
    feed(header0(7, 0, 0xFFFFFF, 9, 1));
    EXPECT_EQ(RTMP_ReadPacket(&r_, &p), 0);
    EXPECT_FALSE(RTMP_IsOpen(&r_));
}

TEST_F(ChunkStream, TruncatedInputFailsWithoutLeakingPartialBodies) {
    Bytes msg = header0(5, 0, 200, 9, 1);
    // Half of the announced 200 bytes arrive and then the input ends, inside the first chunk. The
    // read must fail and close the connection instead of returning a short body.
    msg.insert(msg.end(), 100, 0x22);
    feed(msg);
    endOfInput();
    RtmpPacket p;
    EXPECT_EQ(readMessage(&p), 0);
    EXPECT_FALSE(RTMP_IsOpen(&r_));
}

TEST_F(ChunkStream, SendCompressesHeadersAndUsesExtendedTimestamps) {
    // The sender writes the chunk header into the space right before the body, so a body pointer
    // needs kRtmpMaxHeaderSize writable bytes in front of it.
    uint8_t storage[kRtmpMaxHeaderSize + 4] = {0};
    auto send = [&](uint8_t headerType, uint32_t ts) {
        RtmpPacket p;
        p.chunkStreamId = 4;
        p.headerType = headerType;
        p.messageType = 8;
        p.timestamp = ts;
        p.messageStreamId = 1;
        p.body = storage + kRtmpMaxHeaderSize;
        p.bodySize = 4;
        EXPECT_EQ(RTMP_SendPacket(&r_, &p, 0), 1);
        return drain();
    };
    EXPECT_EQ(send(0, 10).size(), 12u + 4);
    Bytes second = send(1, 20);  // same size and type: becomes type 2
    // The top two bits of the first byte are the header type that really went out, which may be
    // smaller than the one asked for.
    EXPECT_EQ(second[0] >> 6, 2);
    Bytes third = send(1, 20);  // and with the same timestamp: type 3
    EXPECT_EQ(third[0] >> 6, 3);
    Bytes big = send(0, 0xFFFFFF);
    // From 0xFFFFFF on the 24-bit field is filled with ones and the time follows in 4 extra bytes:
    // 12 + 4 + 4 of body. Bytes 12 to 15 then hold 00 FF FF FF.
    ASSERT_EQ(big.size(), 12u + 4 + 4);
    EXPECT_EQ(big[1], 0xFF);
    EXPECT_EQ(big[12], 0x00);
    EXPECT_EQ(big[15], 0xFF);

    RtmpPacket p;
    // 320 - 64 = 256 does not fit in one extra byte, so the three-byte form is used: 0x01, then
    // 256 in little-endian order.
    p.chunkStreamId = 320;
    p.headerType = 0;
    p.messageType = 8;
    p.body = storage + kRtmpMaxHeaderSize;
    p.bodySize = 4;
    ASSERT_EQ(RTMP_SendPacket(&r_, &p, 0), 1);
    Bytes id320 = drain();
    EXPECT_EQ(Bytes(id320.begin(), id320.begin() + 3), (Bytes{0x01, 0x00, 0x01}));
}

// An AMF0 string: type marker 2, a 16-bit big-endian length and the bytes, without a terminating
// zero.
Bytes amfString(const std::string& s) {
    Bytes b = {0x02, uint8_t(s.size() >> 8), uint8_t(s.size())};
    b.insert(b.end(), s.begin(), s.end());
    return b;
}
// An AMF0 number: type marker 0, then the 8 bytes of the double, highest first. The bits go
// through an integer and shifts, so the result does not depend on the machine's byte order.
Bytes amfNumber(double d) {
    Bytes b(9);
    b[0] = 0;
    uint64_t bits;
    memcpy(&bits, &d, 8);
    for (int i = 0; i < 8; ++i) b[size_t(1 + i)] = uint8_t(bits >> (56 - 8 * i));
    return b;
}

// The client's log lines of every level while it lives, as "LEVEL: text".
class LogLines {
public:
    // The output hook is global, so only one of these may live at a time; the list is emptied
    // because it is static and outlasts the object.
    LogLines() {
        lines().clear();
        RTMP_TraceSetOutput(record);
    }
    // Removes the hook, so that later tests no longer write into the list.
    ~LogLines() { RTMP_TraceSetOutput(nullptr); }
    static std::vector<std::string>& lines() {
        static std::vector<std::string> l;
        return l;
    }
    bool has(const std::string& line) const { return std::find(lines().begin(), lines().end(), line) != lines().end(); }

private:
    // The hook is a plain function pointer without a context argument, which is why this function
    // and the list are static. level is used directly as an index, so it must be between 0 and 5,
    // and text beyond 1023 characters is cut.
    static void record(int level, const char* format, va_list args) {
        static const char* const kNames[] = {"CRIT", "ERROR", "WARNING", "INFO", "DEBUG", "DEBUG2"};
        char text[1024];
        vsnprintf(text, sizeof text, format, args);
        lines().push_back(std::string(kNames[level]) + ": " + text);
    }
};

Bytes encoded(const std::vector<AmfProperty>& values) {
    Bytes out(8192);
    uint8_t* pos = out.data();
    for (const auto& v : values) pos = AMFProp_Encode(v, pos, out.data() + out.size());
    // A null position from the encoder means the values did not encode, and the result is then
    // empty.
    out.resize(pos ? size_t(pos - out.data()) : 0);
    return out;
}

TEST_F(ChunkStream, MetadataIsDumpedLineByLine) {
    LogLines log;
    AmfProperty flag;
    flag.name = "stereo";
    flag.type = AMF_BOOLEAN;
    flag.number = 1;
    const Bytes body = encoded(
        {AmfStringValue("onMetaData"),
         AmfObjectValue({AmfNumberValue(320, "width"), AmfStringValue("Lavf59\n", "encoder"), flag, AmfStringValue("", "title"),
                         AmfObjectValue({AmfNumberValue(10, "videocodecid")}, "trackinfo")})});
    // The dump prints numbers with two decimals, drops the line break at the end of the encoder
    // string and gives a nested object a heading line with its name.
    EXPECT_EQ(HandleMetadata(&r_, body.data(), uint32_t(body.size())), 1);
    EXPECT_EQ(r_.read.dataType, 0x01);  // "videocodecid", nested, counts; no audio property
    const std::vector<std::string> expected = {"INFO: Metadata:",
                                               "INFO:   width                 320.00",
                                               "INFO:   encoder               Lavf59",
                                               "INFO:   stereo                TRUE",
                                               "INFO: trackinfo:",
                                               "INFO:   videocodecid          10.00"};
    std::vector<std::string> info;
    // Other levels are filtered out, so additional debug lines do not disturb the comparison.
    for (const auto& l : LogLines::lines())
        if (l.rfind("INFO", 0) == 0) info.push_back(l);
    EXPECT_EQ(info, expected);  // the empty title prints nothing
}

TEST_F(ChunkStream, ServerStatisticsCallsSaturateAndDefault) {
    LogLines log;
    // 22 is the value a fresh connection starts with, which makes it visible below whether a call
    // or a shutdown has changed the field.
    EXPECT_EQ(r_.iUpKbits, 22u);
    // An invoke is the method name, a transaction number, a null and then the values. Here there
    // are only two, so the third field is set to 0 instead of keeping its 22, and 7.9 is cut to 7.
    Bytes body = amfString("_453");
    for (const Bytes& v : {amfNumber(0), Bytes{0x05}, amfNumber(1000), amfNumber(7.9)})
        body.insert(body.end(), v.begin(), v.end());
    HandleInvoke(&r_, body.data(), uint32_t(body.size()));
    EXPECT_EQ(r_.totalBytes, 1000u);
    EXPECT_EQ(r_.dropedBytes, 7u);
    EXPECT_EQ(r_.iUpKbits, 0u);  // missing value
    body = amfString("stream_stat");
    for (const Bytes& v :
         {amfNumber(0), Bytes{0x05}, amfNumber(-1), amfNumber(5e10), amfNumber(3), amfNumber(4), amfNumber(5), amfNumber(6)})
        body.insert(body.end(), v.begin(), v.end());
    HandleInvoke(&r_, body.data(), uint32_t(body.size()));
    EXPECT_EQ(r_.audio_total_bytes, 0u);
    // Values are forced into 32 unsigned bits: -1 becomes 0, and 5e10 becomes the largest value,
    // 4294967295.
    EXPECT_EQ(r_.audio_dropped_bytes, 4294967295u);
    EXPECT_EQ(r_.video_in_kbits, 6u);
    // The log line prints the fields as signed numbers, so the saturated 4294967295 shows up as
    // -1.
    EXPECT_TRUE(
        log.has("DEBUG: HandleInvoke, audio_total_bytes = 0,audio_dropped_bytes = -1 ,audio_in_kbits = 3 , server invoking "
                "<stream_stat>"));
    EXPECT_TRUE(
        log.has("DEBUG: HandleInvoke, video_total_bytes = 4,video_dropped_bytes = 5 ,video_in_kbits = 6 , server invoking "
                "<stream_stat>"));
    // Shutdown puts the statistics back to their starting values. TearDown calls it again on the
    // same connection, so a second call has to be harmless.
    RTMP_Shutdown(&r_);
    EXPECT_EQ(r_.iUpKbits, 22u);
    EXPECT_EQ(r_.video_in_kbits, 22u);
}

TEST_F(ChunkStream, StreamNotFoundClosesAndWaitPlayingFails) {
    Bytes info = {0x03};
    const std::string code = "NetStream.Play.StreamNotFound";
    // Keys inside an AMF object have a 16-bit length but no type marker, unlike the value after
    // them. The bytes 0, 0, 9 end the object.
    info.insert(info.end(), {0x00, 0x04, 'c', 'o', 'd', 'e'});
    Bytes s = amfString(code);
    info.insert(info.end(), s.begin(), s.end());
    info.insert(info.end(), {0, 0, 9});
    Bytes body = amfString("onStatus");
    for (const Bytes& v : {amfNumber(0), Bytes{0x05}, info}) body.insert(body.end(), v.begin(), v.end());
    Bytes msg = header0(3, 0, uint32_t(body.size()), 20, 1);
    // The message is fed as a single chunk without continuation headers, so the chunk size must
    // not be smaller than the body.
    r_.inChunkSize = 4096;
    msg.insert(msg.end(), body.begin(), body.end());
    feed(msg);
    // The status message is already waiting in the socket, so the call reads and handles it, then
    // reports failure. By that time the connection is closed and its stream id is back at -1.
    EXPECT_EQ(RTMP_WaitPlaying(&r_, 0), 0);
    EXPECT_FALSE(RTMP_IsOpen(&r_));
    EXPECT_EQ(r_.streamId, -1);
}
}  // namespace
