#pragma once
// The image target: the board's picture and its features, computed once.
// Features are taken from the picture at several sizes so that the board is
// recognised from a camera frame filling most of the view down to one where
// it is small. Read-only after construction, so trackers on any thread share it.
#include <memory>
#include <vector>

#include <opencv2/core.hpp>

#include "engine/vision/BoardPictureGeometry.h"

namespace engine::vision {

class BoardArtist;

class BoardTarget {
public:
    // Width of the picture the features are taken from, in pixels.
    static constexpr int kReferenceWidth = 1024;

    // picture: 8-bit BGR or grey, the printed picture without its paper margin.
    BoardTarget(const cv::Mat& picture, const BoardPictureGeometry& geometry);
    // The target for the board as the artist prints it.
    static std::shared_ptr<const BoardTarget> FromArtist(const BoardArtist& artist);

    const BoardPictureGeometry& Geometry() const { return geometry_; }
    cv::Size ReferenceSize() const { return gray_.size(); }
    const cv::Mat& Gray() const { return gray_; }
    // Key points in reference pixels (at kReferenceWidth), rows of descriptors to match.
    const std::vector<cv::Point2f>& Points() const { return points_; }
    const cv::Mat& Descriptors() const { return descriptors_; }
    // The picture's corners in reference pixels: top-left, top-right, bottom-right, bottom-left.
    std::vector<cv::Point2f> Corners() const;

private:
    BoardPictureGeometry geometry_;
    cv::Mat gray_;
    std::vector<cv::Point2f> points_;
    cv::Mat descriptors_;
};

} // namespace engine::vision
