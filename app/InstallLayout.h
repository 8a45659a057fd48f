#pragma once
// Where an installed or a built program finds its files. Installed, the
// binary is PREFIX/bin/verapolo, its assets PREFIX/share/verapolo and its
// camera module PREFIX/lib/verapolo, for any prefix (a package, /usr/local, a
// folder unpacked by hand); run from the build tree, it uses the build's
// assets and the module built beside it.
#include <filesystem>
#include <string>
#include <vector>

class InstallLayout {
public:
    // The assets root: the command line's, else $VERAPOLO_ASSETS, else the
    // one beside the program's prefix when it holds the shipped database,
    // else the build's.
    static std::filesystem::path AssetsDir(const std::string& fromCommandLine);
    // PREFIX/share/verapolo for the running program (it may not exist).
    static std::filesystem::path PrefixAssetsDir();
    // The board data for the printable board: the shipped one under the
    // assets root, else the source tree's.
    static std::filesystem::path BoardFile(const std::filesystem::path& assets);
    // Where the camera module is looked for: beside the program (the build
    // tree), then PREFIX/lib/verapolo.
    static std::vector<std::filesystem::path> ModuleDirs();
    // True when the folder holds what the game cannot start without.
    static bool HoldsAssets(const std::filesystem::path& dir);
};
