#include "engine/ui/FocusManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Focusable.h"
#include "engine/ui/UIQuery.h"

namespace engine {

FocusManager::RingStyle FocusManager::style;

namespace {

struct State {
    Ref<GameObject> focused;
    bool ringVisible = false;
    std::uint64_t lastCheck = 0;
    std::uint64_t unreachableSince = 0; // 0: reachable (or nothing focused)
    std::uint64_t settleUntil = 0;      // after a pick of our own: screens still sliding in
    std::uint64_t graceFrames = 15;     // how long a focused widget may be out of reach before the focus moves on
};
State& S() {
    static State s;
    return s;
}

template <class I>
I* EnabledOn(const GameObject& object) {
    for (const auto& c : object.components())
        if (auto* i = dynamic_cast<I*>(c.get()); i && c->isActiveAndEnabled() && !c->IsDestroyRequested()) return i;
    return nullptr;
}

bool IsWithin(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// Shown, not faded out, and the topmost thing a pointer would hit at its centre.
bool Reachable(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    const auto* focusable = EnabledOn<IFocusable>(object);
    if (!focusable || !focusable->CanFocus()) return false;
    const CanvasGroup::Effect group = CanvasGroup::For(object);
    if (group.alpha <= 0.01f || !group.blocksRaycasts) return false;
    const auto rect = ScreenRect(object);
    if (!rect || rect->w < 1 || rect->h < 1) return false;
    const float cx = rect->x + rect->w / 2, cy = rect->y + rect->h / 2;
    if (cx < 0 || cy < 0 || cx > static_cast<float>(Screen::width()) || cy > static_cast<float>(Screen::height()))
        return false;
    const GameObject* hit = EventSystem::RaycastAll({cx, cy});
    return hit && IsWithin(hit, &object);
}

void Collect(const GameObject& object, std::vector<GameObject*>& out) {
    if (!object.activeSelf()) return;
    if (EnabledOn<IFocusable>(object) && Reachable(object)) out.push_back(const_cast<GameObject*>(&object));
    for (const auto& child : object.children()) Collect(*child, out);
}

template <class F>
void ForEachShortcut(const GameObject& object, F&& call) {
    if (!object.activeSelf()) return;
    for (const auto& c : object.components())
        if (auto* s = dynamic_cast<IKeyShortcut*>(c.get()); s && c->isActiveAndEnabled() && !c->IsDestroyRequested())
            call(*s);
    for (const auto& child : object.children()) ForEachShortcut(*child, call);
}

bool OfferShortcut(KeyCode key) {
    std::vector<IKeyShortcut*> shortcuts;
    for (Canvas* canvas : Canvas::ActiveCanvases())
        ForEachShortcut(canvas->gameObject(), [&](IKeyShortcut& s) { shortcuts.push_back(&s); });
    for (IKeyShortcut* s : shortcuts)
        if (s->OnShortcutKey(key)) return true;
    return false;
}

// The nearest candidate in the arrow's direction: distance along it, with
// sideways distance weighing double, so a row or a column is followed first.
GameObject* Nearest(const std::vector<GameObject*>& candidates, const GameObject& from, float dx, float dy) {
    const auto origin = ScreenRect(from);
    if (!origin) return nullptr;
    const float ox = origin->x + origin->w / 2, oy = origin->y + origin->h / 2;
    GameObject* best = nullptr;
    float bestScore = 0;
    for (GameObject* c : candidates) {
        if (c == &from || IsWithin(c, &from) || IsWithin(&from, c)) continue;
        const auto r = ScreenRect(*c);
        if (!r) continue;
        const float vx = r->x + r->w / 2 - ox, vy = r->y + r->h / 2 - oy;
        const float along = vx * dx + vy * dy;
        const float across = std::abs(vx * dy - vy * dx);
        if (along <= 1.0f) continue;
        const float score = along + 2.0f * across;
        if (!best || score < bestScore) {
            best = c;
            bestScore = score;
        }
    }
    return best;
}

IFocusable* FocusableOf(GameObject* object) { return object ? EnabledOn<IFocusable>(*object) : nullptr; }

// Where an arrow goes from a widget of an arrow group: the nearest of the
// group that way, else round to the group's far end the other way.
GameObject* InGroup(const std::vector<GameObject*>& candidates, GameObject& from, std::string_view group, float dx,
                    float dy) {
    std::vector<GameObject*> members;
    for (GameObject* c : candidates)
        if (IFocusable* f = FocusableOf(c); f && f->ArrowGroup() == group) members.push_back(c);
    if (GameObject* next = Nearest(members, from, dx, dy)) return next;
    const auto origin = ScreenRect(from);
    if (!origin) return nullptr;
    GameObject* far = nullptr;
    float farthest = 1.0f; // only round along the arrow's line: nothing that way at all, it stays
    for (GameObject* c : members) {
        const auto r = ScreenRect(*c);
        if (c == &from || !r) continue;
        const float back = -((r->x + r->w / 2 - origin->x - origin->w / 2) * dx + (r->y + r->h / 2 - origin->y - origin->h / 2) * dy);
        if (back > farthest) {
            far = c;
            farthest = back;
        }
    }
    return far;
}

} // namespace

GameObject* FocusManager::focused() { return S().focused.get(); }
bool FocusManager::ringVisible() { return S().ringVisible && S().focused; }
bool FocusManager::keyboardMode() { return S().ringVisible; }

void FocusManager::Offer(GameObject* object) {
    if (!object || !keyboardMode()) return;
    SetFocused(object, true);
    S().settleUntil = 0; // the screen chose; keep it
    // An offered widget is often still fading or sliding in: it gets longer to come within reach.
    S().graceFrames = 60;
}

void FocusManager::SetFocused(GameObject* object, bool showRing) {
    auto& s = S();
    const bool ringBefore = ringVisible();
    if (s.focused.get() != object) {
        s.unreachableSince = 0;
        s.graceFrames = 15;
        Ref<GameObject> previous = s.focused;
        s.focused = object;
        if (IFocusable* old = FocusableOf(previous.get())) old->OnFocusChanged(false);
        // Typing goes to a focused input field; leaving one ends its editing.
        if (previous && EventSystem::selected() == previous.get()) EventSystem::SetSelected(nullptr);
        if (IFocusable* now = FocusableOf(object)) now->OnFocusChanged(true);
    }
    s.ringVisible = showRing;
    if (ringBefore != ringVisible() || showRing) Engine::RequestRedraw();
}

std::vector<GameObject*> FocusManager::Candidates() {
    std::vector<GameObject*> out;
    // Drawing order: the lowest canvas first, each tree in the order it was built.
    auto canvases = Canvas::ActiveCanvases();
    std::reverse(canvases.begin(), canvases.end());
    for (Canvas* canvas : canvases) Collect(canvas->gameObject(), out);
    return out;
}

void FocusManager::PointerPressed(GameObject* hit) {
    GameObject* target = nullptr;
    for (GameObject* o = hit; o && !target; o = o->parent())
        if (EnabledOn<IFocusable>(*o)) target = o;
    if (target || ringVisible()) SetFocused(target, false);
}

void FocusManager::ProcessFrame() {
    auto& s = S();
    const KeyCode navigation[] = {KeyCode::Tab, KeyCode::Left, KeyCode::Right, KeyCode::Up, KeyCode::Down,
                                  KeyCode::Return, KeyCode::KeypadEnter, KeyCode::Space};
    KeyCode pressed = KeyCode::Unknown;
    for (KeyCode k : navigation)
        if (Input::GetKeyDown(k)) {
            pressed = k;
            break;
        }

    // The focused widget may have gone (a panel closed, a pop-up covers it):
    // while the ring shows, it moves on to what can be reached now.
    if (s.ringVisible) {
        GameObject* current = s.focused.get();
        // A widget that is still there but not reachable for a moment (sliding in, a fade) keeps the focus a while.
        bool lost = !current;
        if (current && !Reachable(*current)) {
            const auto* f = EnabledOn<IFocusable>(*current);
            if (!current->activeInHierarchy() || !f || !f->CanFocus()) lost = true;
            else if (s.unreachableSince == 0) s.unreachableSince = Time::frameCount();
            else lost = Time::frameCount() > s.unreachableSince + s.graceFrames;
        } else {
            s.unreachableSince = 0;
            if (current) s.graceFrames = 15;
        }
        if (lost && Time::frameCount() >= s.lastCheck + 5) {
            s.lastCheck = Time::frameCount();
            const auto candidates = Candidates();
            SetFocused(candidates.empty() ? nullptr : candidates.front(), true);
            s.ringVisible = true; // keyboard mode stays on while nothing can be focused
            s.settleUntil = Time::frameCount() + 45;
        } else if (!lost && pressed == KeyCode::Unknown && Time::frameCount() < s.settleUntil &&
                   Time::frameCount() >= s.lastCheck + 5) {
            // A new screen slides in a part at a time: the focus we chose goes to its first widget once that shows.
            s.lastCheck = Time::frameCount();
            const auto candidates = Candidates();
            if (!candidates.empty() && candidates.front() != current) SetFocused(candidates.front(), true);
        }
    }
    if (pressed == KeyCode::Unknown) return;
    s.settleUntil = 0;

    // A focused widget first (a slider's arrows), then the screen's shortcuts (the wheel's Space).
    GameObject* current = s.focused.get();
    const bool currentOk = current && Reachable(*current);
    if (currentOk)
        if (IFocusable* f = FocusableOf(current); f && f->OnFocusKey(pressed)) return;
    // A field being edited that the ring is not on (tapped, or selected by its screen) keeps its editing keys too.
    if (GameObject* editing = EventSystem::selected(); editing && editing != current && editing->activeInHierarchy())
        if (IFocusable* f = FocusableOf(editing); f && f->OnFocusKey(pressed)) return;
    if (OfferShortcut(pressed)) {
        Input::UseKey(pressed);
        return;
    }

    const auto candidates = Candidates();
    if (candidates.empty()) return;
    Input::UseKey(pressed);
    // The first key after a pointer shows where the focus is before it moves it.
    if (!s.ringVisible || !currentOk) {
        GameObject* start = currentOk ? current
                            : pressed == KeyCode::Tab && Input::ShiftHeld() ? candidates.back()
                                                                           : candidates.front();
        SetFocused(start, true);
        return;
    }
    switch (pressed) {
        case KeyCode::Tab: {
            auto it = std::find(candidates.begin(), candidates.end(), current);
            const auto n = static_cast<std::ptrdiff_t>(candidates.size());
            const std::ptrdiff_t at = it == candidates.end() ? 0 : it - candidates.begin();
            const std::ptrdiff_t next = ((at + (Input::ShiftHeld() ? -1 : 1)) % n + n) % n;
            SetFocused(candidates[static_cast<std::size_t>(next)], true);
            break;
        }
        case KeyCode::Left:
        case KeyCode::Right:
        case KeyCode::Up:
        case KeyCode::Down: {
            const float dx = pressed == KeyCode::Left ? -1.0f : pressed == KeyCode::Right ? 1.0f : 0.0f;
            const float dy = pressed == KeyCode::Up ? -1.0f : pressed == KeyCode::Down ? 1.0f : 0.0f;
            IFocusable* f = FocusableOf(current);
            const std::string_view group = f ? f->ArrowGroup() : std::string_view();
            GameObject* next = group.empty() ? Nearest(candidates, *current, dx, dy) : InGroup(candidates, *current, group, dx, dy);
            if (next) SetFocused(next, true);
            break;
        }
        default:
            if (IFocusable* f = FocusableOf(current)) f->OnSubmit();
            break;
    }
}

namespace {
// A rounded rectangle's outline as a band of triangles between two contours.
void Band(std::vector<Vertex>& out, const RectF& r, float radius, float width, Color color) {
    constexpr int kCornerSteps = 6;
    auto contour = [&](float inset) {
        std::vector<std::pair<float, float>> pts;
        const float rad = std::max(0.0f, radius - inset);
        const float l = r.x + inset, t = r.y + inset, rr = r.x + r.w - inset, b = r.y + r.h - inset;
        const float cx[4] = {rr - rad, l + rad, l + rad, rr - rad};
        const float cy[4] = {t + rad, t + rad, b - rad, b - rad};
        for (int corner = 0; corner < 4; ++corner)
            for (int k = 0; k <= kCornerSteps; ++k) {
                const float a = (static_cast<float>(corner) * 90.0f + 90.0f * static_cast<float>(k) / kCornerSteps) *
                                std::numbers::pi_v<float> / 180.0f;
                // Screen y grows downwards: the corners go top-right, top-left, bottom-left, bottom-right.
                pts.emplace_back(cx[corner] + rad * std::cos(a), cy[corner] - rad * std::sin(a));
            }
        return pts;
    };
    const auto outer = contour(0), inner = contour(width);
    const std::size_t n = outer.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const Vertex o0{outer[i].first, outer[i].second, color}, o1{outer[j].first, outer[j].second, color};
        const Vertex i0{inner[i].first, inner[i].second, color}, i1{inner[j].first, inner[j].second, color};
        out.insert(out.end(), {o0, o1, i0, i0, o1, i1});
    }
}
} // namespace

void FocusManager::DrawRing(Renderer& renderer, const Canvas& canvas) {
    if (!ringVisible()) return;
    GameObject* object = focused();
    if (!object || !object->activeInHierarchy()) return;
    const auto rect = ScreenRect(*object);
    if (!rect) return;
    const float k = canvas.scaleFactor();
    const float gap = style.gap * k, ring = style.thickness * k, line = style.outlineWidth * k;
    const float grow = gap + ring + line;
    const RectF outer{rect->x - grow, rect->y - grow, rect->w + 2 * grow, rect->h + 2 * grow};
    const float radius = std::min(style.radius * k + grow, std::min(outer.w, outer.h) / 2);
    std::vector<Vertex> vertices;
    Band(vertices, outer, radius, ring + 2 * line, style.outline);
    const RectF bright{outer.x + line, outer.y + line, outer.w - 2 * line, outer.h - 2 * line};
    Band(vertices, bright, std::max(0.0f, radius - line), ring, style.ring);
    renderer.DrawGeometry(nullptr, vertices);
}

void FocusManager::Reset() {
    auto& s = S();
    s.focused = nullptr;
    s.ringVisible = false;
    s.lastCheck = 0;
}

} // namespace engine
