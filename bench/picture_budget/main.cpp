// Peak memory of the client showing its home with a banner picture whose header claims 65500²
// pixels (a JPEG of a few hundred bytes, and a PNG), next to the same client with the sample
// banners: each run is the real `quorvel` in a child process against a sandbox in this one,
// through the first start's pages to the home, and its peak resident size is what the kernel
// reports at its exit. The pictures are refused from their headers, so the peaks should stay
// within a tenth of each other. The runs go in rounds of one of each; the medians are reported.
// Usage: bench_picture_budget [rounds]
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/common/Report.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/images/UIImage.h"
#include "sandbox/SandboxPictures.h"
#include "sandbox/SandboxServer.h"
#include "sandbox/api/SandboxAPI.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {
// A small picture whose header says 65500 × 65500.
Bytes claimingJPEG() {
    Bytes jpeg = UIImageJPEGRepresentation(UIImage::imageWithSize({64, 40}, 1, 0xFF3366AA), 0.8);
    for (size_t i = 2; i + 9 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            for (size_t k : {i + 5, i + 7}) jpeg[k] = 0xFF, jpeg[k + 1] = 0xDC;
            break;
        }
    return jpeg;
}
Bytes claimingPNG() {
    Bytes png = UIImagePNGRepresentation(UIImage::imageWithSize({64, 40}, 1, 0xFF3366AA));
    for (size_t at : {16, 20}) png[at] = 0, png[at + 1] = 0, png[at + 2] = 0xFF, png[at + 3] = 0xDC;
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 12; i < 29; ++i) {
        crc ^= png[i];
        for (int k = 0; k < 8; ++k) crc = crc >> 1 ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    crc = ~crc;
    for (int i = 0; i < 4; ++i) png[29 + size_t(i)] = uint8_t(crc >> (24 - 8 * i));
    return png;
}

// The client's hosts at the sandbox, as scripts/sandbox.sh points them (the child reads them
// from its environment).
void pointTheClientAt(const std::string& base) {
    std::ifstream in(Settings::resourcesPath() + "/settings.json");
    Json settings = Json::parse(in, nullptr, false);
    for (const auto& [key, value] : settings.items()) {
        if (!value.is_string()) continue;
        const std::string& text = value.get_ref<const std::string&>();
        if (text.rfind("http://", 0) != 0 && text.rfind("https://", 0) != 0) continue;
        std::string name = "QUORVEL_" + key;
        for (auto& c : name)
            if (c == '.') c = '_';
        setenv(name.c_str(), (key.rfind("pay.host.", 0) == 0 ? base + "/pay" : base).c_str(), 1);
    }
}

// The client from a fresh home through its first start to the home page; its peak resident
// size in megabytes, 0 when it failed.
double peakOfARun(const std::string& base, const fs::path& work, int run) {
    fs::path home = work / ("home-" + std::to_string(run)), script = work / "first-start.txt";
    fs::remove_all(home);
    fs::create_directories(home);
    std::ofstream(script) << "wait 1\ntap #intro.enter\nwait 1\ndismiss\nwait 1\ntap #home.guide\nwait 4\n";
    std::string log = (work / ("client-" + std::to_string(run) + ".log")).string();
    std::vector<std::string> args = {QUORVEL_CLIENT,
                                     "--env",
                                     "custom",
                                     "--base-url",
                                     base,
                                     "--home",
                                     home.string(),
                                     "--script",
                                     script.string(),
                                     "--shots",
                                     (work / "shots").string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    bool spawned = posix_spawn(&pid, QUORVEL_CLIENT, &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!spawned) return 0;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "picture budget: a client run failed (status %d), see %s\n", status, log.c_str());
        return 0;
    }
    return double(usage.ru_maxrss) / 1024.0;
}
}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    fs::path work = fs::temp_directory_path() / ("bench-picture-budget-" + std::to_string(getpid()));
    fs::create_directories(work);

    SandboxServer server;
    if (server.start() <= 0) return 1;
    SandboxAPI api(server, Settings::shared()->string("network.signatureKey"));
    SandboxPictures::serve(server);
    server.loadRoutes(QUORVEL_SOURCE_ROOT "/sandbox/data/demo-routes.json");
    for (const auto& entry : fs::directory_iterator(QUORVEL_SOURCE_ROOT "/sandbox/data/routes"))
        if (entry.path().extension() == ".json") server.loadRoutes(entry.path().string());
    const std::map<std::string, Bytes> pictures = {{"jpg", claimingJPEG()}, {"png", claimingPNG()}};
    for (const auto& [extension, bytes] : pictures) {
        std::string body(bytes.begin(), bytes.end()), type = "image/" + std::string(extension == "jpg" ? "jpeg" : "png");
        // With whatever size suffix the client's image requests add.
        server.route("GET", "/bench/claims-65500." + extension + "*", [body, type](const SandboxRequest&) {
            return SandboxReply{200, type, body, {}};
        });
    }
    // The home's reply as the sample routes give it, with every banner's picture replaced (or not).
    std::string banner;  // "": the sample banners
    std::ifstream homeRoutes(QUORVEL_SOURCE_ROOT "/sandbox/data/routes/home.json");
    Json routes = Json::parse(homeRoutes, nullptr, false);
    Json home;
    for (const auto& route : routes)
        if (jsonString(route, "path") == "/student_center/index4") home = jsonValue(route, "body");
    if (!home.is_object()) return 1;
    server.route("POST", "/student_center/index4", [&home, &banner](const SandboxRequest& r) {
        Json reply = home;
        if (!banner.empty() && reply["result"]["banner_list"].is_array())
            for (auto& b : reply["result"]["banner_list"]) b["imgUrl"] = "{{base}}" + banner;
        return SandboxReply::json(SandboxServer::withBase(reply.dump(), r));
    });
    pointTheClientAt(server.baseURL());

    std::map<std::string, std::vector<double>> peaks;
    const std::pair<const char*, const char*> modes[] = {{"sample banners", ""},
                                                         {"a JPEG banner claiming 65500²", "/bench/claims-65500.jpg"},
                                                         {"a PNG banner claiming 65500²", "/bench/claims-65500.png"}};
    int run = 0;
    bool failed = false;
    for (int round = 0; round < rounds; ++round)
        for (const auto& [name, path] : modes) {
            banner = path;
            server.clearRequests();
            double peak = peakOfARun(server.baseURL(), work, run++);
            // The client must have asked for the picture, or the run measured nothing of it.
            size_t asked = 0;
            for (const auto& r : server.requests()) asked += *path && r.path.rfind(path, 0) == 0;
            if (!*path) asked = 1;
            if (peak <= 0 || asked == 0) failed = true;
            peaks[name].push_back(peak);
            std::printf("round %d, %s: peak %.1f MB (the banner's picture asked %zu times)\n", round + 1, name, peak,
                        *path ? asked : size_t(0));
            std::fflush(stdout);
        }
    server.stop();
    if (!failed) fs::remove_all(work);
    const double base = bench::median(peaks["sample banners"]);
    for (const auto& [name, path] : modes) {
        if (!*path) continue;
        double ours = bench::median(peaks[name]);
        bench::row(std::string("client peak RSS, home with ") + name, bench::figure(ours, "MB"),
                   bench::figure(base, "MB") + " (sample banners)", bench::ratio(base > 0 ? ours / base : 0), "<= 1.10x");
    }
    return failed ? 1 : 0;
}
