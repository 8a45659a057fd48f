#pragma once
// Builds the "Menu" scene's player list: a column at the left of the screen
// with its title line and edit switch, the scrolling entries and the
// new-player button.
namespace engine {
class GameObject;
}
class PanelPlayerList;

class PlayerListBuilder {
public:
    static constexpr float kWidth = 580;
    static PanelPlayerList& Build(engine::GameObject& parent, float top, float margin);
};
