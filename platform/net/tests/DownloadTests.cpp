/*
 * Downloads one generated clip to disk through the HTTP client and compares the resulting file
 * byte by byte with its source. The fixture writes the clip into a folder that the sandbox serves,
 * and that nginx serves too in one test. A resume test first leaves a partial file at the target,
 * then asks again from that file's last byte, so the helpers must run in that order. The remaining
 * tests cover a server that ignores the range, an error reply and a plain download over an old
 * file.
 */
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/net/tests/NetTest.h"

// Handed to posix_spawn so that the child runs with the test's own environment.
extern char** environ;
namespace fs = std::filesystem;

namespace {

// Reads in binary, so no byte is translated. A file that cannot be opened gives an empty string,
// not an error.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Makes one probing connection to the loopback address and closes it at once. A refused connection
// gives false, so a caller can poll this until a server listens.
bool accepts(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    close(fd);
    return ok;
}

// nginx on a free loopback port, serving one folder, with its whole state in a temp folder.
class Nginx {
public:
    // The port is picked before the body runs, because the configuration text has to name it.
    explicit Nginx(const std::string& root, const std::string& work) : port(freeLoopbackPort()) {
        // nginx opens its error log under this folder and does not create the folder itself, so it
        // must exist before the spawn.
        fs::create_directories(work + "/logs");
        std::string conf = work + "/nginx.conf";
        // With the daemon and the master process both off, the spawned pid is the server itself,
        // which is what the destructor signals and waits for. The temporary stream closes at the
        // end of this statement, so the file is complete before nginx reads it.
        std::ofstream(conf) << "daemon off;\nmaster_process off;\npid " << work << "/nginx.pid;\nerror_log " << work
                            << "/logs/error.log;\nevents { worker_connections 64; }\nhttp {\n access_log off;\n"
                            << " client_body_temp_path " << work << "/body;\n proxy_temp_path " << work << "/proxy;\n"
                            << " fastcgi_temp_path " << work << "/fastcgi;\n uwsgi_temp_path " << work << "/uwsgi;\n"
                            << " scgi_temp_path " << work << "/scgi;\n server {\n  listen 127.0.0.1:" << port << ";\n  root "
                            << root << ";\n }\n}\n";
        std::vector<std::string> args = {"nginx", "-p", work, "-c", conf, "-e", work + "/logs/error.log"};
        std::vector<char*> argv;
        // These pointers lead into the strings of args, which must stay alive and unchanged until
        // the spawn.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (const char* binary : {"/usr/sbin/nginx", "/usr/bin/nginx"}) {
            // The first executable binary that spawns ends the loop with its pid set. A zero
            // return means only that a child was started, not that it listens yet.
            if (access(binary, X_OK) == 0 && posix_spawn(&pid, binary, nullptr, nullptr, argv.data(), environ) == 0) break;
            // A failed spawn may leave pid undefined, so it goes back to zero, the mark for no
            // server.
            pid = 0;
        }
    }
    ~Nginx() {
        // The guard matters: kill with pid 0 would signal the test's whole process group.
        if (pid > 0) {
            kill(pid, SIGTERM);
            // Reaps the child, so the server is gone before the test goes on.
            waitpid(pid, nullptr, 0);
        }
    }
    pid_t pid = 0;
    int port;
};

}  // namespace

class DownloadTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        fs::create_directories(home() + "/www");
        // The fixed seed gives the same bytes in each run. Varied content makes a shifted,
        // repeated or lost byte show up in the comparison, which a uniform fill would hide.
        std::mt19937 random(7);
        source.resize(300000);
        for (auto& c : source) c = static_cast<char>(random());
        std::ofstream(home() + "/www/clip.mp4", std::ios::binary) << source;
        sandbox.serveStatic("/files", home() + "/www");
        target = home() + "/Library/Caches/clip.mp4";
    }

    // Downloads with the drop fault in place: the transfer breaks after `keep` bytes.
    void interruptedDownload(size_t keep) {
        SandboxFault drop;
        drop.dropConnection = true;
        drop.dropAfterBytes = keep;
        // The fault is spent on this one request, so a resume that follows in the same test gets
        // through.
        drop.times = 1;
        sandbox.setFault("GET", "/files/clip.mp4", drop);
        HTTPRequest request;
        request.url = url("/files/clip.mp4");
        request.downloadPath = target;
        request.resumeFrom = 0;
        auto response = send(request);
        // A fatal check ends only this helper, not the test that called it.
        ASSERT_TRUE(response);
        ASSERT_TRUE(response->error);
        EXPECT_EQ(response->error->code, NSURLErrorNetworkConnectionLost);
        ASSERT_TRUE(fs::exists(target));
        // More than one byte is needed so that the resume offset, the size less one, is above
        // zero.
        ASSERT_GT(fs::file_size(target), 1u);
        ASSERT_LT(fs::file_size(target), source.size());
    }

    std::optional<HTTPResponse> resume(const std::string& address, std::vector<HTTPProgress>* progress = nullptr) {
        HTTPRequest request;
        request.url = address;
        request.downloadPath = target;
        // The download layer asks again for the partial file's last byte.
        request.resumeFrom = static_cast<int64_t>(fs::file_size(target)) - 1;
        std::optional<HTTPResponse> result;
        HTTPClient::sharedClient()->start(
            request, [&](const HTTPResponse& r) { result = r; }, nullptr,
            [progress](const HTTPProgress& p) {
                if (progress) progress->push_back(p);
            });
        // Waits at most 30 seconds; without an answer by then the caller gets an empty optional.
        runUntil([&] { return result.has_value(); }, 30);
        return result;
    }

    std::string source, target;
};

TEST_F(DownloadTest, InterruptedDownloadResumesByteIdentical) {
    interruptedDownload(120000);
    // Taken before the resume, which makes the file grow.
    int64_t partial = static_cast<int64_t>(fs::file_size(target));
    std::vector<HTTPProgress> progress;
    auto response = resume(url("/files/clip.mp4"), &progress);
    ASSERT_TRUE(response);
    ASSERT_FALSE(response->error) << response->error->localizedDescription;
    EXPECT_EQ(response->statusCode, 206);
    EXPECT_TRUE(readAll(target) == source) << "file size " << fs::file_size(target);
    auto seen = sandbox.requests("/files/clip.mp4");
    ASSERT_EQ(seen.size(), 2u);
    // The range is open-ended: a partial file of 120000 bytes gives "bytes=119999-".
    EXPECT_EQ(seen[1].header("Range"), "bytes=" + std::to_string(partial - 1) + "-");
    EXPECT_EQ(seen[1].header("Accept-Encoding"), "");  // a download asks for no compression
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back().fileOffset, partial - 1);
    // The total counts this transfer alone, so the offset has to be added: 119999 + 180001 =
    // 300000.
    EXPECT_EQ(progress.back().fileOffset + progress.back().totalBytes, static_cast<int64_t>(source.size()));
}

TEST_F(DownloadTest, ResumesAgainstNginxServingTheSameFile) {
    // nginx serves the same folder as the sandbox, so an offset into the sandbox's partial copy
    // holds for nginx as well.
    Nginx nginx(home() + "/www", home() + "/nginx");
    ASSERT_GT(nginx.pid, 0) << "nginx is not installed";
    // The spawn returns before nginx has opened its port, so the test polls until a connection
    // succeeds.
    ASSERT_TRUE(runUntil([&] { return accepts(nginx.port); }));
    interruptedDownload(77777);
    auto response = resume("http://127.0.0.1:" + std::to_string(nginx.port) + "/clip.mp4");
    ASSERT_TRUE(response);
    ASSERT_FALSE(response->error) << response->error->localizedDescription;
    EXPECT_EQ(response->statusCode, 206);
    EXPECT_TRUE(readAll(target) == source) << "file size " << fs::file_size(target);
}

TEST_F(DownloadTest, ServerIgnoringTheRangeRewritesTheFile) {
    sandbox.route("GET", "/whole", [this](const SandboxRequest&) {
        SandboxReply reply;
        reply.contentType = "video/mp4";
        reply.body = source;
        reply.headers = {{"Accept-Ranges", "none"}};
        return reply;
    });
    // The resume asks from byte 4999. If the whole body of a 200 reply were written from there,
    // the file would end at 304999 bytes instead of 300000.
    std::ofstream(target, std::ios::binary) << source.substr(0, 5000);
    // The sandbox answers Range requests itself; this route's middleware strips the range first.
    sandbox.use([this](const SandboxRequest& r) -> std::optional<SandboxReply> {
        // An empty optional passes other paths on to the ordinary routes.
        if (r.path != "/whole") return std::nullopt;
        SandboxReply reply;
        reply.status = 200;
        reply.contentType = "video/mp4";
        reply.body = source;
        return reply;
    });
    auto response = resume(url("/whole"));
    ASSERT_TRUE(response);
    ASSERT_FALSE(response->error);
    EXPECT_TRUE(readAll(target) == source) << "file size " << fs::file_size(target);
}

TEST_F(DownloadTest, ErrorReplyLeavesTheExistingFileAlone) {
    std::ofstream(target, std::ios::binary) << "previous";
    // Both modes must keep the body of the 404 out of the target. The offset 8 is the full length
    // of "previous".
    for (bool resumeMode : {false, true}) {
        HTTPRequest request;
        request.url = url("/files/missing.mp4");
        request.downloadPath = target;
        if (resumeMode) request.resumeFrom = 8;
        auto response = send(request);
        ASSERT_TRUE(response);
        EXPECT_EQ(response->statusCode, 404);
        EXPECT_EQ(readAll(target), "previous");
    }
}

TEST_F(DownloadTest, PlainDownloadReplacesTheFileWhole) {
    std::ofstream(target, std::ios::binary) << "old content that is longer than nothing";
    HTTPRequest request;
    request.url = url("/files/clip.mp4");
    request.downloadPath = target;
    auto response = send(request);
    ASSERT_TRUE(response);
    ASSERT_FALSE(response->error);
    // The bytes go to the file, so the body in memory stays empty.
    EXPECT_TRUE(response->body.empty());
    EXPECT_TRUE(readAll(target) == source) << "file size " << fs::file_size(target);
    // Looks for temporary files beside the target: an entry with another extension fails the
    // check.
    for (const auto& entry : fs::directory_iterator(fs::path(target).parent_path()))
        EXPECT_EQ(entry.path().extension(), ".mp4") << "left behind: " << entry.path();
}
