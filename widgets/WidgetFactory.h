#pragma once
// Builds widgets in the game's one consistent look: rounded, chunky
// buttons with a darker lip, soft shadows under panels, Andika for text and
// Quicksand for titles. Each call makes the object under a parent and returns
// the widget so the scene can place and wire it.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutMath.h"

namespace engine {
class Button;
class Dropdown;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;
class ToggleGroup;
} // namespace engine

class WidgetFactory {
public:
    // An empty interface object.
    static engine::GameObject& Node(const std::string& name, engine::GameObject& parent);
    static engine::RectTransform& Rect(engine::GameObject& object);
    // A rounded panel with a soft shadow.
    static engine::Image& Panel(engine::GameObject& parent, const std::string& name, engine::Color color, float radius = 36);
    static engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text, float size,
                               engine::Color color, engine::TextAnchor align = engine::TextAnchor::MiddleLeft,
                               bool title = false);
    // A filled, rounded button with a centred label.
    static engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, const std::string& text,
                                      engine::Color color, float fontSize = 36);
    // A check box with its label to the right.
    static engine::Toggle& MakeCheckBox(engine::GameObject& parent, const std::string& name, const std::string& text,
                                        engine::Color color);
    // A pill of a row of choices; turned on it fills with the colour.
    static engine::Toggle& MakePill(engine::GameObject& parent, const std::string& name, const std::string& text,
                                    engine::Color color, engine::ToggleGroup& group);
    // A sliding switch; the knob moves and the track colours while on.
    static engine::Toggle& MakeSwitch(engine::GameObject& parent, const std::string& name, engine::Color color);
    static engine::Slider& MakeSlider(engine::GameObject& parent, const std::string& name, engine::Color color);
    static engine::InputField& MakeInput(engine::GameObject& parent, const std::string& name, const std::string& placeholder);
    static engine::Dropdown& MakeDropdown(engine::GameObject& parent, const std::string& name,
                                          std::vector<std::string> options);
    // A rounded, clipped viewport that scrolls vertically, and the content it scrolls: the content is anchored
    // to the bottom edge and grows with what the caller's layout group puts in it.
    struct ScrollList {
        engine::GameObject& view;
        engine::ScrollRect& scroll;
        engine::GameObject& content;
    };
    static ScrollList MakeScrollList(engine::GameObject& parent, const std::string& name, engine::Color back,
                                     float radius);
    // A labelled row of a form: the label to the left, the returned area to the right.
    static engine::GameObject& FormRow(engine::GameObject& parent, const std::string& name, const std::string& label,
                                       float height = 60);
};
