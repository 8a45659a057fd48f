/*
 * Fills and reads the text record by key name. The key list is expanded into a table that pairs
 * each name with a pointer to its member, and both JSON loading and look-ups search that table, so
 * a key added to the list needs no change here.
 */
#include "core/Translation.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "core/TranslationKeys.h"
#include "engine/core/Log.h"

namespace {
using FieldPointer = std::string Translation::*;

// The member pointer belongs to no particular record, so one table serves them all.
struct Entry {
    std::string_view name;
    FieldPointer field;
};

// Sorted by name once, so a look-up is a binary search.
const std::array<Entry, kTranslationKeys.size()>& Entries() {
    // Built on the first call and kept; initialisation of a local static is thread-safe.
    static const auto entries = [] {
        std::array<Entry, kTranslationKeys.size()> list{{
#define VERAPOLO_TRANSLATION_KEY(key) {#key, &Translation::key},
#include "core/TranslationKeys.inc"
#undef VERAPOLO_TRANSLATION_KEY
        }};
        // The binary search in FindField compares names the same way, and the two orders must stay
        // alike.
        std::sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
        return list;
    }();
    return entries;
}

FieldPointer FindField(std::string_view name) {
    const auto& entries = Entries();
    const auto it = std::lower_bound(entries.begin(), entries.end(), name,
                                     [](const Entry& e, std::string_view n) { return e.name < n; });
    // lower_bound stops at the first name not less than the one sought, which may be another key,
    // hence the equality test.
    return it != entries.end() && it->name == name ? it->field : nullptr;
}
} // namespace

Translation Translation::FromJson(std::string_view json) {
    Translation record;
    try {
        // Parsing finishes before any field is written, so malformed text leaves the record empty.
        const auto parsed = nlohmann::json::parse(json);
        if (!parsed.is_object()) throw std::runtime_error("the translation is not a JSON object");
        for (const auto& [name, value] : parsed.items()) {
            // A number, null or nested value is skipped, since get<std::string> would throw and
            // end the loading of later keys.
            if (!value.is_string()) continue;
            if (const FieldPointer field = FindField(name)) record.*field = value.get<std::string>();
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CATCH : Translation - FromJson : ") + e.what());
    }
    return record;
}

const std::string* Translation::Field(std::string_view parameterName) const {
    const FieldPointer field = FindField(parameterName);
    return field ? &(this->*field) : nullptr;
}

std::string Translation::GetParameterValue(std::string_view parameterName) const {
    const std::string* value = Field(parameterName);
    if (value && !value->empty()) return *value;
    // The log tells an empty text from an unknown name, though the caller gets the same error text
    // for both.
    const char* error = value ? "the text is empty" : "no field of that name";
    engine::Log::Error("parameterName : " + std::string(parameterName) + " - " + error);
    return kErrorText;
}
