// Cost of drawing with the software renderer at 1280×800 (offscreen, so the
// figure is the drawing itself; the real window adds presenting it): a full
// frame of UI-like content, its parts, and the world board seen through the
// camera, per quality level where the level changes the work.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/TextRenderer.h"

using namespace engine;

namespace {
constexpr int kWidth = 1280, kHeight = 800;

Renderer& Offscreen() {
    static auto renderer = SdlRenderer::CreateOffscreen(kWidth, kHeight);
    return *renderer;
}

SpritePtr Picture() {
    static SpritePtr sprite = [] {
        auto s = Sprite::Solid("tile", 128, 128, 255, 138, 61);
        s->border = {24, 24, 24, 24};
        return s;
    }();
    return sprite;
}

std::vector<SpritePtr> Labels() {
    static std::vector<SpritePtr> labels = [] {
        std::vector<SpritePtr> out;
        TextStyle style;
        style.size = 28;
        for (const char* t : {"Wiskunde", "Taal", "Wereldoriëntatie", "Frans", "Speel", "Oefenen", "Scorebord",
                              "Instellingen", "Klik mij", "Geklikt: 12"})
            out.push_back(TextRenderer::Shared().Render(t, style));
        return out;
    }();
    return labels;
}

// A menu-like picture: background panel, 24 rounded buttons with a label, 12 sliced panels, 40 icons.
void DrawMenu(Renderer& r) {
    r.FillRoundedRect(RectF{40, 40, 1200, 720}, 32, Color{255, 248, 236, 255});
    const auto labels = Labels();
    for (int i = 0; i < 24; ++i) {
        const RectF button{80.0f + (i % 6) * 190.0f, 80.0f + (i / 6) * 90.0f, 170, 70};
        r.FillRoundedRect(button, 18, Color{61, 139, 255, 255});
        const Sprite& label = *labels[static_cast<std::size_t>(i) % labels.size()];
        r.DrawSprite(label, RectF{button.x + 10, button.y + 18, label.width * 0.8f, label.height * 0.8f});
    }
    for (int i = 0; i < 12; ++i)
        r.DrawSprite(*Picture(), RectF{80.0f + (i % 4) * 290.0f, 460.0f + (i / 4) * 95.0f, 270, 85}, Color{}, 0, 0.5f,
                     0.5f, true);
    for (int i = 0; i < 40; ++i)
        r.DrawSprite(*Picture(), RectF{60.0f + i * 29.0f, 730, 24, 24}, Color{}, static_cast<float>(i * 9));
}

void BM_MenuFrame(benchmark::State& state) {
    Engine::SetQualityLevel(static_cast<int>(state.range(0)));
    Renderer& r = Offscreen();
    for (auto _ : state) {
        r.BeginFrame(Color{143, 216, 240, 255});
        DrawMenu(r);
        r.EndFrame();
    }
    Engine::Reset();
}
BENCHMARK(BM_MenuFrame)->Arg(0)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_ClearOnly(benchmark::State& state) {
    Renderer& r = Offscreen();
    for (auto _ : state) {
        r.BeginFrame(Color{143, 216, 240, 255});
        r.EndFrame();
    }
}
BENCHMARK(BM_ClearOnly)->Unit(benchmark::kMillisecond);

// A 6×8 board of tiles and four pawn labels, seen at an angle through the world camera.
void BM_BoardThroughCamera(benchmark::State& state) {
    Engine::Reset();
    Engine::SetQualityLevel(static_cast<int>(state.range(0)));
    auto& camObject = GameObject::Create("Camera");
    camObject.transform().SetLocalPosition({0, 9, -7});
    camObject.transform().SetLocalEulerAngles({55, 0, 0});
    auto& camera = camObject.AddComponent<Camera>();
    for (int z = 0; z < 6; ++z)
        for (int x = 0; x < 8; ++x) {
            auto& tile = GameObject::Create("Tile");
            tile.transform().SetLocalPosition({(x - 3.5f) * 1.1f, 0, (z - 2.5f) * 1.1f});
            auto& quad = tile.AddComponent<QuadRenderer>();
            quad.sprite = Picture();
            quad.subdivisions = 8;
        }
    for (int i = 0; i < 4; ++i) {
        auto& pawn = GameObject::Create("Pawn");
        pawn.transform().SetLocalPosition({i * 1.1f - 1.6f, 0.6f, 0});
        auto& quad = pawn.AddComponent<QuadRenderer>();
        quad.sprite = Labels()[static_cast<std::size_t>(i)];
        quad.billboard = true;
        quad.sortingOrder = 1;
    }
    Renderer& r = Offscreen();
    for (auto _ : state) {
        r.BeginFrame(Color{143, 216, 240, 255});
        camera.Draw(r);
        r.EndFrame();
    }
    Engine::Reset();
}
BENCHMARK(BM_BoardThroughCamera)->Arg(0)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_TextRenderUncached(benchmark::State& state) {
    TextStyle style;
    style.size = 36;
    int n = 0;
    for (auto _ : state) {
        // A new text each time: what a changing label (a counter) costs once.
        benchmark::DoNotOptimize(TextRenderer::Shared().Render("Geklikt: " + std::to_string(n++), style));
    }
}
BENCHMARK(BM_TextRenderUncached)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
