#pragma once
// One entry of the player list (and of the main menu's roster): the player's
// avatar and name, a clickable area, the marks shown while it is selected and
// the wobble of edit mode ("Shake").
#include <functional>
#include <vector>

#include "core/Player.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

class PlayerListObject : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> textPlayerName;
    // Optional: the grade's name (leerjaar, kleuter or ouder).
    engine::Ref<engine::Text> textPlayerGrade;
    engine::Ref<engine::Image> playerAvatar;
    // Shown exactly while the entry is selected.
    std::vector<engine::Ref<engine::GameObject>> selectedVisuals;

    // ---- state ----
    PlayerPtr player;
    engine::Ref<engine::Animator> animator;
    bool isSelected = false;

    // Shows the player; a click calls onClick with the entry's isSelected at
    // that moment. Without a routine a click does nothing (the roster).
    void Init(const PlayerPtr& shown, std::function<void(bool)> onClick);
    void SetSelected(bool selected);
    void Shake(bool on);
    const PlayerPtr& GetPlayer() const { return player; }

private:
    engine::Subscription click_;
};
