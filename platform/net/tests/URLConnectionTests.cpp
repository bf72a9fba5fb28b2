#include "platform/net/NSURLConnection.h"
#include "platform/net/tests/NetTest.h"

namespace {

// Lets every request go, or stops at the first redirect; writes down what it was asked.
class RecordingConnectionDelegate : public NSURLConnectionDataDelegate {
public:
    bool stopAtRedirect = false;
    std::vector<std::string> asked;  // "<url> after <redirect url or ->"
    std::optional<HTTPResponse> finished;
    Ref<NSURLRequest> connection_willSendRequest_redirectResponse(const Ref<NSURLConnection>&,
                                                                  const Ref<NSURLRequest>& request,
                                                                  const Ref<NSHTTPURLResponse>& redirect) override {
        asked.push_back(request->URL->path() + " after " +
                        (redirect ? redirect->URL->path() + " " + std::to_string(redirect->statusCode) : "-"));
        return stopAtRedirect && redirect ? nullptr : request;
    }
    void connectionDidFinish(const Ref<NSURLConnection>&, const HTTPResponse& response) override { finished = response; }
};

class URLConnectionTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        auto redirectTo = [](const std::string& to, int status) {
            return [to, status](const SandboxRequest&) {
                SandboxReply reply;
                reply.status = status;
                reply.headers.push_back({"Location", to});
                return reply;
            };
        };
        sandbox.route("GET", "/a", redirectTo("/b", 302));
        sandbox.route("GET", "/b", redirectTo(url("/c"), 301));
        sandbox.routeJSON("GET", "/c", R"({"ok":1})");
    }
};

TEST_F(URLConnectionTest, EachRequestGoesToTheDelegateBeforeItIsSent) {
    auto delegate = std::make_shared<RecordingConnectionDelegate>();
    ASSERT_TRUE(NSURLConnection::connectionWithRequest(NSURLRequest::requestWithURL(NSURL::URLWithString(url("/a"))),
                                                       delegate));
    ASSERT_TRUE(runUntil([&] { return delegate->finished.has_value(); }, 30));
    EXPECT_EQ(delegate->asked, (std::vector<std::string>{"/a after -", "/b after /a 302", "/c after /b 301"}));
    EXPECT_EQ(delegate->finished->statusCode, 200);
    EXPECT_EQ(sandbox.requests("/c").size(), 1u);
}

TEST_F(URLConnectionTest, ADelegateThatAnswersNoRequestEndsTheLoadThere) {
    auto delegate = std::make_shared<RecordingConnectionDelegate>();
    delegate->stopAtRedirect = true;
    NSURLConnection::connectionWithRequest(NSURLRequest::requestWithURL(NSURL::URLWithString(url("/a"))), delegate);
    ASSERT_TRUE(runUntil([&] { return delegate->asked.size() == 2; }, 30));
    runUntil([] { return false; }, 0.3);
    EXPECT_TRUE(sandbox.requests("/b").empty());
    EXPECT_FALSE(delegate->finished);
    // A request without URL starts nothing.
    EXPECT_FALSE(NSURLConnection::connectionWithRequest(NSURLRequest::requestWithURL(nullptr), delegate));
}

}  // namespace
