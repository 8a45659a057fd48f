/*
 * Derives the program's folders from the real location of the running binary, with the command
 * line, the environment and build-time defaults as other sources. Each lookup tries its sources in
 * a fixed order and returns the first that applies.
 */
#include "app/InstallLayout.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

bool InstallLayout::HoldsAssets(const fs::path& dir) {
    // With an error code the test returns false instead of throwing when the path cannot be
    // examined.
    std::error_code ec;
    return fs::is_regular_file(dir / "StreamingAssets" / "verapolo.sqlite", ec);
}

fs::path InstallLayout::PrefixAssetsDir() {
    std::error_code ec;
    // The real file, so a symbolic link in another bin/ still finds its own prefix.
    const fs::path self = fs::canonical("/proc/self/exe", ec);
    if (ec) return {};
    // For /opt/game/bin/verapolo, two parent steps give /opt/game, and the result is
    // /opt/game/share/verapolo.
    return self.parent_path().parent_path() / "share" / "verapolo";
}

std::vector<fs::path> InstallLayout::ModuleDirs() {
    std::error_code ec;
    const fs::path self = fs::canonical("/proc/self/exe", ec);
    if (ec) return {};
    return {self.parent_path(), self.parent_path().parent_path() / "lib" / "verapolo"};
}

fs::path InstallLayout::AssetsDir(const std::string& fromCommandLine) {
    if (!fromCommandLine.empty()) return fromCommandLine;
    // An empty variable counts as unset. A path given here or on the command line is used without
    // the HoldsAssets test.
    if (const char* env = std::getenv("VERAPOLO_ASSETS"); env && *env) return env;
    if (const fs::path installed = PrefixAssetsDir(); !installed.empty() && HoldsAssets(installed)) return installed;
    return VERAPOLO_DEFAULT_ASSETS_DIR;
}

fs::path InstallLayout::BoardFile(const fs::path& assets) {
    std::error_code ec;
    if (const fs::path shipped = assets / "Board" / "board.json"; fs::is_regular_file(shipped, ec)) return shipped;
    return VERAPOLO_DEFAULT_BOARD_FILE;
}
