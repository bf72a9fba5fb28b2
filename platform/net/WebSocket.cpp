/*
 * Adapts WebSocketClient's separate handlers to the single Delegate. The handlers hold the Events
 * record weakly and look up the delegate in it on each event, so clearing that one pointer in
 * close() mutes them all. Close, error and a refused address all go through fail(), which reports
 * once.
 */
#include "platform/net/WebSocket.h"

#include "platform/net/WebSocketClient.h"

namespace network {

// What the client's handlers reach: cleared when the user closes, so nothing arrives after.
struct WebSocket::Events {
    WebSocket* owner = nullptr;
    Delegate* delegate = nullptr;
    bool opened = false;
    bool failed = false;

    void fail() {
        if (failed || !delegate) return;
        failed = true;
        int32_t errorCode = opened ? 1 : 0;
        delegate->onError(owner, errorCode);
    }
};

WebSocket::WebSocket() : client_(make<WebSocketClient>()), events_(std::make_shared<Events>()) { events_->owner = this; }

WebSocket::~WebSocket() { close(); }

bool WebSocket::init(Delegate* delegate, const std::string& url, const std::vector<std::string>* protocols) {
    events_->delegate = delegate;
    std::weak_ptr<Events> weak = events_;
    client_->onOpen = [weak] {
        auto e = weak.lock();
        if (!e || !e->delegate) return;
        e->opened = true;
        e->delegate->onOpen(e->owner);
    };
    auto deliver = [weak](const std::string& data, bool binary) {
        auto e = weak.lock();
        if (!e || !e->delegate) return;
        WsBuffer buffer;
        buffer.bytes.assign(data.begin(), data.end());
        buffer.length = static_cast<int64_t>(data.size());
        buffer.binary = binary;
        // "hi" arrives as three bytes with length 2; the zero lets the text be read as a C string.
        if (!binary) buffer.bytes.push_back('\0');
        e->delegate->onMessage(e->owner, buffer);
    };
    client_->onMessage = [deliver](const std::string& text) { deliver(text, false); };
    client_->onBinaryMessage = [deliver](const std::string& bytes) { deliver(bytes, true); };
    auto fail = [weak] {
        if (auto e = weak.lock()) e->fail();
    };
    client_->onClose = [fail](int, const std::string&) { fail(); };
    client_->onError = [fail](const Ref<NSError>&) { fail(); };
    if (!client_->connect(url, {}, protocols ? *protocols : std::vector<std::string>{})) {
        // An address the client cannot use fails like a connection that cannot be made.
        dispatch_async(dispatch_get_main_queue(), fail);
    }
    // True even for a refused address: that failure comes through onError from the main queue.
    return true;
}

void WebSocket::send(const std::string& text) { client_->send(text); }

void WebSocket::send(const unsigned char* bytes, unsigned int length) {
    // The length is passed on, so zero bytes inside the data survive.
    client_->sendBinary(std::string(reinterpret_cast<const char*>(bytes), length));
}

WebSocketInterface::State WebSocket::currentState() {
    // An address refused at init counts as a connection that failed at once.
    if (events_->failed) return Closed;
    // Needs both State enums to number their states alike.
    return static_cast<State>(client_->state());
}

void WebSocket::close() {
    // Cleared first, so an event already queued finds no delegate while the client shuts down.
    events_->delegate = nullptr;
    client_->close();
}

}  // namespace network
