#pragma once
// What the two start-up screens ("VersionCheck" and "Login") share: the
// landscape behind everything, a content node inside the safe area, the
// cover that hides the screen until it has something to show (the game's
// picture on the sky colour, so the two screens and the main menu follow one
// another without a flash; what it hides is not drawn until it goes), the information button with the help pop-up above
// the cover, and the version number.
#include "engine/core/GameObject.h"

namespace engine {
class Animator;
class Button;
} // namespace engine
class PanelHelp;

class StartScreen {
public:
    struct Parts {
        engine::GameObject* canvas = nullptr;   // "Canvas"
        engine::GameObject* background = nullptr;  // "Canvas/Background", the landscape, under the cover
        engine::GameObject* content = nullptr;  // "Canvas/Content", inside the safe area, under the cover
        engine::Animator* cover = nullptr;      // "Canvas/ImageBlack"; its trigger "Hide" fades it away
        engine::Button* buttonInfo = nullptr;   // "Canvas/Top/ButtonInfo"
        PanelHelp* panelHelp = nullptr;         // "Canvas/PanelHelp"
    };

    // The canvas and the shared parts; the scene adds its own content, then
    // calls Finish, which puts the cover and what lies above it on top.
    static Parts Begin();
    static void Finish(Parts& parts);
};
