#pragma once
// The real verapolo program under the automation driver: started with pipes
// for its standard input and output, its log in a file, its data in a fresh
// directory. Send writes one command line and reads the one answer line.
#include <nlohmann/json.hpp>

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace e2e {

class AutomationSession {
public:
    // Extra arguments follow "--automation --data-dir <fresh dir>".
    explicit AutomationSession(const std::vector<std::string>& extraArgs = {});
    ~AutomationSession();
    AutomationSession(const AutomationSession&) = delete;
    AutomationSession& operator=(const AutomationSession&) = delete;

    bool started() const { return pid_ > 0; }
    // The answer, or {"ok": false, "error": ...} when the program did not answer
    // within the guard time or has gone.
    nlohmann::json Send(const nlohmann::json& command);
    // Writes these bytes as they are (no newline added) and reads one answer.
    nlohmann::json SendRaw(const std::string& bytes) { return Write(bytes) ? ReadAnswer() : nlohmann::json{{"ok", false}}; }
    bool Write(const std::string& bytes);
    nlohmann::json ReadAnswer();
    // Ends the program's input here, without "quit" (Finish then waits for its end).
    void CloseInput();
    // Runs frames until pred holds, giving the program's worker threads real
    // time (the virtual clock alone does not wait for the database).
    bool Until(const std::function<bool()>& pred, double seconds = 30);
    // Sends quit, closes the pipes and returns the exit status (-1 when killed).
    int Finish();

    const std::filesystem::path& dir() const { return dir_; }
    // What the program wrote to stderr so far (its log), for failure messages.
    std::string Stderr() const;

private:
    bool ReadLine(std::string& line);

    std::filesystem::path dir_;
    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string buffer_;
    int exitStatus_ = -1;
};

} // namespace e2e
