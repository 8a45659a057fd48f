#pragma once
// The root of an interface: a 1920 × 1080 (landscape) reference space scaled
// to the window, blending between matching its width and its height. It draws
// its hierarchy in order (parents before children, siblings in order), so the
// last drawn is the topmost for raycasts, and it lays out its layout groups.
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Drawable.h"
#include "engine/core/RectF.h"

namespace engine {

class Graphic;

class Canvas : public Component, public Drawable {
public:
    // MatchWidthOrHeight blends between fitting the reference width and its
    // height; Expand scales so the whole reference always fits, and the
    // canvas grows on the longer side (screens laid out for 1920 × 1080 never clip).
    enum class ScaleMode { MatchWidthOrHeight, Expand };
    glm::vec2 referenceResolution{1920, 1080};
    ScaleMode scaleMode = ScaleMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    // Canvas units to pixels for the current screen.
    float scaleFactor() const;
    // The screen in canvas units.
    glm::vec2 size() const;
    // A canvas under another canvas is drawn by that one, as part of its tree.
    bool isRootCanvas() const;

    int DrawOrder() const override { return sortingOrder; }
    void Draw(Renderer& renderer) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    // The topmost raycast target under a screen point, or null. Honours
    // canvas groups that do not block raycasts, masks and inactive objects.
    GameObject* Raycast(glm::vec2 screen) const;
    // Lays out every layout group of the tree (children before parents, so
    // fitted sizes are known when a parent places them).
    void RebuildLayout();

    // Root canvases that are active and enabled, the topmost first.
    static std::vector<Canvas*> ActiveCanvases();

private:
    float lastScale_ = 0;
    glm::vec2 lastScreen_{0, 0};
};

} // namespace engine
