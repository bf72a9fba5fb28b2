/*
 * Runs the current executable again with a test filter and extra environment variables, polls for
 * its exit until a deadline, and sends each failure through one helper that fills `why` and yields
 * -1, outside the 0 to 255 of an exit code.
 */
#include "platform/testing/ChildProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

int ChildProcess::runTests(const std::string& filter, const std::vector<std::string>& variables, double seconds,
                           std::string* why) {
    auto fail = [why](const std::string& text) {
        if (why) *why = text;
        return -1;
    };
    char exe[4096];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return fail("cannot find this executable");
    exe[n] = 0;
    // The caller's variables go first, so a lookup from the front, as glibc's getenv does, meets
    // them before an inherited duplicate.
    std::vector<std::string> env(variables);
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> envp;
    // Pointers are taken only once `env` is complete: growing it could move the strings and leave
    // them dangling.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string filterArgument = "--gtest_filter=" + filter;
    char* argv[] = {exe, filterArgument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, exe, nullptr, nullptr, argv, envp.data()) != 0) return fail("cannot start the child");
    int status = 0;
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (waitpid(pid, &status, WNOHANG) != pid) {
        if (std::chrono::steady_clock::now() > until) {
            kill(pid, SIGKILL);
            // The killed child still has to be reaped, or it would stay a zombie.
            waitpid(pid, &status, 0);
            return fail("the child did not end in time");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!WIFEXITED(status)) return fail("the child died of signal " + std::to_string(WTERMSIG(status)));
    return WEXITSTATUS(status);
}
