// One frame of the game on the printed board with tracking on: the "GameAR"
// scene on the shipped board with 4 pawns, a camera giving 640x480 pictures of
// the print at 30 per second (a folder of pictures played in real time, the
// board drifting and turning), tracked on its own thread. Frames are paced at
// the game's 30 per second, as on the desktop, and timed as game logic alone
// (headless) and drawn offscreen at 1280x800 with the software renderer; the
// share of frames that took a new camera picture is reported with p50 and p99.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>
#include <vector>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "ar/ARCamera.h"
#include "ar/GameARScene.h"
#include "board/BoardWorld.h"
#include "board/TurnManager.h"
#include "board/Tile.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/io/Application.h"
#include "engine/render/Renderer.h"
#include "engine/vision/BoardArtist.h"
#include "engine/vision/ImageTarget.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Pictures of the print on a table: its corners drift and turn along a loop.
fs::path WriteCamera() {
    const fs::path dir = fs::temp_directory_path() / "verapolo-bench-ar-camera";
    fs::create_directories(dir);
    const vision::BoardArtist artist(*vision::BoardLayout::Load(fs::path(VERAPOLO_SOURCE_DIR) / "content/board/board.json"),
                                     fs::path(VERAPOLO_ASSETS_DIR) / "Sprites");
    const cv::Mat picture = artist.RenderBgr(1400);
    const float w = static_cast<float>(picture.cols), h = static_cast<float>(picture.rows);
    const std::vector<cv::Point2f> src{{0, 0}, {w, 0}, {w, h}, {0, h}};
    for (int i = 0; i < 60; ++i) {
        const double t = i / 60.0;
        cv::Mat frame(480, 640, CV_8UC3, cv::Scalar(80, 120, 165));
        const float dx = static_cast<float>(30 * std::sin(6.283 * t)), dy = static_cast<float>(20 * std::cos(6.283 * t));
        const std::vector<cv::Point2f> dst{{120 + dx, 100 + dy}, {520 + dx, 90 + dy}, {580 + dx, 400 + dy}, {70 + dx, 390 + dy}};
        cv::warpPerspective(picture, frame, cv::getPerspectiveTransform(src, dst), frame.size(), cv::INTER_LINEAR,
                            cv::BORDER_TRANSPARENT);
        char name[32];
        std::snprintf(name, sizeof name, "frame_%03d.png", i);
        cv::imwrite((dir / name).string(), frame);
    }
    return dir;
}

void Report(benchmark::State& state, std::vector<double>& ms, int pictures) {
    std::sort(ms.begin(), ms.end());
    if (ms.empty()) return;
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["new_picture_share"] = static_cast<double>(pictures) / static_cast<double>(ms.size());
}

void RunFrames(benchmark::State& state, bool drawn) {
    static const fs::path camera = WriteCamera();
    Engine::Reset();
    Application::SetAssetsPath(VERAPOLO_ASSETS_DIR);
    Screen::SetSize(1280, 800);
    std::unique_ptr<Renderer> renderer;
    if (drawn) {
        renderer = SdlRenderer::CreateOffscreen(1280, 800);
        Engine::SetRenderer(renderer.get());
    }
    ARCamera::Configure({camera.string(), 45.0f, false, 30.0});
    BuildGameARScene();
    auto* target = Object::FindObjectOfType<vision::ImageTarget>(true);
    auto* turns = Object::FindObjectOfType<TurnManager>(true);
    if (!target || !turns) {
        state.SkipWithError("no GameAR scene");
        return;
    }
    for (int i = 0; i < 4; ++i) {
        GameObject& pawn = BoardWorld::BuildPawn(turns->playerContainer.get());
        pawn.transform().SetPosition(turns->tiles[static_cast<std::size_t>(i * 9)]->transform().position());
    }
    // Until the board is tracked (the target is made, the first pictures searched).
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration<double>(1.0 / 30.0);
    for (int i = 0; i < 300 && !IsBoardInView(target->Status()); ++i) {
        Engine::Step(1.0f / 30.0f);
        std::this_thread::sleep_for(period);
    }
    std::vector<double> ms;
    int pictures = 0;
    auto due = Clock::now();
    for (auto _ : state) {
        const auto before = target->ResultsTaken();
        const auto t0 = Clock::now();
        Engine::Step(1.0f / 30.0f);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        if (target->ResultsTaken() != before) ++pictures;
        // The desktop's pace: the camera keeps real time, so must the frames.
        due += std::chrono::duration_cast<Clock::duration>(period);
        std::this_thread::sleep_until(due);
    }
    state.counters["tracked"] = IsBoardInView(target->Status()) ? 1 : 0;
    Report(state, ms, pictures);
    Engine::SetRenderer(nullptr);
    Engine::Reset();
    ARCamera::Configure({});
}

void BM_ARFrameLogic(benchmark::State& state) { RunFrames(state, false); }
void BM_ARFrameDrawn(benchmark::State& state) { RunFrames(state, true); }

} // namespace

BENCHMARK(BM_ARFrameLogic)->Unit(benchmark::kMillisecond)->Iterations(450)->UseRealTime();
BENCHMARK(BM_ARFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(450)->UseRealTime();
BENCHMARK_MAIN();
