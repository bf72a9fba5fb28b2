#pragma once
// Points every host setting of the client (each setting whose value is an http(s) or ws(s)
// address) at the sandbox, in this process, so that no request of a test or a benchmark
// leaves the machine.
#include <string>

namespace SandboxHosts {
// Web addresses become `httpBase`, socket addresses `webSocketBase` (the web base when empty).
// Returns how many settings were changed.
int pointSettingsAt(const std::string& httpBase, const std::string& webSocketBase = "");
}  // namespace SandboxHosts
