/*
 * Lays out, draws and hit-tests a tree of interface objects. Draw and Raycast share one traversal,
 * Walk, which hands placement, group effect and clip down by value, so both see the objects in the
 * same order and at the same places. Update passes input handling to EventSystem, and LateUpdate
 * settles the layout of root canvases. OnEnable and OnDisable keep a shared list of canvases, from
 * which ActiveCanvases derives the order from topmost to lowest.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTransform.h"

namespace engine {

namespace {

// Canvases in the order they were enabled: among equal sorting orders the
// later one draws last, so it is on top.
std::vector<Canvas*>& Enabled() {
    // The list holds plain pointers and owns nothing, so a canvas has to leave it in OnDisable
    // before it is destroyed.
    static std::vector<Canvas*> list;
    return list;
}

// What an object inherits on the way down. Each call of Walk has its own copy, so a change reaches
// the object's descendants but not its siblings. The size is in the object's own units, while the
// clip is in screen space and empty until a mask is met.
struct NodeState {
    UiTransform toScreen;
    glm::vec2 size{0, 0};
    CanvasGroup::Effect group;
    std::optional<RectF> clip;
};

template <class T>
bool HasEnabled(const GameObject& o) {
    // A component whose destruction was requested can still be in the list, so it is ruled out
    // explicitly.
    for (const auto& c : o.components())
        if (auto* t = dynamic_cast<const T*>(c.get()); t && c->enabled() && !c->IsDestroyRequested()) return true;
    return false;
}

// Walks the tree in drawing order. `visit(graphic, rect, state)` is called for
// each enabled graphic; `enterClip`/`leaveClip` around masked subtrees.
// `prune(rect, state)` may skip a subtree.
template <class Visit, class Prune, class EnterClip, class LeaveClip>
void Walk(const GameObject& object, NodeState state, bool isRoot, Visit& visit, Prune& prune, EnterClip& enterClip,
          LeaveClip& leaveClip) {
    if (!object.activeSelf()) return;
    // The caller has already resolved the root's placement; descending into it here would apply it
    // twice.
    if (!isRoot)
        if (const auto* rt = object.GetComponent<RectTransform>()) rt->Descend(state.toScreen, state.size);
    // Comes before prune so that the object's own groups count in that decision.
    CanvasGroup::Apply(object, state.group);
    const RectF rect = state.toScreen.Apply(RectF{0, 0, state.size.x, state.size.y});
    if (prune(rect, state)) return;
    for (const auto& c : object.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g && g->enabled() && !g->IsDestroyRequested()) visit(*g, rect, state);
    }
    const bool masked = HasEnabled<RectMask>(object);
    if (masked) {
        // Set after the object's own graphics were visited, so a mask clips its descendants but
        // not itself. Nested masks narrow the area: spans 0 to 100 and 50 to 200 leave 50 to 100.
        state.clip = state.clip ? state.clip->Intersect(rect) : rect;
        enterClip(*state.clip);
    }
    for (const auto& child : object.children()) Walk(*child, state, false, visit, prune, enterClip, leaveClip);
    if (masked) leaveClip();
}

void LayoutTree(GameObject& object, bool& changed) {
    if (!object.activeSelf()) return;
    for (const auto& child : object.children()) LayoutTree(*child, changed);
    // ApplyLayout stands to the left of || so that it runs for every group, even once changed is
    // true.
    for (const auto& c : object.components())
        if (auto* g = dynamic_cast<LayoutGroup*>(c.get()); g && g->enabled() && !g->IsDestroyRequested())
            changed = g->ApplyLayout() || changed;
}

} // namespace

float Canvas::scaleFactor() const {
    // The smaller ratio makes the whole reference fit: a 1920 × 1440 screen gives min(1, 1.33) =
    // 1, and size() becomes 1920 × 1440. A zero screen or reference size falls through to the
    // blended formula.
    if (scaleMode == ScaleMode::Expand && referenceResolution.x > 0 && referenceResolution.y > 0 && Screen::width() > 0 &&
        Screen::height() > 0)
        return std::min(static_cast<float>(Screen::width()) / referenceResolution.x,
                        static_cast<float>(Screen::height()) / referenceResolution.y);
    return CanvasScaleFactor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()),
                             referenceResolution.x, referenceResolution.y, matchWidthOrHeight);
}

glm::vec2 Canvas::size() const {
    const float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

bool Canvas::isRootCanvas() const {
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    Enabled().push_back(this);
    Engine::Register(this);
    Engine::RequestRedraw();
}

void Canvas::OnDisable() {
    auto& list = Enabled();
    // Removal keeps the order of the others, which decides between equal sorting orders.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    Engine::Unregister(this);
    Engine::RequestRedraw();
}

void Canvas::Update() { EventSystem::ProcessFrame(); }

void Canvas::LateUpdate() {
    if (!isRootCanvas()) return;
    const glm::vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // The scale is compared as well as the screen, because the mode, reference size and match
    // value are public fields that can change without any call to the canvas.
    if (screen != lastScreen_ || scaleFactor() != lastScale_) {
        lastScreen_ = screen;
        lastScale_ = scaleFactor();
        Engine::RequestRedraw();
    }
    RebuildLayout();
}

void Canvas::RebuildLayout() {
    // A second pass settles children whose size a parent group just set.
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass runs only if the first changed something, and the fixed limit stops
        // groups that keep resizing each other from looping forever.
        bool changed = false;
        LayoutTree(gameObject(), changed);
        if (!changed) break;
    }
}

void Canvas::Draw(Renderer& renderer) {
    if (!isRootCanvas()) return;
    NodeState root;
    RectTransform::Resolve(gameObject(), root.toScreen, root.size);
    const RectF screen{0, 0, renderer.DrawnArea().w, renderer.DrawnArea().h};
    auto visit = [&](Graphic& g, const RectF& rect, const NodeState& st) {
        if (st.group.alpha <= 0.0f) return;
        // Skips only this graphic. Its children may reach outside its rectangle, so they are
        // tested on their own.
        if (!rect.Overlaps(st.clip ? st.clip->Intersect(screen) : screen)) return;
        GraphicDrawContext ctx;
        ctx.rect = rect;
        ctx.alpha = st.group.alpha;
        ctx.scale = st.toScreen.scale.x;
        if (const auto* rt = g.GetComponent<RectTransform>()) {
            ctx.rotation = rt->rotation();
            ctx.pivotX = rt->pivot().x;
            ctx.pivotY = rt->pivot().y;
        }
        g.DrawGraphic(renderer, ctx);
    };
    auto prune = [](const RectF&, const NodeState& st) { return st.group.alpha <= 0.0f; };
    auto enter = [&](const RectF& clip) { renderer.PushClip(clip); };
    auto leave = [&] { renderer.PopClip(); };
    Walk(gameObject(), root, true, visit, prune, enter, leave);
    // The keyboard's ring over everything: the topmost canvas draws it last.
    if (FocusManager::ringVisible()) {
        const auto canvases = ActiveCanvases();
        if (!canvases.empty() && canvases.front() == this) FocusManager::DrawRing(renderer, *this);
    }
}

GameObject* Canvas::Raycast(glm::vec2 p) const {
    NodeState root;
    RectTransform::Resolve(gameObject(), root.toScreen, root.size);
    GameObject* hit = nullptr;
    // Each match replaces the one before, so the last in drawing order remains, which is the
    // topmost. Alpha is not checked: a transparent graphic can still be hit unless its group stops
    // blocking, which is why Animator switches that off after a fade.
    auto visit = [&](Graphic& g, const RectF& rect, const NodeState& st) {
        if (g.raycastTarget() && st.group.blocksRaycasts && rect.Contains(p.x, p.y)) hit = &g.gameObject();
    };
    // Nothing inside a mask that does not contain the point can be hit.
    auto prune = [&](const RectF&, const NodeState& st) { return st.clip && !st.clip->Contains(p.x, p.y); };
    // Hit-testing needs no renderer clip, since the clip carried in the state is enough.
    auto enter = [](const RectF&) {};
    auto leave = [] {};
    Walk(gameObject(), root, true, visit, prune, enter, leave);
    return hit;
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : Enabled())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    // Topmost first: higher sorting order, then the later enabled.
    std::reverse(out.begin(), out.end());
    // The sort has to be stable to keep the reversed order among equals. Canvases A (0), B (5) and
    // C (0), enabled in that order, are reversed to C, B, A and sorted to B, C, A.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    return out;
}

} // namespace engine
