/*
 * Finds a known flat picture in camera frames and reports its homography, corners and pose.
 * Process works on a reduced grey copy: it first follows points from the previous frame by optical
 * flow, and searches with ORB features when that fit is not good enough. Detect and Follow both
 * yield a homography from reference pixels to work pixels, which Compose turns into frame
 * coordinates. points_, refPoints_ and previousGray_ belong together: the points are positions in
 * that picture, so they have to be replaced in step. Frames must come in order, since each one
 * builds on the state left by the last.
 */
#include "engine/vision/ImageTargetTracker.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <opencv2/calib3d.hpp>
#include <opencv2/core/hal/hal.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

#include "engine/core/Log.h"
#include "engine/vision/CameraPoseSolver.h"
#include "engine/vision/HammingMatcher.h"
#include "engine/vision/OpenCvSetup.h"

namespace engine::vision {
namespace {
// Four point pairs already fix a homography; the two extra ones give RANSAC something to check a
// fit against.
constexpr int kMinFollowPoints = 6;
// Agreeing features a first guess needs before the search near it.
constexpr int kMinSeedInliers = 10;

std::vector<cv::Point2f> Project(const cv::Matx33d& h, const std::vector<cv::Point2f>& points) {
    std::vector<cv::Point2f> out;
    cv::perspectiveTransform(points, out, cv::Mat(h));
    return out;
}

// Shoelace formula. With y pointing down, clockwise corners give a positive area: (0,0), (1,0),
// (1,1), (0,1) gives +1, and the reverse order gives -1. Plausible relies on this sign.
double SignedArea(const std::vector<cv::Point2f>& quad) {
    double sum = 0;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const auto& a = quad[i];
        const auto& b = quad[(i + 1) % quad.size()];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return 0.5 * sum;
}

std::string SizeText(cv::Size s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }
} // namespace

ImageTargetTracker::ImageTargetTracker(std::shared_ptr<const BoardTarget> target, TrackerOptions options)
    : target_(std::move(target)), options_(options) {
    ConfigureOpenCv();
    // Two-point comparisons (the 2 here) make each descriptor bit stand alone, which is what plain
    // Hamming distance assumes; 3 or 4 would pack the result into bit pairs. The descriptors are
    // 32 bytes long, as HammingMatcher requires.
    orb_ = cv::ORB::create(options_.frameFeatures, 1.3f, 5, 15, 0, 2, cv::ORB::HARRIS_SCORE, 31, 12);
    matcher_ = std::make_unique<HammingMatcher>(target_->Descriptors());
}

ImageTargetTracker::~ImageTargetTracker() = default;

// Drops what links the next frame to earlier ones, so the next Process has to detect. frameSize_
// and lastFault_ stay, because the size check and the log must still compare with the frames
// before the loss.
void ImageTargetTracker::Reset() {
    inView_ = false;
    limitedLeft_ = 0;
    previousGray_.release();
    points_.clear();
    refPoints_.clear();
    homography_ = cv::Matx33d::eye();
}

// Rejects frames the later steps cannot use. The message doubles as the key for logging: the same
// fault on consecutive frames is written once, while a different text, such as another size, is
// written again.
bool ImageTargetTracker::Usable(const cv::Mat& frame) {
    std::string fault;
    if (frame.empty()) fault = "an empty frame";
    else if (frame.depth() != CV_8U)
        fault = "a frame of " + std::to_string(frame.elemSize1() * 8) + "-bit samples (8-bit expected)";
    else if (frame.channels() != 1 && frame.channels() != 3 && frame.channels() != 4)
        fault = "a frame of " + std::to_string(frame.channels()) + " channels (grey, BGR or BGRA expected)";
    else if (frame.cols < 64 || frame.rows < 48) fault = "a frame of " + SizeText(frame.size()) + " (too small)";
    else if (frame.cols > 8192 || frame.rows > 8192) fault = "a frame of " + SizeText(frame.size()) + " (too large)";
    if (fault.empty()) {
        if (!lastFault_.empty()) Log::Info("ImageTargetTracker: frames are usable again");
        lastFault_.clear();
        return true;
    }
    if (fault != lastFault_) Log::Error("ImageTargetTracker: " + fault + "; the board counts as not in view");
    lastFault_ = fault;
    return false;
}

// Returns the grey picture to work on and sets scale to work pixels per frame pixel: with a limit
// of 640, a 1280-wide frame gives 0.5. A grey frame that needs no shrinking is returned without a
// copy and shares the caller's pixels, so whoever keeps the picture has to clone it.
cv::Mat ImageTargetTracker::ToWorkGray(const cv::Mat& frame, double& scale) const {
    cv::Mat gray;
    if (frame.channels() == 1) gray = frame;
    else cv::cvtColor(frame, gray, frame.channels() == 4 ? cv::COLOR_BGRA2GRAY : cv::COLOR_BGR2GRAY);
    scale = 1.0;
    if (gray.cols > options_.maxWorkWidth) {
        scale = static_cast<double>(options_.maxWorkWidth) / gray.cols;
        cv::Mat small;
        cv::resize(gray, small, cv::Size(), scale, scale, cv::INTER_AREA);
        return small;
    }
    return gray;
}

// Runs one step of the tracker. An OpenCV exception resets the state and gives an empty result,
// which still carries the frame's index, size and time taken, so the caller gets an answer for a
// bad frame too.
TrackingResult ImageTargetTracker::Process(const cv::Mat& frame, std::uint64_t frameIndex) {
    const auto start = std::chrono::steady_clock::now();
    TrackingResult result;
    try {
        if (!Usable(frame)) {
            Reset();
        } else {
            // The kept points and picture are in pixels of the old size, so they mean nothing in
            // the new one.
            if (!frameSize_.empty() && frame.size() != frameSize_) {
                Log::Info("ImageTargetTracker: frame size changed from " + SizeText(frameSize_) + " to " +
                          SizeText(frame.size()) + "; searching afresh");
                Reset();
            }
            frameSize_ = frame.size();
            double scale = 1.0;
            const cv::Mat gray = ToWorkGray(frame, scale);
            // After a weak frame inView_ is false, but the points stay in use while limitedLeft_
            // lasts, which lets the board recover without a new detection.
            const bool following = !points_.empty() && (inView_ || limitedLeft_ > 0);
            cv::Matx33d h;
            int inliers = 0;
            enum { Lost, Weak, Good } follow = Lost;
            if (following) {
                const bool good = Follow(gray, h, inliers);
                // A fit with too few inliers for Good can still be Weak. The count is tested
                // before h because Follow leaves h unset, with a count of 0, when it gives up
                // early.
                follow = good ? Good : (inliers >= kMinFollowPoints && Plausible(h, gray.size()) ? Weak : Lost);
            }
            if (follow == Good) {
                // inView_ is still the state before this frame, so a board that recovers from
                // LIMITED is reported as DETECTED first and as tracked from the next good frame
                // on.
                const TrackingStatus status = !inView_                                 ? TrackingStatus::DETECTED
                                              : VisibleShare(h, gray.size()) < 0.5 ? TrackingStatus::EXTENDED_TRACKED
                                                                                     : TrackingStatus::TRACKED;
                homography_ = h;
                inView_ = true;
                limitedLeft_ = options_.limitedFrames;
                // Follow drops points and never adds any, so the set shrinks from frame to frame.
                // With trackPoints at 100, fewer than 50 brings a refill from the current fit; d
                // holds no matches, so Seed takes new corners alone.
                if (static_cast<int>(points_.size()) < options_.trackPoints / 2) {
                    Detection d;
                    d.homography = h;
                    Seed(gray, d);
                }
                // The points now lie in this picture, so it must be the start of the next flow.
                // The clone keeps it intact if the caller reuses the frame buffer.
                previousGray_ = gray.clone();
                result = Compose(status, h, scale, frame.size(), inliers);
            } else {
                // A weak fit also comes here: a fresh detection is preferred to it, and the weak
                // one serves when the search finds nothing.
                const Detection d = Detect(gray);
                if (d.found) {
                    const bool wasInView = inView_;
                    Seed(gray, d);
                    homography_ = d.homography;
                    inView_ = true;
                    limitedLeft_ = options_.limitedFrames;
                    const TrackingStatus status =
                        !wasInView                                  ? TrackingStatus::DETECTED
                        : VisibleShare(d.homography, gray.size()) < 0.5 ? TrackingStatus::EXTENDED_TRACKED
                                                                      : TrackingStatus::TRACKED;
                    result = Compose(status, d.homography, scale, frame.size(), d.inliers);
                } else if (follow == Weak && limitedLeft_ > 0) {
                    // A good follow or a detection refills this allowance. With limitedFrames at
                    // 3, three weak frames in a row are reported as LIMITED, and a fourth resets
                    // unless Detect finds the board.
                    --limitedLeft_;
                    inView_ = false;
                    homography_ = h;
                    previousGray_ = gray.clone();
                    result = Compose(TrackingStatus::LIMITED, h, scale, frame.size(), inliers);
                } else {
                    Reset();
                }
            }
        }
    } catch (const cv::Exception& e) {
        Log::Error(std::string("CATCH : ImageTargetTracker - Process : ") + e.what());
        Reset();
        result = TrackingResult{};
    }
    result.frameIndex = frameIndex;
    // Compose has set the size when there is a board; this covers results without one.
    if (result.frameWidth == 0 && !frame.empty()) {
        result.frameWidth = frame.cols;
        result.frameHeight = frame.rows;
    }
    result.trackMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return result;
}

// Searches a single frame without reading or changing the tracking state, so it can be called
// between Process calls. It does share the fault log of Usable.
TrackingResult ImageTargetTracker::DetectOnly(const cv::Mat& frame) {
    const auto start = std::chrono::steady_clock::now();
    TrackingResult result;
    try {
        if (Usable(frame)) {
            double scale = 1.0;
            const cv::Mat gray = ToWorkGray(frame, scale);
            const Detection d = Detect(gray);
            if (d.found) result = Compose(TrackingStatus::DETECTED, d.homography, scale, frame.size(), d.inliers);
        }
    } catch (const cv::Exception& e) {
        Log::Error(std::string("CATCH : ImageTargetTracker - DetectOnly : ") + e.what());
        result = TrackingResult{};
    }
    if (!frame.empty()) {
        result.frameWidth = frame.cols;
        result.frameHeight = frame.rows;
    }
    result.trackMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return result;
}

// Works in narrowing stages: match descriptors over the whole reference, fit a rough homography,
// match again near its predictions, refine, then repeat with a smaller radius. Each early return
// leaves found false, even when other fields are already filled, so callers must test found first.
ImageTargetTracker::Detection ImageTargetTracker::Detect(const cv::Mat& gray) const {
    Detection d;
    std::vector<cv::KeyPoint> keys;
    cv::Mat desc;
    orb_->detectAndCompute(gray, cv::noArray(), keys, desc);
    if (desc.rows < kMinSeedInliers) return d;
    const auto nearest = matcher_->Nearest3(desc);
    const auto& refPoints = target_->Points();
    std::vector<cv::Point2f> from, to;
    for (std::size_t q = 0; q < nearest.size(); ++q) {
        const auto& m = nearest[q];
        if (m[1].index < 0) continue;
        const cv::Point2f best = refPoints[static_cast<std::size_t>(m[0].index)];
        // The reference holds each place at several sizes: the runner-up that
        // counts for the ratio test is the best match somewhere else.
        const HammingMatcher::Neighbour* second = nullptr;
        for (std::size_t k = 1; k < m.size() && !second; ++k)
            if (m[k].index >= 0 && cv::norm(refPoints[static_cast<std::size_t>(m[k].index)] - best) > 12.0)
                second = &m[k];
        // With a ratio of 0.8 and a rival at distance 50, a best match at 40 or more is too
        // ambiguous and is dropped.
        if (second && m[0].distance >= options_.ratio * second->distance) continue;
        // Both runners-up lie at the same place as the best, so there is no rival to compare with
        // and an absolute limit of 48 differing bits decides instead.
        if (!second && m[0].distance > 48) continue;
        from.push_back(best);
        to.push_back(keys[q].pt);
    }
    if (static_cast<int>(from.size()) < kMinSeedInliers) return d;
    std::vector<unsigned char> mask;
    cv::Mat h = cv::findHomography(from, to, cv::RANSAC, options_.ransacPixels, mask, 2000, 0.995);
    if (h.empty() || cv::countNonZero(mask) < kMinSeedInliers || !Plausible(cv::Matx33d(h), gray.size())) return d;
    // A first guess from few features: match again near where the guess puts
    // each reference feature. A true board gains many agreeing pairs, a chance
    // fit in clutter few.
    const cv::Matx33d guess(h);
    // Guided replaces from and to and looks at all the keys again, so features that failed the
    // ratio test get another chance now that their position is known.
    Guided(keys, desc, guess, gray.size(), from, to);
    if (static_cast<int>(from.size()) < options_.minDetectInliers) return d;
    h = cv::findHomography(from, to, cv::RANSAC, options_.ransacPixels, mask, 2000, 0.995);
    if (h.empty()) return d;
    for (std::size_t i = 0; i < mask.size(); ++i)
        if (mask[i]) {
            d.refPoints.push_back(from[i]);
            d.framePoints.push_back(to[i]);
        }
    d.inliers = static_cast<int>(d.refPoints.size());
    if (d.inliers < options_.minDetectInliers || !SpreadOver(d.refPoints)) return d;
    // Least squares over the agreeing pairs: steadier corners than the RANSAC sample.
    cv::Mat refined = cv::findHomography(d.refPoints, d.framePoints, 0);
    d.homography = cv::Matx33d(refined.empty() ? h : refined);
    // Once more near the refined fit, closer in: pairs the first guess put too
    // far away join, and the corners settle.
    Guided(keys, desc, d.homography, gray.size(), from, to, 5.0f);
    // The closer fit replaces the earlier one only if it keeps at least as many agreeing pairs;
    // otherwise d stays as the refinement above left it.
    if (static_cast<int>(from.size()) >= d.inliers) {
        h = cv::findHomography(from, to, cv::RANSAC, 3.0, mask, 500, 0.995);
        if (!h.empty() && cv::countNonZero(mask) >= d.inliers) {
            std::vector<cv::Point2f> refIn, frameIn;
            for (std::size_t i = 0; i < mask.size(); ++i)
                if (mask[i]) {
                    refIn.push_back(from[i]);
                    frameIn.push_back(to[i]);
                }
            refined = cv::findHomography(refIn, frameIn, 0);
            if (!refined.empty()) {
                d.homography = cv::Matx33d(refined);
                d.refPoints = std::move(refIn);
                d.framePoints = std::move(frameIn);
                d.inliers = static_cast<int>(d.refPoints.size());
            }
        }
    }
    // The homography has been refitted since the first plausibility check, so the final one is
    // tested again.
    d.found = Plausible(d.homography, gray.size());
    return d;
}

// Projects the reference points into the work picture with the guess and sorts them into a grid,
// so that each key is compared with nearby candidates instead of the whole reference. from and to
// are cleared first and come back as matching pairs of reference and work points.
void ImageTargetTracker::Guided(const std::vector<cv::KeyPoint>& keys, const cv::Mat& desc, const cv::Matx33d& guess,
                                cv::Size work, std::vector<cv::Point2f>& from, std::vector<cv::Point2f>& to,
                                float radius) const {
    // Searching a cell and its neighbours reaches at least 16 pixels in each direction. A radius
    // above kCell would miss candidates.
    constexpr float kCell = 16.0f;
    const auto& refPoints = target_->Points();
    const cv::Mat& refDesc = target_->Descriptors();
    std::vector<cv::Point2f> projected;
    cv::perspectiveTransform(refPoints, projected, cv::Mat(guess));
    const int cols = static_cast<int>(work.width / kCell) + 1, rows = static_cast<int>(work.height / kCell) + 1;
    std::vector<std::vector<int>> grid(static_cast<std::size_t>(cols * rows));
    for (std::size_t j = 0; j < projected.size(); ++j) {
        const auto& p = projected[j];
        // Written as a negated test so that NaN coordinates are skipped too; they would otherwise
        // give a wild grid index. In a 640-wide picture there are 41 columns, and a point at (100,
        // 40) goes into cell 2 * 41 + 6 = 88.
        if (!(p.x >= 0 && p.y >= 0 && p.x < work.width && p.y < work.height)) continue;
        grid[static_cast<std::size_t>(static_cast<int>(p.y / kCell) * cols + static_cast<int>(p.x / kCell))].push_back(
            static_cast<int>(j));
    }
    from.clear();
    to.clear();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const cv::Point2f& k = keys[i].pt;
        int best = -1;
        double d1 = 1e9, d2 = 1e9;
        const int cx = static_cast<int>(k.x / kCell), cy = static_cast<int>(k.y / kCell);
        for (int y = std::max(0, cy - 1); y <= std::min(rows - 1, cy + 1); ++y)
            for (int x = std::max(0, cx - 1); x <= std::min(cols - 1, cx + 1); ++x)
                for (int j : grid[static_cast<std::size_t>(y * cols + x)]) {
                    if (cv::norm(projected[j] - k) > radius) continue;
                    const double dist = cv::hal::normHamming(desc.ptr<uchar>(static_cast<int>(i)), refDesc.ptr<uchar>(j),
                                                             desc.cols);
                    if (dist < d1) {
                        // The same place at another size is no rival.
                        if (best < 0 || cv::norm(refPoints[j] - refPoints[best]) > 12.0) d2 = d1;
                        // The old best becomes the rival distance only when it lies elsewhere on
                        // the board; at the same place, d2 keeps its value.
                        d1 = dist;
                        best = j;
                    } else if (dist < d2 && cv::norm(refPoints[j] - refPoints[best]) > 12.0) {
                        d2 = dist;
                    }
                }
        // With a rival at 60 the best must be below 54. Without one d2 is still 1e9, and the limit
        // of 64 bits decides alone.
        if (best >= 0 && d1 <= 64 && d1 < 0.9 * d2) {
            from.push_back(refPoints[best]);
            to.push_back(k);
        }
    }
}

// Moves the points from previousGray_ into gray and fits the homography to them. A false return
// does not always mean nothing was found: homography and inliers may hold a weaker fit, which
// Process can report as LIMITED.
bool ImageTargetTracker::Follow(const cv::Mat& gray, cv::Matx33d& homography, int& inliers) {
    inliers = 0;
    // After a Reset previousGray_ is empty, so the size test also catches the case of having no
    // earlier picture.
    if (previousGray_.size() != gray.size() || points_.size() < kMinFollowPoints) return false;
    std::vector<cv::Point2f> next, back;
    std::vector<unsigned char> statusF, statusB;
    std::vector<float> err;
    const cv::Size window(21, 21);
    const cv::TermCriteria stop(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 20, 0.03);
    cv::calcOpticalFlowPyrLK(previousGray_, gray, points_, next, statusF, err, window, 3, stop);
    // Each point is tracked forward and then back again. One that does not return to within a
    // pixel of its start has slipped to other texture or been covered, even if both passes report
    // success.
    cv::calcOpticalFlowPyrLK(gray, previousGray_, next, back, statusB, err, window, 3, stop);
    std::vector<cv::Point2f> kept, keptRef;
    for (std::size_t i = 0; i < points_.size(); ++i)
        if (statusF[i] && statusB[i] && cv::norm(back[i] - points_[i]) < 1.0) {
            kept.push_back(next[i]);
            keptRef.push_back(refPoints_[i]);
        }
    if (kept.size() < kMinFollowPoints) {
        points_.clear();
        refPoints_.clear();
        return false;
    }
    std::vector<unsigned char> mask;
    cv::Mat h = cv::findHomography(keptRef, kept, cv::RANSAC, 3.0, mask, 500, 0.99);
    if (h.empty()) return false;
    // From here the points are positions in gray, so previousGray_ is out of step until Process
    // stores the new picture. Outliers are removed for good, which keeps a slipped point from
    // disturbing later frames.
    points_.clear();
    refPoints_.clear();
    for (std::size_t i = 0; i < mask.size(); ++i)
        if (mask[i]) {
            points_.push_back(kept[i]);
            refPoints_.push_back(keptRef[i]);
        }
    inliers = static_cast<int>(points_.size());
    homography = cv::Matx33d(h);
    return inliers >= options_.minTrackInliers && Plausible(homography, gray.size());
}

// Replaces the followed points with fresh ones on the board and pairs each with its reference
// position. Those of new corners come from inverting the homography, so they are as accurate as
// that fit; a poor homography here would carry its error into later frames.
void ImageTargetTracker::Seed(const cv::Mat& gray, const Detection& detection) {
    const cv::Matx33d& h = detection.homography;
    // Corners inside the board (a little in from its edge) are what the flow follows best.
    std::vector<cv::Point2f> quad = Project(h, target_->Corners());
    const cv::Point2f centre = (quad[0] + quad[1] + quad[2] + quad[3]) * 0.25f;
    std::vector<cv::Point> inner;
    // A corner 100 pixels from the centre moves in to 97. This keeps the board's outline, where
    // the background also shapes the texture, out of the mask.
    for (const auto& c : quad) inner.emplace_back(centre + (c - centre) * 0.97f);
    cv::Mat mask = cv::Mat::zeros(gray.size(), CV_8U);
    cv::fillConvexPoly(mask, inner, cv::Scalar(255));
    std::vector<cv::Point2f> corners;
    // Corners are kept at least 7 pixels apart, so the points do not crowd into one detailed spot.
    cv::goodFeaturesToTrack(gray, corners, options_.trackPoints, 0.01, 7, mask, 5);
    std::vector<cv::Point2f> ref;
    if (!corners.empty()) cv::perspectiveTransform(corners, ref, cv::Mat(h.inv()));
    points_ = corners;
    refPoints_ = ref;
    // The detection's own matches are exact in the reference: add them too.
    for (std::size_t i = 0; i < detection.framePoints.size() && static_cast<int>(points_.size()) < 2 * options_.trackPoints;
         ++i) {
        points_.push_back(detection.framePoints[i]);
        refPoints_.push_back(detection.refPoints[i]);
    }
    previousGray_ = gray.clone();
}

bool ImageTargetTracker::SpreadOver(const std::vector<cv::Point2f>& refPoints) const {
    // Agreeing features of a real view lie all over the board (even with a
    // hand over a third of it); a chance fit in similar art sits in one spot.
    constexpr int kCols = 4, kRows = 3;
    const cv::Size ref = target_->ReferenceSize();
    std::array<int, kCols * kRows> counts{};
    for (const auto& p : refPoints) {
        // A point on the far edge would land in column 4; the clamp puts it in column 3, inside
        // the array.
        const int cx = std::clamp(static_cast<int>(p.x * kCols / ref.width), 0, kCols - 1);
        const int cy = std::clamp(static_cast<int>(p.y * kRows / ref.height), 0, kRows - 1);
        ++counts[static_cast<std::size_t>(cy * kCols + cx)];
    }
    // At least four of the twelve cells need two or more features each, so even 50 matches packed
    // into three cells do not pass.
    return std::count_if(counts.begin(), counts.end(), [](int c) { return c >= 2; }) >= 4;
}

// Tests whether the projected outline could be a real view of the board. RANSAC can return a
// homography for chance matches, and this is the check that keeps such a fit out of the results.
bool ImageTargetTracker::Plausible(const cv::Matx33d& h, cv::Size work) const {
    const std::vector<cv::Point2f> quad = Project(h, target_->Corners());
    // Comes first because NaN or huge coordinates would make the area, convexity and angle tests
    // below meaningless.
    for (const auto& p : quad)
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::abs(p.x) > 20 * work.width ||
            std::abs(p.y) > 20 * work.height)
            return false;
    // Clockwise on screen as on the print: a mirrored or folded fit is no board.
    const double area = SignedArea(quad);
    const double frameArea = static_cast<double>(work.area());
    // A mirrored outline has a negative area and fails the lower limit. At 640x480 that limit is
    // about 1229 square pixels; the upper one is far above the frame's own area because a close
    // board reaches well past its edges.
    if (area < 0.004 * frameArea || area > 60.0 * frameArea) return false;
    if (!cv::isContourConvex(quad)) return false;
    for (int i = 0; i < 4; ++i) {
        const cv::Point2f a = quad[(i + 3) % 4] - quad[i], b = quad[(i + 1) % 4] - quad[i];
        // The small term avoids a division by zero when two corners coincide.
        const double cosAngle = a.dot(b) / (cv::norm(a) * cv::norm(b) + 1e-9);
        if (std::abs(cosAngle) > 0.94) return false; // corner sharper than ~20 degrees or flatter than ~160
    }
    // Opposite sides may differ through perspective, but by no more than five times: 500 against
    // 100 passes, 500 against 90 does not.
    const double top = cv::norm(quad[1] - quad[0]), bottom = cv::norm(quad[2] - quad[3]);
    const double left = cv::norm(quad[3] - quad[0]), right = cv::norm(quad[2] - quad[1]);
    if (std::max(top, bottom) > 5 * std::min(top, bottom) || std::max(left, right) > 5 * std::min(left, right))
        return false;
    return true;
}

// The part of the board's area that lies inside the picture. If 48000 of 120000 square pixels
// overlap, the share is 0.4 and Process reports EXTENDED_TRACKED.
double ImageTargetTracker::VisibleShare(const cv::Matx33d& h, cv::Size work) const {
    const std::vector<cv::Point2f> quad = Project(h, target_->Corners());
    const double area = std::abs(SignedArea(quad));
    if (area <= 0) return 0;
    const std::vector<cv::Point2f> frame{{0, 0},
                                         {static_cast<float>(work.width), 0},
                                         {static_cast<float>(work.width), static_cast<float>(work.height)},
                                         {0, static_cast<float>(work.height)}};
    std::vector<cv::Point2f> overlap;
    // The intersection needs convex outlines. Process passes homographies that Plausible has
    // accepted, which includes the convexity test.
    const float shared = cv::intersectConvexConvex(quad, frame, overlap, true);
    return shared / area;
}

// Turns a homography in work pixels into the result for the full frame. The pose is solved
// separately from the corners and can be invalid even when the status says the board is in view.
TrackingResult ImageTargetTracker::Compose(TrackingStatus status, const cv::Matx33d& h, double scale,
                                           cv::Size frameSize, int inliers) const {
    TrackingResult r;
    r.status = status;
    r.frameWidth = frameSize.width;
    r.frameHeight = frameSize.height;
    r.inliers = inliers;
    const cv::Matx33d toFrame(1.0 / scale, 0, 0, 0, 1.0 / scale, 0, 0, 0, 1);
    const cv::Size ref = target_->ReferenceSize();
    const cv::Matx33d fromPicture(ref.width, 0, 0, 0, ref.height, 0, 0, 0, 1);
    // Read from right to left: the unit square is stretched to reference pixels, h takes those to
    // work pixels, and toFrame undoes the reduction. At a scale of 0.5, a work position of 100
    // becomes 200 in the frame.
    cv::Matx33d full = toFrame * h * fromPicture;
    full *= 1.0 / full(2, 2);
    for (int i = 0; i < 9; ++i) r.homography[i] = full.val[i];
    // Top-left first and clockwise, the order Solve expects; it pairs these corners with the world
    // corners by index.
    const glm::vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) r.corners[i] = r.PictureToFrame(uv[i]);
    r.pose = CameraPoseSolver::Solve(r.corners, frameSize.width, frameSize.height, options_.verticalFovDegrees,
                                     target_->Geometry().WorldCorners());
    return r;
}

} // namespace engine::vision
