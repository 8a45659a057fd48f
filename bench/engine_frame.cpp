// Cost of one engine frame with a full interface: a canvas holding N UI
// objects (panels with an image and a text each), run headless (no renderer,
// as under automation) and drawn offscreen (every frame redrawn).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/io/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// N objects: N/2 panels (image) each with one label (text), in a grid.
void BuildInterface(int objects) {
    auto& root = GameObject::Create("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    // Integer division, so 100 objects become 50 panels with one label each; the canvas root is
    // not counted.
    const int panels = objects / 2;
    for (int i = 0; i < panels; ++i) {
        auto& panel = GameObject::Create("Panel" + std::to_string(i), &root);
        auto& rt = panel.AddComponent<RectTransform>();
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        // 25 panels to a row: panel 30 is column 5, row 1, so it sits at (380, 54). The 500 panels
        // of the largest case fill 20 rows.
        rt.SetAnchoredPosition({static_cast<float>(i % 25) * 76.0f, static_cast<float>(i / 25) * 54.0f});
        rt.SetSizeDelta({72, 50});
        // The cast wraps at 256, so the red channel differs between neighbours: panel 7 gives 259,
        // stored as 3.
        panel.AddComponent<Image>().SetColor(Color{static_cast<std::uint8_t>(i * 37), 140, 210, 255});
        auto& label = GameObject::Create("Label", &panel);
        auto& lrt = label.AddComponent<RectTransform>();
        lrt.SetAnchors({0, 0}, {1, 1});
        lrt.SetSizeDelta({0, 0});
        auto& text = label.AddComponent<Text>();
        text.SetText(std::to_string(i + 1));
        text.SetFontSize(28);
        text.SetRaycastTarget(false);
    }
}

class Frame : public benchmark::Fixture {
public:
    // Runs before each run of a case, outside the timed loop. The reset comes before building, so
    // a run starts with just its own objects, as many as its Arg asks for.
    void SetUp(const benchmark::State& state) override {
        Log::SetStderr(false);
        Application::SetAssetsPath(VERAPOLO_ASSETS_DIR);
        Engine::Reset();
        Screen::SetSize(1280, 800);
        BuildInterface(static_cast<int>(state.range(0)));
        Engine::Step(1.0f / 30.0f);  // Start, first layout
    }
    // Runs after the benchmark body has unhooked the renderer. In the headless case the pointer is
    // still null and resetting it does nothing.
    void TearDown(const benchmark::State&) override {
        Engine::Reset();
        renderer.reset();
    }
    // Owned here, while the engine gets just the raw pointer; it therefore outlives the timed loop
    // and is freed in TearDown.
    std::unique_ptr<Renderer> renderer;
};

} // namespace

BENCHMARK_DEFINE_F(Frame, Headless)(benchmark::State& state) {
    // The step is a fixed thirtieth of a second of game time, however long the frame really took,
    // so the work does not depend on the machine's speed.
    for (auto _ : state) Engine::Step(1.0f / 30.0f);
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK_REGISTER_F(Frame, Headless)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Frame, DrawnOffscreen)(benchmark::State& state) {
    // Created after SetUp has built and stepped the scene, and before the timed loop, so its cost
    // stays out of the figure.
    renderer = SdlRenderer::CreateOffscreen(1280, 800);
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    Engine::SetRenderer(renderer.get());
    Engine::Step(1.0f / 30.0f);  // texts rendered once
    for (auto _ : state) {
        // The interface stands still, so a redraw is asked for before each step; otherwise the
        // loop could time frames that draw nothing.
        Engine::RequestRedraw();
        Engine::Step(1.0f / 30.0f);
    }
    // The engine must let go of the pointer before TearDown destroys the renderer.
    Engine::SetRenderer(nullptr);
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK_REGISTER_F(Frame, DrawnOffscreen)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
