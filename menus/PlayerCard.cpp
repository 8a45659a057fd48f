/*
 * Shows one chosen player and plays the card's way in and out. SetPlayer fills the texts and
 * picture and fires the entering trigger, and Remove locks the card and destroys it, at once or
 * after a wait. The remove button does not remove the card itself: it asks the panel, which
 * reaches Remove through the slot and so keeps its own list in step.
 */
#include "menus/PlayerCard.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/PanelStartGame.h"

void PlayerCard::Awake() {
    animator = GetComponent<engine::Animator>();
    if (!panelStartGame) panelStartGame = FindObjectOfType<PanelStartGame>(true);
    if (buttonRemove) remove_ = buttonRemove->onClick.Subscribe([this] { OnButtonRemoveClick(); });
}

void PlayerCard::OnDestroy() { remove_.Reset(); }

void PlayerCard::SetPlayer(const PlayerPtr& shown, const std::string& animation) {
    player = shown;
    if (player) {
        if (textPlayerName) textPlayerName->SetText(player->name);
        if (imagePlayerAvatar && player->playerImage) imagePlayerAvatar->SetSprite(player->playerImage);
        if (textPlayerAchievements) textPlayerAchievements->SetText(std::to_string(player->achievements.size()));
        if (textTotalScore) textTotalScore->SetText(std::to_string(player->totalScore));
    }
    if (animator) animator->SetTrigger(animation.empty() ? "Show" : animation);
}

void PlayerCard::Remove(const std::string& animation) {
    leaving_ = true;
    // A leaving card takes no more taps.
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
    // On an inactive card the animation could not be seen, so the card goes at once even when a
    // trigger is named.
    if (animation.empty() || !gameObject().activeInHierarchy()) {
        gameObject().SetActive(false);
        Destroy(&gameObject());
        return;
    }
    if (animator) animator->SetTrigger(animation);
    StartTask(DestroyLater());
}

engine::Task PlayerCard::DestroyLater() {
    co_await engine::WaitForSeconds{kLeaveSeconds};
    Destroy(&gameObject());
}

void PlayerCard::OnButtonRemoveClick() {
    // A card on its way out has already been dropped from the panel's list.
    if (leaving_ || !panelStartGame) return;
    panelStartGame->RemovePlayer(*this);
}
