// Signed API requests per second: the client's whole path (common fields, signature, form
// encoding, POST, JSON parse into a Response) against the in-process sandbox API, next to the
// same signed form posted to the same route by libcurl in a plain loop on one kept-alive
// connection (the floor), by that loop on a transfer thread of its own, and by one curl process
// sending every request. The libcurl peers ask for a compressed reply, as the client does, so the
// sandbox does the same work for each. The phases run in interleaved rounds (arguments: requests
// of each phase in a round, rounds) and the medians are reported. Ratio: client / floor.
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/Base/UserDefaultTool.h"
#include "bench/common/CurlPeers.h"
#include "bench/common/Report.h"
#include "network/core/NetTool.h"
#include "network/core/SignatureTool.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/JsonReader.h"
#include "platform/foundation/NSRunLoop.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/net/HTTPRequest.h"
#include "sandbox/api/SandboxAPI.h"


namespace {

using Clock = std::chrono::steady_clock;
double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }
// The calling thread's processor time: on a loaded machine the wall figures above move with the
// other work, this one much less.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 200;  // requests of each phase in each round
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    char home[] = "/tmp/bench-api-request-XXXXXX";
    if (!mkdtemp(home)) return 1;
    setenv("QUORVEL_HOME", home, 1);

    bench::keepFreedServerMemory();
    SandboxServer server;
    if (!server.start()) return 1;
    SandboxAPI api(server, SignatureTool::applicationSigningKey());
    auto defaults = NSUserDefaults::standardUserDefaults();
    defaults->setInteger(3, "TestSegment");
    defaults->setString(server.baseURL(), "baseUrl");
    UserDefaultTool::shareInstance()->setAuth_token("bench-token");
    const std::string url = server.baseURL() + "/teacher/list";
    const Json form{{"q", "数学 老师"}, {"next_cursor", 0}, {"city_id", 110}, {"lng", 116.4}, {"lat", 39.9}};

    // The client as the app runs it: the main loop turns, and each reply's handler sends the next
    // request, as a screen's next page or the anonymous login's follow-up does. What the client
    // leaves to the end of a turn (the request log's write) is then done while the next request
    // is on its way, as in the app.
    auto loop = NSRunLoop::mainRunLoop();
    int failures = 0;
    auto clientRun = [&](int n, double* mainThreadUs) {
        int sent = 0;
        std::function<void()> next = [&] {
            if (sent == n) {
                loop->stop();
                return;
            }
            ++sent;
            NetTool::vxHttpRequestMethod(
                1, url, form,
                [&](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
                    if (reply->code != 1) ++failures;
                    next();
                },
                [&](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { ++failures, next(); });
        };
        const double cpuStart = threadSeconds();
        auto start = Clock::now();
        loop->perform(next);
        loop->run();
        double perSecond = n / seconds(start);
        if (mainThreadUs) *mainThreadUs = (threadSeconds() - cpuStart) * 1e6 / n;
        return perSecond;
    };
    clientRun(20, nullptr);  // the connection and the caches, made before anything is timed

    // The same signed form to the same route: libcurl in a plain loop on one connection (the
    // floor for this work), that loop on a transfer thread, and one curl process sending them all.
    Json signedForm = NetTool::setCommonPostParams(form, url, true);
    std::vector<std::pair<std::string, std::string>> fields;
    for (auto it = signedForm.begin(); it != signedForm.end(); ++it)
        fields.emplace_back(it.key(), jsonAsText(it.value()).value_or(""));
    const std::string body = bench::formBody(fields);
    const std::string clientEncoding = "gzip";  // what the client's requests ask for
    // The floor of a client that must do what ours must, with nothing else: on the caller's
    // thread the signature's digest over the sorted fields and the form's encoding before each
    // request, the request log's line written while the request is on its way (as the client's
    // is at the end of the turn that sent it) and the reply's JSON parse after it; the transfer
    // on a thread of its own.
    const std::string logPath = std::string(home) + "/floor-request-log";
    FILE* log = std::fopen(logPath.c_str(), "ab");
    std::vector<std::pair<std::string, std::string>> sorted = fields;
    std::sort(sorted.begin(), sorted.end());
    int unparsed = 0;
    std::string pendingLine;
    bench::RequestWork required;
    required.body = [&] {
        std::string canonical;
        for (const auto& [k, v] : sorted) canonical += k + "=" + v + "&";
        // Its value is the one the fixed body already carries: the peer pays for the digest only.
        md5Hex(canonical + SignatureTool::applicationSigningKey());
        std::string made = bench::formBody(fields);
        pendingLine = url + " " + made + "\n";
        return made;
    };
    required.whileWaiting = [&] {
        if (!log) return;
        std::fwrite(pendingLine.data(), 1, pendingLine.size(), log);
        std::fflush(log);
    };
    required.reply = [&](const std::string& reply) { unparsed += jsonParse(reply).is_object() ? 0 : 1; };

    // Interleaved rounds, medians reported: each ratio is taken within a round.
    std::vector<double> ours, mainUs, floor, threaded, requiredWork, toFloor, toThreaded, toRequired;
    for (int r = 0; r < rounds; ++r) {
        double us = 0;
        double client = clientRun(count, &us);
        auto loopRun = bench::libcurlLoop(url, body, count, clientEncoding);
        auto threadRun = bench::libcurlOnTransferThread(url, body, count, clientEncoding);
        auto requiredRun = bench::libcurlOnTransferThread(url, body, count, clientEncoding, required);
        failures += loopRun.failures + threadRun.failures + requiredRun.failures;
        ours.push_back(client);
        mainUs.push_back(us);
        floor.push_back(loopRun.perSecond);
        threaded.push_back(threadRun.perSecond);
        requiredWork.push_back(requiredRun.perSecond);
        toFloor.push_back(client / loopRun.perSecond);
        toThreaded.push_back(client / threadRun.perSecond);
        toRequired.push_back(client / requiredRun.perSecond);
    }
    if (log) std::fclose(log);
    auto process = bench::curlProcess(url, body, count, home);
    failures += unparsed + process.failures;
    auto signatureErrors = 0;
    for (const auto& r : server.requests("/teacher/list"))
        if (r.field("signature") != SandboxAPI::expectedSignature(r, SignatureTool::applicationSigningKey()))
            ++signatureErrors;

    using bench::median;
    const double client = median(ours);
    std::printf("requests: %d in each of %d rounds  failures: %d  bad signatures: %d\n"
                "client (sign+encode+POST+parse): %.1f req/s (rounds %.1f to %.1f), main thread %.0f us of "
                "processor time each\n"
                "libcurl loop, one connection: %.1f req/s\nlibcurl loop on a transfer thread: %.1f req/s\n"
                "the required work (sign, encode, parse, log) with libcurl on a transfer thread: %.1f req/s\n"
                "one curl process, all requests: %.1f req/s\n"
                "client / libcurl: %.2f\nclient / libcurl on a transfer thread: %.2f\nclient / the required work: %.2f\n",
                count, rounds, failures, signatureErrors, client, *std::min_element(ours.begin(), ours.end()),
                *std::max_element(ours.begin(), ours.end()), median(mainUs), median(floor), median(threaded),
                median(requiredWork), process.perSecond, median(toFloor), median(toThreaded), median(toRequired));
    bench::row("API request (sign, POST, parse)", bench::figure(client, "req/s"),
               "libcurl loop " + bench::figure(median(floor), "req/s"), bench::ratio(median(toFloor)),
               ">= 0.8x libcurl");
    bench::row("API request vs a transfer thread", bench::figure(client, "req/s"),
               "libcurl on its thread " + bench::figure(median(threaded), "req/s"), bench::ratio(median(toThreaded)),
               "-");
    bench::row("API request vs the required work on a transfer thread", bench::figure(client, "req/s"),
               "sign, encode, parse, log on a transfer thread " + bench::figure(median(requiredWork), "req/s"),
               bench::ratio(median(toRequired)), "-");
    bench::row("API request vs one curl process", bench::figure(client, "req/s"),
               "curl " + bench::figure(process.perSecond, "req/s"), bench::ratio(client / process.perSecond), "-");
    server.stop();
    std::filesystem::remove_all(home);
    return failures || signatureErrors ? 1 : 0;
}
