/*
 * Starts the program as a child process, waits for it to end and returns its exit state and
 * output. Output goes to two files in a fresh temporary directory, not to pipes, so the child
 * cannot block on a full pipe while the parent sits in waitpid. The files are read back after the
 * wait and then removed with their directory.
 */
#include "ProgramRun.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

extern char** environ;

namespace e2e {
namespace {
std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

ProgramRun ProgramRun::Of(const std::vector<std::string>& extra, const Options& options) {
    ProgramRun run;
    std::random_device rd;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("verapolo-run-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    const std::string outPath = (dir / "out.txt").string(), errPath = (dir / "err.txt").string();

    std::vector<std::string> args{VERAPOLO_BINARY};
    args.insert(args.end(), extra.begin(), extra.end());
    // These pointers refer into the strings of args, which must stay unchanged until the child has
    // called execve.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        // Compares the whole name before the '=', so unsetting HOME leaves HOMEPAGE in place.
        if (std::find(options.unset.begin(), options.unset.end(), name) == options.unset.end()) envp.push_back(*e);
    }
    envp.push_back(nullptr);

    // Everything the child needs is made before fork: after it, only calls
    // that are safe in a child of a threaded process.
    const int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    // The close-on-exec flag is not carried over by dup2, so the program keeps just the standard
    // three.
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const pid_t pid = (in >= 0 && out >= 0 && err >= 0) ? ::fork() : -1;
    if (pid == 0) {
        // Zero is a real limit too. It also covers stdout and stderr, which are files here.
        if (options.fileSizeLimit >= 0) {
            const rlimit limit{static_cast<rlim_t>(options.fileSizeLimit), static_cast<rlim_t>(options.fileSizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::dup2(in, STDIN_FILENO);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    for (const int fd : {in, out, err})
        if (fd >= 0) ::close(fd);
    // A failed open or fork leaves exitStatus at -1; a failed execve shows up as 127.
    if (pid > 0) {
        int status = 0;
        if (::waitpid(pid, &status, 0) == pid) {
            if (WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
            if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
        }
    }
    run.out = Slurp(outPath);
    run.err = Slurp(errPath);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return run;
}

} // namespace e2e
