#pragma once
// The console log. Messages are formatted fmt-style, checked at compile time:
//   NSLog("{}下文件删除成功", path);
// Each call writes one record, "yyyy-MM-dd HH:mm:ss.SSS <process>[<pid>:<tid>] <message>",
// in the device time zone on the platform clock, to stderr and, when set, appended to a file.
// Safe from any thread; records never interleave.

#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

// Writes one record with the message as it stands.
void NSLogv(std::string_view message);
// Also append records to `path` from now on; "" stops writing to a file.
// False when the file cannot be opened (stderr logging goes on).
bool NSLogSetFile(const std::string& path);

template <class... Args> void NSLog(fmt::format_string<Args...> format, Args&&... args) {
    NSLogv(fmt::format(format, std::forward<Args>(args)...));
}
