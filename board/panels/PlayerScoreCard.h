#pragma once
// One player's card on the score strip: name, picture and score. A score
// change shows a tag with the points gained, folds the strip out for a moment
// and counts the score up point by point with a tick. Tapping the card (in the
// board game) flies the camera to the player's pawn.
#include <memory>
#include <string>

#include "core/PlayerScore.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class DataManager;
class PanelScore;
class TurnManager;

class PlayerScoreCard : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<engine::Text> textName, textScore;
    engine::Ref<engine::Image> imageProfile;
    engine::Ref<engine::Image> tagAddedScore;
    engine::Ref<engine::Text> textAddedScore;
    engine::SpritePtr positiveBackground, negativeBackground;
    engine::AudioClipPtr countClip;

    // ---- state ----
    std::shared_ptr<PlayerScore> playerScore;
    int currentScore = 0;
    engine::Ref<PanelScore> panelScore;

    static constexpr float kTagSeconds = 2.5f;
    static constexpr float kCountSeconds = 1.5f;

    void Awake() override;
    void OnDestroy() override;

    void Init(const std::shared_ptr<PlayerScore>& record, const std::string& playerName, engine::SpritePtr playerProfile,
              PanelScore* strip);
    void OnUpdateScore(int addedScore, int totalScore);
    void OnUpdateScore(int totalScore, bool showTag);
    void OnUpdateScore(int addedScore, int totalScore, bool showTag);
    void OnClick();

    engine::Task CountScore(int fromScore, int toScore, int addedScore, float delay);
    engine::Task ShowPanel(float delay);
    engine::Task ShowTag(float delay);

private:
    DataManager* Data();
    std::string Points(int value);

    engine::Ref<DataManager> dataManager_;
    engine::Ref<TurnManager> turnManager_;
    bool turnManagerLooked_ = false;
    engine::Subscription scoreChanged_, click_;
    engine::TaskHandle tag_, fold_;
};
