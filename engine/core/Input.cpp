/*
 * Turns the events that backends queue into a per-frame picture of pointer, touches, keys and
 * text, which the game then polls. BeginFrame clears what lasts a single frame, takes the whole
 * queue and hands the events to Apply in order until one has to wait. That event and those behind
 * it return to the front of the queue, so their order holds across frames. The mutex guards only
 * the queue, not the frame state, so BeginFrame and the queries belong on one thread while Push
 * may come from another.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"

namespace engine {
namespace {
constexpr int kButtons = 3;

struct InputState {
    std::mutex queueMutex;
    std::deque<InputEvent> queue;

    // down and up last one frame; held carries over from an applied press until its release is
    // applied.
    bool down[kButtons]{}, held[kButtons]{}, up[kButtons]{};
    // Presses that began in a letterbox bar: the game never sees them, nor their release.
    bool inBar[kButtons]{};
    glm::vec2 position{0.0f}, delta{0.0f};
    float scroll = 0.0f;
    std::vector<Touch> touches;
    std::string text;
    std::set<int> keysDown, keysHeld, keysUp;
};
InputState& S() {
    static InputState state;
    return state;
}

// The result points into the touches vector, so it is good only until a touch is added or removed.
Touch* FindTouch(std::int64_t id) {
    for (auto& t : S().touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

// A point of a letterbox bar: a press there hits nothing at all.
bool InBar(glm::vec2 screen) {
    if (!Screen::letterboxed()) return false;
    // In screen pixels the drawn area starts at 0,0, so a bar above it has negative y. In a
    // 600x800 window the area starts at window y 175: a press at window y 100 becomes -75 and lies
    // in the bar.
    const RectF whole{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    return !whole.Contains(screen.x, screen.y);
}

// Applies one event; false when it must wait for the next frame (it would
// undo a press or release that happened in this frame).
bool Apply(const InputEvent& e) {
    auto& s = S();
    // Keeps the array index in range: button 7 counts as 2, and -1 as 0.
    const int b = std::clamp(e.key, 0, kButtons - 1);
    // Events come in window pixels; the game reads screen pixels.
    const glm::vec2 at = Screen::FromWindow({e.x, e.y});
    switch (e.type) {
        case InputEvent::Type::PointerDown:
            // Either flag means this button already changed in this frame; a second change would
            // hide the first from the game.
            if (s.down[b] || s.up[b]) return false;
            s.position = at;
            if (InBar(at)) {
                // down and held stay false, and the flag lets the matching release be swallowed
                // wherever it happens.
                s.inBar[b] = true;
                return true;
            }
            s.held[b] = true;
            s.down[b] = true;
            return true;
        case InputEvent::Type::PointerUp:
            if (s.down[b] || s.up[b]) return false;
            // Needs the old position, so it comes before the assignment. Events of one frame add
            // up: x going 10, 14, 20 gives a delta of 10.
            s.delta += at - s.position;
            s.position = at;
            if (s.inBar[b]) {
                s.inBar[b] = false;
                return true;
            }
            s.held[b] = false;
            s.up[b] = true;
            return true;
        case InputEvent::Type::PointerMove:
            s.delta += at - s.position;
            s.position = at;
            return true;
        case InputEvent::Type::FingerDown: {
            if (InBar(at)) return true;  // its moves and release find no touch
            if (Touch* t = FindTouch(e.fingerId)) {
                if (t->phase == TouchPhase::Began || t->phase == TouchPhase::Ended) return false;
                t->phase = TouchPhase::Began;  // a lost release: start over
                t->position = at;
                t->deltaPosition = {};
                return true;
            }
            s.touches.push_back(Touch{e.fingerId, at, {}, TouchPhase::Began});
            return true;
        }
        case InputEvent::Type::FingerMove: {
            Touch* t = FindTouch(e.fingerId);
            if (!t) return true;
            // An ended touch keeps its last position for the whole frame; BeginFrame removes it
            // before this event is tried again.
            if (t->phase == TouchPhase::Ended) return false;
            t->deltaPosition += at - t->position;
            t->position = at;
            // A new touch that moves at once still reads as Began this frame, with the movement in
            // its delta.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            return true;
        }
        case InputEvent::Type::FingerUp: {
            Touch* t = FindTouch(e.fingerId);
            if (!t) return true;
            // A tap shorter than a frame is spread over two: Began now, Ended after the next
            // BeginFrame has made it Stationary.
            if (t->phase == TouchPhase::Began || t->phase == TouchPhase::Ended) return false;
            t->deltaPosition += at - t->position;
            t->position = at;
            t->phase = TouchPhase::Ended;
            return true;
        }
        case InputEvent::Type::Text: s.text += e.text; return true;
        case InputEvent::Type::KeyDown:
            // A repeated KeyDown for a held key passes in a later frame and counts as a new press
            // there.
            if (s.keysDown.count(e.key) || s.keysUp.count(e.key)) return false;
            s.keysDown.insert(e.key);
            s.keysHeld.insert(e.key);
            return true;
        case InputEvent::Type::KeyUp:
            if (s.keysDown.count(e.key) || s.keysUp.count(e.key)) return false;
            s.keysHeld.erase(e.key);
            s.keysUp.insert(e.key);
            return true;
        case InputEvent::Type::Quit: Engine::Quit(); return true;
        // Applied in queue order, so pointer events behind it are converted with the new size.
        case InputEvent::Type::Resize: Screen::SetSize(e.width, e.height); return true;
        case InputEvent::Type::Background: Engine::SetPaused(true); return true;
        case InputEvent::Type::Foreground: Engine::SetPaused(false); return true;
        case InputEvent::Type::Scroll: s.scroll += e.y; return true;
    }
    return true;
}
} // namespace

void Input::Push(const InputEvent& event) {
    auto& s = S();
    std::lock_guard lock(s.queueMutex);
    s.queue.push_back(event);
}

bool Input::HasPending() {
    auto& s = S();
    std::lock_guard lock(s.queueMutex);
    return !s.queue.empty();
}

void Input::BeginFrame() {
    auto& s = S();
    std::fill(std::begin(s.down), std::end(s.down), false);
    std::fill(std::begin(s.up), std::end(s.up), false);
    s.delta = {};
    s.scroll = 0.0f;
    s.text.clear();
    s.keysDown.clear();
    s.keysUp.clear();
    // Must come before the loop below, which would turn ended touches into Stationary ones that
    // never leave.
    std::erase_if(s.touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }

    std::deque<InputEvent> events;
    {
        std::lock_guard lock(s.queueMutex);
        // The swap keeps the lock short. Apply then runs without it, so a Push in the meantime
        // neither waits for the whole batch nor deadlocks.
        events.swap(s.queue);
    }
    while (!events.empty()) {
        // One waiting event stops all behind it. With down, up, move queued for one button, this
        // frame applies down, and the next applies up and move.
        if (!Apply(events.front())) break;
        events.pop_front();
    }
    if (!events.empty()) {
        std::lock_guard lock(s.queueMutex);
        // Events pushed meanwhile stay behind the ones that wait.
        for (auto it = events.rbegin(); it != events.rend(); ++it) s.queue.push_front(std::move(*it));
    }
}

// Unlike BeginFrame, this also forgets held buttons and keys, live touches and events not yet
// applied.
void Input::Reset() {
    auto& s = S();
    std::lock_guard lock(s.queueMutex);
    s.queue.clear();
    std::fill(std::begin(s.down), std::end(s.down), false);
    std::fill(std::begin(s.held), std::end(s.held), false);
    std::fill(std::begin(s.up), std::end(s.up), false);
    std::fill(std::begin(s.inBar), std::end(s.inBar), false);
    s.position = s.delta = {};
    s.scroll = 0.0f;
    s.touches.clear();
    s.text.clear();
    s.keysDown.clear();
    s.keysHeld.clear();
    s.keysUp.clear();
}

namespace {
// The queries answer false for an unknown button instead of clamping it as Apply does.
bool ValidButton(int button) { return button >= 0 && button < kButtons; }
} // namespace

bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && S().down[button]; }
bool Input::GetMouseButton(int button) { return ValidButton(button) && S().held[button]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && S().up[button]; }
float Input::mouseScrollDelta() { return S().scroll; }
glm::vec2 Input::mousePosition() { return S().position; }
glm::vec2 Input::mouseDelta() { return S().delta; }
int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    // A bad index gives a default Touch, whose phase is Began, so callers should check touchCount
    // first.
    if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
    return t[static_cast<std::size_t>(index)];
}
// Refers to the live list, which the next BeginFrame changes; copy it to keep a frame's touches.
const std::vector<Touch>& Input::touches() { return S().touches; }
const std::string& Input::inputString() { return S().text; }
bool Input::GetKeyDown(KeyCode key) { return S().keysDown.count(static_cast<int>(key)) > 0; }
bool Input::AnyHeld() {
    const auto& s = S();
    return !s.keysHeld.empty() || !s.touches.empty() || std::any_of(std::begin(s.held), std::end(s.held), [](bool b) { return b; });
}
bool Input::GetKey(KeyCode key) { return S().keysHeld.count(static_cast<int>(key)) > 0; }
bool Input::GetKeyUp(KeyCode key) { return S().keysUp.count(static_cast<int>(key)) > 0; }
// Only the press is taken away: GetKey still reports the key as held.
void Input::UseKey(KeyCode key) { S().keysDown.erase(static_cast<int>(key)); }
bool Input::ShiftHeld() { return GetKey(KeyCode::LeftShift) || GetKey(KeyCode::RightShift); }
bool Input::BackPressed() { return GetKeyDown(KeyCode::Escape) || GetKeyDown(KeyCode::Back); }

} // namespace engine
