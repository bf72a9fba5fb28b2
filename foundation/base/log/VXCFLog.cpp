#include "foundation/base/log/VXCFLog.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/common/detail/PlatformLog.h"

namespace {
enum FrameworkFlag : int32_t { FlagError = 1, FlagWarning = 2, FlagInfo = 4, FlagDebug = 8 };

std::atomic<int32_t> mask{VXCFLogLevelWarn | VXCFLogLevelError | VXCFLogLevelFatal};
std::atomic<int32_t> level{0};
std::once_flag initOnce;

void ensureInit() {
    std::call_once(initOnce, [] { VXCFLog::initLogger(); });
}

std::string fill(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) return "";
    std::vector<char> buf((size_t)n + 1);
    std::vsnprintf(buf.data(), buf.size(), format, args);
    return std::string(buf.data(), (size_t)n);
}

void write(int32_t bit, int32_t flag, const char* prefix, const char* format, va_list args) {
    ensureInit();
    if (!format || !(mask.load() & bit)) return;
    std::string message = prefix + fill(format, args);
    if (level.load() & flag) detail::platformLog(message);
}
}  // namespace

#define VXCF_LOG_BODY(bit, flag, prefix)    \
    va_list args;                           \
    va_start(args, format);                 \
    write(bit, flag, prefix, format, args); \
    va_end(args)

void VXCFLog::debug(const char* format, ...) { VXCF_LOG_BODY(VXCFLogLevelDebug, FlagDebug, "debug:"); }
void VXCFLog::info(const char* format, ...) { VXCF_LOG_BODY(VXCFLogLevelInfo, FlagInfo, "info:"); }
void VXCFLog::warn(const char* format, ...) { VXCF_LOG_BODY(VXCFLogLevelWarn, FlagWarning, "warn:"); }
void VXCFLog::error(const char* format, ...) { VXCF_LOG_BODY(VXCFLogLevelError, FlagError, "error:"); }
void VXCFLog::errorAndAssert(const char* format, ...) { VXCF_LOG_BODY(VXCFLogLevelFatal, FlagError, "errorAndAssert:"); }
void VXCFLog::fatal(const char* format, ...) { VXCF_LOG_BODY(VXCFLogLevelFatal, FlagError, "fatal:"); }

void VXCFLog::setLogLevel(int32_t newMask) {
    ensureInit();
    mask = newMask;
    deriveFrameworkLevel();
}

int32_t VXCFLog::logLevel() { return mask.load(); }

void VXCFLog::initLogger() { deriveFrameworkLevel(); }

int32_t VXCFLog::frameworkLevel() {
    ensureInit();
    return level.load();
}

void VXCFLog::deriveFrameworkLevel() {
    int32_t m = mask.load();
    int32_t l = 0;
    if (m & (VXCFLogLevelDebug | VXCFLogLevelWarn)) l = FlagError | FlagWarning | FlagInfo | FlagDebug;
    else if (m & VXCFLogLevelInfo) l = FlagError | FlagWarning | FlagInfo;
    if (m & (VXCFLogLevelError | VXCFLogLevelFatal)) l |= FlagError;
    level = l;
}
