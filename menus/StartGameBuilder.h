#pragma once
// Builds the start panel of the "Menu" scene (inactive until the scene's
// controller shows it) with its slot and card templates.
namespace engine {
class GameObject;
}
class PanelPlayerList;
class PanelStartGame;

class StartGameBuilder {
public:
    static PanelStartGame& Build(engine::GameObject& area, PanelPlayerList& list);
};
