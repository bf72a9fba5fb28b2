// Memory over a long session: one client process signs in, then runs the tour's main roads
// (home, search, a teacher, a course, chat, a video, the forum, the wallet) `loops` times
// against the sandbox; its resident memory after each loop and its peak. Goal: after the
// second loop (caches filled, every screen's first use paid) it grows by less than 5 %.
// Usage: bench_session [loops]   (needs an X display for the web pages; ./run bench starts Xvfb)
#include <filesystem>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/common/Report.h"

int main(int argc, char** argv) {
    int loops = argc > 1 ? std::max(2, std::atoi(argv[1])) : 10;
    std::string out = "/tmp/bench_session-" + std::to_string(getpid());
    std::string command = std::string("bash '") + QUORVEL_BENCH_SESSION_SCRIPT + "' '" + QUORVEL_BENCH_BUILD_DIR + "' '" + out +
                          "' " + std::to_string(loops) + " </dev/null";
    FILE* run = popen(command.c_str(), "r");
    if (!run) return 1;
    std::vector<double> afterLoop;
    double peak = 0;
    char line[256];
    while (std::fgets(line, sizeof line, run)) {
        std::fputs(line, stdout);
        int loop = 0;
        double kb = 0;
        if (std::sscanf(line, "loop %d %lf", &loop, &kb) == 2) afterLoop.push_back(kb / 1024);
        else if (std::sscanf(line, "peak %lf", &kb) == 1) peak = kb / 1024;
    }
    int status = pclose(run);
    bool complete = status == 0 && int(afterLoop.size()) == loops;
    if (complete) {
        std::error_code ignored;
        std::filesystem::remove_all(out, ignored);
    } else {
        std::fprintf(stderr, "bench_session: the run did not complete (status %d); its files are in %s\n", status, out.c_str());
    }
    std::string list;
    for (double mb : afterLoop) list += (list.empty() ? "" : ", ") + std::to_string(std::lround(mb));
    double growth = afterLoop.size() >= 2 ? (afterLoop.back() - afterLoop[1]) / afterLoop[1] * 100 : 0;
    bench::row("session RSS after each loop (MB)", list.empty() ? "n/a" : list, "-", "-", "-");
    char grew[32] = "n/a";
    if (afterLoop.size() >= 2) std::snprintf(grew, sizeof grew, "%+.1f %%", growth);
    bench::row("session RSS growth after the second loop", grew, "-", "-", "< 5 %");
    bench::row("session RSS peak", bench::figure(peak, "MB", 0), "-", "-", "reported");
    return complete ? 0 : 1;
}
