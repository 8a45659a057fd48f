#pragma once
// Camera frames made from the printable board: the page (picture with its
// white margin) seen through a pinhole camera at a tilt, turned and scaled, on
// a background, then occluded, unevenly lit, blurred and noisy as asked. Each
// frame is made from its own seed, so a case is the same on every run.
#include <array>
#include <cstdint>
#include <string>

#include <opencv2/core.hpp>

namespace vision_test {

enum class Background { Table, Clutter, SimilarArt };

struct Shot {
    bool boardPresent = true;
    double tiltDegrees = 0;     // the board leans away from the camera by this much
    double tiltAxisDegrees = 0; // around which line in the board's plane
    double rollDegrees = 0;     // turn in the picture plane
    double scale = 0.6;         // the board's larger extent as a share of the frame's
    double blurSigma = 0;       // pixels
    double noiseSigma = 0;      // grey levels
    double unevenLight = 0;     // 0 even .. 1 strong gradient and vignette
    double occlusion = 0;       // share of the board covered
    Background background = Background::Table;
    std::uint64_t seed = 1;

    std::string Describe() const;
};

struct SyntheticFrame {
    cv::Mat bgr;
    std::array<cv::Point2f, 4> corners{}; // the picture's corners: TL, TR, BR, BL
};

class SyntheticScene {
public:
    // picture: the board's picture (BGR, without margin); art: pictures of the
    // game (tiles, pawns) pasted into similar-art clutter.
    SyntheticScene(cv::Mat picture, std::vector<cv::Mat> art);
    SyntheticFrame Make(const Shot& shot, cv::Size size = {640, 480}) const;
    // The frame's corners for a view, without drawing (sequence scripts).
    std::array<cv::Point2f, 4> CornersFor(const Shot& shot, cv::Size size, cv::Point2f shift) const;
    // The vertical field of view of the camera that sees the view.
    double VerticalFovDegrees(const Shot& shot, cv::Size size) const;
    SyntheticFrame MakeShifted(const Shot& shot, cv::Size size, cv::Point2f shift) const;

private:
    std::array<cv::Point2f, 4> CornersAndFocal(const Shot& shot, cv::Size size, cv::Point2f shift,
                                               double& focal) const;
    cv::Mat picture_;
    std::vector<cv::Mat> art_;
};

} // namespace vision_test
