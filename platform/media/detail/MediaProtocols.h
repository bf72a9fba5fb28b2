#pragma once
// The FFmpeg protocols an address may use. A local path reads local files; a web address only
// the network and what HLS builds on, so a remote playlist cannot name a file: segment and
// have the player read what it names on this device. FFmpeg's other protocols (concat:,
// subfile:, pipes, …) open for no address.

#include <string>

namespace media_detail {
inline const char* protocolWhitelistFor(const std::string& url) {
    bool local = url.rfind("file:", 0) == 0 || url.find("://") == std::string::npos;
    return local ? "file,crypto" : "http,https,tcp,tls,crypto";
}
}  // namespace media_detail
