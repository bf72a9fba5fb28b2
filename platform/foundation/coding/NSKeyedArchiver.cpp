/*
 * Wraps a coder's collected fields in the archive envelope and returns it as JSON text bytes, or
 * nullopt once an object has failed to encode.
 */
#include "platform/foundation/coding/NSKeyedArchiver.h"

#include "platform/foundation/NSData.h"

std::optional<Bytes> NSKeyedArchiver::finish(const NSCoder& coder) {
    if (coder.failed()) return std::nullopt;
    Json archive = {{"$archiver", "NSKeyedArchiver"}, {"$version", 1}, {"$top", coder.fields()}};
    std::string text = archive.dump();
    return Bytes(text.begin(), text.end());
}

bool NSKeyedArchiver::writeFile(const Bytes& data, const std::string& path) { return NSDataWriteToFile(data, path, true); }
