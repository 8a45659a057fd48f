#pragma once
// Builds the player form of the "Menu" scene with its avatar chooser and its
// delete confirmation, as hidden pop-ups above everything else.
namespace engine {
class GameObject;
}
class MenuBindings;
class PanelEditPlayer;

class EditPlayerBuilder {
public:
    // The longest name the form takes, in characters.
    static constexpr int kNameLimit = 20;
    static PanelEditPlayer& Build(engine::GameObject& canvas, MenuBindings& bindings);
};
