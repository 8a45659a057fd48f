/*
 * Turns the program's arguments into one CommandLine value and builds the help text from a table
 * of options. Parse walks the arguments once, passes names it does not know to ParseBoardOption,
 * and then checks which options may be combined. Failure is reported through the error field
 * alone: the first message stops the walk and skips the later checks, so a caller must look at
 * error before using the other fields. The table serves the help text only, so a new option needs
 * both a table entry and a parsing branch.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {
// Reads a whole decimal number within min and max, both included. On failure out keeps its old
// value, so a field's default survives a bad argument.
bool ParseInt(std::string_view text, int& out, int min, int max) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters, so "30x" fails although 30 was read from it.
    // Overflow is reported in ec, and so is text that does not start with a number, such as an
    // empty one.
    if (ec != std::errc{} || end != text.data() + text.size() || value < min || value > max) return false;
    out = value;
    return true;
}
} // namespace

// The table is built at the first call and shared afterwards, so the returned reference stays
// valid while the program runs.
const std::vector<CommandLine::OptionHelp>& CommandLine::Options() {
    // Every option once, with its Dutch and English line; --help prints both lists.
    static const std::vector<OptionHelp> options = {
        {"--help", "", "deze hulp tonen en stoppen", "show this help and exit"},
        {"--version", "", "de versie tonen en stoppen", "show the version and exit"},
        {"--data-dir", "MAP", "databank, logboek en voortgang in MAP bewaren (voorkeuren in MAP/config)",
         "keep the database, log and progress in DIR (preferences in DIR/config)"},
        {"--config-dir", "MAP", "de voorkeuren in MAP bewaren", "keep the preferences in DIR"},
        {"--assets-dir", "MAP", "prenten, geluiden en teksten uit MAP lezen (standaard: $VERAPOLO_ASSETS, "
                                "anders naast het programma)",
         "read sprites, sounds and texts from DIR (default: $VERAPOLO_ASSETS, else beside the program)"},
        {"--scene", "NAAM", "in deze scène beginnen", "start in this scene"},
        {"--fullscreen", "", "op het volledige scherm beginnen (F11 wisselt)", "start full screen (F11 toggles)"},
        {"--windowed", "", "in een venster beginnen, ook als het vorige keer volledig was",
         "start in a window, even when the last run was full screen"},
        {"--text-size", "100|125|150", "tekstgrootte in procent voor deze keer (anders de ouderinstelling)",
         "text size in percent for this run (else the parents' setting)"},
        {"--headless", "", "geen venster en geen geluid; virtuele klok op het tempo van de echte tijd",
         "no window and no sound device; virtual clock, paced to real time"},
        {"--unpaced", "", "zonder venster: de virtuele klok zo snel als de beelden gaan",
         "headless: run the virtual clock as fast as frames go"},
        {"--automation", "", "JSON-opdrachten van stdin lezen, een antwoordregel per opdracht (met --headless)",
         "read JSON commands from stdin, one answer line each (implies --headless)"},
        {"--screenshot", "BESTAND", "de startscène buiten beeld tekenen, als PNG bewaren en stoppen",
         "draw the start scene offscreen, save a PNG and exit"},
        {"--frames", "N", "beelden voor de schermafdruk (standaard 30)", "frames run before the screenshot (default 30)"},
        {"--size", "BxH", "venster- of beeldgrootte (standaard 1280x800)", "window or offscreen size (default 1280x800)"},
        {"--autoplay", "N", "een robot speelt N spellen en schrijft na elk een JSON-regel",
         "a bot plays N whole games and prints one JSON line after each"},
        {"--players", "LIJST", "de spelers van de robot, \"Lotte:Eerste,Noor:Vijfde\" (1 tot 4)",
         "the bot's players in order, \"Lotte:Eerste,Noor:Vijfde\" (1 to 4)"},
        {"--right", "P", "hoe vaak de robot juist antwoordt, 0 tot 1 (standaard 0.7)",
         "how often the bot answers right, 0 to 1 (default 0.7)"},
        {"--seed", "S", "zaad voor het toeval van het spel, voor een herhaalbare beurt",
         "seeds the game's random source for a reproducible run"},
        {"--mode", "board|ar|practice",
         "wat de robot speelt: board (standaard), ar (het bordspel op het afgedrukte bord door --camera) of practice "
         "(oefenreeksen, voor een speler)",
         "what the bot plays: board (default), ar (the board game on the printed board seen through --camera) or "
         "practice (practice runs, for one player)"},
        {"--end-in-menu", "", "na het laatste spel gaat de robot naar het menu en terug naar het hoofdmenu, en stopt daar",
         "after the last game the bot goes on to the menu, back to the main menu, and stops there"},
        {"--shots", "MAP", "de robot bewaart een schermafdruk van elk eerste moment in MAP",
         "the bot saves a screenshot of each first moment in DIR"},
        {"--print-board", "BESTAND", "het afdrukbare bord schrijven (BESTAND.pdf en .png, of alleen BESTAND.png) met "
                                     "BESTAND.json, zijn maat en plaats in de wereld; stoppen",
         "write the printable board (FILE.pdf and FILE.png, or only FILE.png) with FILE.json, its size and world mapping; exit"},
        {"--paper", "A4|A3", "papier voor --print-board (standaard A4)", "paper for --print-board (default A4)"},
        {"--find-board", "PRENT", "een JSON-regel: waar het afgedrukte bord in PRENT ligt; stoppen",
         "print one JSON line: where the printed board is in IMAGE; exit"},
        {"--board", "BESTAND", "bordgegevens voor --print-board en --find-board",
         "board data for --print-board and --find-board"},
        {"--camera", "TOESTEL|BESTAND", "camera voor het AR-bord: /dev/video0, een nummer, een video of prenten",
         "camera for the augmented-reality board: /dev/video0, an index, a video or pictures"},
        {"--camera-fov", "GRADEN", "verticale beeldhoek van de camera (standaard 45)",
         "the camera's vertical field of view (default 45)"},
        {"--camera-fps", "N", "prenten per seconde uit een --camera-map of -patroon (standaard 10)",
         "pictures per second of a --camera folder or pattern (default 10)"},
    };
    return options;
}

namespace {
// The placeholders are written in Dutch in the table; the English list names them in English.
std::string EnglishArgument(std::string_view dutch) {
    // The whole placeholder is compared, not its parts, so "TOESTEL|BESTAND" needs an entry of its
    // own besides "BESTAND".
    static const std::pair<std::string_view, std::string_view> words[] = {
        {"TOESTEL|BESTAND", "DEVICE|FILE"}, {"MAP", "DIR"}, {"NAAM", "NAME"}, {"BESTAND", "FILE"},
        {"LIJST", "LIST"}, {"PRENT", "IMAGE"}, {"GRADEN", "DEG"}, {"BxH", "WxH"}};
    for (const auto& [nl, en] : words)
        if (dutch == nl) return std::string(en);
    // Placeholders that read the same in both languages, such as "N" or "A4|A3", have no entry and
    // pass through unchanged.
    return std::string(dutch);
}
} // namespace

std::string CommandLine::Usage() {
    // Builds the complete list in one language; it runs twice below, so both lists have the same
    // options in the same order.
    auto list = [](bool dutch) {
        std::string out;
        for (const auto& o : Options()) {
            std::string head = "  " + std::string(o.name);
            if (*o.argument) head += " " + (dutch ? std::string(o.argument) : EnglishArgument(o.argument));
            // Help texts start at column 30. "  --help" has 8 characters and gets 22 spaces; a
            // head of 30 or more would leave no gap, so its help text moves to the next line with
            // the same indent.
            if (head.size() < 30) head.resize(30, ' ');
            else head += "\n" + std::string(30, ' ');
            out += head + (dutch ? o.dutch : o.english) + "\n";
        }
        return out;
    };
    return "Gebruik: verapolo [opties]\n" + list(true) + "\nUsage: verapolo [options]\n" + list(false);
}

// Reads the arguments from left to right, so a repeated option overwrites its earlier value. Index
// 0, the program's name, is skipped.
CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine cl;
    // Fetches the value that follows an option and moves i onto it, so the loop's own step then
    // goes to the next option. It returns false with error set when no value follows or the value
    // is empty, and out is then left alone. The next argument is taken as it stands, even when it
    // begins with dashes.
    auto value = [&](int& i, std::string& out) {
        if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
            cl.error = std::string(argv[i]) + " needs a value";
            return false;
        }
        out = argv[++i];
        return true;
    };
    // Testing error here ends the walk at the first problem, which keeps a later argument from
    // replacing its message.
    for (int i = 1; i < argc && cl.error.empty(); ++i) {
        const std::string_view arg = argv[i];
        std::string text;
        if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--version") {
            cl.version = true;
        } else if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--unpaced") {
            cl.unpaced = true;
        } else if (arg == "--automation") {
            cl.automation = true;
            // Automation switches headless on by itself, wherever the two options stand in the
            // command.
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
            // ParseInt runs only when a value was found, so the missing-value message is not
            // overwritten by this one.
            if (value(i, text) && !ParseInt(text, cl.frames, 1, 100000)) cl.error = "--frames needs a number from 1";
        } else if (arg == "--size") {
            if (value(i, text)) {
                // Records that the size was asked for, which width and height cannot show when the
                // given size equals the default.
                cl.sizeGiven = true;
                // The text is split at the first 'x': "1280x800" gives "1280" and "800". A second
                // 'x' ends up in the height part and makes its parsing fail. Each side must lie
                // between 16 and 16384.
                const auto x = text.find('x');
                if (x == std::string::npos || !ParseInt(std::string_view(text).substr(0, x), cl.width, 16, 16384) ||
                    !ParseInt(std::string_view(text).substr(x + 1), cl.height, 16, 16384))
                    cl.error = "--size needs WIDTHxHEIGHT, e.g. 1280x800";
            }
        } else if (arg == "--autoplay") {
            if (value(i, text) && !ParseInt(text, cl.autoplay.games, 1, 100000)) cl.error = "--autoplay needs a number of games from 1";
        } else if (arg == "--players") {
            // ParsePlayers returns an empty string on success, so assigning its result leaves
            // error clear when the list is good.
            if (value(i, text)) cl.error = AutoPlayOptions::ParsePlayers(text, cl.autoplay.players);
        } else if (arg == "--right") {
            if (value(i, text)) {
                char* end = nullptr;
                const float p = std::strtof(text.c_str(), &end);
                // The end pointer must reach the end of the text, which refuses "0.7x". The range
                // test is written as a negation so that NaN, for which both comparisons are false,
                // is refused too.
                if (end != text.c_str() + text.size() || !(p >= 0.0f && p <= 1.0f)) cl.error = "--right needs a fraction from 0 to 1";
                else cl.autoplay.right = p;
            }
        } else if (arg == "--seed") {
            if (value(i, text)) {
                std::uint64_t seed = 0;
                // Parsing into an unsigned type refuses a minus sign, and a number too large for
                // 64 bits is reported in ec.
                const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
                if (ec != std::errc{} || end != text.data() + text.size()) cl.error = "--seed needs a whole number";
                else cl.autoplay.seed = seed;
            }
        } else if (arg == "--fullscreen" || arg == "--windowed") {
            // Both options write the same field, so the last one given wins.
            cl.fullscreen = arg == "--fullscreen";
        } else if (arg == "--text-size") {
            // When the value is missing, error is already set and the second branch is skipped as
            // well. Only the three listed texts reach ParseInt, so its result needs no test.
            if (value(i, text) && text != "100" && text != "125" && text != "150")
                cl.error = "--text-size is 100, 125 or 150";
            else if (cl.error.empty())
                ParseInt(text, cl.textSize, 100, 150);
        } else if (arg == "--end-in-menu") {
            cl.autoplay.endInMenu = true;
        } else if (arg == "--shots") {
            value(i, cl.autoplay.shotsDir);
        } else if (arg == "--mode") {
            if (value(i, text)) {
                // The mode is stored as text; the practice check after the loop compares against
                // the same spelling.
                if (text != "board" && text != "ar" && text != "practice") cl.error = "--mode is board, ar or practice";
                else cl.autoplay.mode = text;
            }
        } else if (cl.ParseBoardOption(i, argc, argv)) {
        } else {
            // Reached only when ParseBoardOption has also returned false for the argument.
            cl.error = "unknown option " + std::string(arg) + " (see --help)";
        }
    }
    // Combinations are checked after the loop because the options may come in any order. Each test
    // first looks at error, so the earliest message is the one reported.
    if (cl.error.empty() && !cl.printBoard.empty() && !cl.findBoard.empty())
        cl.error = "--print-board and --find-board do not go together";
    if (cl.error.empty() && cl.automation && !cl.screenshot.empty())
        cl.error = "--automation and --screenshot do not go together (use the screenshot command)";
    // A games count of 0 means no bot, so --players without --autoplay is accepted and has no
    // effect on these checks.
    if (cl.error.empty() && cl.autoplay.games > 0 && cl.autoplay.players.empty())
        cl.error = "--autoplay needs --players";
    if (cl.error.empty() && cl.autoplay.games > 0 && cl.automation)
        cl.error = "--autoplay and --automation do not go together";
    // An empty player list was caught above, so this concerns two or more players.
    if (cl.error.empty() && cl.autoplay.games > 0 && cl.autoplay.mode == "practice" && cl.autoplay.players.size() != 1)
        cl.error = "--mode practice plays one player: give --players one name";
    return cl;
}

// Handles the board and camera options for Parse. True means the option was recognised, even when
// its value was bad and error is set; returning false there would let Parse replace the message
// with "unknown option". i moves forward only when a value has been taken.
bool CommandLine::ParseBoardOption(int& i, int argc, const char* const* argv) {
    const std::string_view arg = argv[i];
    if (arg == "--camera-fov") {
        int degrees = 0;
        // The index test comes first because argv[i + 1] may be read only when another argument
        // exists.
        if (i + 1 >= argc || !ParseInt(argv[i + 1], degrees, 20, 120)) {
            error = "--camera-fov needs whole degrees from 20 to 120";
            return true;
        }
        // Only whole degrees are accepted, though the field is a float: "45" is stored as 45.0 and
        // "45.5" is refused.
        cameraFov = static_cast<float>(degrees);
        ++i;
        return true;
    }
    if (arg == "--camera-fps") {
        // ParseInt writes straight into cameraFps, which keeps its 0 when the value is refused.
        if (i + 1 >= argc || !ParseInt(argv[i + 1], cameraFps, 1, 60)) error = "--camera-fps needs pictures per second from 1 to 60";
        else ++i;
        return true;
    }
    // The remaining options each store one text, so choosing the field by name lets them share the
    // value handling below. A null target means the option is not one of these.
    std::string* target = arg == "--print-board" ? &printBoard
                          : arg == "--paper"     ? &paper
                          : arg == "--find-board" ? &findBoard
                          : arg == "--board"     ? &boardFile
                          : arg == "--camera"    ? &camera
                                                 : nullptr;
    if (!target) return false;
    // The same rule as in Parse: a missing or empty value is an error, and i stays on the option.
    if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
        error = std::string(arg) + " needs a value";
        return true;
    }
    *target = argv[++i];
    // Comparing addresses tells whether --paper was the option just read, so the paper check does
    // not run for the others. Both upper and lower case are kept as typed.
    if (target == &paper && paper != "A4" && paper != "A3" && paper != "a4" && paper != "a3")
        error = "--paper needs A4 or A3";
    return true;
}
