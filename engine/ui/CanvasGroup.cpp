/*
 * Holds the opacity and input settings of a subtree and folds nested groups into one Effect. Apply
 * adds one object's groups to what its ancestors gave; Canvas calls it while walking down, and For
 * repeats those steps for a single object.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) {
    a = std::clamp(a, 0.0f, 1.0f);
    if (a != alpha_) alpha_ = a, Engine::RequestRedraw();
}
void CanvasGroup::SetInteractable(bool v) {
    if (v != interactable_) interactable_ = v, Engine::RequestRedraw();
}
// Affects hit tests, not pixels, so no redraw is requested.
void CanvasGroup::SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
void CanvasGroup::SetIgnoreParentGroups(bool v) {
    if (v != ignoreParentGroups_) ignoreParentGroups_ = v, Engine::RequestRedraw();
}

void CanvasGroup::Apply(const GameObject& object, Effect& effect) {
    for (const auto& c : object.components()) {
        const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
        if (!g || !g->enabled() || g->IsDestroyRequested()) continue;
        // The reset comes before the group's own values are applied, so those still count:
        // inherited alpha 0.5 and own alpha 0.8 give 0.8, not 0.4.
        if (g->ignoreParentGroups_) effect = Effect{};
        effect.alpha *= g->alpha_;
        effect.interactable = effect.interactable && g->interactable_;
        effect.blocksRaycasts = effect.blocksRaycasts && g->blocksRaycasts_;
    }
}

CanvasGroup::Effect CanvasGroup::For(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &object; o; o = o->parent()) chain.push_back(o);
    Effect effect;
    // Goes from the root down, since a group that ignores its parents must discard only what was
    // gathered above it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) Apply(**it, effect);
    return effect;
}

void CanvasGroup::Inspect(nlohmann::json& out) const {
    out["alpha"] = alpha_;
    out["interactable"] = interactable_;
    out["blocksRaycasts"] = blocksRaycasts_;
}

} // namespace engine
