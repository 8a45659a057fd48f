#pragma once
// Runs the verapolo program to its end with the given arguments (no shell,
// no input) and keeps its exit status and what it printed.
#include <string>
#include <vector>

namespace e2e {

struct ProgramRun {
    int exitStatus = -1;  // -1: could not start, or ended by a signal
    std::string out;
    std::string err;

    static ProgramRun Of(const std::vector<std::string>& args);
};

} // namespace e2e
