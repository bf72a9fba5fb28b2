/*
 * Runs helper programs and opens loopback sockets for tests. ChildProcess tracks one child: start
 * fills pid_, and whichever of exited or wait reaps the child stores its status and sets pid_ back
 * to -1. RunAndCapture does a whole run in one call. NginxRtmpServer joins the parts: it picks a
 * port, writes a configuration and hands nginx to its ChildProcess.
 */
#include "live-engine/testing/LivePeerProcesses.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {
// Borrows the strings, so argv must outlive the result. execvp needs the closing null pointer.
std::vector<char*> argvOf(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    return args;
}
// Exit code 3 gives 3; death by a signal gives -1.
int statusOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
}  // namespace

// True means that the fork worked; a program that cannot be executed shows up later as exit code
// 127.
bool ChildProcess::start(const std::vector<std::string>& argv, const std::string& outputFile) {
    std::vector<char*> args = argvOf(argv);
    pid_ = fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
        int fd = open(outputFile.empty() ? "/dev/null" : outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
        }
        int in = open("/dev/null", O_RDONLY);
        if (in >= 0) dup2(in, 0);
        execvp(args[0], args.data());
        // _exit skips the exit handlers and stdio buffers copied from the parent.
        _exit(127);
    }
    return true;
}

bool ChildProcess::exited() {
    if (pid_ < 0) return true;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
    status_ = statusOf(status);
    // Once reaped, the number can belong to another process, so it is forgotten before a later
    // call could signal it.
    pid_ = -1;
    return true;
}

int ChildProcess::wait() {
    if (pid_ < 0) return status_;
    int status = 0;
    waitpid(pid_, &status, 0);
    status_ = statusOf(status);
    pid_ = -1;
    return status_;
}

void ChildProcess::signal(int sig) {
    // The check matters: kill with -1 would reach every process the user may signal.
    if (pid_ > 0) kill(pid_, sig);
}

// Blocks until the child has ended, however long it takes over SIGTERM.
void ChildProcess::stop() {
    if (pid_ < 0) return;
    kill(pid_, SIGTERM);
    wait();
}

std::string RunAndCapture(const std::vector<std::string>& argv, int* exitCode) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "";
    std::vector<char*> args = argvOf(argv);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], 1);
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, 2);
        close(pipeFds[0]);
        execvp(args[0], args.data());
        _exit(127);
    }
    // While the parent held its own write end open, read would never report the end.
    close(pipeFds[1]);
    std::string out;
    char buf[4096];
    ssize_t n;
    while ((n = read(pipeFds[0], buf, sizeof buf)) > 0) out.append(buf, size_t(n));
    close(pipeFds[0]);
    int status = 0;
    // Waiting comes after reading, because a child with more output than the pipe holds would
    // block and never exit.
    waitpid(pid, &status, 0);
    if (exitCode) *exitCode = statusOf(status);
    return out;
}

int BindLoopback(int type, uint16_t* port) {
    int fd = socket(AF_INET, type | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // sin_port is still 0 here, so the kernel chooses the port.
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(fd);
        return -1;
    }
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    if (port) *port = ntohs(a.sin_port);
    return fd;
}

// The socket is closed again, so the number is not reserved; 0 when binding failed.
uint16_t FreeLoopbackPort(int type) {
    uint16_t port = 0;
    int fd = BindLoopback(type, &port);
    if (fd >= 0) close(fd);
    return port;
}

// Makes a real connection and drops it, so the listener sees a client that sends nothing.
bool LoopbackPortAccepts(uint16_t port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return ok;
}

// With daemon and master process off, nginx stays the one process that ChildProcess signals. The
// logs folder must exist before the child's output file is opened in it.
bool NginxRtmpServer::start(const std::string& prefix) {
    std::filesystem::create_directories(prefix + "/logs");
    port_ = FreeLoopbackPort(SOCK_STREAM);
    std::ofstream conf(prefix + "/nginx.conf");
    conf << "load_module /usr/lib/nginx/modules/ngx_rtmp_module.so;\n"
         << "daemon off;\nmaster_process off;\npid " << prefix << "/nginx.pid;\n"
         << "error_log " << prefix << "/logs/error.log warn;\n"
         << "events { worker_connections 64; }\n"
         << "rtmp { server { listen 127.0.0.1:" << port_ << "; chunk_size 4096;\n"
         << "  application zazuveru { live on; } } }\n";
    // Flushes the file before nginx reads it.
    conf.close();
    return process_.start({"nginx", "-p", prefix, "-c", prefix + "/nginx.conf"}, prefix + "/logs/stdout.log");
}

// The path has to name the application written by start.
std::string NginxRtmpServer::url(const std::string& stream) const {
    return "rtmp://127.0.0.1:" + std::to_string(port_) + "/zazuveru/" + stream;
}
