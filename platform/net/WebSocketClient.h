#pragma once
// A websocket client: one connection to a ws:// or wss:// URL, serviced on a thread of its
// own (libwebsockets). Messages go out in the order sent, in fragments of at most 2048 bytes;
// every event (open, message, close, error) is posted to the main queue. A message larger than
// the bound closes the connection with an error before it is held in memory. wss peers are
// always verified.
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include "platform/net/HTTPRequest.h"

class WebSocketClient : public NSObject {
public:
    enum State { Connecting = 0, Open = 1, Closing = 2, Closed = 3 };

    std::function<void()> onOpen;
    std::function<void(const std::string& text)> onMessage;
    // A binary message; without this handler it reaches onMessage as it stands.
    std::function<void(const std::string& bytes)> onBinaryMessage;
    // The peer or the network ended an open connection: close code and reason.
    std::function<void(int code, const std::string& reason)> onClose;
    // The connection could not be made, broke without a closing handshake, or was closed
    // because a message grew past `maxMessageBytes`.
    std::function<void(const Ref<NSError>& error)> onError;

    // The largest message received, in bytes; 0 for the setting "net.webSocketMaxMessageBytes".
    size_t maxMessageBytes = 0;

    WebSocketClient() = default;
    ~WebSocketClient() override;

    // Starts connecting, offering the given protocol names ("default-protocol" when none);
    // false when the URL is not a ws:// or wss:// address.
    bool connect(const std::string& url, const HTTPFields& headers = {}, std::vector<std::string> protocols = {});
    // Queues a text or binary message; dropped unless the connection is open.
    void send(const std::string& text);
    void sendBinary(const std::string& bytes);
    // Ends the connection with a closing handshake and waits for the thread. No event follows.
    void close();
    State state() const { return state_; }

    // Where a URL points: after "ws://" or "wss://", the host up to the first ":" or "/", the
    // port after the first ":" (80, or 443 for wss, when there is none), the path from the
    // first "/" ("/" when there is none).
    struct Address {
        std::string host;
        int port = 80;
        std::string path = "/";
        bool useSSL = false;
    };
    static Address parseURL(const std::string& url);

    // The next piece of a message of `length` bytes of which `written` have gone out.
    static constexpr size_t kFragmentBytes = 2048;
    struct Fragment {
        enum Kind { Text, Binary, Continuation } kind;
        size_t length;
        bool final;  // no more fragments of this message follow
    };
    static Fragment nextFragment(size_t length, size_t written, bool binary);

    struct Impl;

private:
    struct Outgoing {
        std::string bytes;
        bool binary = false;
        size_t written = 0;
    };
    void queue(Outgoing message);
    void run();
    void post(std::function<void(WebSocketClient&)> event);
    // The connection has ended (websocket thread): one last event, then the loop stops.
    void finish(std::function<void(WebSocketClient&)> event);

    std::atomic<State> state_{Connecting};
    std::atomic<bool> quit_{false};
    std::atomic<bool> closeRequested_{false};
    std::atomic<bool> silent_{false};  // closed by the user: no more events
    std::atomic<bool> ended_{false};
    bool established_ = false;
    bool peerClosed_ = false;
    bool tooLarge_ = false;
    int peerCode_ = 0;
    std::string peerReason_;
    std::mutex mutex_;  // guards the outgoing queue and the context handle
    std::deque<Outgoing> outgoing_;
    Address address_;
    std::vector<std::string> protocols_;
    size_t limit_ = 0;
    HTTPFields headers_;
    std::string pending_;  // a message arriving in pieces
    bool pendingBinary_ = false;
    void* context_ = nullptr;
    void* wsi_ = nullptr;
    std::thread thread_;
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
    friend struct Impl;
};
