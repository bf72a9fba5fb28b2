#pragma once
#include <functional>
// One HTTP request as the client describes it and one reply as the network thread hands it
// back. Plain values: built on the calling thread, copied to the network thread.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSError.h"
#include "platform/foundation/NSObject.h"

using HTTPFields = std::vector<std::pair<std::string, std::string>>;

// One file part of a multipart body.
struct HTTPFilePart {
    std::string name;      // form field name
    std::string filePath;  // the file sent
    std::string fileName;  // the name given to the server
    std::string mimeType;
    // Sent in place of the file when set; without a file name and type it is a plain field.
    std::optional<std::string> data = std::nullopt;
};

struct HTTPRequest {
    std::string method = "GET";
    std::string url;
    HTTPFields query;                 // appended to the address
    HTTPFields form;                  // a form-urlencoded body, or the text parts of a multipart body
    std::vector<HTTPFilePart> files;  // non-empty: the body is multipart (text parts, then files)
    std::optional<std::string> body;  // a raw body, sent as it stands
    std::string contentType;          // of the raw body
    HTTPFields headers;               // replace the client's default fields of the same name
    // Seconds before the request fails: the whole exchange for a reply kept in memory, time
    // without progress for a download or a file upload (they may rightly take longer).
    double timeout = 60;
    // The largest reply body kept in memory; 0 for the setting "net.maxReplyBytes". A download
    // to a file has no bound.
    int64_t maxReplyBytes = 0;
    bool followRedirects = true;
    bool handleCookies = true;  // send the stored cookies and keep the ones the reply sets
    // Streamed download: the body of a 2xx reply goes into this file instead of memory.
    std::string downloadPath;
    // With a download path: continue the file from this byte (a "Range" request). The file
    // is cut to this length first; a server that ignores the range rewrites it from the start.
    std::optional<int64_t> resumeFrom;
    // Deliver a cancelled request's completion (with the cancelled error) instead of nothing.
    bool reportsCancellation = false;
    // Where completion and progress run; the main queue when empty.
    dispatch_queue_t completionQueue;
    // Each piece of a body kept in memory as it arrives, with the status and header fields of
    // its reply, on the completion queue and before the completion; the body is still whole in
    // the completion. Not called once the task is cancelled.
    std::function<void(long statusCode, const HTTPFields& headers, const Bytes& chunk)> onBodyData;

    // The address with the query fields appended.
    std::string fullURL() const;
};

struct HTTPResponse {
    long statusCode = 0;
    std::string url;         // the address finally answered, after redirects
    HTTPFields headers;      // of the final reply, in arrival order
    Bytes body;              // empty for a download written to a file
    Ref<NSError> error;      // none on a completed exchange, whatever its status
    int64_t durationMs = 0;  // from the start to the result, whole milliseconds

    // A header field by case-insensitive name ("" when absent; repeated fields joined by ", ").
    std::string header(const std::string& name) const;
    // The MIME type of Content-Type, lower case, without parameters.
    std::string mimeType() const;
    std::string text() const { return std::string(body.begin(), body.end()); }
};

struct HTTPProgress {
    int64_t bytes = 0;          // moved in this step
    int64_t totalBytes = 0;     // moved so far in this request
    int64_t totalExpected = 0;  // expected in this request (0 when unknown)
    int64_t fileOffset = 0;     // a resumed download: bytes the file already held
};

// Percent-escapes everything but the unreserved characters (letters, digits, "-._~"), as UTF-8.
std::string HTTPPercentEscape(const std::string& text);
// name=value pairs, both escaped, joined by "&", in the given order.
std::string HTTPFormURLEncode(const HTTPFields& fields);
// Continues the address with "?" or, when it already holds one, "&".
std::string HTTPURLByAppendingQuery(const std::string& url, const HTTPFields& fields);
// Case-insensitive equality of header names.
bool HTTPHeaderNameEquals(const std::string& a, const std::string& b);
