#pragma once
// The local marketplace double: an HTTP server on a free loopback port with routes that tests
// (or data files) register, a record of every request, static files with Range, fault
// injection per route, and a websocket endpoint with scripted frames. Later layers add routes
// and middleware (for example a signature check) through `route` and `use` alone.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using SandboxFields = std::vector<std::pair<std::string, std::string>>;

struct SandboxFile {
    std::string name, fileName, contentType, content;
};

struct SandboxRequest {
    std::string method, path;
    SandboxFields query, headers;
    SandboxFields fields;  // form-urlencoded or multipart text parts, in order
    std::vector<SandboxFile> files;
    std::string body;
    std::string header(const std::string& name) const;  // case-insensitive, "" when absent
    std::string field(const std::string& name) const;   // form field, else query field
    const SandboxFile* file(const std::string& name) const;
};

struct SandboxReply {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    SandboxFields headers;
    static SandboxReply json(const std::string& jsonText, int status = 200);
};

struct SandboxFault {
    int status = 0;               // replaces the status
    double delaySeconds = 0;      // waits before answering
    bool malformedBody = false;   // a JSON body cut short
    bool nonJSONBody = false;     // an HTML page
    std::string contentType{};    // replaces the content type
    bool dropConnection = false;  // sends the headers and `dropAfterBytes` of the body, then closes
    size_t dropAfterBytes = 0;
    bool holdBody = false;      // sends the headers and `holdAfterBytes` of the body, then holds
    size_t holdAfterBytes = 0;  // the rest back until the faults change (a network that stalls)
    size_t bytesPerSecond = 0;  // sends the body at this rate, in tenth-of-a-second chunks
    // Replaces a JSON body with what it returns (a reply of another shape than the route's).
    std::function<std::string(const std::string& body)> rewriteJSON{};
    int times = -1;  // how many requests it hits (-1: all)
};

using SandboxHandler = std::function<SandboxReply(const SandboxRequest&)>;
// Runs before the routes; a reply it returns answers the request in their place.
using SandboxMiddleware = std::function<std::optional<SandboxReply>(const SandboxRequest&)>;

class SandboxServer {
public:
    SandboxServer();
    ~SandboxServer();

    // Listens on 127.0.0.1 (port 0: a free one). Returns the port, 0 on failure.
    int start(int port = 0);
    void stop();
    int port() const { return port_; }
    std::string baseURL() const;
    // "{{base}}" in sample data stands for this server's address as the request reached it.
    static constexpr const char* kBaseToken = "{{base}}";
    static std::string withBase(std::string text, const SandboxRequest& request);

    // A path ending in "*" matches every path with that prefix. A later route with the same
    // method and path replaces the earlier one.
    void route(const std::string& method, const std::string& path, SandboxHandler handler);
    void routeJSON(const std::string& method, const std::string& path, const std::string& jsonText);
    void use(SandboxMiddleware middleware);
    void setFault(const std::string& method, const std::string& path, SandboxFault fault);
    void clearFaults();
    // Files under `directory` answer GET `prefix`/<relative path>, with Range support.
    void serveStatic(const std::string& prefix, const std::string& directory);
    // HTML replies (routes and static files alike) carry this script inline at the start of
    // their head, as the product's pages carry the client's page bridge. Empty: none.
    void injectPageScript(std::string script);
    // Routes from a data file: [{"method","path","status","contentType","body" (text or JSON),
    // "file" (served as the body)}]; "{{base}}" in a body becomes the server address the request
    // came to ("http://host:port"). Returns how many were loaded; -1 for an unreadable file.
    int loadRoutes(const std::string& jsonFile);

    std::vector<SandboxRequest> requests() const;
    std::vector<SandboxRequest> requests(const std::string& path) const;
    void clearRequests();

    // Websocket endpoint (its own port). Returns the port, 0 on failure.
    int startWebSocket(int port = 0);
    std::string webSocketURL(const std::string& path = "/") const;
    // Frames sent to each client right after it connects.
    void setWebSocketGreeting(std::vector<std::string> frames);
    // Answers each received text frame with the frames it returns.
    void setWebSocketResponder(std::function<std::vector<std::string>(const std::string&)> responder);
    void webSocketBroadcast(const std::string& text);
    // Closes every client connection with this code.
    void webSocketCloseAll(int code = 1000, const std::string& reason = "");
    std::vector<std::string> webSocketReceived() const;
    // The handshake headers of the latest websocket client: the standard ones, and these
    // extra names when asked for before it connects.
    void recordWebSocketHeaders(std::vector<std::string> names);
    SandboxFields webSocketHandshakeHeaders() const;
    size_t webSocketClientCount() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};
