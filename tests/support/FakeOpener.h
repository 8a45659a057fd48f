#pragma once
// Stands in for the desktop's browser opener (xdg-open) while it lives: a
// script first on PATH that writes each argument it gets on a line of a file,
// so a test sees exactly what the game asked the system to open.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace platformtest {

class FakeOpener {
public:
    explicit FakeOpener(const std::filesystem::path& dir) : bin_(dir / "bin"), record_(dir / "opened.txt") {
        std::filesystem::create_directories(bin_);
        {
            std::ofstream script(bin_ / "xdg-open");
            script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << record_.string() << "'; done\n";
        }
        std::filesystem::permissions(bin_ / "xdg-open", std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        oldPath_ = path ? path : "";
        setenv("PATH", (bin_.string() + ":" + oldPath_).c_str(), 1);
    }
    ~FakeOpener() { setenv("PATH", oldPath_.c_str(), 1); }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    // What was opened so far, one argument a line; waits up to two seconds for a first line.
    std::string Opened() const {
        for (int i = 0; i < 200; ++i) {
            std::ifstream in(record_);
            std::stringstream all;
            all << in.rdbuf();
            if (!all.str().empty()) return all.str();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return {};
    }

private:
    std::filesystem::path bin_, record_;
    std::string oldPath_;
};

} // namespace platformtest
