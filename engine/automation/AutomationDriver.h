#pragma once
// The JSON-lines driver: one command object per input line, one answer object
// per output line. It plays the real scenes on the headless backend; clicks go
// through the same raycast a finger would. Commands: AUTOMATION.md.
#include <nlohmann/json_fwd.hpp>

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

class GameObject;
class NullPlatform;

class AutomationDriver {
public:
    explicit AutomationDriver(NullPlatform& platform);

    // Answers one command; never throws.
    nlohmann::json Handle(const nlohmann::json& command);
    // Answers one input line (JSON text, nesting at most 64 deep); null for a
    // blank line, which gets no answer. Never throws.
    nlohmann::json HandleLine(std::string_view line);
    // Reads commands until "quit", the end of input or the game quitting;
    // returns the process exit code.
    int Run(std::istream& in, std::ostream& out);
    bool QuitRequested() const { return quit_; }

private:
    nlohmann::json Dispatch(const std::string& cmd, const nlohmann::json& c);
    // Arrive, press, hold for `holdSeconds` of virtual time, release.
    nlohmann::json Click(const nlohmann::json& c, double holdSeconds);
    nlohmann::json Pointer(const std::string& cmd, const nlohmann::json& c);
    nlohmann::json Drag(const nlohmann::json& c);
    nlohmann::json Fingers(const nlohmann::json& c);
    nlohmann::json Key(const nlohmann::json& c);
    static void AddFocus(nlohmann::json& answer);
    nlohmann::json WaitFor(const nlohmann::json& c);
    nlohmann::json Tree(const nlohmann::json& c);
    nlohmann::json LogLines(const nlohmann::json& c);
    nlohmann::json Sounds();
    nlohmann::json SafeAreaCommand(const nlohmann::json& c);

    // Object named by "path" or by visible "text" in the command.
    GameObject* Target(const nlohmann::json& c, std::string& error) const;
    // A point: [x, y], or {"path": ...} / {"text": ...} (the centre of its rect).
    std::optional<glm::vec2> Point(const nlohmann::json& where, std::string& error) const;

    NullPlatform& platform_;
    bool quit_ = false;
};

} // namespace engine
