/*
 * Keeps what a tile looks like in step with its state: the course or bonus picks the picture, and
 * the label shows the bonus value while the tile is free. A bonus covers the course picture
 * without changing the stored course, so removing it can bring the course picture back.
 */
#include "board/Tile.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/QuadRenderer.h"
#include "engine/ui/Text.h"

void Tile::Init(QuestionCourse course) {
    questionCourse = course;
    SetMaterial(course);
    if (bonusText) bonusText->SetText("");
}

void Tile::SetMaterial(QuestionCourse course) {
    switch (course) {
        case QuestionCourse::Math: SetMaterial(mathMaterial); break;
        case QuestionCourse::Language: SetMaterial(languageMaterial); break;
        case QuestionCourse::WO: SetMaterial(woMaterial); break;
        case QuestionCourse::French: SetMaterial(frenchMaterial); break;
    }
}

void Tile::SetMaterial(const engine::SpritePtr& material) {
    current_ = material;
    if (!tileRenderer) tileRenderer = GetComponent<engine::QuadRenderer>();
    if (tileRenderer) tileRenderer->sprite = material;
}

void Tile::LateUpdate() {
    // Equal flags mean the label is wrong: occupied with the label active turns it off, free with
    // it inactive turns it on.
    if (bonusText && bonusText->gameObject().activeSelf() == isOccupied) bonusText->gameObject().SetActive(!isOccupied);
}

void Tile::AddBonus(int bonusValue) {
    if (bonusValue <= 0) return;
    isBonus = true;
    bonus = bonusValue;
    SetMaterial(bonusMaterial);
    if (bonusText) bonusText->SetText(std::to_string(bonusValue));
}

void Tile::RemoveBonus() {
    bonus = 0;
    isBonus = false;
    SetMaterial(questionCourse);
    if (bonusText) bonusText->SetText("");
}
