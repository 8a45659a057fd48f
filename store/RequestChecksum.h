#pragma once
// Proves to the learning platform that a request comes from this application:
// the SHA-1 of the UTF-8 text, as 40 lower-case hexadecimal digits.
#include <string>
#include <string_view>

class RequestChecksum {
public:
    static std::string Of(std::string_view text);
};
