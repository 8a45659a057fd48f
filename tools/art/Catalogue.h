#pragma once
// Every picture the generator makes: its name, SVG text, raster size and optional 9-slice border.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tools/art/SvgDocument.h"

namespace art {

struct Sprite {
    std::string name;
    std::string svg;
    int width = 0, height = 0;
    std::optional<std::array<int, 4>> slice; // left, top, right, bottom in output pixels
};

class Catalogue {
public:
    void Add(const std::string& name, const SvgDocument& doc, int width, int height,
             std::optional<std::array<int, 4>> slice = std::nullopt);
    void AddText(const std::string& name, std::string svg, int width, int height);
    const std::vector<Sprite>& Sprites() const { return sprites_; }

    // Writes <dir>/<name>.svg (only when changed, so unchanged pictures are not rasterised
    // again) and the manifest the rasteriser reads. Returns false on a write failure.
    bool Write(const std::string& dir, const std::string& manifest) const;

private:
    std::vector<Sprite> sprites_;
};

} // namespace art
