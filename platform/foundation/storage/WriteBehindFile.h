#pragma once
// A file written behind its changes: the latest text handed over and the generation the file
// holds, shared with the writes queued for it (which may outlive their store). One write of the
// file at a time, by write-then-rename with its fsync; an older write that comes after a newer
// one finds nothing to do, and a failed one leaves the text to the next. Safe from any thread.

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class WriteBehindFile {
public:
    explicit WriteBehindFile(std::string path = {}) : path(std::move(path)) {}
    // The one write of `path` in this process, made on first use; what it still has on its way at
    // the process's exit is written then.
    static std::shared_ptr<WriteBehindFile> forPath(const std::string& path);

    std::string path;  // set before the first hand-over

    // The file's next text; answers its generation.
    uint64_t handOver(std::string text);
    // Writes the latest text when the file does not hold it yet (its folder made when missing).
    void flush();
    // Whether the file holds the text of `generation` (or a later one).
    bool holds(uint64_t generation);
    // Whether the last write reached the disk (true before the first).
    bool ok();
    // The latest text while the file does not hold it yet: what a read in this process must see.
    std::optional<std::string> pendingText();

private:
    std::mutex mutex_;    // the text, the generations and the outcome; never held over the disk
    std::mutex writing_;  // one write of the file at a time
    std::string latest_;
    uint64_t handedOver_ = 0, written_ = 0;
    bool failed_ = false;
};
