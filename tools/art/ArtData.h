#pragma once
// The facts about the pictures that the game reads at run time: the palette
// (palette.json) and the wheel layout (wheel.json), both in the assets root.
#include <string>

namespace art {

std::string PaletteJson();
std::string WheelJson();
// Writes both files into the assets root (only when changed). False on a write failure.
bool WriteArtData(const std::string& assetsDir);

} // namespace art
