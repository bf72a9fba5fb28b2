// Form POST round trips per second on one loopback route of the sandbox: our client next to
// libcurl in a plain loop on one kept-alive connection (the floor) and one curl process sending
// every request. Ratio: client / floor.

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/common/CurlPeers.h"
#include "bench/common/Report.h"
#include "platform/net/HTTPClient.h"
#include "sandbox/SandboxServer.h"


int main(int argc, char** argv) {
    int count = argc > 1 ? std::atoi(argv[1]) : 200;
    SandboxServer server;
    if (!server.start()) return 1;
    server.routeJSON("POST", "/bench", R"({"code":1})");
    std::string url = server.baseURL() + "/bench";

    auto queue = dispatch_queue_create("bench");
    auto done = dispatch_semaphore_create(0);
    auto start = std::chrono::steady_clock::now();
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        HTTPRequest request;
        request.method = "POST";
        request.url = url;
        request.form = {{"name", "值 " + std::to_string(i)}, {"token", "a+b&c"}};
        request.completionQueue = queue;
        HTTPClient::sharedClient()->start(request, [&](const HTTPResponse& r) {
            if (r.error || r.statusCode != 200) ++failures;
            dispatch_semaphore_signal(done);
        });
        dispatch_semaphore_wait(done, DISPATCH_TIME_FOREVER);
    }
    double ours = count / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // The same form to the same route: libcurl in a plain loop on one connection (the floor),
    // and one curl process sending them all.
    char dir[] = "/tmp/bench-http-post-XXXXXX";
    if (!mkdtemp(dir)) return 1;
    const std::string body = bench::formBody({{"name", "值 0"}, {"token", "a+b&c"}});
    auto floor = bench::libcurlLoop(url, body, count);
    auto process = bench::curlProcess(url, body, count, dir);
    std::filesystem::remove_all(dir);
    failures += floor.failures + process.failures;
    std::printf("requests: %d  failures: %d\nclient: %.1f req/s\nlibcurl loop, one connection: %.1f req/s\n"
                "one curl process, all requests: %.1f req/s\nclient / libcurl: %.2f\n",
                count, failures, ours, floor.perSecond, process.perSecond, ours / floor.perSecond);
    bench::row("HTTP form POST", bench::figure(ours, "req/s"), "libcurl loop " + bench::figure(floor.perSecond, "req/s"),
               bench::ratio(ours / floor.perSecond), ">= 0.9x libcurl");
    server.stop();
    return failures ? 1 : 0;
}
