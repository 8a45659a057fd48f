// artgen: writes every picture of the game as SVG plus a manifest for the rasteriser,
// and the palette and wheel layout the game reads.
//   artgen --source <assets dir> --out <svg dir> --manifest <file> --assets <assets root>
#include <iostream>
#include <string>

#include "tools/art/ArtData.h"
#include "tools/art/Catalogue.h"
#include "tools/art/Families.h"

int main(int argc, char** argv)
{
    std::string source, out, manifest, assets;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i];
        if (key == "--source") source = argv[i + 1];
        else if (key == "--out") out = argv[i + 1];
        else if (key == "--manifest") manifest = argv[i + 1];
        else if (key == "--assets") assets = argv[i + 1];
    }
    if (source.empty() || out.empty() || manifest.empty() || assets.empty()) {
        std::cerr << "usage: artgen --source <assets dir> --out <svg dir> --manifest <file> --assets <assets root>\n";
        return 2;
    }
    art::Catalogue catalogue;
    art::AddAvatars(catalogue);
    art::AddMedals(catalogue);
    art::AddBoard(catalogue);
    art::AddInterface(catalogue);
    art::AddIcons(catalogue);
    art::AddMinigames(catalogue);
    art::AddScenery(catalogue);
    art::AddBoardScenery(catalogue);
    if (!art::AddHandmade(catalogue, source)) return 1;
    if (!catalogue.Write(out, manifest)) return 1;
    if (!art::WriteArtData(assets)) {
        std::cerr << "artgen: cannot write palette.json or wheel.json in " << assets << "\n";
        return 1;
    }
    std::cout << "artgen: " << catalogue.Sprites().size() << " pictures\n";
    return 0;
}
