#pragma once
// Finds the printed board in camera frames and follows it.
//
// Detection: ORB features of the frame matched against the board's reference
// features (nearest neighbours, ratio test), a RANSAC homography, then
// checks that the corners make a plausible, unmirrored view of a flat board.
// Tracking: the points that agreed, and more corners found inside the board,
// are followed into the next frame by pyramidal optical flow (checked forwards
// and backwards); a homography from their fixed reference positions to where
// they went keeps the board without drift. When too few points survive, the
// same frame is searched afresh by detection.
//
// Statuses: DETECTED on the first frame in view, TRACKED after (also when a
// search brings it back while in view), EXTENDED_TRACKED while most of the
// board lies outside the frame, LIMITED for a few frames when the board was in
// view and only a weak pose remains, NO_POSE otherwise.
//
// Frames: 8-bit grey, BGR or BGRA of any size from 64x48 up (large ones are
// searched at a smaller size). Anything else gives NO_POSE and one log line
// until a usable frame comes again. Thread safety: one thread at a time per
// tracker; the target is shared read-only.
#include <memory>
#include <string>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/core/types.hpp>

#include "engine/vision/BoardTarget.h"
#include "engine/vision/TrackingResult.h"

namespace cv {
class ORB;
} // namespace cv

namespace engine::vision {

class HammingMatcher;

struct TrackerOptions {
    float verticalFovDegrees = 45.0f; // assumed camera field of view (typical webcam)
    int frameFeatures = 1500;         // ORB features per searched frame
    float ratio = 0.85f;              // nearest / second nearest distance
    int minDetectInliers = 20;
    double ransacPixels = 5.0;
    int maxWorkWidth = 800; // frames wider than this are searched scaled down
    int trackPoints = 160;  // points followed between frames
    int minTrackInliers = 14;
    int limitedFrames = 3; // frames of LIMITED before NO_POSE
};

class ImageTargetTracker {
public:
    explicit ImageTargetTracker(std::shared_ptr<const BoardTarget> target, TrackerOptions options = {});
    ~ImageTargetTracker();
    ImageTargetTracker(const ImageTargetTracker&) = delete;
    ImageTargetTracker& operator=(const ImageTargetTracker&) = delete;

    // The next frame of a stream (follows the board from the previous one).
    TrackingResult Process(const cv::Mat& frame, std::uint64_t frameIndex = 0);
    // A frame on its own: detection only, the stream's state is left alone.
    TrackingResult DetectOnly(const cv::Mat& frame);
    // Forget the board: the next frame is searched afresh.
    void Reset();

    const TrackerOptions& Options() const { return options_; }
    const BoardTarget& Target() const { return *target_; }

private:
    struct Detection {
        bool found = false;
        cv::Matx33d homography; // reference pixels to work pixels
        int inliers = 0;
        std::vector<cv::Point2f> framePoints, refPoints; // agreeing pairs
    };
    bool Usable(const cv::Mat& frame);
    cv::Mat ToWorkGray(const cv::Mat& frame, double& scale) const;
    Detection Detect(const cv::Mat& gray) const;
    // Pairs of frame features and reference features that the guess puts near them.
    void Guided(const std::vector<cv::KeyPoint>& keys, const cv::Mat& desc, const cv::Matx33d& guess, cv::Size work,
                std::vector<cv::Point2f>& from, std::vector<cv::Point2f>& to, float radius = 10.0f) const;
    bool Follow(const cv::Mat& gray, cv::Matx33d& homography, int& inliers);
    void Seed(const cv::Mat& gray, const Detection& detection);
    bool SpreadOver(const std::vector<cv::Point2f>& refPoints) const;
    bool Plausible(const cv::Matx33d& homography, cv::Size work) const;
    TrackingResult Compose(TrackingStatus status, const cv::Matx33d& homography, double scale, cv::Size frameSize,
                           int inliers) const;
    double VisibleShare(const cv::Matx33d& homography, cv::Size work) const;

    std::shared_ptr<const BoardTarget> target_;
    TrackerOptions options_;
    cv::Ptr<cv::ORB> orb_;
    std::unique_ptr<HammingMatcher> matcher_;

    // Stream state.
    bool inView_ = false;  // last frame had the board (DETECTED/TRACKED/EXTENDED)
    int limitedLeft_ = 0;  // LIMITED frames still allowed
    cv::Size frameSize_;   // of the last usable frame
    cv::Mat previousGray_; // work size
    std::vector<cv::Point2f> points_, refPoints_;
    cv::Matx33d homography_ = cv::Matx33d::eye();
    std::string lastFault_; // the frame fault already logged
};

} // namespace engine::vision
