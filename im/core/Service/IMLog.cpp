#include "im/core/Service/IMLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <mutex>

#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/time/PlatformClock.h"

namespace {
std::mutex logMutex;
std::string chosenPath;

const std::string& pathLocked() {
    if (chosenPath.empty()) {
        auto docs = NSSearchPathForDirectoriesInDomains(NSDocumentDirectory, NSUserDomainMask, true);
        std::string base = docs.empty() ? NSHomeDirectory() + "/Documents" : docs.front();
        std::time_t t = static_cast<std::time_t>(PlatformClock::now());
        std::tm tm{};
        localtime_r(&t, &tm);
        std::string dir = base + "/" + std::to_string(tm.tm_year + 1900) + "-" + std::to_string(tm.tm_mon + 1) + "-" +
                          std::to_string(tm.tm_mday);
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        chosenPath = dir + "/vexo-dovant.log";
    }
    return chosenPath;
}

void write(const char* level, const std::string& line) {
    std::lock_guard<std::mutex> lock(logMutex);
    const std::string& path = pathLocked();
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return;
    ::fchmod(fd, 0600);
    std::string text = std::string(level) + " " + line + "\n";
    ssize_t ignored = ::write(fd, text.data(), text.size());
    (void)ignored;
    ::close(fd);
}
}  // namespace

namespace IMLog {
void error(const std::string& line) { write("ERROR", line); }
void warn(const std::string& line) { write("WARN", line); }

std::string describe(const std::vector<std::pair<std::string, std::string>>& fields) {
    static const char* hidden[] = {"auth_token", "token", "body", "ext", "content", "remark_name", "param"};
    std::string out = "{";
    for (const auto& [k, v] : fields) {
        bool secret = false;
        for (const char* h : hidden) secret = secret || k == h;
        if (out.size() > 1) out += ", ";
        out += k + "=" + (secret ? std::string("<hidden>") : v);
    }
    return out + "}";
}

std::string logFilePath() {
    std::lock_guard<std::mutex> lock(logMutex);
    return pathLocked();
}

void reset() {
    std::lock_guard<std::mutex> lock(logMutex);
    chosenPath.clear();
}
}  // namespace IMLog
