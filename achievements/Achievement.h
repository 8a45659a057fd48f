#pragma once
// One item of a list of achievements: its picture (earned or not yet) and title.
#include "core/AchievementData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}

class Achievement : public engine::Component {
public:
    AchievementDataPtr achievementData;
    engine::Ref<engine::Image> achievementImage;
    engine::Ref<engine::Text> achievementText;

    void SetData(AchievementDataPtr data, bool isAchieved);
};
