/*
 * Exercises the client-side network services one at a time: JSON response reading, cookies,
 * WebSocket, image loading with its cache, the key-value cache and reachability. Tests that need a
 * peer talk to the sandbox server on loopback, while the rest run on the platform fixture or on
 * plain objects. Most services are shared singletons, so resetting them stands in for a process
 * restart and shows what was really kept on disk. Answers arrive through callbacks that write to
 * the test's locals, and the test turns the main loop until a flag or count changes before it
 * checks anything.
 */
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <sys/stat.h>
#include "platform/foundation/NSData.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/net/HTTPJSONResponseSerializer.h"
#include "platform/net/ImageDownloader.h"
#include "platform/net/KeyValueCache.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/net/NetworkReachabilityManager.h"
#include "platform/net/WebSocketClient.h"
#include "platform/net/tests/NetTest.h"

// A response is good only when status, content type and body all pass, and each failing row breaks
// just one of the three. Parameters after the type, such as charset, don't matter; text/plain is
// accepted while text/html is refused even with a valid JSON body.
TEST(HTTPJSONResponseSerializer, SuccessNeedsStatusTypeAndParsableBody) {
    struct Case {
        long status;
        std::string contentType, body;
        bool ok;
    };
    const std::vector<Case> cases = {
        {200, "application/json; charset=utf-8", R"({"a":1})", true},
        {201, "text/json", "[1]", true},
        {200, "text/javascript", "{}", true},
        {200, "text/plain", "{}", true},
        {200, "text/html", R"({"a":1})", false},
        {200, "", R"({"a":1})", false},
        {404, "application/json", R"({"a":1})", false},
        {302, "application/json", "{}", false},
        {200, "application/json", R"({"a":)", false},
        {200, "application/json", "<html>", false},
    };
    HTTPJSONResponseSerializer reader;
    for (const auto& c : cases) {
        HTTPResponse r;
        r.statusCode = c.status;
        // An empty type leaves the header out altogether, so that row tests a response without
        // Content-Type rather than one with a blank value.
        if (!c.contentType.empty()) r.headers = {{"Content-Type", c.contentType}};
        r.body.assign(c.body.begin(), c.body.end());
        EXPECT_EQ(reader.read(r).ok(), c.ok) << c.status << " " << c.contentType << " " << c.body;
    }
}

// Only object members holding null are dropped, at any level. The null inside the array "d" stays,
// since removing it would shift the positions of the other elements, and "g":0 stays because zero
// is not null.
TEST(HTTPJSONResponseSerializer, NullValuedKeysGoAtAnyDepth) {
    HTTPResponse r;
    r.statusCode = 200;
    r.headers = {{"Content-Type", "application/json"}};
    std::string body = R"({"a":null,"b":{"c":null,"d":[{"e":null,"f":1},null]},"g":0})";
    r.body.assign(body.begin(), body.end());
    auto result = HTTPJSONResponseSerializer().read(r);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.object.dump(), R"({"b":{"d":[{"f":1},null]},"g":0})");
}

TEST_F(PlatformTest, CookieMatchingRules) {
    // Fills the fields directly instead of parsing a header, so the leading dot of a domain
    // reaches matches() exactly as the row gives it.
    auto cookie = [](std::string domain, std::string path, bool secure) {
        auto c = make<NSHTTPCookie>();
        c->name = "n";
        c->value = "v";
        c->domain = domain;
        c->path = path;
        c->isSecure = secure;
        return c;
    };
    struct Case {
        std::string domain, path;
        bool secure;
        std::string host, requestPath;
        bool https, matches;
    };
    // A leading dot means the domain and its subdomains, cut at a dot: badexample.com ends in
    // "example.com" yet fails. Without the dot the host must be equal, ignoring case. Paths are
    // cut at a slash in the same way: /docs covers /docs/x but not /docsx. A secure cookie needs
    // https, while one that isn't secure goes over either.
    const std::vector<Case> cases = {
        {".example.com", "/", false, "example.com", "/", false, true},
        {".example.com", "/", false, "www.example.com", "/a", false, true},
        {".example.com", "/", false, "badexample.com", "/", false, false},
        {"example.com", "/", false, "www.example.com", "/", false, false},  // host-only
        {"example.com", "/", false, "EXAMPLE.com", "/", false, true},
        {".example.com", "/docs", false, "example.com", "/docs/x", false, true},
        {".example.com", "/docs", false, "example.com", "/docsx", false, false},
        {".example.com", "/docs/", false, "example.com", "/docs/", false, true},
        {".example.com", "/", true, "example.com", "/", false, false},
        {".example.com", "/", true, "example.com", "/", true, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cookie(c.domain, c.path, c.secure)->matches(c.host, c.requestPath, c.https), c.matches)
            << c.domain << c.path << " vs " << c.host << c.requestPath;
}

TEST_F(PlatformTest, CookieStoreParsesExpiresPersistsAndReplaces) {
    auto store = NSHTTPCookieStorage::sharedHTTPCookieStorage();
    store->setCookiesFromHeaders(
        {"sid=1; Path=/", "keep=2; Max-Age=3600; Domain=.example.com; Path=/; HttpOnly", "gone=3; Max-Age=0",
         "evil=4; Domain=other.com", "old=5; Expires=Wed, 21 Oct 2015 07:28:00 GMT"},
        "http://www.example.com/app/page");
    // Joins the names in the order the store returns them, so a comparison checks both which
    // cookies match and their order.
    auto names = [&](const std::string& url) {
        std::string out;
        for (auto& c : NSHTTPCookieStorage::sharedHTTPCookieStorage()->cookiesForURL(url)) out += c->name + ";";
        return out;
    };
    EXPECT_EQ(names("http://www.example.com/app/x"), "sid;keep;");  // longer path first
    EXPECT_EQ(names("http://api.example.com/"), "keep;");           // sid was host-only and under /app
    auto matching = store->cookiesForURL("http://api.example.com/");
    ASSERT_EQ(matching.size(), 1u);
    auto keep = matching[0];
    EXPECT_TRUE(keep->isHTTPOnly);
    ASSERT_TRUE(keep->expiresDate);
    // The manual clock hasn't moved since the test began, so the Max-Age of 3600 seconds gives an
    // exact expiry time.
    EXPECT_DOUBLE_EQ(keep->expiresDate->timeIntervalSince1970(), kStartTime + 3600);
    // A new cookie of the same name, domain and path replaces the old one.
    store->setCookiesFromHeaders({"keep=new; Max-Age=60; Domain=example.com; Path=/"}, "http://example.com/");
    EXPECT_EQ(store->cookieHeaderForURL("http://example.com/"), "keep=new");
    // The store's file is this user's only: a login token is among the cookies.
    struct stat file {};
    ASSERT_EQ(::stat(NSHTTPCookieStorage::storagePath().c_str(), &file), 0);
    // The mask drops the file type bits of st_mode and leaves the permissions: read and write for
    // the owner, nothing for group or others.
    EXPECT_EQ(file.st_mode & 0777, 0600u);
    // Reloaded from disk: only the persistent cookie survives; the session one ends with the process.
    Singletons::resetAll();
    // The store is fetched anew because the earlier variable was obtained before the reset. sid
    // would match this URL, but it had neither Max-Age nor Expires and so was not reloaded.
    EXPECT_EQ(NSHTTPCookieStorage::sharedHTTPCookieStorage()->cookieHeaderForURL("http://www.example.com/app/x"), "keep=new");
    // One second past the Max-Age of 60, so the cookie must no longer be sent, although nothing
    // has removed it explicitly.
    advance(61);
    EXPECT_EQ(NSHTTPCookieStorage::sharedHTTPCookieStorage()->cookieHeaderForURL("http://example.com/"), "");
}

// On the real clock the store's file is written by a queue of its own, not by the thread that
// set the cookies; writes that run late never put older cookies back: the file ends with the newest.
TEST_F(PlatformTest, OnTheRealClockTheCookieFileCatchesUpWithTheNewestCookies) {
    PlatformClock::useReal();
    auto store = NSHTTPCookieStorage::sharedHTTPCookieStorage();
    // Twenty quick replacements of one cookie give late writes a chance to overtake newer ones.
    // The values differ, so the file shows which write came last.
    for (int i = 1; i <= 20; ++i)
        store->setCookiesFromHeaders({"n=" + std::to_string(i) + "; Max-Age=3600; Path=/"}, "http://example.com/");
    auto caughtUp = [&] {
        // The file may not exist yet, so a missing text counts as not caught up. The closing quote
        // in the search makes it match the whole value 20.
        auto text = NSStringWithContentsOfFile(NSHTTPCookieStorage::storagePath());
        return text && text->find("\"value\":\"20\"") != std::string::npos;
    };
    // The wait sleeps rather than turning the main loop, so the write has to finish without the
    // main loop's help. The ten seconds bound the wait if it never does.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!caughtUp() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(caughtUp());
    // Dropping the store forces the next lookup to read the file, which proves that its content
    // can be loaded and not just that it contains the text.
    Singletons::resetAll();
    EXPECT_EQ(NSHTTPCookieStorage::sharedHTTPCookieStorage()->cookieHeaderForURL("http://example.com/"), "n=20");
    // Puts back the manual clock that other tests count on. The checks above are EXPECTs, which
    // don't leave the test early, so a failed one still gets here.
    PlatformClock::useManual(kStartTime);
}

TEST_F(NetTest, WebSocketRoundTripWithTheSandbox) {
    ASSERT_NE(sandbox.startWebSocket(), 0);
    // The server sends this unasked to a new connection, which makes it the first of the three
    // messages expected below.
    sandbox.setWebSocketGreeting({R"({"message_type":"hello"})"});
    sandbox.setWebSocketResponder([](const std::string& text) { return std::vector<std::string>{"echo:" + text}; });
    // Names the header to record before the client connects, since headers travel only in the
    // handshake.
    sandbox.recordWebSocketHeaders({"X-Token"});
    auto client = make<WebSocketClient>();
    bool opened = false, closed = false;
    int closeCode = 0;
    std::vector<std::string> messages;
    // Sending from within onOpen checks that the connection is already usable when the callback
    // runs. The two texts cover multi-byte UTF-8 and a length above 125 bytes, the most that a
    // frame's short length field can hold.
    client->onOpen = [&] {
        opened = true;
        client->send("ping 你好");
        client->send(std::string(5000, 'x'));
    };
    client->onMessage = [&](const std::string& text) { messages.push_back(text); };
    client->onClose = [&](int code, const std::string&) {
        closed = true;
        closeCode = code;
    };
    client->onError = [&](const Ref<NSError>& e) { ADD_FAILURE() << e->localizedDescription; };
    ASSERT_TRUE(client->connect(sandbox.webSocketURL("/im?x=1"), {{"X-Token", "abc"}}));
    // One greeting and two echoes make three. As an ASSERT it also guards the indexing below, and
    // its output tells whether the opening, the sending or the replies failed.
    ASSERT_TRUE(runUntil([&] { return messages.size() == 3; }))
        << opened << " " << messages.size() << " " << sandbox.webSocketReceived().size();
    EXPECT_TRUE(opened);
    EXPECT_EQ(messages[0], R"({"message_type":"hello"})");
    EXPECT_EQ(messages[1], "echo:ping 你好");
    EXPECT_EQ(messages[2], "echo:" + std::string(5000, 'x'));
    bool sawHeader = false;
    for (auto& [n, v] : sandbox.webSocketHandshakeHeaders()) sawHeader |= (n == "X-Token" && v == "abc");
    EXPECT_TRUE(sawHeader);
    // A close begun by the server must reach onClose with its own code. 4001 lies in the range
    // 4000 to 4999, which the protocol leaves to applications.
    sandbox.webSocketCloseAll(4001, "bye");
    ASSERT_TRUE(runUntil([&] { return closed; }));
    EXPECT_EQ(closeCode, 4001);
    EXPECT_EQ(client->state(), WebSocketClient::Closed);
}

TEST_F(NetTest, WebSocketConnectFailureAndUserCloseReportOnlyWhatTheyShould) {
    auto failing = make<WebSocketClient>();
    Ref<NSError> error;
    failing->onError = [&](const Ref<NSError>& e) { error = e; };
    // A scheme that isn't WebSocket is refused at once by the return value. The next call has a
    // valid address, so it returns true and its failure comes later through onError.
    EXPECT_FALSE(failing->connect("http://127.0.0.1/"));
    ASSERT_TRUE(failing->connect("ws://127.0.0.1:1/"));
    ASSERT_TRUE(runUntil([&] { return error != nullptr; }));

    ASSERT_NE(sandbox.startWebSocket(), 0);
    auto client = make<WebSocketClient>();
    bool opened = false, anyEnd = false;
    client->onOpen = [&] { opened = true; };
    // Both endings set the same flag, because after the user's own close neither callback may run.
    client->onClose = [&](int, const std::string&) { anyEnd = true; };
    client->onError = [&](const Ref<NSError>&) { anyEnd = true; };
    ASSERT_TRUE(client->connect(sandbox.webSocketURL()));
    ASSERT_TRUE(runUntil([&] { return opened; }));
    client->close();
    EXPECT_EQ(client->state(), WebSocketClient::Closed);
    // The server must see the connection go, and then the main loop is emptied, so that a late
    // callback would have run before anyEnd is checked. Checking right after close() would prove
    // nothing.
    ASSERT_TRUE(runUntil([&] { return sandbox.webSocketClientCount() == 0; }));
    runUntilIdle();
    EXPECT_FALSE(anyEnd);
}

// Adds a blocking load to the sandbox fixture: it starts a load on the shared downloader, turns
// the main loop until the completion runs and returns what that reported. When no completion comes
// in time, done stays false and type keeps ImageCacheTypeNone, which is also what a load from the
// network reports, so tests check data or error as well.
class ImageTest : public NetTest {
protected:
    struct Result {
        bool done = false;
        std::string data;
        Ref<NSError> error;
        ImageCacheType type = ImageCacheTypeNone;
    };
    Result load(const std::string& address, unsigned options = 0) {
        Result result;
        ImageDownloader::sharedDownloader()->loadImageWithURL(
            address, options, [&](const Bytes* data, const Ref<NSError>& error, ImageCacheType type, const std::string&) {
                result.done = true;
                // Data is null when the load failed, so the string then stays empty.
                if (data) result.data.assign(data->begin(), data->end());
                result.error = error;
                result.type = type;
            });
        runUntil([&] { return result.done; });
        return result;
    }
};

// Follows one picture through each source. The type tells where an answer came from, and the
// server's request count confirms it: one request serves three loads, and a second is made only
// once memory and disk are both empty.
TEST_F(ImageTest, MissThenMemoryThenDiskThenClearedDisk) {
    sandbox.route("GET", "/img/a.png", [](const SandboxRequest&) { return SandboxReply{200, "image/png", "PNGDATA", {}}; });
    std::string address = url("/img/a.png");
    auto cache = ImageCache::sharedImageCache();
    EXPECT_FALSE(cache->isCached(ImageCache::cacheKeyForURL(address)));
    auto first = load(address);
    EXPECT_EQ(first.type, ImageCacheTypeNone);
    EXPECT_EQ(first.data, "PNGDATA");
    EXPECT_EQ(load(address).type, ImageCacheTypeMemory);
    cache->clearMemory();
    auto fromDisk = load(address);
    EXPECT_EQ(fromDisk.type, ImageCacheTypeDisk);
    EXPECT_EQ(fromDisk.data, "PNGDATA");
    // Seven is the length of "PNGDATA": the size counts the picture's bytes and nothing else.
    EXPECT_EQ(cache->getSize(), 7u);
    EXPECT_EQ(sandbox.requests("/img/a.png").size(), 1u);
    bool cleared = false;
    // Memory has to be emptied as well, or the load after the disk is cleared could still be
    // answered from there.
    cache->clearMemory();
    cache->clearDiskOnCompletion([&] { cleared = true; });
    ASSERT_TRUE(runUntil([&] { return cleared; }));
    EXPECT_EQ(cache->getSize(), 0u);
    EXPECT_EQ(load(address).type, ImageCacheTypeNone);
    EXPECT_EQ(sandbox.requests("/img/a.png").size(), 2u);
}

// Memory keeps the most recently used entries within its bound; the disk's clean removes the
// oldest files past its bound, down to half of it.
TEST_F(ImageTest, BothPartsOfTheCacheStayWithinTheirBounds) {
    auto cache = ImageCache::sharedImageCache();
    // With a bound of 10 and entries of 4 bytes, two fit (8) and a third (12) pushes one out.
    // Reading "a" makes it newer than "b", so storing "c" evicts "b".
    cache->maxMemoryCost = 10;
    const Bytes four(4, 'x');
    cache->storeImageData(four, "a", false);
    cache->storeImageData(four, "b", false);
    ASSERT_TRUE(cache->imageDataFromMemoryCache("a"));  // a is used again: b is the oldest use
    cache->storeImageData(four, "c", false);
    EXPECT_EQ(cache->memoryCost(), 8u);
    EXPECT_TRUE(cache->imageDataFromMemoryCache("a"));
    EXPECT_FALSE(cache->imageDataFromMemoryCache("b"));
    EXPECT_TRUE(cache->imageDataFromMemoryCache("c"));
    // An entry larger than the whole bound is not kept and pushes nothing else out: the cost stays
    // at 8, for "a" and "c".
    cache->storeImageData(Bytes(11, 'y'), "huge", false);
    EXPECT_FALSE(cache->imageDataFromMemoryCache("huge"));
    EXPECT_EQ(cache->memoryCost(), 8u);

    cache->maxCacheSize = 12;
    auto now = std::filesystem::file_time_type::clock::now();
    for (int i = 0; i < 5; ++i) {
        std::string key = "disk-" + std::to_string(i);
        cache->storeImageData(four, key, true);
        // Sets the ages by hand, since files written in quick succession may carry nearly equal
        // times. disk-0 becomes ten minutes old and disk-4 six. The call throws if the file is
        // missing, so storing must have written it by the time it returns.
        std::filesystem::last_write_time(cache->defaultCachePathForKey(key), now - std::chrono::minutes(10 - i));
    }
    // Five files of 4 bytes. The entries stored above with false are not counted, so they never
    // went to disk, and going past the bound of 12 removes nothing until a clean is asked for.
    EXPECT_EQ(cache->getSize(), 20u);
    bool cleaned = false;
    cache->cleanDiskOnCompletion([&] { cleaned = true; });
    ASSERT_TRUE(runUntil([&] { return cleaned; }));
    // Half of 12 is 6. Removing the oldest first goes 20, 16, 12, 8, 4, so only disk-4 is left.
    EXPECT_LE(cache->getSize(), 6u);
    EXPECT_TRUE(cache->diskImageExistsWithKey("disk-4"));
    EXPECT_FALSE(cache->diskImageExistsWithKey("disk-0"));
}

TEST_F(ImageTest, DownloadProgressComesWithTheExpectedSizeAndCacheHitsReportNone) {
    // Large enough that it may arrive in several pieces. The number of steps isn't fixed, so only
    // their order and the last one are checked.
    std::string body(300000, 'x');
    sandbox.route("GET", "/img/big.png", [body](const SandboxRequest&) { return SandboxReply{200, "image/png", body, {}}; });
    std::string address = url("/img/big.png");
    std::vector<std::pair<int64_t, int64_t>> steps;
    bool done = false;
    auto progress = [&](int64_t received, int64_t expected) { steps.push_back({received, expected}); };
    ImageDownloader::sharedDownloader()->loadImageWithURL(
        address, 0, progress, [&](const Bytes*, const Ref<NSError>&, ImageCacheType, const std::string&) { done = true; });
    ASSERT_TRUE(runUntil([&] { return done; }));
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), (std::pair<int64_t, int64_t>{300000, 300000}));
    // Received counts are running totals, not the size of each piece, so they may never go down.
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_GE(steps[i].first, steps[i - 1].first);
    steps.clear();
    done = false;
    ImageDownloader::sharedDownloader()->loadImageWithURL(
        address, 0, progress, [&](const Bytes*, const Ref<NSError>&, ImageCacheType, const std::string&) { done = true; });
    ASSERT_TRUE(runUntil([&] { return done; }));
    EXPECT_TRUE(steps.empty());  // from memory
}

// The check of a download decodes the picture: it runs on a worker, and what the caller hears
// (progress, completion) still comes on the main thread; data the check refuses is not cached.
TEST_F(ImageTest, DownloadsAreCheckedOffTheMainThreadAndAnsweredOnIt) {
    sandbox.route("GET", "/img/good.png", [](const SandboxRequest&) { return SandboxReply{200, "image/png", "GOOD", {}}; });
    sandbox.route("GET", "/img/bad.png", [](const SandboxRequest&) { return SandboxReply{200, "image/png", "BAD", {}}; });
    const auto mainThread = std::this_thread::get_id();
    // Atomic because the validator increments them on a worker thread while the test reads them on
    // the main one.
    std::atomic<int> checksOnMain{0}, checks{0};
    auto downloader = ImageDownloader::sharedDownloader();
    // Stands in for decoding: only the body "GOOD" passes. It is set on the shared downloader and
    // refers to this test's locals, so it must not run after the test ends.
    downloader->dataValidator = [&](const Bytes& data, const std::string&) {
        ++checks;
        if (std::this_thread::get_id() == mainThread) ++checksOnMain;
        return std::string(data.begin(), data.end()) == "GOOD";
    };
    bool answeredOffMain = false;
    for (const char* path : {"/img/good.png", "/img/bad.png"}) {
        bool done = false;
        Ref<NSError> error;
        downloader->loadImageWithURL(
            url(path), 0, [&](int64_t, int64_t) { answeredOffMain |= std::this_thread::get_id() != mainThread; },
            [&](const Bytes*, const Ref<NSError>& failure, ImageCacheType, const std::string&) {
                answeredOffMain |= std::this_thread::get_id() != mainThread;
                error = failure;
                done = true;
            });
        ASSERT_TRUE(runUntil([&] { return done; })) << path;
        // A refused picture ends in an error even though the server answered 200.
        EXPECT_EQ(error != nullptr, std::string(path) == "/img/bad.png") << path;
    }
    // One check for each download; a repeated or skipped check would change the count.
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(checksOnMain, 0);
    EXPECT_FALSE(answeredOffMain);
    EXPECT_TRUE(ImageCache::sharedImageCache()->isCached(url("/img/good.png")));
    EXPECT_FALSE(ImageCache::sharedImageCache()->isCached(url("/img/bad.png")));
}

// The second load fails without reaching the server, because the downloader remembers the failed
// URL. ImageDownloaderRetryFailed makes it ask again, which raises the request count from one to
// two.
TEST_F(ImageTest, FailedURLIsNotAskedAgainUnlessRetried) {
    sandbox.route("GET", "/img/broken.png", [](const SandboxRequest&) { return SandboxReply{404, "text/plain", "no", {}}; });
    std::string address = url("/img/broken.png");
    EXPECT_TRUE(load(address).error);
    EXPECT_TRUE(load(address).error);
    EXPECT_EQ(sandbox.requests("/img/broken.png").size(), 1u);
    EXPECT_TRUE(load(address, ImageDownloaderRetryFailed).error);
    EXPECT_EQ(sandbox.requests("/img/broken.png").size(), 2u);
    EXPECT_FALSE(ImageCache::sharedImageCache()->isCached(address));
}

TEST_F(ImageTest, OnlyTheLatestLoadOfAViewWins) {
    sandbox.route("GET", "/img/slow.png", [](const SandboxRequest&) { return SandboxReply{200, "image/png", "SLOW", {}}; });
    SandboxFault slow;
    // The delay keeps the first load unfinished while the second starts and completes, so its
    // answer would come last if it were delivered.
    slow.delaySeconds = 0.3;
    sandbox.setFault("GET", "/img/slow.png", slow);
    sandbox.route("GET", "/img/fast.png", [](const SandboxRequest&) { return SandboxReply{200, "image/png", "FAST", {}}; });
    auto slot = make<ImageLoadSlot>();
    std::vector<std::string> shown;
    auto show = [&](const Bytes* data, const Ref<NSError>&, ImageCacheType, const std::string&) {
        // Records each picture delivered, so a late or repeated delivery would show up as a second
        // entry.
        if (data) shown.emplace_back(data->begin(), data->end());
    };
    slot->load(url("/img/slow.png"), 0, show);
    slot->load(url("/img/fast.png"), 0, show);
    ASSERT_TRUE(runUntil([&] { return !shown.empty(); }));
    // The slow reply may still arrive; it must not reach the view.
    ASSERT_TRUE(runUntil([&] { return HTTPClient::sharedClient()->activeCount() == 0; }));
    // With no request active, callbacks may still be queued on the main loop. They are run before
    // the check, so that a wrong delivery would be seen.
    runUntilIdle();
    EXPECT_EQ(shown, std::vector<std::string>{"FAST"});
    EXPECT_EQ(slot->url(), url("/img/fast.png"));
}

TEST_F(PlatformTest, KeyValueCacheSurvivesARestartAndRemoves) {
    auto cache = KeyValueCache::sharedCache();
    // Dots in the key and text outside ASCII in the value must both survive the trip through the
    // disk.
    cache->setObject(Json{{"list", {1, 2}}, {"名", "值"}}, "homeCache3.2.1");
    cache->setObject("text", "NewsCache2");
    Singletons::resetAll();
    auto again = KeyValueCache::sharedCache();
    EXPECT_EQ(again->objectForKey("homeCache3.2.1").dump(), R"({"list":[1,2],"名":"值"})");
    // Null serves as the sign that no answer has come yet, which works because the stored value
    // isn't null.
    Json async;
    again->objectForKey("NewsCache2", [&](const std::string&, const Json& value) { async = value; });
    ASSERT_TRUE(runUntil([&] { return !async.is_null(); }));
    EXPECT_EQ(async, "text");
    again->removeObjectForKey("NewsCache2");
    EXPECT_FALSE(again->containsObjectForKey("NewsCache2"));
    again->removeAllObjects();
    // A missing key reads as a null value rather than as an error.
    EXPECT_TRUE(again->objectForKey("homeCache3.2.1").is_null());
    EXPECT_EQ(again->diskSize(), 0u);
}

// Past its memory bound the cache lets the least recently used records go from memory only:
// each still reads, from its file, the latest value stored.
TEST_F(PlatformTest, KeyValueCacheRecordsPastItsMemoryBoundStillReadFromDisk) {
    auto cache = KeyValueCache::sharedCache();
    cache->setObject("first", "key-0");
    cache->setObject("second", "key-0");
    // With key-0 this makes one record more than memory holds, so key-0, the least recently used,
    // has to leave. Reading "second" afterwards shows that its file held the newer of the two
    // values.
    for (size_t i = 1; i <= KeyValueCache::kMemoryRecords; ++i) cache->setObject(long(i), "key-" + std::to_string(i));
    EXPECT_EQ(cache->objectForKey("key-0"), "second");
    EXPECT_EQ(cache->objectForKey("key-1"), 1);
    EXPECT_EQ(cache->objectForKey("key-" + std::to_string(KeyValueCache::kMemoryRecords)), long(KeyValueCache::kMemoryRecords));
}

namespace {

// A small archivable object for the cache tests. Encoding and decoding must use the same keys, and
// decoding fills an object that already exists, hence the default constructor. A missing name
// decodes to an empty string.
class CachedSubject : public NSObject, public NSCoding {
public:
    CachedSubject() = default;
    CachedSubject(std::string name, long number) : name(std::move(name)), number(number) {}
    void encodeWithCoder(NSCoder& coder) override {
        coder.encodeString(name, "name");
        coder.encodeInteger(number, "number");
    }
    void initWithCoder(NSCoder& coder) {
        name = coder.decodeStringForKey("name").value_or("");
        number = coder.decodeIntegerForKey("number");
    }
    std::string name;
    long number = 0;
};

}  // namespace

TEST_F(PlatformTest, KeyValueCacheKeepsArchivedObjectsAcrossARestart) {
    // Registers the class with the unarchiver before any archive is read, so that it can be found
    // again when objects are restored.
    NSKeyedUnarchiver::setClass<CachedSubject>();
    std::vector<Ref<CachedSubject>> subjects = {make<CachedSubject>("数学", 1), make<CachedSubject>("English", 2)};
    ASSERT_TRUE(KeyValueCache::sharedCache()->setArchivedObjects(subjects, "CategoryApiCacheKey"));
    ASSERT_TRUE(KeyValueCache::sharedCache()->setArchivedObject(make<CachedSubject>("one", 7), "single"));
    Singletons::resetAll();
    auto cache = KeyValueCache::sharedCache();
    auto back = cache->archivedArrayForKey<CachedSubject>("CategoryApiCacheKey");
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[0]->name, "数学");
    EXPECT_EQ((*back)[1]->number, 2);
    // The untyped lookup needs a cast to reach the fields, whereas the array lookup above takes
    // the class as a template argument.
    auto single = cast<CachedSubject>(cache->archivedObjectForKey("single"));
    ASSERT_TRUE(single);
    EXPECT_EQ(single->number, 7);
    // A plain value is no archive, and an archive is no plain value.
    cache->setObject(Json{{"a", 1}}, "plain");
    EXPECT_FALSE(cache->archivedObjectForKey("plain"));
    // A null here doesn't mean that the key is absent: the next check finds it, held as an
    // archive.
    EXPECT_TRUE(cache->objectForKey("single").is_null());
    EXPECT_TRUE(cache->containsObjectForKey("single"));
}

TEST_F(PlatformTest, ReachabilityChangesReachEveryHandlerAndTheNotification) {
    auto monitor = NetworkReachabilityManager::sharedManager();
    std::vector<long> first, second, notified;
    monitor->addStatusChangeHandler([&](NetworkReachabilityStatus s) { first.push_back(s); });
    long token = monitor->addStatusChangeHandler([&](NetworkReachabilityStatus s) { second.push_back(s); });
    auto observer = NSNotificationCenter::defaultCenter()->addObserverForName(
        NetworkReachabilityDidChangeNotification, nullptr, nullptr, [&](const NSNotification& n) {
            // The fallback of -9 would appear in the list if the notification came without its
            // status item.
            notified.push_back(jsonLong(n.userInfo, NetworkReachabilityNotificationStatusItem, -9));
        });
    NetworkReachabilityStatus provided = NetworkReachabilityStatusReachableViaWiFi;
    // The provider reads the local by reference, so assigning to it changes what the next poll
    // sees.
    monitor->setProvider([&] { return provided; });
    monitor->startMonitoring();
    runUntilIdle();
    EXPECT_TRUE(monitor->isReachableViaWiFi());
    provided = NetworkReachabilityStatusNotReachable;
    // A change in the provider is noticed only at a poll, so the manual clock is moved on by one
    // interval.
    advance(monitor->pollInterval);
    EXPECT_FALSE(monitor->isReachable());
    // Unchanged: nothing reported, and the poll is no work that may change the screen.
    uint64_t activity = NSRunLoop::mainRunLoop()->activityCount();
    advance(monitor->pollInterval);
    EXPECT_EQ(activity, NSRunLoop::mainRunLoop()->activityCount());
    monitor->removeStatusChangeHandler(token);
    // Sets a status directly, without the provider. Handlers and notification must hear of it just
    // as they do of a polled change.
    monitor->setStatus(NetworkReachabilityStatusReachableViaWWAN);
    runUntilIdle();
    // WiFi is 2, not reachable 0 and WWAN 1. The unchanged poll adds no entry, and the second list
    // lacks the final 1 because its handler was removed before that change.
    EXPECT_EQ(first, (std::vector<long>{2, 0, 1}));
    EXPECT_EQ(second, (std::vector<long>{2, 0}));
    EXPECT_EQ(notified, (std::vector<long>{2, 0, 1}));
    // Ends the polling before the local that the provider reads goes out of scope.
    monitor->stopMonitoring();
}
