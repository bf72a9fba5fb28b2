// Form POST round trips per second on one loopback route of the sandbox: our client, its answers
// on the main queue as the app takes them, next to libcurl in a plain loop on one kept-alive
// connection (the floor), the same loop on a transfer thread of its own (the floor of a client
// that keeps the network off the caller's thread, as ours does) and one curl process sending every
// request. The phases run in interleaved rounds (arguments: requests of each phase in a round,
// rounds) and the medians are reported. Ratio: client / floor.

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/common/CurlPeers.h"
#include "bench/common/Report.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/net/HTTPClient.h"
#include "sandbox/SandboxServer.h"

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 200;  // requests of each phase in each round
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    bench::keepFreedServerMemory();
    SandboxServer server;
    if (!server.start()) return 1;
    server.routeJSON("POST", "/bench", R"({"code":1})");
    std::string url = server.baseURL() + "/bench";

    auto loop = NSRunLoop::mainRunLoop();
    int failures = 0;
    auto clientRun = [&](int n) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < n; ++i) {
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
        return n / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    clientRun(20);  // the connection, made before anything is timed

    // The same form to the same route: libcurl in a plain loop on one connection (the floor),
    // that loop on a transfer thread, and one curl process sending them all. Interleaved rounds,
    // medians reported: each ratio is taken within a round.
    char dir[] = "/tmp/bench-http-post-XXXXXX";
    if (!mkdtemp(dir)) return 1;
    // The client's request on the wire, its header fields with it.
    const bench::PostRequest post{url, bench::formBody({{"name", "值 0"}, {"token", "a+b&c"}}), "", bench::clientFormHeaders()};
    std::vector<double> ours, floor, threaded, toFloor, toThreaded;
    for (int r = 0; r < rounds; ++r) {
        double client = clientRun(count);
        auto loopRun = bench::libcurlLoop(post, count);
        auto threadRun = bench::libcurlOnTransferThread(post, count);
        failures += loopRun.failures + threadRun.failures;
        ours.push_back(client);
        floor.push_back(loopRun.perSecond);
        threaded.push_back(threadRun.perSecond);
        toFloor.push_back(client / loopRun.perSecond);
        toThreaded.push_back(client / threadRun.perSecond);
    }
    auto process = bench::curlProcess(post, count, dir);
    std::filesystem::remove_all(dir);
    failures += process.failures;
    using bench::median;
    const double client = median(ours);
    std::printf(
        "requests: %d in each of %d rounds  failures: %d\nclient: %.1f req/s (rounds %.1f to %.1f)\n"
        "libcurl loop, one connection: %.1f req/s\nlibcurl loop on a transfer thread: %.1f req/s\n"
        "one curl process, all requests: %.1f req/s\n"
        "client / libcurl: %.2f\nclient / libcurl on a transfer thread: %.2f\n",
        count, rounds, failures, client, *std::min_element(ours.begin(), ours.end()), *std::max_element(ours.begin(), ours.end()),
        median(floor), median(threaded), process.perSecond, median(toFloor), median(toThreaded));
    bench::row("HTTP form POST", bench::figure(client, "req/s"), "libcurl loop " + bench::figure(median(floor), "req/s"),
               bench::ratio(median(toFloor)), ">= 0.9x libcurl");
    bench::row("HTTP form POST vs a transfer thread", bench::figure(client, "req/s"),
               "libcurl on its thread " + bench::figure(median(threaded), "req/s"), bench::ratio(median(toThreaded)), "-");
    server.stop();
    return failures ? 1 : 0;
}
