/*
 * Replaces each '#' in a copy, leaving the caller's text unchanged.
 */
#include "core/StringExtensions.h"

std::string StringExtensions::FormatQuestionString(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '#') c = '\n';
    return out;
}
