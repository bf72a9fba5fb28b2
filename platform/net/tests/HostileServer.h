#pragma once
// A loopback HTTP server on a free port whose replies are scripted byte for byte, for replies no
// well-behaved server sends: a declared length never reached, a body trickled a byte at a time,
// any status, type and body. One reply per connection; the connection closes after it.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/foundation/coding/JsonReader.h"
#include "platform/foundation/NSError.h"

class HostileServer {
public:
    struct Reply {
        std::string head;  // status line and fields, without the blank line
        std::string body;
        double byteDelay = 0;  // seconds between body bytes; 0 sends the body at once
    };
    // A reply with the given status and type whose Content-Length is `declaredLength`, or the
    // body's own length when negative.
    static Reply http(int status, const std::string& type, std::string body, long declaredLength = -1) {
        Reply r;
        r.head = "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: " + type +
                 "\r\nContent-Length: " + std::to_string(declaredLength < 0 ? long(body.size()) : declaredLength) +
                 "\r\nConnection: close";
        r.body = std::move(body);
        return r;
    }

    explicit HostileServer(std::function<Reply(const std::string& path)> script) : script_(std::move(script)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener_, 16) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            return;
        port_ = ntohs(addr.sin_port);
        acceptor_ = std::thread([this] { acceptLoop(); });
    }
    ~HostileServer() {
        stop_ = true;
        if (acceptor_.joinable()) acceptor_.join();
        std::lock_guard lock(mutex_);
        for (auto& t : handlers_) t.join();
        ::close(listener_);
    }
    int port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    void acceptLoop() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) continue;
            std::lock_guard lock(mutex_);
            handlers_.emplace_back([this, fd] { serve(fd); });
        }
    }
    bool sendAll(int fd, const char* data, size_t n) {
        while (n > 0) {
            ssize_t w = ::send(fd, data, n, MSG_NOSIGNAL);
            if (w <= 0) return false;
            data += w;
            n -= size_t(w);
        }
        return true;
    }
    void serve(int fd) {
        // The request head, and a body as long as it declares, are read and ignored but the path.
        std::string in;
        char buf[4096];
        size_t end = std::string::npos;
        while (!stop_ && (end = in.find("\r\n\r\n")) == std::string::npos) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            in.append(buf, size_t(n));
        }
        if (end != std::string::npos) {
            size_t space = in.find(' '), second = in.find(' ', space + 1);
            std::string path = space == std::string::npos ? "/" : in.substr(space + 1, second - space - 1);
            if (auto q = path.find('?'); q != std::string::npos) path.resize(q);
            Reply r = script_(path);
            std::string head = r.head + "\r\n\r\n";
            bool ok = sendAll(fd, head.data(), head.size());
            if (r.byteDelay <= 0) {
                if (ok) sendAll(fd, r.body.data(), r.body.size());
            } else {
                for (size_t i = 0; ok && !stop_ && i < r.body.size(); ++i) {
                    ok = sendAll(fd, &r.body[i], 1);
                    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(r.byteDelay);
                    while (!stop_ && std::chrono::steady_clock::now() < until)
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
            }
        }
        ::shutdown(fd, SHUT_WR);
        ::close(fd);
    }

    std::function<Reply(const std::string&)> script_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<std::thread> handlers_;
};

inline std::string nestedArrays(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

inline std::string wideObject(size_t keys) {
    std::string text = "{";
    for (size_t i = 0; i < keys; ++i) text += (i ? ",\"" : "\"") + std::to_string(100000 + i) + "\":1";
    return text + "}";
}

struct HostileCase {
    const char* name;
    HostileServer::Reply reply;
    long code;  // 0: a success
    const char* domain = NSURLErrorDomain;
};

// The bound the cases' sizes are measured against.
inline constexpr long kHostileReplyBound = 1 << 20;

// One reply of each hostile kind, with the error it must end in (code 0: a success). Served by
// index: the path "/<i>" answers case i.
inline std::vector<HostileCase> hostileCases() {
    const std::string json = "application/json";
    HostileServer::Reply closeDelimited;  // no length: the body ends when the connection does
    closeDelimited.head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close";
    closeDelimited.body = "[\"" + std::string(2 * kHostileReplyBound, 'x') + "\"]";
    auto trickle = HostileServer::http(200, json, std::string(1000, ' '));
    trickle.byteDelay = 0.1;  // against a request time-out of a second or so
    return {
        {"too deep", HostileServer::http(200, json, nestedArrays(100000)), NSPropertyListReadCorruptError, NSCocoaErrorDomain},
        {"one level too deep", HostileServer::http(200, json, nestedArrays(kJsonMaxDepth + 1)), NSPropertyListReadCorruptError,
         NSCocoaErrorDomain},
        {"deepest allowed", HostileServer::http(200, json, nestedArrays(kJsonMaxDepth)), 0},
        {"truncated", HostileServer::http(200, json, R"({"code":1,"result":{"list":[{"id":)"), NSPropertyListReadCorruptError,
         NSCocoaErrorDomain},
        {"wrong types", HostileServer::http(200, json, R"({"code":[1],"result":"x","message":{"a":null}})"), 0},
        {"html error page", HostileServer::http(502, "text/html", "<html><body>Bad Gateway</body></html>"),
         NSURLErrorBadServerResponse},
        {"html with 200", HostileServer::http(200, "text/html", "<html></html>"), NSURLErrorCannotDecodeContentData},
        {"empty 200", HostileServer::http(200, json, ""), 0},
        {"server error", HostileServer::http(500, json, R"({"code":1})"), NSURLErrorBadServerResponse},
        {"huge within the bound", HostileServer::http(200, json, "[\"" + std::string(kHostileReplyBound - 8, 'x') + "\"]"), 0},
        {"wide object within the bound", HostileServer::http(200, json, wideObject(kHostileReplyBound / 12)), 0},
        {"declared past the bound", HostileServer::http(200, json, "[]", 64L << 20), NSURLErrorDataLengthExceedsMaximum},
        {"streamed past the bound", closeDelimited, NSURLErrorDataLengthExceedsMaximum},
        {"declared length never reached", HostileServer::http(200, json, "{\"code\":1", 100), NSURLErrorNetworkConnectionLost},
        {"trickling", trickle, NSURLErrorTimedOut},
    };
}
