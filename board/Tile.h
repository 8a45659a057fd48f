#pragma once
// One tile of the board: its course colour, an optional bonus (4, 5 or 6
// points), whether a pawn stands on it, and the tiles one step away in the
// order the path search follows them. The look per course and as a bonus tile
// ("materials") are pictures set by the scene; the tile shows one of them on
// its renderer, and its bonus value on a label that follows it on screen.
#include <vector>

#include "core/QuestionCourse.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class QuadRenderer;
class Text;
} // namespace engine

class Tile : public engine::Component {
public:
    // ---- scene data ----
    // Tiles live as long as the board scene, so plain pointers are safe here.
    std::vector<Tile*> connectedTiles;
    engine::SpritePtr mathMaterial, woMaterial, languageMaterial, frenchMaterial, bonusMaterial;
    engine::Ref<engine::QuadRenderer> tileRenderer;  // the tile's own renderer when not set
    engine::Ref<engine::Text> bonusText;

    // ---- state ----
    QuestionCourse questionCourse = QuestionCourse::Math;
    bool isOccupied = false;
    int bonus = 0;
    bool isBonus = false;

    // Sets the course, shows its material and clears the bonus text.
    void Init(QuestionCourse course);
    void SetMaterial(QuestionCourse course);
    void SetMaterial(const engine::SpritePtr& material);
    // Does nothing for 0 or less; otherwise the tile becomes a bonus tile showing the value.
    void AddBonus(int bonusValue);
    void RemoveBonus();

    const engine::SpritePtr& CurrentMaterial() const { return current_; }

    // No pawn can end on an occupied tile, so its bonus value steps aside for the pawn's picture.
    void LateUpdate() override;

private:
    engine::SpritePtr current_;
};
