/*
 * Setters store a layout value and request a redraw when it differs; no derived rect is kept, so
 * every query works its way up the parents again. Resolve climbs to the root canvas or the topmost
 * object, then on the way back down lets each rect transform turn its parent's mapping and size
 * into its own through Descend. The screen queries start from Resolve, and LocalRect uses it for
 * the parent's size. Methods that compute a size delta or position from the parent's size or the
 * pivot use the values at the time of the call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::Changed() { Engine::RequestRedraw(); }

void RectTransform::SetAnchorMin(glm::vec2 v) {
    // The comma keeps both steps under the if, so writing the same value again requests no redraw.
    if (v != anchorMin_) anchorMin_ = v, Changed();
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
    if (v != anchorMax_) anchorMax_ = v, Changed();
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}
void RectTransform::SetPivot(glm::vec2 v) {
    if (v != pivot_) pivot_ = v, Changed();
}
void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    if (v != anchoredPosition_) anchoredPosition_ = v, Changed();
}
void RectTransform::SetSizeDelta(glm::vec2 v) {
    if (v != sizeDelta_) sizeDelta_ = v, Changed();
}
void RectTransform::SetScale(glm::vec2 v) {
    if (v != scale_) scale_ = v, Changed();
}
void RectTransform::SetOffset(glm::vec2 v) {
    if (v != offset_) offset_ = v, Changed();
}
void RectTransform::SetRotation(float degrees) {
    if (degrees != rotation_) rotation_ = degrees, Changed();
}

// With the pivot on the anchor, position is the gap between matching points: anchor (1,1) and
// position (-10,-10) leave 10 units free at the right and bottom.
void RectTransform::SetBox(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    SetAnchors(anchor, anchor);
    SetPivot(anchor);
    SetAnchoredPosition(position);
    SetSizeDelta(size);
}

// Set the pivot first, because the position is worked out from the current one. With margins 10
// left and 30 right and pivot x 0.5, the size delta is -40 and the position 10 - 0.5 * 40 = -10;
// in a parent 400 wide that is a rect 360 wide starting at 10.
void RectTransform::Stretch(float left, float top, float right, float bottom) {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({-(left + right), -(top + bottom)});
    // The pivot sits at its fraction of the inset rect, wherever the pivot is.
    SetAnchoredPosition({left - pivot_.x * (left + right), top - pivot_.y * (top + bottom)});
}

glm::vec2 RectTransform::ParentSize() const {
    if (!gameObject().parent()) return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    UiTransform unused;
    glm::vec2 size;
    Resolve(*gameObject().parent(), unused, size);
    return size;
}

// Anchors already give the rect their span of the parent, so only the rest goes into the size
// delta: 300 wanted, stretched across 400, stores -100. A later change of the parent's size
// changes a stretched axis again.
void RectTransform::SetSize(glm::vec2 size) { SetSizeDelta(size - (anchorMax_ - anchorMin_) * ParentSize()); }

RectF RectTransform::LocalRect() const {
    // A root canvas ignores its own anchors and size delta and starts at the origin.
    if (const auto* c = gameObject().GetComponent<Canvas>(); c && c->isRootCanvas()) {
        const glm::vec2 s = c->size();
        return RectF{0, 0, s.x, s.y};
    }
    return AnchoredRect(ParentSize(), anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_);
}

glm::vec2 RectTransform::Size() const {
    const RectF r = LocalRect();
    return {r.w, r.h};
}

UiTransform RectTransform::LocalToScreen() const {
    UiTransform t;
    glm::vec2 size;
    Resolve(gameObject(), t, size);
    return t;
}

RectF RectTransform::ScreenRect() const {
    UiTransform t;
    glm::vec2 size;
    Resolve(gameObject(), t, size);
    return t.Apply(RectF{0, 0, size.x, size.y});
}

glm::vec2 RectTransform::position() const {
    UiTransform t;
    glm::vec2 size;
    Resolve(gameObject(), t, size);
    return t.Apply(pivot_ * size);
}

void RectTransform::SetPosition(glm::vec2 screen) {
    const glm::vec2 now = position();
    // Without a parent this keeps the default mapping, the one Resolve also uses above the topmost
    // object.
    UiTransform parent;
    glm::vec2 parentSize;
    if (gameObject().parent())
        Resolve(*gameObject().parent(), parent, parentSize);
    // Offsets and scales do not move the pivot, so the difference maps back linearly.
    const glm::vec2 a = parent.Inverse(now), b = parent.Inverse(screen);
    // Only the difference is added, so the anchors need no solving: under a parent scale of 2, a
    // move of 20 pixels adds 10 units.
    SetAnchoredPosition(anchoredPosition_ + (b - a));
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

RectTransform* RectTransform::parentRect() const {
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (auto* rt = p->GetComponent<RectTransform>()) return rt;
    return nullptr;
}

// On entry both arguments describe the parent's space, on return this object's own.
void RectTransform::Descend(UiTransform& toScreen, glm::vec2& size) const {
    const RectF r = AnchoredRect(size, anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_);
    const glm::vec2 pivotPoint{r.x + pivot_.x * r.w, r.y + pivot_.y * r.h};
    // The last step acts on a point first: out of the own space, then scaled about the pivot in
    // the parent's space, then offset. The offset is therefore not magnified by this object's own
    // scale, though the parents' scales still apply to it.
    toScreen = toScreen.Then(UiTransform::Translate(offset_))
                   .Then(UiTransform::ScaleAbout(pivotPoint, scale_))
                   .Then(UiTransform::Translate({r.x, r.y}));
    size = {r.w, r.h};
}

void RectTransform::Resolve(const GameObject& object, UiTransform& toScreen, glm::vec2& size) {
    // A canvas starts a space of its own: the screen in canvas units.
    if (const auto* c = object.GetComponent<Canvas>(); c && c->isRootCanvas()) {
        const float s = c->scaleFactor();
        toScreen = UiTransform{{s, s}, {0, 0}};
        size = c->size();
        // Returning here leaves out the canvas object's own rect transform and everything above
        // it.
        return;
    }
    if (!object.parent()) {
        toScreen = UiTransform{};
        size = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        if (const auto* rt = object.GetComponent<RectTransform>()) rt->Descend(toScreen, size);
        return;
    }
    // The parent comes first because Descend needs its size; an object without a rect transform
    // passes both values on unchanged.
    Resolve(*object.parent(), toScreen, size);
    if (const auto* rt = object.GetComponent<RectTransform>()) rt->Descend(toScreen, size);
}

} // namespace engine
