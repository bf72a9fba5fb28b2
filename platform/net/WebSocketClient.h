#pragma once
// A websocket client: one connection to a ws:// or wss:// URL, serviced on a thread of its
// own (libwebsockets). Text frames go out in the order sent; every event (open, message,
// close, error) is posted to the main queue. wss peers are always verified.
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include "platform/net/HTTPRequest.h"

class WebSocketClient : public NSObject {
public:
    enum State { Connecting = 0, Open = 1, Closing = 2, Closed = 3 };

    std::function<void()> onOpen;
    std::function<void(const std::string& text)> onMessage;
    // The peer or the network ended an open connection: close code and reason.
    std::function<void(int code, const std::string& reason)> onClose;
    // The connection could not be made, or broke without a closing handshake.
    std::function<void(const Ref<NSError>& error)> onError;

    WebSocketClient() = default;
    ~WebSocketClient() override;

    // Starts connecting; false when the URL is not a ws:// or wss:// address.
    bool connect(const std::string& url, const HTTPFields& headers = {}, const std::string& protocol = "");
    // Queues a text frame; dropped unless the connection is open.
    void send(const std::string& text);
    // Ends the connection with a closing handshake and waits for the thread. No event follows.
    void close();
    State state() const { return state_; }

    struct Impl;
private:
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
    int peerCode_ = 0;
    std::string peerReason_;
    std::mutex mutex_;
    std::deque<std::string> outgoing_;
    std::string host_, path_, origin_, protocol_;
    int port_ = 80;
    bool secure_ = false;
    HTTPFields headers_;
    std::string pending_;  // a message arriving in fragments
    void* context_ = nullptr;
    void* wsi_ = nullptr;
    std::thread thread_;
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
    friend struct Impl;
};
