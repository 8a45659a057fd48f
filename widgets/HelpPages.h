#pragma once
// The pages and tab buttons the help pop-ups share: the information page
// (what Verapolo is, privacy, the website), the credits page (who made it,
// the version) and the rules page of the board game. Texts come from the
// translation record; link texts open as web addresses.
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Color.h"

namespace engine {
class Button;
}

class HelpPages {
public:
    // Each page fills its parent (the pop-up's body).
    static engine::GameObject& Info(engine::GameObject& parent, engine::Color accent);
    static engine::GameObject& Credits(engine::GameObject& parent, engine::Color accent);
    static engine::GameObject& Rules(engine::GameObject& parent, engine::Color accent);

    // A tab button in a pop-up's header strip, `index` places from the left.
    static engine::Button& TabButton(engine::GameObject& header, const std::string& name, const std::string& key,
                                     int index);
    // The chosen tab cannot be pressed and shows its text in disabledText;
    // the others can, in enabledText.
    static void MarkTab(engine::Button* button, bool chosen, engine::Color disabledText, engine::Color enabledText);
    // A link text that opens as a web address when tapped.
    static engine::Button& Link(engine::GameObject& parent, const std::string& name, const std::string& key,
                                float size);
};
