// The board file's reader: any text is a board or a reason, and a board it
// accepts can be measured (every connection names an existing tile).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "board/BoardData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto board = BoardData::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!board) return 0;
    (void)board->Centre();
    (void)board->HalfExtent();
    for (const auto& tile : board->tiles)
        for (const int next : tile.connectedTiles)
            if (next < 0 || static_cast<std::size_t>(next) >= board->tiles.size()) std::abort();
    return 0;
}
