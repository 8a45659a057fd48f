// Cameras that cannot be used and camera pictures that are no good: the start
// panel's camera check tells a missing camera from one that does not open; in
// "GameAR" an unreadable picture, a camera that goes away mid-game and frames
// of the wrong size or format give one clear log line each, count as the board
// not in view, and the game waits with the hints shown until good pictures come.
// Without the camera module (or with a broken one) there is no camera.
#include <gtest/gtest.h>

#include <fstream>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "ARSceneFixture.h"
#include "engine/core/Log.h"
#include "engine/vision/VisionModuleLoader.h"
#include "support/BoardCameraScript.h"
#include "support/TempDir.h"

namespace artest {
namespace {

int LinesContaining(const std::string& text) {
    int n = 0;
    for (const auto& e : engine::Log::Captured())
        if (e.text.find(text) != std::string::npos) ++n;
    return n;
}

TEST(ARCameraCheckTest, AMissingCameraIsToldFromOneThatDoesNotOpen) {
    platformtest::TempDir dir;
    const auto garbage = dir.path() / "broken.mp4";
    std::ofstream(garbage) << "this is not a video";
    std::filesystem::create_directories(dir.path() / "empty");
    std::filesystem::create_directories(dir.path() / "shots");
    cv::imwrite((dir.path() / "shots" / "a.png").string(), cv::Mat(480, 640, CV_8UC3, cv::Scalar(40, 90, 160)));
    struct Case {
        std::string camera;
        ARPlatform::CameraState state;
    };
    const Case cases[] = {
        {"/dev/video97", ARPlatform::CameraState::NoDevice},
        {"97", ARPlatform::CameraState::NoDevice},
        {(dir.path() / "gone.mp4").string(), ARPlatform::CameraState::NoDevice},
        {(dir.path() / "nowhere" / "*.png").string(), ARPlatform::CameraState::NoDevice},
        {garbage.string(), ARPlatform::CameraState::CannotOpen},
        {(dir.path() / "empty").string(), ARPlatform::CameraState::CannotOpen},
        {(dir.path() / "shots").string(), ARPlatform::CameraState::Usable},
        {(dir.path() / "shots" / "*.png").string(), ARPlatform::CameraState::Usable},
    };
    ARCamera::InstallPlatform();
    for (const auto& c : cases) {
        ARCamera::Configure({c.camera, 0, false});
        EXPECT_EQ(ARPlatform::CheckCamera(), c.state) << c.camera;
    }
    ARCamera::Configure({});
    ARPlatform::Install(nullptr);
}

// The program without its camera module: the loader looks only in `dir`, which
// has none or a broken one. Restores the module linked into the tests.
class WithoutBuiltInModule {
public:
    explicit WithoutBuiltInModule(const fs::path& dir)
        : builtIn_(engine::vision::VisionModuleLoader::BuiltIn()), dirs_(engine::vision::VisionModuleLoader::SearchDirs()) {
        engine::vision::VisionModuleLoader::UseBuiltIn(nullptr);
        engine::vision::VisionModuleLoader::ResetForTests();
        engine::vision::VisionModuleLoader::SetSearchDirs({dir});
    }
    ~WithoutBuiltInModule() {
        engine::vision::VisionModuleLoader::UseBuiltIn(builtIn_);
        engine::vision::VisionModuleLoader::ResetForTests();
        engine::vision::VisionModuleLoader::SetSearchDirs(dirs_);
    }

private:
    engine::vision::VisionModule* builtIn_;
    std::vector<fs::path> dirs_;
};

TEST(ARCameraCheckTest, WithoutAUsableCameraModuleThereIsNoCameraWithOneLineEach) {
    platformtest::TempDir dir;
    std::filesystem::create_directories(dir.path() / "shots");
    cv::imwrite((dir.path() / "shots" / "a.png").string(), cv::Mat(480, 640, CV_8UC3, cv::Scalar(40, 90, 160)));
    std::filesystem::create_directories(dir.path() / "broken");
    std::ofstream(dir.path() / "broken" / engine::vision::VisionModuleLoader::kFileName) << "not a library";
    struct Case {
        std::string folder;
        std::string line;
    };
    const Case cases[] = {
        {"missing", "no camera module (libverapolo-vision.so) in " + (dir.path() / "missing").string()},
        {"broken", "cannot load the camera module " + (dir.path() / "broken").string()},
    };
    ARCamera::InstallPlatform();
    engine::Log::StartCapture();
    for (const auto& c : cases) {
        engine::Log::ClearCaptured();
        WithoutBuiltInModule without(dir.path() / c.folder);
        ARCamera::Configure({(dir.path() / "shots").string(), 0, false});
        EXPECT_EQ(ARPlatform::CheckCamera(), ARPlatform::CameraState::NoDevice) << c.folder;
        EXPECT_FALSE(ARCamera::ReadyTarget()) << c.folder;
        EXPECT_EQ(ARCamera::StartTracking(), nullptr) << c.folder;
        // Looked for once: the answer is kept, the log says it once.
        EXPECT_EQ(LinesContaining(c.line), 1) << c.folder;
    }
    engine::Log::StopCapture();
    ARCamera::Configure({});
    ARPlatform::Install(nullptr);
}

class BadCameraTest : public ARSceneTest {
protected:
    const char* kHintStart = "Canvas AR/Safe Area/Hints/Hint Start";
    const char* kHintLost = "Canvas AR/Safe Area/Hints/Hint Lost";
    const char* kHintCamera = "Canvas AR/Safe Area/Hint Camera";
};

TEST_F(BadCameraTest, ACameraThatDoesNotOpenShowsItsHintAndTheGameWaits) {
    int newGames = 0;
    auto a = data->onNewGame.Subscribe([&] { ++newGames; });
    StartAR("/dev/video97", TwoPlayers());
    EXPECT_FALSE(canvasAR->IsTracking());
    EXPECT_TRUE(Active(kHintCamera));
    EXPECT_FALSE(Active(kHintStart));
    Frames(60);
    EXPECT_EQ(newGames, 0);
    EXPECT_EQ(LinesContaining("does not open; the board cannot be found"), 1);
    // The pause stays at hand, to go back to the menu.
    EXPECT_TRUE(Active("Canvas AR/Safe Area/ButtonPause"));
    // Kept for a look: the camera hint on the dark screen.
    EXPECT_TRUE(platform->Screenshot(fs::path(VERAPOLO_BINARY_DIR) / "ar-no-camera.png"));
}

TEST_F(BadCameraTest, AnUnreadablePictureIsOneLineAndTheBoardIsNotInView) {
    fs::create_directories(camera);
    std::ofstream(camera / "frame_000.png") << "not a picture";
    int newGames = 0;
    auto a = data->onNewGame.Subscribe([&] { ++newGames; });
    StartAR(camera.string(), TwoPlayers());
    // The sequence plays again and again; the picture is named once.
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(NextCameraFrame());
    EXPECT_EQ(target->LastResult().status, engine::vision::TrackingStatus::NO_POSE);
    EXPECT_EQ(LinesContaining("cannot read the picture"), 1);
    EXPECT_EQ(newGames, 0);
    // No picture comes at all: after a while the camera's hint takes the first one's place.
    ASSERT_TRUE(WaitFor([&] { return canvasAR->ShowsCameraHint(); }, 5));
    EXPECT_TRUE(Active(kHintCamera));
    EXPECT_FALSE(Active(kHintStart));
}

TEST_F(BadCameraTest, ACameraThatGoesAwayMidGameIsLostAndTheGameGoesOnWhenItIsBack) {
    ASSERT_TRUE(camerascript::WriteScript(camera));
    int newGames = 0, found = 0;
    auto a = data->onNewGame.Subscribe([&] { ++newGames; });
    StartAR(camera.string(), TwoPlayers());
    auto b = handler->onTrackingFound.Subscribe([&] { ++found; });
    ASSERT_TRUE(WaitFor([&] { return newGames == 1 && target->LastResult().IsBoardInView(); }));
    const int foundBefore = found;

    // The pictures go away (a stick pulled out): every read fails.
    const fs::path aside = dir / "aside";
    fs::rename(camera, aside);
    ASSERT_TRUE(WaitFor([&] { return !target->LastResult().HasPose(); }));
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(NextCameraFrame());
    EXPECT_EQ(LinesContaining("cannot read the picture"), 1);
    EXPECT_TRUE(Active(kHintLost));
    ASSERT_TRUE(WaitFor([&] { return canvasAR->ShowsCameraHint(); }, 5));

    // Back again: found, the camera's hint goes, the same game goes on.
    fs::rename(aside, camera);
    ASSERT_TRUE(WaitFor([&] { return found > foundBefore; }));
    ASSERT_TRUE(WaitFor([&] { return !canvasAR->ShowsCameraHint(); }, 5));
    EXPECT_FALSE(Active(kHintLost));
    EXPECT_EQ(newGames, 1);
    EXPECT_TRUE(data->IsGameStarted());
}

TEST_F(BadCameraTest, FramesOfTheWrongSizeOrFormatAreNotInViewWithOneLineEach) {
    fs::create_directories(camera);
    const auto base = camerascript::BaseShot();
    const auto script = camerascript::Script();
    cv::Mat good = camerascript::Scene().MakeShifted(base, {640, 480}, script[0].shift).bgr;
    cv::Mat deep, tiny;
    good.convertTo(deep, CV_16UC3, 256);
    cv::resize(good, tiny, {40, 30});
    // In name order: good, 16-bit (read at 8 bits by the picture reader, so usable), good, too small, good.
    const cv::Mat frames[] = {good, deep, good, tiny, good};
    for (std::size_t i = 0; i < std::size(frames); ++i)
        ASSERT_TRUE(cv::imwrite((camera / camerascript::FrameName(i)).string(), frames[i]));
    int newGames = 0;
    auto a = data->onNewGame.Subscribe([&] { ++newGames; });
    StartAR(camera.string(), TwoPlayers());
    std::vector<bool> inView;
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        ASSERT_TRUE(NextCameraFrame());
        inView.push_back(target->LastResult().IsBoardInView());
        EXPECT_EQ(Active(kHintLost), !inView.back()) << "frame " << i;
    }
    EXPECT_EQ(inView, (std::vector<bool>{true, true, true, false, true}));
    EXPECT_EQ(LinesContaining("16-bit samples"), 0);
    EXPECT_EQ(LinesContaining("too small"), 1);
    EXPECT_EQ(newGames, 1);
}

TEST_F(BadCameraTest, WithoutTheCameraModuleTheSceneShowsTheCameraHint) {
    const fs::path shots = dir / "shots";
    fs::create_directories(shots);
    cv::imwrite((shots / "a.png").string(), cv::Mat(480, 640, CV_8UC3, cv::Scalar(40, 90, 160)));
    WithoutBuiltInModule without(dir / "no-module");
    StartAR(shots.string(), TwoPlayers());
    EXPECT_FALSE(canvasAR->IsTracking());
    Frames(30);
    EXPECT_TRUE(Active(kHintCamera));
    EXPECT_FALSE(Active(kHintStart));
    EXPECT_TRUE(Active("Canvas AR/Safe Area/ButtonPause"));
}

} // namespace
} // namespace artest
