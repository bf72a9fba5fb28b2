/*
 * Runs an RTMP client over TCP, directly or tunnelled through HTTP, from parsing the URL to
 * handing out an FLV byte stream. A connection is set up from a URL, opened, pumped until the
 * server reports playing, then read, and ended with RTMP_Shutdown. Incoming bytes pass from the
 * socket buffer through ReadN to RTMP_ReadPacket, which rebuilds messages per chunk stream;
 * RTMP_ClientPacket acts on them, and the server's results trigger the next commands. Outgoing
 * messages go through RTMP_SendPacket and WriteN. The state sits in one RtmpConnection that has no
 * lock, while RtmpCancel and the list of abandoned look-ups have their own.
 */
#include "live-engine/network/librtmp/rtmp.h"

#include <arpa/inet.h>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <strings.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/times.h>
#include <unistd.h>

#include "live-engine/network/librtmp/log.h"

namespace {

// The position is the protocol number that RTMP_SplitUrl stores, and its bits are later tested as
// feature flags, so entries cannot be reordered. Positions 6 and 7 have no scheme; the look-up
// skips empty names.
const char* const kProtocolNames[] = {"rtmp", "rtmpt", "rtmpe", "rtmpte", "rtmps", "rtmpts", "", "", "rtmfp"};

// Writes the low n bytes of v with the most significant first; higher bytes are dropped. With v =
// 0x01020304 and n = 3 the bytes are 02 03 04.
void putBE(uint8_t* p, uint32_t v, int n) {
    for (int i = n - 1; i >= 0; --i) {
        p[i] = uint8_t(v);
        v >>= 8;
    }
}

void closeSocket(RtmpConnection* r) {
    if (r->socket.socket >= 0) {
        // Detaching comes before closing: once closed, the descriptor number may be given to
        // something else in the process, and a late cancel() would shut that down instead.
        if (r->cancel) r->cancel->detach();
        shutdown(r->socket.socket, SHUT_RDWR);
        close(r->socket.socket);
    }
    // The -1 is what RTMP_IsOpen and the read and write loops test, and it makes a second close do
    // nothing. Bytes still in the buffer are dropped with the socket.
    r->socket.socket = -1;
    r->socket.buffered = 0;
}

// Closes the transport inside the client (peer closed, errors, server close); the owner
// still calls RTMP_Shutdown.
void RTMP_Close(RtmpConnection* r) { closeSocket(r); }

// Converting a double outside the range of uint32_t is undefined, so it is clamped first: -5 gives
// 0 and 5e9 gives 4294967295. The negated comparison also sends NaN to 0.
uint32_t saturate(double v) {
    if (!(v > 0)) return 0;
    if (v >= 4294967295.0) return 4294967295u;
    return uint32_t(v);
}

}  // namespace

// Scales the clock ticks to milliseconds: at 100 ticks a second, 12345 ticks give 123450. The
// product is taken in 64 bits, and the result wraps at 32 bits after about 49.7 days, so only
// differences between two values carry meaning.
uint32_t RTMP_UptimeMs() {
    struct tms t;
    clock_t ticks = times(&t);
    static const long perSecond = sysconf(_SC_CLK_TCK);
    return uint32_t(uint64_t(ticks) * 1000 / uint64_t(perSecond));
}

// Returns nullptr when memory runs out instead of throwing, so the caller has to check the result.
RtmpConnection* RTMP_NewConnection() { return new (std::nothrow) RtmpConnection(); }

void RTMP_InitConnection(RtmpConnection* r) {
    *r = RtmpConnection();
    // The pointer has to refer to this object's own buffer, which an assignment from a temporary
    // cannot provide. The assignment releases neither an open socket nor packet slots, so use this
    // on a connection that holds none.
    r->socket.start = r->socket.buffer;
}

void RTMP_DeleteConnection(RtmpConnection* r) {
    if (!r) return;
    // The shutdown has to come first: it says goodbye to the server and frees the packet slots,
    // which are raw pointers.
    RTMP_Shutdown(r);
    delete r;
}

// Resets the header fields but leaves body alone, so an owned body must be freed by the caller
// before its pointer is overwritten.
void RTMPPacket_Clear(RtmpPacket* p) {
    p->headerType = 0;
    p->messageType = 0;
    p->hasAbsTimestamp = 0;
    p->chunkStreamId = 0;
    p->timestamp = 0;
    p->messageStreamId = 0;
    p->bodySize = 0;
    p->bytesRead = 0;
}

// Reserves kRtmpMaxHeaderSize bytes in front of the body and points body behind them. The memory
// is zeroed. On failure the packet stays unchanged and the result is 0.
int RTMPPacket_AllocBody(RtmpPacket* p, uint32_t size) {
    auto* mem = static_cast<uint8_t*>(calloc(1, size_t(size) + kRtmpMaxHeaderSize));
    if (!mem) return 0;
    p->body = mem + kRtmpMaxHeaderSize;
    p->bytesRead = 0;
    return 1;
}

// Steps back over the reserved header room to reach the address calloc returned, so it fits only
// bodies from RTMPPacket_AllocBody, not those that point into a stack buffer as the small control
// messages do. The pointer is cleared, which makes a second call harmless.
void RTMPPacket_FreeBody(RtmpPacket* p) {
    if (p->body) free(p->body - kRtmpMaxHeaderSize);
    p->body = nullptr;
}

// Accepts a non-empty URL that fits the working buffer and holds no control character, blank or
// DEL. Blanks matter because RTMP_SetupFromUrl reads what follows the first one as options. Bytes
// from 0x80 up are accepted.
bool RTMP_IsSafeUrl(const std::string& url) {
    if (url.empty() || url.size() >= size_t(kRtmpUrlBufferSize)) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

int RTMP_IsOpen(const RtmpConnection* r) { return r->socket.socket != -1; }
int RTMP_HasTimedOut(const RtmpConnection* r) { return r->socket.timedOut; }
int RTMP_SocketOf(const RtmpConnection* r) { return r->socket.socket; }
// RTMP_SetupFromUrl keeps this bit when it stores the protocol, so publishing may be chosen before
// or after the URL is set.
void RTMP_SetPublishing(RtmpConnection* r) { r->link.protocol |= RTMP_FEATURE_WRITE; }
void RTMP_SetBufferTime(RtmpConnection* r, int ms) { r->bufferTime = ms; }

// ---------------------------------------------------------------- URL and options

std::string RTMP_BuildPlaypath(const std::string& in) {
    // Converts the path part of a URL to the stream name sent to the server. "movies/a.mp4?x=1"
    // becomes "mp4:movies/a?x=1", "clip.flv" becomes "clip", and "?slist=a%20b&c=1" becomes "a b".
    std::string text = in;
    bool slist = false;
    if (!text.empty() && text[0] == '?') {
        size_t s = text.find("slist=");
        if (s != std::string::npos) {
            size_t e = text.find('&', s + 6);
            text = text.substr(s + 6, e == std::string::npos ? std::string::npos : e - s - 6);
            slist = true;
        }
    }
    // The query is set aside so that the extension test sees only the name, and it is put back
    // unchanged before decoding.
    size_t q = text.find('?');
    std::string main = text.substr(0, q), query = q == std::string::npos ? "" : text.substr(q);
    std::string prefix;
    if (main.size() >= 4) {
        std::string ext = main.substr(main.size() - 4);
        if (strcasecmp(ext.c_str(), ".f4v") == 0 || strcasecmp(ext.c_str(), ".mp4") == 0) prefix = "mp4:";
        else if (strcasecmp(ext.c_str(), ".mp3") == 0) prefix = "mp3:";
        if (!prefix.empty()) {
            // A name that already carries its prefix is left whole: "mp4:a.mp4" keeps both the
            // prefix and the extension.
            if (main.compare(0, 4, prefix) == 0) prefix.clear();
            else main.resize(main.size() - 4);
        } else if (strcasecmp(ext.c_str(), ".flv") == 0 && !slist) {
            // The ending is cut only for an ordinary path; a name taken from slist= keeps its
            // .flv.
            main.resize(main.size() - 4);
        }
    }
    std::string raw = prefix + main + query, out;
    for (size_t i = 0; i < raw.size(); ++i) {
        // Decoding comes last, so an encoded "%3F" was not mistaken for the start of the query
        // above. A percent sign without two hex digits behind it is copied as it stands, as in
        // "100%".
        if (raw[i] == '%' && i + 2 < raw.size() && isxdigit((unsigned char)raw[i + 1]) && isxdigit((unsigned char)raw[i + 2])) {
            out += char(strtol(raw.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            out += raw[i];
        }
    }
    return out;
}

// Splits a URL into its parts, clearing every output first. It returns 0 when "://" or the host is
// missing. A URL without a path still gives 1, with app and playpath empty, so callers must not
// take 1 to mean that a stream was named.
int RTMP_SplitUrl(const std::string& url, int* protocol, std::string* host, unsigned* port, std::string* playpath,
                  std::string* app) {
    RTMP_Trace(RTMP_LOGDEBUG, "Parsing...");
    *protocol = 0;
    *port = 0;
    host->clear();
    playpath->clear();
    app->clear();
    size_t p = url.find("://");
    if (p == std::string::npos) {
        RTMP_Trace(RTMP_LOGERROR, "RTMP URL: No :// in url!");
        return 0;
    }
    std::string scheme = url.substr(0, p);
    int proto = -1;
    for (int i = 0; i < 9; ++i)
        if (kProtocolNames[i][0] && strcasecmp(scheme.c_str(), kProtocolNames[i]) == 0) proto = i;
    // An unknown scheme is only reported and then handled as plain rtmp.
    if (proto < 0) {
        RTMP_Trace(RTMP_LOGWARNING, "Unknown protocol!\n");
        proto = 0;
    }
    *protocol = proto;
    RTMP_Trace(RTMP_LOGDEBUG, "Parsed protocol: %d", proto);
    size_t h = p + 3;
    if (h >= url.size()) {
        RTMP_Trace(RTMP_LOGWARNING, "No hostname in URL!");
        return 0;
    }
    size_t he = url.find_first_of(":/", h);
    if (he == std::string::npos) he = url.size();
    if (he == h) {
        RTMP_Trace(RTMP_LOGWARNING, "No hostname in URL!");
        return 0;
    }
    // A host that is too long is left empty while parsing goes on; RTMP_Open later refuses an
    // empty host name.
    if (he - h > 255) RTMP_Trace(RTMP_LOGWARNING, "Hostname exceeds 255 characters!");
    else *host = url.substr(h, he - h);
    size_t pos = he;
    if (pos < url.size() && url[pos] == ':') {
        size_t pe = url.find('/', pos + 1);
        std::string digits = url.substr(pos + 1, pe == std::string::npos ? std::string::npos : pe - pos - 1);
        // Six characters at most and a value below 65536 are accepted. Otherwise the port stays 0,
        // which RTMP_SetupFromUrl replaces with the default for the protocol.
        unsigned long v = strtoul(digits.c_str(), nullptr, 10);
        if (v >= 65536 || digits.size() > 6) RTMP_Trace(RTMP_LOGWARNING, "Invalid port number!");
        else *port = unsigned(v);
        pos = pe == std::string::npos ? url.size() : pe;
    }
    if (pos >= url.size() || url[pos] != '/') {
        RTMP_Trace(RTMP_LOGWARNING, "No application or playpath in URL!");
        return 1;
    }
    std::string rest = url.substr(pos + 1);
    size_t appLen;
    size_t q = rest.find('?');
    size_t playStart;
    // With slist= in the query the whole remainder, query included, is the app, and the playpath
    // is taken from the query alone.
    if (q != std::string::npos && rest.find("slist=", q) != std::string::npos) {
        appLen = rest.size();
        playStart = q;
        *app = rest;
        *playpath = RTMP_BuildPlaypath(rest.substr(playStart));
        return 1;
    }
    // For this prefix the app is just "ondemand", so "ondemand/a/b" gives the playpath "a/b"
    // instead of following the slash rule below.
    if (rest.compare(0, 9, "ondemand/") == 0) {
        appLen = 8;
    } else {
        // The app takes up to three path parts, ending at the third slash, or at the last one if
        // there are fewer. "a/b/c/d/e" gives app "a/b/c" and playpath "d/e"; "live/a" gives "live"
        // and "a"; "live" alone is all app.
        size_t s1 = rest.find('/');
        size_t s2 = s1 == std::string::npos ? s1 : rest.find('/', s1 + 1);
        size_t s3 = s2 == std::string::npos ? s2 : rest.find('/', s2 + 1);
        appLen = s3 != std::string::npos ? s3 : s2 != std::string::npos ? s2 : s1 != std::string::npos ? s1 : rest.size();
    }
    *app = rest.substr(0, appLen);
    RTMP_Trace(RTMP_LOGDEBUG, "Parsed app     : %s", app->c_str());
    // The strict comparison skips a trailing slash: "live/" has nothing behind it, so the playpath
    // stays empty.
    if (appLen + 1 < rest.size()) *playpath = RTMP_BuildPlaypath(rest.substr(appLen + 1));
    return 1;
}

namespace {
enum OptType { OPT_STR, OPT_INT, OPT_BOOL, OPT_CONN };
// The mask is used by OPT_BOOL rows only, as the bits to set in the link's flags.
struct Option {
    const char* name;
    OptType type;
    int mask;
    const char* usage;
};
// The row number is the key to stringTarget and intTarget. A row inserted or moved here has to be
// matched in both, or an option would write to the wrong field.
const Option kOptions[] = {
    {"socks", OPT_STR, 0, "Use the specified SOCKS proxy"},
    {"app", OPT_STR, 0, "Name of target app on server"},
    {"tcUrl", OPT_STR, 0, "URL to played stream"},
    {"pageUrl", OPT_STR, 0, "URL of played media's web page"},
    {"swfUrl", OPT_STR, 0, "URL to player SWF file"},
    {"flashver", OPT_STR, 0, "Flash version string (default MAC 10,0,32,18)"},
    {"conn", OPT_CONN, 0, "Append arbitrary AMF data to Connect message"},
    {"playpath", OPT_STR, 0, "Path to target media on server"},
    {"playlist", OPT_BOOL, RTMP_LF_PLST, "Set playlist before play command"},
    {"live", OPT_BOOL, RTMP_LF_LIVE, "Stream is live, no seeking possible"},
    {"subscribe", OPT_STR, 0, "Stream to subscribe to"},
    {"jtv", OPT_STR, 0, "Authentication token of the streaming service"},
    {"token", OPT_STR, 0, "Key for SecureToken response"},
    {"swfVfy", OPT_BOOL, RTMP_LF_SWFV, "Perform SWF Verification"},
    {"swfAge", OPT_INT, 0, "Number of days to use cached SWF hash"},
    {"start", OPT_INT, 0, "Stream start position in milliseconds"},
    {"stop", OPT_INT, 0, "Stream stop position in milliseconds"},
    {"buffer", OPT_INT, 0, "Buffer time in milliseconds"},
    {"timeout", OPT_INT, 0, "Session timeout in seconds"},
    {"pubUser", OPT_STR, 0, "Publisher username"},
    {"pubPasswd", OPT_STR, 0, "Publisher password"},
};
// Indexed by OptType for the help text, so the order follows that enum.
const char* const kTypeNames[] = {"string", "integer", "boolean", "AMF"};

// Maps a row of kOptions to the string it sets, with nullptr for rows of another type.
// RTMP_SetOption writes through the result directly, so each OPT_STR row needs an entry here.
std::string* stringTarget(RtmpConnection* r, int i) {
    RtmpLink& l = r->link;
    std::string* t[] = {&l.socksHost, &l.app,  &l.tcUrl, &l.pageUrl,       &l.swfUrl,     &l.flashVer, nullptr,
                        &l.playpath,  nullptr, nullptr,  &l.subscribePath, &l.usherToken, &l.token,    nullptr,
                        nullptr,      nullptr, nullptr,  nullptr,          nullptr,       &l.pubUser,  &l.pubPasswd};
    return t[i];
}
// The case labels are row numbers of kOptions, 14 being swfAge and 18 timeout. Each OPT_INT row
// needs its case, since the result is written through directly.
int* intTarget(RtmpConnection* r, int i) {
    switch (i) {
        case 14: return &r->link.swfAge;
        case 15: return &r->link.seekTime;
        case 16: return &r->link.stopTime;
        case 17: return &r->bufferTime;
        case 18: return &r->link.timeout;
        default: return nullptr;
    }
}

// Accepts 1, on, yes and true in any letter case. Any other text counts as false.
bool isTrue(const std::string& v) {
    return strcasecmp(v.c_str(), "1") == 0 || strcasecmp(v.c_str(), "on") == 0 || strcasecmp(v.c_str(), "yes") == 0 ||
           strcasecmp(v.c_str(), "true") == 0;
}

// Finds the object that new connect values go into by following the last property down extrasDepth
// levels. This relies on an opened object staying last in its parent until it is closed. The
// pointer holds only until a containing list grows.
AmfObject* innermost(RtmpConnection* r) {
    AmfObject* o = &r->link.extras;
    for (int d = 0; d < r->link.extrasDepth; ++d) {
        if (o->props.empty()) return o;
        o = &o->props.back().object;
    }
    return o;
}

// Adds one value to the extra connect arguments. "S:abc" is an unnamed string, and "NN:level:5" is
// a number called level with value 5. "O:1" opens an object that takes the following values until
// "O:0" closes it. It returns 0 for malformed input and adds nothing then.
int parseConn(RtmpConnection* r, const std::string& v) {
    if (v.size() < 2) return 0;
    AmfProperty prop;
    std::string body;
    char type = v[0];
    if (v[1] == ':') {
        body = v.substr(2);
    } else if (v[0] == 'N' && v.size() >= 3 && v[2] == ':') {
        type = v[1];
        // The name ends at the next colon and the value may contain more of them, so "NS:url:a:b"
        // gives the name "url" and the text "a:b".
        size_t colon = v.find(':', 3);
        if (colon == std::string::npos) return 0;
        prop.name = v.substr(3, colon - 3);
        body = v.substr(colon + 1);
    } else {
        return 0;
    }
    switch (type) {
        case 'B':
            prop.type = AMF_BOOLEAN;
            prop.number = atoi(body.c_str()) != 0;
            break;
        case 'S':
            prop.type = AMF_STRING;
            prop.string = body;
            break;
        case 'N':
            prop.type = AMF_NUMBER;
            prop.number = strtod(body.c_str(), nullptr);
            break;
        case 'Z': prop.type = AMF_NULL; break;
        case 'O':
            if (body == "1") {
                // Limits how deeply options can nest objects, which also bounds the walk in
                // innermost.
                if (r->link.extrasDepth >= kAmfMaxDepth) return 0;
                prop.type = AMF_OBJECT;
                innermost(r)->props.push_back(prop);
                r->link.extrasDepth++;
                return 1;
            }
            // Closing only lowers the depth; the object stays where it was added. With nothing
            // open, "O:0" is an error.
            if (body == "0" && r->link.extrasDepth > 0) {
                r->link.extrasDepth--;
                return 1;
            }
            return 0;
        default: return 0;
    }
    innermost(r)->props.push_back(prop);
    return 1;
}
}  // namespace

// Finds the option by name in any letter case and stores the value, returning 0 for an unknown
// name or a bad conn value. A later call for the same string or integer option replaces the
// earlier value, while conn values add up.
int RTMP_SetOption(RtmpConnection* r, const std::string& name, const std::string& value) {
    for (int i = 0; i < int(sizeof kOptions / sizeof kOptions[0]); ++i) {
        // The length is compared as well because strcasecmp stops at a zero byte, so a name with
        // one inside cannot match by its first part.
        if (strlen(kOptions[i].name) != name.size() || strcasecmp(kOptions[i].name, name.c_str()) != 0) continue;
        switch (kOptions[i].type) {
            case OPT_STR: *stringTarget(r, i) = value; break;
            // Base 0 lets the prefix choose the notation: "16", "0x10" and "020" all give 16. Text
            // without a number gives 0.
            case OPT_INT: *intTarget(r, i) = int(strtol(value.c_str(), nullptr, 0)); break;
            case OPT_BOOL:
                // The flag is only ever switched on here; "live=0" after "live=1" leaves it set.
                if (isTrue(value)) r->link.flags |= kOptions[i].mask;
                break;
            case OPT_CONN:
                if (!parseConn(r, value)) {
                    RTMP_Trace(RTMP_LOGERROR, "Invalid AMF parameter: %s", value.c_str());
                    return 0;
                }
                break;
        }
        return 1;
    }
    RTMP_Trace(RTMP_LOGERROR, "Unknown option %s", name.c_str());
    RTMP_Trace(RTMP_LOGERROR, "Valid RTMP options are:\n");
    for (const auto& o : kOptions) RTMP_Trace(RTMP_LOGERROR, "%10s %-7s  %s\n", o.name, kTypeNames[o.type], o.usage);
    return 0;
}

// Reads "host" or "host:port", with 1080 when no port is given. A non-zero socksPort is what makes
// RTMP_Open use the proxy, so empty text switches it off by clearing both fields.
void RTMP_SetupSocks(RtmpConnection* r, const std::string& text) {
    if (text.empty()) {
        r->link.socksHost.clear();
        r->link.socksPort = 0;
        return;
    }
    size_t colon = text.find(':');
    r->link.socksHost = text.substr(0, colon);
    r->link.socksPort = colon == std::string::npos ? 1080 : uint16_t(atoi(text.c_str() + colon + 1));
    RTMP_Trace(RTMP_LOGDEBUG, "Connecting via SOCKS proxy: %s:%d", r->link.socksHost.c_str(), r->link.socksPort);
}

int RTMP_SetupFromUrl(RtmpConnection* r, const char* url) {
    std::string text(url ? url : "");
    if (text.size() >= size_t(kRtmpUrlBufferSize)) return 0;  // does not fit the working buffer
    size_t blank = text.find(' ');
    std::string base = text.substr(0, blank);
    int protocol;
    unsigned port;
    std::string host, playpath, app;
    if (!RTMP_SplitUrl(base, &protocol, &host, &port, &playpath, &app)) return 0;
    // The other bits are replaced by the new scheme, but the publishing choice is kept.
    r->link.protocol = (r->link.protocol & RTMP_FEATURE_WRITE) | protocol;
    r->link.hostname = host;
    r->link.port = uint16_t(port);
    r->link.app = app;
    r->link.playpathFromUrl = playpath;
    r->link.playpath = playpath;
    bool appFromUrl = true, tcUrlGiven = false;
    size_t pos = blank;
    while (pos != std::string::npos && pos < text.size()) {
        while (pos < text.size() && text[pos] == ' ') ++pos;
        if (pos >= text.size()) break;
        size_t end = text.find(' ', pos);
        std::string pair = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        size_t eq = pair.find('=');
        // A word without "=" ends the option scan without an error, and pairs behind it are not
        // read.
        if (eq == std::string::npos) break;
        std::string name = pair.substr(0, eq), raw = pair.substr(eq + 1), value;
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '\\') {
                // A backslash must be followed by two hex digits, otherwise the call fails. Since
                // blanks separate the pairs, a value writes one as "\20".
                if (i + 2 >= raw.size() + 0 || !isxdigit((unsigned char)raw[i + 1]) || !isxdigit((unsigned char)raw[i + 2]))
                    return 0;
                value += char(strtol(raw.substr(i + 1, 2).c_str(), nullptr, 16));
                i += 2;
            } else {
                value += raw[i];
            }
        }
        if (!RTMP_SetOption(r, name, value)) return 0;
        if (strcasecmp(name.c_str(), "app") == 0) appFromUrl = false;
        if (strcasecmp(name.c_str(), "tcUrl") == 0) tcUrlGiven = true;
        // RTMP_SetOption has stored the whole text as the host; this call splits it into host and
        // port.
        if (strcasecmp(name.c_str(), "socks") == 0) RTMP_SetupSocks(r, value);
        pos = end;
    }
    if (!tcUrlGiven) {
        if (!r->link.app.empty() && appFromUrl) {
            size_t at = base.find(r->link.app, base.find("://") + 3);
            r->link.tcUrl = at == std::string::npos ? base : base.substr(0, at + r->link.app.size());
        } else if (!r->link.app.empty()) {
            char buf[kRtmpUrlBufferSize + 300];
            // The mask keeps the index within the name table whatever other bits, such as the
            // publishing bit, are set in the protocol.
            snprintf(buf, sizeof buf, "%s://%s:%d/%s", kProtocolNames[r->link.protocol & 7], r->link.hostname.c_str(),
                     r->link.port, r->link.app.c_str());
            r->link.tcUrl = buf;
            r->link.flags |= RTMP_LF_FTCU;
        } else {
            r->link.tcUrl = base;
        }
    }
    if (r->link.port == 0) {
        // SSL is tested before HTTP, so a scheme that has both bits gets 443 and not 80.
        if (r->link.protocol & RTMP_FEATURE_SSL) r->link.port = 443;
        else if (r->link.protocol & RTMP_FEATURE_HTTP) r->link.port = 80;
        else r->link.port = 1935;
    }
    return 1;
}

// ---------------------------------------------------------------- bytes in and out

static int RTMPSockBuf_Fill(RtmpSocketBuffer* sb) {
    // Adds what one recv delivers behind the bytes already buffered and returns the count. A
    // result of 0 means either that the peer closed or that the wait ran out, and timedOut tells
    // the two apart; -1 is any other error. An empty buffer starts again at the front to offer its
    // full room.
    if (!sb->buffered) sb->start = sb->buffer;
    for (;;) {
        // Free space behind the buffered bytes, less one byte that is kept unused. In a buffer of
        // S bytes with 50 buffered from offset 100, that is S - 151.
        int room = int(sizeof sb->buffer) - 1 - sb->buffered - int(sb->start - sb->buffer);
        if (room < 1 && sb->start != sb->buffer) {
            // A partial tunnel reply sits at the end: move it to the front rather than read
            // into no room, which would look like the peer closing.
            memmove(sb->buffer, sb->start, size_t(sb->buffered));
            sb->start = sb->buffer;
            continue;
        }
        ssize_t n = recv(sb->socket, sb->start + sb->buffered, size_t(room), 0);
        if (n >= 0) {
            sb->buffered += int(n);
            return int(n);
        }
        int err = errno;
        RTMP_Trace(RTMP_LOGERROR, "%s, recv returned %d. GetSockError(): %d (%s)", "RTMPSockBuf_Fill", -1, err, strerror(err));
        if (err == EINTR) continue;
        // The receive time-out set in RTMP_Connect0 shows up as one of these codes. Marking it
        // lets ReadN leave the socket open, while other failures close it.
        if (err == EAGAIN || err == EWOULDBLOCK) {
            sb->timedOut = 1;
            return 0;
        }
        return -1;
    }
}

// Repeats send until all n bytes are out, since one call may take only part. It returns n, or the
// result of the send that failed without telling how much went before. MSG_NOSIGNAL turns a write
// to a closed peer into an error code instead of a signal that ends the process.
static ssize_t sendAll(int fd, const void* data, size_t n) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    size_t done = 0;
    while (done < n) {
        ssize_t k = send(fd, p + done, n - done, MSG_NOSIGNAL);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return k;
        done += size_t(k);
    }
    return ssize_t(done);
}

// Sends body as one HTTP request and returns the number of body bytes, leaving out the header, so
// that WriteN can subtract the result. clientId already begins with a slash: "send", "/abc" and
// counter 7 give the path "/send/abc/7", and an empty id with counter 1 gives "/open/1".
int RTMP_TunnelPost(RtmpConnection* r, const char* command, const uint8_t* body, int length) {
    if (r->socket.socket < 0) return -1;
    char header[512];
    int n = snprintf(header, sizeof header,
                     "POST /%s%s/%d HTTP/1.1\r\nHost: %s:%d\r\nAccept: */*\r\nUser-Agent: Shockwave Flash\r\n"
                     "Connection: Keep-Alive\r\nCache-Control: no-cache\r\nContent-type: application/x-fcs\r\n"
                     "Content-length: %d\r\n\r\n",
                     command, r->clientId.c_str(), r->tunnelCounter, r->link.hostname.c_str(), r->link.port, length);
    // snprintf returns the length it would have needed, so this catches a header that was cut off,
    // for example by a long host name.
    if (n < 0 || n >= int(sizeof header)) return -1;
    if (sendAll(r->socket.socket, header, size_t(n)) < 0) return -1;
    const ssize_t sent = sendAll(r->socket.socket, body, size_t(length));
    r->tunnelCounter++;
    // Counts replies still owed by the server. ReadN sends an idle request only when this is 0,
    // and RTMP_TunnelRead lowers it for each reply header it takes.
    r->tunnelUnacked++;
    return int(sent);
}

// Takes one HTTP reply header off the front of the buffer. It returns 0 when done, -1 for an
// unusable reply or a failed read, and -2 when more bytes are needed. With fill set it does the
// reading itself and never returns -2.
int RTMP_TunnelRead(RtmpConnection* r, int fill) {
    static const char kStatus[] = "HTTP/1.1 200 ";
    RtmpSocketBuffer& sb = r->socket;
    for (;;) {
        if (fill && RTMPSockBuf_Fill(&sb) < 1) return -1;
        const char* text = reinterpret_cast<const char*>(sb.start);
        const std::string_view buffered(text, size_t(sb.buffered > 0 ? sb.buffered : 0));
        bool complete = false;
        // The status text is 13 characters long, so nothing is judged before that many bytes are
        // there.
        if (buffered.size() > 12) {
            if (buffered.compare(0, 13, kStatus) != 0) return -1;
            const size_t end = buffered.find("\r\n\r\n");
            if (end == std::string_view::npos) {
                if (buffered.size() >= sizeof sb.buffer - 1) return -1;  // a header that never ends
            } else {
                const size_t headerLength = end + 4;
                long length = -1;
                // Steps through the header line by line from the end of the status line up to the
                // blank line. The name is compared without regard to case, and the check against
                // end keeps the comparison inside the header.
                for (size_t line = buffered.find("\r\n"); line < end; line = buffered.find("\r\n", line + 2)) {
                    const size_t at = line + 2;
                    if (at + 15 <= end && strncasecmp(text + at, "content-length:", 15) == 0) {
                        length = strtol(text + at + 15, nullptr, 10);
                        break;
                    }
                }
                // The session id is read whole from the buffer, and every later reply starts
                // with the polling byte.
                if (length < 1 || length > INT32_MAX) return -1;
                if (r->clientId.empty() && headerLength + size_t(length) >= sizeof sb.buffer) return -1;
                const size_t have = buffered.size() - headerLength;
                // The reply to "open" is needed whole because its body is the session id. For
                // later replies the polling byte is enough, as ReadN takes the rest as it arrives.
                if (r->clientId.empty() ? have >= size_t(length) : have >= 1) {
                    sb.start += headerLength;
                    sb.buffered -= int(headerLength);
                    r->tunnelUnacked--;
                    // The polling byte is not RTMP data, so it is skipped and left out of the
                    // count: a content length of 101 leaves 100 bytes for ReadN.
                    if (!r->clientId.empty()) {
                        sb.start++;
                        sb.buffered--;
                        r->tunnelLeft = int(length - 1);
                    } else {
                        // The id goes into every request line: printable characters only.
                        std::string id(reinterpret_cast<const char*>(sb.start), size_t(length - 1));
                        for (unsigned char c : id)
                            if (c <= 0x20 || c >= 0x7F || c == '/') return -1;
                        r->clientId = "/" + id;
                        // Setting this to 0 discards the rest of the reply, and the next fill
                        // starts at the front of the buffer.
                        sb.buffered = 0;
                    }
                    complete = true;
                }
            }
        }
        if (complete) return 0;
        if (!fill) return -2;
    }
}

static int WriteN(RtmpConnection* r, const uint8_t* data, int n) {
    // Returns 1 only when all n bytes were accepted. In tunnel mode each pass is a separate HTTP
    // request; otherwise send may take a part and the loop continues behind it.
    const uint8_t* p = data;
    while (n > 0) {
        if (r->socket.socket < 0) return 0;
        ssize_t k = (r->link.protocol & RTMP_FEATURE_HTTP) ? RTMP_TunnelPost(r, "send", p, n)
                                                           : send(r->socket.socket, p, size_t(n), MSG_NOSIGNAL);
        if (k < 0) {
            int err = errno;
            RTMP_Trace(RTMP_LOGERROR, "%s, RTMP send error %d (%d bytes)", "WriteN", err, n);
            if (err == EINTR) continue;
            // A failed send, including one that ran into the send time-out, closes the transport:
            // the server may have received part of a chunk, and nothing here could resume it.
            RTMP_Close(r);
            return 0;
        }
        if (k == 0) break;
        n -= int(k);
        p += k;
    }
    return n == 0;
}

static int SendBytesReceived(RtmpConnection* r) {
    // Reports the running total of received bytes as a 4-byte number on chunk stream 2. The body
    // starts behind the same header room as an allocated one, but it lies on the stack and must
    // not be freed.
    RtmpPacket packet;
    uint8_t buf[kRtmpMaxHeaderSize + 4];
    packet.chunkStreamId = 2;
    packet.headerType = 1;
    packet.messageType = RTMP_PACKET_TYPE_BYTES_READ_REPORT;
    packet.body = buf + kRtmpMaxHeaderSize;
    packet.bodySize = 4;
    putBE(packet.body, uint32_t(r->bytesIn), 4);
    // Set before sending, so the next report is measured from this total even if the send fails.
    r->bytesInAcked = r->bytesIn;
    return RTMP_SendPacket(r, &packet, 0);
}

static int ReadN(RtmpConnection* r, uint8_t* dest, int n) {
    // Copies n payload bytes to dest, blocking as needed. A smaller result means failure, and it
    // can be 0 even after part was copied, so callers must compare it with n. The flag is cleared
    // first so that RTMP_HasTimedOut speaks of the latest read.
    r->socket.timedOut = 0;
    int total = 0;
    const bool tunnel = r->link.protocol & RTMP_FEATURE_HTTP;
    // A time-out leaves the connection open and only marks it, while a closed peer or another
    // error closes the transport.
    auto fillFailed = [r] {
        if (!r->socket.timedOut) RTMP_Close(r);
        RTMP_Trace(RTMP_LOGERROR, "%s, failed to read RTMP packet body. r->m_sb.sb_timedout = %u", "ReadN", r->socket.timedOut);
        return 0;
    };
    while (n > 0) {
        if (r->socket.socket < 0) return 0;
        int avail;
        if (tunnel) {
            bool refill = false;
            // No payload is left in the current HTTP reply, so the next one is looked for. A reply
            // that holds only the polling byte leaves the count at 0, and the loop goes round
            // again.
            while (r->tunnelLeft == 0) {
                if (r->socket.buffered < 13 || refill) {
                    static const uint8_t kZero = 0;
                    // The server can send only in answer to a request, so when no reply is
                    // outstanding an idle request gives it one to fill.
                    if (!r->tunnelUnacked) RTMP_TunnelPost(r, "idle", &kZero, 1);
                    if (RTMPSockBuf_Fill(&r->socket) < 1) return fillFailed();
                }
                const int k = RTMP_TunnelRead(r, 0);
                if (k == -1) {
                    RTMP_Trace(RTMP_LOGDEBUG, "%s, No valid HTTP response found", "ReadN");
                    RTMP_Close(r);
                    return 0;
                }
                refill = k == -2;
            }
            if (r->socket.buffered < 1 && RTMPSockBuf_Fill(&r->socket) < 1) return fillFailed();
            // tunnelLeft is part of the limit because the bytes behind this reply's body belong to
            // the next HTTP header, not to the RTMP stream.
            avail = std::min({r->socket.buffered, r->tunnelLeft, n});
        } else {
            if (r->socket.buffered < 1 && RTMPSockBuf_Fill(&r->socket) < 1) return fillFailed();
            avail = r->socket.buffered < n ? r->socket.buffered : n;
        }
        if (avail == 0) {
            RTMP_Trace(RTMP_LOGERROR, "%s, RTMP socket closed by peer", "ReadN");
            RTMP_Close(r);
            break;
        }
        memcpy(dest, r->socket.start, size_t(avail));
        r->socket.start += avail;
        r->socket.buffered -= avail;
        dest += avail;
        n -= avail;
        total += avail;
        if (tunnel) r->tunnelLeft -= avail;
        r->bytesIn += avail;
        // A report is due once more than a tenth of the announced bandwidth has arrived since the
        // last one: with clientBandwidth at 2500000, after more than 250000 bytes. sendCounter is
        // set when the TCP connection is up, so nothing is reported before that.
        if (r->sendCounter && r->bytesIn > r->bytesInAcked + r->clientBandwidth / 10) {
            if (!SendBytesReceived(r)) {
                RTMP_Trace(RTMP_LOGERROR, "%s, SendBytesReceived failed!!!", "ReadN");
                return 0;
            }
        }
    }
    return total;
}

// ---------------------------------------------------------------- connecting

bool RtmpCancel::attach(int fd) {
    // The check and the store share one lock, so a cancel arriving at this moment either is seen
    // here or finds the descriptor. On false the descriptor stays with the caller, who has to
    // close it.
    std::lock_guard<std::mutex> lock(mutex_);
    if (cancelled_) return false;
    fd_ = fd;
    return true;
}

// Taking the lock waits for a running cancel() to finish, so the owner can close the descriptor
// afterwards without a shutdown still being aimed at it.
void RtmpCancel::detach() {
    std::lock_guard<std::mutex> lock(mutex_);
    fd_ = -1;
}

// Meant for another thread than the one using the connection. The state is permanent, so a later
// attach fails too. The descriptor is shut down but not closed, since closing it stays with the
// owner.
void RtmpCancel::cancel() {
    std::lock_guard<std::mutex> lock(mutex_);
    cancelled_ = true;
    if (fd_ >= 0) shutdown(fd_, SHUT_RDWR);  // wakes connect, recv and send on the owner's thread
}

bool RtmpCancel::cancelled() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return cancelled_;
}

namespace {
// Look-ups given up by a cancel while the resolver still worked on them: freed once it is done.
std::mutex g_abandonedMutex;  // guards g_abandoned; taken by any connection's thread, alone
// Never destroyed: the resolver may still write into a request while the process exits.
auto* const g_abandoned = new std::vector<std::unique_ptr<gaicb>>();

// Frees the abandoned requests the resolver has finished with and keeps the others. Result, name
// and request go together, and the name was made with strdup, hence free.
void reapAbandonedLookups() {
    std::lock_guard<std::mutex> lock(g_abandonedMutex);
    for (auto it = g_abandoned->begin(); it != g_abandoned->end();) {
        if (gai_error(it->get()) == EAI_INPROGRESS) {
            ++it;
        } else {
            if ((*it)->ar_result) freeaddrinfo((*it)->ar_result);
            free(const_cast<char*>((*it)->ar_name));
            it = g_abandoned->erase(it);
        }
    }
}

// The name's IPv4 address; a cancel ends the wait for the resolver within 50 ms.
int lookUp(const std::string& name, const RtmpCancel* cancel, sockaddr_in* addr) {
    reapAbandonedLookups();
    auto request = std::make_unique<gaicb>();
    // Static because the request keeps a pointer to it, and an abandoned request outlives this
    // call.
    static addrinfo hints = [] {
        addrinfo h{};
        h.ai_family = AF_INET;
        h.ai_socktype = SOCK_STREAM;
        return h;
    }();
    // The request needs its own copy of the name: after a cancel the resolver may still read it
    // when the caller's string is gone.
    request->ar_name = strdup(name.c_str());
    request->ar_request = &hints;
    if (!request->ar_name) return EAI_MEMORY;
    gaicb* list[1] = {request.get()};
    int rc = getaddrinfo_a(GAI_NOWAIT, list, 1, nullptr);
    if (rc != 0) {
        free(const_cast<char*>(request->ar_name));
        return rc;
    }
    for (;;) {
        const timespec slice{0, 50 * 1000 * 1000};
        gai_suspend(list, 1, &slice);
        // The state of the request decides, so the reason why gai_suspend returned, be it a
        // result, the end of the slice or a signal, does not matter.
        rc = gai_error(request.get());
        if (rc != EAI_INPROGRESS) break;
        if (cancel && cancel->cancelled()) {
            // If the resolver lets go of the request, it is freed below, and rc still holds
            // EAI_INPROGRESS, which callers see as a failure. Otherwise the resolver may still
            // write to it, so ownership moves to the abandoned list and nothing is freed here.
            if (gai_cancel(request.get()) == EAI_CANCELED) break;
            std::lock_guard<std::mutex> lock(g_abandonedMutex);
            g_abandoned->push_back(std::move(request));
            return EAI_CANCELED;
        }
    }
    if (rc == 0 && request->ar_result) addr->sin_addr = reinterpret_cast<sockaddr_in*>(request->ar_result->ai_addr)->sin_addr;
    if (request->ar_result) freeaddrinfo(request->ar_result);
    free(const_cast<char*>(request->ar_name));
    return rc;
}
}  // namespace

static bool resolve(const std::string& name, const RtmpCancel* cancel, sockaddr_in* addr) {
    memset(addr, 0, sizeof *addr);
    addr->sin_family = AF_INET;
    if (inet_pton(AF_INET, name.c_str(), &addr->sin_addr) == 1) return true;
    if (lookUp(name, cancel, addr) != 0) {
        RTMP_Trace(RTMP_LOGERROR, "Problem accessing the DNS. (addr: %s)", name.c_str());
        return false;
    }
    char text[INET_ADDRSTRLEN];
    RTMP_Trace(RTMP_LOGERROR, "accessing the DNS. (addr: %s)", inet_ntop(AF_INET, &addr->sin_addr, text, sizeof text));
    return true;
}

// SOCKS4 CONNECT to the server through the proxy the socket is connected to.
static int SocksNegotiate(RtmpConnection* r) {
    // The request carries an address and not a name, so the server's name is looked up on this
    // side even though the connection goes through the proxy.
    sockaddr_in server;
    if (!resolve(r->link.hostname, r->cancel.get(), &server)) return 0;
    // Version 4, command 1 for connect, the port with its high byte first, four address bytes
    // filled in next, and a zero that ends an empty user id. Port 1935 is 0x078F and gives the
    // bytes 7 and 143.
    uint8_t request[9] = {4, 1, uint8_t(r->link.port >> 8), uint8_t(r->link.port), 0, 0, 0, 0, 0};
    memcpy(request + 4, &server.sin_addr.s_addr, 4);
    // Straight to the proxy: the request precedes any tunnel framing.
    if (sendAll(r->socket.socket, request, sizeof request) != ssize_t(sizeof request)) return 0;
    uint8_t answer[8];
    size_t got = 0;
    // Reads exactly the eight bytes of the answer straight from the socket. What follows belongs
    // to the server's stream and must stay for ReadN.
    while (got < sizeof answer) {
        ssize_t n = recv(r->socket.socket, answer + got, sizeof answer - got, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return 0;
        got += size_t(n);
    }
    // A zero byte followed by 0x5A is the SOCKS4 answer for a granted request; any other pair is a
    // refusal.
    if (answer[0] == 0 && answer[1] == 0x5A) return 1;
    RTMP_Trace(RTMP_LOGERROR, "%s, SOCKS returned error code %d", "SocksNegotiate", answer[1]);
    return 0;
}

// Opens the TCP connection to addr, which is the proxy when one is set, and negotiates with that
// proxy. It returns 1 with a blocking socket that has time-outs, or 0 with the socket closed
// again.
static int RTMP_Connect0(RtmpConnection* r, const sockaddr_in& addr) {
    r->socket.timedOut = 0;
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd < 0) {
        RTMP_Trace(RTMP_LOGERROR, "%s, failed to create socket. Error: %d", "RTMP_Connect0", errno);
        return 0;
    }
    // Attached before connecting, so that a cancel can end the wait for the connection as well. If
    // the cancel came first, the descriptor is closed directly because the connection has not
    // taken it over.
    if (r->cancel && !r->cancel->attach(fd)) {
        close(fd);
        return 0;
    }
    r->socket.socket = fd;
    // The connect itself is bounded by the link time-out, so a silent host cannot hold the
    // owner's thread for the system's TCP retry time.
    int flags = fcntl(fd, F_GETFL, 0);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    int rc = connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    if (rc < 0 && errno == EINPROGRESS) {
        pollfd pfd{fd, POLLOUT, 0};
        int timeoutMs = (r->link.timeout > 0 ? r->link.timeout : 30) * 1000;
        rc = poll(&pfd, 1, timeoutMs);
        // Poll reports a refused connection as ready too, so SO_ERROR has to tell how the attempt
        // ended.
        if (rc == 1) {
            int err = 0;
            socklen_t len = sizeof err;
            getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
            errno = err;
            rc = err ? -1 : 0;
        } else {
            // Poll returns 0 when the time runs out and sets no errno for it, so one is supplied
            // for the message below.
            errno = rc == 0 ? ETIMEDOUT : errno;
            rc = -1;
        }
    }
    if (rc < 0) {
        int err = errno;
        RTMP_Trace(RTMP_LOGERROR, "%s, failed to connect socket. %d (%s)", "RTMP_Connect0", err, strerror(err));
        RTMP_Close(r);
        return 0;
    }
    // Back to blocking mode: the receive and send time-outs set next take effect only there, and
    // the read loops count on waiting.
    fcntl(fd, F_SETFL, flags);
    // Reads and writes have time-outs: a silent peer (or proxy) ends in RTMP_HasTimedOut, not a hang.
    timeval tv{r->link.timeout > 0 ? r->link.timeout : 30, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    // The negotiation runs after the time-outs are in place, so a proxy that does not answer is
    // bounded by them.
    if (r->link.socksPort) {
        RTMP_Trace(RTMP_LOGDEBUG, "%s ... SOCKS negotiation", "RTMP_Connect0");
        if (!SocksNegotiate(r)) {
            RTMP_Trace(RTMP_LOGERROR, "%s, SOCKS negotiation failed.", "RTMP_Connect0");
            RTMP_Close(r);
            return 0;
        }
    }
    int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    int rcvbuf = 32768;
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &rcvbuf, sizeof rcvbuf);
    // Kept in network byte order. With a proxy in use this is the proxy's address, because that is
    // what was connected to.
    r->serverIp = addr.sin_addr.s_addr;
    r->sendCounter = 1;
    return 1;
}

static int HandShake(RtmpConnection* r) {
    // The first block is the version byte 3, four bytes of time, four zeros and 1528 random bytes,
    // 1537 in all. The server's block is sent back unchanged, and its second block should repeat
    // ours. A difference in version or echo is only logged; failed reads and writes end the
    // handshake.
    uint8_t c0c1[1537], s0, s1[1536], s2[1536];
    c0c1[0] = 3;
    putBE(c0c1 + 1, RTMP_UptimeMs(), 4);
    memset(c0c1 + 5, 0, 4);
    for (int i = 9; i < 1537; ++i) c0c1[i] = uint8_t(rand());
    if (!WriteN(r, c0c1, 1537)) return 0;
    if (ReadN(r, &s0, 1) != 1) return 0;
    RTMP_Trace(RTMP_LOGDEBUG, "%s: Type Answer   : %02X", "HandShake", s0);
    if (s0 != 3) RTMP_Trace(RTMP_LOGWARNING, "%s: Type mismatch: client sent %d, server answered %d", "HandShake", 3, s0);
    if (ReadN(r, s1, 1536) != 1536) return 0;
    if (!WriteN(r, s1, 1536)) return 0;
    if (ReadN(r, s2, 1536) != 1536) return 0;
    if (memcmp(s2, c0c1 + 1, 1536) != 0) RTMP_Trace(RTMP_LOGWARNING, "%s, client signature does not match!", "HandShake");
    return 1;
}

static int SendConnectPacket(RtmpConnection* r, RtmpPacket* cp);

// Connects, opens the tunnel if the scheme asks for one, shakes hands and sends the connect
// command, either the given packet or a default one when it is nullptr. A result of 1 means the
// command was sent, not that the server agreed: its answer is handled by RTMP_WaitPlaying. After
// RTMP_Shutdown the connection cannot be opened again.
int RTMP_Open(RtmpConnection* r, RtmpPacket* connect) {
    if (r->closed || r->link.hostname.empty()) return 0;
    if (r->link.protocol & RTMP_FEATURE_SSL) {
        RTMP_Trace(RTMP_LOGERROR, "%s, no SSL/TLS support", "RTMP_Connect1");
        return 0;
    }
    sockaddr_in addr;
    const bool socks = r->link.socksPort != 0;
    // With a proxy its address is looked up here, and SocksNegotiate looks up the server's.
    if (!resolve(socks ? r->link.socksHost : r->link.hostname, r->cancel.get(), &addr)) return 0;
    addr.sin_port = htons(socks ? r->link.socksPort : r->link.port);
    if (!RTMP_Connect0(r, addr)) return 0;
    if (r->link.protocol & RTMP_FEATURE_HTTP) {
        static const uint8_t kZero = 0;
        // The open request carries number 1 and an empty id. Its reply brings the session id,
        // after which the counter restarts at 0 for the requests of that session.
        r->tunnelCounter = 1;
        r->clientId.clear();
        if (RTMP_TunnelPost(r, "open", &kZero, 1) < 1 || RTMP_TunnelRead(r, 1) != 0) {
            RTMP_Trace(RTMP_LOGDEBUG, "%s, Could not connect for handshake", "RTMP_Connect1");
            RTMP_Close(r);
            return 0;
        }
        r->tunnelCounter = 0;
    }
    RTMP_Trace(RTMP_LOGDEBUG, "%s, ... connected, handshaking", "RTMP_Connect1");
    if (!HandShake(r)) {
        RTMP_Trace(RTMP_LOGERROR, "%s, handshake failed.", "RTMP_Connect1");
        RTMP_Close(r);
        return 0;
    }
    RTMP_Trace(RTMP_LOGDEBUG, "%s, handshaked", "RTMP_Connect1");
    if (!SendConnectPacket(r, connect)) {
        RTMP_Trace(RTMP_LOGERROR, "%s, RTMP connect failed.", "RTMP_Connect1");
        RTMP_Close(r);
        return 0;
    }
    return 1;
}

// ---------------------------------------------------------------- chunk stream

static void releaseSlot(RtmpConnection* r, RtmpPacket* slot) {
    // Drops a partly received body along with its share of the pending total. The minimum keeps
    // the unsigned total from wrapping below zero.
    if (slot && slot->body) {
        r->pendingBodyBytes -= std::min(r->pendingBodyBytes, slot->bodySize);
        RTMPPacket_FreeBody(slot);
    }
}

// Reads one chunk, not one message, so 1 may mean that the message is still incomplete;
// packetComplete tells. Until the last chunk the slot of the chunk stream owns the body and
// packet->body comes back null. A complete body passes to the caller, who frees it. The packet
// passed in must not own a body.
int RTMP_ReadPacket(RtmpConnection* r, RtmpPacket* packet) {
    static const int kHeaderSizes[] = {12, 8, 4, 1};
    uint8_t hbuf[kRtmpMaxHeaderSize] = {0};
    RTMP_Trace(RTMP_LOGDEBUG2, "%s: fd=%d", "RTMP_ReadPacket", r->socket.socket);
    if (ReadN(r, hbuf, 1) == 0) {
        RTMP_Trace(RTMP_LOGERROR, "%s, failed to read RTMP packet header", "RTMP_ReadPacket");
        return 0;
    }
    // The top two bits select the header size and the low six give the chunk stream. The values 0
    // and 1 announce one or two further bytes for larger ids: 01 10 02 stands for 2 * 256 + 16 +
    // 64 = 592.
    packet->headerType = (hbuf[0] & 0xc0) >> 6;
    int csid = hbuf[0] & 0x3f;
    uint8_t* header = hbuf + 1;
    if (csid == 0) {
        if (ReadN(r, hbuf + 1, 1) != 1) {
            RTMP_Trace(RTMP_LOGERROR, "%s, failed to read RTMP packet header 2nd byte", "RTMP_ReadPacket");
            return 0;
        }
        csid = hbuf[1] + 64;
        header += 1;
    } else if (csid == 1) {
        if (ReadN(r, hbuf + 1, 2) != 2) {
            RTMP_Trace(RTMP_LOGERROR, "%s, failed to read RTMP packet header 3nd byte", "RTMP_ReadPacket");
            return 0;
        }
        csid = hbuf[2] * 256 + hbuf[1] + 64;
        header += 2;
    }
    packet->chunkStreamId = csid;
    // Both lists are indexed by chunk stream id and must grow together.
    if (csid >= int(r->inSlots.size())) {
        r->inSlots.resize(size_t(csid) + 10, nullptr);
        r->inTimestamps.resize(size_t(csid) + 10, 0);
    }
    int hsize = kHeaderSizes[packet->headerType];
    RtmpPacket* slot = r->inSlots[size_t(csid)];
    if (hsize == 12) {
        packet->hasAbsTimestamp = 1;
    } else if (slot) {
        // Shorter headers leave fields out, so these come from the previous chunk of the same
        // stream, including the pointer to a partial body. Type and id have just been read and
        // must survive the copy.
        uint8_t ht = packet->headerType;
        *packet = *slot;
        packet->headerType = ht;
        packet->chunkStreamId = csid;
    }
    // The first byte has been read already, leaving 11, 7, 3 or 0 bytes. These hold the time, then
    // size and type, then the message stream id.
    hsize--;
    if (hsize > 0 && ReadN(r, header, hsize) != hsize) {
        RTMP_Trace(RTMP_LOGERROR, "%s, failed to read RTMP packet header. type: %x", "RTMP_ReadPacket", hbuf[0]);
        return 0;
    }
    if (hsize >= 3) packet->timestamp = AMF_GetInt24(header);
    if (hsize >= 6) {
        packet->bodySize = AMF_GetInt24(header + 3);
        packet->bytesRead = 0;
        // A new message header drops whatever was partly received on this chunk stream.
        if (slot && slot->body) {
            releaseSlot(r, slot);
            // This may be a copy of the pointer just freed, so it is cleared and a new body is
            // allocated below.
            packet->body = nullptr;
        }
        if (hsize > 6) packet->messageType = header[6];
        if (hsize == 11) {
            packet->messageStreamId =
                int32_t(uint32_t(header[7]) | uint32_t(header[8]) << 8 | uint32_t(header[9]) << 16 | uint32_t(header[10]) << 24);
        }
    }
    // The largest 24-bit value means that the real time follows in four more bytes.
    bool extended = packet->timestamp == 0xffffff;
    if (extended) {
        uint8_t ext[4];
        if (ReadN(r, ext, 4) != 4) {
            RTMP_Trace(RTMP_LOGERROR, "%s, failed to read extended timestamp", "RTMP_ReadPacket");
            return 0;
        }
        packet->timestamp = AMF_GetInt32(ext);
    }
    if (packet->bodySize > kRtmpMaxMessageBody) {
        RTMP_Trace(RTMP_LOGERROR, "%s, message body of %u bytes refused", "RTMP_ReadPacket", packet->bodySize);
        RTMP_Close(r);
        return 0;
    }
    // Only the first chunk of a message gets here without a body. The second limit covers the
    // partial bodies of all chunk streams together, so many unfinished messages cannot add up
    // without bound.
    if (packet->bodySize > 0 && !packet->body) {
        if (r->pendingBodyBytes + packet->bodySize > kRtmpMaxPendingBodies || !RTMPPacket_AllocBody(packet, packet->bodySize)) {
            RTMP_Trace(RTMP_LOGERROR, "%s, failed to allocate packet", "RTMP_ReadPacket");
            RTMP_Close(r);
            return 0;
        }
        r->pendingBodyBytes += packet->bodySize;
    }
    // A chunk carries at most inChunkSize bytes: a body of 300 with a chunk size of 128 arrives as
    // 128, 128 and 44.
    uint32_t toRead = packet->bodySize - packet->bytesRead;
    uint32_t chunk = toRead < uint32_t(r->inChunkSize) ? toRead : uint32_t(r->inChunkSize);
    if (chunk > 0 && ReadN(r, packet->body + packet->bytesRead, int(chunk)) != int(chunk)) {
        RTMP_Trace(RTMP_LOGERROR, "%s, failed to read RTMP packet body. m_nBodySize = %u,nChunk = %u", "RTMP_ReadPacket",
                   packet->bodySize, chunk);
        // The slot still owns the partial body (or nothing yet): keep ownership consistent.
        if (!slot || slot->body != packet->body) {
            if (packet->body) r->pendingBodyBytes -= std::min(r->pendingBodyBytes, packet->bodySize);
            RTMPPacket_FreeBody(packet);
        }
        packet->body = nullptr;
        return 0;
    }
    packet->bytesRead += chunk;
    if (!slot) {
        slot = new RtmpPacket();
        r->inSlots[size_t(csid)] = slot;
    }
    *slot = *packet;
    // The marker is put back so that the next chunk with a short header knows it has to read the
    // four time bytes again; RTMP_SendPacket repeats them in the same way.
    if (extended) slot->timestamp = 0xffffff;
    if (packet->bytesRead < packet->bodySize) {
        packet->body = nullptr;  // the slot keeps the partial body
        return 1;
    }
    // Without a full header the time is a difference to the last message on this chunk stream:
    // 1000 followed by 40 gives 1040. It is added only at the last chunk, so that a message in
    // several chunks counts it once.
    if (!packet->hasAbsTimestamp) packet->timestamp += r->inTimestamps[size_t(csid)];
    r->inTimestamps[size_t(csid)] = packet->timestamp;
    r->pendingBodyBytes -= std::min(r->pendingBodyBytes, packet->bodySize);
    // The body now belongs to the caller. If the slot kept the pointer, RTMP_Shutdown would free
    // it a second time. The remaining header fields stay for the short headers that follow.
    slot->body = nullptr;
    slot->bytesRead = 0;
    slot->hasAbsTimestamp = 0;
    return 1;
}

// Tells a finished message from a chunk in the middle of one. A message without a body counts as
// finished.
static bool packetComplete(const RtmpPacket& p) { return p.bytesRead == p.bodySize && (p.body || p.bodySize == 0); }

// Builds the header and the chunks of a message in one buffer and writes them with one call. It
// may change the packet's headerType to a shorter form, and it never takes over the body. With
// queue set, an invoke's name and transaction number are remembered so that onResult can match the
// answer.
int RTMP_SendPacket(RtmpConnection* r, RtmpPacket* packet, int queue) {
    static const int kHeaderSizes[] = {12, 8, 4, 1};
    if (packet->chunkStreamId < 0 || packet->chunkStreamId > 65599 || r->socket.socket < 0) return 0;
    if (packet->chunkStreamId >= int(r->outSlots.size())) r->outSlots.resize(size_t(packet->chunkStreamId) + 10, nullptr);
    RtmpPacket* prev = r->outSlots[size_t(packet->chunkStreamId)];
    uint32_t last = 0;
    if (prev && packet->headerType != 0) {
        // Fields equal to those of the previous message on this chunk stream are left out, since
        // the receiver fills them in from there. Same size and type turn type 1 into 2, and the
        // same time turns type 2 into 3.
        if (prev->bodySize == packet->bodySize && prev->messageType == packet->messageType && packet->headerType == 1)
            packet->headerType = 2;
        if (prev->timestamp == packet->timestamp && packet->headerType == 2) packet->headerType = 3;
        last = prev->timestamp;
    }
    if (packet->headerType > 3) {
        RTMP_Trace(RTMP_LOGERROR, "sanity failed!! trying to send header of type: 0x%02x.", packet->headerType);
        return 0;
    }
    // With a full header, or with no message sent on this chunk stream before, last is 0 and this
    // is the absolute time; otherwise it is the difference, for example 1040 - 1000 = 40.
    const uint32_t t = packet->timestamp - last;
    const bool ext = t >= 0xffffff;
    std::vector<uint8_t> basic;
    const int id = packet->chunkStreamId;
    const uint8_t bits = uint8_t(packet->headerType << 6);
    // Ids below 64 fit the first byte, those below 320 need one more and the rest two more, low
    // byte first. Id 100 gives a second byte of 36; id 1000 gives 936, written as A8 03.
    if (id < 64) basic = {uint8_t(bits | id)};
    else if (id < 320) basic = {bits, uint8_t(id - 64)};
    else basic = {uint8_t(bits | 1), uint8_t((id - 64) & 0xff), uint8_t((id - 64) >> 8)};
    std::vector<uint8_t> out(basic);
    int hsize = kHeaderSizes[packet->headerType] - 1;
    uint8_t mh[11] = {0};
    // A time that does not fit is announced with 0xffffff here, and the full value follows the
    // header.
    if (hsize >= 3) putBE(mh, ext ? 0xffffff : t, 3);
    if (hsize >= 7) {
        putBE(mh + 3, packet->bodySize, 3);
        mh[6] = packet->messageType;
    }
    if (hsize == 11) {
        uint32_t s = uint32_t(packet->messageStreamId);
        mh[7] = uint8_t(s);
        mh[8] = uint8_t(s >> 8);
        mh[9] = uint8_t(s >> 16);
        mh[10] = uint8_t(s >> 24);
    }
    out.insert(out.end(), mh, mh + hsize);
    uint8_t extBytes[4];
    putBE(extBytes, t, 4);
    if (ext) {
        RTMP_Trace(RTMP_LOGWARNING, "Larger timestamp than 24-bit: 0x%x", t);
        out.insert(out.end(), extBytes, extBytes + 4);
    }
    RTMP_Trace(RTMP_LOGDEBUG2, "%s: fd=%d, size=%d", "RTMP_SendPacket", r->socket.socket, packet->bodySize);
    uint32_t sent = 0;
    const uint32_t chunkSize = uint32_t(r->outChunkSize);
    while (true) {
        uint32_t n = std::min(packet->bodySize - sent, chunkSize);
        if (n) out.insert(out.end(), packet->body + sent, packet->body + sent + n);
        sent += n;
        if (sent >= packet->bodySize) break;
        // The further chunks of a message start with the same id but header type 3. For 300 bytes
        // and a chunk size of 128, two of these follow the first chunk. An empty body leaves the
        // loop after the header alone.
        basic[0] = uint8_t(0xc0 | (basic[0] & 0x3f));
        out.insert(out.end(), basic.begin(), basic.end());
        if (ext) out.insert(out.end(), extBytes, extBytes + 4);
    }
    if (!WriteN(r, out.data(), int(out.size()))) return 0;
    // The body starts with a string marker, a 2-byte length and the name, followed by a marker and
    // the transaction number in 8 bytes. For "connect", with 7 characters, the number starts at
    // offset 11.
    if (packet->messageType == RTMP_PACKET_TYPE_INVOKE && packet->bodySize > 3 && packet->body[0] == AMF_STRING) {
        unsigned nameLen = AMF_GetInt16(packet->body + 1);
        if (3 + nameLen <= packet->bodySize) {
            std::string method(reinterpret_cast<const char*>(packet->body + 3), nameLen);
            RTMP_Trace(RTMP_LOGDEBUG, "Invoking %s", method.c_str());
            if (queue) {
                double txn = 0;
                if (3 + nameLen + 9 <= packet->bodySize) txn = AMF_GetNumber(packet->body + 3 + nameLen + 1);
                r->pendingCalls.push_back({method, int(txn)});
            }
        }
    }
    if (!prev) {
        prev = new RtmpPacket();
        r->outSlots[size_t(id)] = prev;
    }
    *prev = *packet;
    // Only the header is needed for comparing with the next message; the body remains the caller's
    // and may be gone by then.
    prev->body = nullptr;
    return 1;
}

// Sends an event number with one 4-byte value, or two for the buffer length event, which makes 6
// or 10 bytes. The second value is ignored for other events.
int RTMP_SendUserControl(RtmpConnection* r, int16_t event, uint32_t first, uint32_t second) {
    RTMP_Trace(RTMP_LOGDEBUG, "sending ctrl. type: 0x%04x", uint16_t(event));
    uint8_t buf[kRtmpMaxHeaderSize + 10];
    RtmpPacket packet;
    packet.chunkStreamId = 2;
    packet.headerType = 1;
    packet.messageType = RTMP_PACKET_TYPE_CONTROL;
    packet.body = buf + kRtmpMaxHeaderSize;
    packet.bodySize = event == RTMP_CTRL_SET_BUFFER_LENGTH ? 10 : 6;
    putBE(packet.body, uint16_t(event), 2);
    putBE(packet.body + 2, first, 4);
    if (event == RTMP_CTRL_SET_BUFFER_LENGTH) putBE(packet.body + 6, second, 4);
    return RTMP_SendPacket(r, &packet, 0);
}

// ---------------------------------------------------------------- commands

namespace {

// Builds the values of a command one after another in a fixed buffer of 4096 bytes behind the
// header room. A null pos marks a command that did not fit, and sendCommand then sends nothing.
// The pointers refer to the object's own storage, so a Command must not be copied.
struct Command {
    uint8_t storage[kRtmpMaxHeaderSize + 4096];
    uint8_t* begin = storage + kRtmpMaxHeaderSize;
    uint8_t* end = storage + sizeof storage;
    uint8_t* pos = begin;
    void string(const std::string& s) { pos = AMF_PutString(pos, end, s); }
    void number(double d) { pos = AMF_PutNumber(pos, end, d); }
    void boolean(bool b) { pos = AMF_PutBoolean(pos, end, b); }
    void null() {
        if (pos && pos < end) *pos++ = AMF_NULL;
        else pos = nullptr;
    }
};

int sendCommand(RtmpConnection* r, Command& c, int csid, int headerType, int32_t streamId, int queue, uint32_t timestamp = 0) {
    if (!c.pos) return 0;  // the values did not fit: the command is not sent
    RtmpPacket packet;
    packet.chunkStreamId = csid;
    packet.headerType = uint8_t(headerType);
    packet.messageType = RTMP_PACKET_TYPE_INVOKE;
    packet.messageStreamId = streamId;
    packet.timestamp = timestamp;
    // The body lies inside the Command, which has to live until the call returns; RTMP_SendPacket
    // copies the bytes and does not keep the pointer.
    packet.body = c.begin;
    packet.bodySize = uint32_t(c.pos - c.begin);
    return RTMP_SendPacket(r, &packet, queue);
}

// A command with a null command object and string arguments.
int simpleCommand(RtmpConnection* r, const char* name, std::initializer_list<std::string> args, int queue, int csid = 3,
                  int headerType = 1, int32_t streamId = 0) {
    Command c;
    c.string(name);
    // Raised before use, so the first command on a fresh connection has number 1. When queue is
    // set, this is the number the server's result is matched by.
    c.number(++r->invokeCount);
    c.null();
    for (const auto& a : args) c.string(a);
    return sendCommand(r, c, csid, headerType, streamId, queue);
}

}  // namespace

static int SendConnectPacket(RtmpConnection* r, RtmpPacket* cp) {
    // A ready-made packet is sent as it is, but still queued, so that the result for its command
    // can be found.
    if (cp) return RTMP_SendPacket(r, cp, 1);
    Command c;
    c.string("connect");
    c.number(++r->invokeCount);
    if (c.pos && c.pos < c.end) *c.pos++ = AMF_OBJECT;
    const RtmpLink& l = r->link;
    c.pos = AMF_PutNamedString(c.pos, c.end, "app", l.app);
    // Publishers and players describe themselves differently: the type goes with publishing, while
    // codecs, capabilities and page URL go with playing.
    if (l.protocol & RTMP_FEATURE_WRITE) c.pos = AMF_PutNamedString(c.pos, c.end, "type", "nonprivate");
    if (!l.flashVer.empty()) c.pos = AMF_PutNamedString(c.pos, c.end, "flashVer", l.flashVer);
    if (!l.swfUrl.empty()) c.pos = AMF_PutNamedString(c.pos, c.end, "swfUrl", l.swfUrl);
    if (!l.tcUrl.empty()) c.pos = AMF_PutNamedString(c.pos, c.end, "tcUrl", l.tcUrl);
    if (!(l.protocol & RTMP_FEATURE_WRITE)) {
        c.pos = AMF_PutNamedBoolean(c.pos, c.end, "fpad", false);
        c.pos = AMF_PutNamedNumber(c.pos, c.end, "capabilities", 15.0);
        c.pos = AMF_PutNamedNumber(c.pos, c.end, "audioCodecs", r->audioCodecs);
        c.pos = AMF_PutNamedNumber(c.pos, c.end, "videoCodecs", r->videoCodecs);
        c.pos = AMF_PutNamedNumber(c.pos, c.end, "videoFunction", 1.0);
        if (!l.pageUrl.empty()) c.pos = AMF_PutNamedString(c.pos, c.end, "pageUrl", l.pageUrl);
    }
    // An empty name and the end marker close the object. If they do not fit, pos becomes null and
    // the command is not sent.
    if (c.pos && c.end - c.pos >= 3) {
        *c.pos++ = 0;
        *c.pos++ = 0;
        *c.pos++ = AMF_OBJECT_END;
    } else c.pos = nullptr;
    // Values from conn= options follow the object as further arguments, in the order they were
    // given.
    for (const auto& p : l.extras.props) c.pos = AMFProp_Encode(p, c.pos, c.end);
    return sendCommand(r, c, 3, 0, 0, 1);
}

// Sends the stored server bandwidth, which a message from the server may have replaced, back as a
// 4-byte number.
static int SendServerBW(RtmpConnection* r) {
    uint8_t buf[kRtmpMaxHeaderSize + 4];
    RtmpPacket packet;
    packet.chunkStreamId = 2;
    packet.headerType = 0;
    packet.messageType = RTMP_PACKET_TYPE_SERVER_BW;
    packet.body = buf + kRtmpMaxHeaderSize;
    packet.bodySize = 4;
    putBE(packet.body, uint32_t(r->serverBandwidth), 4);
    return RTMP_SendPacket(r, &packet, 0);
}

static int SendPlay(RtmpConnection* r) {
    // Needs the stream id that createStream returned, since the command is sent on that stream. It
    // is queued so that either a result or a play status can settle it.
    Command c;
    c.string("play");
    c.number(++r->invokeCount);
    c.null();
    RTMP_Trace(RTMP_LOGDEBUG, "%s, seekTime=%d, stopTime=%d, sending play: %s", "SendPlay", r->link.seekTime, r->link.stopTime,
               r->link.playpath.c_str());
    c.string(r->link.playpath);
    // A live stream asks for start -2, and anything else for its start in milliseconds, never
    // below 0.
    if (r->link.flags & RTMP_LF_LIVE) c.number(-2.0);
    else c.number(r->link.seekTime >= 1 ? r->link.seekTime : 0);
    // The stop position is turned into a length: start 10000 and stop 30000 give 20000. Without a
    // stop position no length is sent.
    if (r->link.stopTime) c.number(double(r->link.stopTime - r->link.seekTime));
    c.string(r->link.receive_video ? "0" : "1");
    return sendCommand(r, c, 8, 0, r->streamId, 1);
}

static int SendPlaylist(RtmpConnection* r) {
    // Sends a list whose single entry, named "0", is the playpath. The transaction number is 0, so
    // the pending call is cleared by name when playlist_ready arrives.
    Command c;
    c.string("set_playlist");
    c.number(0);
    c.null();
    if (c.pos && c.end - c.pos > 5) {
        *c.pos++ = AMF_ECMA_ARRAY;
        *c.pos++ = 0;
        *c.pos++ = 0;
        *c.pos++ = 0;
        *c.pos++ = AMF_OBJECT;
    } else {
        c.pos = nullptr;
    }
    c.pos = AMF_PutNamedString(c.pos, c.end, "0", r->link.playpath);
    if (c.pos && c.end - c.pos >= 3) {
        *c.pos++ = 0;
        *c.pos++ = 0;
        *c.pos++ = AMF_OBJECT_END;
    } else c.pos = nullptr;
    return sendCommand(r, c, 8, 0, r->streamId, 1);
}

// The id is passed in because RTMP_Shutdown has already cleared the stored one. No answer is
// awaited, hence no queueing.
static int SendDeleteStream(RtmpConnection* r, double id) {
    Command c;
    c.string("deleteStream");
    c.number(++r->invokeCount);
    c.null();
    c.number(id);
    return sendCommand(r, c, 3, 1, 0, 0);
}

int RTMP_HandShake(RtmpConnection* r) {
    RTMP_Trace(RTMP_LOGDEBUG, "%s,send handshake= %d", "RTMP_HandShake", r->invokeCount + 1);
    // Unrelated to the byte exchange at opening: this sends a command without arguments. Its
    // result only clears the pending entry, because no result handler has this name.
    return simpleCommand(r, "_329", {}, 1);
}

int SendReceiveVideo(RtmpConnection* r, int receiveVideo) {
    RTMP_Trace(RTMP_LOGERROR, "%s,receive_video = %d", "SendReceiveVideo", receiveVideo);
    Command c;
    c.string("audio_only");
    c.number(++r->invokeCount);
    c.null();
    // The command states the opposite of the parameter: receiveVideo 0 sends true for audio only.
    c.boolean(receiveVideo == 0);
    return sendCommand(r, c, 3, 1, 0, 1);
}

// Clears the oldest pending call of that name, for calls that are settled by a status or another
// command instead of a "_result". Nothing happens if there is none.
static void removePending(RtmpConnection* r, const char* name) {
    for (auto it = r->pendingCalls.begin(); it != r->pendingCalls.end(); ++it)
        if (it->name == name) {
            r->pendingCalls.erase(it);
            return;
        }
}

// ---------------------------------------------------------------- SecureToken

namespace {
constexpr uint32_t kXxteaDelta = 0x9E3779B9u;

// The mixing step of XXTEA: it combines both neighbours of a word with the running sum and one key
// word, which is chosen by the position and the round.
uint32_t xxteaMix(uint32_t sum, uint32_t y, uint32_t z, uint32_t p, uint32_t e, const uint32_t key[4]) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Any other character counts as 0, so malformed hex gives a wrong answer to the server and not
    // an error here.
    return 0;
}
}  // namespace

// Decrypts n words in place. The rounds depend on the length, 19 for 4 words, and the sum starts
// at the value it had at the end of encryption and runs back to 0. The test for 0 comes first
// because the length is a divisor.
void XXTEA_Decrypt(uint32_t* v, size_t n, const uint32_t key[4]) {
    if (n == 0) return;
    uint32_t rounds = uint32_t(6 + 52 / n);
    uint32_t sum = rounds * kXxteaDelta;
    uint32_t y = v[0], z;
    do {
        const uint32_t e = (sum >> 2) & 3;
        size_t p;
        // Goes from the last word down, reversing the order of encryption. Here y is the right
        // neighbour, already decrypted in this round, and z is the left one, not yet decrypted.
        for (p = n - 1; p > 0; --p) {
            z = v[p - 1];
            y = v[p] -= xxteaMix(sum, y, z, uint32_t(p), e, key);
        }
        // The words form a ring, so the left neighbour of the first is the last, which has been
        // decrypted in this round.
        z = v[n - 1];
        y = v[0] -= xxteaMix(sum, y, z, 0, e, key);
        sum -= kXxteaDelta;
    } while (--rounds);
}

// Decrypts the server's hex text with the token as the key. Only the first 16 characters of the
// token count, and a shorter one is filled up with zeros. An empty text gives an empty answer.
std::string RTMP_SecureTokenResponse(const std::string& hex, const std::string& token) {
    uint32_t key[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < 16 && i < token.size(); ++i) key[i / 4] |= uint32_t(uint8_t(token[i])) << (8 * (i % 4));
    const size_t length = hex.size();
    // Eight hex digits fill one word, rounded up: 20 digits need 3 words and give 10 bytes of
    // output. An odd last digit is ignored.
    std::vector<uint32_t> words((length + 7) / 8, 0);
    for (size_t i = 0; i + 1 < length; i += 2) {
        const uint32_t byte = uint32_t(hexDigit(hex[i]) << 4 | hexDigit(hex[i + 1]));
        // The first byte goes into the lowest position, so "01020304" becomes 0x04030201. The
        // output loop unpacks in the same order.
        words[i / 8] |= byte << (8 * ((i / 2) % 4));
    }
    XXTEA_Decrypt(words.data(), words.size(), key);
    std::string out(length / 2, '\0');
    for (size_t i = 0; i < out.size(); ++i) out[i] = char(words[i / 4] >> (8 * (i % 4)));
    return out;
}

// ---------------------------------------------------------------- server invokes

namespace {

// One command from the server: its decoded values and the connection it came on.
struct Invoke {
    RtmpConnection* r;
    // The references point to locals of HandleInvoke, so they are valid only while the handler
    // runs and must not be stored.
    const AmfObject& values;
    const std::string& method;
    double transaction;
    // Value 0 is the command's name, 1 its transaction number and 2 the command object, so
    // arguments start at 3.
    double number(int i) const { return AMF_PropertyAt(values, "", i).number; }
    bool publishing() const { return r->link.protocol & RTMP_FEATURE_WRITE; }
};

using InvokeHandler = int (*)(const Invoke&);
// A handler returns 1 when the stream is over and 0 otherwise. RTMP_ClientPacket turns that 1 into
// 2, and Read_1_Packet then ends the reading with -3.
struct InvokeRow {
    std::string_view name;
    InvokeHandler handler;
};

int ignoreInvoke(const Invoke&) { return 0; }

// The handler of that name in a table; a name without one is ignored (result 0).
template <size_t N> int dispatch(const InvokeRow (&table)[N], std::string_view name, const Invoke& in) {
    for (const auto& row : table)
        if (row.name == name) return row.handler(in);
    return 0;
}

int resultOfConnect(const Invoke& in) {
    RtmpConnection* r = in.r;
    // Answers the challenge only if a token was configured and the server sent one, and does so
    // before the other commands.
    if (!r->link.token.empty())
        if (const AmfProperty* secure = AMF_FindProperty(in.values, "secureToken"); secure && secure->type == AMF_STRING) {
            Command c;
            c.string("secureTokenResponse");
            c.number(0);
            c.null();
            c.string(RTMP_SecureTokenResponse(secure->string, r->link.token));
            sendCommand(r, c, 3, 1, 0, 0);
        }
    // Publishers announce the stream name first, while players send the bandwidth and a buffer
    // length of 300 for stream 0.
    if (in.publishing()) {
        simpleCommand(r, "releaseStream", {r->link.playpath}, 0);
        simpleCommand(r, "FCPublish", {r->link.playpath}, 0);
    } else {
        SendServerBW(r);
        RTMP_SendUserControl(r, RTMP_CTRL_SET_BUFFER_LENGTH, 0, 300);
    }
    Command c;
    c.string("createStream");
    c.number(++r->invokeCount);
    c.null();
    // Queued, because its result brings the stream id and leads on to publish or play in
    // resultOfCreateStream.
    sendCommand(r, c, 3, 1, 0, 1);
    if (!in.publishing()) {
        if (!r->link.usherToken.empty()) {
            simpleCommand(r, "NetStream.Authenticate.UsherToken", {r->link.usherToken}, 0);
            RTMP_Trace(RTMP_LOGDEBUG, "usher token sent");
        }
        // A configured subscribe path wins; otherwise a live stream subscribes to its own
        // playpath. A recorded stream without such a path does not subscribe.
        if (!r->link.subscribePath.empty()) {
            simpleCommand(r, "FCSubscribe", {r->link.subscribePath}, 1);
        } else if (r->link.flags & RTMP_LF_LIVE) {
            RTMP_Trace(RTMP_LOGDEBUG, "FCSubscribe: %s", r->link.playpath.c_str());
            simpleCommand(r, "FCSubscribe", {r->link.playpath}, 1);
        }
    }
    return 0;
}

int resultOfCreateStream(const Invoke& in) {
    RtmpConnection* r = in.r;
    // Stored first, since the commands below are sent on this stream.
    r->streamId = int(in.number(3));
    if (in.publishing()) {
        simpleCommand(r, "publish", {r->link.playpath, "live"}, 1, 4, 0, r->streamId);
    } else {
        // The playlist goes out before the play command that uses it.
        if (r->link.flags & RTMP_LF_PLST) SendPlaylist(r);
        SendPlay(r);
        RTMP_SendUserControl(r, RTMP_CTRL_SET_BUFFER_LENGTH, uint32_t(r->streamId), uint32_t(r->bufferTime));
    }
    return 0;
}

int resultOfPlay(const Invoke& in) {
    // Ends the loop in RTMP_WaitPlaying. It serves the results of both play and publish.
    in.r->playing = 1;
    return 0;
}

// What a "_result" does, by the name of the call it answers.
constexpr InvokeRow kResultHandlers[] = {
    {"connect", resultOfConnect},
    {"createStream", resultOfCreateStream},
    {"play", resultOfPlay},
    {"publish", resultOfPlay},
};

int onResult(const Invoke& in) {
    RtmpConnection* r = in.r;
    // Results carry only the transaction number, so the remembered calls tell what is being
    // answered. A number nobody waits for is logged and ignored.
    auto it = std::find_if(r->pendingCalls.begin(), r->pendingCalls.end(),
                           [&](const PendingCall& c) { return c.transaction == int(in.transaction); });
    if (it == r->pendingCalls.end()) {
        RTMP_Trace(RTMP_LOGDEBUG, "%s, received result id %f without matching request", "HandleInvoke", in.transaction);
        return 0;
    }
    // Copied before the erase, which destroys the stored name.
    const std::string call = it->name;
    r->pendingCalls.erase(it);
    RTMP_Trace(RTMP_LOGDEBUG, "%s, received result for method call <%s>", "HandleInvoke", call.c_str());
    return dispatch(kResultHandlers, call, in);
}

int onBWDone(const Invoke& in) {
    // The check is requested only while no bandwidth check has been answered, as onBWCheck raises
    // the counter.
    if (!in.r->bwCheckCounter) simpleCommand(in.r, "_checkbw", {}, 0, 3, 0);
    return 0;
}

int onFCUnsubscribe(const Invoke& in) {
    // Closes the transport and returns 1, so the reader sees a finished stream and not a broken
    // connection.
    RTMP_Close(in.r);
    RTMP_Trace(RTMP_LOGERROR, "%s, av_onFCUnsubscribe is invoked!", "HandleInvoke");
    return 1;
}

int onPing(const Invoke& in) {
    Command c;
    c.string("pong");
    // The pong repeats the number of the ping it answers.
    c.number(in.transaction);
    c.null();
    sendCommand(in.r, c, 3, 1, 0, 0, uint32_t(22 * in.r->bwCheckCounter));
    return 0;
}

int onServerCounters(const Invoke& in) {
    RtmpConnection* r = in.r;
    // The numbers arrive as doubles chosen by the server, so they are clamped before being stored
    // as 32-bit counters.
    r->totalBytes = saturate(in.number(3));
    r->dropedBytes = saturate(in.number(4));
    r->iUpKbits = saturate(in.number(5));
    RTMP_Trace(RTMP_LOGDEBUG, "%s, totalBytes = %d,dropedBytes = %d ,iUpKbits = %d , server invoking <%s>", "HandleInvoke",
               r->totalBytes, r->dropedBytes, r->iUpKbits, in.method.c_str());
    return 0;
}

int onStreamStat(const Invoke& in) {
    RtmpConnection* r = in.r;
    // Three values for audio are followed by the same three for video: total, dropped and rate.
    r->audio_total_bytes = saturate(in.number(3));
    r->audio_dropped_bytes = saturate(in.number(4));
    r->audio_in_kbits = saturate(in.number(5));
    r->video_total_bytes = saturate(in.number(6));
    r->video_dropped_bytes = saturate(in.number(7));
    r->video_in_kbits = saturate(in.number(8));
    RTMP_Trace(RTMP_LOGDEBUG, "%s, audio_total_bytes = %d,audio_dropped_bytes = %d ,audio_in_kbits = %d , server invoking <%s>",
               "HandleInvoke", r->audio_total_bytes, r->audio_dropped_bytes, r->audio_in_kbits, in.method.c_str());
    RTMP_Trace(RTMP_LOGDEBUG, "%s, video_total_bytes = %d,video_dropped_bytes = %d ,video_in_kbits = %d , server invoking <%s>",
               "HandleInvoke", r->video_total_bytes, r->video_dropped_bytes, r->video_in_kbits, in.method.c_str());
    return 0;
}

int onBWCheck(const Invoke& in) {
    Command c;
    c.string("_result");
    c.number(in.transaction);
    c.null();
    c.number(in.r->bwCheckCounter);
    sendCommand(in.r, c, 3, 1, 0, 0, uint32_t(22 * in.r->bwCheckCounter));
    // Raised after the reply, which therefore carries the old count: the first one sends 0 if the
    // count started there.
    in.r->bwCheckCounter++;
    return 0;
}

int onBWCheckDone(const Invoke& in) {
    removePending(in.r, "_checkbw");
    return 0;
}

int onClose(const Invoke& in) {
    RTMP_Trace(RTMP_LOGERROR, "rtmp server requested close");
    // The result is 0 here, so reading ends through the closed socket with -1 and not as a
    // completed stream.
    RTMP_Close(in.r);
    return 0;
}

int onStatus(const Invoke& in) {
    RtmpConnection* r = in.r;
    // The status object is the first argument, and its code is looked up by name.
    const AmfProperty& info = AMF_PropertyAt(in.values, "", 3);
    const std::string code = AMF_PropertyAt(info.object, "code", -1).string;
    RTMP_Trace(RTMP_LOGDEBUG, "%s, onStatus: %s", "HandleInvoke", code.c_str());
    if (code == "NetStream.Failed" || code == "NetStream.Play.Failed" || code == "NetStream.Play.StreamNotFound" ||
        code == "NetConnection.Connect.InvalidApp" || code == "NetStream.Publish.BadName") {
        // The failed stream is forgotten so that RTMP_Shutdown sends no deleteStream for it. The
        // result stays 0, so the reader ends with -1, unlike the normal end below, which gives -3.
        r->streamId = -1;
        RTMP_Close(r);
        RTMP_Trace(RTMP_LOGERROR, "Closing connection: %s", code.c_str());
    } else if (code == "NetStream.Play.Start" || code == "NetStream.Play.PublishNotify") {
        r->playing = 1;
        // The status settles the call, so its pending entry is removed here, whether or not a
        // separate result follows.
        removePending(r, "play");
    } else if (code == "NetStream.Publish.Start") {
        r->playing = 1;
        removePending(r, "publish");
    } else if (code == "NetStream.Play.Complete" || code == "NetStream.Play.Stop" || code == "NetStream.Play.UnpublishNotify") {
        RTMP_Close(r);
        RTMP_Trace(RTMP_LOGERROR, "%s, av_NetStream_Play_Complete is invoked!", "HandleInvoke");
        return 1;
    }
    return 0;
}

int onPlaylistReady(const Invoke& in) {
    removePending(in.r, "set_playlist");
    return 0;
}

// The server's commands the client answers; any other name is ignored.
constexpr InvokeRow kInvokeHandlers[] = {
    {"_result", onResult},
    {"onBWDone", onBWDone},
    {"onFCSubscribe", ignoreInvoke},
    {"onFCUnsubscribe", onFCUnsubscribe},
    {"ping", onPing},
    {"_453", onServerCounters},
    {"stream_stat", onStreamStat},
    {"_onbwcheck", onBWCheck},
    {"_onbwdone", onBWCheckDone},
    {"_error", ignoreInvoke},
    {"close", onClose},
    {"onStatus", onStatus},
    {"playlist_ready", onPlaylistReady},
};

}  // namespace

// Decodes a command and runs its handler, returning 1 only when the stream is over. A body that
// does not start with a string or cannot be decoded is logged and skipped, and the connection
// stays open.
int HandleInvoke(RtmpConnection* r, const uint8_t* body, uint32_t size) {
    if (size < 1 || body[0] != AMF_STRING) {
        RTMP_Trace(RTMP_LOGWARNING, "%s, Sanity failed. no string method in invoke packet", "HandleInvoke");
        return 0;
    }
    AmfObject obj;
    if (AMF_DecodeObject(&obj, body, int(size), false) < 0) {
        RTMP_Trace(RTMP_LOGERROR, "%s, error decoding invoke packet", "HandleInvoke");
        return 0;
    }
    const std::string method = AMF_PropertyAt(obj, "", 0).string;
    RTMP_Trace(RTMP_LOGDEBUG, "%s, server invoking <%s>", "HandleInvoke", method.c_str());
    const Invoke in{r, obj, method, AMF_PropertyAt(obj, "", 1).number};
    return dispatch(kInvokeHandlers, method, in);
}

// ---------------------------------------------------------------- metadata

namespace {
constexpr int kMetadataTextMax = 255;

// Formats one value for the log: 25 becomes "25.00" and a boolean TRUE or FALSE. Longer text is
// cut at 255 characters, and one newline at the end of a string is removed so that it does not
// break the log line.
std::string metadataText(const AmfProperty& p) {
    char text[kMetadataTextMax + 1];
    switch (p.type) {
        case AMF_NUMBER: snprintf(text, sizeof text, "%.2f", p.number); break;
        case AMF_BOOLEAN: snprintf(text, sizeof text, "%s", p.number != 0 ? "TRUE" : "FALSE"); break;
        case AMF_STRING: {
            std::string_view v = p.string;
            if (!v.empty() && v.back() == '\n') v.remove_suffix(1);
            snprintf(text, sizeof text, "%.*s", int(v.size()), v.data());
            break;
        }
        case AMF_DATE: snprintf(text, sizeof text, "timestamp:%.2f", p.number); break;
        default: snprintf(text, sizeof text, "INVALID TYPE 0x%02x", unsigned(p.type)); break;
    }
    return text;
}
}  // namespace

// Prints nested objects and arrays by calling itself, with the depth limited so that deeply nested
// input cannot exhaust the stack.
void RTMP_DumpMetadata(const AmfObject& values, int depth) {
    if (depth > kAmfMaxDepth) return;
    for (const auto& p : values.props) {
        if (p.type == AMF_OBJECT || p.type == AMF_ECMA_ARRAY || p.type == AMF_STRICT_ARRAY) {
            if (!p.name.empty())
                RTMP_Trace(RTMP_LOGINFO, "%.*s:", int(std::min<size_t>(p.name.size(), kMetadataTextMax)), p.name.data());
            RTMP_DumpMetadata(p.object, depth + 1);
            continue;
        }
        const std::string text = metadataText(p);
        if (!p.name.empty() && !text.empty())
            RTMP_Trace(RTMP_LOGINFO, "  %-22.*s%s", int(std::min<size_t>(p.name.size(), kMetadataTextMax)), p.name.data(),
                       text.c_str());
    }
}

static bool nameHasPrefix(const AmfObject& obj, const char* prefix, int depth) {
    if (depth > kAmfMaxDepth) return false;
    const size_t n = strlen(prefix);
    for (const auto& p : obj.props) {
        // The name must be longer than the prefix: "videocodecid" matches "video", but "video"
        // alone does not.
        if (p.name.size() > n && p.name.compare(0, n, prefix) == 0) return true;
        if ((p.type == AMF_OBJECT || p.type == AMF_ECMA_ARRAY) && nameHasPrefix(p.object, prefix, depth + 1)) return true;
    }
    return false;
}

// Returns 1 only for onMetaData, which makes RTMP_ClientPacket hand the message on to the reader
// as a script tag. Other data messages are dropped.
int HandleMetadata(RtmpConnection* r, const uint8_t* body, uint32_t size) {
    AmfObject obj;
    if (AMF_DecodeObject(&obj, body, int(size), false) < 0) {
        RTMP_Trace(RTMP_LOGERROR, "%s, error decoding meta data packet", "HandleMetadata");
        return 0;
    }
    const AmfProperty& first = AMF_PropertyAt(obj, "", 0);
    if (first.type != AMF_STRING || first.string != "onMetaData") return 0;
    RTMP_Trace(RTMP_LOGINFO, "Metadata:");
    RTMP_DumpMetadata(obj);
    // These bits are the FLV header's flags, 0x01 for video and 0x04 for audio. Learning them here
    // can spare RTMP_Read from waiting for the first packet of each kind.
    if (nameHasPrefix(obj, "video", 0)) r->read.dataType |= 0x01;
    if (nameHasPrefix(obj, "audio", 0)) r->read.dataType |= 0x04;
    return 1;
}

static void HandleCtrl(RtmpConnection* r, const RtmpPacket* p) {
    unsigned type = p->bodySize >= 2 ? AMF_GetInt16(p->body) : 0;
    RTMP_Trace(RTMP_LOGDEBUG, "%s, received ctrl. type: %d, len: %d", "HandleCtrl", type, p->bodySize);
    if (p->bodySize >= 6) {
        uint32_t value = AMF_GetInt32(p->body + 2);
        if (type == RTMP_CTRL_PING_REQUEST) {
            RTMP_Trace(RTMP_LOGDEBUG, "%s, Ping %d", "HandleCtrl", value);
            // The answer carries the value of the request, and it is sent at once from within the
            // read loop.
            RTMP_SendUserControl(r, RTMP_CTRL_PING_RESPONSE, value, 0);
        }
    }
    // A verification request is only logged and gets no answer.
    if (type == RTMP_CTRL_SWF_VERIFY_REQUEST) {
        RTMP_Trace(RTMP_LOGDEBUG, "%s, SWFVerification ping received: ", "HandleCtrl");
        if (p->bodySize > 2 && p->body[2] > 1)
            RTMP_Trace(RTMP_LOGERROR, "%s: SWFVerification Type %d request not supported! Patches welcome...", "HandleCtrl",
                       p->body[2]);
        RTMP_Trace(RTMP_LOGERROR, "%s: Ignoring SWFVerification request, no CRYPTO support!", "HandleCtrl");
    }
}

// Acts on one complete message. It returns 0 when the message is used up, 1 when it belongs in the
// media stream and 2 when the stream is over. The body stays with the caller in each case, and
// bodies under two bytes are ignored.
int RTMP_ClientPacket(RtmpConnection* r, RtmpPacket* p) {
    if (!p->body || p->bodySize < 2) return 0;
    switch (p->messageType) {
        case RTMP_PACKET_TYPE_CHUNK_SIZE:
            if (p->bodySize >= 4) {
                int size = int(AMF_GetInt32(p->body) & 0x7fffffff);
                // Clamped: 0 would stall the reader, and huge values are no use to anyone.
                r->inChunkSize = size < 1 ? 1 : (size > kRtmpMaxChunkSize ? kRtmpMaxChunkSize : size);
                RTMP_Trace(RTMP_LOGDEBUG, "%s, received: chunk size change to %d", "HandleChangeChunkSize", r->inChunkSize);
            }
            return 0;
        case RTMP_PACKET_TYPE_BYTES_READ_REPORT: return 0;
        case RTMP_PACKET_TYPE_CONTROL: HandleCtrl(r, p); return 0;
        case RTMP_PACKET_TYPE_SERVER_BW:
            if (p->bodySize >= 4) r->serverBandwidth = int(AMF_GetInt32(p->body));
            return 0;
        case RTMP_PACKET_TYPE_CLIENT_BW:
            if (p->bodySize >= 4) {
                r->clientBandwidth = int(AMF_GetInt32(p->body));
                // The fifth byte is optional, and 255 stands for its absence.
                r->clientBandwidthLimit = p->bodySize > 4 ? p->body[4] : 255;
            }
            return 0;
        case RTMP_PACKET_TYPE_AUDIO:
        case RTMP_PACKET_TYPE_VIDEO: return 1;
        case RTMP_PACKET_TYPE_FLEX_STREAM_SEND:
        case RTMP_PACKET_TYPE_FLEX_SHARED_OBJECT:
        case RTMP_PACKET_TYPE_SHARED_OBJECT: return 0;
        // This type has one extra byte in front of the same values an invoke holds.
        case RTMP_PACKET_TYPE_FLEX_MESSAGE: return HandleInvoke(r, p->body + 1, p->bodySize - 1) == 1 ? 2 : 0;
        case RTMP_PACKET_TYPE_INFO: return HandleMetadata(r, p->body, p->bodySize) ? 1 : 0;
        case RTMP_PACKET_TYPE_INVOKE: return HandleInvoke(r, p->body, p->bodySize) == 1 ? 2 : 0;
        case RTMP_PACKET_TYPE_FLASH_VIDEO: {
            uint32_t pos = 0;
            // An aggregate holds whole FLV tags, each with 11 header bytes, its data and 4 bytes
            // of size, so 100 data bytes take 115. Only metadata is handled here; Read_1_Packet
            // copies the message itself. Sizes have 24 bits, so the sums stay within 32.
            while (pos + 11 + 4 <= p->bodySize) {
                uint32_t dataSize = AMF_GetInt24(p->body + pos + 1);
                if (pos + 11 + dataSize + 4 > p->bodySize) {
                    RTMP_Trace(RTMP_LOGWARNING, "Stream corrupt?!");
                    break;
                }
                if (p->body[pos] == RTMP_PACKET_TYPE_INFO) HandleMetadata(r, p->body + pos + 11, dataSize);
                pos += 11 + dataSize + 4;
            }
            return 1;
        }
        default:
            RTMP_Trace(RTMP_LOGERROR, "%s, unknown packet type received: 0x%02x,body size = %d", "RTMP_ClientPacket",
                       p->messageType, p->bodySize);
            return 0;
    }
}

int RTMP_WaitPlaying(RtmpConnection* r, int seek) {
    // The start has to be set before the loop, because the play command goes out while the loop
    // handles the createStream result.
    if (seek > 0) r->link.seekTime = seek;
    RtmpPacket packet;
    // Reading the server's messages is what drives the set-up, as each result handler sends the
    // next commands. The loop ends when playing starts, the transport closes or a read fails;
    // RTMP_HasTimedOut then tells whether that was a time-out.
    while (!r->playing && RTMP_IsOpen(r)) {
        packet = RtmpPacket();
        if (!RTMP_ReadPacket(r, &packet)) break;
        // The message is still incomplete and its slot holds the body, so there is nothing to free
        // here.
        if (!packetComplete(packet)) continue;
        if (packet.bodySize == 0) {
            RTMPPacket_FreeBody(&packet);
            continue;
        }
        if (packet.messageType == RTMP_PACKET_TYPE_AUDIO || packet.messageType == RTMP_PACKET_TYPE_VIDEO ||
            packet.messageType == RTMP_PACKET_TYPE_INFO) {
            RTMP_Trace(RTMP_LOGWARNING, "Received FLV packet before play()! Ignoring.");
            RTMPPacket_FreeBody(&packet);
            continue;
        }
        RTMP_ClientPacket(r, &packet);
        RTMPPacket_FreeBody(&packet);
    }
    return r->playing;
}

// ---------------------------------------------------------------- the FLV stream

static int RTMP_NextMediaPacket(RtmpConnection* r, RtmpPacket* packet) {
    // Handles messages until one is meant for the reader. A non-zero result leaves the body with
    // the caller, who must free it; 0 means that the connection closed or a read failed.
    int result = 0;
    while (!result && RTMP_IsOpen(r)) {
        *packet = RtmpPacket();
        if (!RTMP_ReadPacket(r, packet)) break;
        if (!packetComplete(*packet)) continue;
        result = RTMP_ClientPacket(r, packet);
        if (!result) RTMPPacket_FreeBody(packet);
    }
    if (result) r->playing = 1;
    return result;
}

// Appends one FLV tag (or the tags of an aggregate) for the next media message to out.
static int Read_1_Packet(RtmpConnection* r, std::vector<uint8_t>& out) {
    RtmpPacket packet;
    int rc = RTMP_NextMediaPacket(r, &packet);
    // The result is -1 when the connection ended or failed, -3 when the server finished the
    // stream, 0 when a message was skipped, and otherwise the number of bytes appended.
    if (rc == 0) return -1;
    if (rc == 2) {
        RTMPPacket_FreeBody(&packet);
        RTMP_Trace(RTMP_LOGDEBUG, "Got Play.Complete or Play.Stop from server. Assuming stream is complete");
        return -3;
    }
    const uint8_t type = packet.messageType;
    if (type == RTMP_PACKET_TYPE_VIDEO) r->read.dataType |= 0x01;
    if (type == RTMP_PACKET_TYPE_AUDIO) r->read.dataType |= 0x04;
    // Too short to hold media data: video of up to 5 bytes and audio of less than 2 are dropped,
    // and the caller tries the next message.
    if ((type == RTMP_PACKET_TYPE_VIDEO && packet.bodySize <= 5) || (type == RTMP_PACKET_TYPE_AUDIO && packet.bodySize < 2)) {
        RTMPPacket_FreeBody(&packet);
        return 0;
    }
    const size_t before = out.size();
    uint32_t tagTimestamp = packet.timestamp;
    if (type == RTMP_PACKET_TYPE_FLASH_VIDEO) {
        out.insert(out.end(), packet.body, packet.body + packet.bodySize);
        uint8_t* base = out.data() + before;
        uint32_t pos = 0, size = packet.bodySize;
        bool first = true;
        int64_t delta = 0;
        while (pos + 11 <= size) {
            uint32_t dataSize = AMF_GetInt24(base + pos + 1);
            // An FLV tag stores the low 24 bits of the time first and the high byte after them.
            uint32_t ts = AMF_GetInt24(base + pos + 4) | uint32_t(base[pos + 7]) << 24;
            if (first) {
                // The first tag is moved to the time of the message and the others by the same
                // amount: a message at 5000 with tags at 100 and 140 gives 5000 and 5040.
                delta = int64_t(packet.timestamp) - int64_t(ts);
                first = false;
            }
            if (pos + 11 + dataSize > size) {
                RTMP_Trace(RTMP_LOGERROR, "Wrong data size (%u), stream corrupted, aborting!", dataSize);
                break;
            }
            if (delta) {
                ts = uint32_t(int64_t(ts) + delta);
                putBE(base + pos + 4, ts & 0xffffff, 3);
                base[pos + 7] = uint8_t(ts >> 24);
            }
            if (base[pos] == RTMP_PACKET_TYPE_VIDEO) r->read.dataType |= 0x01;
            if (base[pos] == RTMP_PACKET_TYPE_AUDIO) r->read.dataType |= 0x04;
            tagTimestamp = ts;
            // The last tag may lack its closing size field. Four bytes are added for it, and size
            // grows with them so that the loop ends correctly.
            if (pos + 11 + dataSize + 4 > size) {
                RTMP_Trace(RTMP_LOGWARNING, "No tagSize found, appending!");
                out.resize(before + pos + 11 + dataSize + 4);
                // Resizing may move the storage, so the pointer has to be taken again.
                base = out.data() + before;
                putBE(base + pos + 11 + dataSize, dataSize + 11, 4);
                size = pos + 11 + dataSize + 4;
            } else if (AMF_GetInt32(base + pos + 11 + dataSize) != dataSize + 11) {
                // A size field that disagrees with the tag is overwritten with the data size plus
                // 11.
                putBE(base + pos + 11 + dataSize, dataSize + 11, 4);
            }
            pos += 11 + dataSize + 4;
        }
    } else {
        // Wraps a single message as an FLV tag: type, 3 bytes of size, 3 low bytes and 1 high byte
        // of time, and a zero stream id. The size behind it covers header and data, so 100 bytes
        // give 111.
        uint8_t header[11];
        header[0] = type;
        putBE(header + 1, packet.bodySize, 3);
        putBE(header + 4, packet.timestamp & 0xffffff, 3);
        header[7] = uint8_t(packet.timestamp >> 24);
        putBE(header + 8, 0, 3);
        out.insert(out.end(), header, header + 11);
        out.insert(out.end(), packet.body, packet.body + packet.bodySize);
        uint8_t prev[4];
        putBE(prev, packet.bodySize + 11, 4);
        out.insert(out.end(), prev, prev + 4);
    }
    r->read.timestamp = tagTimestamp;
    // A live stream reports the time of the message and not that of the last tag within an
    // aggregate.
    if (r->link.flags & RTMP_LF_LIVE) r->read.timestamp = packet.timestamp;
    RTMPPacket_FreeBody(&packet);
    return int(out.size() - before);
}

// Delivers the stream as an FLV file in pieces and returns how many bytes were copied, which may
// be fewer than size. It blocks only when nothing is buffered. An ended or failed stream gives 0
// on this and later calls, because the status is kept.
int RTMP_Read(RtmpConnection* r, uint8_t* buffer, int size) {
    if (r->read.status == -1 || r->read.status == -3) return 0;
    if (r->read.status == -2) {
        errno = EINVAL;
        return -1;
    }
    if (size <= 0) return 0;
    if (!(r->read.flags & 0x01)) {
        // Nine bytes of FLV header and the four-byte zero that precedes the first tag. Byte 4, the
        // flags, is filled in below.
        std::vector<uint8_t> head = {'F', 'L', 'V', 1, 0, 0, 0, 0, 9, 0, 0, 0, 0};
        // The flags have to be right before the first byte leaves, so messages are gathered until
        // both audio and video are known or a time above 0 shows that the stream has moved on.
        while (r->read.timestamp == 0 && r->read.dataType != 0x05) {
            int n = Read_1_Packet(r, head);
            if (n < 0) {
                r->read.status = int8_t(n);
                // The status is now -1 or -3, so this call returns 0 at once. The messages
                // gathered so far are not delivered.
                return RTMP_Read(r, buffer, size);
            }
            if (head.size() > (1u << 20)) break;  // enough has gathered behind the header
        }
        head[4] = r->read.dataType;
        r->read.buffer = std::move(head);
        r->read.position = 0;
        r->read.flags |= 0x01;
    }
    int copied = 0;
    for (;;) {
        size_t left = r->read.buffer.size() - r->read.position;
        if (left > 0) {
            // Takes what fits: with 1000 bytes waiting and room for 300, the other 700 stay for
            // the next call.
            size_t n = std::min(left, size_t(size - copied));
            memcpy(buffer + copied, r->read.buffer.data() + r->read.position, n);
            r->read.position += n;
            copied += int(n);
        }
        if (r->read.position >= r->read.buffer.size()) {
            r->read.buffer.clear();
            r->read.position = 0;
        }
        if (copied >= size || copied > 0) break;
        int n;
        // Skipped messages return 0, so reading goes on until there is data or an error.
        do {
            n = Read_1_Packet(r, r->read.buffer);
        } while (n == 0);
        if (n < 0) {
            r->read.status = int8_t(n);
            RTMP_Trace(RTMP_LOGERROR, "%s, Read_1_Packet failed,nRead = %d!!!", "RTMP_Read", n);
            break;
        }
    }
    return copied;
}

// Says goodbye to the server, closes the socket and frees what the connection holds. A second call
// does nothing, and the closed mark stays, so the object cannot be reopened by RTMP_Open.
void RTMP_Shutdown(RtmpConnection* r) {
    if (r->closed) return;
    r->closed = 1;
    // A cancelled connection says no goodbye: its socket is shut down already.
    if (RTMP_IsOpen(r) && !(r->cancel && r->cancel->cancelled())) {
        if (r->streamId > 0) {
            int id = r->streamId;
            // The farewell commands need the open socket, the session id and the packet slots, so
            // they come before the clean-up below.
            r->streamId = 0;
            if (r->link.protocol & RTMP_FEATURE_WRITE) simpleCommand(r, "FCUnpublish", {r->link.playpath}, 0);
            SendDeleteStream(r, id);
        }
        if (!r->clientId.empty()) {
            static const uint8_t kZero = 0;
            // Ends the tunnel session last, after the commands that were sent through it.
            RTMP_TunnelPost(r, "close", &kZero, 1);
        }
    }
    r->clientId.clear();
    r->tunnelCounter = r->tunnelLeft = r->tunnelUnacked = 0;
    closeSocket(r);
    r->streamId = -1;
    r->bwCheckCounter = 0;
    r->bytesIn = 0;
    r->bytesInAcked = 0;
    r->read = RtmpReadState();
    // Incoming slots may own a partly received body, which is freed first. Outgoing slots never
    // keep one, so deleting them is enough.
    for (auto* slot : r->inSlots) {
        if (slot) RTMPPacket_FreeBody(slot);
        delete slot;
    }
    for (auto* slot : r->outSlots) delete slot;
    r->inSlots.clear();
    r->outSlots.clear();
    r->inTimestamps.clear();
    r->pendingBodyBytes = 0;
    r->pendingCalls.clear();
    r->invokeCount = 0;
    r->playing = 0;
    r->socket.buffered = 0;
    r->totalBytes = r->dropedBytes = r->serverIp = 0;
    r->audio_total_bytes = r->audio_dropped_bytes = r->video_total_bytes = r->video_dropped_bytes = 0;
    r->iUpKbits = r->audio_in_kbits = r->video_in_kbits = 22;
}
