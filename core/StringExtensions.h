#pragma once
#include <string>
#include <string_view>

class StringExtensions {
public:
    // Question texts mark line breaks with '#'.
    static std::string FormatQuestionString(std::string_view text);
};
