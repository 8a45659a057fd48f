/*
 * Edits a UTF-8 text by character while it is stored as bytes. SequenceLength decides what one
 * character is, and counting, cleaning and cutting all step through the text with it, so they
 * agree on the boundaries. New text passes through Clean before it is stored, which keeps text_
 * valid, and ByteOffset turns caret positions into byte positions for each edit. The caret stays
 * between 0 and the length.
 */
#include "engine/ui/TextEditBuffer.h"

namespace engine {

namespace {

// Length of the valid sequence starting at s[i], or 0 when it is broken.
std::size_t SequenceLength(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t len = 0;
    char32_t cp = 0;
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) { len = 2; cp = b & 0x1F; }
    else if ((b & 0xF0) == 0xE0) { len = 3; cp = b & 0x0F; }
    else if ((b & 0xF8) == 0xF0) { len = 4; cp = b & 0x07; }
    else return 0;
    // Checked before the following bytes are read, so a sequence cut off at the end of the text
    // counts as broken.
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        // Each following byte adds six bits: for é, C3 A9, cp goes from 3 to (3 << 6) | 0x29 =
        // 0xE9.
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not text.
    static constexpr char32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

bool IsControl(std::string_view s, std::size_t i, std::size_t len) {
    const auto b = static_cast<unsigned char>(s[i]);
    // Newline and tab fall in this range too, so cleaned text is a single line.
    if (len == 1) return b < 0x20 || b == 0x7F;
    // C1 controls U+0080..U+009F are C2 80..C2 9F.
    return len == 2 && b == 0xC2 && static_cast<unsigned char>(s[i + 1]) < 0xA0;
}

} // namespace

std::size_t TextEditBuffer::CountCharacters(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size(); ++count) {
        const std::size_t len = SequenceLength(utf8, i);
        // A broken byte still moves on by one; without that the loop would never end.
        i += len ? len : 1;
    }
    return count;
}

std::string TextEditBuffer::Clean(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t len = SequenceLength(utf8, i);
        if (len == 0) {
            ++i;
            continue;
        }
        if (!IsControl(utf8, i, len)) out.append(utf8.substr(i, len));
        i += len;
    }
    return out;
}

std::string TextEditBuffer::Truncate(std::string_view utf8, std::size_t maxChars) {
    std::size_t i = 0;
    for (std::size_t n = 0; i < utf8.size() && n < maxChars; ++n) {
        const std::size_t len = SequenceLength(utf8, i);
        i += len ? len : 1;
    }
    return std::string(utf8.substr(0, i));
}

std::string TextEditBuffer::Mask(std::string_view utf8, std::string_view maskChar) {
    std::string out;
    const std::size_t n = CountCharacters(utf8);
    out.reserve(n * maskChar.size());
    for (std::size_t k = 0; k < n; ++k) out.append(maskChar);
    return out;
}

void TextEditBuffer::SetLimit(std::size_t maxChars) {
    limit_ = maxChars;
    if (limit_ > 0 && Length() > limit_) {
        text_ = Truncate(text_, limit_);
        if (caret_ > limit_) caret_ = limit_;
    }
}

void TextEditBuffer::SetText(std::string_view utf8) {
    text_ = Clean(utf8);
    if (limit_ > 0) text_ = Truncate(text_, limit_);
    caret_ = Length();
}

std::size_t TextEditBuffer::ByteOffset(std::size_t chars) const {
    return Truncate(text_, chars).size();
}

bool TextEditBuffer::Insert(std::string_view utf8) {
    std::string typed = Clean(utf8);
    // Cutting happens after cleaning, so dropped characters use up no room: with a limit of 10 and
    // 8 present, five typed characters become two. The early return also keeps the unsigned
    // subtraction from wrapping around.
    if (limit_ > 0) {
        const std::size_t have = Length();
        if (have >= limit_) return false;
        typed = Truncate(typed, limit_ - have);
    }
    if (typed.empty()) return false;
    text_.insert(ByteOffset(caret_), typed);
    caret_ += CountCharacters(typed);
    return true;
}

bool TextEditBuffer::Backspace() {
    if (caret_ == 0) return false;
    // Both ends are character boundaries, so a character of several bytes goes as a whole: in "aé"
    // with the caret at 2, bytes 1 and 2 are erased.
    const std::size_t from = ByteOffset(caret_ - 1), to = ByteOffset(caret_);
    text_.erase(from, to - from);
    --caret_;
    return true;
}

bool TextEditBuffer::Delete() {
    if (caret_ >= Length()) return false;
    const std::size_t from = ByteOffset(caret_), to = ByteOffset(caret_ + 1);
    text_.erase(from, to - from);
    return true;
}

void TextEditBuffer::MoveLeft() {
    if (caret_ > 0) --caret_;
}

void TextEditBuffer::MoveRight() {
    if (caret_ < Length()) ++caret_;
}

} // namespace engine
