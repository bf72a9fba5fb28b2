#pragma once
// A test with the sandbox server running on a free loopback port and helpers that wait for
// a request's completion on the main loop.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include "platform/net/HTTPClient.h"
#include "platform/testing/PlatformTest.h"
#include "sandbox/SandboxServer.h"

// A loopback port nothing listens on at this moment, for servers a test starts itself.
inline int freeLoopbackPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t length = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length);
    close(fd);
    return ntohs(addr.sin_port);
}

class NetTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        ASSERT_NE(sandbox.start(), 0);
    }
    void TearDown() override {
        // The client goes first, closing its kept-alive connections, so the server stops at once.
        Singletons::resetAll();
        sandbox.stop();
        PlatformTest::TearDown();
    }
    std::string url(const std::string& path) const { return sandbox.baseURL() + path; }

    // Runs the request to its end; none when no completion came.
    std::optional<HTTPResponse> send(HTTPRequest request) {
        std::optional<HTTPResponse> result;
        HTTPClient::sharedClient()->start(std::move(request), [&](const HTTPResponse& r) { result = r; });
        runUntil([&] { return result.has_value(); }, 30);
        return result;
    }

    SandboxServer sandbox;
};
