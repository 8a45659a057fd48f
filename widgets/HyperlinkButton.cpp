/*
 * Opens the web address shown by a text on the same object or on a child when the button is
 * pressed. Awake finds the text and subscribes Open to the button. Open reads the text at the
 * moment of the press, so a changed translation counts at once, and AddressOf turns it into an
 * http or https address or refuses it.
 */
#include "widgets/HyperlinkButton.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

std::string_view Trim(std::string_view s) {
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}
} // namespace

std::optional<std::string> HyperlinkButton::AddressOf(std::string_view text) {
    text = Trim(text);
    std::string scheme = "https://";
    if (StartsWithNoCase(text, "https://")) {
        text.remove_prefix(8);
    } else if (StartsWithNoCase(text, "http://")) {
        scheme = "http://";
        text.remove_prefix(7);
    }
    // A doubled prefix ("http://http://...") is the same link.
    while (StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://"))
        text.remove_prefix(text[4] == ':' ? 7 : 8);
    text = Trim(text);
    // Text that still holds :// has another scheme, such as ftp, or a second address in it, and is
    // refused.
    if (text.empty() || text.find("://") != std::string_view::npos) return std::nullopt;
    if (std::any_of(text.begin(), text.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            // Blanks and control characters inside mean that this is no address; bytes above 0x7f
            // pass.
            return u <= 0x20 || u == 0x7f;
        }))
        return std::nullopt;
    return scheme + std::string(text);
}

void HyperlinkButton::Awake() {
    text_ = GetComponent<engine::Text>();
    if (!text_) text_ = gameObject().GetComponentInChildren<engine::Text>(true);
    button_ = GetComponent<engine::Button>();
    if (button_) click_ = button_->onClick.Subscribe([this] { Open(); });
}

// The handler holds this, so the subscription must not outlive the component.
void HyperlinkButton::OnDestroy() { click_.Reset(); }

bool HyperlinkButton::Open() {
    const std::string shown = text_ ? text_->text() : std::string();
    const auto address = AddressOf(shown);
    if (!address) {
        engine::Log::Error("HyperlinkButton - Open : not a web address: \"" + shown + "\"");
        return false;
    }
    return engine::Application::OpenURL(*address);
}
