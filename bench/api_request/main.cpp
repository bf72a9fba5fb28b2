// Signed API requests per second: the client's whole path (common fields, signature, form
// encoding, POST, JSON parse into a Response) against the in-process sandbox API, next to the
// curl command line posting the same signed form to the same route. Prints both rates and
// their ratio (client / curl).
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Base/UserDefaultTool.h"
#include "bench/common/CommandLine.h"
#include "network/core/NetTool.h"
#include "network/core/SignatureTool.h"
#include "platform/foundation/NSRunLoop.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/net/HTTPRequest.h"
#include "sandbox/api/SandboxAPI.h"


namespace {

using Clock = std::chrono::steady_clock;
double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

}  // namespace

int main(int argc, char** argv) {
    int count = argc > 1 ? std::atoi(argv[1]) : 200;
    char home[] = "/tmp/bench-api-request-XXXXXX";
    if (!mkdtemp(home)) return 1;
    setenv("QUORVEL_HOME", home, 1);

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

    // The same signed form, encoded once by curl itself.
    Json signedForm = NetTool::setCommonPostParams(form, url, true);
    std::vector<std::string> args = {"curl", "-s", "-o", "/dev/null", "-f"};
    for (auto it = signedForm.begin(); it != signedForm.end(); ++it) {
        args.push_back("--data-urlencode");
        args.push_back(it.key() + "=" + jsonAsText(it.value()).value_or(""));
    }
    args.push_back(url);
    start = Clock::now();
    for (int i = 0; i < count; ++i) {
        int rc = bench::runCommand(args);
        if (rc < 0) {
            std::fprintf(stderr, "curl is not installed\n");
            return 1;
        }
        if (rc != 0) ++failures;
    }
    double theirs = count / seconds(start);
    auto signatureErrors = 0;
    for (const auto& r : server.requests("/teacher/list"))
        if (r.field("signature") != SandboxAPI::expectedSignature(r, SignatureTool::applicationSigningKey()))
            ++signatureErrors;

    std::printf("requests: %d  failures: %d  bad signatures: %d\nclient (sign+encode+POST+parse): %.1f req/s\n"
                "curl command line: %.1f req/s\nratio: %.2f\n",
                count, failures, signatureErrors, ours, theirs, ours / theirs);
    server.stop();
    std::filesystem::remove_all(home);
    return failures || signatureErrors ? 1 : 0;
}
