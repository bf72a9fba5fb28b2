// The RTMP chunk stream and message handling fed from a socket pair, as a server would; when the
// first byte is odd, inside HTTP tunnel replies.
#include <sys/socket.h>
#include <unistd.h>

#include <cstdarg>
#include <cstddef>
#include <cstdint>

#include "live-engine/network/librtmp/log.h"
#include "live-engine/network/librtmp/rtmp.h"

// The client's log lines would drown the fuzzer's own output.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RTMP_TraceSetOutput([](int, const char*, va_list) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return 0;
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) return 0;
    int big = 1 << 20;
    setsockopt(fds[1], SOL_SOCKET, SO_SNDBUF, &big, sizeof big);
    if (write(fds[1], data, size) != ssize_t(size)) {
        close(fds[0]);
        close(fds[1]);
        return 0;
    }
    const bool tunnel = size && (data[0] & 1);
    // In the tunnel every read posts a request: nothing reads them, so they fail at once
    // rather than fill the pair.
    shutdown(fds[1], tunnel ? SHUT_RDWR : SHUT_WR);
    auto* r = RTMP_NewConnection();
    RTMP_InitConnection(r);
    r->socket.socket = fds[0];
    r->link.flags |= RTMP_LF_LIVE;
    if (tunnel) {
        r->link.protocol |= RTMP_FEATURE_HTTP;
        r->clientId = "/session";
    }
    uint8_t buffer[4096];
    // Reads messages and hands them to the client as the FLV stream does, until the input ends.
    for (int i = 0; i < 10000 && RTMP_IsOpen(r); ++i)
        if (RTMP_Read(r, buffer, sizeof buffer) <= 0) break;
    RTMP_DeleteConnection(r);
    close(fds[1]);
    return 0;
}
