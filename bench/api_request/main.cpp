// Signed API requests per second: the client's whole path (common fields, signature, form
// encoding, POST, JSON parse into a Response) against the in-process sandbox API, next to the
// same signed form posted to the same route by libcurl in a plain loop on one kept-alive
// connection (the floor), by that loop on a transfer thread of its own, and by one curl process
// sending every request. The libcurl peers ask for a compressed reply, as the client does, so the
// sandbox does the same work for each. Ratio: client / floor.
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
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
    int count = argc > 1 ? std::atoi(argv[1]) : 200;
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

    auto loop = NSRunLoop::mainRunLoop();
    int failures = 0;
    auto start = Clock::now();
    const double cpuStart = threadSeconds();
    for (int i = 0; i < count; ++i) {
        bool done = false;
        NetTool::vxHttpRequestMethod(
            1, url, form,
            [&](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
                if (reply->code != 1) ++failures;
                done = true;
            },
            [&](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { ++failures, done = true; });
        while (!done) loop->runOnce(0.001);
    }
    double ours = count / seconds(start);
    const double mainThreadUs = (threadSeconds() - cpuStart) * 1e6 / count;

    // The same signed form to the same route: libcurl in a plain loop on one connection (the
    // floor for this work), and one curl process sending them all.
    Json signedForm = NetTool::setCommonPostParams(form, url, true);
    std::vector<std::pair<std::string, std::string>> fields;
    for (auto it = signedForm.begin(); it != signedForm.end(); ++it)
        fields.emplace_back(it.key(), jsonAsText(it.value()).value_or(""));
    const std::string body = bench::formBody(fields);
    const std::string clientEncoding = "gzip";  // what the client's requests ask for
    auto floor = bench::libcurlLoop(url, body, count, clientEncoding);
    auto threaded = bench::libcurlOnTransferThread(url, body, count, clientEncoding);
    // The floor of a client that must do what ours must, with nothing else: on the caller's
    // thread the signature's digest over the sorted fields and the form's encoding before each
    // request, the reply's JSON parse after it and the request log's line (written at once, as
    // the client's is at the end of a turn that ends with the request); the transfer on a thread
    // of its own.
    const std::string logPath = std::string(home) + "/floor-request-log";
    FILE* log = std::fopen(logPath.c_str(), "ab");
    std::vector<std::pair<std::string, std::string>> sorted = fields;
    std::sort(sorted.begin(), sorted.end());
    int unparsed = 0;
    bench::RequestWork required;
    required.body = [&] {
        std::string canonical;
        for (const auto& [k, v] : sorted) canonical += k + "=" + v + "&";
        // Its value is the one the fixed body already carries: the peer pays for the digest only.
        md5Hex(canonical + SignatureTool::applicationSigningKey());
        std::string made = bench::formBody(fields);
        if (log) {
            std::string line = url + " " + made + "\n";
            std::fwrite(line.data(), 1, line.size(), log);
            std::fflush(log);
        }
        return made;
    };
    required.reply = [&](const std::string& reply) { unparsed += jsonParse(reply).is_object() ? 0 : 1; };
    auto requiredWork = bench::libcurlOnTransferThread(url, body, count, clientEncoding, required);
    if (log) std::fclose(log);
    auto process = bench::curlProcess(url, body, count, home);
    failures += floor.failures + threaded.failures + requiredWork.failures + unparsed + process.failures;
    auto signatureErrors = 0;
    for (const auto& r : server.requests("/teacher/list"))
        if (r.field("signature") != SandboxAPI::expectedSignature(r, SignatureTool::applicationSigningKey()))
            ++signatureErrors;

    std::printf("requests: %d  failures: %d  bad signatures: %d\n"
                "client (sign+encode+POST+parse): %.1f req/s, main thread %.0f us of processor time each\nlibcurl loop, one connection: %.1f req/s\n"
                "libcurl loop on a transfer thread: %.1f req/s\n"
                "the required work (sign, encode, parse, log) with libcurl on a transfer thread: %.1f req/s\n"
                "one curl process, all requests: %.1f req/s\n"
                "client / libcurl: %.2f\nclient / libcurl on a transfer thread: %.2f\nclient / the required work: %.2f\n",
                count, failures, signatureErrors, ours, mainThreadUs, floor.perSecond, threaded.perSecond,
                requiredWork.perSecond, process.perSecond, ours / floor.perSecond, ours / threaded.perSecond,
                ours / requiredWork.perSecond);
    bench::row("API request (sign, POST, parse)", bench::figure(ours, "req/s"),
               "libcurl loop " + bench::figure(floor.perSecond, "req/s"), bench::ratio(ours / floor.perSecond),
               ">= 0.8x libcurl");
    bench::row("API request vs a transfer thread", bench::figure(ours, "req/s"),
               "libcurl on its thread " + bench::figure(threaded.perSecond, "req/s"),
               bench::ratio(ours / threaded.perSecond), "-");
    bench::row("API request vs the required work on a transfer thread", bench::figure(ours, "req/s"),
               "sign, encode, parse, log on a transfer thread " + bench::figure(requiredWork.perSecond, "req/s"),
               bench::ratio(ours / requiredWork.perSecond), "-");
    bench::row("API request vs one curl process", bench::figure(ours, "req/s"),
               "curl " + bench::figure(process.perSecond, "req/s"), bench::ratio(ours / process.perSecond), "-");
    server.stop();
    std::filesystem::remove_all(home);
    return failures || signatureErrors ? 1 : 0;
}
