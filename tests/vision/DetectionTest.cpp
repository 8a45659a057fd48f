// The board is found in synthetic camera frames made from the printable board
// (tilt, turn, scale, blur, noise, uneven light, occlusion, clutter), with
// every corner within 2 % of the frame's diagonal, and never where it is not.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "VisionFixture.h"
#include "engine/vision/ImageTargetTracker.h"

using namespace vision_test;
using engine::vision::ImageTargetTracker;

namespace {

// A kind of camera view together with how many random examples of it to try. make takes the
// generator by reference, so each call moves it on and gives the next shot, not the same one
// again.
struct Family {
    const char* name;
    int cases;
    std::function<Shot(std::mt19937_64&)> make;
};

double U(std::mt19937_64& rng, double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }

// An easy view to start from: little tilt, little roll, medium size. A family calls it first and
// then overwrites the fields it is about, so the others stay easy. One more draw here would change
// the shots of the families built on it.
Shot Base(std::mt19937_64& rng) {
    Shot s;
    s.seed = rng();
    s.tiltAxisDegrees = U(rng, 0, 180);
    s.rollDegrees = U(rng, -15, 15);
    s.tiltDegrees = U(rng, 0, 20);
    s.scale = U(rng, 0.45, 0.8);
    return s;
}

// The position in this table is the test parameter and also goes into the random seed. A row put
// in the middle gives the rows after it other frames; one added at the end leaves the rest as they
// were.
const Family kPresent[] = {
    {"tilt up to 60 degrees", 30, [](auto& r) { auto s = Base(r); s.tiltDegrees = U(r, 25, 60); s.scale = U(r, 0.5, 0.9); return s; }},
    {"turned in the picture plane", 24, [](auto& r) { auto s = Base(r); s.rollDegrees = U(r, 0, 360); return s; }},
    {"scale 20 to 90 percent", 30, [](auto& r) { auto s = Base(r); s.scale = U(r, 0.2, 0.9); s.tiltDegrees = U(r, 0, 25); return s; }},
    {"blurred", 16, [](auto& r) { auto s = Base(r); s.blurSigma = U(r, 0.8, 2.0); return s; }},
    {"noisy", 16, [](auto& r) { auto s = Base(r); s.noiseSigma = U(r, 4, 16); return s; }},
    {"unevenly lit", 16, [](auto& r) { auto s = Base(r); s.unevenLight = U(r, 0.4, 1.0); return s; }},
    {"up to 30 percent occluded", 24, [](auto& r) { auto s = Base(r); s.occlusion = U(r, 0.1, 0.3); return s; }},
    {"on a cluttered table", 16, [](auto& r) { auto s = Base(r); s.background = Background::Clutter; return s; }},
    {"among similar art", 16, [](auto& r) { auto s = Base(r); s.background = Background::SimilarArt; return s; }},
    {"all at once, moderately", 30, [](auto& r) {
         auto s = Base(r);
         s.tiltDegrees = U(r, 0, 45);
         s.rollDegrees = U(r, 0, 360);
         s.scale = U(r, 0.4, 0.85);
         s.blurSigma = U(r, 0, 1.2);
         s.noiseSigma = U(r, 0, 8);
         s.unevenLight = U(r, 0, 0.6);
         s.occlusion = U(r, 0, 0.2);
         s.background = static_cast<Background>(r() % 3);
         return s;
     }},
};

// These shots start from a plain Shot instead of Base, because tilt, roll and scale play no part
// when no board is drawn.
const Family kAbsent[] = {
    {"an empty table", 20, [](auto& r) { Shot s; s.boardPresent = false; s.seed = r(); s.noiseSigma = U(r, 0, 10); return s; }},
    {"a cluttered table", 30, [](auto& r) { Shot s; s.boardPresent = false; s.seed = r(); s.background = Background::Clutter; s.blurSigma = U(r, 0, 1.5); return s; }},
    {"similar art without the board", 40, [](auto& r) { Shot s; s.boardPresent = false; s.seed = r(); s.background = Background::SimilarArt; s.unevenLight = U(r, 0, 0.8); return s; }},
};


// One test per family, so that they run side by side; each family has its own seed.
class DetectionTest : public ::testing::TestWithParam<int> {};

TEST_P(DetectionTest, FindsTheBoardWithEveryCornerWithinTwoPercentOfTheDiagonal) {
    const Family& family = kPresent[GetParam()];
    ImageTargetTracker tracker(Target());
    std::mt19937_64 rng(20261223 + GetParam());
    int found = 0;
    double worstError = 0, sumMs = 0;
    for (int i = 0; i < family.cases; ++i) {
        const Shot shot = family.make(rng);
        const SyntheticFrame frame = Scene().Make(shot);
        const auto result = tracker.DetectOnly(frame.bgr);
        // Summed before the check below, so misses count in the average too, which divides by the
        // full number of cases.
        sumMs += result.trackMs;
        if (!result.IsBoardInView()) {
            ADD_FAILURE() << family.name << ": not found (" << shot.Describe() << ")";
            continue;
        }
        EXPECT_EQ(result.status, engine::vision::TrackingStatus::DETECTED);
        const double error = CornerError(result.corners, frame.corners, frame.bgr.size());
        worstError = std::max(worstError, error);
        // For a 640 by 480 frame, whose diagonal is 800 pixels, 0.02 means 16 pixels. A board with
        // worse corners is not counted as found, though its error still enters worstError.
        if (error > 0.02) ADD_FAILURE() << family.name << ": corners off by " << error * 100 << " % (" << shot.Describe() << ")";
        else ++found;
    }
    std::printf("%s: %d of %d found, worst corner error %.2f %% of the diagonal, %.1f ms a frame\n", family.name, found,
                family.cases, worstError * 100, sumMs / family.cases);
}

// Range leaves out its end, so the ten rows give parameters 0 to 9; a new row gets its test
// without a change here.
INSTANTIATE_TEST_SUITE_P(Families, DetectionTest, ::testing::Range(0, static_cast<int>(std::size(kPresent))));

TEST(DetectionAbsentTest, NeverFindsTheBoardWhereItIsNot) {
    ImageTargetTracker tracker(Target());
    // One generator runs through the three families in turn, so changing the draws or case count
    // of one alters the frames of those after it.
    std::mt19937_64 rng(7);
    for (const Family& family : kAbsent) {
        for (int i = 0; i < family.cases; ++i) {
            const Shot shot = family.make(rng);
            const auto result = tracker.DetectOnly(Scene().Make(shot).bgr);
            EXPECT_FALSE(result.HasPose()) << family.name << ": found with " << result.inliers << " agreeing features ("
                                           << shot.Describe() << ")";
        }
    }
}

} // namespace
