/*
 * Drives NSURLConnection against the sandbox server that NetTest provides and checks which
 * delegate calls come, and in what order. The first fixture chains two redirects, and its delegate
 * can let each request go or refuse it. The second group serves a slowed page and a redirect, and
 * its delegate collects events and body bytes. Callbacks arrive while runUntil turns the loop, so
 * each test starts a connection, waits on a delegate field, and only then compares what was
 * recorded.
 */
#include "platform/net/NSURLConnection.h"
#include "platform/net/tests/NetTest.h"

namespace {

// Lets every request go, or stops at the first redirect; writes down what it was asked.
class RecordingConnectionDelegate : public NSURLConnectionDataDelegate {
public:
    bool stopAtRedirect = false;
    std::vector<std::string> asked;  // "<url> after <redirect url or ->"
    std::optional<HTTPResponse> finished;
    Ref<NSURLRequest> connection_willSendRequest_redirectResponse(const Ref<NSURLConnection>&, const Ref<NSURLRequest>& request,
                                                                  const Ref<NSHTTPURLResponse>& redirect) override {
        // The redirect reply is null for the first request, which is written as "-"; for a later
        // hop it names the reply that caused it, as in "/b after /a 302".
        asked.push_back(request->URL->path() + " after " +
                        (redirect ? redirect->URL->path() + " " + std::to_string(redirect->statusCode) : "-"));
        // Null refuses the request. The first request has no redirect reply, so it passes even
        // when stopAtRedirect is set.
        return stopAtRedirect && redirect ? nullptr : request;
    }
    void connectionDidFinish(const Ref<NSURLConnection>&, const HTTPResponse& response) override { finished = response; }
};

class URLConnectionTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // The captures are by value because the handlers run long after SetUp has returned.
        auto redirectTo = [](const std::string& to, int status) {
            return [to, status](const SandboxRequest&) {
                SandboxReply reply;
                reply.status = status;
                reply.headers.push_back({"Location", to});
                return reply;
            };
        };
        // One Location is a bare path and the other an absolute URL, so the chain covers both ways
        // of resolving a redirect target.
        sandbox.route("GET", "/a", redirectTo("/b", 302));
        sandbox.route("GET", "/b", redirectTo(url("/c"), 301));
        sandbox.routeJSON("GET", "/c", R"({"ok":1})");
    }
};

TEST_F(URLConnectionTest, EachRequestGoesToTheDelegateBeforeItIsSent) {
    auto delegate = std::make_shared<RecordingConnectionDelegate>();
    ASSERT_TRUE(NSURLConnection::connectionWithRequest(NSURLRequest::requestWithURL(NSURL::URLWithString(url("/a"))), delegate));
    ASSERT_TRUE(runUntil([&] { return delegate->finished.has_value(); }, 30));
    // Three requests give three questions: /a with no reply before it, /b after the 302 and /c
    // after the 301. The delegate sees the final 200 only as the finish.
    EXPECT_EQ(delegate->asked, (std::vector<std::string>{"/a after -", "/b after /a 302", "/c after /b 301"}));
    EXPECT_EQ(delegate->finished->statusCode, 200);
    EXPECT_EQ(sandbox.requests("/c").size(), 1u);
}

TEST_F(URLConnectionTest, ADelegateThatAnswersNoRequestEndsTheLoadThere) {
    auto delegate = std::make_shared<RecordingConnectionDelegate>();
    delegate->stopAtRedirect = true;
    NSURLConnection::connectionWithRequest(NSURLRequest::requestWithURL(NSURL::URLWithString(url("/a"))), delegate);
    // The second question is the one about /b, which the delegate answers with null.
    ASSERT_TRUE(runUntil([&] { return delegate->asked.size() == 2; }, 30));
    // The condition can't hold, so this just keeps the loop turning for 0.3 seconds. A request to
    // /b or a finish that was wrongly on its way gets time to show up before the checks.
    runUntil([] { return false; }, 0.3);
    EXPECT_TRUE(sandbox.requests("/b").empty());
    EXPECT_FALSE(delegate->finished);
    // A request without URL starts nothing.
    EXPECT_FALSE(NSURLConnection::connectionWithRequest(NSURLRequest::requestWithURL(nullptr), delegate));
}

}  // namespace

namespace {

// Writes down the reply and the body's pieces in the order they come.
class StreamingConnectionDelegate : public NSURLConnectionDataDelegate {
public:
    std::vector<std::string> events;
    Bytes body;
    std::optional<HTTPResponse> finished;
    void connection_didReceiveResponse(const Ref<NSURLConnection>&, const Ref<NSHTTPURLResponse>& response) override {
        events.push_back("response " + std::to_string(response->statusCode) + " " + response->URL->path());
    }
    void connection_didReceiveData(const Ref<NSURLConnection>&, const Bytes& data) override {
        // Neighbouring pieces fold into one "data" entry, because how many arrive depends on
        // timing. The pieces counter keeps the real number.
        if (events.empty() || events.back() != "data") events.push_back("data");
        body.insert(body.end(), data.begin(), data.end());
        ++pieces;
    }
    void connectionDidFinish(const Ref<NSURLConnection>&, const HTTPResponse& response) override {
        events.push_back("finish");
        finished = response;
    }
    int pieces = 0;
};

class StreamedConnectionTest : public NetTest {};

TEST_F(StreamedConnectionTest, TheFinalRepliesBodyArrivesInPiecesBeforeTheFinish) {
    const std::string page(6000, 'x');
    sandbox.route("POST", "/page", [page](const SandboxRequest& r) {
        SandboxReply reply;
        reply.contentType = "text/html";
        // The page is served only when both headers arrive as set; otherwise the body is
        // "refused", so comparing the body below also checks the headers.
        reply.body = r.header("User-Agent") == "Agent/1" && r.header("Referer") == "http://r/" ? page : "refused";
        return reply;
    });
    sandbox.route("GET", "/moved", [this](const SandboxRequest&) {
        SandboxReply reply;
        reply.status = 302;
        reply.body = "the redirect's own body";
        reply.headers.push_back({"Location", url("/empty")});
        return reply;
    });
    sandbox.route("GET", "/empty", [](const SandboxRequest&) { return SandboxReply{204, "text/plain", "", {}}; });
    SandboxFault slow;
    // At this rate the 6000 bytes take about 0.3 seconds and come as roughly three pieces. The
    // test asks only for more than one.
    slow.bytesPerSecond = 20000;  // tenth-of-a-second pieces of 2000 bytes
    sandbox.setFault("POST", "/page", slow);

    auto request = NSURLRequest::requestWithURL(NSURL::URLWithString(url("/page")));
    request->HTTPMethod = "POST";
    request->timeoutInterval = 30;
    request->setValue("Agent/1", "User-Agent");
    request->setValue("http://r/", "Referer");
    request->setValue("application/x-www-form-urlencoded", "Content-Type");
    auto delegate = std::make_shared<StreamingConnectionDelegate>();
    ASSERT_TRUE(NSURLConnection::connectionWithRequest(request, delegate));
    ASSERT_TRUE(runUntil([&] { return delegate->finished.has_value(); }, 30));
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"response 200 /page", "data", "finish"}));
    EXPECT_GT(delegate->pieces, 1);
    EXPECT_EQ(std::string(delegate->body.begin(), delegate->body.end()), page);
    EXPECT_EQ(sandbox.requests("/page").at(0).header("Content-Type"), "application/x-www-form-urlencoded");

    // A redirect's body is not handed on; a reply without a body still gets its response.
    auto moved = std::make_shared<StreamingConnectionDelegate>();
    ASSERT_TRUE(NSURLConnection::connectionWithRequest(NSURLRequest::requestWithURL(NSURL::URLWithString(url("/moved"))), moved));
    ASSERT_TRUE(runUntil([&] { return moved->finished.has_value(); }, 30));
    // The 302 leaves no trace in the events, neither response nor data; the 204 reports its
    // response and then the finish, with no "data" between them.
    EXPECT_EQ(moved->events, (std::vector<std::string>{"response 204 /empty", "finish"}));
    EXPECT_TRUE(moved->body.empty());
}

}  // namespace
