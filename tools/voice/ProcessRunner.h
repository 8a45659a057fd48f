#pragma once
// Runs a program with a fixed argument vector and waits for it. No shell is
// involved, so no text in the arguments is ever interpreted.
#include <filesystem>
#include <string>
#include <vector>

namespace voice {

class ProcessRunner {
public:
    // argv[0] is the program's path. Standard output is discarded, standard
    // error is shared. Returns the exit status, or -1 when the program could
    // not be started or did not exit normally.
    static int Run(const std::vector<std::string>& argv);
};

} // namespace voice
