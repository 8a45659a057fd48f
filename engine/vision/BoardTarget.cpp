#include "engine/vision/BoardTarget.h"

#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

#include "engine/vision/BoardArtist.h"

namespace engine::vision {
namespace {
// Reference sizes (shares of kReferenceWidth) and how many features each gives:
// the large one serves close views, the small ones a board far away.
struct Octave {
    double scale;
    int features;
};
constexpr Octave kOctaves[] = {{1.0, 1500}, {0.5, 700}, {0.25, 350}, {0.16, 200}};
constexpr double kTiltDirections[] = {0, 30, 60, 90, 120, 150};
constexpr double kTiltSqueeze = 1.9; // about 58 degrees of tilt
constexpr double kTiltViewScale = 0.75;
constexpr int kTiltFeatures = 400;
} // namespace

BoardTarget::BoardTarget(const cv::Mat& picture, const BoardPictureGeometry& geometry) : geometry_(geometry) {
    cv::Mat gray;
    if (picture.channels() == 1) gray = picture;
    else cv::cvtColor(picture, gray, picture.channels() == 4 ? cv::COLOR_BGRA2GRAY : cv::COLOR_BGR2GRAY);
    const int height = static_cast<int>(std::lround(kReferenceWidth * static_cast<double>(gray.rows) / gray.cols));
    cv::resize(gray, gray_, cv::Size(kReferenceWidth, height), 0, 0, cv::INTER_AREA);

    std::vector<cv::Mat> descriptorRows;
    for (const Octave& octave : kOctaves) {
        cv::Mat level;
        cv::resize(gray_, level, cv::Size(), octave.scale, octave.scale, cv::INTER_AREA);
        auto orb = cv::ORB::create(octave.features, 1.3f, 3, 15, 0, 2, cv::ORB::HARRIS_SCORE, 31, 12);
        std::vector<cv::KeyPoint> keys;
        cv::Mat desc;
        orb->detectAndCompute(level, cv::noArray(), keys, desc);
        for (const auto& k : keys) points_.emplace_back(k.pt.x / octave.scale, k.pt.y / octave.scale);
        if (!desc.empty()) descriptorRows.push_back(desc);
    }
    // Views of the reference as a steeply tilted camera sees it (squeezed to
    // about half along four directions): ORB alone loses a board leaning
    // back by more than about 50 degrees.
    for (const double direction : kTiltDirections) {
        const double shrink = 1.0 / kTiltSqueeze;
        const cv::Point2f centre(gray_.cols * 0.5f, gray_.rows * 0.5f);
        cv::Matx23d turn = cv::getRotationMatrix2D(centre, direction, kTiltViewScale);
        // Rotate, then squeeze along the view's y axis.
        cv::Matx33d a(turn(0, 0), turn(0, 1), turn(0, 2), turn(1, 0), turn(1, 1), turn(1, 2), 0, 0, 1);
        const cv::Matx33d squeeze(1, 0, 0, 0, shrink, 0, 0, 0, 1);
        a = squeeze * a;
        // Keep the whole picture in view.
        std::vector<cv::Point2f> corners{{0, 0}, {static_cast<float>(gray_.cols), 0},
                                         {static_cast<float>(gray_.cols), static_cast<float>(gray_.rows)},
                                         {0, static_cast<float>(gray_.rows)}},
            moved;
        cv::perspectiveTransform(corners, moved, cv::Mat(a));
        const cv::Rect box = cv::boundingRect(moved);
        const cv::Matx33d shift(1, 0, -box.x, 0, 1, -box.y, 0, 0, 1);
        a = shift * a;
        cv::Mat view;
        cv::warpAffine(gray_, view, cv::Mat(a.get_minor<2, 3>(0, 0)), box.size(), cv::INTER_AREA,
                       cv::BORDER_CONSTANT, cv::Scalar(255));
        auto orb = cv::ORB::create(kTiltFeatures, 1.3f, 4, 15, 0, 2, cv::ORB::HARRIS_SCORE, 31, 12);
        std::vector<cv::KeyPoint> keys;
        cv::Mat desc;
        orb->detectAndCompute(view, cv::noArray(), keys, desc);
        if (keys.empty()) continue;
        std::vector<cv::Point2f> at, back;
        for (const auto& k : keys) at.push_back(k.pt);
        cv::perspectiveTransform(at, back, cv::Mat(a.inv()));
        points_.insert(points_.end(), back.begin(), back.end());
        descriptorRows.push_back(desc);
    }
    if (!descriptorRows.empty()) cv::vconcat(descriptorRows, descriptors_);
}

std::shared_ptr<const BoardTarget> BoardTarget::FromArtist(const BoardArtist& artist) {
    // Drawn larger than the reference and scaled down: smoother edges, like a print seen by a camera.
    return std::make_shared<const BoardTarget>(artist.RenderBgr(2 * kReferenceWidth), artist.Geometry());
}

std::vector<cv::Point2f> BoardTarget::Corners() const {
    const float w = static_cast<float>(gray_.cols), h = static_cast<float>(gray_.rows);
    return {{0, 0}, {w, 0}, {w, h}, {0, h}};
}

} // namespace engine::vision
