/*
 * Exercises the networking library end to end: request parameters, execution with retries, the
 * per-request log and its rotation, and the upload of finished logs. Requests go to an in-process
 * SandboxServer, which records what arrives and can be told to fail or stall, so a test compares
 * the client's callbacks with what was really sent. Nothing asynchronous progresses until a test
 * turns the run loop through runUntil or runUntilIdle. Log content is checked by reading files
 * from disk, and shared singletons carry state between the steps of a test.
 */
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "network/lib/VXCNLogStatisticsUtil.h"
#include "network/lib/VXCNNetworkUtil.h"
#include "network/lib/VXCNUploadLogFilesManager.h"
#include "platform/foundation/time/NSCalendar.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/NetworkReachabilityManager.h"
#include "platform/testing/PlatformTest.h"
#include "sandbox/SandboxServer.h"

namespace fs = std::filesystem;

namespace {

SandboxFault statusFault(int status) {
    SandboxFault f;
    f.status = status;
    return f;
}

// A path that cannot be opened yields an empty string rather than an error, so tests that search
// the text simply find nothing.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Splits on newlines without inventing a last empty entry: "a\nb\n" and "a\nb" both give two
// lines, and empty text gives none. Blank lines in the middle are kept, so the size is a true
// record count for a log whose records each end in a newline.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // With no newline left, end is npos; the length end - start is still huge and substr
        // clamps it to the rest of the text.
        out.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

TEST(RequestParams, MethodGzipQueryAndFieldMaps) {
    auto p = make<VXCNRequestParams>("http://h.test/a/b?x=1", 0);
    EXPECT_EQ(p->httpMethod(), 0);
    EXPECT_EQ(jsonString(p->requestHeaders(), "Accept-Encoding"), "gzip");
    // The value comes first and the key second in these append calls. Adding a body field turns
    // the method from 0 to 1.
    p->appendPostParamValue("v", "k");
    EXPECT_EQ(p->httpMethod(), 1);
    p->removeParamWithKey("k");
    EXPECT_EQ(p->httpMethod(), 1);  // stays POST

    p->setNeedGzip(false);
    EXPECT_FALSE(p->requestHeaders().contains("Accept-Encoding"));

    p->appendGetParamValue("a b&c", "q");
    p->appendGetParamValue(12, "n");
    // New parameters join with & because the URL already has a query. Values are percent-encoded,
    // so the space becomes %20 and the & inside the value becomes %26 instead of starting another
    // parameter.
    EXPECT_EQ(p->urlWithGetParams(), "http://h.test/a/b?x=1&q=a%20b%26c&n=12");

    p->appendPostParams(
        {{"name", VXCNParamValue("张三")}, {"photo", make<VXCNFileWrapper>("/tmp/x.jpg", "image/jpeg", "x.jpg")}});
    p->appendGetParamValue("1", "photo");
    // A single call is split by value type: the text goes to the post fields and the file wrapper
    // to the file map. The count is 1 because "k" was removed earlier.
    EXPECT_EQ(p->urlPostParams().size(), 1u);
    EXPECT_EQ(p->fileParams().size(), 1u);
    // One removal clears the key from the file map and the query map alike, which is why "photo"
    // was put in both.
    p->removeParamWithKey("photo");
    EXPECT_TRUE(p->fileParams().empty());
    EXPECT_FALSE(p->urlGetParams().contains("photo"));
    EXPECT_EQ(make<VXCNRequestParams>("http://h.test/a")->urlWithGetParams(), "http://h.test/a");
}

TEST(RequestParams, AFormAppendedWholeKeepsItsOrderAndDropsNullFields) {
    // Into a new request (taken whole) and into one that has fields (merged one by one).
    auto fresh = make<VXCNRequestParams>("http://h.test/a", 1);
    fresh->appendPostParams(Json{{"z", 1}, {"gone", nullptr}, {"a", "x"}, {"m", 2.5}});
    // Comparing the dumped text, not the Json values, is what makes the field order part of the
    // check.
    EXPECT_EQ(fresh->urlPostParams().dump(), R"({"z":1,"a":"x","m":2.5})");

    auto merged = make<VXCNRequestParams>("http://h.test/a", 1);
    merged->appendPostParamValue("old", "a");
    merged->appendPostParamValue("kept", "k");
    merged->appendPostParams(Json{{"z", 1}, {"a", nullptr}, {"k", "new"}});
    // The null for "a" removes the "old" value already there. "k" takes its new value but keeps
    // its earlier place, so it comes before the newly added "z".
    EXPECT_EQ(merged->urlPostParams().dump(), R"({"k":"new","z":1})");
}

// Gives each test a running server and drops the singletons afterwards, so no client, log or
// filter state leaks into the next test.
class ExecutorTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        ASSERT_GT(server.start(), 0);
    }
    void TearDown() override {
        Singletons::resetAll();  // the HTTP client closes its kept-alive connections first
        server.stop();
        PlatformTest::TearDown();
    }
    std::string logText() { return readFile(VXCNLogStatisticsUtil::sharedInstance()->currentWritePath()); }
    SandboxServer server;
};

TEST_F(ExecutorTest, RetriesUntilTheBudgetIsSpentWithOneLogLinePerAttempt) {
    server.routeJSON("POST", "/a/fail", R"({"code":1})");
    server.setFault("POST", "/a/fail", statusFault(500));
    auto params = make<VXCNRequestParams>(server.baseURL() + "/a/fail");
    params->appendPostParamValue("1", "x");
    // The budget counts retries, not attempts: 2 allows 1 + 2 = 3 requests. The retry callback
    // runs twice and the failure callback only once the budget is spent.
    params->maxRetryCount = 2;
    int retries = 0, failures = 0, successes = 0;
    std::vector<Ref<VXCNNetRequestOperation>> handles;
    auto first = VXCNNetworkUtil::sharedInstance()->doNetworkRequest(
        params, [&](const Json&, const Json&, const Ref<VXCNRequestParams>&) { ++successes; },
        [&](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { ++failures; },
        [&](const Ref<NSError>&, const Ref<VXCNRequestParams>&, const Ref<VXCNNetRequestOperation>& next) {
            ++retries;
            // Each retry is a new operation, so the handle returned by the first call no longer
            // stands for the running request. A caller that wants to cancel later must take the
            // one passed here.
            handles.push_back(next);
        });
    ASSERT_TRUE(runUntil([&] { return failures > 0; }));
    EXPECT_EQ(retries, 2);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(server.requests("/a/fail").size(), 3u);
    ASSERT_EQ(handles.size(), 2u);
    EXPECT_NE(handles[0], first);
    auto log = lines(logText());
    ASSERT_EQ(log.size(), 3u);
    for (auto& line : log) EXPECT_NE(line.find("\turl:" + server.baseURL() + "/a/fail\tcode:-1011"), std::string::npos) << line;
}

TEST_F(ExecutorTest, ACancelIsFinalEvenWithBudgetLeft) {
    server.routeJSON("POST", "/a/slow", R"({"code":1})");
    SandboxFault slow;
    // The delay holds the reply back long enough for the cancel to come while the request is
    // unfinished. The 0.6 s wait below outlasts it, so a late callback or a retry would have time
    // to show up.
    slow.delaySeconds = 0.3;
    server.setFault("POST", "/a/slow", slow);
    auto params = make<VXCNRequestParams>(server.baseURL() + "/a/slow");
    params->maxRetryCount = 3;
    int calls = 0;
    auto handle = VXCNNetworkUtil::sharedInstance()->doNetworkRequest(
        params, [&](auto&, auto&, auto&) { ++calls; }, [&](auto&, auto&) { ++calls; }, [&](auto&, auto&, auto&) { ++calls; });
    handle->cancel();
    EXPECT_TRUE(handle->isCancelled());
    // The predicate is never true, so this just runs the loop for the full time.
    runUntil([] { return false; }, 0.6);
    EXPECT_EQ(calls, 0);
    // Zero or one, since the cancel may come before the request has reached the server; a second
    // request would mean a retry after the cancel.
    EXPECT_LE(server.requests("/a/slow").size(), 1u);
}

TEST_F(ExecutorTest, RepliesLoseNullKeysAndOnlyJsonContentTypesSucceed) {
    server.routeJSON("POST", "/a/ok", R"({"code":1,"result":{"a":null,"b":{"c":null,"d":2}}})");
    server.route("POST", "/a/html", [](const SandboxRequest&) {
        // The body is valid JSON with a success status, so only the content type can make this
        // reply fail.
        SandboxReply r = SandboxReply::json(R"({"code":1})");
        r.contentType = "text/html";
        return r;
    });
    Json reply;
    Ref<NSError> htmlError;
    auto util = VXCNNetworkUtil::sharedInstance();
    util->doNetworkRequest(
        make<VXCNRequestParams>(server.baseURL() + "/a/ok"), [&](const Json& r, auto&, auto&) { reply = r; }, nullptr);
    util->doNetworkRequest(make<VXCNRequestParams>(server.baseURL() + "/a/html"), nullptr,
                           [&](const Ref<NSError>& e, auto&) { htmlError = e; });
    // Both requests run at once and may finish in either order. A null reply and an empty error
    // mark the ones still outstanding.
    ASSERT_TRUE(runUntil([&] { return !reply.is_null() && htmlError; }));
    // Null keys go at every depth: "a" is dropped from result and "c" from the nested object,
    // while "d" stays.
    EXPECT_EQ(reply, Json::parse(R"({"code":1,"result":{"b":{"d":2}}})"));
    EXPECT_EQ(server.requests("/a/ok")[0].header("Accept-Encoding"), "gzip");
}

TEST_F(ExecutorTest, DownloadWritesTheFileSendsNoGzipHeaderAndLogsNothing) {
    auto dir = fs::path(home()) / "static";
    fs::create_directories(dir);
    std::ofstream(dir / "v.bin") << std::string(5000, 'x');
    server.serveStatic("/files", dir.string());
    auto params = make<VXCNRequestParams>(server.baseURL() + "/files/v.bin", 0);
    // The request starts with method 0, but a body field switches it to 1, so the server sees
    // "sign" as a form field.
    params->appendPostParamValue("7", "sign");
    std::string target = home() + "/Documents/v.bin";
    bool done = false;
    VXCNNetworkUtil::sharedInstance()->doDownloadResource(
        params, target, [&](auto&, auto&, auto&) { done = true; }, nullptr, nullptr);
    ASSERT_TRUE(runUntil([&] { return done; }));
    EXPECT_EQ(fs::file_size(target), 5000u);
    auto recorded = server.requests("/files/v.bin");
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].header("Accept-Encoding"), "");
    EXPECT_EQ(recorded[0].field("sign"), "7");
    EXPECT_FALSE(fs::exists(VXCNLogStatisticsUtil::sharedInstance()->currentWritePath()));
}

TEST_F(ExecutorTest, OnlyTheSetFilterListExcludesUrlsExactly) {
    auto util = VXCNNetworkUtil::sharedInstance();
    util->addLogFilterUrls({"http://h.test/x"});
    // URLs given to addLogFilterUrls do not count here; only setFilterUrlList changes the answer.
    // The match is on the whole string, so a trailing slash makes a different URL.
    EXPECT_FALSE(util->isFilterUrl("http://h.test/x"));
    util->setFilterUrlList({"http://h.test/x"});
    EXPECT_TRUE(util->isFilterUrl("http://h.test/x"));
    EXPECT_FALSE(util->isFilterUrl("http://h.test/x/"));
}

using RequestLogTest = PlatformTest;

TEST_F(RequestLogTest, LineFormatWithAndWithoutError) {
    auto ok = VXCNLogStatisticsModel::logStatisticsWithUrl("http://h.test/a/b", 42, nullptr);
    std::string line = ok->keyValueLogStr();
    // rfind with position 0 can match only at the start, so this is a prefix test that does not
    // scan the whole line.
    EXPECT_EQ(line.rfind("from:m\tapp:未知\tuser_id:\tuser_role:0\ttime:", 0), 0u) << line;
    EXPECT_NE(line.find("\ttype:network\tos:iOS\tversion:1.0.0\tdevice_id:"), std::string::npos);
    // Without an error the record gets code 200 and an empty reason, and its only newline is the
    // one that ends it.
    EXPECT_NE(line.find("\tnet:NONE\tdura:42\turl:http://h.test/a/b\tcode:200\treason:\n"), std::string::npos);
    auto failed =
        VXCNLogStatisticsModel::logStatisticsWithUrl("u", 1, NSError::errorWithDomain("NSURLErrorDomain", -1001, "请求超时。\n"));
    EXPECT_NE(failed->keyValueLogStr().find("\tcode:-1001\treason:请求超时。 \n"), std::string::npos);
    // Every separator inside a value becomes a space, runs and ends included: the record stays one line.
    auto split = VXCNLogStatisticsModel::logStatisticsWithUrl("\tu\tv", 1,
                                                              NSError::errorWithDomain("NSURLErrorDomain", -1, "x\t\ty\r\nz\r"));
    // Replacement is one for one, with no collapsing: the two tabs after x give two spaces, \r\n
    // after y gives two more, and the closing \r gives one before the record's own newline.
    EXPECT_NE(split->keyValueLogStr().find("\turl: u v\tcode:-1\treason:x  y  z \n"), std::string::npos)
        << split->keyValueLogStr();
}

TEST_F(RequestLogTest, AFileLeftFromAnEarlierRunOrDayIsRotatedAtTheFirstWrite) {
    auto util = VXCNLogStatisticsUtil::sharedInstance();
    std::ofstream(util->currentWritePath()) << "old line\n";
    // The new line is appended before the rotation, so the finished file holds both "old line" and
    // u1, and no current file remains until the next write.
    util->writeLogWithModel(VXCNLogStatisticsModel::logStatisticsWithUrl("u1", 1, nullptr));
    auto dir = VXCNLogCacheManager::logStatisticsDirPath();
    std::vector<fs::path> finished(fs::directory_iterator(dir), {});
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].extension(), ".txt");
    EXPECT_EQ(lines(readFile(finished[0].string())).size(), 2u);
    EXPECT_FALSE(fs::exists(util->currentWritePath()));

    // The umask belongs to the whole process and is cleared for this one write only. Under a umask
    // of 077, a 0666 creation would also end up as 0600 and the mode check would prove nothing.
    const mode_t umaskBefore = ::umask(0);  // a file made without an explicit mode would come out 0666
    util->writeLogWithModel(VXCNLogStatisticsModel::logStatisticsWithUrl("u2", 1, nullptr));
    ::umask(umaskBefore);
    EXPECT_TRUE(fs::exists(util->currentWritePath()));  // begun today: stays
    struct stat made {};
    ASSERT_EQ(::stat(util->currentWritePath().c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0600u);  // the owner's alone, as the home's files are
    // Moving the clock on by 86400 seconds makes the file begun by u2 a day old. The u3 write
    // therefore rotates it, giving a second finished file beside the first.
    PlatformClock::setManualNow(PlatformClock::now() + 24 * 3600);
    util->writeLogWithModel(VXCNLogStatisticsModel::logStatisticsWithUrl("u3", 1, nullptr));
    EXPECT_FALSE(fs::exists(util->currentWritePath()));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 2);
}

// A file removed or replaced between turns (another instance's rotation, a clean-up) gets no
// more lines through the old handle: the next turn's lines are in the file at the path.
TEST_F(RequestLogTest, LinesAfterTheFileWasRemovedOrReplacedGoToTheFileAtThePath) {
    auto util = VXCNLogStatisticsUtil::sharedInstance();
    const std::string path = util->currentWritePath();
    // Writes one line and ends the turn, which is when lines reach the file; reading before
    // runUntilIdle could miss it.
    auto writeTurn = [&](const std::string& url) {
        util->writeLogWithModel(VXCNLogStatisticsModel::logStatisticsWithUrl(url, 1, nullptr));
        runUntilIdle();
    };
    writeTurn("http://h.test/first");
    ASSERT_NE(readFile(path).find("url:http://h.test/first"), std::string::npos);

    fs::remove(path);
    writeTurn("http://h.test/after-removal");
    auto text = readFile(path);
    EXPECT_EQ(text.find("url:http://h.test/first"), std::string::npos);
    EXPECT_NE(text.find("url:http://h.test/after-removal"), std::string::npos);

    std::ofstream(path + ".new") << "replacement\n";
    // The rename puts a different file under the same path, while a handle opened earlier would
    // still refer to the old one. Two lines in the result show that the new content was appended
    // to, not overwritten.
    fs::rename(path + ".new", path);
    writeTurn("http://h.test/after-replacement");
    auto replaced = lines(readFile(path));
    ASSERT_EQ(replaced.size(), 2u);
    EXPECT_EQ(replaced[0], "replacement");
    EXPECT_NE(replaced[1].find("url:http://h.test/after-replacement"), std::string::npos);
}

// The lines of a turn reach the file when the turn ends, so a client killed right after loses
// none: the child writes a line, ends its turn and kills itself.
TEST_F(RequestLogTest, ALineOfAnEndedTurnSurvivesAKill) {
    // The test body runs in two processes. The variable is set only for the spawned copy, which
    // takes this branch, writes into the parent's home and never gets past the raise.
    if (const char* childHome = std::getenv("REQUEST_LOG_CHILD_HOME")) {
        PlatformHome::setPath(childHome);
        VXCNLogStatisticsUtil::sharedInstance()->writeLogWithModel(
            VXCNLogStatisticsModel::logStatisticsWithUrl("http://h.test/before-kill", 3, nullptr));
        NSRunLoop::mainRunLoop()->runUntilIdle();
        ::raise(SIGKILL);
    }
    char exe[4096];
    // readlink does not terminate its result, so one byte of the buffer is kept back for the zero
    // added below.
    ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    ASSERT_GT(n, 0);
    exe[n] = 0;
    std::vector<std::string> env{"REQUEST_LOG_CHILD_HOME=" + home()};
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> envp;
    // The pointers refer into the strings of env, so they are taken only once env is complete;
    // growing the vector afterwards could move the strings and leave them dangling.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    // Limits the child to this one test, so it does not run the rest of the suite.
    std::string filter = "--gtest_filter=RequestLogTest.ALineOfAnEndedTurnSurvivesAKill";
    char* argv[] = {exe, filter.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, exe, nullptr, nullptr, argv, envp.data()), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // Death by SIGKILL shows that the child got as far as the raise; an ordinary exit would mean
    // it stopped earlier. The signal runs no destructors or buffer flushes, so whatever is in the
    // file was written before it.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    EXPECT_NE(readFile(VXCNLogStatisticsUtil::sharedInstance()->currentWritePath()).find("url:http://h.test/before-kill"),
              std::string::npos);
}

class LogUploadTest : public ExecutorTest {
protected:
    // The base SetUp has to run first, because the upload address is built from the port of the
    // started server.
    void SetUp() override {
        ExecutorTest::SetUp();
        Settings::shared()->set("network.logUploadUrl", server.baseURL() + "/logwebrequest/upload");
        server.routeJSON("POST", "/logwebrequest/upload", R"({"code":1})");
        dir = VXCNLogCacheManager::logStatisticsDirPath();
        VXCNNetworkUtil::sharedInstance();  // made at start-up, before the network type is known
    }
    // Sets both the provider and the current status so that the two agree, then drains the loop so
    // that work queued by the change has run before the test goes on.
    void network(NetworkReachabilityStatus status) {
        auto manager = NetworkReachabilityManager::sharedManager();
        manager->setProvider([status] { return status; });
        manager->setStatus(status);
        runUntilIdle();
    }
    void file(const std::string& name, const std::string& content) { std::ofstream(dir + "/" + name) << content; }
    std::string dir;
};

TEST_F(LogUploadTest, WifiOnlyTwoPerCheckEmptyDeletedOthersIgnored) {
    auto manager = VXCNUploadLogFilesManager::sharedInstance();
    network(NetworkReachabilityStatusReachableViaWWAN);
    for (int i = 0; i < 5; ++i) file("f" + std::to_string(i) + ".txt", "line\n");
    file("keep.log", "x");
    manager->checkAndStartUploadWithDirPath(dir);
    // Gives an upload wrongly started on a mobile connection time to reach the server before the
    // count is checked.
    runUntil([] { return false; }, 0.2);
    EXPECT_TRUE(server.requests("/logwebrequest/upload").empty());

    network(NetworkReachabilityStatusReachableViaWiFi);  // the network type changing runs a check
    // Waiting for uploadFiles to empty as well lets the whole batch settle, so the exact count of
    // 2 below would expose a third upload.
    ASSERT_TRUE(runUntil([&] { return server.requests("/logwebrequest/upload").size() >= 2 && manager->uploadFiles.empty(); }));
    EXPECT_EQ(server.requests("/logwebrequest/upload").size(), 2u);
    auto sent = server.requests("/logwebrequest/upload")[0];
    EXPECT_EQ(sent.field("token"), Settings::shared()->string("network.logUploadToken"));
    ASSERT_NE(sent.file("attachment"), nullptr);
    EXPECT_EQ(sent.file("attachment")->contentType, "text/plain");
    EXPECT_EQ(sent.file("attachment")->content, "line\n");
    manager->checkAndStartUploadWithDirPath(dir);
    manager->checkAndStartUploadWithDirPath(dir);  // the running ones are not started twice
    // Three files are left: the first check takes two and the second takes the remaining one, so 2
    // + 2 + 1 = 5. A file sent twice would push the count past 5.
    ASSERT_TRUE(runUntil([&] { return manager->uploadFiles.empty() && server.requests("/logwebrequest/upload").size() == 5; }));
    EXPECT_TRUE(fs::exists(dir + "/keep.log"));
    // Uploaded files are deleted, and keep.log stays because it is not a .txt file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1);
}

TEST_F(LogUploadTest, AFailedUploadKeepsTheFile) {
    network(NetworkReachabilityStatusReachableViaWiFi);
    server.setFault("POST", "/logwebrequest/upload", statusFault(503));
    file("a.txt", "line\n");
    file("empty.txt", "");
    auto manager = VXCNUploadLogFilesManager::sharedInstance();
    manager->checkAndStartUploadWithDirPath(dir);
    // Checked before the loop turns: the empty file is deleted during the call itself, without an
    // upload.
    EXPECT_FALSE(fs::exists(dir + "/empty.txt"));
    // The single entry is a.txt, since the empty file is never listed for upload.
    ASSERT_TRUE(runUntil([&] { return !server.requests("/logwebrequest/upload").empty() && manager->uploadFiles.size() == 1; }));
    EXPECT_TRUE(fs::exists(dir + "/a.txt"));
}

}  // namespace
