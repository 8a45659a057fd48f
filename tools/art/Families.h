#pragma once
// Each family of pictures adds its sprites to the catalogue.
#include <string>

#include "tools/art/Catalogue.h"

namespace art {

void AddAvatars(Catalogue& out);
void AddMedals(Catalogue& out);
void AddBoard(Catalogue& out);
void AddInterface(Catalogue& out);
void AddIcons(Catalogue& out);
void AddMinigames(Catalogue& out);
void AddScenery(Catalogue& out);
// The board's island, trail and scenery pieces.
void AddBoardScenery(Catalogue& out);
// Hand-drawn one-of-a-kind pictures from assets/svg, with palette tokens filled in.
bool AddHandmade(Catalogue& out, const std::string& sourceDir);

} // namespace art
