#pragma once
// Peers of the engine's tests and benchmarks: child processes started with fork/exec and an
// argument vector, loopback sockets, and nginx with its RTMP module on a free loopback port.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess() { stop(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Standard output and error go to outputFile (nothing when empty).
    bool start(const std::vector<std::string>& argv, const std::string& outputFile = "");
    // Reaps the child when it has ended; true once it has.
    bool exited();
    // Waits for the end; the exit code, -1 when it did not exit normally.
    int wait();
    int exitCode() const { return status_; }
    void signal(int sig);
    void stop();

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

// Runs a program to its end and returns its standard output (empty on failure).
std::string RunAndCapture(const std::vector<std::string>& argv, int* exitCode = nullptr);
// A socket of that type bound to 127.0.0.1 on a free port; -1 on failure.
int BindLoopback(int type, uint16_t* port);
uint16_t FreeLoopbackPort(int type);
bool LoopbackPortAccepts(uint16_t port);

// nginx with application "zazuveru" (live on) under a prefix folder of its own.
class NginxRtmpServer {
public:
    // Writes the configuration and starts nginx; the port is ready once accepting() holds.
    bool start(const std::string& prefix);
    bool accepting() const { return LoopbackPortAccepts(port_); }
    void stop() { process_.stop(); }
    uint16_t port() const { return port_; }
    std::string url(const std::string& stream) const;

private:
    ChildProcess process_;
    uint16_t port_ = 0;
};
