/*
 * Fills one ranking row from a player, a score and a place worked out by the caller, writing to
 * just those widgets that are configured.
 */
#include "board/panels/PanelEndGamePlayer.h"

#include "state/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void PanelEndGamePlayer::SetPlayer(const Player& player, int score, int place) {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    place_ = place;
    if (imagePlayerAvatar) imagePlayerAvatar->SetSprite(player.playerImage);
    if (textPlayerName) textPlayerName->SetText(player.name);
    if (textPlayerScore)
        textPlayerScore->SetText(std::to_string(score) +
                                 (dataManager_ ? dataManager_->translation.points_abbreviation : std::string()));
    if (place < 1 || place > 4) return;  // badge and background stay as the template has them
    // Places count from 1 and the sprite list from 0, so place 3 takes imagePlaces[2]. A list of
    // two sprites leaves the badge of place 3 as it was.
    const auto index = static_cast<std::size_t>(place - 1);
    if (imagePlace && index < imagePlaces.size() && imagePlaces[index]) imagePlace->SetSprite(imagePlaces[index]);
    const engine::SpritePtr& back = place == 1 ? backgroundFirstPlace : backgroundNotFirstPlace;
    if (imageBackground && back) imageBackground->SetSprite(back);
}
