#pragma once
// A file always written whole (write-then-rename) with the newest text handed to it. Its writes
// may be queued and run on any thread: one that finds the file holding the newest text already
// does nothing, so a write that comes after a newer one never puts older text back. Shared with
// the writes queued for it, which may outlive their owner.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

class LatestTextFile {
public:
    std::string path;  // set before the first write

    // The file's next text.
    void handOver(std::string text);
    // Writes the newest text when the file does not hold it yet; false when this write failed.
    // A text handed over meanwhile waits for the next flush.
    bool flush();
    // How the last write ended.
    bool ok() const { return ok_; }

private:
    std::mutex mutex_;    // the text and the generations; never held over the disk
    std::mutex writing_;  // one write of the file at a time
    std::string latest_;
    uint64_t handedOver_ = 0, written_ = 0;
    std::atomic<bool> ok_{true};
};
