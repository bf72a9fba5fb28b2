#include "platform/net/WebSocketClient.h"

#include <cstring>
#include <vector>

#include <libwebsockets.h>

#include "platform/net/NSHTTPCookieStorage.h"

struct WebSocketClient::Impl {
    static int callback(lws* wsi, lws_callback_reasons reason, void* /*user*/, void* in, size_t len) {
        auto* self = static_cast<WebSocketClient*>(lws_context_user(lws_get_context(wsi)));
        if (!self) return 0;
        switch (reason) {
            case LWS_CALLBACK_CLIENT_APPEND_HANDSHAKE_HEADER: {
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
                self->state_ = Open;
                self->established_ = true;
                self->post([](WebSocketClient& c) {
                    if (c.onOpen) c.onOpen();
                });
                lws_callback_on_writable(wsi);
                return 0;
            case LWS_CALLBACK_CLIENT_RECEIVE: {
                self->pending_.append(static_cast<const char*>(in), len);
                if (lws_is_final_fragment(wsi) && lws_remaining_packet_payload(wsi) == 0) {
                    std::string text = std::move(self->pending_);
                    self->pending_.clear();
                    self->post([text](WebSocketClient& c) {
                        if (c.onMessage) c.onMessage(text);
                    });
                }
                return 0;
            }
            case LWS_CALLBACK_CLIENT_WRITEABLE: {
                if (self->closeRequested_) {
                    lws_close_reason(wsi, LWS_CLOSE_STATUS_NORMAL, nullptr, 0);
                    return -1;
                }
                std::string next;
                bool more = false;
                {
                    std::lock_guard lock(self->mutex_);
                    if (self->outgoing_.empty()) return 0;
                    next = std::move(self->outgoing_.front());
                    self->outgoing_.pop_front();
                    more = !self->outgoing_.empty();
                }
                std::vector<unsigned char> buffer(LWS_PRE + next.size());
                std::memcpy(buffer.data() + LWS_PRE, next.data(), next.size());
                if (lws_write(wsi, buffer.data() + LWS_PRE, next.size(), LWS_WRITE_TEXT) < static_cast<int>(next.size()))
                    return -1;
                if (more) lws_callback_on_writable(wsi);
                return 0;
            }
            case LWS_CALLBACK_WS_PEER_INITIATED_CLOSE: {
                int code = LWS_CLOSE_STATUS_NOSTATUS;
                std::string reason;
                if (len >= 2) {
                    auto* bytes = static_cast<const unsigned char*>(in);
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
                    if (c.onError)
                        c.onError(NSError::errorWithDomain(NSURLErrorDomain, NSURLErrorCannotConnectToHost, why));
                });
                return 0;
            }
            case LWS_CALLBACK_CLIENT_CLOSED:
            case LWS_CALLBACK_CLOSED: {
                bool peer = self->peerClosed_;
                int code = self->peerCode_;
                std::string reason = self->peerReason_;
                self->finish([peer, code, reason](WebSocketClient& c) {
                    if (peer) {
                        if (c.onClose) c.onClose(code, reason);
                    } else if (c.onError) {
                        c.onError(NSError::errorWithDomain(NSURLErrorDomain, NSURLErrorNetworkConnectionLost,
                                                           "网络连接已中断。"));
                    }
                });
                return 0;
            }
            case LWS_CALLBACK_EVENT_WAIT_CANCELLED:
                if (self->wsi_) lws_callback_on_writable(static_cast<lws*>(self->wsi_));
                return 0;
            default:
                return 0;
        }
    }
};

WebSocketClient::~WebSocketClient() {
    *alive_ = false;
    close();
}

bool WebSocketClient::connect(const std::string& url, const HTTPFields& headers, const std::string& protocol) {
    auto parts = HTTPParseURL(url);
    if (!parts || (parts->scheme != "ws" && parts->scheme != "wss") || parts->host.empty() || thread_.joinable())
        return false;
    secure_ = parts->scheme == "wss";
    host_ = parts->host;
    port_ = parts->port ? static_cast<int>(parts->port) : (secure_ ? 443 : 80);
    auto query = url.find('?');
    path_ = parts->path + (query == std::string::npos ? "" : url.substr(query));
    headers_ = headers;
    protocol_ = protocol;
    state_ = Connecting;
    thread_ = std::thread([this] { run(); });
    return true;
}

void WebSocketClient::send(const std::string& text) {
    if (state_ != Open) return;
    {
        std::lock_guard lock(mutex_);
        outgoing_.push_back(text);
    }
    if (context_) lws_cancel_service(static_cast<lws_context*>(context_));
}

void WebSocketClient::close() {
    State s = state_;
    if (s != Closed) state_ = Closing;
    closeRequested_ = true;
    silent_ = true;  // the caller ended it: no event follows
    if (context_) lws_cancel_service(static_cast<lws_context*>(context_));
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
    state_ = Closed;
}

void WebSocketClient::post(std::function<void(WebSocketClient&)> event) {
    if (silent_) return;
    auto alive = alive_;
    Weak<WebSocketClient> weak = self<WebSocketClient>();
    dispatch_async(dispatch_get_main_queue(), [weak, alive, event] {
        auto client = weak.lock();
        if (!client || !*alive || client->silent_) return;
        event(*client);
    });
}

void WebSocketClient::finish(std::function<void(WebSocketClient&)> event) {
    if (ended_.exchange(true)) return;
    state_ = Closed;
    wsi_ = nullptr;
    quit_ = true;
    post(std::move(event));
}

void WebSocketClient::run() {
    static const lws_protocols protocols[] = {
        {"quorvel-client", reinterpret_cast<lws_callback_function*>(&Impl::callback), 0, 65536, 0, nullptr, 0},
        {nullptr, nullptr, 0, 0, 0, nullptr, 0},
    };
    lws_set_log_level(LLL_ERR, nullptr);
    lws_context_creation_info info{};
    info.port = CONTEXT_PORT_NO_LISTEN;
    info.protocols = protocols;
    info.gid = -1;
    info.uid = -1;
    info.user = this;
    info.options = LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT;
    lws_context* context = lws_create_context(&info);
    if (!context) {
        finish([](WebSocketClient& c) {
            if (c.onError) c.onError(NSError::errorWithDomain(NSURLErrorDomain, NSURLErrorUnknown, "websocket context"));
        });
        return;
    }
    context_ = context;
    lws_client_connect_info ci{};
    ci.context = context;
    ci.address = host_.c_str();
    ci.port = port_;
    ci.path = path_.c_str();
    ci.host = host_.c_str();
    ci.origin = host_.c_str();
    ci.protocol = protocol_.empty() ? nullptr : protocol_.c_str();
    // Certificates and host names are checked: no flag that relaxes them is ever set.
    ci.ssl_connection = secure_ ? LCCSCF_USE_SSL : 0;
    lws* wsi = nullptr;
    ci.pwsi = &wsi;
    wsi_ = lws_client_connect_via_info(&ci);
    if (!wsi_ && !ended_) {
        finish([](WebSocketClient& c) {
            if (c.onError) c.onError(NSError::errorWithDomain(NSURLErrorDomain, NSURLErrorCannotConnectToHost, "未能连接到服务器。"));
        });
    }
    while (!quit_) {
        // A close before the handshake ended has nothing to say to the peer.
        if (closeRequested_ && !established_) break;
        lws_service(context, 0);
    }
    context_ = nullptr;
    wsi_ = nullptr;
    lws_context_destroy(context);
}
