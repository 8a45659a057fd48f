// One frame of each minigame scene with four answers showing (the sea and
// its swimmers and bubbles, the cannon, the fish cycle, the squid's swirl),
// as game logic alone (headless, no drawing) and drawn offscreen at 1280x800
// with the software renderer. Reports the 50th and 99th percentile of the
// frame times next to the mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "board/panels/Answer.h"
#include "core/SceneNames.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/io/Application.h"
#include "engine/render/Renderer.h"
#include "minigames/MinigameManager.h"
#include "minigames/MinigameScenes.h"

using namespace engine;

namespace {

const char* const kScenes[] = {SceneNames::MINIGAME_CANNON, SceneNames::MINIGAME_FISH, SceneNames::MINIGAME_SQUID};

void RunFrames(benchmark::State& state, bool drawn) {
    Engine::Reset();
    Application::SetAssetsPath(VERAPOLO_ASSETS_DIR);
    RegisterMinigameScenes();
    std::unique_ptr<Renderer> renderer;
    if (drawn) {
        renderer = SdlRenderer::CreateOffscreen(1280, 800);
        Engine::SetRenderer(renderer.get());
    }
    Screen::SetSize(1280, 800);
    const char* scene = kScenes[state.range(0)];
    state.SetLabel(scene);
    SceneManager::LoadScene(scene);
    Engine::Step(1.0f / 30.0f);
    // Without the game state the scene has no question: four answers of a usual length stand in.
    if (auto* manager = Object::FindObjectOfType<MinigameManager>(true)) {
        const char* texts[] = {"negentien", "achttien koeien", "twintig", "tweeëntwintig"};
        for (std::size_t i = 0; i < manager->answers.size(); ++i) {
            manager->answers[i]->gameObject().SetActive(true);
            manager->answers[i]->SetAnswer(AnswerData(static_cast<int>(i), i == 1, 1, texts[i % 4]));
        }
    }
    // The first frames load and cache pictures and texts: not what a frame costs in play.
    for (int i = 0; i < 30; ++i) Engine::Step(1.0f / 30.0f);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        Engine::Step(1.0f / 30.0f);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["p50_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    }
    Engine::SetRenderer(nullptr);
    Engine::Reset();
}

void BM_MinigameFrameLogic(benchmark::State& state) { RunFrames(state, false); }
void BM_MinigameFrameDrawn(benchmark::State& state) { RunFrames(state, true); }

} // namespace

BENCHMARK(BM_MinigameFrameLogic)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(BM_MinigameFrameDrawn)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_MAIN();
