// The preferences file's reader: any bytes are a store or an error, and what
// it keeps writes back as JSON.
#include <cstdint>
#include <string_view>

#include "engine/io/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto contents =
        engine::Preferences::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    nlohmann::json out = contents.kept;
    for (const auto& [key, value] : contents.values) out[key] = value;
    (void)out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    return 0;
}
