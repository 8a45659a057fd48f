#pragma once
// Small text helpers on UTF-8 strings shared by the parser, checker and voice tool.
#include <string>
#include <string_view>

namespace content {

std::string Trim(std::string_view text);
// Number of code points; the length a child sees and types.
std::size_t Utf8Length(std::string_view text);
bool IsValidUtf8(std::string_view text);
// Lower case for ASCII and the accented Latin letters Dutch and French use,
// so that "Één" and "één" compare equal while "een" stays different.
std::string FoldCase(std::string_view text);
// 1 when the trimmed text starts with a capital, -1 with a small letter, 0
// with no letter (ASCII and the accented Latin letters; "IJ" counts as "I").
int InitialCase(std::string_view text);
// A word written as a name: a capital followed later by a small letter
// ("Wenen", "IJzer"), so neither a word in small letters nor an abbreviation
// in capitals ("TV", "PMD").
bool IsCapitalisedName(std::string_view word);
// Name of the voice-over clip of a text: only ASCII letters and digits,
// lower-cased; every other character (accented letters too) is dropped.
std::string ClipName(std::string_view text);
// What a text sounds like, for telling whether two texts that share a clip
// name would need different recordings: case-folded words and the spoken
// symbols, separated by single spaces ("2 + 3" and "2+3" agree, "23" does not).
std::string SpokenKey(std::string_view text);

} // namespace content
