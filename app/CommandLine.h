#pragma once
// The verapolo command line.
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/AutoPlayOptions.h"

struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool automation = false;
    bool unpaced = false;  // headless: the virtual clock as fast as frames go, not paced to real time
    std::string dataDir;
    std::string configDir;
    std::string assetsDir;
    std::string screenshot;
    std::string scene;
    bool sizeGiven = false;  // --size was given (else the remembered window size)
    int width = 1280;
    int height = 800;
    int frames = 30;  // frames run before a screenshot
    std::optional<bool> fullscreen;  // --fullscreen / --windowed; else the remembered state
    int textSize = 0;                // --text-size percent; 0: the parents' setting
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
    // One line of --help: the option, its argument (Dutch placeholder) and what it does in both languages.
    struct OptionHelp {
        const char* name;
        const char* argument;
        const char* dutch;
        const char* english;
    };
    static const std::vector<OptionHelp>& Options();
    // Every option, first in Dutch, then in English.
    static std::string Usage();
};
