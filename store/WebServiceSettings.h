#pragma once
// Where the web service lives and the two words its checksums are made with.
// They are settings (settings.json in the config directory, or the
// environment), never built in: the words are shared secrets.
#include <optional>
#include <string>
#include <string_view>

class WebServiceSettings {
public:
    // Without a trailing '/'; the endpoint paths are appended to it.
    std::string baseUrl;
    std::string checksumPrefix;  // 8 ASCII letters
    std::string checksumSuffix;  // 6 ASCII letters

    // The settings a request needs (the address, and the words when
    // withChecksumWords). When one is missing or malformed: nullopt, and
    // `problem` names every such setting, never its value.
    static std::optional<WebServiceSettings> Read(bool withChecksumWords, std::string& problem);

    // An https address, or an http one whose host is 127.0.0.1, ::1 or
    // localhost; no user part, query or fragment. Trailing '/' removed;
    // nullopt when refused.
    static std::optional<std::string> NormalizeBaseUrl(std::string_view url);
};
