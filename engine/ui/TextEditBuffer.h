#pragma once
// The text of an input field being edited: UTF-8, a caret counted in
// characters (code points, so é is one), and a limit in characters.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class TextEditBuffer {
public:
    // Characters (code points) in valid UTF-8; a broken byte counts as one.
    static std::size_t CountCharacters(std::string_view utf8);
    // Drops broken sequences and control characters (typed text is outside input).
    static std::string Clean(std::string_view utf8);
    // The first maxChars characters.
    static std::string Truncate(std::string_view utf8, std::size_t maxChars);
    // One mask character per character of the text.
    static std::string Mask(std::string_view utf8, std::string_view maskChar = "*");

    // 0 means no limit. Lowering the limit cuts the text.
    void SetLimit(std::size_t maxChars);
    std::size_t Limit() const { return limit_; }

    // Replaces the whole text (cleaned, cut to the limit); the caret goes to the end.
    void SetText(std::string_view utf8);
    const std::string& Text() const { return text_; }
    std::size_t Length() const { return CountCharacters(text_); }
    std::size_t Caret() const { return caret_; }

    // Inserts typed text at the caret, as much as the limit allows; true when something went in.
    bool Insert(std::string_view utf8);
    bool Backspace();
    bool Delete();
    void MoveLeft();
    void MoveRight();
    void Home() { caret_ = 0; }
    void End() { caret_ = Length(); }
    // Puts the caret before the character at this index (clamped to the text).
    void SetCaret(std::size_t chars) { caret_ = chars < Length() ? chars : Length(); }

private:
    std::size_t ByteOffset(std::size_t chars) const;

    std::string text_;
    std::size_t caret_ = 0;
    std::size_t limit_ = 0;
};

} // namespace engine
