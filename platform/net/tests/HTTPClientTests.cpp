/*
 * Exercises the HTTP client from both ends: what the sandbox server received, and what the
 * caller's handler was given. A typical test registers a route, may add a delay to it, sends a
 * request and then reads back the requests the sandbox recorded. Completion handlers run from the
 * main loop, so tests wait through send or runUntil before they look at results. The tests on
 * cancelling and on lifetimes start tasks directly, because they need the handle while the
 * transfer is still open. The plain TEST cases call formatting functions and need no server.
 */
#include <fstream>
#include <thread>

#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/net/HTTPClient.h"
#include "platform/net/tests/NetTest.h"

namespace {

// A raw field value and the escaped text expected for it.
struct FormCase {
    std::string value, encoded;
};

void writeFile(const std::string& path, const std::string& content) { std::ofstream(path, std::ios::binary) << content; }

// Holds a reply back. The tests pass 30 seconds, so the request is still open when they cancel it,
// drop its owner or let it time out.
SandboxFault delayed(double seconds) {
    SandboxFault fault;
    fault.delaySeconds = seconds;
    return fault;
}

}  // namespace

TEST(HTTPFormEncoding, EscapesAllButUnreservedCharacters) {
    // A space must become %20 and a literal plus %2B, so that neither can be read back as the
    // other. The value with an embedded NUL is built with its length, since a bare literal would
    // end at the "a".
    const std::vector<FormCase> cases = {
        {"a b", "a%20b"},
        {"1+1", "1%2B1"},
        {"x&y", "x%26y"},
        {"k=v", "k%3Dv"},
        {"中文", "%E4%B8%AD%E6%96%87"},
        {"😀", "%F0%9F%98%80"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"/?#", "%2F%3F%23"},
        {"\xff\xe4\xb8", "%FF%E4%B8"},  // not UTF-8: each byte escaped
        {std::string("a\0b", 3), "a%00b"},
    };
    for (const auto& c : cases) EXPECT_EQ(HTTPFormURLEncode({{"f", c.value}}), "f=" + c.encoded) << c.value;
    EXPECT_EQ(HTTPFormURLEncode({{"b", "2"}, {"a", "1"}}), "b=2&a=1");  // order kept
    EXPECT_EQ(HTTPURLByAppendingQuery("http://h/p", {{"a", "1"}}), "http://h/p?a=1");
    // An address that already has a query is extended with an ampersand instead of a second
    // question mark.
    EXPECT_EQ(HTTPURLByAppendingQuery("http://h/p?x=0", {{"a", "b c"}}), "http://h/p?x=0&a=b%20c");
}

TEST_F(NetTest, FormPostArrivesFieldByFieldAndQueryStaysInTheAddress) {
    sandbox.routeJSON("POST", "/form", R"({"code":1})");
    const HTTPFields fields = {{"space", "a b"}, {"plus", "1+1"}, {"amp", "x&y"}, {"eq", "k=v"},
                               {"cjk", "中文"},  {"emoji", "😀"},  {"名字", "值"}};
    HTTPRequest request;
    request.method = "POST";
    request.url = url("/form");
    // Unescaped, the ampersand would split this one field into two.
    request.query = {{"q", "a&b"}};
    request.form = fields;
    auto response = send(request);
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->error);
    EXPECT_EQ(response->statusCode, 200);
    auto seen = sandbox.requests("/form");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].fields, fields);
    EXPECT_EQ(seen[0].query, (SandboxFields{{"q", "a&b"}}));
    // rfind from position 0 is a prefix test, so a charset after the type would still pass.
    EXPECT_EQ(seen[0].header("Content-Type").rfind("application/x-www-form-urlencoded", 0), 0u);
    EXPECT_FALSE(seen[0].header("User-Agent").empty());
}

// Requests one after another go each as it was asked, whatever the one before set: a body, a
// method, a header, a compressed reply, a bodiless HEAD.
TEST_F(NetTest, EachRequestGoesAsAskedWhateverTheOneBeforeSet) {
    sandbox.routeJSON("*", "/seq", R"({"code":1})");
    struct Step {
        const char* method;
        // An empty optional means that the request sets no body at all.
        std::optional<std::string> body;
        HTTPFields headers;
        // False for HEAD, whose reply carries no body.
        bool bodyBack;
    };
    // The order is the point: a bare GET follows the PUT, the HEAD and the POST, so a body,
    // method, header or bodiless mode left over from the step before would show in it.
    const Step steps[] = {
        {"PUT", std::string("raw-1"), {{"X-Only-Here", "1"}, {"Accept-Encoding", "gzip"}}, true},
        {"GET", std::nullopt, {}, true},
        {"HEAD", std::nullopt, {}, false},
        {"GET", std::nullopt, {}, true},
        {"DELETE", std::nullopt, {{"X-Other", "2"}}, true},
        {"POST", std::string("raw-2"), {}, true},
        {"GET", std::nullopt, {}, true},
    };
    for (const auto& step : steps) {
        HTTPRequest request;
        request.method = step.method;
        request.url = url("/seq");
        request.body = step.body;
        request.headers = step.headers;
        auto response = send(request);
        ASSERT_TRUE(response) << step.method;
        EXPECT_FALSE(response->error) << step.method;
        EXPECT_EQ(response->text().empty(), !step.bodyBack) << step.method;
    }
    auto seen = sandbox.requests("/seq");
    ASSERT_EQ(seen.size(), std::size(steps));
    // Each send waits for its answer, so the sandbox's list lines up with the steps by index. Only
    // step 0 and step 4 set headers of their own; elsewhere those headers must be absent.
    for (size_t i = 0; i < seen.size(); ++i) {
        const auto& step = steps[i];
        EXPECT_EQ(seen[i].method, step.method) << i;
        EXPECT_EQ(seen[i].body, step.body.value_or("")) << i;
        EXPECT_EQ(seen[i].header("X-Only-Here"), i == 0 ? "1" : "") << i;
        EXPECT_EQ(seen[i].header("X-Other"), i == 4 ? "2" : "") << i;
        EXPECT_EQ(seen[i].header("Accept-Encoding"), i == 0 ? "gzip" : "") << i;
        EXPECT_FALSE(seen[i].header("User-Agent").empty()) << i;
    }
}

TEST_F(NetTest, RequestHeadersReplaceDefaultsAndGzipIsDecoded) {
    sandbox.route("GET", "/h", [](const SandboxRequest&) {
        // "{}" gzip-compressed.
        static const unsigned char gz[] = {0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0xab,
                                           0xae, 0x05, 0x00, 0x43, 0xbf, 0xa6, 0xa3, 0x02, 0x00, 0x00, 0x00};
        SandboxReply reply;
        // The size is passed because the compressed bytes contain zeros, at which a C string would
        // end.
        reply.body.assign(reinterpret_cast<const char*>(gz), sizeof gz);
        reply.headers = {{"Content-Encoding", "gzip"}};
        return reply;
    });
    HTTPRequest request;
    request.url = url("/h");
    // The lower-case name must still replace the default User-Agent, as header names ignore case.
    request.headers = {{"user-agent", "Custom/1"}, {"Accept-Encoding", "gzip"}, {"X-Extra", "1"}};
    auto response = send(request);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->text(), "{}");
    auto seen = sandbox.requests("/h").at(0);
    EXPECT_EQ(seen.header("User-Agent"), "Custom/1");
    EXPECT_EQ(seen.header("Accept-Encoding"), "gzip");
    EXPECT_EQ(seen.header("X-Extra"), "1");
    // The request did not set this one, so the client's default has to remain beside the custom
    // headers.
    EXPECT_FALSE(seen.header("Accept-Language").empty());
}

TEST_F(NetTest, RawBodyGoesAsItStandsWithItsMethod) {
    sandbox.routeJSON("*", "/raw", R"({})");
    for (const std::string method : {"POST", "PUT"}) {
        HTTPRequest request;
        request.method = method;
        request.url = url("/raw");
        // Holds a space, a plus, an ampersand and an equals sign, all of which form encoding would
        // change.
        request.body = R"(["a b","+&="])";
        request.contentType = "application/json";
        ASSERT_TRUE(send(request));
    }
    auto seen = sandbox.requests("/raw");
    ASSERT_EQ(seen.size(), 2u);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].method, i == 0 ? "POST" : "PUT");
        EXPECT_EQ(seen[i].body, R"(["a b","+&="])");
        EXPECT_EQ(seen[i].header("Content-Type"), "application/json");
        EXPECT_TRUE(seen[i].fields.empty());
    }
}

TEST_F(NetTest, MultipartSendsTextPartsThenFilesWithNamesAndTypes) {
    sandbox.routeJSON("POST", "/upload", R"({"code":1})");
    std::string a = home() + "/a.jpg", b = home() + "/b.mp3";
    // The explicit length carries the content past the NUL; the same 22 bytes are expected back
    // from the server.
    writeFile(a, std::string("\xFF\xD8 jpeg bytes \0 with nul", 22));
    writeFile(b, "ID3 audio");
    HTTPRequest request;
    request.method = "POST";
    request.url = url("/upload");
    request.form = {{"auth_token", "t k"}, {"名", "值"}};
    // Each entry gives the field name, the local path, the file name to send and the type. The
    // sent names differ from the local ones, so a leaked local name would fail the checks.
    request.files = {{"attachment", a, "attachment.jpg", "image/jpg"}, {"attachment1", b, "attachment.mp3", "audio/mp3"}};
    HTTPProgress last;
    bool done = false;
    // done is set only by a reply without an error, so a failed upload shows as a wait that runs
    // out.
    HTTPClient::sharedClient()->start(
        request, [&](const HTTPResponse& r) { done = !r.error; }, [&](const HTTPProgress& p) { last = p; });
    ASSERT_TRUE(runUntil([&] { return done; }));
    auto seen = sandbox.requests("/upload").at(0);
    EXPECT_EQ(seen.field("auth_token"), "t k");
    EXPECT_EQ(seen.field("名"), "值");
    ASSERT_EQ(seen.files.size(), 2u);
    const SandboxFile* fa = seen.file("attachment");
    const SandboxFile* fb = seen.file("attachment1");
    ASSERT_TRUE(fa && fb);
    EXPECT_EQ(fa->fileName, "attachment.jpg");
    EXPECT_EQ(fa->contentType, "image/jpg");
    EXPECT_EQ(fa->content, std::string("\xFF\xD8 jpeg bytes \0 with nul", 22));
    EXPECT_EQ(fb->fileName, "attachment.mp3");
    EXPECT_EQ(fb->content, "ID3 audio");
    // Rules out a match of zero with zero in the next check.
    EXPECT_GT(last.totalBytes, 0);
    EXPECT_EQ(last.totalBytes, last.totalExpected);
}

TEST_F(NetTest, MissingUploadFileFailsWithoutSending) {
    HTTPRequest request;
    request.method = "POST";
    request.url = url("/upload");
    request.files = {{"f", home() + "/absent.jpg", "x.jpg", "image/jpg"}};
    auto response = send(request);
    ASSERT_TRUE(response);
    ASSERT_TRUE(response->error);
    EXPECT_EQ(response->error->code, NSURLErrorFileDoesNotExist);
    // Asked without a path, the sandbox lists requests to all addresses, so this shows that
    // nothing went out.
    EXPECT_TRUE(sandbox.requests().empty());
}

TEST_F(NetTest, CancelledRequestCallsNoHandlerUnlessAskedTo) {
    sandbox.routeJSON("GET", "/slow", R"({"code":1})");
    sandbox.setFault("GET", "/slow", delayed(30));
    sandbox.routeJSON("GET", "/fast", R"({"code":1})");
    for (bool reports : {false, true}) {
        SCOPED_TRACE(reports);
        std::optional<HTTPResponse> first;
        HTTPRequest slow;
        slow.url = url("/slow");
        // With this off, a cancelled request ends in silence; with it on, the handler gets the
        // cancelled error.
        slow.reportsCancellation = reports;
        auto task = HTTPClient::sharedClient()->start(slow, [&](const HTTPResponse& r) { first = r; });
        // Waits until the server has the request, so the cancel meets a transfer under way and not
        // one still to be sent.
        ASSERT_TRUE(runUntil([&] { return !sandbox.requests("/slow").empty(); }));
        task->cancel();
        EXPECT_TRUE(task->isCancelled());
        // A later request that completes proves the loop ran past the cancelled one.
        HTTPRequest fast;
        fast.url = url("/fast");
        ASSERT_TRUE(send(fast));
        ASSERT_TRUE(runUntil([&] { return task->isFinished(); }));
        if (reports) {
            ASSERT_TRUE(first);
            EXPECT_EQ(first->error->code, NSURLErrorCancelled);
        } else {
            EXPECT_FALSE(first);
        }
        // Without this the second round's wait would be met at once by the first round's request
        // to the slow address.
        sandbox.clearRequests();
    }
}

// A screen drops its handles at once, answered ones too, and starts its next requests at
// once: a new request made where an answered one was must not take that one's cancel.
TEST_F(NetTest, ACancelAfterTheAnswerLeavesTheNextRequestsAlone) {
    sandbox.routeJSON("GET", "/fast", R"({"code":1})");
    HTTPRequest fast;
    fast.url = url("/fast");
    // Whether a new task lands at the old one's address is up to the allocator, so many rounds
    // give it many chances.
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        bool answered = false;
        auto done = HTTPClient::sharedClient()->start(fast, [&](const HTTPResponse&) { answered = true; });
        ASSERT_TRUE(runUntil([&] { return answered; }));
        done->cancel();
        // Drops the test's handle before the next starts, so that the memory can be used again.
        done.reset();
        // Sized up front, because each handler keeps a reference to its element and growth would
        // move them.
        std::vector<std::optional<HTTPResponse>> next(3);
        std::vector<Ref<HTTPTask>> tasks;
        for (auto& reply : next)
            tasks.push_back(HTTPClient::sharedClient()->start(fast, [&reply](const HTTPResponse& r) { reply = r; }));
        ASSERT_TRUE(runUntil([&] { return next[0] && next[1] && next[2]; }));
        for (const auto& reply : next) EXPECT_FALSE(reply->error) << reply->error->localizedDescription;
    }
}

// An object that keeps its own request, whose handler keeps the object: the usual shape of a
// screen and its load. Whatever ends the request unanswered must let go of both.
namespace {
// Together with a handler that captures the owner this forms a ring: owner, task, handler, owner.
// No count in it reaches zero until the task drops its handler.
struct RequestOwner : NSObject {
    Ref<HTTPTask> request;
};
}  // namespace

TEST_F(NetTest, AClientThatStopsMidTransferLetsGoOfTheHandlers) {
    sandbox.routeJSON("GET", "/slow", R"({"code":1})");
    sandbox.setFault("GET", "/slow", delayed(30));
    auto owner = make<RequestOwner>();
    Weak<RequestOwner> watch = owner;
    bool called = false;
    HTTPRequest slow;
    slow.url = url("/slow");
    owner->request = HTTPClient::sharedClient()->start(slow, [owner, &called](const HTTPResponse&) { called = true; });
    Weak<HTTPTask> task = owner->request;
    // From here the test holds only weak references, so the ring alone keeps the owner alive.
    owner.reset();
    ASSERT_TRUE(runUntil([&] { return !sandbox.requests("/slow").empty(); }));
    // Takes the shared client away while the reply is still held back.
    Singletons::resetAll();
    // Runs whatever was still queued, so that a late call of the handler would show in the check
    // below.
    runUntilIdle();
    EXPECT_FALSE(called);
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(task.expired());
}

TEST_F(NetTest, AQueueThatGoesAwayLetsGoOfTheRequestsStillWaiting) {
    sandbox.routeJSON("GET", "/slow", R"({"code":1})");
    sandbox.setFault("GET", "/slow", delayed(30));
    auto queue = make<HTTPOperationQueue>(1);
    HTTPRequest slow;
    slow.url = url("/slow");
    // Fills the queue's single place, so the next request has to wait.
    queue->start(slow, [](const HTTPResponse&) {});
    auto owner = make<RequestOwner>();
    Weak<RequestOwner> watch = owner;
    owner->request = queue->start(slow, [owner](const HTTPResponse&) {});
    ASSERT_EQ(queue->waitingCount(), 1u);
    owner.reset();
    // The loop is not run between this and the check, so the waiting handler must be released by
    // the queue's end itself.
    queue.reset();
    EXPECT_TRUE(watch.expired());
}

TEST_F(NetTest, AnAnswerTheMainLoopNeverRunsLetsGoOfTheHandlers) {
    sandbox.routeJSON("GET", "/fast", R"({"code":1})");
    auto owner = make<RequestOwner>();
    Weak<RequestOwner> watch = owner;
    bool called = false;
    HTTPRequest fast;
    fast.url = url("/fast");
    owner->request = HTTPClient::sharedClient()->start(fast, [owner, &called](const HTTPResponse&) { called = true; });
    owner.reset();
    // The answer is queued for the main loop, which is emptied instead of run.
    for (int i = 0; i < 1000 && HTTPClient::sharedClient()->activeCount() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The wait above sleeps up to 1000 times 10 ms, about ten seconds, and leaves the main loop
    // unrun; runUntil would have delivered the answer.
    ASSERT_EQ(HTTPClient::sharedClient()->activeCount(), 0u);
    // Discards the queued answer, and the handler it holds must go with it.
    NSRunLoop::mainRunLoop()->reset();
    EXPECT_FALSE(called);
    EXPECT_TRUE(watch.expired());
}

TEST_F(NetTest, StalledReplyTimesOut) {
    sandbox.routeJSON("GET", "/stall", R"({"code":1})");
    sandbox.setFault("GET", "/stall", delayed(30));
    HTTPRequest request;
    request.url = url("/stall");
    // One second against a reply held for 30, so the time-out comes first.
    request.timeout = 1;
    auto response = send(request);
    ASSERT_TRUE(response);
    ASSERT_TRUE(response->error);
    EXPECT_EQ(response->error->code, NSURLErrorTimedOut);
}

TEST_F(NetTest, RedirectsAreFollowedAndCookiesKept) {
    sandbox.route("GET", "/old", [](const SandboxRequest&) {
        SandboxReply reply;
        reply.status = 302;
        // The Location is relative and must be resolved against the request's address. The cookie
        // comes with the redirect itself, not with the final reply.
        reply.headers = {{"Location", "/new"}, {"Set-Cookie", "sid=abc; Path=/"}};
        return reply;
    });
    sandbox.routeJSON("GET", "/new", R"({"moved":true})");
    HTTPRequest request;
    request.url = url("/old");
    auto response = send(request);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->statusCode, 200);
    EXPECT_EQ(response->url, url("/new"));
    // The same request again: the first had no cookie to send, the second must carry the one the
    // redirect set.
    ASSERT_TRUE(send(request));
    auto seen = sandbox.requests("/old");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].header("Cookie"), "");
    EXPECT_EQ(seen[1].header("Cookie"), "sid=abc");
}

TEST_F(NetTest, ConnectionRefusedIsReported) {
    HTTPRequest request;
    // Relies on nothing listening on loopback port 1.
    request.url = "http://127.0.0.1:1/nothing";
    auto response = send(request);
    ASSERT_TRUE(response);
    ASSERT_TRUE(response->error);
    EXPECT_EQ(response->error->code, NSURLErrorCannotConnectToHost);
}

TEST_F(NetTest, OperationQueueRunsAtMostItsLimit) {
    sandbox.routeJSON("GET", "/q", R"({})");
    auto queue = make<HTTPOperationQueue>(2);
    int done = 0;
    for (int i = 0; i < 5; ++i) {
        HTTPRequest r;
        r.url = url("/q");
        queue->start(r, [&](const HTTPResponse&) { ++done; });
        EXPECT_LE(queue->runningCount(), 2u);
    }
    // The loop has not run since the first start, so no handler has freed a place: of five
    // requests two run and three wait.
    EXPECT_EQ(queue->waitingCount(), 3u);
    // Each finished request must let a waiting one start, or the count would stop short of five.
    ASSERT_TRUE(runUntil([&] { return done == 5; }));
    EXPECT_EQ(queue->runningCount(), 0u);
}

TEST(HTTPDefaults, UserAgentAndLanguagesInThePlatformForm) {
    EXPECT_EQ(HTTPClient::formatUserAgent("App", "3.2.1", "iPhone", "9.3.5", 2), "App/3.2.1 (iPhone; iOS 9.3.5; Scale/2.00)");
    // The weight falls by 0.1 for each place and stops at 0.5: the sixth language gets 0.5, and so
    // does the seventh, which would otherwise get 0.4.
    EXPECT_EQ(HTTPClient::formatAcceptLanguage({"zh-Hans-CN", "en", "fr", "de", "ja", "ko", "it"}),
              "zh-Hans-CN;q=1, en;q=0.9, fr;q=0.8, de;q=0.7, ja;q=0.6, ko;q=0.5, it;q=0.5");
}
