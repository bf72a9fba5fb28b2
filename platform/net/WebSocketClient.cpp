/*
 * Runs one connection on a thread of its own with libwebsockets. connect() checks the address and
 * starts run(), which services the library until finish() or a close ends the loop; Impl::callback
 * runs on that thread, and its events go to the main queue through post(). Senders add to
 * outgoing_ under mutex_ and wake the loop, which then asks for a writable callback to do the
 * write. The flags that end a connection are not reset, so a client serves one connection.
 */
#include "platform/net/WebSocketClient.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include <libwebsockets.h>

#include "platform/foundation/storage/Settings.h"

struct WebSocketClient::Impl {
    static int callback(lws* wsi, lws_callback_reasons reason, void* /*user*/, void* in, size_t len) {
        auto* self = static_cast<WebSocketClient*>(lws_context_user(lws_get_context(wsi)));
        if (!self) return 0;
        switch (reason) {
            case LWS_CALLBACK_CLIENT_APPEND_HANDSHAKE_HEADER: {
                // The argument points at the library's write cursor and len is the room left, so
                // the end is fixed before the cursor moves. A header that does not fit breaks off
                // the connection.
                auto** p = static_cast<unsigned char**>(in);
                unsigned char* end = *p + len;
                for (const auto& [name, value] : self->headers_) {
                    std::string key = name + ":";
                    if (lws_add_http_header_by_name(wsi, reinterpret_cast<const unsigned char*>(key.c_str()),
                                                    reinterpret_cast<const unsigned char*>(value.data()),
                                                    static_cast<int>(value.size()), p, end))
                        return -1;
                }
                return 0;
            }
            case LWS_CALLBACK_CLIENT_ESTABLISHED:
                // Set before onOpen is posted: queue() drops what is sent in any other state, and
                // the handler may send at once.
                self->state_ = Open;
                self->established_ = true;
                self->post([](WebSocketClient& c) {
                    if (c.onOpen) c.onOpen();
                });
                lws_callback_on_writable(wsi);
                return 0;
            case LWS_CALLBACK_CLIENT_RECEIVE: {
                size_t remaining = lws_remaining_packet_payload(wsi);
                // Counts what is held, this piece and the rest of its frame. With a limit of
                // 4194304, 4000000 held plus 65536 here plus 200000 to come is 4265536 and is
                // refused; exactly the limit passes.
                if (self->pending_.size() + len + remaining > self->limit_) {
                    // Refused as it starts to arrive, before it is held: the connection ends.
                    self->tooLarge_ = true;
                    self->pending_.clear();
                    lws_close_reason(wsi, LWS_CLOSE_STATUS_MESSAGE_TOO_LARGE, nullptr, 0);
                    return -1;
                }
                if (self->pending_.empty()) self->pendingBinary_ = lws_frame_is_binary(wsi);
                self->pending_.append(static_cast<const char*>(in), len);
                // A frame can come in pieces: with the 65536-byte buffer set in run(), 100000
                // bytes may arrive as 65536 with 34464 remaining, then 34464 with 0. Only then,
                // and only in the last frame, is the message whole.
                if (lws_is_final_fragment(wsi) && remaining == 0) {
                    std::string data = std::move(self->pending_);
                    // A moved-from string has no promised content, and the next message relies on
                    // it being empty.
                    self->pending_.clear();
                    bool binary = self->pendingBinary_;
                    self->post([data, binary](WebSocketClient& c) {
                        // A binary message goes to onMessage when no binary handler is set.
                        if (binary && c.onBinaryMessage) c.onBinaryMessage(data);
                        else if (c.onMessage) c.onMessage(data);
                    });
                }
                return 0;
            }
            case LWS_CALLBACK_CLIENT_WRITEABLE: {
                // A close goes ahead of queued messages; what is still unsent is dropped.
                if (self->closeRequested_) {
                    lws_close_reason(wsi, LWS_CLOSE_STATUS_NORMAL, nullptr, 0);
                    return -1;
                }
                bool more = false;
                {
                    // One fragment per callback, so a long message never holds the loop.
                    std::lock_guard lock(self->mutex_);
                    if (self->outgoing_.empty()) return 0;
                    Outgoing& next = self->outgoing_.front();
                    Fragment f = nextFragment(next.bytes.size(), next.written, next.binary);
                    // The library writes the frame header into the LWS_PRE bytes in front of the
                    // payload.
                    std::vector<unsigned char> buffer(LWS_PRE + f.length);
                    std::memcpy(buffer.data() + LWS_PRE, next.bytes.data() + next.written, f.length);
                    int mode = f.kind == Fragment::Text     ? LWS_WRITE_TEXT
                               : f.kind == Fragment::Binary ? LWS_WRITE_BINARY
                                                            : LWS_WRITE_CONTINUATION;
                    if (!f.final) mode |= LWS_WRITE_NO_FIN;
                    int wrote = lws_write(wsi, buffer.data() + LWS_PRE, f.length, static_cast<lws_write_protocol>(mode));
                    // A failed write leaves the message as it was: the next callback tries again.
                    if (wrote >= static_cast<int>(f.length)) {
                        // Otherwise written moves on by the piece just sent, which makes
                        // nextFragment() mark the following one as a continuation.
                        if (f.final) self->outgoing_.pop_front();
                        else next.written += f.length;
                    }
                    more = !self->outgoing_.empty();
                }
                if (more) lws_callback_on_writable(wsi);
                return 0;
            }
            case LWS_CALLBACK_WS_PEER_INITIATED_CLOSE: {
                int code = LWS_CLOSE_STATUS_NOSTATUS;
                std::string reason;
                if (len >= 2) {
                    auto* bytes = static_cast<const unsigned char*>(in);
                    // The code is big-endian: bytes 0x03 0xE8 give 3 * 256 + 232 = 1000.
                    code = (bytes[0] << 8) | bytes[1];
                    reason.assign(reinterpret_cast<const char*>(bytes) + 2, len - 2);
                }
                self->peerCode_ = code;
                self->peerReason_ = reason;
                self->peerClosed_ = true;
                return 0;
            }
            case LWS_CALLBACK_CLIENT_CONNECTION_ERROR: {
                std::string why = in ? std::string(static_cast<const char*>(in), len) : "connection failed";
                self->finish([why](WebSocketClient& c) {
                    if (c.onError) c.onError(NSError::errorWithDomain(NSURLErrorDomain, NSURLErrorCannotConnectToHost, why));
                });
                return 0;
            }
            case LWS_CALLBACK_CLIENT_CLOSED:
            case LWS_CALLBACK_CLOSED: {
                // When this side refused a message, that is the reason reported, even if the peer
                // sent a close too.
                bool peer = self->peerClosed_ && !self->tooLarge_;
                bool tooLarge = self->tooLarge_;
                int code = self->peerCode_;
                std::string reason = self->peerReason_;
                self->finish([peer, tooLarge, code, reason](WebSocketClient& c) {
                    if (peer) {
                        if (c.onClose) c.onClose(code, reason);
                    } else if (c.onError) {
                        c.onError(tooLarge ? NSError::errorWithDomain(NSURLErrorDomain, NSURLErrorDataLengthExceedsMaximum,
                                                                      "收到的消息超过允许的大小。")
                                           : NSError::errorWithDomain(NSURLErrorDomain, NSURLErrorNetworkConnectionLost,
                                                                      "网络连接已中断。"));
                    }
                });
                return 0;
            }
            // lws_cancel_service leads here, on the service thread. Other threads only wake the
            // loop, since the library wants writable requests made from its own thread.
            case LWS_CALLBACK_EVENT_WAIT_CANCELLED:
                if (self->wsi_) lws_callback_on_writable(static_cast<lws*>(self->wsi_));
                return 0;
            default: return 0;
        }
    }
};

WebSocketClient::~WebSocketClient() {
    *alive_ = false;
    close();
}

WebSocketClient::Address WebSocketClient::parseURL(const std::string& url) {
    Address a;
    std::string rest = url;
    if (rest.rfind("ws://", 0) == 0) rest.erase(0, 5);
    if (rest.rfind("wss://", 0) == 0) {
        rest.erase(0, 6);
        a.useSSL = true;
        a.port = 443;
    }
    if (auto colon = rest.find(':'); colon != std::string::npos) {
        long port = 0;
        // Stopping once the value passes 65535 keeps a long row of digits from overflowing.
        for (size_t i = colon + 1; i < rest.size() && std::isdigit(static_cast<unsigned char>(rest[i])) && port < 65536; ++i)
            port = port * 10 + (rest[i] - '0');
        a.port = static_cast<int>(port);
    }
    if (auto slash = rest.find('/'); slash != std::string::npos) a.path = rest.substr(slash);
    // npos is the largest size_t, so the minimum is whichever mark comes first, or the whole rest
    // when there is neither.
    a.host = rest.substr(0, std::min(rest.find(':'), rest.find('/')));
    return a;
}

// A message of two and a half kFragmentBytes goes out as Text, Continuation, Continuation, and
// only the last is final. An empty one gives a single final fragment of length 0.
WebSocketClient::Fragment WebSocketClient::nextFragment(size_t length, size_t written, bool binary) {
    size_t remaining = length - std::min(written, length);
    size_t n = std::min(remaining, kFragmentBytes);
    Fragment::Kind kind = written > 0 ? Fragment::Continuation : binary ? Fragment::Binary : Fragment::Text;
    return {kind, n, n == remaining};
}

bool WebSocketClient::connect(const std::string& url, const HTTPFields& headers, std::vector<std::string> protocols) {
    bool scheme = url.rfind("ws://", 0) == 0 || url.rfind("wss://", 0) == 0;
    address_ = parseURL(url);
    // A thread not yet joined also refuses: after a connection ends by itself, only close() joins
    // it.
    if (!scheme || address_.host.empty() || thread_.joinable()) return false;
    headers_ = headers;
    protocols_ = protocols.empty() ? std::vector<std::string>{"default-protocol"} : std::move(protocols);
    long setting = Settings::shared()->integer("net.webSocketMaxMessageBytes", 4L * 1024 * 1024);
    // maxMessageBytes goes first, then the setting. A setting of 0 or less falls back to 4 MiB;
    // cast as it is, -1 would become a huge limit.
    limit_ = maxMessageBytes ? maxMessageBytes : static_cast<size_t>(setting > 0 ? setting : 4L * 1024 * 1024);
    // Set before the thread starts, or it could overwrite the Open the thread sets.
    state_ = Connecting;
    thread_ = std::thread([this] { run(); });
    return true;
}

void WebSocketClient::send(const std::string& text) { queue({text, false, 0}); }

void WebSocketClient::sendBinary(const std::string& bytes) { queue({bytes, true, 0}); }

void WebSocketClient::queue(Outgoing message) {
    // A message sent before the connection opens or after it ends is dropped without a report.
    if (state_ != Open) return;
    // run() clears context_ under the same lock before destroying it, so the wake cannot reach a
    // dead context.
    std::lock_guard lock(mutex_);
    outgoing_.push_back(std::move(message));
    if (context_) lws_cancel_service(static_cast<lws_context*>(context_));
}

void WebSocketClient::close() {
    State s = state_;
    if (s != Closed) state_ = Closing;
    closeRequested_ = true;
    silent_ = true;  // the caller ended it: no event follows
    {
        std::lock_guard lock(mutex_);
        if (context_) lws_cancel_service(static_cast<lws_context*>(context_));
    }
    // A thread cannot join itself, so a call from the client's own thread skips the wait.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
    state_ = Closed;
}

void WebSocketClient::post(std::function<void(WebSocketClient&)> event) {
    if (silent_) return;
    auto alive = alive_;
    Weak<WebSocketClient> weak = self<WebSocketClient>();
    dispatch_async(dispatch_get_main_queue(), [weak, alive, event] {
        auto client = weak.lock();
        // Tested again on the main queue, for a close made after the event was queued.
        if (!client || !*alive || client->silent_) return;
        event(*client);
    });
}

void WebSocketClient::finish(std::function<void(WebSocketClient&)> event) {
    // The first end wins; a failed connect can be reported by the callback and then again by
    // run().
    if (ended_.exchange(true)) return;
    state_ = Closed;
    wsi_ = nullptr;
    quit_ = true;
    post(std::move(event));
}

void WebSocketClient::run() {
    std::vector<lws_protocols> table;
    // The entries point into the strings of protocols_, so that list must stay unchanged while the
    // context lives.
    for (const auto& name : protocols_)
        table.push_back({name.c_str(), reinterpret_cast<lws_callback_function*>(&Impl::callback), 0, 65536, 0, nullptr, 0});
    table.push_back({nullptr, nullptr, 0, 0, 0, nullptr, 0});
    std::string offer;
    for (const auto& name : protocols_) offer += (offer.empty() ? "" : ", ") + name;

    lws_set_log_level(LLL_ERR, nullptr);
    lws_context_creation_info info{};
    info.port = CONTEXT_PORT_NO_LISTEN;
    info.protocols = table.data();
    info.gid = -1;
    info.uid = -1;
    info.user = this;
    // Only a wss:// connection sets up TLS: with it the library loads the system's whole
    // certificate store into a client context for every connection, used or not.
    info.options = address_.useSSL ? LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT : 0;
    // A connection silent for 4000 s is probed twice, 500 s apart, before it counts as lost.
    info.ka_time = 4000;
    info.ka_probes = 2;
    info.ka_interval = 500;
    lws_context* context = lws_create_context(&info);
    if (!context) {
        finish([](WebSocketClient& c) {
            if (c.onError) c.onError(NSError::errorWithDomain(NSURLErrorDomain, NSURLErrorUnknown, "websocket context"));
        });
        return;
    }
    {
        std::lock_guard lock(mutex_);
        context_ = context;
    }
    lws_client_connect_info ci{};
    ci.context = context;
    ci.address = address_.host.c_str();
    ci.port = address_.port;
    ci.path = address_.path.c_str();
    ci.host = address_.host.c_str();
    ci.origin = address_.host.c_str();
    ci.protocol = offer.c_str();
    ci.ietf_version_or_minus_one = -1;
    // Certificates and host names are checked: no flag that relaxes them is ever set.
    ci.ssl_connection = address_.useSSL ? LCCSCF_USE_SSL : 0;
    lws* wsi = nullptr;
    ci.pwsi = &wsi;
    wsi_ = lws_client_connect_via_info(&ci);
    // The library may already have reported the failure through the callback, from inside the
    // connect call.
    if (!wsi_ && !ended_) {
        finish([](WebSocketClient& c) {
            if (c.onError)
                c.onError(NSError::errorWithDomain(NSURLErrorDomain, NSURLErrorCannotConnectToHost, "未能连接到服务器。"));
        });
    }
    while (!quit_) {
        // A close before the handshake ended has nothing to say to the peer.
        if (closeRequested_ && !established_) break;
        lws_service(context, 0);
    }
    {
        std::lock_guard lock(mutex_);
        context_ = nullptr;
    }
    wsi_ = nullptr;
    lws_context_destroy(context);
}
