#pragma once
// A chosen player's card in a slot of the start panel: avatar, name, the
// number of earned medals and the total score, and a remove button. Its
// animator has the triggers "Show", "Stay", "MoveShow", "Hide" and "MoveHide".
#include <string>

#include "core/Player.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

class PanelStartGame;

namespace engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace engine

class PlayerCard : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<engine::Image> imagePlayerAvatar;
    engine::Ref<engine::Text> textPlayerName;
    engine::Ref<engine::Text> textPlayerAchievements;
    engine::Ref<engine::Text> textTotalScore;
    engine::Ref<engine::Button> buttonRemove;

    // ---- state ----
    PlayerPtr player;
    engine::Ref<engine::Animator> animator;
    engine::Ref<PanelStartGame> panelStartGame;

    void Awake() override;
    void OnDestroy() override;

    // Fills the card and fires the animation's trigger ("Show" when empty).
    void SetPlayer(const PlayerPtr& shown, const std::string& animation);
    // Without an animation the card goes at once; otherwise the trigger
    // fires and the card goes half a second later (sharing its slot with the
    // next card until then).
    void Remove(const std::string& animation);
    const PlayerPtr& GetPlayer() const { return player; }
    void OnButtonRemoveClick();
    // Remove was called: the card is on its way out.
    bool IsLeaving() const { return leaving_; }

    static constexpr float kLeaveSeconds = 0.5f;

private:
    engine::Task DestroyLater();
    engine::Subscription remove_;
    bool leaving_ = false;
};
