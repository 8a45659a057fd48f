#pragma once
// The verapolo command line.
#include <optional>
#include <string>

#include "app/autoplay/AutoPlayOptions.h"

struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool automation = false;
    std::string dataDir;
    std::string configDir;
    std::string assetsDir;
    std::string screenshot;
    std::string scene;
    int width = 1280;
    int height = 800;
    int frames = 30;  // frames run before a screenshot
    AutoPlayOptions autoplay;  // games == 0: no bot
    std::string error;  // set when the arguments cannot be used

    static CommandLine Parse(int argc, const char* const* argv);
    static const char* Usage();
};
