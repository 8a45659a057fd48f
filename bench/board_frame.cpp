// One frame of the board: the shipped board with 4 pawns, 3 bonus tiles and
// a camera flight to a pawn, as game logic alone (headless, no drawing) and
// drawn offscreen at 1280x800 with the software renderer. Reports the 50th
// and 99th percentile of the frame times next to the mean. BOARD_BENCH_OFF=Ground
// (or Trails, Tiles, Scenery, Pawns, several with commas) leaves that part of the world out, to see its share.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>
#include <cstdlib>

#include "board/BoardData.h"
#include "board/BoardWorld.h"
#include "board/Pawn.h"
#include "board/Tile.h"
#include "board/TouchCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/io/Application.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

struct Board {
    BoardWorld world;
    std::vector<GameObject*> pawns;
};

Board BuildBoard() {
    Engine::Reset();
    Application::SetAssetsPath(VERAPOLO_ASSETS_DIR);
    std::string error;
    const auto data = BoardData::Load(error);
    if (!data) throw std::runtime_error(error);
    auto& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    Board b;
    b.world = BoardWorld::Build(*data, canvas);
    for (int i = 0; i < 4; ++i) {
        GameObject& pawn = BoardWorld::BuildPawn(b.world.playerContainer);
        pawn.transform().SetPosition(b.world.tiles[static_cast<std::size_t>(i * 9)]->transform().position());
        b.pawns.push_back(&pawn);
    }
    for (int i : {4, 17, 31}) b.world.tiles[static_cast<std::size_t>(i)]->AddBonus(4 + i % 3);
    if (const char* off = std::getenv("BOARD_BENCH_OFF")) {
        std::string names = off;
        for (std::size_t at = 0; at <= names.size();) {
            const std::size_t comma = std::min(names.find(',', at), names.size());
            if (auto* o = GameObject::FindByPath("World/" + names.substr(at, comma - at))) o->SetActive(false);
            at = comma + 1;
        }
    }
    return b;
}

void Report(benchmark::State& state, std::vector<double>& ms) {
    std::sort(ms.begin(), ms.end());
    if (ms.empty()) return;
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

void RunFrames(benchmark::State& state, bool drawn) {
    Board b = BuildBoard();
    std::unique_ptr<Renderer> renderer;
    if (drawn) {
        renderer = SdlRenderer::CreateOffscreen(1280, 800);
        Engine::SetRenderer(renderer.get());
    }
    Screen::SetSize(1280, 800);
    // The first frames load and cache pictures and texts: not what a frame costs in play.
    for (int i = 0; i < 30; ++i) Engine::Step(1.0f / 30.0f);
    std::vector<double> ms;
    int k = 0;
    for (auto _ : state) {
        // A new flight every second keeps the camera (and so every quad) moving.
        if (k++ % 30 == 0)
            b.world.touchCamera->MoveToPlayer(*b.pawns[static_cast<std::size_t>(k / 30) % 4], *b.world.playerContainer);
        const auto t0 = std::chrono::steady_clock::now();
        Engine::Step(1.0f / 30.0f);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    Report(state, ms);
    Engine::SetRenderer(nullptr);
    Engine::Reset();
}

void BM_BoardFrameLogic(benchmark::State& state) { RunFrames(state, false); }
void BM_BoardFrameDrawn(benchmark::State& state) { RunFrames(state, true); }

} // namespace

BENCHMARK(BM_BoardFrameLogic)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(BM_BoardFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK_MAIN();
