#pragma once
// Opacity, interactability and raycast blocking for a whole subtree; nested
// groups multiply their alpha and combine their flags unless a group ignores its parents.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    bool interactable() const { return interactable_; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetAlpha(float a);
    void SetInteractable(bool v);
    void SetBlocksRaycasts(bool v);
    void SetIgnoreParentGroups(bool v);

    // The combined effect of the groups on an object and its parents.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect For(const GameObject& object);
    // Folds one object's groups into the effect inherited from its parent.
    static void Apply(const GameObject& object, Effect& effect);

    void Inspect(nlohmann::json& out) const override;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace engine
