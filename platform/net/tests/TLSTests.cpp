#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/net/WebSocketClient.h"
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

// A TLS peer whose certificate nobody vouches for, on a free loopback port.
class UntrustedPeerTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        std::string key = home() + "/key.pem", cert = home() + "/cert.pem";
        pid_t made = spawn({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-addext",
                            "subjectAltName=IP:127.0.0.1", "-days", "1", "-keyout", key, "-out", cert});
        ASSERT_GT(made, 0) << "openssl is not installed";
        int status = 0;
        waitpid(made, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        port = freeLoopbackPort();
        server = spawn({"openssl", "s_server", "-quiet", "-accept", "127.0.0.1:" + std::to_string(port), "-cert", cert, "-key",
                        key, "-www"});
        ASSERT_GT(server, 0);
    }
    void TearDown() override {
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
        PlatformTest::TearDown();
    }
    int port = 0;
    pid_t server = 0;
};

// Verification is never off: the HTTP client refuses the peer.
TEST_F(UntrustedPeerTest, HTTPClientRefusesTheCertificate) {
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
    EXPECT_EQ(result->error->code, NSURLErrorServerCertificateUntrusted) << result->error->localizedDescription;
}

// A wss:// connection speaks TLS and checks the peer as well (a plain ws:// one sets up no TLS).
TEST_F(UntrustedPeerTest, WebSocketOverTLSRefusesTheCertificate) {
    const std::string url = "wss://127.0.0.1:" + std::to_string(port) + "/";
    std::string why;
    bool opened = false;
    // Until the server listens the connection is refused; then the handshake must end on the
    // certificate, which the library reports as a TLS error ("Unable to connect" had no TLS been set up).
    ASSERT_TRUE(runUntil([&] {
        Ref<NSError> error;
        auto client = make<WebSocketClient>();
        client->onOpen = [&] { opened = true; };
        client->onError = [&](const Ref<NSError>& e) { error = e; };
        if (!client->connect(url)) return false;
        runUntil([&] { return error != nullptr || opened; }, 10);
        client->close();
        why = error ? error->localizedDescription : "";
        return opened || why.find("SSL") != std::string::npos;
    })) << why;
    EXPECT_FALSE(opened);
}
