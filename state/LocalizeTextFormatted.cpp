/*
 * Fills the translated text's placeholders through fmt at run time, falling back to the raw text
 * on a format error.
 */
#include "state/LocalizeTextFormatted.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

std::string LocalizeTextFormatted::Format(const std::string& text, const std::vector<std::string>& values) {
    try {
        // The number of arguments is known only at run time, so they go into a dynamic store.
        fmt::dynamic_format_arg_store<fmt::format_context> args;
        for (const auto& v : values) args.push_back(v);
        return fmt::vformat(text, args);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CATCH : LocalizeTextFormatted - FillText : ") + e.what());
        return text;
    }
}

void LocalizeTextFormatted::FillText() {
    if (text) text->SetText(Format(LookUp(), formatText));
}
