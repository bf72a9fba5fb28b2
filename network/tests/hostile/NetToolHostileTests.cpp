// The hostile replies through NetTool as an endpoint marked for the error toast sends them: a
// reply that cannot be read reaches the failure handler and shows its error's text; one that
// can reaches the success handler, silently. Nothing crashes.

#include "network/api/APIEndpoint.h"
#include "network/tests/NetworkSandboxTest.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/tests/HostileServer.h"

TEST_F(NetToolTest, HostileRepliesReachTheHandlersAndTheToast) {
    auto cases = hostileCases();
    HostileServer hostile([&](const std::string& path) { return cases.at(std::stoul(path.substr(1))).reply; });
    ASSERT_GT(hostile.port(), 0);
    Settings::shared()->set("net.maxReplyBytes", kHostileReplyBound);
    store()->setAuth_token("tok");
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        // Requests wait a minute for a trickling reply; the HTTP client's own test covers it.
        if (c.code == NSURLErrorTimedOut) continue;
        host->toasts.clear();
        Ref<Response> reply;
        Ref<NSError> error;
        bool done = false;
        NetTool::vxHttpRequestMethod(
            0, hostile.url("/" + std::to_string(i)), Json(),
            [&](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) { reply = r, done = true; },
            api_detail::errorToast([&](const Ref<NSError>& e, const Ref<VXCNRequestParams>&) { error = e, done = true; }));
        ASSERT_TRUE(runUntil([&] { return done; }, 30)) << c.name;
        if (c.code == 0) {
            EXPECT_TRUE(reply) << c.name;
            EXPECT_TRUE(host->toasts.empty()) << c.name;
            continue;
        }
        ASSERT_TRUE(error) << c.name;
        EXPECT_EQ(error->code, c.code) << c.name;
        ASSERT_FALSE(error->localizedDescription.empty()) << c.name;
        EXPECT_EQ(host->toasts, std::vector<std::string>{error->localizedDescription}) << c.name;
    }
}
