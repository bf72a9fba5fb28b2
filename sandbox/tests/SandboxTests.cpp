/*
 * Drives a sandbox HTTP server through the real client and checks what comes back, so the replies
 * are judged as a caller sees them. Each test first sets up the sandbox with routes, served
 * folders, faults, middleware or a page script, then sends requests and compares status, headers
 * and body. Files to be served are written under the folder home() gives. Most requests go through
 * the fixture's get; the held body and the POST login build their own.
 */
#include <filesystem>
#include <fstream>

#include "platform/net/HTTPJSONResponseSerializer.h"
#include "platform/net/tests/NetTest.h"
#include "sandbox/SandboxPictures.h"

namespace fs = std::filesystem;

class SandboxTest : public NetTest {
protected:
    // A request without a response fails the test but still returns an empty HTTPResponse, so the
    // caller can go on reading fields without touching an empty optional.
    HTTPResponse get(const std::string& path, HTTPFields headers = {}) {
        HTTPRequest request;
        request.url = url(path);
        request.headers = std::move(headers);
        auto response = send(request);
        EXPECT_TRUE(response);
        return response.value_or(HTTPResponse{});
    }
};

// Pairs each fault with the error domain and code the JSON reader must report. Several faults
// share a code on purpose: a cut-off body and a body that is no JSON at all both end as a corrupt
// read.
TEST_F(SandboxTest, FaultsTurnIntoTheFailuresTheClientMustHandle) {
    struct Case {
        std::string name;
        SandboxFault fault;
        std::string domain;
        long code;
    };
    // Builds a fault with a single field changed from its defaults, so each row of the table shows
    // only what makes it different.
    auto fault = [](auto set) {
        SandboxFault f;
        set(f);
        return f;
    };
    const std::vector<Case> cases = {
        {"status", fault([](SandboxFault& f) { f.status = 500; }), NSURLErrorDomain, NSURLErrorBadServerResponse},
        {"malformed", fault([](SandboxFault& f) { f.malformedBody = true; }), NSCocoaErrorDomain, NSPropertyListReadCorruptError},
        {"not json", fault([](SandboxFault& f) { f.nonJSONBody = true; }), NSCocoaErrorDomain, NSPropertyListReadCorruptError},
        {"content type", fault([](SandboxFault& f) { f.contentType = "text/html"; }), NSURLErrorDomain,
         NSURLErrorCannotDecodeContentData},
        {"dropped", fault([](SandboxFault& f) { f.dropConnection = true; }), NSURLErrorDomain, NSURLErrorNetworkConnectionLost},
    };
    sandbox.routeJSON("GET", "/api/info", R"({"code":1,"result":{"a":null}})");
    HTTPJSONResponseSerializer reader;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SandboxFault once = c.fault;
        // One use is enough for the first request and leaves the second one unharmed, which is why
        // each case can check failure and recovery on the same path.
        once.times = 1;
        sandbox.setFault("GET", "/api/*", once);
        auto failed = reader.read(get("/api/info"));
        ASSERT_TRUE(failed.error);
        EXPECT_EQ(failed.error->domain, c.domain);
        EXPECT_EQ(failed.error->code, c.code);
        auto next = reader.read(get("/api/info"));  // the fault was for one request only
        ASSERT_TRUE(next.ok());
        // The route sends "a":null, yet the object read has an empty result: the reader drops null
        // members, so code after it meets an absent key and not a null.
        EXPECT_EQ(next.object.dump(), R"({"code":1,"result":{}})");
    }
}

// Sends 4000 bytes with a stop after 1000. Progress must reach exactly 1000 and the completion
// must stay silent until clearFaults releases the remaining 3000.
TEST_F(SandboxTest, AHeldBodyStopsPartWayUntilTheFaultsChange) {
    fs::create_directories(home() + "/www");
    std::ofstream(home() + "/www/clip.bin") << std::string(4000, 'v');
    sandbox.serveStatic("/media", home() + "/www");
    SandboxFault hold;
    hold.holdBody = true;
    hold.holdAfterBytes = 1000;
    sandbox.setFault("GET", "/media/*", hold);
    std::optional<HTTPResponse> held;
    size_t received = 0;
    HTTPRequest request;
    request.url = url("/media/clip.bin");
    // The request is started directly because get hands back only a finished response, and this
    // test has to look at the transfer while it is still open.
    HTTPClient::sharedClient()->start(
        request, [&](const HTTPResponse& r) { held = r; }, nullptr,
        [&](const HTTPProgress& p) { received = size_t(p.totalBytes); });
    ASSERT_TRUE(runUntil([&] { return received >= 1000; }, 10));
    // This wait is expected to run out, so its result is ignored; it gives a wrongly sent
    // remainder time to arrive before the checks below.
    runUntil([&] { return held.has_value(); }, 0.3);
    EXPECT_FALSE(held.has_value());  // the rest is held back
    EXPECT_EQ(received, 1000u);
    sandbox.clearFaults();
    ASSERT_TRUE(runUntil([&] { return held.has_value(); }, 10));
    EXPECT_EQ(held->statusCode, 200);
    EXPECT_EQ(held->text(), std::string(4000, 'v'));
}

// The route is registered before the middleware, yet the middleware still sees the request first.
// An empty optional passes the request on to the routes, and a reply ends it there.
TEST_F(SandboxTest, MiddlewareRunsBeforeRoutesAndCanAnswerInstead) {
    sandbox.routeJSON("GET", "/api/secure", R"({"code":1})");
    sandbox.use([](const SandboxRequest& r) -> std::optional<SandboxReply> {
        if (r.header("X-Sign") == "ok") return std::nullopt;
        return SandboxReply::json(R"({"code":1002,"msg":"bad sign"})", 403);
    });
    EXPECT_EQ(get("/api/secure").statusCode, 403);
    EXPECT_EQ(get("/api/secure", {{"X-Sign", "ok"}}).statusCode, 200);
    // The signed request gets past the middleware and then finds no route, so 404 here comes from
    // routing and not from the signature check.
    EXPECT_EQ(get("/api/none", {{"X-Sign", "ok"}}).statusCode, 404);
    // The request answered with 403 by the middleware is recorded too, hence three and not two.
    EXPECT_EQ(sandbox.requests().size(), 3u);
}

TEST_F(SandboxTest, StaticFilesAnswerRangesAndStayInsideTheirFolder) {
    fs::create_directories(home() + "/www/sub");
    std::ofstream(home() + "/www/sub/a.txt") << "0123456789";
    // This file really exists one level above the served folder, so a 404 for it shows that the
    // path was refused and not that nothing was there.
    std::ofstream(home() + "/secret.txt") << "secret";
    sandbox.serveStatic("/static", home() + "/www");
    struct Case {
        std::string path, range;
        long status;
        std::string body, contentRange;
    };
    // The file holds 10 bytes, at offsets 0 to 9, and both ends of a range count: 2-4 gives three
    // bytes, -2 the last two, and 10- starts just past the end, giving 416. %2E%2E is an encoded
    // "..", and such paths get the same answer as a missing file.
    const std::vector<Case> cases = {
        {"/static/sub/a.txt", "", 200, "0123456789", ""},
        {"/static/sub/a.txt", "bytes=2-4", 206, "234", "bytes 2-4/10"},
        {"/static/sub/a.txt", "bytes=7-", 206, "789", "bytes 7-9/10"},
        {"/static/sub/a.txt", "bytes=-2", 206, "89", "bytes 8-9/10"},
        {"/static/sub/a.txt", "bytes=10-", 416, "", "bytes */10"},
        {"/static/sub/missing.txt", "", 404, "not found", ""},
        {"/static/%2E%2E/secret.txt", "", 404, "not found", ""},
        {"/static/sub/%2E%2E/%2E%2E/secret.txt", "", 404, "not found", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " " + c.range);
        HTTPFields headers;
        if (!c.range.empty()) headers.emplace_back("Range", c.range);
        auto r = get(c.path, headers);
        EXPECT_EQ(r.statusCode, c.status);
        EXPECT_EQ(r.text(), c.body);
        // Compared for every case: a reply without the header must read as an empty string.
        EXPECT_EQ(r.header("Content-Range"), c.contentRange);
    }
}

// The pictures of sandbox/data/pictures.txt come as PNGs of two pixels per point of their rows'
// sizes (the banner's row is 375x150, the avatar's 240x240).
TEST_F(SandboxTest, PicturesAreServedAtTheirSizes) {
    SandboxPictures::serve(sandbox);
    struct Case {
        std::string name;
        uint32_t width, height;
    };
    for (const Case& c : {Case{"banner/spring-math.png", 750, 300}, Case{"avatar/teacher-01.png", 480, 480}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SandboxPictures::url(sandbox, c.name), url("/pictures/" + c.name));
        auto r = get("/pictures/" + c.name);
        ASSERT_EQ(r.statusCode, 200);
        std::string png = r.text();
        // Bytes 16 to 23 are read below, so 24 is the least length that keeps those reads inside
        // the string.
        ASSERT_GE(png.size(), 24u);
        ASSERT_EQ(png.substr(1, 3), "PNG");
        // IHDR: width and height, big-endian, at bytes 16 and 20.
        auto be32 = [&](size_t at) {
            // The step through uint8_t matters where char is signed: 750 is stored as 00 00 02 EE,
            // and EE taken as a negative char would fill the upper bits with ones. Here it gives 2
            // * 256 + 238 = 750.
            return uint32_t(uint8_t(png[at])) << 24 | uint32_t(uint8_t(png[at + 1])) << 16 | uint32_t(uint8_t(png[at + 2])) << 8 |
                   uint32_t(uint8_t(png[at + 3]));
        };
        EXPECT_EQ(be32(16), c.width);
        EXPECT_EQ(be32(20), c.height);
    }
    EXPECT_EQ(get("/pictures/banner/none.png").statusCode, 404);
}

// Four entries are listed and three count, as the last has no path. An entry without a method
// answers GET, and "file" is found beside routes.json.
TEST_F(SandboxTest, RoutesLoadFromADataFile) {
    fs::create_directories(home() + "/data");
    std::ofstream(home() + "/data/avatar.png", std::ios::binary) << "PNG";
    std::ofstream(home() + "/data/routes.json") << R"([
        {"method": "POST", "path": "/api/login", "body": {"code": 1, "result": {"auth_token": "t"}}},
        {"path": "/img/avatar.png", "contentType": "image/png", "file": "avatar.png"},
        {"path": "/api/broken", "status": 500, "contentType": "text/plain", "body": "oops"},
        {"method": "GET"}
    ])";
    EXPECT_EQ(sandbox.loadRoutes(home() + "/data/routes.json"), 3);
    // A file that is not there gives -1, which keeps it apart from a file that loads no routes.
    EXPECT_EQ(sandbox.loadRoutes(home() + "/data/none.json"), -1);
    HTTPRequest login;
    login.method = "POST";
    login.url = url("/api/login");
    auto r = send(login);
    ASSERT_TRUE(r);
    // A body written as a JSON object is sent in compact form, without the spaces it has in the
    // routes file.
    EXPECT_EQ(r->text(), R"({"code":1,"result":{"auth_token":"t"}})");
    EXPECT_EQ(get("/img/avatar.png").text(), "PNG");
    EXPECT_EQ(get("/api/broken").statusCode, 500);
}

TEST_F(SandboxTest, HTMLRepliesCarryTheInjectedPageScriptAtTheStartOfTheirHead) {
    fs::create_directories(home() + "/www");
    std::ofstream(home() + "/www/page.html") << "<html><HEAD lang='zh'><title>t</title></HEAD><body></body></html>";
    sandbox.serveStatic("/static", home() + "/www");
    // The handler runs long after this helper has returned, so it keeps its own copies of type and
    // body.
    auto html = [&](const std::string& path, const std::string& type, const std::string& body) {
        sandbox.route("GET", path, [type, body](const SandboxRequest&) { return SandboxReply{200, type, body, {}}; });
    };
    html("/header", "text/html; charset=utf-8", "<header>top</header><p>x</p>");
    html("/json", "application/json", R"({"html":"<head>"})");
    // Set after the folder and routes are in place, and still applied to their replies.
    sandbox.injectPageScript("window.injected = 1;");
    const std::string tag = "<script>\nwindow.injected = 1;\n</script>";
    struct Case {
        std::string path, body;
    };
    // The first page shows that the head tag is matched in capitals and with attributes, the
    // second that <header> is not taken for it.
    const std::vector<Case> cases = {
        {"/static/page.html", "<html><HEAD lang='zh'>" + tag + "<title>t</title></HEAD><body></body></html>"},
        {"/header", tag + "<header>top</header><p>x</p>"},  // no head: first thing of the page
        {"/json", R"({"html":"<head>"})"},                  // not HTML: untouched
    };
    for (const auto& c : cases) EXPECT_EQ(get(c.path).text(), c.body) << c.path;
    // A range of an HTML file is cut from the file as it is.
    EXPECT_EQ(get("/static/page.html", {{"Range", "bytes=0-5"}}).text(), "<html>");
}
