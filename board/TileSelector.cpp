/*
 * Dresses a marker for one tile and turns a click on it into a pawn move. Init binds the tile and
 * turn manager, places the marker and picks its picture; OnClick later uses that binding to find
 * the active player's pawn and send it to the tile. Until Init has run, a click does nothing.
 */
#include "board/TileSelector.h"

#include <string>

#include "board/MatchUIOnWorldTransform.h"
#include "board/Pawn.h"
#include "board/Tile.h"
#include "board/TurnManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/DataManager.h"

void TileSelector::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        click_ = button->onClick.Subscribe([this] { OnClick(); });
        // The arrows go from tile to tile, not off to the panels.
        button->arrowGroup = "tiles";
    }
}

void TileSelector::Init(Tile& target, TurnManager& turns) {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!image) image = GetComponent<engine::Image>();
    tile = &target;
    turnManager = &turns;
    // Keyboard play: the first selector of a turn takes the focus; the arrows choose among them.
    engine::GameObject* focused = engine::FocusManager::focused();
    // Focus is offered only when no other selector holds it, so later selectors of the same turn
    // leave the first one's focus alone.
    if (!focused || !focused->GetComponent<TileSelector>()) engine::FocusManager::Offer(&gameObject());
    gameObject().SetName("Selector " + std::to_string(turns.GetTileIndex(&target)));
    if (auto* follow = GetComponent<MatchUIOnWorldTransform>()) {
        follow->target = &target.gameObject();
        follow->Match();
    }
    // A bonus outranks the course: a Math tile worth 5 shows the bonus picture and "5".
    if (target.isBonus) {
        SetSprite(bonus);
        if (bonusText) bonusText->SetText(std::to_string(target.bonus));
    } else {
        switch (target.questionCourse) {
            case QuestionCourse::Math: SetSprite(math); break;
            case QuestionCourse::WO: SetSprite(wo); break;
            case QuestionCourse::Language:
            case QuestionCourse::French: SetSprite(language); break;
        }
        if (bonusText) bonusText->SetText("");
    }
    if (animator) animator->SetTrigger("Show");
}

void TileSelector::SetSprite(const engine::SpritePtr& sprite) {
    if (image) image->SetSprite(sprite);
}

void TileSelector::OnClick() {
    TurnManager* turns = turnManager.get();
    if (!turns || !tile) return;
    // The marker goes before the player lookup, so it is hidden even when no active player is
    // found.
    turns->RemoveHighlightPawn();
    auto* data = turns->dataManager.get();
    if (!data) data = engine::Object::FindObjectOfType<DataManager>();
    const PlayerPtr active = data ? data->GetActivePlayer() : nullptr;
    if (!active) return;
    if (Pawn* pawn = turns->FindPawn(active->id)) pawn->Move(*tile);
}
