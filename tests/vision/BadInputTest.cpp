// Bad input never crashes the tracking: one clear log line, the board counts
// as not in view, and the tracking goes on when good frames come again.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <thread>

#include "VisionFixture.h"
#include "support/TempDir.h"
#include "engine/core/Log.h"
#include "engine/vision/ImageSequenceSource.h"
#include "engine/vision/TrackingService.h"
#include "engine/vision/VideoFileSource.h"
#include "engine/vision/WebcamSource.h"
#include <opencv2/videoio.hpp>

using namespace vision_test;
using namespace engine::vision;

namespace {

// Counts log entries, not occurrences within one entry. The tests compare the count with 1 to show
// that a fault is reported once and not again for every frame.
int LinesContaining(const std::string& text) {
    int n = 0;
    for (const auto& e : engine::Log::Captured())
        if (e.text.find(text) != std::string::npos) ++n;
    return n;
}

// Captures the log around each test. Clearing it at the start keeps entries of an earlier test out
// of the counts.
class BadInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::StartCapture();
        engine::Log::ClearCaptured();
    }
    void TearDown() override { engine::Log::StopCapture(); }
};

// Polls a lockstep service until it has given `count` results.
std::vector<TrackingResult> Take(TrackingService& service, std::size_t count) {
    std::vector<TrackingResult> out;
    // Only a guard against a hang, not a speed figure: under the sanitizers on a
    // busy machine the tracker runs many times slower than in a normal build.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(300);
    while (out.size() < count && std::chrono::steady_clock::now() < deadline) {
        if (auto r = service.Poll()) out.push_back(std::move(*r));
        else std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // At the deadline this returns what has come so far, so callers check the size before they
    // index into it.
    return out;
}

// A frame with the board slightly tilted, which the tests below expect the tracker to find.
cv::Mat GoodFrame(std::uint64_t seed) {
    Shot s;
    s.seed = seed;
    s.tiltDegrees = 15;
    return Scene().Make(s).bgr;
}

TEST_F(BadInputTest, TheCameraTextChoosesTheSource) {
    platformtest::TempDir dir;
    struct Case {
        std::string shot;
        const char* kind;
    };
    // Apart from the temporary directory these are bare names: the choice is made from the text,
    // and whether a source can be opened shows later, in Start. The upper-case "photo.JPG" checks
    // that the case of the ending does not matter.
    const Case cases[] = {
        {"/dev/video0", "webcam"},     {"2", "webcam"},          {dir.path().string(), "pictures"},
        {"shots/*.png", "pictures"},   {"list.txt", "pictures"}, {"photo.JPG", "pictures"},
        {"walk.mp4", "video"},         {"clip.avi", "video"},
    };
    for (const auto& c : cases) {
        const auto source = CameraSource::Create(c.shot);
        // All three kinds are checked for each text, so a source of the wrong class fails twice:
        // for the kind it is and for the kind it should be. A null source fails for the expected
        // kind.
        const bool isWebcam = dynamic_cast<WebcamSource*>(source.get()) != nullptr;
        const bool isPictures = dynamic_cast<ImageSequenceSource*>(source.get()) != nullptr;
        const bool isVideo = dynamic_cast<VideoFileSource*>(source.get()) != nullptr;
        EXPECT_EQ(isWebcam, std::string(c.kind) == "webcam") << c.shot;
        EXPECT_EQ(isPictures, std::string(c.kind) == "pictures") << c.shot;
        EXPECT_EQ(isVideo, std::string(c.kind) == "video") << c.shot;
    }
}

TEST_F(BadInputTest, SourcesThatCannotBeOpenedSayWhyAndDoNotStart) {
    platformtest::TempDir dir;
    const auto garbage = dir.path() / "broken.avi";
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the file is opened as a video.
    std::ofstream(garbage) << "this is not a video";
    std::filesystem::create_directories(dir.path() / "empty");
    struct Case {
        std::string shot;
        const char* line;
    };
    const Case cases[] = {
        {(dir.path() / "missing.mp4").string(), "VideoFileSource: no video file"},
        {garbage.string(), "as a video"},
        {(dir.path() / "empty").string(), "ImageSequenceSource: no pictures in"},
        {(dir.path() / "none.txt").string(), "cannot read the picture list"},
        {"/dev/video99", "WebcamSource: cannot open camera /dev/video99"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the count of 1 below belongs to this source alone.
        engine::Log::ClearCaptured();
        TrackingService service(CameraSource::Create(c.shot), Target());
        // Creating the source and the service succeeds even for a missing file; Start is where the
        // failure is reported.
        EXPECT_FALSE(service.Start()) << c.shot;
        EXPECT_FALSE(service.IsRunning());
        EXPECT_EQ(LinesContaining(c.line), 1) << c.shot;
    }
}

TEST_F(BadInputTest, UnreadableWrongFormatAndResizedFramesCountAsNotInViewWithOneLineEach) {
    platformtest::TempDir dir;
    const cv::Mat good = GoodFrame(5);
    cv::Mat deep;
    // The factor 256 spreads 8-bit values over the 16-bit range: 255 becomes 65280. Without it the
    // picture would be almost black once read at 8 bits.
    good.convertTo(deep, CV_16UC3, 256);
    cv::Mat tiny;
    cv::resize(good, tiny, {40, 30});
    cv::Mat large;
    cv::resize(good, large, {1280, 960});
    // In list order: good, unreadable, 16-bit twice (read at 8 bits, so usable), good, tiny, good, twice the size.
    struct Entry {
        const char* name;
        cv::Mat image;
        TrackingStatus expected;
    };
    // The expected status depends on the frame before. After a frame without a pose the board must
    // be found anew, so "c.png" and "g.png" are DETECTED, while "d.png" and "e.png" follow a found
    // board and are TRACKED. "h.png" is DETECTED although "g.png" had the board, because the frame
    // size changed.
    const Entry entries[] = {
        {"a.png", good, TrackingStatus::DETECTED},       {"b.png", {}, TrackingStatus::NO_POSE},
        {"c.png", deep, TrackingStatus::DETECTED},       {"d.png", deep, TrackingStatus::TRACKED},
        {"e.png", good, TrackingStatus::TRACKED},       {"f.png", tiny, TrackingStatus::NO_POSE},
        {"g.png", good, TrackingStatus::DETECTED},       {"h.png", large, TrackingStatus::DETECTED},
    };
    std::ofstream list(dir.path() / "list.txt");
    for (const auto& e : entries) {
        // An empty image marks the entry that is written as plain text under a picture's name.
        if (e.image.empty()) std::ofstream(dir.path() / e.name) << "not a picture";
        else ASSERT_TRUE(cv::imwrite((dir.path() / e.name).string(), e.image));
        list << e.name << "\n";
    }
    // Closed before the service starts, so the whole list is on disk when it is read.
    list.close();

    TrackingServiceOptions options;
    options.lockstep = true;
    // The list is played once; otherwise it would start again at "a.png" after the last entry.
    options.loop = false;
    TrackingService service(CameraSource::Create((dir.path() / "list.txt").string()), Target(), {}, options);
    ASSERT_TRUE(service.Start());
    const auto results = Take(service, std::size(entries));
    // One result per entry, the unreadable one included, is what lets results[i] be compared with
    // entries[i] below.
    ASSERT_EQ(results.size(), std::size(entries));
    for (std::size_t i = 0; i < results.size(); ++i)
        EXPECT_EQ(results[i].status, entries[i].expected) << entries[i].name;
    // The large frame is found where the board is, at its own scale.
    EXPECT_NEAR(results[7].corners[2].x, 2 * results[6].corners[2].x, 6.0);
    EXPECT_EQ(LinesContaining("cannot read the picture"), 1);
    EXPECT_EQ(LinesContaining("16-bit samples"), 0); // the picture reader gives 8-bit samples
    EXPECT_EQ(LinesContaining("too small"), 1);
    EXPECT_EQ(LinesContaining("frame size changed from 640x480 to 1280x960"), 1);
}

// A live camera that delivers a few frames, then is unplugged, then comes back.
class UnpluggedCamera : public CameraSource {
public:
    // These are atomic so that the test can change them while the service is running.
    std::atomic<int> framesBeforeLoss{3};
    std::atomic<bool> pluggedIn{true};
    std::atomic<int> opens{0};
    bool Open(bool) override {
        // Failed tries count as well; the test uses this to see that the service keeps trying.
        ++opens;
        open_ = pluggedIn.load();
        return open_;
    }
    bool IsOpen() const override { return open_; }
    void Close() override { open_ = false; }
    FrameRead Read(cv::Mat& frame) override {
        // Paces the camera, so neither good nor failing reads run in a tight loop.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // The counter goes down only while the camera is open and plugged in, since the earlier
        // conditions end the check first. Starting at 3, it lets three reads through with 3, 2 and
        // 1, and the fourth fails at 0.
        if (!open_ || !pluggedIn || framesBeforeLoss-- <= 0) return FrameRead::Failed;
        frame = GoodFrame(11);
        return FrameRead::Frame;
    }
    bool IsLive() const override { return true; }
    double FramesPerSecond() const override { return 30; }
    bool Rewind() override { return false; }
    std::string Describe() const override { return "test camera"; }

private:
    std::atomic<bool> open_{false};
};

TEST_F(BadInputTest, ACameraThatDisappearsIsLostWithOneLineAndFoundWhenItComesBack) {
    auto camera = std::make_unique<UnpluggedCamera>();
    // Kept to steer the camera after the service has taken ownership; it may be used only while
    // the service lives.
    UnpluggedCamera* cam = camera.get();
    TrackingServiceOptions options;
    options.lockstep = true;
    // A short wait between tries to open the camera again, so the test gets through several of
    // them quickly.
    options.reopenSeconds = 0.02;
    TrackingService service(std::move(camera), Target(), {}, options);
    ASSERT_TRUE(service.Start());
    // Exactly the three frames the camera has to give before it fails.
    auto results = Take(service, 3);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].status, TrackingStatus::DETECTED);
    EXPECT_EQ(results[2].status, TrackingStatus::TRACKED);

    // Running out of frames makes reads fail; this makes opening fail too, so the camera stays
    // lost until the test brings it back.
    cam->pluggedIn = false;
    results = Take(service, 6); // the loss, then failed tries to open it again
    ASSERT_EQ(results.size(), 6u);
    for (const auto& r : results) EXPECT_EQ(r.status, TrackingStatus::NO_POSE);
    EXPECT_EQ(LinesContaining("test camera stopped delivering frames"), 1);
    // The open from Start and at least two more tries.
    EXPECT_GE(cam->opens.load(), 3);

    // The frames are refilled before the camera is plugged in. In the other order a reopened
    // camera could fail its first read and count as lost a second time.
    cam->framesBeforeLoss = 1000;
    cam->pluggedIn = true;
    bool foundAgain = false;
    // Results from failed tries may still come before the first good frame, so up to 20 are taken
    // one at a time until the board is detected.
    for (int i = 0; i < 20 && !foundAgain; ++i)
        for (const auto& r : Take(service, 1)) foundAgain = r.status == TrackingStatus::DETECTED;
    EXPECT_TRUE(foundAgain);
    EXPECT_EQ(LinesContaining("test camera delivers frames again"), 1);
    // Still one line for the whole test, however many tries to open the camera failed in between.
    EXPECT_EQ(LinesContaining("stopped delivering frames"), 1);
    service.Stop();
    EXPECT_FALSE(service.IsRunning());
}

TEST_F(BadInputTest, TheTrackerRefusesUnusableFramesWithoutCrashing) {
    ImageTargetTracker tracker(Target());
    // An empty frame, floating-point samples, two channels, and a strip 64 wide and 20000 high:
    // each is refused for a different property.
    const cv::Mat frames[] = {cv::Mat(), cv::Mat(480, 640, CV_32FC3, cv::Scalar::all(0.5)),
                              cv::Mat(480, 640, CV_8UC2, cv::Scalar::all(9)), cv::Mat(20000, 64, CV_8UC1)};
    for (const auto& f : frames) {
        EXPECT_EQ(tracker.Process(f).status, TrackingStatus::NO_POSE);
        EXPECT_FALSE(tracker.DetectOnly(f).HasPose());
    }
    // Grey and BGRA frames of the board are fine.
    cv::Mat grey, bgra;
    cv::cvtColor(GoodFrame(3), grey, cv::COLOR_BGR2GRAY);
    cv::cvtColor(GoodFrame(3), bgra, cv::COLOR_BGR2BGRA);
    // The refused frames leave the tracker usable, so the grey frame is a fresh detection. The
    // BGRA frame shows the same view and is followed from there, across the change of pixel
    // format.
    EXPECT_EQ(tracker.Process(grey).status, TrackingStatus::DETECTED);
    EXPECT_EQ(tracker.Process(bgra).status, TrackingStatus::TRACKED);
}

} // namespace

namespace {

TEST_F(BadInputTest, AVideoFileIsACameraThatStartsAgainAtItsEnd) {
    platformtest::TempDir dir;
    const auto file = dir.path() / "walk.avi";
    cv::VideoWriter writer(file.string(), cv::CAP_FFMPEG, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 10.0, {640, 480});
    ASSERT_TRUE(writer.isOpened());
    // Four identical frames, so the board does not jump when the video goes from its last frame
    // back to its first.
    for (int i = 0; i < 4; ++i) writer.write(GoodFrame(21));
    // Finishes the file; it has to be complete before the service opens it.
    writer.release();

    TrackingServiceOptions options;
    options.lockstep = true; // loop stays on: a video plays again from its start
    TrackingService service(CameraSource::Create(file.string()), Target(), {}, options);
    ASSERT_TRUE(service.Start());
    // Nine results from four frames: the video plays twice in full and starts a third time, so its
    // end is passed twice.
    const auto results = Take(service, 9);
    ASSERT_EQ(results.size(), 9u);
    EXPECT_EQ(results[0].status, TrackingStatus::DETECTED);
    for (std::size_t i = 1; i < results.size(); ++i) EXPECT_TRUE(results[i].IsBoardInView()) << i;
    // The index goes on counting across restarts: the ninth result is 8, although it shows the
    // first frame of the file.
    EXPECT_EQ(results[8].frameIndex, 8u);
    // Reaching the end of a looping video is normal and must not be logged as an error.
    for (const auto& e : engine::Log::Captured()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
}

} // namespace
