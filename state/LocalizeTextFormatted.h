#pragma once
// A localised text with placeholders {0}, {1}, ... filled from configured strings.
#include <string>
#include <vector>

#include "state/LocalizeText.h"

class LocalizeTextFormatted : public LocalizeText {
public:
    std::vector<std::string> formatText;

    void FillText() override;

    // The text with {n} replaced by values[n]; a placeholder past the end of
    // values is a format error (logged), and the text is shown unformatted.
    static std::string Format(const std::string& text, const std::vector<std::string>& values);
};
