#pragma once
// A five-level log front: a message is written when its bit is on in the process-wide mask
// (debug 1, info 2, warn 4, error 8, fatal 16; initially 28) and the derived framework level
// lets its flag through. Formats are printf formats; a null format writes nothing.

#include <cstdint>

enum VXCFLogLevel : int32_t {
    VXCFLogLevelDebug = 1,
    VXCFLogLevelInfo = 2,
    VXCFLogLevelWarn = 4,
    VXCFLogLevelError = 8,
    VXCFLogLevelFatal = 16,
};

class VXCFLog {
public:
    static void debug(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void info(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void warn(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void error(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // Logs only; it does not stop the program.
    static void errorAndAssert(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void fatal(const char* format, ...) __attribute__((format(printf, 1, 2)));

    static void setLogLevel(int32_t mask);
    static int32_t logLevel();
    static void initLogger();
    // The framework flags (error 1, warning 2, info 4, debug 8) the mask lets through.
    static int32_t frameworkLevel();
    static void deriveFrameworkLevel();
};
