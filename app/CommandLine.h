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
    // The printed board and the camera of the augmented-reality board.
    std::string printBoard; // --print-board FILE.pdf|FILE.png
    std::string paper = "A4";
    std::string findBoard;  // --find-board IMAGE
    std::string boardFile;  // --board FILE: the board data (default: the game's)
    std::string camera;     // --camera DEVICE|FILE, kept for the augmented-reality scene
    float cameraFov = 0;    // --camera-fov DEGREES: the camera's vertical field of view (0: the usual webcam's)
    int cameraFps = 0;      // --camera-fps N: pictures per second of a folder or pattern (0: 10)
    std::string error;  // set when the arguments cannot be used

    // True when arg (and its value) was one of the board and camera options.
    bool ParseBoardOption(int& i, int argc, const char* const* argv);
    static CommandLine Parse(int argc, const char* const* argv);
    static const char* Usage();
};
