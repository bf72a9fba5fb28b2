#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/net/tests/NetTest.h"

extern char** environ;

namespace {

pid_t spawn(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    return posix_spawnp(&pid, args[0].c_str(), nullptr, nullptr, argv.data(), environ) == 0 ? pid : 0;
}


}  // namespace

// A TLS peer whose certificate nobody vouches for is refused: verification is never off.
TEST_F(PlatformTest, UntrustedCertificateIsRefused) {
    std::string key = home() + "/key.pem", cert = home() + "/cert.pem";
    pid_t made = spawn({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1",
                        "-addext", "subjectAltName=IP:127.0.0.1", "-days", "1", "-keyout", key, "-out", cert});
    ASSERT_GT(made, 0) << "openssl is not installed";
    int status = 0;
    waitpid(made, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    int port = freeLoopbackPort();
    pid_t server = spawn({"openssl", "s_server", "-quiet", "-accept", "127.0.0.1:" + std::to_string(port), "-cert", cert,
                          "-key", key, "-www"});
    ASSERT_GT(server, 0);
    std::optional<HTTPResponse> result;
    // Until the server listens the answer is a refused connection; then it must be the certificate.
    ASSERT_TRUE(runUntil([&] {
        result.reset();
        HTTPRequest request;
        request.url = "https://127.0.0.1:" + std::to_string(port) + "/";
        request.timeout = 5;
        HTTPClient::sharedClient()->start(request, [&](const HTTPResponse& r) { result = r; });
        runUntil([&] { return result.has_value(); }, 10);
        return result && result->error && result->error->code != NSURLErrorCannotConnectToHost;
    }));
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    EXPECT_EQ(result->error->code, NSURLErrorServerCertificateUntrusted) << result->error->localizedDescription;
}
