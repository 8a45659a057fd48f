/*
 * Shows one player in an entry and passes clicks on to whoever set it up. Init fills the parts the
 * template has and leaves the entry unselected. A click does not change the selection by itself;
 * that happens when SetSelected is called from outside.
 */
#include "menus/PlayerListObject.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/DataManager.h"

void PlayerListObject::Init(const PlayerPtr& shown, std::function<void(bool)> onClick) {
    player = shown;
    animator = GetComponent<engine::Animator>();
    // Dropped even when no new routine follows, so an entry set up again cannot call the old one.
    click_.Reset();
    if (button && onClick)
        click_ = button->onClick.Subscribe([this, onClick = std::move(onClick)] { onClick(isSelected); });
    if (textPlayerName) textPlayerName->SetText(player ? player->name : std::string());
    // The grade's number forms the key of its text: a value of 3 looks up "grade_3".
    if (textPlayerGrade && player)
        if (auto* data = FindObjectOfType<DataManager>(true))
            textPlayerGrade->SetText(
                data->translation.GetParameterValue("grade_" + std::to_string(static_cast<int>(player->playerGrade))));
    // Without a picture the template's placeholder stays.
    if (playerAvatar && player && player->playerImage) playerAvatar->SetSprite(player->playerImage);
    SetSelected(false);
}

void PlayerListObject::SetSelected(bool selected) {
    isSelected = selected;
    for (const auto& visual : selectedVisuals)
        if (visual) visual->SetActive(selected);
}

void PlayerListObject::Shake(bool on) {
    if (animator) animator->SetBool("Shake", on);
}
