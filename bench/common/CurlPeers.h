#pragma once
// The peers the HTTP benchmarks compare our client with, doing the same requests:
//  - the floor: libcurl itself in a plain loop, one easy handle whose connection stays open;
//  - the same loop on a transfer thread of its own, each request handed to it and each answer
//    handed back: the floor of any client that keeps the network off its caller's thread;
//  - one curl process sending every request from a config file (it reuses its connection).
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct RequestRun {
    double perSecond = 0;  // requests per second
    int failures = 0;      // requests without a 2xx reply
};

// The POST the peers send: the url-encoded `body` to `url`, with the header lines our client
// sends beside curl's own, so the server reads the same request from each. A non-empty
// `acceptEncoding` asks for a compressed reply and decodes it, as a client asking for one does.
struct PostRequest {
    std::string url, body;
    std::string acceptEncoding;
    std::vector<std::string> headers;  // "Name: value"
};
// The lines our HTTP client adds to a form POST: its default fields and the form's type.
std::vector<std::string> clientFormHeaders();

// `count` of the request, each reply read whole into memory.
RequestRun libcurlLoop(const PostRequest& request, int count);
// What a peer does on the caller's thread around each request: `body` makes the request's body
// (none: the fixed one), `whileWaiting` runs once the request is handed over, while it is on its
// way (a client's work at the end of the turn that sent it), `reply` takes its answer.
struct RequestWork {
    std::function<std::string()> body;
    std::function<void()> whileWaiting;
    std::function<void(const std::string&)> reply;
};

// The same loop on a thread of its own: the caller hands each request over and waits for it.
RequestRun libcurlOnTransferThread(const PostRequest& request, int count, const RequestWork& work = {});
// The same requests from one curl process; its start-up is counted. `dir` holds the config file.
// A negative perSecond: curl could not be started.
RequestRun curlProcess(const PostRequest& request, int count, const std::string& dir);

// Puts the in-process sandbox on the same footing for every phase of a benchmark. Its reply
// compressor takes and frees some 270 KB per reply; with the allocator's default trim threshold
// the freed top of the server thread's heap goes back to the kernel after every reply and is
// faulted in again by the next one (about 90 us a reply), until something raises the threshold,
// so whichever phase ran first paid it. Called before the server starts. The client's own threads
// do not trim on this path, so the setting changes the server's cost only. It is glibc's setting:
// a tree linked with mimalloc (the default, cmake/Quorvel.cmake) never allocates from that heap.
void keepFreedServerMemory();

// "a=1&b=x%20y" from key, value pairs, escaped as a form body.
std::string formBody(const std::vector<std::pair<std::string, std::string>>& fields);

}  // namespace bench
