// A whole-program measurement of a still window: a full interface (panels with
// shadows, buttons with labels, texts) and a board of world tiles, opened as a
// real window, then left alone. Prints the CPU the process used, its resident
// memory and the frame figures, then the cost of drawing that picture in full
// (a redraw asked for every frame). Run it under a display, e.g.
//   SDL_RENDER_DRIVER=software xvfb-run -s "-screen 0 1280x800x24" build/bench/bench_idle_window
#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
// User plus system time of the whole process, all threads together, so a share worked out from it
// can pass 100 % of one core. The total runs from process start; callers subtract two readings. 3
// s and 250000 µs give 3.25.
double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Reads the figure from Linux's /proc and gives "?" when the file or the entry is not there.
std::string Resident() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // rfind with start 0 matches just at the beginning of the line. What follows the six
    // characters of the label is kept as it is, blanks and unit included, which is why Report
    // prints no space before it.
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return line.substr(6);
    return "?";
}

class AlwaysRedraw : public Component {
public:
    // Asks again in every update, because one request is not enough to keep a still scene drawing.
    // The object carrying it is created after the first measurement, which must stay free of it.
    void Update() override { Engine::RequestRedraw(); }
};

// Makes a child of the given parent with its box already set, and returns it so the caller can add
// an image or text or use it as the next parent.
GameObject& Node(const std::string& name, GameObject& parent, glm::vec2 at, glm::vec2 size) {
    auto& o = GameObject::Create(name, &parent);
    o.AddComponent<RectTransform>().SetBox({0, 0}, at, size);
    return o;
}

void BuildStillScene() {
    auto& cam = GameObject::Create("Camera");
    cam.transform().SetLocalPosition({0, 9, -6});
    cam.transform().SetLocalEulerAngles({58, 0, 0});
    cam.AddComponent<Camera>();
    auto tile = Sprite::Solid("tile", 64, 64, 61, 139, 255);
    // Subtracting 2.5 and 2 centres the 6 by 5 board on the origin: x runs from -3 to 3 and z from
    // -2.4 to 2.4.
    for (int z = 0; z < 5; ++z)
        for (int x = 0; x < 6; ++x) {
            auto& t = GameObject::Create("Tile");
            t.transform().SetLocalPosition({(x - 2.5f) * 1.2f, 0, (z - 2) * 1.2f});
            // All thirty tiles share the one sprite made above.
            t.AddComponent<QuadRenderer>().sprite = tile;
        }

    auto& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();
    const Color colours[] = {Color::FromHex(0xFF8A3D), Color::FromHex(0x7B5CFF), Color::FromHex(0x1FB5A3),
                             Color::FromHex(0x3CC36B), Color::FromHex(0xFF5E62), Color::FromHex(0x3D8BFF)};
    const char* words[] = {"Wiskunde", "Taal", "Wereldoriëntatie", "Frans", "Speel", "Oefenen"};
    for (int p = 0; p < 3; ++p) {
        // The panels start at x 40, 640 and 1240; at 540 wide that leaves gaps of 60.
        auto& panel = Node("Panel", canvasObject, {40.0f + p * 600.0f, 40}, {540, 700});
        auto& img = panel.AddComponent<Image>();
        img.SetColor(Color::FromHex(0xFFF8EC));
        img.SetCornerRadius(32);
        img.SetShadow({0, 10}, Color{59, 40, 20, 70}, 26);
        for (int b = 0; b < 8; ++b) {
            // Two columns and four rows, placed relative to the panel: button 5 is column 1, row
            // 2, so (280, 340). The last row ends at 600, inside the panel's 700.
            auto& button = Node("Button", panel, {25.0f + (b % 2) * 255.0f, 40.0f + (b / 2) * 150.0f}, {235, 110});
            auto& bi = button.AddComponent<Image>();
            // Adding p starts each panel one colour further on: button 5 of panel 2 takes index 1.
            // The words go by b alone, so buttons 6 and 7 repeat the first two.
            bi.SetColor(colours[(p + b) % 6]);
            bi.SetCornerRadius(26);
            bi.SetShadow({0, 7}, Color{0, 0, 0, 60});
            auto& label = Node("Label", button, {0, 0}, {235, 110});
            auto& text = label.AddComponent<Text>();
            text.SetText(words[b % 6]);
            text.SetFontSize(30);
            text.SetColor(Color::White());
            text.SetAlignment(TextAnchor::MiddleCenter);
        }
    }
    auto& footer = Node("Footer", canvasObject, {40, 800}, {1840, 240});
    auto& note = footer.AddComponent<Text>();
    note.SetText("Tik, sleep en typ maar! Een stil venster hoort niets te kosten.");
    note.SetFontSize(48);
    note.SetColor(Color::FromHex(0x3B3355));
}

// Prints what was added since the two "before" readings, which must both be taken just before the
// run. The seconds are the length asked of RunFor, not a measured time, so both calls need the
// same number: 0.5 s of CPU over 10 s prints 5.00 %.
void Report(const char* what, SdlPlatform& platform, double seconds, double cpuBefore,
            const SdlPlatform::Stats& before) {
    const auto& s = platform.GetStats();
    const double frames = static_cast<double>(s.frames - before.frames);
    const double drawn = static_cast<double>(s.framesDrawn - before.framesDrawn);
    // Time spent in drawn frames only, divided below by their number: 0.6 s over 150 frames is
    // 4.00 ms. A still window may draw none, and then 0 is printed instead of dividing by zero.
    const double drawSeconds = s.drawnStepSeconds - before.drawnStepSeconds;
    std::printf("%-14s CPU %6.2f %% of one core over %.0f s; %4.0f frames, %4.0f drawn (%.2f ms each); resident%s\n",
                what, 100.0 * (CpuSeconds() - cpuBefore) / seconds, seconds, frames, drawn,
                drawn > 0 ? drawSeconds / drawn * 1000.0 : 0.0, Resident().c_str());
}
} // namespace

int main() {
    Log::SetStderr(false);
    SdlPlatform platform;
    SdlPlatform::Options options;
    options.width = 1280;
    options.height = 800;
    options.audio = false;
    if (!platform.Open(options)) {
        std::fprintf(stderr, "bench_idle_window: no window (run it under a display, e.g. xvfb-run)\n");
        return 1;
    }
    Engine::SetClearColor(Color::FromHex(0x8FD8F0));
    BuildStillScene();
    platform.RunFor(3.0); // first pictures, fonts, textures

    double cpu = CpuSeconds();
    // A copy, not a reference, so the run that follows cannot change the starting figures.
    SdlPlatform::Stats before = platform.GetStats();
    platform.RunFor(10.0);
    Report("still window", platform, 10.0, cpu, before);

    // From here on the same scene is redrawn in each frame. CPU and frame figures are read afresh
    // below, so the still run does not count in the second line.
    GameObject::Create("Redraw").AddComponent<AlwaysRedraw>();
    cpu = CpuSeconds();
    before = platform.GetStats();
    platform.RunFor(5.0);
    Report("redraw always", platform, 5.0, cpu, before);
    // Clears the scene while the platform still exists; the platform itself is destroyed when main
    // returns.
    Engine::Reset();
    return 0;
}
