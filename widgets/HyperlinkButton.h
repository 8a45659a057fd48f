#pragma once
// A button that opens its own text as a web address. Link texts are shown
// without a scheme ("www.verapolo.be"); a text without one is opened over
// https, and a text that carries its scheme is opened with it exactly once.
// The address goes to the browser as one argument, never through a shell.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class HyperlinkButton : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    // Opens the address of the current text; false when there is none (logged).
    bool Open();

    // The address a link text stands for, or nothing for a text that is no
    // web address (empty, spaces or control characters inside, another scheme).
    static std::optional<std::string> AddressOf(std::string_view text);

private:
    engine::Ref<engine::Text> text_;
    engine::Ref<engine::Button> button_;
    engine::Subscription click_;
};
