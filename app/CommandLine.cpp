#include "app/CommandLine.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {
bool ParseInt(std::string_view text, int& out, int min, int max) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < min || value > max) return false;
    out = value;
    return true;
}
} // namespace

const char* CommandLine::Usage() {
    return "usage: verapolo [options]\n"
           "  --help               show this help and exit\n"
           "  --version            show the version and exit\n"
           "  --data-dir DIR       keep the database, log and progress in DIR\n"
           "                       (preferences go to DIR/config unless --config-dir is given)\n"
           "  --config-dir DIR     keep the preferences in DIR\n"
           "  --assets-dir DIR     read sprites, sounds and texts from DIR\n"
           "                       (default: $VERAPOLO_ASSETS, else the build's assets)\n"
           "  --scene NAME         start in this scene\n"
           "  --headless           no window and no sound device; virtual clock\n"
           "  --automation         read JSON commands from stdin, one answer line each\n"
           "                       (implies --headless)\n"
           "  --screenshot FILE    draw the start scene offscreen, save a PNG and exit\n"
           "  --frames N           frames run before the screenshot (default 30)\n"
           "  --size WxH           window or offscreen size (default 1280x800)\n"
           "  --autoplay N         a bot plays N whole games and prints one JSON line after each\n"
           "  --players LIST       the bot's players in order, \"Lotte:Eerste,Noor:Vijfde\" (1 to 4)\n"
           "  --right P            how often the bot answers right, 0 to 1 (default 0.7)\n"
           "  --seed S             seeds the game's random source for a reproducible run\n"
           "  --mode MODE          what the bot plays: board (default), or ar, the board game\n"
           "                       on the printed board seen through --camera\n"
           "  --shots DIR          the bot saves a screenshot of each first moment in DIR\n"
           "  --print-board FILE   write the printable board (FILE.pdf and FILE.png, or only\n"
           "                       FILE.png) with FILE.json, its size and world mapping; exit\n"
           "  --paper A4|A3        paper for --print-board (default A4)\n"
           "  --find-board IMAGE   print one JSON line: where the printed board is in IMAGE; exit\n"
           "  --board FILE         board data for --print-board and --find-board\n"
           "  --camera DEVICE|FILE camera for the augmented-reality board: /dev/video0 or an\n"
           "                       index, a video file, or a folder or pattern of pictures\n"
           "  --camera-fov DEG     the camera's vertical field of view (default 45)\n"
           "  --camera-fps N       pictures per second of a --camera folder or pattern (default 10)\n";
}

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine cl;
    auto value = [&](int& i, std::string& out) {
        if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
            cl.error = std::string(argv[i]) + " needs a value";
            return false;
        }
        out = argv[++i];
        return true;
    };
    for (int i = 1; i < argc && cl.error.empty(); ++i) {
        const std::string_view arg = argv[i];
        std::string text;
        if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--version") {
            cl.version = true;
        } else if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--automation") {
            cl.automation = true;
            cl.headless = true;
        } else if (arg == "--data-dir") {
            value(i, cl.dataDir);
        } else if (arg == "--config-dir") {
            value(i, cl.configDir);
        } else if (arg == "--assets-dir") {
            value(i, cl.assetsDir);
        } else if (arg == "--scene") {
            value(i, cl.scene);
        } else if (arg == "--screenshot") {
            value(i, cl.screenshot);
        } else if (arg == "--frames") {
            if (value(i, text) && !ParseInt(text, cl.frames, 1, 100000)) cl.error = "--frames needs a number from 1";
        } else if (arg == "--size") {
            if (value(i, text)) {
                const auto x = text.find('x');
                if (x == std::string::npos || !ParseInt(std::string_view(text).substr(0, x), cl.width, 16, 16384) ||
                    !ParseInt(std::string_view(text).substr(x + 1), cl.height, 16, 16384))
                    cl.error = "--size needs WIDTHxHEIGHT, e.g. 1280x800";
            }
        } else if (arg == "--autoplay") {
            if (value(i, text) && !ParseInt(text, cl.autoplay.games, 1, 100000)) cl.error = "--autoplay needs a number of games from 1";
        } else if (arg == "--players") {
            if (value(i, text)) cl.error = AutoPlayOptions::ParsePlayers(text, cl.autoplay.players);
        } else if (arg == "--right") {
            if (value(i, text)) {
                char* end = nullptr;
                const float p = std::strtof(text.c_str(), &end);
                if (end != text.c_str() + text.size() || !(p >= 0.0f && p <= 1.0f)) cl.error = "--right needs a fraction from 0 to 1";
                else cl.autoplay.right = p;
            }
        } else if (arg == "--seed") {
            if (value(i, text)) {
                std::uint64_t seed = 0;
                const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
                if (ec != std::errc{} || end != text.data() + text.size()) cl.error = "--seed needs a whole number";
                else cl.autoplay.seed = seed;
            }
        } else if (arg == "--shots") {
            value(i, cl.autoplay.shotsDir);
        } else if (arg == "--mode") {
            if (value(i, text)) {
                if (text != "board" && text != "ar" && text != "practice") cl.error = "--mode is board, ar or practice";
                else cl.autoplay.mode = text;
            }
        } else if (cl.ParseBoardOption(i, argc, argv)) {
        } else {
            cl.error = "unknown option " + std::string(arg);
        }
    }
    if (cl.error.empty() && !cl.printBoard.empty() && !cl.findBoard.empty())
        cl.error = "--print-board and --find-board do not go together";
    if (cl.error.empty() && cl.automation && !cl.screenshot.empty())
        cl.error = "--automation and --screenshot do not go together (use the screenshot command)";
    if (cl.error.empty() && cl.autoplay.games > 0 && cl.autoplay.players.empty())
        cl.error = "--autoplay needs --players";
    if (cl.error.empty() && cl.autoplay.games > 0 && cl.automation)
        cl.error = "--autoplay and --automation do not go together";
    if (cl.error.empty() && cl.autoplay.games > 0 && cl.autoplay.mode == "practice" && cl.autoplay.players.size() != 1)
        cl.error = "--mode practice plays one player: give --players one name";
    return cl;
}

bool CommandLine::ParseBoardOption(int& i, int argc, const char* const* argv) {
    const std::string_view arg = argv[i];
    if (arg == "--camera-fov") {
        int degrees = 0;
        if (i + 1 >= argc || !ParseInt(argv[i + 1], degrees, 20, 120)) {
            error = "--camera-fov needs whole degrees from 20 to 120";
            return true;
        }
        cameraFov = static_cast<float>(degrees);
        ++i;
        return true;
    }
    if (arg == "--camera-fps") {
        if (i + 1 >= argc || !ParseInt(argv[i + 1], cameraFps, 1, 60)) error = "--camera-fps needs pictures per second from 1 to 60";
        else ++i;
        return true;
    }
    std::string* target = arg == "--print-board" ? &printBoard
                          : arg == "--paper"     ? &paper
                          : arg == "--find-board" ? &findBoard
                          : arg == "--board"     ? &boardFile
                          : arg == "--camera"    ? &camera
                                                 : nullptr;
    if (!target) return false;
    if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
        error = std::string(arg) + " needs a value";
        return true;
    }
    *target = argv[++i];
    if (target == &paper && paper != "A4" && paper != "A3" && paper != "a4" && paper != "a3")
        error = "--paper needs A4 or A3";
    return true;
}
