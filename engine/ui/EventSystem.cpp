/*
 * Keeps a record for each pointer between frames and turns changes in its position and buttons
 * into handler calls. A frame steps the touches, lets the keyboard focus act, and steps the mouse
 * only when there are no touches. Each step raycasts, updates hover, then handles press or
 * movement, and release last. Targets found at the press are kept until the release, so a drag
 * goes on reaching its object after the pointer leaves it. Handlers may change the scene, so
 * targets are held as references and looked up again before a call.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusManager.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

float EventSystem::dragThreshold = 10.0f;

namespace {

struct Pointer {
    PointerEventData data;
    std::vector<Ref<GameObject>> hovered; // objects that got an enter, outermost first
    Ref<GameObject> press, click, drag;
    bool down = false;
};

struct State {
    // Keyed by finger id, with -1 for the mouse.
    std::map<std::int64_t, Pointer> pointers;
    Ref<GameObject> selected;
    // The largest value means no frame has been processed yet, so frame 0 is not mistaken for a
    // repeat.
    std::uint64_t lastFrame = ~std::uint64_t{0};
};
State& S() {
    static State s;
    return s;
}

template <class I>
I* HandlerOn(GameObject& object) {
    for (const auto& c : object.components())
        if (auto* h = dynamic_cast<I*>(c.get()); h && c->isActiveAndEnabled() && !c->IsDestroyRequested()) return h;
    return nullptr;
}

// The first object from `from` upwards with a handler of kind I.
template <class I>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent())
        if (HandlerOn<I>(*o)) return o;
    return nullptr;
}

// Calls every handler of kind I on the object (the object may be gone).
template <class I, class F>
void Execute(const Ref<GameObject>& target, F&& call) {
    GameObject* o = target.get();
    if (!o || !o->activeInHierarchy()) return;
    // The handlers are gathered first because a call may add or remove components, which would
    // upset a loop over the live list. Each is checked again before its turn, since an earlier one
    // may have disabled or destroyed it.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : o->components())
        if (dynamic_cast<I*>(c.get())) handlers.emplace_back(c.get());
    for (auto& h : handlers) {
        Component* c = h.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        call(*dynamic_cast<I*>(c));
    }
}

// Hover covers the hit object and all its parents. Moving from one button to another in the same
// panel sends an exit to the first and an enter to the second, while the panel hears nothing. When
// the pointer is not present the chain is empty, so everything hovered gets an exit.
void UpdateHover(Pointer& p, GameObject* hit, bool present) {
    std::vector<GameObject*> chain; // outermost first
    if (present)
        for (GameObject* o = hit; o; o = o->parent()) chain.insert(chain.begin(), o);
    auto inChain = [&](GameObject* o) { return std::find(chain.begin(), chain.end(), o) != chain.end(); };
    // Exits, innermost first, for objects no longer under the pointer.
    for (auto it = p.hovered.rbegin(); it != p.hovered.rend(); ++it)
        if (GameObject* o = it->get(); o && !inChain(o))
            Execute<IPointerExitHandler>(*it, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
    std::vector<Ref<GameObject>> next;
    for (GameObject* o : chain) {
        const bool had = std::any_of(p.hovered.begin(), p.hovered.end(), [&](const Ref<GameObject>& r) { return r.get() == o; });
        next.emplace_back(o);
        if (!had) Execute<IPointerEnterHandler>(next.back(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
    }
    p.hovered = std::move(next);
}

void Press(Pointer& p, GameObject* hit) {
    p.down = true;
    p.data.pressPosition = p.data.position;
    p.data.eligibleForClick = true;
    p.data.dragging = false;
    // A press with no selectable object under it passes null here and so clears the selection.
    EventSystem::SetSelected(FindHandler<ISelectHandler>(hit));
    FocusManager::PointerPressed(hit);
    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    p.click = FindHandler<IPointerClickHandler>(hit);
    // An object that handles clicks but not presses still becomes the pressed object, so it is
    // there for the pointerPress field and the later comparison with the drag target.
    p.press = down ? down : p.click.get();
    p.drag = FindHandler<IDragHandler>(hit);
    p.data.pointerPress = p.press.get();
    if (down) Execute<IPointerDownHandler>(p.press, [&](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
}

void Move(Pointer& p) {
    if (!p.down || !p.drag) return;
    if (!p.data.dragging) {
        const glm::vec2 d = p.data.position - p.data.pressPosition;
        // Squared lengths are compared, which saves a square root. With a threshold of 10, a move
        // of (6, 8) gives 100 and starts the drag.
        if (d.x * d.x + d.y * d.y < EventSystem::dragThreshold * EventSystem::dragThreshold) return;
        p.data.dragging = true;
        Execute<IBeginDragHandler>(p.drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p.data); });
        // A drag taken by another object (a scroll view around a button) cancels the press.
        if (p.drag.get() != p.press.get()) {
            Execute<IPointerUpHandler>(p.press, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
            p.data.eligibleForClick = false;
            // Cleared so that Release does not send a second pointer up to the same object.
            p.press = nullptr;
            p.data.pointerPress = nullptr;
        }
    }
    if (p.data.delta != glm::vec2{0, 0} || p.data.dragging)
        Execute<IDragHandler>(p.drag, [&](IDragHandler& h) { h.OnDrag(p.data); });
}

void Release(Pointer& p, GameObject* hit) {
    if (!p.down) return;
    p.down = false;
    Execute<IPointerUpHandler>(p.press, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
    GameObject* clickNow = FindHandler<IPointerClickHandler>(hit);
    // A click needs the release to land on the same click handler as the press. A drag handled by
    // the pressed object itself does not cancel it.
    if (p.data.eligibleForClick && p.click && p.click.get() == clickNow)
        Execute<IPointerClickHandler>(p.click, [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
    if (p.data.dragging) Execute<IEndDragHandler>(p.drag, [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
    p.data.dragging = false;
    p.data.eligibleForClick = false;
    p.press = p.click = p.drag = nullptr;
    p.data.pointerPress = nullptr;
}

void Step(Pointer& p, glm::vec2 position, glm::vec2 delta, bool pressed, bool released, bool present) {
    p.data.position = position;
    p.data.delta = delta;
    // A lifted finger is no longer present but still needs its hit, or Release could not tell
    // whether the click landed.
    GameObject* hit = present || released ? EventSystem::RaycastAll(position) : nullptr;
    p.data.hit = hit;
    UpdateHover(p, hit, present);
    if (pressed)
        Press(p, hit);
    else if (delta != glm::vec2{0, 0})
        Move(p);
    // Not an else branch: a press and release within one frame must run both.
    if (released) Release(p, hit);
}

} // namespace

GameObject* EventSystem::RaycastAll(glm::vec2 screen) {
    // The canvases come topmost first, so the first hit wins.
    for (Canvas* c : Canvas::ActiveCanvases())
        if (GameObject* hit = c->Raycast(screen)) return hit;
    return nullptr;
}

void EventSystem::ProcessFrame() {
    auto& s = S();
    const std::uint64_t frame = Time::frameCount();
    if (frame == s.lastFrame) return;
    // The clock went back (the engine was reset): pointers and focus of the old run are gone.
    if (s.lastFrame != ~std::uint64_t{0} && frame < s.lastFrame) {
        s.pointers.clear();
        s.selected = nullptr;
        FocusManager::Reset();
    }
    s.lastFrame = frame;

    const auto& touches = Input::touches();
    // Fingers are pointers of their own; while any finger is down the mouse
    // (which a backend may move along with the first finger) is left alone.
    for (const Touch& t : touches) {
        Pointer& p = s.pointers[t.fingerId];
        p.data.pointerId = t.fingerId;
        const bool began = t.phase == TouchPhase::Began;
        const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        Step(p, t.position, t.deltaPosition, began, ended, !ended);
    }
    // Runs after the steps above, so an ended finger has had its release before its record goes.
    // The mouse record stays, as its hover carries over between frames.
    std::erase_if(s.pointers, [&](const auto& kv) {
        if (kv.first == -1) return false;
        return std::none_of(touches.begin(), touches.end(), [&](const Touch& t) {
            return t.fingerId == kv.first && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        });
    });
    // The keyboard's focus after the pointers, so a press this frame has moved it first.
    FocusManager::ProcessFrame();
    if (!touches.empty()) return;

    Pointer& mouse = s.pointers[-1];
    mouse.data.pointerId = -1;
    Step(mouse, Input::mousePosition(), Input::mouseDelta(), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), true);
}

GameObject* EventSystem::selected() { return S().selected.get(); }

void EventSystem::SetSelected(GameObject* object) {
    auto& s = S();
    if (s.selected.get() == object) return;
    Ref<GameObject> previous = s.selected;
    // Changed before the callbacks, so a handler that asks for the selection sees the new object,
    // and one that selects it again returns at once.
    s.selected = object;
    Execute<ISelectHandler>(previous, [](ISelectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(s.selected, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Reset() {
    auto& s = S();
    s.pointers.clear();
    s.selected = nullptr;
    // Lets the next ProcessFrame run even if the frame number has not changed.
    s.lastFrame = ~std::uint64_t{0};
    FocusManager::Reset();
}

} // namespace engine
