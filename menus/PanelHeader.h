#pragma once
// The header of the "Menu" scene: the purpose's title, the back button (and
// the back key, Escape: it first closes the topmost open pop-up) to the main
// menu, and the help button.
#include <functional>
#include <string>

#include "core/GameMode.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class CanvasMenu;
class DataManager;

namespace engine {
class Button;
class Text;
} // namespace engine

class PanelHeader : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Button> buttonBack, buttonHelp;
    // Opens the help panel.
    std::function<void()> showHelp;

    // The title by DataManager.gameMode (left unchanged for any other value).
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnButtonBackClick();
    void OnButtonHelpClick();

private:
    DataManager* Manager();
    engine::Ref<DataManager> dataManager_;
    engine::Ref<CanvasMenu> canvasMenu_;
    engine::Subscription back_, help_;
};
