#pragma once
// Writes the printable board: a PDF page and/or a PNG of the page (A4 or A3,
// landscape), and beside them a JSON note of the physical size and of the
// mapping from board world coordinates to the picture.
#include <filesystem>
#include <vector>

#include "engine/vision/BoardArtist.h"

namespace engine::vision {

class BoardPrint {
public:
    static constexpr int kPngDotsPerInch = 200;

    // FILE.pdf writes FILE.pdf and FILE.png; FILE.png writes only the PNG; both
    // write FILE.json. Any other ending is refused. False (one log line naming
    // the file) when a file cannot be written; written lists what was.
    static bool Write(const BoardArtist& artist, const std::filesystem::path& file, PaperSize paper,
                      std::vector<std::filesystem::path>* written = nullptr);
};

} // namespace engine::vision
