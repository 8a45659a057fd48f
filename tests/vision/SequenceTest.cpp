// A scripted camera run through the picture-sequence source and the tracking
// service: the board in view and moving, leaving the view, gone, coming back.
#include <gtest/gtest.h>

#include <chrono>
#include <opencv2/imgcodecs.hpp>
#include <thread>

#include "VisionFixture.h"
#include "support/TempDir.h"
#include "engine/vision/CameraSource.h"
#include "engine/vision/TrackingService.h"

using namespace vision_test;
using engine::vision::TrackingStatus;

namespace {

struct ScriptFrame {
    bool present;
    cv::Point2f shift;
    double roll;
};

// 0-11 in view and drifting, 12-21 sliding out to the right, 22-29 gone,
// 30-41 back in the middle and drifting the other way.
std::vector<ScriptFrame> Script() {
    std::vector<ScriptFrame> s;
    for (int i = 0; i < 12; ++i) s.push_back({true, {-60.0f + 5.0f * i, 10.0f - i}, 4.0 + 0.5 * i});
    for (int i = 0; i < 10; ++i) s.push_back({true, {0.0f + 45.0f * (i + 1), -2.0f}, 10.0});
    for (int i = 0; i < 8; ++i) s.push_back({false, {}, 0});
    for (int i = 0; i < 12; ++i) s.push_back({true, {20.0f - 4.0f * i, 5.0f}, -3.0 - 0.4 * i});
    return s;
}

// Results of the whole sequence, polled as the game's main thread would.
std::vector<engine::vision::TrackingResult> RunSequence(const std::filesystem::path& folder) {
    engine::vision::TrackingServiceOptions options;
    options.lockstep = true;
    options.loop = false;
    engine::vision::TrackingService service(engine::vision::CameraSource::Create(folder.string()), Target(), {},
                                            options);
    EXPECT_TRUE(service.Start());
    std::vector<engine::vision::TrackingResult> results;
    // Only a guard against a hang, not a speed figure: under the sanitizers on a
    // busy machine the tracker runs many times slower than in a normal build.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(300);
    while (!service.Ended() && std::chrono::steady_clock::now() < deadline) {
        if (auto r = service.Poll()) results.push_back(std::move(*r));
        else std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(service.Ended());
    EXPECT_EQ(service.GetStats().framesDropped, 0u);
    return results;
}

TEST(SequenceTest, FoundTrackedLostAndFoundAgainInOrderWithTheRightCorners) {
    platformtest::TempDir dir;
    const auto script = Script();
    std::vector<std::array<cv::Point2f, 4>> truth;
    Shot shot;
    shot.seed = 99;
    shot.tiltDegrees = 25;
    shot.tiltAxisDegrees = 20;
    shot.scale = 0.6;
    shot.background = Background::Clutter;
    shot.noiseSigma = 3;
    for (std::size_t i = 0; i < script.size(); ++i) {
        Shot s = shot;
        s.boardPresent = script[i].present;
        s.rollDegrees = script[i].roll;
        const SyntheticFrame frame = Scene().MakeShifted(s, {640, 480}, script[i].shift);
        truth.push_back(frame.corners);
        char name[32];
        std::snprintf(name, sizeof name, "frame_%03zu.png", i);
        ASSERT_TRUE(cv::imwrite((dir.path() / name).string(), frame.bgr));
    }

    const auto results = RunSequence(dir.path());
    ASSERT_EQ(results.size(), script.size());

    // Runs of in view / not in view, as the game's tracking handler sees them.
    std::vector<bool> runs;
    for (const auto& r : results)
        if (runs.empty() || runs.back() != r.IsBoardInView()) runs.push_back(r.IsBoardInView());
    EXPECT_EQ(runs, (std::vector<bool>{true, false, true}));

    EXPECT_EQ(results[0].status, TrackingStatus::DETECTED);
    for (int i = 1; i < 12; ++i) EXPECT_EQ(results[i].status, TrackingStatus::TRACKED) << "frame " << i;
    for (int i = 22; i < 30; ++i) EXPECT_EQ(results[i].status, TrackingStatus::NO_POSE) << "frame " << i;
    EXPECT_EQ(results[30].status, TrackingStatus::DETECTED);
    for (int i = 31; i < 42; ++i) EXPECT_EQ(results[i].status, TrackingStatus::TRACKED) << "frame " << i;

    // Followed frames keep the corners as exactly as detection does; the board
    // half out of the frame is extended tracking before it is lost.
    bool sawExtended = false;
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i].frameIndex, i);
        if (results[i].status == TrackingStatus::EXTENDED_TRACKED) sawExtended = true;
        if (results[i].IsBoardInView() && (i < 12 || i >= 30)) {
            EXPECT_LT(CornerError(results[i].corners, truth[i], {640, 480}), 0.02) << "frame " << i;
        }
        if (results[i].IsBoardInView()) {
            ASSERT_TRUE(results[i].image) << "frame " << i;
            EXPECT_EQ(results[i].image->width, 640);
            EXPECT_TRUE(results[i].pose.valid);
        }
    }
    EXPECT_TRUE(sawExtended);
}

} // namespace
