#pragma once
// A one-line text entry: a press focuses it (the event system selects it),
// typed text (UTF-8, é ë ï ...) goes in at the caret up to the character
// limit, Backspace/Delete/arrows/Home/End edit, a press in the text moves the
// caret there, Return or Escape or a press elsewhere ends editing. Passwords show one '*' per character. The text is
// shown by `textComponent`, the placeholder while the text is empty.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextEditBuffer.h"

namespace engine {

class Text;

class InputField : public Selectable, public ISelectHandler {
public:
    enum class ContentType { Standard, Password, IntegerNumber };

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    // No press shrink: the letters must stay where the finger points at them.
    InputField() { pressedScale = 1.0f; }

    const std::string& text() const { return buffer_.Text(); }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    // In characters; 0 for no limit.
    int characterLimit() const { return static_cast<int>(buffer_.Limit()); }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType t);
    bool isFocused() const { return focused_; }
    // What the text component shows (masked for passwords).
    std::string DisplayText() const;

    void SetTextComponent(Text* text);
    void SetPlaceholder(Text* placeholder);
    Text* textComponent() const { return textComponent_.get(); }
    Text* placeholder() const { return placeholder_.get(); }

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void Inspect(nlohmann::json& out) const override;
    // The focus coming here starts editing; while editing the field keeps its own keys.
    void OnFocusChanged(bool focused) override;
    bool OnFocusKey(KeyCode key) override;
    void OnSubmit() override;

private:
    void Changed(bool notify);
    void RefreshDisplay();
    std::string Filter(std::string_view typed) const;
    Task Blink();

    TextEditBuffer buffer_;
    ContentType contentType_ = ContentType::Standard;
    bool focused_ = false;
    bool caretShown_ = false;
    TaskHandle blink_;
    Ref<Text> textComponent_, placeholder_;
};

} // namespace engine
