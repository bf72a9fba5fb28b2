/*
 * Spawns a second copy of the running executable for one test, marks it through an environment
 * flag, and polls until it exits or the bound passes.
 */
#include "platform/testing/ChildTest.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

extern char** environ;

int runTestInChild(const std::string& test, const char* flag, double boundSeconds) {
    char exe[4096];
    // readlink writes no terminator, so one byte of the buffer is held back for it.
    ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (length <= 0) return -1;
    exe[length] = 0;
    std::vector<std::string> environment{std::string(flag) + "=1"};
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string only = "--gtest_filter=" + test;
    char* argv[] = {exe, only.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, exe, nullptr, nullptr, argv, envp.data()) != 0) return -1;
    int status = 0;
    auto bound = std::chrono::steady_clock::now() + std::chrono::duration<double>(boundSeconds);
    while (waitpid(child, &status, WNOHANG) != child) {
        if (std::chrono::steady_clock::now() > bound) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A child ended by a signal has no exit status, so a crash reads as -1 too, while a failed
    // test gives the nonzero status of its own run.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
