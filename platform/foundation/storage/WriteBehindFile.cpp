/*
 * Keeps the newest text of a file in memory and writes it to disk later. handOver() stores a text
 * under a rising generation; flush() copies both, writes the text, then records which generation
 * the file holds. A registry keyed by path lets the users of forPath() share one object, and an
 * exit handler flushes those registered.
 */
#include "platform/foundation/storage/WriteBehindFile.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/foundation/NSData.h"
#include "platform/foundation/NSLog.h"

namespace {
std::mutex writeBehindRegistryMutex;
// Allocated and not freed, so the exit handler can still walk the map while statics are being
// destroyed.
std::map<std::string, std::shared_ptr<WriteBehindFile>>& writeBehindRegistry() {
    static auto* files = new std::map<std::string, std::shared_ptr<WriteBehindFile>>;
    return *files;
}

void writeBehindAllNow() {
    // The pointers are copied out first, so forPath() is not blocked while the disk is written.
    std::vector<std::shared_ptr<WriteBehindFile>> all;
    {
        std::lock_guard lock(writeBehindRegistryMutex);
        for (const auto& [path, file] : writeBehindRegistry()) all.push_back(file);
    }
    for (const auto& file : all) file->flush();
}
}  // namespace

std::shared_ptr<WriteBehindFile> WriteBehindFile::forPath(const std::string& path) {
    std::lock_guard lock(writeBehindRegistryMutex);
    auto& file = writeBehindRegistry()[path];
    if (!file) {
        file = std::make_shared<WriteBehindFile>(path);
        static const bool atExit = std::atexit(writeBehindAllNow) == 0;
        (void)atExit;
    }
    return file;
}

uint64_t WriteBehindFile::handOver(std::string text) {
    std::lock_guard lock(mutex_);
    latest_ = std::move(text);
    return ++handedOver_;
}

void WriteBehindFile::flush() {
    std::lock_guard write(writing_);
    std::string text;
    uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        if (written_ >= handedOver_) return;
        generation = handedOver_;
        text = latest_;
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    const bool written = NSWriteFileAtomically(text.data(), text.size(), path);
    if (!written) NSLog("cannot write {}", path);
    std::lock_guard lock(mutex_);
    failed_ = !written;
    // If generation 4 is handed over while 3 is being written, written_ becomes 3 and the next
    // flush() writes again. A failure leaves written_ alone, so the text stays pending.
    if (written) written_ = std::max(written_, generation);
}

bool WriteBehindFile::holds(uint64_t generation) {
    std::lock_guard lock(mutex_);
    return written_ >= generation;
}

bool WriteBehindFile::ok() {
    std::lock_guard lock(mutex_);
    return !failed_;
}

std::optional<std::string> WriteBehindFile::pendingText() {
    std::lock_guard lock(mutex_);
    if (written_ >= handedOver_) return std::nullopt;
    return latest_;
}
