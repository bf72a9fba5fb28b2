/*
 * Moves whole files between disk and memory through plain descriptors, and renders bytes as text.
 * Reads share one template for both buffer types; writes go either straight into the target or
 * through a temporary file and a rename, and both ways use the same write loop.
 */
#include "platform/foundation/NSData.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace {
// Together with the process id this gives each atomic write its own temporary name, even when
// threads write the same target at once.
std::atomic<unsigned> tempCounter{0};
std::atomic<size_t> atomicWrites{0};

// write() may take only part of the data: if it takes 60 of 100 bytes, the next round starts at
// byte 60 with 40 left. A call interrupted by a signal is repeated.
bool writeAll(int fd, const void* data, size_t size) {
    auto* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool writeInPlace(const void* data, size_t size, const std::string& path) {
    // The mode counts only when open creates the file; an existing one keeps its own.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = writeAll(fd, data, size);
    // close comes first so that it runs even after a failed write; its own failure counts too, as
    // it can report a late write error.
    return (::close(fd) == 0) && ok;
}
}  // namespace

namespace {
// Reads a whole regular file; a folder, a missing file or a read error gives nullopt.
template <class Buffer> std::optional<Buffer> readWhole(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // Opening a folder for reading succeeds, so it has to be ruled out here.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    Buffer out;
    char chunk[65536];
    // Reads until end of file and does not rely on st_size, which may be stale or zero for some
    // files.
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.insert(out.end(), chunk, chunk + n);
    }
    ::close(fd);
    return out;
}
}  // namespace

std::optional<Bytes> NSDataWithContentsOfFile(const std::string& path) { return readWhole<Bytes>(path); }

std::optional<std::string> NSStringWithContentsOfFile(const std::string& path) { return readWhole<std::string>(path); }

bool NSWriteFileAtomically(const void* data, size_t size, const std::string& path, mode_t mode) {
    std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(tempCounter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return false;
    // The umask may have narrowed the mode; give the file exactly what was asked.
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, data, size) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    // The rename waits for a good fsync and close, so the target's name is not given to data that
    // failed to reach the disk. Any failure falls through to removing the temporary file.
    if (ok && std::rename(temp.c_str(), path.c_str()) == 0) {
        atomicWrites.fetch_add(1, std::memory_order_relaxed);
        return true;
    }
    ::unlink(temp.c_str());
    return false;
}

size_t NSAtomicWriteCount() { return atomicWrites.load(std::memory_order_relaxed); }

bool NSDataWriteToFile(const Bytes& data, const std::string& path, bool atomically) {
    return atomically ? NSWriteFileAtomically(data.data(), data.size(), path) : writeInPlace(data.data(), data.size(), path);
}

bool NSStringWriteToFile(const std::string& text, const std::string& path, bool atomically) {
    return atomically ? NSWriteFileAtomically(text.data(), text.size(), path) : writeInPlace(text.data(), text.size(), path);
}

std::string NSDataDescription(const Bytes& data) {
    static const char digits[] = "0123456789abcdef";
    std::string out = "<";
    // Two brackets, two digits a byte and a blank per four bytes: 6 bytes give 2 + 12 + 1 = 15. A
    // multiple of four reserves one more than needed.
    out.reserve(2 + data.size() * 2 + data.size() / 4);
    for (size_t i = 0; i < data.size(); ++i) {
        if (i > 0 && i % 4 == 0) out += ' ';
        out += digits[data[i] >> 4];
        out += digits[data[i] & 0xF];
    }
    out += '>';
    return out;
}
