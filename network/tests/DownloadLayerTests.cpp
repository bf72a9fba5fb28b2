/*
 * Runs the download layer against a local sandbox server that serves a generated 10000-byte file.
 * The fixture starts the server, installs the request filter and hands out requests that share one
 * partial path and one target path, so a later request can pick up what an earlier one left. The
 * tests then cover resuming, the signed common parameters, cancelling, the upload body builder and
 * requests sent as given. Results arrive on the main loop, so most tests start a request through
 * run(), which waits for a callback.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Base/UserDefaultTool.h"
#include "network/core/SignatureTool.h"
#include "network/download/NBNetworkFilter.h"
#include "network/download/QFNetworkAgent.h"
#include "network/download/QFNetworkConfig.h"
#include "network/download/QFURLSessionDownloader.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/testing/PlatformTest.h"
#include "sandbox/SandboxServer.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary so that no byte is translated. A missing file also gives an empty text, so tests
// that care whether a file exists ask for that separately.
std::string downloadedText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class DownloadLayerTest : public PlatformTest {
protected:
    // The server must be running before a request is built, because download() reads its address.
    void SetUp() override {
        PlatformTest::SetUp();
        ASSERT_GT(server.start(), 0);
        fs::create_directories(home() + "/static");
        // Gives 0, 138, 25 and so on. 251 is prime, so the values repeat only after 251 bytes and
        // neighbours always differ: a byte lost, doubled or shifted at the point where a resumed
        // file is joined shows up in the comparison.
        for (int i = 0; i < 10000; ++i) source.push_back(static_cast<char>((i * 7919) % 251));
        std::ofstream(home() + "/static/v.mp4", std::ios::binary) << source;
        server.serveStatic("/video", home() + "/static");
        // Set again for each test, since TearDown resets the singletons and the configuration with
        // them.
        QFNetworkConfig::sharedInstance()->networkFilter = std::make_shared<NBNetworkFilter>();
    }
    void TearDown() override {
        // The client side goes first, so that no request is still running against a server that
        // has stopped.
        Singletons::resetAll();
        server.stop();
        PlatformTest::TearDown();
    }
    // Each call makes a new request over the same two paths. That is what lets a second request
    // resume the first one's partial file, and why a test that wants a fresh start must delete
    // both files.
    Ref<QFDownloadNetworkRequest> download() {
        auto r = make<QFDownloadNetworkRequest>(Weak<NSObject>(), server.baseURL() + "/video/v.mp4", "", Json::object());
        r->shouldResume = true;
        r->shouldOverwrite = true;
        r->downloadCachePath = home() + "/tmp/v.part";
        r->downloadTargetPath = home() + "/Documents/v.mp4";
        // The folder is made here, before the start, because some tests write a partial file into
        // it themselves.
        fs::create_directories(home() + "/tmp");
        return r;
    }
    // The outcome is 0 while waiting, 1 on success and 2 on failure. A request that never reports
    // also returns false, but the failed EXPECT marks the test, so a caller expecting a failure
    // does not pass by a time-out.
    bool run(const Ref<QFNetworkRequest>& r) {
        int outcome = 0;
        r->startWithSuccessCallback([&](auto&) { outcome = 1; }, [&](auto&) { outcome = 2; });
        EXPECT_TRUE(runUntil([&] { return outcome != 0; }));
        return outcome == 1;
    }
    SandboxServer server;
    std::string source;
};

TEST_F(DownloadLayerTest, AFirstTransferCutShortLeavesItsBytesInThePartialFile) {
    SandboxFault cut;
    cut.dropConnection = true;
    cut.dropAfterBytes = 4000;
    // The fault applies to one request, so the second download gets the whole file from the same
    // address.
    cut.times = 1;
    server.setFault("GET", "/video/v.mp4", cut);
    auto r = download();
    EXPECT_FALSE(run(r));
    EXPECT_EQ(downloadedText(r->downloadCachePath), source.substr(0, 4000));
    auto again = download();
    ASSERT_TRUE(run(again));
    EXPECT_EQ(downloadedText(again->downloadTargetPath), source);
    // The resumed request asks for the last stored byte again: 4000 bytes are on disk, so it
    // starts at offset 3999. The 3999 bytes kept and the 6001 received make 10000.
    EXPECT_EQ(server.requests("/video/v.mp4").back().header("Range"), "bytes=3999-");
}

TEST_F(DownloadLayerTest, ResumedDownloadIsByteIdenticalToTheSource) {
    // The range follows from the partial's size less one. 4000 bytes give "bytes=3999-", while a
    // single byte would give offset 0, which is the whole file, so no Range is sent, just as with
    // no partial at all.
    struct Case {
        const char* what;
        std::string partial;
        std::string range;  // the Range field asked for
    } cases[] = {
        {"a clean partial file", source.substr(0, 4000), "bytes=3999-"},
        {"a partial whose last byte was written wrong", source.substr(0, 3999) + "\x01", "bytes=3999-"},
        {"one byte starts again", source.substr(0, 1), ""},
        {"no partial file", "", ""},
    };
    for (const auto& c : cases) {
        // The cases share the server and both paths. Without this clean-up the count of one
        // request below would fail, and a case could start from the files of the one before.
        server.clearRequests();
        fs::remove(home() + "/tmp/v.part");
        fs::remove(home() + "/Documents/v.mp4");
        auto r = download();
        if (!c.partial.empty()) std::ofstream(r->downloadCachePath, std::ios::binary) << c.partial;
        int64_t lastFileTotal = 0;
        // The fourth argument is the progress over the whole file, bytes from earlier runs
        // included: it ends at 10000 even when a resumed transfer brings just 6001.
        r->downloadProgressCallback = [&](int64_t, int64_t, int64_t, int64_t fileRead, int64_t) { lastFileTotal = fileRead; };
        ASSERT_TRUE(run(r)) << c.what;
        EXPECT_EQ(downloadedText(r->downloadTargetPath), source) << c.what;
        EXPECT_FALSE(fs::exists(r->downloadCachePath)) << c.what;
        EXPECT_EQ(lastFileTotal, 10000) << c.what;
        auto recorded = server.requests("/video/v.mp4");
        ASSERT_EQ(recorded.size(), 1u);
        EXPECT_EQ(recorded[0].header("Range"), c.range) << c.what;
        // The filter's fields travel with the download as well, resumed or not.
        EXPECT_FALSE(recorded[0].field("signature").empty());
    }
}

TEST_F(DownloadLayerTest, AWrongContentRangeIsNotAppended) {
    // The request asks from offset 3999, but this reply claims bytes 0-3. Appending its "tail"
    // would corrupt the file, so the request has to fail.
    server.route("GET", "/bad/v.mp4", [](const SandboxRequest&) {
        SandboxReply reply{206, "video/mp4", "tail", {{"Content-Range", "bytes 0-3/10000"}}};
        return reply;
    });
    auto r = download();
    r->baseUrl = server.baseURL() + "/bad/v.mp4";
    std::ofstream(r->downloadCachePath, std::ios::binary) << source.substr(0, 4000);
    EXPECT_FALSE(run(r));
    EXPECT_FALSE(fs::exists(r->downloadTargetPath));
    // One byte shorter than what was written: the last byte had been dropped to be fetched again,
    // and nothing from the refused reply took its place.
    EXPECT_EQ(downloadedText(r->downloadCachePath), source.substr(0, 3999));  // still a clean prefix
    server.clearRequests();
    // The same request object can be started again after a failure, and it completes with the
    // shortened partial still in place.
    r->baseUrl = server.baseURL() + "/video/v.mp4";
    ASSERT_TRUE(run(r));
    EXPECT_EQ(downloadedText(r->downloadTargetPath), source);
}

TEST_F(DownloadLayerTest, CommonParametersSignatureAndQuery) {
    UserDefaultTool::shareInstance()->setAuth_token("tok");
    // A fixed clock makes the signature predictable: the timestamp is the number of seconds past
    // 978307200, here 42.
    PlatformClock::setManualNow(978307200 + 42);
    Json p = NBNetworkFilter::commonParametersWithFullUrl("http://h.test/video/2015/a.mp4?x=1");
    EXPECT_EQ(jsonString(p, "timestamp"), "42");
    // The signed text is the token, the path without its slashes and query, the timestamp and the
    // key. "tok", "video2015a.mp4" and "42" run together, which is where "mp442" comes from.
    EXPECT_EQ(jsonString(p, "signature"), md5Hex("tokvideo2015a.mp442" + SignatureTool::applicationSigningKey()));
    EXPECT_EQ(jsonString(p, "qid"), md5Hex(jsonString(p, "uuid") + "42"));
    EXPECT_EQ(jsonString(p, "auth_token"), "tok");

    QFDownloadNetworkRequest request;
    // A value given by the caller wins over the common one, so the timestamp stays 7. The
    // signature is still made with the filter's own 42, as the next check shows.
    Json merged = *NBNetworkFilter().filterParameter(Json{{"timestamp", "7"}}, "http://h.test/a", request);
    EXPECT_EQ(jsonString(merged, "timestamp"), "7");
    EXPECT_EQ(jsonString(merged, "signature"), md5Hex(std::string("toka42") + SignatureTool::applicationSigningKey()));

    // With an API host set, a file elsewhere gets none of them.
    QFNetworkConfig::sharedInstance()->baseUrl = "http://h.test:8080";
    EXPECT_TRUE(NBNetworkFilter().filterParameter(Json::object(), "http://h.test:8080/video/fetchInfo", request));
    EXPECT_FALSE(NBNetworkFilter().filterParameter(Json::object(), "http://cdn.test/a.mp4", request));
    // The port is part of the comparison: the same host on 9090 counts as elsewhere.
    EXPECT_FALSE(NBNetworkFilter().filterParameter(Json::object(), "http://h.test:9090/a.mp4", request));
    QFNetworkConfig::sharedInstance()->baseUrl = "";

    // "=" and "?" inside a value are escaped, so they cannot be read as separators. The next check
    // covers an address that already has a query, where the field follows "&".
    EXPECT_EQ(QFNetworkAgent::urlStringWithParameters("http://h.test/a.mp4", Json{{"k", "a=b?c"}}),
              "http://h.test/a.mp4?k=a%3Db%3Fc");
    EXPECT_EQ(QFNetworkAgent::urlStringWithParameters("http://h.test/a.mp4?x=1", Json{{"k", "v"}}),
              "http://h.test/a.mp4?x=1&k=v");
    // Validating twice must change nothing: an existing %3D stays as it is and does not become
    // %253D.
    std::string once = QFNetworkAgent::validatedUrlString("http://h.test/视频 a.mp4?k=a%3Db");
    EXPECT_EQ(QFNetworkAgent::validatedUrlString(once), once);
    EXPECT_NE(once.find("k=a%3Db"), std::string::npos);
}

TEST_F(DownloadLayerTest, MissingBaseFailsAndCancelReportsNothing) {
    auto r = make<QFNetworkRequest>(Weak<NSObject>(), "", "/x", Json::object());
    Ref<NSError> error;
    // The failure is reported during the start call itself, so the error is checked without
    // running the loop. The success callback may be null here.
    r->startWithSuccessCallback(nullptr, [&](const Ref<QFNetworkRequest>& q) { error = q->error; });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->localizedDescription, "Network request missing base url!");

    SandboxFault slow;
    // Long enough to keep the request running while the cancels below are tried.
    slow.delaySeconds = 0.3;
    server.setFault("GET", "/video/v.mp4", slow);
    auto owner = make<NSObject>();
    auto d = download();
    d->owner = owner;
    int calls = 0;
    d->startWithSuccessCallback([&](auto&) { ++calls; }, [&](auto&) { ++calls; });
    EXPECT_EQ(QFNetworkAgent::sharedInstance()->runningCount(), 1u);
    // A stranger as owner cancels nothing, so the count stays at 1 until the real owner is given.
    QFNetworkRequest::cancelRequestsWithOwner(make<NSObject>());
    EXPECT_EQ(QFNetworkAgent::sharedInstance()->runningCount(), 1u);
    QFNetworkRequest::cancelRequestsWithOwner(owner);
    EXPECT_EQ(QFNetworkAgent::sharedInstance()->runningCount(), 0u);
    // Waits twice the server's delay on a condition that never holds, so a reply that slipped past
    // the cancel would have time to reach a callback and be counted.
    runUntil([] { return false; }, 0.6);
    EXPECT_EQ(calls, 0);

    auto odd = make<QFNetworkRequest>(Weak<NSObject>(), server.baseURL(), "/a/b", Json::object());
    // A request of this type calls neither callback, and the shared counter stays at 0.
    odd->requestType = 2;
    odd->startWithSuccessCallback([&](auto&) { ++calls; }, [&](auto&) { ++calls; });
    runUntilIdle();
    EXPECT_EQ(calls, 0);
}

TEST_F(DownloadLayerTest, SessionDownloaderCacheFolderIsMadeOrReportedMissing) {
    auto downloader = make<QFURLSessionDownloader>("/t/a.mp4", "/c/a.part", true);
    EXPECT_TRUE(downloader->shouldResume);
    fs::path folder = fs::path(NSTemporaryDirectory()) / "Incomplete";
    EXPECT_EQ(downloader->cacheFolder(), folder.string());
    fs::remove_all(folder);
    EXPECT_EQ(downloader->cacheFolder(), folder.string());  // made again on the next call
    EXPECT_TRUE(fs::is_directory(folder));

    fs::remove_all(folder);
    // A plain file under the folder's name keeps the folder from being made, and the downloader
    // answers with no path.
    std::ofstream(folder) << "a file in the way";
    EXPECT_EQ(downloader->cacheFolder(), std::nullopt);
    fs::remove(folder);
    EXPECT_EQ(QFURLSessionDownloader::md5StringForString("视频"), md5Hex("视频"));
    // A fixed digest, so the check does not rest on md5Hex alone as the one above does.
    EXPECT_EQ(QFURLSessionDownloader::md5StringForString("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

// The body builder: one part per request (the last call's), every kind named as the server sees it.
TEST_F(DownloadLayerTest, PostBodyBuilderAddsThePartOfTheLastCall) {
    server.routeJSON("POST", "/upload/part", R"({"ok":1})");
    std::string file = home() + "/tmp/photo.png";
    fs::create_directories(home() + "/tmp");
    // The length is given because the text holds a zero byte: 1 + 3 + 1 + 4 = 9. Without it the
    // string would end after "PNG".
    std::ofstream(file, std::ios::binary) << std::string("\x89PNG\0data", 9);
    // Each case names the builder call and the part the server should see. An empty contentType
    // means that the type is not checked.
    struct Case {
        const char* what;
        std::function<void(QFNetworkRequest&)> build;
        std::string name, fileName, contentType, content;
        bool field = false;  // a plain form field rather than a file part
    } cases[] = {
        {"a file by its address", [&](QFNetworkRequest& r) { r.appendPartWithFileURL(file, "pic"); }, "pic", "photo.png", "",
         std::string("\x89PNG\0data", 9)},
        {"the last of two calls",
         [&](QFNetworkRequest& r) {
             // This part must not reach the server: the second call replaces it, and the check for
             // exactly one file below would catch both being sent.
             r.appendPartWithFileURL(file, "pic", "a.png", "image/png");
             r.appendPartWithFileData("bytes", "doc", "d.bin", "application/x-doc");
         },
         "doc", "d.bin", "application/x-doc", "bytes"},
        {"length bytes of a stream",
         [&](QFNetworkRequest& r) {
             // The stream holds ten characters and the length is 4, so just "0123" is sent.
             r.appendPartWithInputStream(std::make_shared<std::istringstream>("0123456789"), "s", "s.txt", 4, "text/plain");
         },
         "s", "s.txt", "text/plain", "0123"},
        {"form data is a plain field", [&](QFNetworkRequest& r) { r.appendPartWithFormData("值", "note"); }, "note", "", "", "值",
         true},
        {"a part from its headers",
         [&](QFNetworkRequest& r) {
             // The field and file names are not passed separately here. They come from the
             // Content-Disposition text, so the server should find "h" and "h.txt" there.
             r.appendPartWithHeaders(
                 Json{{"Content-Disposition", R"(form-data; name="h"; filename="h.txt")"}, {"Content-Type", "text/csv"}}, "a,b");
         },
         "h", "h.txt", "text/csv", "a,b"},
    };
    for (const auto& c : cases) {
        server.clearRequests();
        // The ordinary parameter k must arrive beside the part, whichever way the part was built.
        auto r = make<QFNetworkRequest>(Weak<NSObject>(), server.baseURL(), "/upload/part", Json{{"k", "v"}});
        r->requestType = 1;
        c.build(*r);
        ASSERT_TRUE(run(r)) << c.what;
        auto sent = server.requests("/upload/part");
        ASSERT_EQ(sent.size(), 1u) << c.what;
        EXPECT_EQ(sent[0].field("k"), "v") << c.what;
        // Form data has no file name and arrives among the fields, so the file checks below do not
        // apply to it.
        if (c.field) {
            EXPECT_TRUE(sent[0].files.empty()) << c.what;
            EXPECT_EQ(sent[0].field(c.name), c.content) << c.what;
            continue;
        }
        ASSERT_EQ(sent[0].files.size(), 1u) << c.what;
        const SandboxFile& part = sent[0].files[0];
        EXPECT_EQ(part.name, c.name) << c.what;
        EXPECT_EQ(part.fileName, c.fileName) << c.what;
        if (!c.contentType.empty()) {
            EXPECT_EQ(part.contentType, c.contentType) << c.what;
        }
        EXPECT_EQ(part.content, c.content) << c.what;
    }

    // A file that cannot be read fails the request.
    auto missing = make<QFNetworkRequest>(Weak<NSObject>(), server.baseURL(), "/upload/part", Json::object());
    missing->requestType = 1;
    missing->appendPartWithFileURL(home() + "/tmp/none.png", "pic");
    EXPECT_FALSE(run(missing));
    // The code tells an unreadable file from a network failure, which run() alone would report as
    // the same false.
    EXPECT_EQ(missing->error->code, NSURLErrorFileDoesNotExist);
}

TEST_F(DownloadLayerTest, ACustomRequestIsSentUnchanged) {
    server.routeJSON("PUT", "/raw/as-is", R"({"raw":true})");
    // The base address, path and parameters here are decoys: the custom request replaces them, and
    // the test would fail if the address were used.
    auto r = make<QFNetworkRequest>(Weak<NSObject>(), "http://unused.invalid", "/not/this", Json{{"k", "v"}});
    HTTPRequest custom;
    custom.method = "PUT";
    custom.url = server.baseURL() + "/raw/as-is";
    custom.body = "exact body";
    r->customURLRequest = custom;
    ASSERT_TRUE(run(r));
    auto sent = server.requests("/raw/as-is");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, "exact body");
    EXPECT_TRUE(sent[0].query.empty());  // no filter parameters
    // The reply is still parsed as usual, although the request bypassed the normal building.
    EXPECT_EQ(r->responseJSONObject, Json({{"raw", true}}));
    ASSERT_TRUE(r->urlResponse.has_value());
    EXPECT_EQ(r->urlResponse->statusCode, 200);
}

}  // namespace
