/*
 * Drives the engine from a script: reads JSON commands line by line, carries them out by queuing
 * input events and running frames on the null platform, and writes one JSON answer for each line
 * that is not blank. Run reads the lines, HandleLine parses them, Handle catches exceptions and
 * adds id, frame and time, and Dispatch picks the command. Commands run one after another on the
 * calling thread, so an answer is written only once its frames have run. Wrong arguments give an
 * answer with "ok" false and an "error" text instead of ending the session.
 */
#include "engine/automation/AutomationDriver.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <istream>
#include <limits>
#include <ostream>
#include <nlohmann/json.hpp>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/automation/ObjectDescriber.h"
#include "engine/backend/null/NullPlatform.h"
#include "engine/backend/sdl/SdlKeys.h"
#include "engine/ui/FocusManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/io/JsonText.h"
#include "engine/ui/UIQuery.h"

using nlohmann::json;

namespace engine {

namespace {
json Fail(const std::string& error) { return json{{"ok", false}, {"error", error}}; }

// A command line longer than this is refused unread (no command needs more
// than a few hundred bytes; a touch with ten fingers is under 1 KB).
constexpr std::size_t kMaxLineBytes = 1 << 20;
// Commands are flat; ids and points nest a little at most.
constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxFingers = 10;
// Screen coordinates far outside any window still convert to float safely.
constexpr double kMaxCoordinate = 1e7;

// The member `key` as a number from min to max, fallback when absent. A value
// of another type, not finite or out of range is an error, never converted:
// a double outside int's range does not convert to an int at all.
std::optional<double> NumberIn(const json& c, const char* key, double fallback, double min, double max,
                               std::string& error) {
    // The fallback is returned without a range check, so callers must pass one that lies between
    // min and max.
    if (!c.contains(key)) return fallback;
    const json& v = c[key];
    // A value that is no number becomes NaN, so the one test below refuses wrong types, infinities
    // and out-of-range numbers alike.
    const double d = v.is_number() ? v.get<double>() : std::nan("");
    if (!std::isfinite(d) || d < min || d > max) {
        error = "\"" + std::string(key) + "\" must be a number from " + json(min).dump() + " to " + json(max).dump();
        return std::nullopt;
    }
    return d;
}

// An empty line is still Line; End means that the input ended before another character came.
enum class LineRead { Line, TooLong, End };

// One line without its newline; a line longer than the limit is skipped up to
// its newline so the next command is read whole.
LineRead ReadLine(std::istream& in, std::string& line) {
    line.clear();
    bool any = false;
    for (int ch; (ch = in.get()) != std::char_traits<char>::eof();) {
        any = true;
        if (ch == '\n') return LineRead::Line;
        // Tested before the character is added, so a line of exactly kMaxLineBytes still passes
        // and only the next character makes it too long.
        if (line.size() >= kMaxLineBytes) {
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            line.clear();
            return LineRead::TooLong;
        }
        line.push_back(static_cast<char>(ch));
    }
    // The end of the input after part of a line: that part is a line too.
    return any ? LineRead::Line : LineRead::End;
}

// Only queues the event. Callers push whatever belongs to one frame and then call StepFrames, so
// events pushed together are taken in the same frame.
void PushPointer(InputEvent::Type type, glm::vec2 at) {
    InputEvent e;
    e.type = type;
    e.x = at.x;
    e.y = at.y;
    Input::Push(e);
}

void PushFinger(InputEvent::Type type, std::int64_t id, glm::vec2 at) {
    InputEvent e;
    e.type = type;
    e.fingerId = id;
    e.x = at.x;
    e.y = at.y;
    Input::Push(e);
}

void PushPlain(InputEvent::Type type) {
    InputEvent e;
    e.type = type;
    Input::Push(e);
}

bool IsCoordinate(const json& v) {
    // Written as "at most" so that NaN fails as well: a comparison with NaN is false.
    return v.is_number() && std::abs(v.get<double>()) <= kMaxCoordinate;
}

std::optional<glm::vec2> XY(const json& v) {
    if (v.is_array() && v.size() == 2 && IsCoordinate(v[0]) && IsCoordinate(v[1]))
        return glm::vec2(static_cast<float>(v[0].get<double>()), static_cast<float>(v[1].get<double>()));
    return std::nullopt;
}

// `at` in window pixels, as every point of a command.
std::string HitPath(glm::vec2 at) {
    // The raycast works in screen coordinates while commands give window pixels, so the point is
    // converted first. Nothing under it gives an empty path.
    const glm::vec2 screen = Screen::FromWindow(at);
    GameObject* hit = RaycastTopmost(screen.x, screen.y);
    return hit ? hit->Path() : std::string();
}

std::optional<int> Steps(const json& c, int fallback, std::string& error) {
    // The lower limit of 1 keeps the callers' division by the step count valid. A fraction is cut
    // off afterwards: 2.9 gives 2 steps.
    const auto steps = NumberIn(c, "steps", fallback, 1, 1000, error);
    if (!steps) return std::nullopt;
    return static_cast<int>(*steps);
}
} // namespace

AutomationDriver::AutomationDriver(NullPlatform& platform) : platform_(platform) {}

GameObject* AutomationDriver::Target(const json& c, std::string& error) const {
    // "path" goes before "text": when a path is given as a string but finds nothing, that is the
    // answer, and the text is not tried. A path of another type is passed over.
    if (c.contains("path") && c["path"].is_string()) {
        GameObject* g = GameObject::FindByPath(c["path"].get<std::string>());
        if (!g) error = "no object at path " + c["path"].get<std::string>();
        return g;
    }
    if (c.contains("text") && c["text"].is_string()) {
        GameObject* g = ObjectDescriber::FindByVisibleText(c["text"].get<std::string>());
        if (!g) error = "no visible object shows the text " + c["text"].get<std::string>();
        return g;
    }
    error = "give \"path\" or \"text\"";
    return nullptr;
}

// Accepts a pair, an object with x and y, or an object naming a target, in that order. Coordinates
// win over a target, and one of x and y alone is an error even when a path is given too. On
// failure the result is empty and `error` says why.
std::optional<glm::vec2> AutomationDriver::Point(const json& where, std::string& error) const {
    if (auto p = XY(where)) return p;
    if (where.is_object()) {
        if (where.contains("x") || where.contains("y")) {
            if (where.contains("x") && where.contains("y") && IsCoordinate(where["x"]) && IsCoordinate(where["y"]))
                return glm::vec2(static_cast<float>(where["x"].get<double>()),
                                 static_cast<float>(where["y"].get<double>()));
            error = "a point is [x, y] or {\"x\":..,\"y\":..} with numbers from -1e7 to 1e7";
            return std::nullopt;
        }
        GameObject* g = Target(where, error);
        if (!g) return std::nullopt;
        auto r = ObjectDescriber::Rect(*g);
        if (!r) {
            error = "object " + g->Path() + " has no screen rectangle";
            return std::nullopt;
        }
        // A named target stands for the centre of its rectangle as it is now; if it moves in later
        // frames, the point does not follow.
        return glm::vec2(r->CenterX(), r->CenterY());
    }
    error = "a point is [x, y], {\"x\":..,\"y\":..}, {\"path\":..} or {\"text\":..}";
    return std::nullopt;
}

json AutomationDriver::Click(const json& c, double holdSeconds) {
    std::string error;
    auto at = Point(c, error);
    if (!at) return Fail(error);
    std::string targetPath;
    // Looks the target up once more, for its path only; Point has already succeeded. The path is
    // kept as a string rather than the object as a pointer, because frames run before it is
    // compared and the object may be gone by then.
    if (!c.contains("x") && (c.contains("path") || c.contains("text"))) {
        std::string ignored;
        if (GameObject* target = Target(c, ignored)) targetPath = target->Path();
    }
    // As a finger would: arrive, press, release; the raycast picks the target.
    PushPointer(InputEvent::Type::PointerMove, *at);
    platform_.StepFrames(1);
    // Taken after the move has had its frame but before the press, since the click itself may
    // close or change what lies under the pointer.
    const std::string hit = HitPath(*at);
    PushPointer(InputEvent::Type::PointerDown, *at);
    platform_.StepFrames(1);
    if (holdSeconds > 0) platform_.AdvanceSeconds(holdSeconds);
    PushPointer(InputEvent::Type::PointerUp, *at);
    platform_.StepFrames(1);
    json answer{{"ok", true}, {"x", at->x}, {"y", at->y}, {"hit", hit}};
    if (!targetPath.empty()) {
        // Something drawn over the target (a panel, a blocker) takes the click instead.
        const bool reaches = hit == targetPath || hit.rfind(targetPath + "/", 0) == 0 ||
                             targetPath.rfind(hit + "/", 0) == 0;
        // For the target "Menu/Play", a hit on "Menu/Play/Label" or on its ancestor "Menu" counts,
        // but "Menu/Play2" does not, thanks to the added slash. An empty hit is ruled out
        // separately, because the ancestor test would then look for a bare "/".
        answer["hitsTarget"] = !hit.empty() && reaches;
    }
    return answer;
}

json AutomationDriver::Pointer(const std::string& cmd, const json& c) {
    std::string error;
    auto at = Point(c, error);
    if (!at) return Fail(error);
    const auto type = cmd == "down" ? InputEvent::Type::PointerDown
                      : cmd == "up" ? InputEvent::Type::PointerUp
                                    : InputEvent::Type::PointerMove;
    PushPointer(type, *at);
    platform_.StepFrames(1);
    // Here the hit is looked up after the frame, unlike in Click, so it shows what lies under the
    // point once the event has been handled.
    return json{{"ok", true}, {"x", at->x}, {"y", at->y}, {"hit", HitPath(*at)}};
}

json AutomationDriver::Drag(const json& c) {
    std::string error;
    if (!c.contains("from") || !c.contains("to")) return Fail("drag needs \"from\" and \"to\"");
    // Both ends and the step count are settled before the first event, so a bad argument never
    // leaves the pointer pressed half way through a drag.
    auto from = Point(c["from"], error);
    if (!from) return Fail(error);
    auto to = Point(c["to"], error);
    if (!to) return Fail(error);
    const auto stepCount = Steps(c, 10, error);
    if (!stepCount) return Fail(error);
    const int steps = *stepCount;
    PushPointer(InputEvent::Type::PointerMove, *from);
    platform_.StepFrames(1);
    PushPointer(InputEvent::Type::PointerDown, *from);
    platform_.StepFrames(1);
    for (int i = 1; i <= steps; ++i) {
        // Counting from 1 leaves out the start, where the pointer already is, and ends exactly on
        // the target: 4 steps give 0.25, 0.5, 0.75 and 1.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        PushPointer(InputEvent::Type::PointerMove, *from + (*to - *from) * t);
        platform_.StepFrames(1);
    }
    PushPointer(InputEvent::Type::PointerUp, *to);
    platform_.StepFrames(1);
    // The 3 extra frames are those of the first move, the press and the release, so 10 steps take
    // 13 frames.
    return json{{"ok", true}, {"from", {from->x, from->y}}, {"to", {to->x, to->y}}, {"frames", steps + 3}};
}

json AutomationDriver::Fingers(const json& c) {
    // Fingers 1, 2, ... from "from" to "to" (lists of [x, y]) in `steps` frames.
    if (!c.contains("from") || !c["from"].is_array() || c["from"].empty())
        return Fail("touch needs \"from\": [[x, y], ...]");
    const json& fromList = c["from"];
    // Without "to" the fingers stay where they are for the given steps, which makes a long touch.
    const json& toList = c.contains("to") ? c["to"] : fromList;
    if (!toList.is_array() || toList.size() != fromList.size()) return Fail("\"to\" needs one point per finger");
    if (fromList.size() > kMaxFingers) return Fail("touch takes at most 10 fingers");
    std::vector<glm::vec2> from, to;
    for (std::size_t i = 0; i < fromList.size(); ++i) {
        // Unlike the other pointer commands, touch takes plain coordinates only; paths and texts
        // are not resolved here.
        auto a = XY(fromList[i]);
        auto b = XY(toList[i]);
        if (!a || !b) return Fail("touch points are [x, y]");
        from.push_back(*a);
        to.push_back(*b);
    }
    std::string error;
    const auto stepCount = Steps(c, 10, error);
    if (!stepCount) return Fail(error);
    const int steps = *stepCount;
    // As on a device: the first finger down also drives the primary pointer,
    // so widgets and pointer readers see a one-finger touch like a mouse press.
    PushPointer(InputEvent::Type::PointerMove, from[0]);
    PushPointer(InputEvent::Type::PointerDown, from[0]);
    // Finger ids are the list position plus 1 and must be the same in the down, move and up
    // events, or a finger could not be followed from one to the next.
    for (std::size_t f = 0; f < from.size(); ++f)
        PushFinger(InputEvent::Type::FingerDown, static_cast<std::int64_t>(f + 1), from[f]);
    platform_.StepFrames(1);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        PushPointer(InputEvent::Type::PointerMove, from[0] + (to[0] - from[0]) * t);
        for (std::size_t f = 0; f < from.size(); ++f)
            PushFinger(InputEvent::Type::FingerMove, static_cast<std::int64_t>(f + 1), from[f] + (to[f] - from[f]) * t);
        platform_.StepFrames(1);
    }
    // With "hold" no release is queued, so the pointer and the fingers are still down when the
    // answer is sent and stay so for the commands that follow.
    if (!c.value("hold", false)) {
        PushPointer(InputEvent::Type::PointerUp, to[0]);
        for (std::size_t f = 0; f < from.size(); ++f)
            PushFinger(InputEvent::Type::FingerUp, static_cast<std::int64_t>(f + 1), to[f]);
        platform_.StepFrames(1);
    }
    return json{{"ok", true}, {"fingers", from.size()}, {"steps", steps}};
}

json AutomationDriver::Key(const json& c) {
    int key = 0;
    // An integer is passed on as the keycode without a lookup, while a string must be a known key
    // name. Anything else, such as 27.5 or a missing key, is refused.
    if (c.contains("key") && c["key"].is_number_integer()) {
        key = c["key"].get<int>();
    } else if (c.contains("key") && c["key"].is_string()) {
        const std::string name = c["key"].get<std::string>();
        const KeyCode code = SdlKeys::FromName(name);
        if (code == KeyCode::Unknown) return Fail("unknown key name " + name);
        key = static_cast<int>(code);
    } else {
        return Fail("key needs \"key\": a name such as \"Escape\", \"Return\", \"Backspace\" or a keycode");
    }
    // "shift": true holds Shift around the key (Shift+Tab).
    const bool shift = c.value("shift", false);
    InputEvent e;
    // Shift goes down in a frame of its own, so it is already held when the key arrives.
    if (shift) {
        e.type = InputEvent::Type::KeyDown;
        e.key = static_cast<int>(KeyCode::LeftShift);
        Input::Push(e);
        platform_.StepFrames(1);
    }
    e.type = InputEvent::Type::KeyDown;
    e.key = key;
    Input::Push(e);
    platform_.StepFrames(1);
    // The same event is reused and still carries the key; only its type changes.
    e.type = InputEvent::Type::KeyUp;
    Input::Push(e);
    platform_.StepFrames(1);
    // Shift is let go last, after the key. The event's type is still KeyUp from above, so only the
    // key has to be set.
    if (shift) {
        e.key = static_cast<int>(KeyCode::LeftShift);
        Input::Push(e);
        platform_.StepFrames(1);
    }
    json answer{{"ok", true}, {"key", key}};
    AddFocus(answer);
    return answer;
}

void AutomationDriver::AddFocus(json& answer) {
    // Where the keyboard's focus is now, so a script can steer by it.
    if (GameObject* focused = FocusManager::focused()) answer["focused"] = focused->Path();
    // "ring" is in every answer that passes through here, whereas "focused" is left out when
    // nothing has the focus.
    answer["ring"] = FocusManager::ringVisible();
}

json AutomationDriver::WaitFor(const json& c) {
    // Runs frames until the object (by path or visible text) is there and active.
    std::string problem;
    const auto limit = NumberIn(c, "timeout", 10.0, 0, 3600, problem);
    if (!limit) return Fail(problem);
    const double timeout = *limit;
    // The timeout is measured on the platform's clock, not on the wall clock of the machine
    // running the script.
    const double start = platform_.Now();
    for (;;) {
        std::string error;
        GameObject* g = Target(c, error);
        // Checked before any frame runs, so an object that is already there costs no frames, and a
        // timeout of 0 makes this a single check.
        if (g && g->activeInHierarchy()) return json{{"ok", true}, {"object", ObjectDescriber::Describe(*g)}};
        // A command without path or text could never succeed, so it fails at once instead of
        // waiting for the timeout. It is recognised by the wording of Target's message, so the two
        // strings must stay the same.
        if (error == "give \"path\" or \"text\"") return Fail(error);
        // `error` is empty when the object was found but is inactive, so a message with nothing
        // after the colon points to that case.
        if (platform_.Now() - start >= timeout) return Fail("timed out: " + error);
        platform_.StepFrames(1);
    }
}

json AutomationDriver::Tree(const json& c) {
    // Inactive objects are listed unless the command says otherwise. value() uses the default only
    // when the member is absent; one of another type throws, and Handle turns that into a failed
    // answer.
    const bool inactive = c.value("inactive", true);
    const std::string under = c.value("path", std::string());
    GameObject* root = nullptr;
    if (!under.empty()) {
        root = GameObject::FindByPath(under);
        if (!root) return Fail("no object at path " + under);
    }
    json objects = json::array();
    ObjectDescriber::Walk([&](GameObject& o) {
        // The root is compared on its own so that it is listed along with its descendants.
        if (root && &o != root && !o.IsChildOf(*root)) return;
        if (!inactive && !o.activeInHierarchy()) return;
        objects.push_back(ObjectDescriber::Describe(o));
    });
    return json{{"ok", true}, {"scene", SceneManager::ActiveSceneName()}, {"objects", objects}};
}

json AutomationDriver::LogLines(const json& c) {
    const auto entries = Log::Captured();
    std::string error;
    const auto first = NumberIn(c, "since", 0, 0, 1e15, error);
    if (!first) return Fail(error);
    // `since` is an index into the captured lines. A script that passes the last "count" back gets
    // only what is new: with 5 entries, 3 gives the entries 3 and 4. An index past the end gives
    // no lines.
    const auto since = static_cast<std::size_t>(*first);
    json lines = json::array();
    for (std::size_t i = since; i < entries.size(); ++i)
        lines.push_back({{"level", entries[i].level == LogLevel::Error ? "error" : "info"}, {"text", entries[i].text}});
    // The entries were copied above, so this answer still holds the lines and the count from
    // before the clearing.
    if (c.value("clear", false)) Log::ClearCaptured();
    return json{{"ok", true}, {"count", entries.size()}, {"lines", lines}};
}

json AutomationDriver::Sounds() {
    RecordingAudioDevice* audio = platform_.Audio();
    if (!audio) return Fail("no recording audio device");
    json played = json::array();
    // Lists starts only, each with the volume it began at; later volume changes and stops are
    // separate records and do not appear here.
    for (const auto& r : audio->Played())
        played.push_back({{"clip", r.clip}, {"time", r.time}, {"volume", r.volume}, {"loop", r.loop},
                          {"length", r.length}});
    return json{{"ok", true}, {"played", played}};
}

json AutomationDriver::SafeAreaCommand(const json& c) {
    // Four numbers of at least 0: [left, top, right, bottom] or [x, y, width, height].
    auto four = [](const json& v, float out[4]) {
        if (!v.is_array() || v.size() != 4) return false;
        for (int i = 0; i < 4; ++i) {
            // Negated so that NaN is refused together with negative numbers.
            if (!v[i].is_number() || !(v[i].get<double>() >= 0) || v[i].get<double>() > 100000) return false;
            out[i] = v[i].get<float>();
        }
        return true;
    };
    float n[4];
    // Tells a change from a mere question: without one of these members the command reports the
    // current area and runs no frame.
    const bool change = c.contains("insets") || c.contains("rect") || c.value("whole", false);
    // When several members are given, "insets" wins over "rect", and "rect" over "whole".
    if (c.contains("insets")) {
        if (!four(c["insets"], n)) return Fail("\"insets\" is [left, top, right, bottom] in pixels");
        Screen::SetSafeAreaInsets(n[0], n[1], n[2], n[3]);
    } else if (c.contains("rect")) {
        if (!four(c["rect"], n) || n[2] <= 0 || n[3] <= 0)
            return Fail("\"rect\" is [x, y, width, height] in pixels, width and height above 0");
        Screen::SetSafeArea(RectF{n[0], n[1], n[2], n[3]});
    } else if (c.value("whole", false)) {
        Screen::SetSafeAreaInsets(0, 0, 0, 0);
    }
    // One frame, so what follows the safe area has followed it.
    if (change) platform_.StepFrames(1);
    // Read back from Screen rather than repeated from the command, so the answer gives the area
    // that is really in force.
    const RectF a = Screen::safeArea();
    const glm::vec2 corner = Screen::ToWindow({a.x, a.y});
    const RectF drawn = Screen::drawnArea();
    return json{{"ok", true},
                {"safeArea", {corner.x, corner.y, a.w, a.h}},
                {"width", Screen::windowWidth()},
                {"height", Screen::windowHeight()},
                {"drawnArea", {drawn.x, drawn.y, drawn.w, drawn.h}}};
}

json AutomationDriver::Dispatch(const std::string& cmd, const json& c) {
    if (cmd == "frames") {
        std::string error;
        // 0 is allowed and still gives a normal answer. The upper limit keeps the number well
        // inside the range of int for the conversion below.
        const auto count = NumberIn(c, "n", 1, 0, 1000000, error);
        if (!count) return Fail(error);
        const int n = static_cast<int>(*count);
        platform_.StepFrames(n);
        return json{{"ok", true}, {"frames", n}};
    }
    if (cmd == "seconds") {
        std::string error;
        const auto s = NumberIn(c, "s", 0, 0, 86400, error);
        if (!s) return Fail(error);
        // The script gives seconds, and the answer says how many frames the platform reports for
        // them.
        return json{{"ok", true}, {"frames", platform_.AdvanceSeconds(*s)}};
    }
    if (cmd == "scene") return json{{"ok", true}, {"scene", SceneManager::ActiveSceneName()}};
    if (cmd == "load") {
        if (!c.contains("scene") || !c["scene"].is_string()) return Fail("load needs \"scene\": a scene name");
        const std::string name = c["scene"].get<std::string>();
        if (!SceneManager::LoadScene(name)) return Fail("unknown scene " + name);
        // The new scene gets one frame before its name is read for the answer.
        platform_.StepFrames(1);
        return json{{"ok", true}, {"scene", SceneManager::ActiveSceneName()}};
    }
    if (cmd == "tree") return Tree(c);
    if (cmd == "object") {
        std::string error;
        GameObject* g = Target(c, error);
        if (!g) return Fail(error);
        return json{{"ok", true}, {"object", ObjectDescriber::Describe(*g)}};
    }
    if (cmd == "waitfor") return WaitFor(c);
    if (cmd == "click") return Click(c, 0);
    if (cmd == "press") {
        std::string error;
        const auto hold = NumberIn(c, "seconds", 0.5, 0, 3600, error);
        if (!hold) return Fail(error);
        return Click(c, *hold);
    }
    if (cmd == "down" || cmd == "move" || cmd == "up") return Pointer(cmd, c);
    if (cmd == "drag") return Drag(c);
    if (cmd == "touch") return Fingers(c);
    if (cmd == "type") {
        if (!c.contains("value") || !c["value"].is_string()) return Fail("type needs \"value\": the text to type");
        json answer{{"ok", true}};
        if (c.contains("path") || c.contains("text")) {
            // Focus the field first, by tapping it.
            answer = Click(c, 0);
            // When the field cannot be found the tap's error is the answer and no text is sent;
            // otherwise the tap's answer, with "hit" and maybe "hitsTarget", is returned for the
            // whole command.
            if (!answer.value("ok", false)) return answer;
        }
        InputEvent e;
        e.type = InputEvent::Type::Text;
        e.text = c["value"].get<std::string>();
        Input::Push(e);
        platform_.StepFrames(1);
        return answer;
    }
    if (cmd == "key") return Key(c);
    if (cmd == "focus") {
        json answer{{"ok", true}};
        AddFocus(answer);
        return answer;
    }
    if (cmd == "background" || cmd == "foreground") {
        PushPlain(cmd == "background" ? InputEvent::Type::Background : InputEvent::Type::Foreground);
        // The frame comes before IsPaused is read, so "paused" shows the state after the event was
        // handled.
        platform_.StepFrames(1);
        return json{{"ok", true}, {"paused", Engine::IsPaused()}};
    }
    if (cmd == "safearea") return SafeAreaCommand(c);
    if (cmd == "log") return LogLines(c);
    if (cmd == "sounds") return Sounds();
    if (cmd == "screenshot") {
        const std::string file = c.value("file", std::string());
        if (file.empty()) return Fail("screenshot needs \"file\"");
        if (!platform_.Screenshot(file)) return Fail("could not save " + file);
        return json{{"ok", true}, {"file", file}, {"width", platform_.width()}, {"height", platform_.height()}};
    }
    if (cmd == "quit") {
        // Only sets the flag: Run still writes this answer and then leaves its loop before reading
        // another line.
        quit_ = true;
        return json{{"ok", true}};
    }
    return Fail("unknown command " + cmd);
}

json AutomationDriver::Handle(const json& command) {
    json answer;
    try {
        if (!command.is_object() || !command.contains("cmd") || !command["cmd"].is_string())
            answer = Fail("a command is an object with a \"cmd\" string");
        else
            answer = Dispatch(command["cmd"].get<std::string>(), command);
    } catch (const std::exception& e) {
        // An exception from any command, such as a member of the wrong type, ends that command
        // only. Events and frames it had already sent are not undone.
        answer = Fail(std::string("command failed: ") + e.what());
    }
    // Copied back as it came, whatever its type and also on failure, so a script can match answers
    // to its commands.
    if (command.is_object() && command.contains("id")) answer["id"] = command["id"];
    // Read after the command, so frame and time include the frames it ran.
    answer["frame"] = Time::frameCount();
    answer["time"] = Time::time();
    return answer;
}

json AutomationDriver::HandleLine(std::string_view line) {
    // A blank line gives null, which Run takes as "write no answer".
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) return nullptr;
    std::string error;
    const json command = JsonText::Parse(line, kMaxDepth, error);
    // Text that does not parse never reaches Handle, so this answer has no id, as none could be
    // read; Run adds frame and time.
    return command.is_discarded() ? Fail("bad JSON: " + error) : Handle(command);
}

int AutomationDriver::Run(std::istream& in, std::ostream& out) {
    std::string line;
    // Both conditions are tested before the next read, so a quit does not wait for another line of
    // input.
    while (!quit_ && !Engine::IsQuitting()) {
        const LineRead read = ReadLine(in, line);
        if (read == LineRead::End) break;
        json answer;
        if (read == LineRead::TooLong) {
            answer = Fail("line longer than " + std::to_string(kMaxLineBytes) + " bytes, not read");
        } else {
            answer = HandleLine(line);
            if (answer.is_null()) continue;
        }
        // Answers from Handle have these already; those for overlong or unparsable lines get them
        // here.
        if (!answer.contains("frame")) {
            answer["frame"] = Time::frameCount();
            answer["time"] = Time::time();
        }
        // An indent of -1 writes everything on one line and newlines inside strings are escaped,
        // so one line is one answer. Invalid UTF-8 in a name or text is replaced; by default dump
        // would throw, and nothing here would catch it.
        out << answer.dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
        // Flushed each time, because a script that waits for the answer before sending its next
        // command would otherwise hang on a buffered one.
        out.flush();
    }
    return 0;
}

} // namespace engine
