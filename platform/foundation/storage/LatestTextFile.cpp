/*
 * Handing over only replaces the text in memory and counts it; a flush writes just the newest, so
 * several hand-overs can cost one write.
 */
#include "platform/foundation/storage/LatestTextFile.h"

#include "platform/foundation/NSData.h"

void LatestTextFile::handOver(std::string text) {
    std::lock_guard lock(mutex_);
    latest_ = std::move(text);
    ++handedOver_;
}

bool LatestTextFile::flush() {
    std::lock_guard write(writing_);
    std::string text;
    uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        if (written_ >= handedOver_) return true;
        generation = handedOver_;
        text = latest_;
    }
    ok_ = NSWriteFileAtomically(text.data(), text.size(), path);
    std::lock_guard lock(mutex_);
    // Not handedOver_: if 3 was copied and 4 arrived during the write, the next flush must still
    // see 3 < 4.
    written_ = generation;
    return ok_;
}
