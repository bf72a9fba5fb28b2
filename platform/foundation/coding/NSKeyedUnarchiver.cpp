/*
 * Keeps the registry from class names to factories and starts the decoding of an archive. The
 * bytes are parsed and the envelope checked, then a coder over $top decodes "root", asking the
 * registry again for nested objects. A class must therefore be registered before an archive naming
 * it is read.
 */
#include "platform/foundation/coding/NSKeyedUnarchiver.h"
#include "platform/foundation/coding/JsonReader.h"

#include <exception>
#include <mutex>

#include "platform/foundation/NSData.h"

namespace {
std::mutex registryMutex;
// Created on first use and never deleted, so it can be used from static initialisers and during
// process exit.
std::map<std::string, NSKeyedUnarchiver::Factory>& classFactories() {
    static auto* classes = new std::map<std::string, NSKeyedUnarchiver::Factory>;
    return *classes;
}
}  // namespace

void NSKeyedUnarchiver::setClass(const std::string& className, Factory factory) {
    std::lock_guard lock(registryMutex);
    classFactories()[className] = std::move(factory);
}

NSKeyedUnarchiver::Factory NSKeyedUnarchiver::factoryForClassName(const std::string& className) {
    // The factory is returned as a copy and runs after the lock is released; it may decode nested
    // objects, which lock this non-recursive mutex again.
    std::lock_guard lock(registryMutex);
    auto it = classFactories().find(className);
    return it == classFactories().end() ? Factory() : it->second;
}

std::optional<NSCoder> NSKeyedUnarchiver::topCoder(const Bytes& data) {
    Json archive = jsonParse(data);
    // A discarded value from jsonParse is not an object, so unparsable text ends here too.
    if (!archive.is_object() || jsonString(archive, "$archiver") != "NSKeyedArchiver") return std::nullopt;
    const Json& top = jsonValue(archive, "$top");
    if (!top.is_object()) return std::nullopt;
    return NSCoder(top);
}

Ref<NSObject> NSKeyedUnarchiver::unarchiveObjectWithData(const Bytes& data) {
    try {
        auto top = topCoder(data);
        if (!top) return nullptr;
        auto object = top->decodeObjectForKey("root");
        return top->failed() ? nullptr : object;
    } catch (const std::exception&) {
        // A decoding constructor that throws on odd fields rejects the archive.
        return nullptr;
    }
}

Ref<NSObject> NSKeyedUnarchiver::unarchiveObjectWithFile(const std::string& path) {
    auto data = NSDataWithContentsOfFile(path);
    return data ? unarchiveObjectWithData(*data) : nullptr;
}
