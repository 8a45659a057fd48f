/*
 * Starts a program directly through posix_spawn, with standard output sent to /dev/null, and
 * blocks until it ends.
 */
#include "tools/voice/ProcessRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace voice {

int ProcessRunner::Run(const std::vector<std::string>& argv) {
    if (argv.empty()) {
        return -1;
    }
    // The pointers borrow the caller's strings, which outlive the spawn. The list must end with a
    // null pointer.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    // A signal can interrupt the wait, so only other errors give up.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    // A program ended by a signal has no exit status and yields -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace voice
