#pragma once
// Starts an outside tool with an argument vector (no shell) and waits for it; the benchmarks
// time command-line tools next to our own code with it. The tool's standard input is /dev/null.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

struct CommandRun {
    int status = -1;        // exit status, -1 when it could not be started or did not exit
    double cpuSeconds = 0;  // user + system time of the tool
};

// Starts the tool with standard input from /dev/null; `redirect` adds what else its standard
// streams get. The child's id, or -1 when it could not be started.
inline pid_t spawn(std::vector<std::string> args, const std::function<void(posix_spawn_file_actions_t*)>& redirect = {}) {
    if (args.empty()) return -1;
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    if (redirect) redirect(&files);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

// Standard output and error go to `log` when one is named, else they stay this process's.
inline CommandRun runTimed(std::vector<std::string> args, const std::string& log = "") {
    CommandRun run;
    pid_t pid = spawn(std::move(args), [&](posix_spawn_file_actions_t* files) {
        if (log.empty()) return;
        posix_spawn_file_actions_addopen(files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(files, 1, 2);
    });
    if (pid < 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.cpuSeconds =
        double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    return run;
}

// The tool's exit status, or -1 when it could not be started.
inline int runCommand(std::vector<std::string> args) { return runTimed(std::move(args)).status; }

}  // namespace bench
