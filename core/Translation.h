#pragma once
// Every user-interface text, one public field per key (the key is the field's
// name, case included). Read once from the JSON translation resource.
#include <string>
#include <string_view>

class Translation {
public:
#define VERAPOLO_TRANSLATION_KEY(key) std::string key;
#include "core/TranslationKeys.inc"
#undef VERAPOLO_TRANSLATION_KEY

    // Members with other names are ignored; a key the text lacks stays empty.
    // Text that is not a JSON object gives an empty record and one log line.
    static Translation FromJson(std::string_view json);

    // The field named exactly parameterName; the error text (and one log line)
    // when there is no such field or it is empty.
    std::string GetParameterValue(std::string_view parameterName) const;

    // The field of that name, or null when the record has none.
    const std::string* Field(std::string_view parameterName) const;

    static constexpr const char* kErrorText = "An error occured retrieving local data";
};
