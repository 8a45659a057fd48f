#include "tools/content/VerbForms.h"

#include <array>
#include <set>
#include <utility>

namespace content {

namespace {

bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y'; }
bool IsConsonant(char c) { return c >= 'a' && c <= 'z' && !IsVowel(c); }
bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The verbs whose singular no spelling rule gives: singular, plural; present and past.
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kIrregular = {{
    {"is", "zijn"},    {"heeft", "hebben"}, {"kan", "kunnen"},   {"wil", "willen"}, {"zal", "zullen"},
    {"mag", "mogen"},  {"komt", "komen"},   {"was", "waren"},    {"kon", "konden"}, {"wou", "wilden"},
    {"zou", "zouden"}, {"mocht", "mochten"}, {"kwam", "kwamen"}, {"had", "hadden"},
}};

// A final v or z is written f or s at the end of a syllable.
std::string Harden(std::string word) {
    if (!word.empty() && word.back() == 'v') {
        word.back() = 'f';
    } else if (!word.empty() && word.back() == 'z') {
        word.back() = 's';
    }
    return word;
}

// A long vowel in an open syllable is written double once the syllable closes: "lop" -> "loop".
std::string CloseSyllable(std::string word) {
    const std::size_t n = word.size();
    if (n >= 2 && IsConsonant(word[n - 1]) && IsVowel(word[n - 2]) && word[n - 2] != 'i' && word[n - 2] != 'y' &&
        (n == 2 || !IsVowel(word[n - 3]))) {
        word.insert(n - 1, 1, word[n - 2]);
    }
    return word;
}

bool DoubledConsonant(std::string_view word) {
    const std::size_t n = word.size();
    return n >= 2 && word[n - 1] == word[n - 2] && IsConsonant(word[n - 1]);
}

// The singular past forms of a strong verb whose plural is `plural`:
// "liepen" -> liep, "zwommen" -> zwom, "bleven" -> bleef, "lazen" -> las.
std::set<std::string> StrongPastSingulars(std::string_view plural) {
    std::set<std::string> out;
    if (!EndsWith(plural, "en") || plural.size() < 4) {
        return out;
    }
    const std::string base(plural.substr(0, plural.size() - 2));
    out.insert(base);
    if (DoubledConsonant(base)) {
        out.insert(base.substr(0, base.size() - 1));
    }
    const std::string hard = Harden(base);
    out.insert(hard);
    out.insert(CloseSyllable(hard));
    return out;
}

bool OrderedPair(std::string_view singular, std::string_view plural) {
    for (const auto& [s, p] : kIrregular) {
        if (s == singular && p == plural) {
            return true;
        }
    }
    if (singular.empty() || plural.size() < 3) {
        return false;
    }
    // Present: "eet" / "eten".
    const std::string present = VerbForms::ThirdPersonSingular(plural);
    if (!present.empty() && present == singular) {
        return true;
    }
    // Weak past: "danste" / "dansten".
    if ((EndsWith(singular, "de") || EndsWith(singular, "te")) && plural == std::string(singular) + "n") {
        return true;
    }
    // Strong past: "liep" / "liepen".
    return StrongPastSingulars(plural).count(std::string(singular)) != 0;
}

} // namespace

std::string VerbForms::Stem(std::string_view infinitive) {
    for (char c : infinitive) {
        if (c < 'a' || c > 'z') {
            return {};
        }
    }
    // gaan, staan, slaan, doen, zien: the stem ends in the vowel.
    for (std::string_view tail : {"aan", "oen", "ien"}) {
        if (EndsWith(infinitive, tail) && infinitive.size() >= 4) {
            return std::string(infinitive.substr(0, infinitive.size() - (tail == "aan" ? 2 : 1)));
        }
    }
    if (!EndsWith(infinitive, "en") || infinitive.size() < 4) {
        return {};
    }
    std::string stem(infinitive.substr(0, infinitive.size() - 2));
    if (DoubledConsonant(stem)) {
        stem.pop_back();
        return stem;
    }
    return CloseSyllable(Harden(stem));
}

std::string VerbForms::ThirdPersonSingular(std::string_view infinitive) {
    const std::string stem = Stem(infinitive);
    if (stem.empty() || stem.back() == 't') {
        return stem;
    }
    const std::size_t n = stem.size();
    if (stem.back() == 'a' && (n < 2 || stem[n - 2] != 'a')) {
        return stem + "at"; // ga -> gaat
    }
    return stem + "t";
}

bool VerbForms::SingularAndPlural(std::string_view a, std::string_view b) {
    return a != b && (OrderedPair(a, b) || OrderedPair(b, a));
}

} // namespace content
