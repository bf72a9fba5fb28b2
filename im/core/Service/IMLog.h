#pragma once
// The library's log: one file per start day under Documents/<y>-<m>-<d>/, mode 0600.
// Lines never carry tokens or message bodies: form fields go through `describe`.

#include <string>
#include <vector>
#include <utility>

namespace IMLog {
void error(const std::string& line);
void warn(const std::string& line);
// The form fields of a request for a log line, with secrets and bodies left out.
std::string describe(const std::vector<std::pair<std::string, std::string>>& fields);
// The file the lines of this process go to.
std::string logFilePath();
// Forgets the chosen folder (tests give each case a fresh home).
void reset();
}  // namespace IMLog
