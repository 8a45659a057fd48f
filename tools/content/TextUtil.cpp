/*
 * Handles UTF-8 text byte by byte: trimming, checking, folding and judging case, and reducing a
 * text to a clip name or to a key for how it sounds. Case is known for ASCII and for the accented
 * letters whose first byte is 0xC3; other characters pass through FoldCase unchanged. ClipName and
 * SpokenKey serve as a pair: "1+1" and "11" share the clip name "11", but their spoken keys are "1
 * + 1" and "11", which shows that one clip cannot serve both. No function keeps any state.
 */
#include "tools/content/TextUtil.h"

#include <cctype>

namespace content {

namespace {

bool IsSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// Length of the UTF-8 sequence that starts with this byte, 0 when invalid.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    // 0x80 to 0xBF only continue a character, and 0xC0 and 0xC1 could only begin an overlong form,
    // so the two-byte range starts at 0xC2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

// Symbols that espeak-ng reads out and that change the meaning of a text.
bool IsSpokenSymbol(unsigned char c) {
    switch (c) {
    case '+': case '-': case '=': case '/': case '%': case '<': case '>':
        return true;
    default:
        return false;
    }
}

} // namespace

std::string Trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsSpace(static_cast<unsigned char>(text[begin]))) {
        ++begin;
    }
    while (end > begin && IsSpace(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    // The result is a copy, so a caller may assign it back to the string it was cut from.
    return std::string(text.substr(begin, end - begin));
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text) {
        // Continuation bytes look like 10xxxxxx and are skipped, so "é" with its two bytes counts
        // as one.
        if ((c & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
        // The length test also keeps the loop below from reading past the end when the text stops
        // in the middle of a character.
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

std::string FoldCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(std::tolower(c)));
            continue;
        }
        // U+00C0..U+00DE (except U+00D7, the multiplication sign) map to +0x20.
        if (c == 0xC3 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            out.push_back(static_cast<char>(c));
            // "É" is C3 89 and becomes C3 A9, "é". 0x9F is "ß", already small, and stays out of
            // the range. Each byte read gives one byte written, so positions in the folded text
            // match those in the original.
            if (next >= 0x80 && next <= 0x9E && next != 0x97) {
                out.push_back(static_cast<char>(next + 0x20));
            } else {
                out.push_back(static_cast<char>(next));
            }
            ++i;
            continue;
        }
        out.push_back(static_cast<char>(c));
    }
    return out;
}

// Returns 1 for a capital, -1 for a small letter and 0 for anything else, an empty text included.
int InitialCase(std::string_view text) {
    const std::string t = Trim(text);
    if (t.empty()) {
        return 0;
    }
    const auto c = static_cast<unsigned char>(t[0]);
    if (c < 0x80) {
        return std::isupper(c) ? 1 : std::islower(c) ? -1 : 0;
    }
    // Latin-1 letters: U+00C0..U+00DE upper (but U+00D7 ×), U+00DF..U+00FF lower (but U+00F7 ÷).
    if (c == 0xC3 && t.size() > 1) {
        const auto next = static_cast<unsigned char>(t[1]);
        if (next >= 0x80 && next <= 0x9E) {
            return next == 0x97 ? 0 : 1;
        }
        // "ß" (0x9F) lies past the capitals and comes out as a small letter.
        return next == 0xB7 ? 0 : -1;
    }
    return 0;
}

// Needs a capital first and a small letter somewhere after it, so "Wenen" counts as a name, but
// "WENEN" and a single "A" do not.
bool IsCapitalisedName(std::string_view word) {
    const std::string t = Trim(word);
    if (InitialCase(t) != 1) {
        return false;
    }
    for (std::size_t i = 1; i < t.size(); ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        if ((c & 0xC0) != 0x80 && InitialCase(std::string_view(t).substr(i)) == -1) {
            return true;
        }
    }
    return false;
}

std::string ClipName(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        // Accented letters are dropped, not replaced: "één" becomes "n". A text without ASCII
        // letters or digits gives an empty name.
        if (c < 0x80 && std::isalnum(c)) {
            out.push_back(static_cast<char>(std::tolower(c)));
        }
    }
    return out;
}

std::string SpokenKey(std::string_view text) {
    const std::string folded = FoldCase(text);
    std::string out;
    bool inWord = false;
    // Avoids leading and double spaces. Something is always appended right after it, so the key
    // has no trailing space either.
    auto separate = [&out]() {
        if (!out.empty() && out.back() != ' ') {
            out.push_back(' ');
        }
    };
    for (std::size_t i = 0; i < folded.size(); ++i) {
        const auto c = static_cast<unsigned char>(folded[i]);
        const bool wordChar = c >= 0x80 || std::isalnum(c);
        if (wordChar) {
            if (!inWord) {
                separate();
            }
            out.push_back(static_cast<char>(c));
            inWord = true;
        } else {
            // Ends the word even when nothing is written, so "Oost-Vlaanderen" and "Oost
            // Vlaanderen" share the key "oost vlaanderen", and "Ja!" that of "ja".
            inWord = false;
            // A hyphen inside a word ("Oost-Vlaanderen") is not read out.
            const bool innerHyphen = c == '-' && i > 0 && i + 1 < folded.size() &&
                                     std::isalpha(static_cast<unsigned char>(folded[i - 1])) &&
                                     std::isalpha(static_cast<unsigned char>(folded[i + 1]));
            // In "10-3" the neighbours are digits, so the hyphen is kept as a minus and the key is
            // "10 - 3".
            if (IsSpokenSymbol(c) && !innerHyphen) {
                separate();
                out.push_back(static_cast<char>(c));
            }
        }
    }
    return out;
}

} // namespace content
