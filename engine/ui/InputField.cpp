/*
 * Edits one line of text held in buffer_ and mirrors it to a text component and a placeholder. The
 * keyboard focus and submit handlers only ask the EventSystem to select this object; editing
 * itself begins in OnSelect and ends in OnDeselect, which switch focused_ and the blink task.
 * While focused, Update applies the frame's input to the buffer. Edits pass through Changed, which
 * refreshes the display before it tells listeners.
 */
#include "engine/ui/InputField.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {

void InputField::SetText(std::string_view text) {
    const std::string before = buffer_.Text();
    // The comparison is made after filtering, so setting "12a" on an integer field that holds "12"
    // raises no event.
    buffer_.SetText(Filter(text));
    Changed(buffer_.Text() != before);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    buffer_.SetText(Filter(text));
    Changed(false);
}

void InputField::SetCharacterLimit(int limit) {
    const std::string before = buffer_.Text();
    // A negative limit becomes 0, which means no limit. Listeners are told only if the new limit
    // altered the text.
    buffer_.SetLimit(static_cast<std::size_t>(std::max(0, limit)));
    Changed(buffer_.Text() != before);
}

void InputField::SetContentType(ContentType t) {
    contentType_ = t;
    RefreshDisplay();
}

std::string InputField::Filter(std::string_view typed) const {
    if (contentType_ != ContentType::IntegerNumber) return std::string(typed);
    std::string out;
    // Keeps ASCII digits alone, so "-12.5" becomes "125". Going byte by byte is fine for UTF-8,
    // since the bytes of longer characters never fall in the range of the digits.
    for (char c : typed)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

std::string InputField::DisplayText() const {
    return contentType_ == ContentType::Password ? TextEditBuffer::Mask(buffer_.Text()) : buffer_.Text();
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    if (text) text->SetWrap(false);
    RefreshDisplay();
}

void InputField::SetPlaceholder(Text* placeholder) {
    placeholder_ = placeholder;
    RefreshDisplay();
}

void InputField::Start() { RefreshDisplay(); }

void InputField::Changed(bool notify) {
    RefreshDisplay();
    if (notify) onValueChanged.Invoke(buffer_.Text());
}

void InputField::RefreshDisplay() {
    const bool caretOn = focused_ && caretShown_;
    if (Text* t = textComponent_.get()) {
        t->SetText(DisplayText());
        // A caret index of -1 stands for no caret; while focused the index is passed even in the
        // dark half of a blink.
        t->SetCaret(focused_ ? static_cast<int>(buffer_.Caret()) : -1, caretOn);
    }
    // The placeholder goes as soon as editing starts, before anything is typed.
    if (Text* p = placeholder_.get()) p->SetEnabled(buffer_.Text().empty() && !focused_);
}

void InputField::Update() {
    if (!focused_) return;
    // A field that is made non-interactable during editing gives up the selection and ignores this
    // frame's input.
    if (!IsInteractable()) {
        EventSystem::SetSelected(nullptr);
        return;
    }
    const std::string before = buffer_.Text();
    const std::size_t caretBefore = buffer_.Caret();
    // Typed text goes in before the editing keys act, so a Backspace in the same frame removes the
    // character just inserted.
    if (!Input::inputString().empty()) buffer_.Insert(Filter(Input::inputString()));
    if (Input::GetKeyDown(KeyCode::Backspace)) buffer_.Backspace();
    if (Input::GetKeyDown(KeyCode::Delete)) buffer_.Delete();
    if (Input::GetKeyDown(KeyCode::Left)) buffer_.MoveLeft();
    if (Input::GetKeyDown(KeyCode::Right)) buffer_.MoveRight();
    if (Input::GetKeyDown(KeyCode::Home)) buffer_.Home();
    if (Input::GetKeyDown(KeyCode::End)) buffer_.End();
    if (buffer_.Caret() != caretBefore || buffer_.Text() != before) caretShown_ = true; // it shows while it moves
    Changed(buffer_.Text() != before);
    // Comes after Changed, so onValueChanged reports this frame's last edit before the selection
    // is given up.
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter) || Input::GetKeyDown(KeyCode::Escape))
        EventSystem::SetSelected(nullptr);
}

// A timed task rather than a per-frame clock, so an idle window still wakes to blink.
Task InputField::Blink() {
    // Has no end of its own: OnSelect starts it and OnDeselect stops it.
    for (;;) {
        co_await WaitForSecondsRealtime{0.5f};
        caretShown_ = !caretShown_;
        RefreshDisplay();
    }
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Clears the selection only if it is still this object, so that another widget's selection
    // survives. The flag is then reset whichever way the test went.
    if (focused_ && EventSystem::selected() == &gameObject()) EventSystem::SetSelected(nullptr);
    focused_ = false;
}

// A press in a focused field puts the caret where the finger is.
void InputField::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    const Text* t = textComponent_.get();
    // With no text there is no character to point at, so the caret stays. A password has one '*'
    // per character, so the index found in the shown text also fits the buffer.
    if (!focused_ || !t || buffer_.Text().empty()) return;
    buffer_.SetCaret(static_cast<std::size_t>(t->CharacterIndexAt(e.position.x)));
    caretShown_ = true;
    RefreshDisplay();
}

void InputField::OnFocusChanged(bool focused) {
    Selectable::OnFocusChanged(focused);
    if (focused && IsInteractable()) EventSystem::SetSelected(&gameObject());
}

bool InputField::OnFocusKey(KeyCode key) {
    // Taking a key here only keeps it from the focus manager; the editing is done by Update, which
    // reads the keys from Input. Tab, Up and Down are not taken, so they can still move the focus.
    if (!focused_) return false;
    // Left and Right move the caret, Space is a letter, Enter ends the editing (and the screen may read it).
    return key == KeyCode::Left || key == KeyCode::Right || key == KeyCode::Space || key == KeyCode::Return ||
           key == KeyCode::KeypadEnter;
}

void InputField::OnSubmit() {
    if (IsInteractable()) EventSystem::SetSelected(&gameObject());
}

void InputField::OnSelect() {
    if (!IsInteractable()) return;
    focused_ = true;
    caretShown_ = true;
    buffer_.End();
    RefreshDisplay();
    // Ends an earlier blink first, as two tasks flipping caretShown_ would upset the rhythm.
    StopTask(blink_);
    blink_ = StartTask(Blink());
}

void InputField::OnDeselect() {
    // Without this check, a deselect while not editing would raise onEndEdit. The event comes
    // last, so its listeners already see isFocused() false.
    if (!focused_) return;
    focused_ = false;
    StopTask(blink_);
    RefreshDisplay();
    onEndEdit.Invoke(buffer_.Text());
}

void InputField::Inspect(nlohmann::json& out) const {
    Selectable::Inspect(out);
    out["text"] = DisplayText();
    // A password's value is written masked as well.
    out["value"] = contentType_ == ContentType::Password ? DisplayText() : buffer_.Text();
    out["focused"] = focused_;
    if (const Text* p = placeholder_.get()) out["placeholder"] = p->text();
}

} // namespace engine
