// Replies no sound server sends, each through the HTTP client and the JSON reader as the app
// reads a reply: every one ends in a result (an error or a value), none in a crash or a hang.

#include <filesystem>
#include <fstream>

#include "platform/foundation/NSData.h"
#include "platform/foundation/coding/NSKeyedUnarchiver.h"
#include "platform/foundation/coding/NSPropertyListSerialization.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/HTTPJSONResponseSerializer.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/net/tests/HostileServer.h"
#include "platform/net/tests/NetTest.h"

// Sends one request for each scripted case and checks the outcome after the JSON reader, so
// transport errors and parse errors are judged by the same code and domain.
TEST_F(NetTest, HostileRepliesEndInAClearResult) {
    auto cases = hostileCases();
    // The path is the case's index: "/3" loses its slash, is parsed as 3 and picks cases[3]. The
    // server's threads read the list by reference, so it is declared first and outlives the
    // server.
    HostileServer server([&](const std::string& path) { return cases.at(std::stoul(path.substr(1))).reply; });
    // The port stays 0 when the server could not bind or listen.
    ASSERT_GT(server.port(), 0);
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        HTTPRequest request;
        request.url = server.url("/" + std::to_string(i));
        // Ends the trickling case early: its 1000 bytes at 0.1 seconds each would take about 100
        // seconds.
        request.timeout = 1;
        request.maxReplyBytes = kHostileReplyBound;
        auto response = send(request);
        ASSERT_TRUE(response) << c.name;
        HTTPJSONResult result = HTTPJSONResponseSerializer().read(*response);
        if (c.code == 0) {
            EXPECT_TRUE(result.ok()) << c.name << ": " << result.error->localizedDescription;
            // A success has no error to compare.
            continue;
        }
        ASSERT_FALSE(result.ok()) << c.name;
        EXPECT_EQ(result.error->code, c.code) << c.name << ": " << result.error->localizedDescription;
        EXPECT_EQ(result.error->domain, c.domain) << c.name;
        EXPECT_FALSE(result.error->localizedDescription.empty()) << c.name;
    }
}

TEST_F(NetTest, ReplyBoundIsASettingAndSparesDownloads) {
    // 4100 bytes with brackets and quotes, well past the 1024 set below.
    std::string body = "[\"" + std::string(4096, 'x') + "\"]";
    HostileServer server([&](const std::string&) { return HostileServer::http(200, "application/json", body); });
    // The request leaves its own bound unset, so the one from the settings applies.
    Settings::shared()->set("net.maxReplyBytes", 1024);
    HTTPRequest request;
    request.url = server.url("/");
    auto inMemory = send(request);
    ASSERT_TRUE(inMemory);
    ASSERT_TRUE(inMemory->error);
    EXPECT_EQ(inMemory->error->code, NSURLErrorDataLengthExceedsMaximum);

    // The same request, now written to a file: the bound on replies held in memory must not stop
    // it.
    request.downloadPath = home() + "/Documents/reply.json";
    auto download = send(request);
    ASSERT_TRUE(download);
    EXPECT_FALSE(download->error) << download->error->localizedDescription;
    EXPECT_EQ(NSStringWithContentsOfFile(request.downloadPath), body);
}

TEST_F(NetTest, EveryReaderOfOutsideTextRefusesTooDeepNesting) {
    // Deep enough to exhaust the stack of a reader that recurses without a limit.
    std::string deep = nestedArrays(100000);
    Bytes bytes(deep.begin(), deep.end());
    std::string deepPlist = "<?xml version=\"1.0\"?><plist version=\"1.0\">";
    for (int i = 0; i < 100000; ++i) deepPlist += "<array>";
    for (int i = 0; i < 100000; ++i) deepPlist += "</array>";
    deepPlist += "</plist>";
    struct Reader {
        const char* name;
        // Gives true when the reader turned the input down, which for most of them is a null
        // result.
        std::function<bool()> refuses;
    } readers[] = {
        {"json serialiser", [&] { return !NSJSONSerialization::JSONObjectWithData(deep); }},
        {"keyed unarchiver", [&] { return !NSKeyedUnarchiver::unarchiveObjectWithData(bytes); }},
        {"property list",
         [&] { return !NSPropertyListSerialization::propertyListWithData(Bytes(deepPlist.begin(), deepPlist.end())); }},
        {"cookie file",
         [&] {
             std::filesystem::path file = NSHTTPCookieStorage::storagePath();
             std::filesystem::create_directories(file.parent_path());
             // The temporary stream closes here, so the whole text is on disk before the storage
             // is asked for a header.
             std::ofstream(file) << deep;
             // No cookie may come out of such a file, so an empty header counts as a refusal.
             return NSHTTPCookieStorage::sharedHTTPCookieStorage()->cookieHeaderForURL("http://example.com/").empty();
         }},
    };
    for (const auto& r : readers) EXPECT_TRUE(r.refuses()) << r.name;
}
