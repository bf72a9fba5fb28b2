#pragma once
// Reading and writing whole files as bytes (NSData) or UTF-8 text (NSString). An atomic write
// goes to a temporary file beside the target, is flushed, and then renamed over it, so a
// reader sees the old file or the new one, never a part.

#include <optional>
#include <string>
#include <sys/types.h>

#include "platform/foundation/NSObject.h"

std::optional<Bytes> NSDataWithContentsOfFile(const std::string& path);

// description — a buffer's textual form, as the platform writes it where a buffer stands for
// text (a form value, a log line): lower-case hexadecimal between angle brackets, a blank after
// every four bytes ("<0a1b2c3d 4e5f>"; "<>" for none).
std::string NSDataDescription(const Bytes& data);
std::optional<std::string> NSStringWithContentsOfFile(const std::string& path);

// writeToFile:atomically: — false when the file cannot be written (the old one stays).
[[nodiscard]] bool NSDataWriteToFile(const Bytes& data, const std::string& path, bool atomically);
[[nodiscard]] bool NSStringWriteToFile(const std::string& text, const std::string& path, bool atomically);

// The one write-then-rename of the platform: the new file gets `mode` from its creation on
// (the owner's alone, as every file of the home, so never readable by others, not even for a moment).
[[nodiscard]] bool NSWriteFileAtomically(const void* data, size_t size, const std::string& path, mode_t mode = 0600);

// How many atomic writes this process has made, each of which waited for the disk: what a
// measurement of the launch compares itself with.
size_t NSAtomicWriteCount();
