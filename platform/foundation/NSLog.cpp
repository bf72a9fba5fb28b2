/*
 * Builds each record completely before taking the lock, then writes it to stderr and to the
 * optional file while holding it. The same lock guards switching the file, so a record cannot meet
 * a file that is being closed.
 */
#include "platform/foundation/NSLog.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "platform/foundation/time/NSTimeZone.h"
#include "platform/foundation/time/PlatformClock.h"

namespace {
std::mutex logMutex;
FILE* logFile = nullptr;

std::string timestamp() {
    double now = PlatformClock::now();
    long offset = NSTimeZone::localTimeZone()->secondsFromGMTForDate(NSDate(now));
    double local = now + static_cast<double>(offset);
    // floor keeps the fraction positive before 1970: -0.25 gives second -1 and 750 milliseconds.
    double whole = std::floor(local);
    int millis = static_cast<int>((local - whole) * 1000.0);
    time_t seconds = static_cast<time_t>(whole);
    struct tm parts {};
    gmtime_r(&seconds, &parts);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                  parts.tm_hour, parts.tm_min, parts.tm_sec, millis);
    return text;
}
}  // namespace

void NSLogv(std::string_view message) {
    std::string record = timestamp() + " " + program_invocation_short_name + "[" + std::to_string(::getpid()) + ":" +
                         std::to_string(static_cast<long>(::syscall(SYS_gettid))) + "] ";
    record.append(message);
    if (record.empty() || record.back() != '\n') record += '\n';
    std::lock_guard lock(logMutex);
    std::fwrite(record.data(), 1, record.size(), stderr);
    if (logFile) {
        std::fwrite(record.data(), 1, record.size(), logFile);
        // Flushed per record, so that records already written survive a crash of the process.
        std::fflush(logFile);
    }
}

bool NSLogSetFile(const std::string& path) {
    std::lock_guard lock(logMutex);
    if (logFile) std::fclose(logFile);
    logFile = nullptr;
    if (path.empty()) return true;
    logFile = std::fopen(path.c_str(), "ae");
    return logFile != nullptr;
}
