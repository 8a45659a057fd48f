#pragma once
// A message pop-up with one button (the warning before the game on the real
// board). Each Show sets its texts and the action of its button; the button
// runs the action of the latest Show once, then hides the panel.
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "widgets/PopupPanel.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class PanelMessage : public PopupPanel {
public:
    // ---- configured ----
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> textTitle, textMessage, textButton;

    void Start() override;

    void Show(const std::string& title, const std::string& message, const std::string& buttonText,
              std::function<void()> action = nullptr);
    void Hide() { SetShown(false); }
    void OnButtonClick();

    // The pop-up "PanelMessage" under a canvas, hidden.
    static PanelMessage& Build(engine::GameObject& canvas);

private:
    std::function<void()> action_;
    engine::Subscription click_;
};
