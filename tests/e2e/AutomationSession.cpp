/*
 * Runs the program as a child process and exchanges one JSON command line for one answer line over
 * two pipes. The constructor makes the directory, the pipes and the child; Write, ReadAnswer and
 * Finish go by pid_ to tell whether a child is there. Bytes read beyond an answer wait in buffer_
 * for the next one. Finish ends and reaps the child, and the destructor calls it before deleting
 * the directory, which holds the child's data and log.
 */
#include "AutomationSession.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

extern char** environ;

namespace e2e {
namespace {
// Only a guard against a hung program; a healthy answer takes milliseconds.
constexpr int kAnswerGuardMs = 60000;

// The process id keeps parallel test programs apart, and the random number separates sessions
// within one process.
std::filesystem::path FreshDir() {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() /
               ("verapolo-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    // A pipe may take only part of the text, so the loop goes on from the bytes already written.
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}
} // namespace

AutomationSession::AutomationSession(const std::vector<std::string>& extraArgs) : dir_(FreshDir()) {
    int in[2], out[2];
    // Close-on-exec keeps these ends out of spawned programs; the copies made by dup2 below lose
    // the flag and stay open as the child's standard streams.
    if (::pipe2(in, O_CLOEXEC) != 0) return;
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return;
    }
    // A fixed argument vector: no shell between the test and the program.
    std::vector<std::string> args{VERAPOLO_BINARY, "--automation", "--data-dir", (dir_ / "data").string()};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<char*> argv;
    // The pointers refer into args, which must stay unchanged until the spawn call returns.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    const std::string errPath = (dir_ / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    // posix_spawn returns its error code directly. pid_ stays -1 here, so started() is false.
    if (rc != 0) {
        ::close(in[1]);
        ::close(out[0]);
        return;
    }
    pid_ = pid;
    toChild_ = in[1];
    fromChild_ = out[0];
    // A program that died must not kill the test with SIGPIPE.
    ::signal(SIGPIPE, SIG_IGN);
}

AutomationSession::~AutomationSession() {
    Finish();
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

bool AutomationSession::ReadLine(std::string& line) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerGuardMs);
    for (;;) {
        // The buffer comes first, since one read can bring several lines: from "a\nb\n" this
        // returns "a" and leaves "b\n" for the next call.
        if (const auto nl = buffer_.find('\n'); nl != std::string::npos) {
            line = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            return true;
        }
        // Recomputed on each pass, so output arriving in small pieces cannot stretch the guard
        // time.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{fromChild_, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        char chunk[65536];
        const ssize_t n = ::read(fromChild_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

nlohmann::json AutomationSession::Send(const nlohmann::json& command) { return SendRaw(command.dump() + "\n"); }

bool AutomationSession::Write(const std::string& bytes) { return pid_ > 0 && toChild_ >= 0 && WriteAll(toChild_, bytes); }

nlohmann::json AutomationSession::ReadAnswer() {
    std::string line;
    if (pid_ <= 0 || !ReadLine(line)) return {{"ok", false}, {"error", "no answer"}};
    try {
        return nlohmann::json::parse(line);
    } catch (const nlohmann::json::parse_error&) {
        return {{"ok", false}, {"error", "not a JSON answer: " + line}};
    }
}

void AutomationSession::CloseInput() {
    if (toChild_ >= 0) ::close(toChild_);
    // Tells Finish that the input is closed already, so it neither sends quit nor closes the
    // descriptor again.
    toChild_ = -1;
}

bool AutomationSession::Until(const std::function<bool()>& pred, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (pred()) return true;
        Send({{"cmd", "frames"}, {"n", 2}});
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The last frames may have fulfilled the condition just as time ran out.
    return pred();
}

int AutomationSession::Finish() {
    if (pid_ <= 0) return exitStatus_;
    if (toChild_ >= 0) {
        WriteAll(toChild_, "{\"cmd\":\"quit\"}\n");
        ::close(toChild_);
        toChild_ = -1;
    }
    // Give the program its guard time to end on its own, then end it.
    int status = 0;
    pid_t done = 0;
    // Polls every 20 ms, at most 3000 times for the 60000 ms guard.
    for (int waited = 0; waited < kAnswerGuardMs; waited += 20) {
        done = ::waitpid(pid_, &status, WNOHANG);
        if (done != 0) break;
        ::usleep(20000);
    }
    if (done == 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        exitStatus_ = -1;
    } else {
        // An end by a signal has no exit status and also gives -1.
        exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Makes a second Finish, such as the destructor's, return the stored status.
    pid_ = -1;
    if (fromChild_ >= 0) {
        ::close(fromChild_);
        fromChild_ = -1;
    }
    return exitStatus_;
}

std::string AutomationSession::Stderr() const {
    std::ifstream in(dir_ / "stderr.txt");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace e2e
