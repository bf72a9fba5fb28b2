// Signed API requests per second: the client's whole path (common fields, signature, form
// encoding, POST, JSON parse into a Response) against the in-process sandbox API, next to the
// same signed form posted to the same route by libcurl in a plain loop on one kept-alive
// connection (the floor), by that loop on a transfer thread of its own, and by one curl process
// sending every request. The peers send the client's header fields, and the libcurl peers ask for
// a compressed reply as the client does, so the sandbox does the same work for each. The phases
// run in interleaved rounds (arguments: requests of each phase in a round, rounds) and the medians
// are reported. Ratio: client / floor.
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
#include "platform/foundation/coding/JsonReader.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/foundation/storage/NSUserDefaults.h"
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
    // The client's request on the wire: its header fields and its ask for a compressed reply.
    const bench::PostRequest post{url, body, "gzip", bench::clientFormHeaders()};
    // The floor of a client that must do what ours must, with nothing else. On the caller's
    // thread before each request: the form with its common fields (the caller's fields, the
    // device's and the login's facts as read once here, and this moment's time), its signature,
    // and the form's encoding. While the request is on its way (where the client's line goes, at
    // the end of a turn): the request log's line of the client's fields. After it: the reply's
    // parse and its envelope's fields. The transfer on a thread of its own.
    const std::string logPath = std::string(home) + "/floor-request-log";
    FILE* log = std::fopen(logPath.c_str(), "ab");
    auto fieldAt = [&](const char* name) {
        return size_t(std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == name; }) -
                      fields.begin());
    };
    const size_t timestampAt = fieldAt("timestamp"), signatureAt = fieldAt("signature");
    const std::string token = UserDefaultTool::shareInstance()->getAuth_token().value_or("");
    const std::string signingKey = SignatureTool::applicationSigningKey();
    auto fieldText = [&](const char* name) {
        return fieldAt(name) < fields.size() ? fields[fieldAt(name)].second : std::string();
    };
    const std::string version = fieldText("version"), os = fieldText("os"), deviceId = fieldText("uuid");
    int unparsed = 0;
    long lastCode = 0;
    std::string lastMessage;
    Json lastResult;
    int64_t sentAt = 0;
    bench::RequestWork required;
    required.body = [&] {
        const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        sentAt = int64_t(now * 1000);
        auto made = fields;
        if (timestampAt < made.size()) made[timestampAt].second = SignatureTool::timestampText(now);
        if (signatureAt < made.size())
            made[signatureAt].second = SignatureTool::createSignatureWithUrl(url, token, signingKey, now);
        return bench::formBody(made);
    };
    required.whileWaiting = [&] {
        if (!log) return;
        std::fprintf(log,
                     "from:m\tapp:bench\tuser_id:\tuser_role:0\ttime:%lld\ttype:\tos:%s\tversion:%s\tdevice_id:%s"
                     "\tnet:wifi\tdura:0\turl:%s\tcode:0\treason:\n",
                     (long long)sentAt, os.c_str(), version.c_str(), deviceId.c_str(), url.c_str());
        std::fflush(log);
    };
    required.reply = [&](const std::string& reply) {
        Json envelope = jsonParse(reply);
        if (!envelope.is_object()) {
            ++unparsed;
            return;
        }
        lastCode = jsonLong(envelope, "code");
        lastMessage = jsonText(envelope, "message");
        lastResult = std::move(envelope["result"]);
        if (lastCode != 1) ++unparsed;
    };

    // Interleaved rounds, medians reported: each ratio is taken within a round.
    std::vector<double> ours, mainUs, floor, threaded, requiredWork, toFloor, toThreaded, toRequired, requiredToFloor;
    for (int r = 0; r < rounds; ++r) {
        double us = 0;
        double client = clientRun(count, &us);
        auto loopRun = bench::libcurlLoop(post, count);
        auto threadRun = bench::libcurlOnTransferThread(post, count);
        auto requiredRun = bench::libcurlOnTransferThread(post, count, required);
        failures += loopRun.failures + threadRun.failures + requiredRun.failures;
        ours.push_back(client);
        mainUs.push_back(us);
        floor.push_back(loopRun.perSecond);
        threaded.push_back(threadRun.perSecond);
        requiredWork.push_back(requiredRun.perSecond);
        toFloor.push_back(client / loopRun.perSecond);
        toThreaded.push_back(client / threadRun.perSecond);
        toRequired.push_back(client / requiredRun.perSecond);
        requiredToFloor.push_back(requiredRun.perSecond / loopRun.perSecond);
    }
    if (log) std::fclose(log);
    auto process = bench::curlProcess(post, count, home);
    failures += unparsed + process.failures;
    auto signatureErrors = 0;
    for (const auto& r : server.requests("/teacher/list"))
        if (r.field("signature") != SandboxAPI::expectedSignature(r, SignatureTool::applicationSigningKey())) ++signatureErrors;

    using bench::median;
    const double client = median(ours);
    std::printf(
        "requests: %d in each of %d rounds  failures: %d  bad signatures: %d\n"
        "client (sign+encode+POST+parse): %.1f req/s (rounds %.1f to %.1f), main thread %.0f us of "
        "processor time each\n"
        "libcurl loop, one connection: %.1f req/s\nlibcurl loop on a transfer thread: %.1f req/s\n"
        "the required work (fields, sign, encode, log, parse) with libcurl on a transfer thread: %.1f req/s\n"
        "one curl process, all requests: %.1f req/s\n"
        "client / libcurl: %.2f\nclient / libcurl on a transfer thread: %.2f\nclient / the required work: %.2f\n"
        "the required work / libcurl: %.2f\n",
        count, rounds, failures, signatureErrors, client, *std::min_element(ours.begin(), ours.end()),
        *std::max_element(ours.begin(), ours.end()), median(mainUs), median(floor), median(threaded), median(requiredWork),
        process.perSecond, median(toFloor), median(toThreaded), median(toRequired), median(requiredToFloor));
    bench::row("API request (sign, POST, parse)", bench::figure(client, "req/s"),
               "libcurl loop " + bench::figure(median(floor), "req/s"), bench::ratio(median(toFloor)), ">= 0.8x libcurl");
    bench::row("API request vs a transfer thread", bench::figure(client, "req/s"),
               "libcurl on its thread " + bench::figure(median(threaded), "req/s"), bench::ratio(median(toThreaded)), "-");
    bench::row("API request vs the required work on a transfer thread", bench::figure(client, "req/s"),
               "the required work on a transfer thread " + bench::figure(median(requiredWork), "req/s") + " (" +
                   bench::ratio(median(requiredToFloor)) + " of the loop)",
               bench::ratio(median(toRequired)), "-");
    bench::row("API request vs one curl process", bench::figure(client, "req/s"),
               "curl " + bench::figure(process.perSecond, "req/s"), bench::ratio(client / process.perSecond), "-");
    server.stop();
    std::filesystem::remove_all(home);
    return failures || signatureErrors ? 1 : 0;
}
