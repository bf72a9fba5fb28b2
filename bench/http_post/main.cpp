// Form POST round trips per second on one loopback route of the sandbox: our client, its answers
// on the main queue as the app takes them, next to libcurl in a plain loop on one kept-alive
// connection (the floor), the same loop on a transfer thread of its own (the floor of a client
// that keeps the network off the caller's thread, as ours does) and one curl process sending every
// request. Ratio: client / floor.

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/common/CurlPeers.h"
#include "bench/common/Report.h"
#include "platform/foundation/NSRunLoop.h"
#include "platform/net/HTTPClient.h"
#include "sandbox/SandboxServer.h"


int main(int argc, char** argv) {
    int count = argc > 1 ? std::atoi(argv[1]) : 200;
    bench::keepFreedServerMemory();
    SandboxServer server;
    if (!server.start()) return 1;
    server.routeJSON("POST", "/bench", R"({"code":1})");
    std::string url = server.baseURL() + "/bench";

    auto loop = NSRunLoop::mainRunLoop();
    auto start = std::chrono::steady_clock::now();
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        HTTPRequest request;
        request.method = "POST";
        request.url = url;
        request.form = {{"name", "值 " + std::to_string(i)}, {"token", "a+b&c"}};
        bool done = false;
        HTTPClient::sharedClient()->start(request, [&](const HTTPResponse& r) {
            if (r.error || r.statusCode != 200) ++failures;
            done = true;
        });
        while (!done) loop->runOnce(0.001);
    }
    double ours = count / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // The same form to the same route: libcurl in a plain loop on one connection (the floor),
    // and one curl process sending them all.
    char dir[] = "/tmp/bench-http-post-XXXXXX";
    if (!mkdtemp(dir)) return 1;
    const std::string body = bench::formBody({{"name", "值 0"}, {"token", "a+b&c"}});
    auto floor = bench::libcurlLoop(url, body, count);
    auto threaded = bench::libcurlOnTransferThread(url, body, count);
    auto process = bench::curlProcess(url, body, count, dir);
    std::filesystem::remove_all(dir);
    failures += floor.failures + threaded.failures + process.failures;
    std::printf("requests: %d  failures: %d\nclient: %.1f req/s\nlibcurl loop, one connection: %.1f req/s\n"
                "libcurl loop on a transfer thread: %.1f req/s\none curl process, all requests: %.1f req/s\n"
                "client / libcurl: %.2f\nclient / libcurl on a transfer thread: %.2f\n",
                count, failures, ours, floor.perSecond, threaded.perSecond, process.perSecond, ours / floor.perSecond,
                ours / threaded.perSecond);
    bench::row("HTTP form POST", bench::figure(ours, "req/s"), "libcurl loop " + bench::figure(floor.perSecond, "req/s"),
               bench::ratio(ours / floor.perSecond), ">= 0.9x libcurl");
    bench::row("HTTP form POST vs a transfer thread", bench::figure(ours, "req/s"),
               "libcurl on its thread " + bench::figure(threaded.perSecond, "req/s"),
               bench::ratio(ours / threaded.perSecond), "-");
    server.stop();
    return failures ? 1 : 0;
}
