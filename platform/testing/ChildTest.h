#pragma once
// One test of this test program, run again in a fresh process of its own: for what only a new
// process shows (what it has mapped, an order of first uses). The child finds `flag` set to 1
// in its environment, which is how the test knows it is the child and not a run of the suite.

#include <string>

// The child's exit status (0: the test passed); -1 when it could not be started or had not
// ended within `boundSeconds` (a bound for a hang, not a measure), and was killed.
int runTestInChild(const std::string& test, const char* flag, double boundSeconds = 120);
