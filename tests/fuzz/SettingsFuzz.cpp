// settings.json as the game reads it: each key the game asks for.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/GameSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char* key : {"sdkLevel", "webServiceUrl", "checksumPrefix", "checksumSuffix"}) {
        std::string problem;
        (void)GameSettings::Lookup(text, key, problem);
    }
    return 0;
}
