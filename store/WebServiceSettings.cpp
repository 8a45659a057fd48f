/*
 * Takes the web service address and the checksum words from GameSettings and checks them before
 * use. Read gathers a note for each bad setting and returns either the requested settings or
 * nullopt with the notes. NormalizeBaseUrl cuts the address into scheme, host, port and path,
 * refuses what does not fit, and puts the accepted pieces back together without trailing slashes.
 */
#include "store/WebServiceSettings.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/GameSettings.h"

namespace {
std::string Lower(std::string_view text) {
    std::string out(text);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && Lower(text.substr(0, prefix.size())) == prefix;
}

bool IsAsciiLetters(std::string_view word, std::size_t length) {
    return word.size() == length && std::all_of(word.begin(), word.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

bool IsPort(std::string_view text) {
    return !text.empty() && text.size() <= 5 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Describe(std::string_view key, std::string_view env) {
    return "the setting " + std::string(key) + " (" + std::string(env) + ")";
}

void Note(std::string& problem, const std::string& text) {
    if (!problem.empty()) problem += "; ";
    problem += text;
}
} // namespace

std::optional<std::string> WebServiceSettings::NormalizeBaseUrl(std::string_view url) {
    // Blanks and control characters are refused before anything is cut up. The cast keeps bytes
    // from 0x80 up out of the test: as a signed char they would be negative and fall under 0x20.
    if (std::any_of(url.begin(), url.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u <= 0x20 || u == 0x7f;
        }))
        return std::nullopt;
    bool secure;
    if (StartsWithNoCase(url, "https://")) {
        secure = true;
        url.remove_prefix(8);
    } else if (StartsWithNoCase(url, "http://")) {
        secure = false;
        url.remove_prefix(7);
    } else {
        return std::nullopt;
    }
    const std::size_t authorityEnd = url.find_first_of("/?#");
    const std::string_view authority = url.substr(0, authorityEnd);
    const std::string_view path = authorityEnd == std::string_view::npos ? std::string_view{} : url.substr(authorityEnd);
    // A user part would hide the real host behind a harmless-looking one.
    if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;
    if (path.find_first_of("?#") != std::string_view::npos) return std::nullopt;

    std::string_view host, rest;
    // An IPv6 address contains colons itself, so its host ends at the bracket: "[::1]:8080" gives
    // host "[::1]" and rest ":8080". Without brackets the first colon ends the host, so "::1" has
    // an empty host and is refused.
    if (authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = authority.substr(0, close + 1);
        rest = authority.substr(close + 1);
    } else {
        const std::size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view{} : authority.substr(colon);
    }
    if (host.empty() || host == "[]") return std::nullopt;
    if (!rest.empty() && !(rest.front() == ':' && IsPort(rest.substr(1)))) return std::nullopt;
    if (!secure) {
        const std::string h = Lower(host);
        // The whole host is compared, so "localhost.example.org" does not pass as localhost.
        if (h != "127.0.0.1" && h != "[::1]" && h != "localhost") return std::nullopt;
    }

    std::string normalized = (secure ? "https://" : "http://") + std::string(authority) + std::string(path);
    while (normalized.back() == '/') normalized.pop_back();
    return normalized;
}

std::optional<WebServiceSettings> WebServiceSettings::Read(bool withChecksumWords, std::string& problem) {
    problem.clear();
    WebServiceSettings s;

    const auto url = GameSettings::Get("VERAPOLO_WEB_SERVICE_URL", "webServiceUrl");
    if (!url) {
        Note(problem, Describe("webServiceUrl", "VERAPOLO_WEB_SERVICE_URL") + " is missing");
    } else if (auto normalized = NormalizeBaseUrl(*url)) {
        s.baseUrl = std::move(*normalized);
    } else {
        Note(problem, Describe("webServiceUrl", "VERAPOLO_WEB_SERVICE_URL") +
                          " is refused: it must be an https address (http only to 127.0.0.1, ::1 or localhost)");
    }

    if (withChecksumWords) {
        struct Word {
            const char* key;
            const char* env;
            std::size_t length;
            std::string* target;
        };
        // The targets point into s, so an accepted word lands there directly; a refused one leaves
        // its field empty.
        const Word words[] = {{"checksumPrefix", "VERAPOLO_CHECKSUM_PREFIX", 8, &s.checksumPrefix},
                              {"checksumSuffix", "VERAPOLO_CHECKSUM_SUFFIX", 6, &s.checksumSuffix}};
        for (const auto& w : words) {
            const auto value = GameSettings::Get(w.env, w.key);
            if (!value)
                Note(problem, Describe(w.key, w.env) + " is missing");
            else if (!IsAsciiLetters(*value, w.length))
                Note(problem, Describe(w.key, w.env) + " must be " + std::to_string(w.length) + " ASCII letters");
            else
                *w.target = *value;
        }
    }

    // An empty problem is the sole sign of success, so a new check must add a Note to make Read
    // fail.
    if (!problem.empty()) return std::nullopt;
    return s;
}
