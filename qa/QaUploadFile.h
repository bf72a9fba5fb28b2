#pragma once
// The files a reply is uploaded from: each in a private (0700) folder under tmp/, under a name
// of its own, so two submissions never share a file and nothing else can read it. The owner
// removes the file once its upload has ended, and when it goes away.

#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"

namespace QaUploadFile {
// The private folder, made when missing; empty when it cannot be made.
std::string privateDirectory();
// Writes `data` to a new file named "<stem>-XXXXXX<suffix>" in the private folder; the path, or
// nothing when the file could not be written in full (nothing is left behind then).
std::optional<std::string> write(const Bytes& data, const std::string& stem, const std::string& suffix);
// Whether `path` lies in the private folder.
bool isPrivate(const std::string& path);
void remove(const std::string& path);
}  // namespace QaUploadFile
