#pragma once
// How a typed answer is judged: equal to the right text once both are trimmed
// of surrounding white space and lower-cased (accented capitals too: "É" is
// "é"); accents, inner spaces and punctuation must match as they are.
#include <string>
#include <string_view>

class TypedAnswer {
public:
    static bool Matches(std::string_view typed, std::string_view right);
    // Trimmed and lower-cased, as compared.
    static std::string Normalised(std::string_view text);
    // Characters (code points) of a UTF-8 text: one placeholder dot each.
    static int Length(std::string_view text);
};
