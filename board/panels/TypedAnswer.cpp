/*
 * Judges a typed answer by bringing both texts to the same form and comparing the results byte for
 * byte. Normalised trims the text, then decodes each code point with Next, lowers it with Lower
 * and encodes it again with AppendUtf8. Length counts with the same decoder but does not trim.
 * Nothing is kept between calls.
 */
#include "board/panels/TypedAnswer.h"


namespace {

// ASCII white space only: a no-break space (U+00A0) is not trimmed and has to match.
bool IsSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The Latin letters Dutch and French write: ASCII, Latin-1 and Latin Extended-A.
char32_t Lower(char32_t cp) {
    if (cp >= 'A' && cp <= 'Z') return cp + 32;
    // 0xD7 is the multiplication sign, which sits among the capitals but has no small form.
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 32;
    if (cp == 0x178) return 0xFF;  // Ÿ
    if (cp >= 0x100 && cp <= 0x137 && cp % 2 == 0) return cp + 1;
    // Here the capitals are the odd numbers, because 0x138 is a small letter without a capital and
    // shifts the pairs by one; from 0x14A they are even again.
    if (cp >= 0x139 && cp <= 0x148 && cp % 2 == 1) return cp + 1;
    if (cp >= 0x14A && cp <= 0x177 && cp % 2 == 0) return cp + 1;
    if ((cp == 0x179 || cp == 0x17B || cp == 0x17D)) return cp + 1;
    return cp;
}

// Decodes one code point at i and moves past it; a broken byte counts as itself.
char32_t Next(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : 0;
    if (i + static_cast<std::size_t>(extra) >= s.size()) extra = 0;  // cut off at the end
    // The mask keeps the lead byte's own bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra bytes. For
    // "é", C3 A9, that is 3, and (3 << 6) | 0x29 = 0xE9.
    char32_t cp = extra == 0 ? b0 : static_cast<char32_t>(b0 & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            // Steps over the lead byte alone, so the byte that did not fit is decoded afresh and
            // the callers' loops still advance.
            ++i;
            return b0;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

} // namespace

std::string TypedAnswer::Normalised(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsSpace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && IsSpace(static_cast<unsigned char>(text[end - 1]))) --end;
    const std::string_view core = text.substr(begin, end - begin);
    std::string out;
    out.reserve(core.size());
    for (std::size_t i = 0; i < core.size();) AppendUtf8(out, Lower(Next(core, i)));
    return out;
}

bool TypedAnswer::Matches(std::string_view typed, std::string_view right) { return Normalised(typed) == Normalised(right); }

int TypedAnswer::Length(std::string_view text) {
    int n = 0;
    for (std::size_t i = 0; i < text.size();) {
        Next(text, i);
        ++n;
    }
    return n;
}
