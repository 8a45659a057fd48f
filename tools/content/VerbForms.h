#pragma once
// Dutch verb forms, as far as the checker needs them: telling whether two
// options are the singular and the plural of the same verb in the same tense
// ("eet" / "eten", "danste" / "dansten", "liep" / "liepen", "is" / "zijn").
// After the subject "zij" or "ze", which is singular and plural alike, both
// would be right. Works on lower-case ASCII forms; other text never matches.
#include <string>
#include <string_view>

namespace content {

class VerbForms {
public:
    // The stem of an infinitive by the spelling rules: "lopen" -> "loop",
    // "zwemmen" -> "zwem", "leven" -> "leef", "lezen" -> "lees", "gaan" -> "ga".
    // Empty when the word does not end like an infinitive.
    static std::string Stem(std::string_view infinitive);
    // The present form after hij/zij: the stem plus t ("loopt", "eet", "gaat").
    static std::string ThirdPersonSingular(std::string_view infinitive);
    // True when one of the two is a singular and the other the plural of the
    // same verb and tense, in either order.
    static bool SingularAndPlural(std::string_view a, std::string_view b);
};

} // namespace content
