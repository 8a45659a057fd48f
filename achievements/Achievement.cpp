/*
 * Fills one list item from an achievement definition; a null definition is stored but leaves the
 * title and picture as they were.
 */
#include "achievements/Achievement.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void Achievement::SetData(AchievementDataPtr data, bool isAchieved) {
    achievementData = std::move(data);
    if (!achievementData) return;
    if (achievementText) achievementText->SetText(achievementData->title);
    if (achievementImage)
        achievementImage->SetSprite(isAchieved ? achievementData->spriteEnabled : achievementData->spriteDisabled);
}
