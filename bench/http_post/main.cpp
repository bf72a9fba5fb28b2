// Form POST round trips per second: our client against the curl command line, on the same
// loopback route of the sandbox. Prints both rates and their ratio.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/common/CommandLine.h"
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

    std::vector<std::string> args = {"curl", "-s", "-o", "/dev/null", "--data-urlencode", "name=值", "--data-urlencode",
                                     "token=a+b&c", url};
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        int rc = bench::runCommand(args);
        if (rc < 0) {
            std::fprintf(stderr, "curl is not installed\n");
            return 1;
        }
        if (rc != 0) ++failures;
    }
    double theirs = count / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("requests: %d  failures: %d\nclient: %.1f req/s\ncurl command line: %.1f req/s\nratio: %.2f\n", count,
                failures, ours, theirs, ours / theirs);
    server.stop();
    return failures ? 1 : 0;
}
