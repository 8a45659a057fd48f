/*
 * Expands one key list twice, first to count the keys and then to fill an array of exactly that
 * size with their names.
 */
#pragma once
// Every translation key, in the order of content/translation/keys.txt.
#include <array>
#include <string_view>

namespace translation_detail {
// Three keys expand to 0 +1 +1 +1, which is 3.
#define VERAPOLO_TRANSLATION_KEY(key) +1
inline constexpr std::size_t kKeyCount = 0
#include "core/TranslationKeys.inc"
    ;
#undef VERAPOLO_TRANSLATION_KEY
} // namespace translation_detail

inline constexpr std::array<std::string_view, translation_detail::kKeyCount> kTranslationKeys = {
#define VERAPOLO_TRANSLATION_KEY(key) std::string_view(#key),
#include "core/TranslationKeys.inc"
#undef VERAPOLO_TRANSLATION_KEY
};
