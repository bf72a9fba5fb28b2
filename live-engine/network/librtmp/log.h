#pragma once
// The RTMP client's log: levels, one output function, hex dumps.
#include <cstdarg>
#include <cstdint>

enum RTMP_LogLevel { RTMP_LOGCRIT = 0, RTMP_LOGERROR, RTMP_LOGWARNING, RTMP_LOGINFO, RTMP_LOGDEBUG, RTMP_LOGDEBUG2 };

using RTMP_LogCallback = void (*)(int level, const char* format, va_list args);

void RTMP_Trace(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
void RTMP_TraceHex(int level, const uint8_t* data, unsigned long length);
void RTMP_TraceToStderr(int level, const char* format, va_list args);
// Tests capture the lines; nullptr restores the standard error output.
void RTMP_TraceSetOutput(RTMP_LogCallback output);
