/*
 * Sends log messages to one installed callback, or to standard error when none is set. The
 * threshold applies in the standard error printer and in the hex dump, so a callback receives
 * RTMP_Trace messages of every level. The callback pointer is plain shared state without a lock.
 */
#include "live-engine/network/librtmp/log.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {
constexpr int kCurrentLevel = RTMP_LOGERROR;
// Indexed by level, so the order must follow RTMP_LogLevel.
const char* const kLevelNames[] = {"CRIT", "ERROR", "WARNING", "INFO", "DEBUG", "DEBUG2"};
RTMP_LogCallback g_output = nullptr;
}  // namespace

void RTMP_TraceSetOutput(RTMP_LogCallback output) { g_output = output; }

void RTMP_TraceToStderr(int level, const char* format, va_list args) {
    if (level > kCurrentLevel) return;
    char line[2048];
    vsnprintf(line, sizeof line, format, args);
    if (strstr(line, "no-name")) return;
    fprintf(stderr, "%s: %s\n", kLevelNames[level < 0 ? 0 : (level > 5 ? 5 : level)], line);
}

void RTMP_Trace(int level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    if (g_output) g_output(level, format, args);
    else RTMP_TraceToStderr(level, format, args);
    va_end(args);
}

void RTMP_TraceHex(int level, const uint8_t* data, unsigned long length) {
    if (!data || level > kCurrentLevel) return;
    char line[100];
    for (unsigned long off = 0; off < length; off += 16) {
        int p = snprintf(line, sizeof line, "%04lx:", off & 0xFFFF);
        for (unsigned long i = 0; i < 16; ++i) {
            // A missing byte is padded with three blanks, so the text column of a short last row
            // stays aligned.
            if (off + i < length) p += snprintf(line + p, sizeof line - p, " %02x", data[off + i]);
            else p += snprintf(line + p, sizeof line - p, "   ");
            if (i == 7) p += snprintf(line + p, sizeof line - p, " ");
        }
        p += snprintf(line + p, sizeof line - p, "  ");
        for (unsigned long i = 0; i < 16 && off + i < length; ++i) line[p++] = isprint(data[off + i]) ? char(data[off + i]) : '.';
        line[p] = 0;
        RTMP_Trace(level, "%s", line);
    }
}
