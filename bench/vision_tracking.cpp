// Board tracking per 640x480 camera frame on one core: detection (a frame
// searched afresh) and frame-to-frame tracking (the board followed while the
// camera moves a little), plus the one-off cost of the board's target.
#include <benchmark/benchmark.h>

#include <cmath>
#include <opencv2/imgproc.hpp>

#include "engine/vision/BoardArtist.h"
#include "engine/vision/BoardTarget.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/vision/CameraBackdrop.h"
#include "engine/vision/ImageTargetTracker.h"

using namespace engine::vision;

namespace {
const std::filesystem::path kBoard = std::filesystem::path(VERAPOLO_SOURCE_DIR) / "tests/vision/data/board.json";

const BoardArtist& Artist() {
    static const BoardArtist artist(*BoardLayout::Load(kBoard), std::filesystem::path(VERAPOLO_ASSETS_DIR) / "Sprites");
    return artist;
}
const cv::Mat& Picture() {
    static const cv::Mat picture = Artist().RenderBgr(1600);
    return picture;
}

// The picture on a table, its corners moved by t (0..1) along a gentle path
// with some tilt; light noise like a webcam's.
cv::Mat Frame(double t) {
    cv::Mat frame(480, 640, CV_8UC3, cv::Scalar(90, 130, 170));
    const float w = static_cast<float>(Picture().cols), h = static_cast<float>(Picture().rows);
    const std::vector<cv::Point2f> src{{0, 0}, {w, 0}, {w, h}, {0, h}};
    const float dx = static_cast<float>(40 * std::sin(6.28 * t)), dy = static_cast<float>(25 * std::cos(6.28 * t));
    const std::vector<cv::Point2f> dst{{150 + dx, 90 + dy}, {500 + dx, 110 + dy}, {560 + dx, 400 + dy}, {90 + dx, 380 + dy}};
    cv::warpPerspective(Picture(), frame, cv::getPerspectiveTransform(src, dst), frame.size(), cv::INTER_LINEAR,
                        cv::BORDER_TRANSPARENT);
    cv::Mat noise(frame.size(), CV_8UC3);
    cv::randu(noise, cv::Scalar::all(0), cv::Scalar::all(8));
    frame += noise;
    return frame;
}

std::vector<cv::Mat> Frames(int count, double step) {
    std::vector<cv::Mat> frames;
    for (int i = 0; i < count; ++i) frames.push_back(Frame(i * step));
    return frames;
}

void BM_TargetFromArtist(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(BoardTarget::FromArtist(Artist()));
}
BENCHMARK(BM_TargetFromArtist)->Unit(benchmark::kMillisecond);

void BM_Detection(benchmark::State& state) {
    ImageTargetTracker tracker(BoardTarget::FromArtist(Artist()));
    const auto frames = Frames(16, 1.0 / 16);
    std::size_t i = 0, found = 0;
    for (auto _ : state) {
        const auto r = tracker.DetectOnly(frames[i++ % frames.size()]);
        found += r.IsBoardInView();
    }
    if (found != static_cast<std::size_t>(state.iterations())) state.SkipWithError("the board was not found in every frame");
}
BENCHMARK(BM_Detection)->Unit(benchmark::kMillisecond);

void BM_FrameToFrameTracking(benchmark::State& state) {
    ImageTargetTracker tracker(BoardTarget::FromArtist(Artist()));
    // Two degrees of the path per frame: a slowly moving hand.
    const auto frames = Frames(180, 1.0 / 180);
    std::size_t i = 0, tracked = 0, frames_run = 0;
    tracker.Process(frames[0]);
    for (auto _ : state) {
        const auto r = tracker.Process(frames[++i % frames.size()]);
        tracked += r.status == TrackingStatus::TRACKED;
        ++frames_run;
    }
    state.counters["tracked_share"] = static_cast<double>(tracked) / static_cast<double>(frames_run);
}
BENCHMARK(BM_FrameToFrameTracking)->Unit(benchmark::kMillisecond);
// The main thread's share with tracking on: a new camera picture handed to the
// backdrop (copied into the streaming texture, uploaded) and drawn over a
// 1280x720 software-rendered screen, as in a frame of the augmented-reality scene.
void BM_MainThreadCameraPicture(benchmark::State& state) {
    engine::Engine::Reset();
    auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720);
    auto& backdrop = engine::GameObject::Create("Backdrop").AddComponent<CameraBackdrop>();
    std::vector<std::shared_ptr<const CameraImage>> images;
    for (int i = 0; i < 4; ++i) {
        auto image = std::make_shared<CameraImage>();
        const cv::Mat frame = Frame(i / 4.0);
        image->width = frame.cols;
        image->height = frame.rows;
        image->serial = static_cast<std::uint64_t>(i + 1);
        image->rgba.resize(static_cast<std::size_t>(frame.cols) * frame.rows * 4);
        cv::Mat out(frame.rows, frame.cols, CV_8UC4, image->rgba.data());
        cv::cvtColor(frame, out, cv::COLOR_BGR2RGBA);
        images.push_back(image);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        backdrop.SetImage(images[i++ % images.size()]);
        renderer->BeginFrame(engine::Color::Black());
        backdrop.Draw(*renderer);
        renderer->EndFrame();
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_MainThreadCameraPicture)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
