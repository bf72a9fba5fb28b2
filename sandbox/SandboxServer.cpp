/*
 * Runs a local HTTP server and a websocket server for tests, each on its own thread and bound to
 * loopback. An HTTP request is logged, then offered to the middleware, the static folders and the
 * routes in that order; a matching fault changes the finished reply or the way its body is sent.
 * Websocket messages wait in a queue for each client and are written by the service thread. One
 * mutex guards the shared state, and a condition variable wakes delayed or held replies when
 * faults change or the server stops.
 */
#include "sandbox/SandboxServer.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include <httplib.h>
#include <libwebsockets.h>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

// Compares without regard to case. The sizes are compared first, since std::equal would otherwise
// read past a shorter `b`; the casts matter because tolower is undefined for negative values.
bool iequals(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Decodes form text: "a%20b+c" becomes "a b c". A percent sign without two hex digits after it is
// kept as it stands, so "100%" comes through unchanged.
std::string formDecode(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            // Skips the two digits; the loop's own step moves past the percent sign.
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Splits "k=v&k2=v2" into pairs in their original order, repeated names included. Empty pieces are
// dropped and a name without "=" gets an empty value: "a=1&&b" gives a with 1 and b with nothing.
SandboxFields parseForm(const std::string& text) {
    SandboxFields fields;
    size_t start = 0;
    while (start < text.size()) {
        size_t amp = text.find('&', start);
        std::string pair = text.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        if (!pair.empty()) {
            // The split comes before decoding, so an encoded "=" or "&" inside a value stays part
            // of it. The first "=" divides: "u=a=b" gives u with "a=b".
            size_t eq = pair.find('=');
            fields.emplace_back(formDecode(pair.substr(0, eq)), eq == std::string::npos ? "" : formDecode(pair.substr(eq + 1)));
        }
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return fields;
}

std::string mimeForPath(const std::string& path) {
    static const std::map<std::string, std::string> types = {
        {".json", "application/json"}, {".png", "image/png"},  {".jpg", "image/jpeg"},    {".jpeg", "image/jpeg"},
        {".gif", "image/gif"},         {".html", "text/html"}, {".txt", "text/plain"},    {".mp3", "audio/mpeg"},
        {".mp4", "video/mp4"},         {".css", "text/css"},   {".js", "text/javascript"}};
    // The extension is compared as written, so an upper-case one falls through to the general
    // binary type.
    auto it = types.find(fs::path(path).extension().string());
    return it == types.end() ? "application/octet-stream" : it->second;
}

// One "bytes=S-E" / "bytes=S-" / "bytes=-N" range; anything else is answered whole.
void applyRange(const std::string& range, SandboxReply& reply) {
    // A list of ranges or another unit leaves the reply untouched, and the client gets the whole
    // body with its original status.
    if (range.rfind("bytes=", 0) != 0 || range.find(',') != std::string::npos) return;
    std::string bounds = range.substr(6);
    auto dash = bounds.find('-');
    if (dash == std::string::npos) return;
    size_t size = reply.body.size();
    std::string a = bounds.substr(0, dash), b = bounds.substr(dash + 1);
    auto digits = [](const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; };
    size_t start, end;
    if (a.empty()) {
        if (!digits(b)) return;
        // The last N bytes: of a 10-byte body, "bytes=-3" gives 7 to 9. An N beyond the size is
        // cut down to the whole body.
        size_t n = std::min<size_t>(std::stoull(b), size);
        start = size - n;
        end = size ? size - 1 : 0;
    } else {
        if (!digits(a) || (!b.empty() && !digits(b))) return;
        start = std::stoull(a);
        // An end past the body is pulled back to its last byte. For an empty body size - 1 wraps
        // round, but the start test below already rejects that case.
        end = b.empty() ? size - 1 : std::min<size_t>(std::stoull(b), size - 1);
    }
    // Covers a start past the end, reversed bounds such as "5-2", and an empty body. The reply
    // then gives just the size, so the client can ask again.
    if (start >= size || end < start) {
        reply.status = 416;
        reply.headers.emplace_back("Content-Range", "bytes */" + std::to_string(size));
        reply.body.clear();
        return;
    }
    reply.status = 206;
    reply.headers.emplace_back("Content-Range",
                               "bytes " + std::to_string(start) + "-" + std::to_string(end) + "/" + std::to_string(size));
    // Both bounds are inclusive, hence the + 1: "bytes=2-5" gives four bytes.
    reply.body = reply.body.substr(start, end - start + 1);
}

struct Route {
    std::string method, path;
    SandboxHandler handler;
};

// A fault with the requests it applies to. Its times counter is lowered in place as requests use
// it up, and an entry at zero stays in the list without matching.
struct FaultEntry {
    std::string method, path;
    SandboxFault fault;
};

bool pathMatches(const std::string& pattern, const std::string& path) {
    if (!pattern.empty() && pattern.back() == '*') return path.rfind(pattern.substr(0, pattern.size() - 1), 0) == 0;
    return pattern == path;
}

}  // namespace

// Gives the first header of that name in whatever case. An absent header and an empty one look the
// same to the caller.
std::string SandboxRequest::header(const std::string& name) const {
    for (const auto& [n, v] : headers)
        if (iequals(n, name)) return v;
    return {};
}

// Body fields win over the query when both have the name. Names are matched with their case, and a
// missing one gives an empty string.
std::string SandboxRequest::field(const std::string& name) const {
    for (const auto& [n, v] : fields)
        if (n == name) return v;
    for (const auto& [n, v] : query)
        if (n == name) return v;
    return {};
}

// The pointer leads into this request's own list, so it must not be kept longer than the request.
// Null means no upload has that name.
const SandboxFile* SandboxRequest::file(const std::string& name) const {
    for (const auto& f : files)
        if (f.name == name) return &f;
    return nullptr;
}

// Sets the status and the body and leaves the content type at the reply's default.
SandboxReply SandboxReply::json(const std::string& jsonText, int status) {
    SandboxReply reply;
    reply.status = status;
    reply.body = jsonText;
    return reply;
}

// Puts the script right after the opening <head> tag (or at the very start when the page has
// none), so it runs before the page's own scripts.
static void injectScript(std::string& html, const std::string& script) {
    std::string tag = "<script>\n" + script + "\n</script>";
    // The lower-case copy has the same length as the page, so positions found in it hold in the
    // original, whose own case is kept.
    std::string lower(html.size(), ' ');
    std::transform(html.begin(), html.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    size_t at = 0;
    for (size_t pos = lower.find("<head"); pos != std::string::npos; pos = lower.find("<head", pos + 1)) {
        char next = pos + 5 < lower.size() ? lower[pos + 5] : '\0';
        if (next != '>' && !std::isspace(static_cast<unsigned char>(next))) continue;  // <header> is no head
        auto close = lower.find('>', pos);
        // A tag that is not closed leaves the position at 0, and the script then goes to the very
        // start.
        if (close != std::string::npos) at = close + 1;
        break;
    }
    html.insert(at, tag);
}

// State shared between the HTTP workers, the websocket thread and the test. The mutex is not
// recursive, so callbacks supplied by tests are called after it has been released; they may then
// call back into the server.
struct SandboxServer::Impl {
    httplib::Server http;
    std::thread httpThread;
    mutable std::mutex mutex;
    // Notified on stop and on changes of the faults. Waiters therefore check a condition of their
    // own when they wake.
    std::condition_variable stopped;
    bool stopping = false;
    uint64_t faultsVersion = 0;  // moves on every change of the faults, which releases held bodies
    std::vector<Route> routes;
    std::vector<SandboxMiddleware> middleware;
    std::vector<FaultEntry> faults;
    std::vector<std::pair<std::string, std::string>> statics;
    std::vector<SandboxRequest> log;
    std::string pageScript;

    // Websocket side.
    lws_context* ws = nullptr;
    std::thread wsThread;
    std::atomic<bool> wsQuit{false};
    int wsPort = 0;
    std::vector<std::string> greeting;
    std::function<std::vector<std::string>(const std::string&)> responder;
    std::vector<std::string> received;
    SandboxFields handshake;
    std::vector<std::string> extraHeaders;
    // One open websocket connection. Messages leave from the front of `outgoing`, and a non-zero
    // closeCode closes the connection once that queue is empty.
    struct Client {
        lws* wsi;
        std::vector<std::string> outgoing;
        int closeCode = 0;
        std::string closeReason;
        std::string pending;  // a message arriving in fragments
    };
    std::vector<Client> clients;

    // Turns the library's request into the sandbox's own form and logs it before it is answered,
    // so a request that later hits a fault or a dropped connection is still in the log.
    SandboxRequest record(const httplib::Request& req) {
        SandboxRequest r;
        r.method = req.method;
        r.path = req.path;
        // The query is read from the raw target with the file's own parser, which keeps the order
        // and repeats of the fields.
        auto q = req.target.find('?');
        if (q != std::string::npos) r.query = parseForm(req.target.substr(q + 1));
        for (const auto& [n, v] : req.headers) r.headers.emplace_back(n, v);
        r.body = req.body;
        std::string type = req.get_header_value("Content-Type");
        if (type.rfind("application/x-www-form-urlencoded", 0) == 0) r.fields = parseForm(req.body);
        for (const auto& [name, part] : req.files) {
            // In a multipart body, a part without a file name is an ordinary form field; the
            // others are uploads.
            if (part.filename.empty()) r.fields.emplace_back(part.name, part.content);
            else r.files.push_back({part.name, part.filename, part.content_type, part.content});
        }
        std::lock_guard lock(mutex);
        log.push_back(r);
        return r;
    }

    // An empty result means the path belongs to no served folder and the routes may try it. Under
    // a matching prefix the answer is final, so a missing file gives 404 even if a route has that
    // path.
    std::optional<SandboxReply> staticFile(const SandboxRequest& r) {
        if (r.method != "GET" && r.method != "HEAD") return std::nullopt;
        std::lock_guard lock(mutex);
        for (const auto& [prefix, dir] : statics) {
            std::string p = prefix.back() == '/' ? prefix : prefix + "/";
            if (r.path.rfind(p, 0) != 0) continue;
            fs::path rel = fs::path(r.path.substr(p.size())).lexically_normal();
            // Only files inside the served folder are answered.
            if (rel.empty() || rel.is_absolute() || *rel.begin() == "..") return SandboxReply{404, "text/plain", "not found", {}};
            fs::path file = fs::path(dir) / rel;
            std::ifstream in(file, std::ios::binary);
            // Opening a directory as a stream can succeed on some systems, so the file type is
            // checked as well.
            if (!in || !fs::is_regular_file(file)) return SandboxReply{404, "text/plain", "not found", {}};
            SandboxReply reply;
            reply.contentType = mimeForPath(file.string());
            reply.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            reply.headers.emplace_back("Accept-Ranges", "bytes");
            applyRange(r.header("Range"), reply);
            return reply;
        }
        return std::nullopt;
    }

    void handle(const httplib::Request& req, httplib::Response& res) {
        SandboxRequest r = record(req);
        // Ranges are answered here (static files only), never re-cut by the HTTP library.
        const_cast<httplib::Request&>(req).ranges.clear();
        std::optional<SandboxReply> reply;
        std::vector<SandboxMiddleware> chain;
        SandboxHandler handler;
        std::optional<SandboxFault> fault;
        std::string script;
        uint64_t faultsSeen = 0;
        {
            // What the request needs is copied under the lock and used after it is released.
            // Handlers and middleware can then register routes or set faults themselves without a
            // deadlock.
            std::lock_guard lock(mutex);
            faultsSeen = faultsVersion;
            chain = middleware;
            script = pageScript;
            // Searched from the newest, so a later registration overrides an older one that
            // overlaps it, such as a wildcard route.
            for (auto it = routes.rbegin(); it != routes.rend(); ++it)
                if ((it->method == r.method || it->method == "*") && pathMatches(it->path, r.path)) {
                    handler = it->handler;
                    break;
                }
            // Faults are searched from the oldest, and the first match is used. A negative count
            // lasts until it is cleared, a positive one is lowered here, and zero is spent.
            for (auto& f : faults)
                if ((f.method == r.method || f.method == "*") && pathMatches(f.path, r.path) && f.fault.times != 0) {
                    fault = f.fault;
                    if (f.fault.times > 0) --f.fault.times;
                    break;
                }
        }
        // Middleware is asked in the order it was installed, and the first reply ends the search.
        for (auto& m : chain) {
            if ((reply = m(r))) break;
        }
        if (!reply) reply = staticFile(r);
        if (!reply) reply = handler ? handler(r) : SandboxReply{404, "application/json", R"({"code":404,"msg":"no route"})", {}};
        // Faults are applied after the handler has run. A request that fails for the client may
        // therefore already have changed the handler's data.
        if (fault) {
            if (fault->delaySeconds > 0) {
                std::unique_lock lock(mutex);
                // The wait gives up the mutex, so other requests go on meanwhile, and stop() can
                // end the delay early.
                stopped.wait_for(lock, std::chrono::duration<double>(fault->delaySeconds), [this] { return stopping; });
            }
            // Zero leaves the handler's status in place.
            if (fault->status) reply->status = fault->status;
            if (fault->malformedBody) reply->body = R"({"code":1,"result":{"list":[)";
            if (fault->nonJSONBody) reply->body = "<html><body>Bad Gateway</body></html>";
            if (!fault->contentType.empty()) reply->contentType = fault->contentType;
            // Comes after the body and content type changes, so it sees their result and is
            // skipped when the type no longer says JSON.
            if (fault->rewriteJSON && reply->contentType.find("json") != std::string::npos)
                reply->body = fault->rewriteJSON(reply->body);
        }
        // A partial reply is left alone, because its Content-Range already describes the exact
        // bytes in it.
        if (!script.empty() && reply->status != 206 && reply->contentType.rfind("text/html", 0) == 0)
            injectScript(reply->body, script);
        res.status = reply->status;
        for (const auto& [n, v] : reply->headers) res.set_header(n.c_str(), v);
        // The three ways of sending below exclude one another: dropping comes before holding, and
        // holding before slowing down.
        if (fault && fault->dropConnection) {
            auto body = std::make_shared<std::string>(reply->body);
            // The full length is announced but at most this many bytes are sent, so the client can
            // tell that the body was cut short.
            size_t keep = std::min(fault->dropAfterBytes, body->size());
            res.set_content_provider(body->size(), reply->contentType.c_str(),
                                     [body, keep](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset < keep) {
                                             sink.write(body->data() + offset, keep - offset);
                                             return true;
                                         }
                                         return false;  // the connection closes mid-body
                                     });
            return;
        }
        if (fault && fault->holdBody) {
            auto body = std::make_shared<std::string>(reply->body);
            size_t keep = std::min(fault->holdAfterBytes, body->size());
            res.set_content_provider(body->size(), reply->contentType.c_str(),
                                     [this, body, keep, faultsSeen](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset < keep) return sink.write(body->data() + offset, keep - offset);
                                         {
                                             std::unique_lock lock(mutex);
                                             // The version was noted when the request came in, so
                                             // a change made before this wait began also releases
                                             // the body. A notification alone could be missed.
                                             stopped.wait(lock, [&] { return stopping || faultsVersion != faultsSeen; });
                                             if (stopping) return false;
                                         }
                                         // After the release the rest goes out in one piece,
                                         // starting where the held part ended.
                                         return sink.write(body->data() + offset, body->size() - offset);
                                     });
            return;
        }
        if (fault && fault->bytesPerSecond > 0) {
            auto body = std::make_shared<std::string>(reply->body);
            // A tenth of the rate goes out every 100 milliseconds: 50000 bytes a second become
            // pieces of 5000. At least one byte is sent, so that very low rates still make
            // progress.
            size_t chunk = std::max<size_t>(1, fault->bytesPerSecond / 10);
            res.set_content_provider(body->size(), reply->contentType.c_str(),
                                     [this, body, chunk](size_t offset, size_t, httplib::DataSink& sink) {
                                         {
                                             std::unique_lock lock(mutex);
                                             // Waits out the interval unless the server is
                                             // stopping, in which case the transfer is broken off.
                                             if (stopped.wait_for(lock, std::chrono::milliseconds(100), [&] { return stopping; }))
                                                 return false;
                                         }
                                         return sink.write(body->data() + offset, std::min(chunk, body->size() - offset));
                                     });
            return;
        }
        res.set_content(reply->body, reply->contentType.c_str());
    }

    // Runs on the websocket service thread. The library calls it with the event in `reason`, and a
    // non-zero return closes the connection.
    static int wsCallback(lws* wsi, lws_callback_reasons reason, void*, void* in, size_t len) {
        auto* self = static_cast<Impl*>(lws_context_user(lws_get_context(wsi)));
        if (!self) return 0;
        switch (reason) {
            // The handshake headers are collected here, while the library still holds them; later
            // events for the connection can't rely on that.
            case LWS_CALLBACK_FILTER_PROTOCOL_CONNECTION: {
                SandboxFields headers;
                char buffer[4096];
                for (int t = 0; t < WSI_TOKEN_COUNT; ++t) {
                    auto token = static_cast<lws_token_indexes>(t);
                    int n = lws_hdr_total_length(wsi, token);
                    const unsigned char* name = lws_token_to_string(token);
                    // Skips headers that were not sent and those that would not fit into the
                    // buffer with their closing zero.
                    if (n <= 0 || n >= static_cast<int>(sizeof buffer) || !name) continue;
                    if (lws_hdr_copy(wsi, buffer, sizeof buffer, token) < 0) continue;
                    std::string key(reinterpret_cast<const char*>(name));
                    // The library's names carry the colon, which is taken off so that they read
                    // like HTTP header names.
                    if (!key.empty() && key.back() == ':') key.pop_back();
                    headers.emplace_back(key, buffer);
                }
                std::lock_guard lock(self->mutex);
                for (const auto& extra : self->extraHeaders) {
                    std::string key = extra + ":";
                    // The library keeps custom names as they came; ask in lower case when needed.
                    if (lws_hdr_custom_length(wsi, key.c_str(), static_cast<int>(key.size())) <= 0)
                        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
                    int n = lws_hdr_custom_length(wsi, key.c_str(), static_cast<int>(key.size()));
                    if (n <= 0 || n >= static_cast<int>(sizeof buffer)) continue;
                    if (lws_hdr_custom_copy(wsi, buffer, sizeof buffer, key.c_str(), static_cast<int>(key.size())) < 0) continue;
                    // Stored under the name the test asked for, even when the lower-case spelling
                    // was the one found.
                    headers.emplace_back(extra, buffer);
                }
                // Replaced as a whole, so the record describes the latest handshake and not a
                // collection of them.
                self->handshake = headers;
                return 0;
            }
            case LWS_CALLBACK_ESTABLISHED: {
                std::lock_guard lock(self->mutex);
                // The greeting is copied in as the first queued messages, so a later change of it
                // doesn't affect this client.
                self->clients.push_back({wsi, self->greeting, 0, {}, {}});
                // Writing has to wait for the library's writable event, so this asks for one
                // instead of sending here.
                lws_callback_on_writable(wsi);
                return 0;
            }
            case LWS_CALLBACK_RECEIVE: {
                std::string text;
                std::vector<std::string> answers;
                std::function<std::vector<std::string>(const std::string&)> responder;
                {
                    std::lock_guard lock(self->mutex);
                    auto it = std::find_if(self->clients.begin(), self->clients.end(), [&](auto& c) { return c.wsi == wsi; });
                    if (it == self->clients.end()) return 0;
                    it->pending.append(static_cast<const char*>(in), len);
                    // A message may come in several calls. It counts as complete when this is the
                    // final fragment and none of its payload is outstanding; until then the text
                    // collects in `pending`.
                    if (!lws_is_final_fragment(wsi) || lws_remaining_packet_payload(wsi) != 0) return 0;
                    text = std::move(it->pending);
                    it->pending.clear();
                    self->received.push_back(text);
                    responder = self->responder;
                }
                // Called without the lock, so a responder may use the server's own methods.
                if (responder) answers = responder(text);
                std::lock_guard lock(self->mutex);
                // The client is looked up again because the iterator was not kept past the lock.
                for (auto& c : self->clients)
                    if (c.wsi == wsi) c.outgoing.insert(c.outgoing.end(), answers.begin(), answers.end());
                lws_callback_on_writable(wsi);
                return 0;
            }
            case LWS_CALLBACK_SERVER_WRITEABLE: {
                std::string next;
                bool more = false;
                {
                    std::lock_guard lock(self->mutex);
                    auto it = std::find_if(self->clients.begin(), self->clients.end(), [&](auto& c) { return c.wsi == wsi; });
                    if (it == self->clients.end()) return 0;
                    if (it->outgoing.empty()) {
                        // The close waits for an empty queue, so messages queued before it are
                        // still delivered. Returning -1 makes the library close with the reason
                        // set here.
                        if (it->closeCode) {
                            lws_close_reason(wsi, static_cast<lws_close_status>(it->closeCode),
                                             reinterpret_cast<unsigned char*>(it->closeReason.data()), it->closeReason.size());
                            return -1;
                        }
                        return 0;
                    }
                    next = it->outgoing.front();
                    it->outgoing.erase(it->outgoing.begin());
                    // A pending close counts as more work. With two messages and a close code,
                    // three writable events are needed: two to send and one to close.
                    more = !it->outgoing.empty() || it->closeCode;
                }
                // The library writes its frame header into the space before the payload, so
                // LWS_PRE bytes have to be reserved there.
                std::vector<unsigned char> buffer(LWS_PRE + next.size());
                std::memcpy(buffer.data() + LWS_PRE, next.data(), next.size());
                // A short or failed write ends the connection, since the message has already left
                // the queue.
                if (lws_write(wsi, buffer.data() + LWS_PRE, next.size(), LWS_WRITE_TEXT) < static_cast<int>(next.size()))
                    return -1;
                if (more) lws_callback_on_writable(wsi);
                return 0;
            }
            case LWS_CALLBACK_CLOSED: {
                std::lock_guard lock(self->mutex);
                std::erase_if(self->clients, [&](auto& c) { return c.wsi == wsi; });
                return 0;
            }
            case LWS_CALLBACK_EVENT_WAIT_CANCELLED: {
                std::lock_guard lock(self->mutex);
                // This event follows lws_cancel_service from another thread. Asking for a writable
                // event belongs on the service thread, so other threads just fill the queues and
                // wake it here.
                for (auto& c : self->clients)
                    if (!c.outgoing.empty() || c.closeCode) lws_callback_on_writable(c.wsi);
                return 0;
            }
            default: return 0;
        }
    }
};

SandboxServer::SandboxServer() : impl_(std::make_unique<Impl>()) {
    impl_->http.set_keep_alive_max_count(1000);
    // An idle kept-alive connection (the web engine keeps some, even unused ones) holds stop()
    // for this long; clients open a new one when it is gone.
    impl_->http.set_keep_alive_timeout(1);
    impl_->http.set_tcp_nodelay(true);  // replies go out whole, not held back for an ACK
    // One handler takes whatever path comes in, because the choice of reply is made in
    // Impl::handle. The library sends HEAD requests to the GET handlers, so they need no line of
    // their own.
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { impl_->handle(req, res); };
    impl_->http.Get(".*", handler);
    impl_->http.Post(".*", handler);
    impl_->http.Put(".*", handler);
    impl_->http.Delete(".*", handler);
    impl_->http.Patch(".*", handler);
    impl_->http.Options(".*", handler);
}

SandboxServer::~SandboxServer() { stop(); }

// Starts the HTTP side and returns its port, or 0 when binding fails. Port 0 asks for a free one,
// and a call while running returns the current port.
int SandboxServer::start(int port) {
    if (port_) return port_;
    if (port == 0) {
        port_ = impl_->http.bind_to_any_port("127.0.0.1");
    } else {
        port_ = impl_->http.bind_to_port("127.0.0.1", port) ? port : 0;
    }
    if (port_ <= 0) return port_ = 0;
    // The port is bound before the thread starts, so its number is known here. The wait that
    // follows means callers can connect as soon as start() returns.
    impl_->httpThread = std::thread([this] { impl_->http.listen_after_bind(); });
    while (!impl_->http.is_running()) std::this_thread::yield();
    return port_;
}

// Stops both threads and can be called again, since a thread already joined is skipped.
void SandboxServer::stop() {
    {
        // The flag is set under the mutex and announced before the join. Replies that are delayed
        // or held would otherwise keep their worker busy and the join would wait on them.
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->stopped.notify_all();
    if (impl_->httpThread.joinable()) {
        impl_->http.stop();
        impl_->httpThread.join();
    }
    if (impl_->wsThread.joinable()) {
        impl_->wsQuit = true;
        // Wakes the service loop so that it sees wsQuit; the thread then destroys the context
        // itself before it ends.
        lws_cancel_service(impl_->ws);
        impl_->wsThread.join();
    }
    port_ = 0;
}

std::string SandboxServer::baseURL() const { return "http://127.0.0.1:" + std::to_string(port_); }

// Replaces a route with the same method and path, and puts the new one last, where the search
// begins. Requests already running keep the handler they copied.
void SandboxServer::route(const std::string& method, const std::string& path, SandboxHandler handler) {
    std::lock_guard lock(impl_->mutex);
    std::erase_if(impl_->routes, [&](const Route& r) { return r.method == method && r.path == path; });
    impl_->routes.push_back({method, path, std::move(handler)});
}

void SandboxServer::routeJSON(const std::string& method, const std::string& path, const std::string& jsonText) {
    route(method, path, [jsonText](const SandboxRequest&) { return SandboxReply::json(jsonText); });
}

void SandboxServer::use(SandboxMiddleware middleware) {
    std::lock_guard lock(impl_->mutex);
    impl_->middleware.push_back(std::move(middleware));
}

// Replaces the fault with the same method and path. The version change also lets go of bodies held
// by earlier requests, even those held under a different fault.
void SandboxServer::setFault(const std::string& method, const std::string& path, SandboxFault fault) {
    std::lock_guard lock(impl_->mutex);
    std::erase_if(impl_->faults, [&](const FaultEntry& f) { return f.method == method && f.path == path; });
    impl_->faults.push_back({method, path, fault});
    ++impl_->faultsVersion;
    impl_->stopped.notify_all();
}

void SandboxServer::clearFaults() {
    std::lock_guard lock(impl_->mutex);
    impl_->faults.clear();
    ++impl_->faultsVersion;
    impl_->stopped.notify_all();
}

// Takes effect from the next request on; an empty script turns the injection off.
void SandboxServer::injectPageScript(std::string script) {
    std::lock_guard lock(impl_->mutex);
    impl_->pageScript = std::move(script);
}

void SandboxServer::serveStatic(const std::string& prefix, const std::string& directory) {
    std::lock_guard lock(impl_->mutex);
    impl_->statics.emplace_back(prefix, directory);
}

// Registers routes from a JSON list and returns how many. It gives -1 when the file can't be
// opened or doesn't hold a list; single entries that can't be used are skipped and not counted.
int SandboxServer::loadRoutes(const std::string& jsonFile) {
    std::ifstream in(jsonFile);
    if (!in) return -1;
    // Parsing without exceptions turns bad JSON into a discarded value, which the list check then
    // rejects.
    auto list = nlohmann::json::parse(in, nullptr, false);
    if (!list.is_array()) return -1;
    int count = 0;
    // File names in the entries are relative to the folder of the JSON file, not to the working
    // directory.
    fs::path base = fs::path(jsonFile).parent_path();
    for (const auto& item : list) {
        if (!item.is_object() || !item.value("path", nlohmann::json()).is_string()) continue;
        SandboxReply reply;
        reply.status = item.value("status", 200);
        reply.contentType = item.value("contentType", std::string("application/json"));
        // A string is sent as it is, while other JSON is written out as text.
        if (item.contains("body")) reply.body = item["body"].is_string() ? item["body"].get<std::string>() : item["body"].dump();
        if (item.contains("file") && item["file"].is_string()) {
            std::ifstream f(base / item["file"].get<std::string>(), std::ios::binary);
            // An unreadable file drops the entry. A readable one replaces `body` and is read once
            // here, so later edits to it are not seen.
            if (!f) continue;
            reply.body.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        }
        // "{{base}}" in a body stands for this server's own address as the client reached it,
        // so sample data can point at the pictures the sandbox serves.
        route(item.value("method", std::string("*")), item["path"].get<std::string>(), [reply](const SandboxRequest& request) {
            if (reply.body.find(kBaseToken) == std::string::npos) return reply;
            // The stored reply keeps its token and a copy is filled in, since the next request may
            // arrive under another host name.
            SandboxReply answer = reply;
            answer.body = withBase(answer.body, request);
            return answer;
        });
        ++count;
    }
    return count;
}

std::vector<SandboxRequest> SandboxServer::requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->log;
}

// Compares the path without its query. The log is copied first, so the filtering runs without the
// lock.
std::vector<SandboxRequest> SandboxServer::requests(const std::string& path) const {
    std::vector<SandboxRequest> out;
    for (auto& r : requests())
        if (r.path == path) out.push_back(r);
    return out;
}

void SandboxServer::clearRequests() {
    std::lock_guard lock(impl_->mutex);
    impl_->log.clear();
}

// Starts the websocket side and returns its port, or 0 when the context can't be created. A second
// call returns the port already in use.
int SandboxServer::startWebSocket(int port) {
    if (impl_->ws) return impl_->wsPort;
    // Static, so the table outlives this call while the service thread works with it. Both names
    // lead to the same callback, and the empty row ends the list.
    static const lws_protocols protocols[] = {
        {"sandbox", reinterpret_cast<lws_callback_function*>(&Impl::wsCallback), 0, 65536, 0, nullptr, 0},
        // The name the client offers when it is given none.
        {"default-protocol", reinterpret_cast<lws_callback_function*>(&Impl::wsCallback), 0, 65536, 0, nullptr, 0},
        {nullptr, nullptr, 0, 0, 0, nullptr, 0},
    };
    lws_set_log_level(LLL_ERR, nullptr);
    lws_context_creation_info info{};
    info.port = port;  // 0: the system picks a free one
    info.iface = "127.0.0.1";
    info.protocols = protocols;
    info.gid = -1;
    info.uid = -1;
    // This pointer is how the static callback gets back to the server's state.
    info.user = impl_.get();
    impl_->ws = lws_create_context(&info);
    if (!impl_->ws) return 0;
    // Asked from the library because a port of 0 is replaced by the one the system picked.
    impl_->wsPort = lws_get_vhost_listen_port(lws_get_vhost_by_name(impl_->ws, "default"));
    impl_->wsQuit = false;
    // From here on this thread services the context and also destroys it, so nothing is torn down
    // while a callback is running. Clearing the pointer allows a new start.
    impl_->wsThread = std::thread([this] {
        while (!impl_->wsQuit) lws_service(impl_->ws, 0);
        lws_context_destroy(impl_->ws);
        impl_->ws = nullptr;
    });
    return impl_->wsPort;
}

std::string SandboxServer::webSocketURL(const std::string& path) const {
    return "ws://127.0.0.1:" + std::to_string(impl_->wsPort) + path;
}

// Applies to clients that connect afterwards.
void SandboxServer::setWebSocketGreeting(std::vector<std::string> frames) {
    std::lock_guard lock(impl_->mutex);
    impl_->greeting = std::move(frames);
}

void SandboxServer::setWebSocketResponder(std::function<std::vector<std::string>(const std::string&)> responder) {
    std::lock_guard lock(impl_->mutex);
    impl_->responder = std::move(responder);
}

// Queues the text for the clients connected now and wakes the service thread, which does the
// writing. The call may return before anything has been sent.
void SandboxServer::webSocketBroadcast(const std::string& text) {
    {
        std::lock_guard lock(impl_->mutex);
        for (auto& c : impl_->clients) c.outgoing.push_back(text);
    }
    if (impl_->ws) lws_cancel_service(impl_->ws);
}

// Marks the clients for closing; what is already in their queues goes out first. A code of 0 means
// no close was asked for.
void SandboxServer::webSocketCloseAll(int code, const std::string& reason) {
    {
        std::lock_guard lock(impl_->mutex);
        for (auto& c : impl_->clients) {
            c.closeCode = code;
            c.closeReason = reason;
        }
    }
    if (impl_->ws) lws_cancel_service(impl_->ws);
}

std::vector<std::string> SandboxServer::webSocketReceived() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->received;
}

// Names standard headers don't cover have to be listed before the client connects, because they
// are read during its handshake.
void SandboxServer::recordWebSocketHeaders(std::vector<std::string> names) {
    std::lock_guard lock(impl_->mutex);
    impl_->extraHeaders = std::move(names);
}

SandboxFields SandboxServer::webSocketHandshakeHeaders() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->handshake;
}

// A closing client is counted until the library reports the connection closed.
size_t SandboxServer::webSocketClientCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->clients.size();
}

// Puts the address the client used in place of the token, taken from its Host header, so a page
// opened under localhost gets localhost links.
std::string SandboxServer::withBase(std::string text, const SandboxRequest& request) {
    const std::string token = kBaseToken;
    const std::string base = "http://" + request.header("Host");
    // The search goes on behind the inserted address, so that text is not scanned again and the
    // loop ends.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + base.size()))
        text.replace(at, token.size(), base);
    return text;
}
