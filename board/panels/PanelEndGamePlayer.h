#pragma once
// One row of the ranking: place badge, avatar, name and score; the rows of
// the first place stand out.
#include <vector>

#include "core/Player.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class DataManager;

class PanelEndGamePlayer : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<engine::Image> imagePlayerAvatar;
    engine::Ref<engine::Text> textPlayerName, textPlayerScore;
    engine::Ref<engine::Image> imagePlace;
    std::vector<engine::SpritePtr> imagePlaces;  // places 1, 2, 3, 4
    engine::Ref<engine::Image> imageBackground;
    engine::SpritePtr backgroundFirstPlace, backgroundNotFirstPlace;

    void SetPlayer(const Player& player, int score, int place);
    int place() const { return place_; }

private:
    engine::Ref<DataManager> dataManager_;
    int place_ = 0;
};
