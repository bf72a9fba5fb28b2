#pragma once
// The files an upload is sent from: each in a private (0700) folder under tmp/, created with a
// name of its own (never an existing file), so two uploads never share a file and nothing else
// can read it. The owner removes the file once its upload has ended.

#include <optional>
#include <string>

#include "platform/foundation/NSObject.h"

namespace VXUploadFile {
// tmp/<folder>, made when missing and checked to be this user's own 0700 folder; empty when it
// cannot be had.
std::string privateDirectory(const std::string& folder);
// Writes `data` to a new file "<stem>-XXXXXX<suffix>" in tmp/<folder>; the path, or nothing when
// the file could not be written in full (nothing is left behind then).
std::optional<std::string> write(const Bytes& data, const std::string& folder, const std::string& stem,
                                 const std::string& suffix);
// Whether `path` lies in tmp/<folder>.
bool isPrivate(const std::string& path, const std::string& folder);
void remove(const std::string& path);
}  // namespace VXUploadFile
