#include <gtest/gtest.h>

#include "platform/testing/PlatformTest.h"
#include "routing/VXUrlRedirect.h"
#include "sandbox/SandboxServer.h"

namespace {

class UrlRedirectTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        ASSERT_GT(server.start(), 0);
    }
    void TearDown() override {
        Singletons::resetAll();
        server.stop();
        PlatformTest::TearDown();
    }
    SandboxServer server;
};

TEST_F(UrlRedirectTest, TheLoadStopsAtTheFirstRedirect) {
    server.route("GET", "/short", [&](const SandboxRequest&) {
        SandboxReply reply;
        reply.status = 302;
        reply.headers.push_back({"Location", server.baseURL() + "/long"});
        return reply;
    });
    server.routeJSON("GET", "/long", R"({"code":1})");
    server.routeJSON("GET", "/plain", R"({"code":1})");

    auto redirect = make<VXUrlRedirect>(server.baseURL() + "/short");
    EXPECT_EQ(redirect->url, server.baseURL() + "/short");
    auto plain = make<VXUrlRedirect>(server.baseURL() + "/plain");
    ASSERT_TRUE(runUntil([&] { return !server.requests("/short").empty() && !server.requests("/plain").empty(); }));
    runUntil([] { return false; }, 0.3);
    EXPECT_TRUE(server.requests("/long").empty());
    // An address that makes no URL starts nothing.
    make<VXUrlRedirect>("not an address");
    EXPECT_EQ(server.requests().size(), 2u);
}

}  // namespace
