#pragma once
// Sound file headers store their numbers little-endian.
#include <cstdint>

namespace engine {

inline std::uint64_t LittleEndian(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

} // namespace engine
