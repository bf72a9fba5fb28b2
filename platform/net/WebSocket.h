#pragma once
// The websocket interface the IM socket engine drives: create, init, send, currentState, close,
// delete. It runs on WebSocketClient; its delegate hears the events on the main queue.
// `onError` carries 0 when no connection was made and 1 when an open one ended; `onClose` is
// never called, and closing by the user is silent.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class WebSocketClient;

// One received message. A text message has one zero byte after its `length` bytes.
struct WsBuffer {
    std::vector<char> bytes;
    int64_t length = 0;
    int64_t written = 0;
    bool binary = false;
};

namespace network {

class WebSocketInterface;

class Delegate {
public:
    virtual ~Delegate() = default;
    virtual void onOpen(WebSocketInterface* ws) = 0;
    virtual void onMessage(WebSocketInterface* ws, const WsBuffer& data) = 0;
    virtual void onClose(WebSocketInterface* ws) = 0;
    virtual void onError(WebSocketInterface* ws, const int32_t& errorCode) = 0;
};

class WebSocketInterface {
public:
    enum State { Connecting = 0, Open = 1, Closing = 2, Closed = 3 };
    virtual ~WebSocketInterface() = default;
    // Starts connecting (on the client's own thread); the delegate must outlive the client.
    virtual bool init(Delegate* delegate, const std::string& url, const std::vector<std::string>* protocols = nullptr) = 0;
    virtual void send(const std::string& text) = 0;
    virtual void send(const unsigned char* bytes, unsigned int length) = 0;
    virtual State currentState() = 0;
    // Returns once the client's thread has ended; never call it from inside the delegate.
    virtual void close() = 0;
};

class WebSocket : public WebSocketInterface {
public:
    WebSocket();
    ~WebSocket() override;
    bool init(Delegate* delegate, const std::string& url, const std::vector<std::string>* protocols = nullptr) override;
    void send(const std::string& text) override;
    void send(const unsigned char* bytes, unsigned int length) override;
    State currentState() override;
    void close() override;

private:
    struct Events;
    std::shared_ptr<WebSocketClient> client_;
    std::shared_ptr<Events> events_;
};

}  // namespace network
