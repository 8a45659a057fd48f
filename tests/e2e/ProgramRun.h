#pragma once
// Runs the verapolo program to its end with the given arguments (no shell,
// no input) and keeps its exit status and what it printed.
#include <string>
#include <vector>

namespace e2e {

struct ProgramRun {
    int exitStatus = -1;  // -1: could not start, or ended by a signal
    int signal = 0;       // the signal that ended it, if one did
    std::string out;
    std::string err;

    struct Options {
        long fileSizeLimit = -1;          // RLIMIT_FSIZE in bytes for the program; -1: unchanged
        std::vector<std::string> unset;   // environment variables the program does not get
    };

    static ProgramRun Of(const std::vector<std::string>& args) { return Of(args, Options{}); }
    static ProgramRun Of(const std::vector<std::string>& args, const Options& options);
};

} // namespace e2e
