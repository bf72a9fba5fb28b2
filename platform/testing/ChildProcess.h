#pragma once
// What holds only in a fresh process (what a program has mapped before it first uses
// something, the order of a library's first uses) is checked in a child: the test executable
// itself, run again for one test with variables of its own.

#include <string>
#include <vector>

namespace ChildProcess {
// Runs this executable for the tests `filter` names, with the environment and `variables`
// ("NAME=value") added, and waits at most `seconds` (then kills it). The child's exit code;
// -1 when it could not start, was killed or died of a signal (said in `why`).
int runTests(const std::string& filter, const std::vector<std::string>& variables, double seconds, std::string* why);
}  // namespace ChildProcess
