/*
 * Renders repeatable camera frames of a picture lying on a table and returns them with the true
 * pixel positions of the picture's corners. MakeShifted seeds one generator from the shot, paints
 * the background, warps the page and picture into place, then adds occlusion, uneven light, blur
 * and noise in that order. CornersAndFocal does the geometry both for the drawing and for the
 * reported field of view, so the two agree. The helpers draw from the same generator one after
 * another, so an added, removed or reordered draw changes what a given seed looks like.
 */
#include "SyntheticScene.h"

#include <cmath>
#include <random>
#include <sstream>

#include <opencv2/imgproc.hpp>

namespace vision_test {
namespace {
constexpr double kPi = 3.14159265358979323846;
// The picture takes 0.94 of the page, so dividing turns a share of the page into a share of the
// picture: about 0.032, or 32 pixels for a picture 1000 wide.
constexpr double kMargin = 0.03 / 0.94; // page margin as a share of the picture (3 % of the page on each side)

cv::Scalar RandomColour(std::mt19937_64& rng) {
    std::uniform_int_distribution<int> c(0, 255);
    return cv::Scalar(c(rng), c(rng), c(rng));
}

// Palette-like confetti and shapes, like the art of the game but not the board's.
void DrawShapes(cv::Mat& img, std::mt19937_64& rng, int count, bool palette) {
    // Written in OpenCV's order of blue, green, red, so the first entry is a blue.
    static const cv::Scalar kPalette[] = {{253, 139, 61}, {91, 107, 255}, {95, 191, 63}, {223, 107, 155},
                                          {61, 194, 255}, {26, 140, 255}, {154, 80, 240}, {200, 195, 25},
                                          {224, 85, 106}, {230, 246, 255}, {58, 74, 107}};
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < count; ++i) {
        const cv::Scalar colour = palette ? kPalette[rng() % std::size(kPalette)] : RandomColour(rng);
        const cv::Point c(static_cast<int>(u(rng) * img.cols), static_cast<int>(u(rng) * img.rows));
        // At a width of 640 this gives 3 to 41 pixels.
        const int r = 3 + static_cast<int>(u(rng) * img.cols * 0.06);
        switch (rng() % 5) {
        case 0: cv::circle(img, c, r, colour, cv::FILLED, cv::LINE_AA); break;
        case 1: cv::rectangle(img, c, c + cv::Point(r, r * 2 / 3), colour, cv::FILLED, cv::LINE_AA); break;
        case 2: {
            std::vector<cv::Point> tri{c, c + cv::Point(r, r), c + cv::Point(-r, r)};
            cv::fillConvexPoly(img, tri, colour, cv::LINE_AA);
            break;
        }
        case 3: cv::circle(img, c, r, colour, std::max(1, r / 3), cv::LINE_AA); break;
        default: cv::line(img, c, c + cv::Point(r * 2, -r), colour, std::max(1, r / 4), cv::LINE_AA); break;
        }
    }
}

// Scatters cut-outs at random size, angle and place; they may overlap or hang over the frame's
// edge. Each needs at least three channels, and a fourth is taken as its alpha.
void PasteArt(cv::Mat& img, const std::vector<cv::Mat>& art, std::mt19937_64& rng, int count) {
    if (art.empty()) return;
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < count; ++i) {
        const cv::Mat& a = art[rng() % art.size()];
        const double size = img.cols * (0.05 + 0.15 * u(rng));
        // Makes the longer side 5 to 20 percent of the frame's width. For example, a 400 pixel
        // cut-out asked to be 80 pixels gets a factor of 0.2.
        const double s = size / std::max(a.cols, a.rows);
        cv::Mat m = cv::getRotationMatrix2D(cv::Point2f(a.cols / 2.0f, a.rows / 2.0f), u(rng) * 360, s);
        // The rotation matrix keeps the cut-out's own centre fixed, so taking off half its size
        // and adding a random point moves that centre to the point.
        m.at<double>(0, 2) += u(rng) * img.cols - a.cols / 2.0;
        m.at<double>(1, 2) += u(rng) * img.rows - a.rows / 2.0;
        cv::Mat warped, alpha;
        std::vector<cv::Mat> ch;
        cv::split(a, ch);
        cv::Mat bgr;
        cv::merge(std::vector<cv::Mat>{ch[0], ch[1], ch[2]}, bgr);
        cv::warpAffine(bgr, warped, m, img.size());
        // Art without alpha counts as fully opaque. Outside the cut-out the warp fills with 0, so
        // the mask below keeps the background there.
        cv::warpAffine(ch.size() > 3 ? ch[3] : cv::Mat(a.size(), CV_8U, cv::Scalar(255)), alpha, m, img.size());
        warped.copyTo(img, alpha > 128);
    }
}

cv::Mat MakeBackground(const Shot& shot, cv::Size size, std::mt19937_64& rng, const std::vector<cv::Mat>& art,
                       const cv::Mat& picture) {
    std::uniform_real_distribution<double> u(0, 1);
    cv::Mat bg(size, CV_8UC3);
    // A wooden table: warm colour with streaks.
    const cv::Scalar wood(60 + 40 * u(rng), 100 + 50 * u(rng), 150 + 60 * u(rng));
    bg.setTo(wood);
    // The step is drawn anew after each streak, 2 to 7 rows.
    for (int y = 0; y < size.height; y += 2 + static_cast<int>(u(rng) * 6))
        cv::line(bg, {0, y}, {size.width, y + static_cast<int>(u(rng) * 20 - 10)}, wood * (0.8 + 0.3 * u(rng)), 1);
    if (shot.background == Background::Clutter) {
        DrawShapes(bg, rng, 60, false);
        for (int i = 0; i < 6; ++i)
            cv::putText(bg, "Lorem ipsum " + std::to_string(rng() % 1000),
                        {static_cast<int>(u(rng) * size.width * 0.7), static_cast<int>(u(rng) * size.height)},
                        cv::FONT_HERSHEY_SIMPLEX, 0.5 + u(rng), RandomColour(rng), 2, cv::LINE_AA);
    } else if (shot.background == Background::SimilarArt) {
        DrawShapes(bg, rng, 140, true);
        PasteArt(bg, art, rng, 14);
        // A few torn-off scraps of a different picture with grass and flowers in the game's style.
        cv::Mat grass(size, CV_8UC3, cv::Scalar(106, 220, 159));
        // The shapes cover a whole sheet of grass, but only three discs of it reach the table,
        // with a radius of 5 to 15 percent of the width: 32 to 96 pixels at 640.
        DrawShapes(grass, rng, 80, true);
        cv::Mat mask = cv::Mat::zeros(size, CV_8U);
        for (int i = 0; i < 3; ++i)
            cv::circle(mask, {static_cast<int>(u(rng) * size.width), static_cast<int>(u(rng) * size.height)},
                       static_cast<int>(size.width * (0.05 + 0.1 * u(rng))), cv::Scalar(255), cv::FILLED);
        grass.copyTo(bg, mask);
        (void)picture;
    }
    return bg;
}
} // namespace

// Put into failure messages so that a failing view can be made again. The stream rounds fractions
// to six significant digits, so values typed back in come close but may not match exactly.
std::string Shot::Describe() const {
    std::ostringstream s;
    s << (boardPresent ? "board" : "no board") << " tilt " << tiltDegrees << " axis " << tiltAxisDegrees << " roll "
      << rollDegrees << " scale " << scale << " blur " << blurSigma << " noise " << noiseSigma << " light "
      << unevenLight << " occlusion " << occlusion << " background " << static_cast<int>(background) << " seed "
      << seed;
    return s.str();
}

// Copying a cv::Mat shares its pixels, so painting into a caller's Mat afterwards would also
// change the scene.
SyntheticScene::SyntheticScene(cv::Mat picture, std::vector<cv::Mat> art)
    : picture_(std::move(picture)), art_(std::move(art)) {}

std::array<cv::Point2f, 4> SyntheticScene::CornersFor(const Shot& shot, cv::Size size, cv::Point2f shift) const {
    double focal = 0;
    return CornersAndFocal(shot, size, shift, focal);
}

double SyntheticScene::VerticalFovDegrees(const Shot& shot, cv::Size size) const {
    double focal = 0;
    CornersAndFocal(shot, size, {0, 0}, focal);
    // Half the frame's height over the focal length is the tangent of half the angle: 240 / 640
    // gives about 41.1 degrees. A shift would not alter the focal length, so none is asked for.
    return 2 * std::atan(0.5 * size.height / focal) * 180 / kPi;
}

std::array<cv::Point2f, 4> SyntheticScene::CornersAndFocal(const Shot& shot, cv::Size size, cv::Point2f shift,
                                                           double& focal) const {
    // The picture on the plane z = 0 (width 1), centred; a camera looks at it
    // from a distance of two page widths after the page is tilted and turned.
    const double aspect = static_cast<double>(picture_.cols) / picture_.rows;
    const double hw = 0.5, hh = 0.5 / aspect;
    const double axis = shot.tiltAxisDegrees * kPi / 180, tilt = shot.tiltDegrees * kPi / 180;
    const double roll = shot.rollDegrees * kPi / 180;
    const cv::Vec3d k(std::cos(axis), std::sin(axis), 0);
    // With y running down, the order is top left, top right, bottom right, bottom left of the
    // picture. MakeShifted lists its source corners in the same order; a mismatch would twist or
    // mirror the board.
    const cv::Vec3d pts[4] = {{-hw, -hh, 0}, {hw, -hh, 0}, {hw, hh, 0}, {-hw, hh, 0}};
    std::array<cv::Point2f, 4> projected{};
    for (int i = 0; i < 4; ++i) {
        // Roll comes first, within the page's plane, so the tilt axis stays put as seen by the
        // camera. In the other order the direction of the lean would turn with the roll.
        cv::Vec3d p(pts[i][0] * std::cos(roll) - pts[i][1] * std::sin(roll),
                    pts[i][0] * std::sin(roll) + pts[i][1] * std::cos(roll), 0);
        // Rodrigues' rotation about k by tilt.
        p = p * std::cos(tilt) + k.cross(p) * std::sin(tilt) + k * (k.dot(p)) * (1 - std::cos(tilt));
        // With the axis at 0 degrees and a tilt of 30, a corner at y = 0.35 ends at z = 2.175, so
        // the picture's lower edge recedes and looks smaller.
        const double z = 2.0 + p[2];
        projected[i] = cv::Point2f(static_cast<float>(p[0] / z), static_cast<float>(p[1] / z));
    }
    float minX = projected[0].x, maxX = minX, minY = projected[0].y, maxY = minY;
    for (const auto& p : projected) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const cv::Rect2f box(minX, minY, maxX - minX, maxY - minY);
    // The tighter direction decides. A box 0.5 by 0.35 in a 640 by 480 frame at scale 0.6 gives s
    // = 768 and becomes 384 by 269 pixels, 60 percent of the width.
    const double extent = std::max(box.width / size.width, box.height / size.height);
    const double s = shot.scale / extent;
    focal = s; // the projection above has a focal length of 1, scaled by s into pixels
    const cv::Point2f centre(box.x + box.width / 2, box.y + box.height / 2);
    // It is the bounding box that gets centred, not the projected middle of the page. The shift
    // comes last, in pixels, and may push corners outside the frame.
    for (auto& p : projected)
        p = (p - centre) * static_cast<float>(s) + cv::Point2f(size.width / 2.0f, size.height / 2.0f) + shift;
    return projected;
}

SyntheticFrame SyntheticScene::Make(const Shot& shot, cv::Size size) const {
    return MakeShifted(shot, size, {0, 0});
}

SyntheticFrame SyntheticScene::MakeShifted(const Shot& shot, cv::Size size, cv::Point2f shift) const {
    std::mt19937_64 rng(shot.seed);
    std::uniform_real_distribution<double> u(0, 1);
    SyntheticFrame out;
    // Painted even when the board is absent. In that case out.corners is never filled in and is no
    // truth to compare with.
    out.bgr = MakeBackground(shot, size, rng, art_, picture_);
    if (shot.boardPresent) {
        out.corners = CornersFor(shot, size, shift);
        // The corners above are the picture's; the white margin lies around them.
        const float w = static_cast<float>(picture_.cols), h = static_cast<float>(picture_.rows);
        const std::vector<cv::Point2f> src{{0, 0}, {w, 0}, {w, h}, {0, h}};
        const cv::Mat H = cv::getPerspectiveTransform(src, std::vector<cv::Point2f>(out.corners.begin(), out.corners.end()));
        const float mx = static_cast<float>(kMargin) * w, my = static_cast<float>(kMargin) * h;
        std::vector<cv::Point2f> page{{-mx, -my}, {w + mx, -my}, {w + mx, h + my}, {-mx, h + my}}, pageInFrame;
        // Sending the margin through the same mapping makes it narrow with distance just as the
        // picture does.
        cv::perspectiveTransform(page, pageInFrame, H);
        std::vector<cv::Point> pagePoly(pageInFrame.begin(), pageInFrame.end());
        cv::fillConvexPoly(out.bgr, pagePoly, cv::Scalar(245, 248, 250), cv::LINE_AA);
        // The transparent border leaves pixels outside the picture alone, so the table and the
        // paper painted just before remain visible around it.
        cv::warpPerspective(picture_, out.bgr, H, size, cv::INTER_AREA, cv::BORDER_TRANSPARENT);
        if (shot.occlusion > 0) {
            // A hand or a cup over one side or corner of the picture, covering the asked share.
            const double f = shot.occlusion;
            std::vector<cv::Point2f> cover;
            switch (rng() % 3) {
            case 0: { const float x = w * static_cast<float>(1 - f); cover = {{x, 0}, {w, 0}, {w, h}, {x, h}}; break; }
            case 1: { const float y = h * static_cast<float>(1 - f); cover = {{0, y}, {w, y}, {w, h}, {0, h}}; break; }
            default: {
                // The root makes the area right: for a share of 0.25 the patch is half the width
                // by half the height. Shares are measured on the picture itself, not in frame
                // pixels.
                const float s = static_cast<float>(std::sqrt(f));
                cover = {{0, 0}, {w * s, 0}, {w * s, h * s}, {0, h * s}};
                break;
            }
            }
            std::vector<cv::Point2f> coverInFrame;
            cv::perspectiveTransform(cover, coverInFrame, H);
            std::vector<cv::Point> poly(coverInFrame.begin(), coverInFrame.end());
            cv::fillConvexPoly(out.bgr, poly, cv::Scalar(120 + 40 * u(rng), 150 + 30 * u(rng), 200 + 40 * u(rng)), cv::LINE_AA);
        }
    }
    if (shot.unevenLight > 0) {
        // A light from one side and a darker corner: gain from about 0.35 to 1.15.
        cv::Mat gain(size, CV_32F);
        const double angle = u(rng) * 2 * kPi;
        const cv::Point2d dir(std::cos(angle), std::sin(angle));
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) {
                const double t = ((x - size.width / 2.0) * dir.x + (y - size.height / 2.0) * dir.y) / size.width;
                const double r = std::hypot(x - size.width / 2.0, y - size.height / 2.0) / size.width;
                // At full strength the centre gets 1 - 0.4 + 0.15 = 0.75. With the falloff running
                // along x, the left edge's middle gets 1.025, while the right one's 0.075 is held
                // at 0.2 and ends at 0.35.
                gain.at<float>(y, x) = static_cast<float>(std::clamp(1.0 - shot.unevenLight * (0.8 * (t + 0.5) + 0.5 * r * r), 0.2, 1.2) + 0.15 * shot.unevenLight);
            }
        cv::Mat f;
        out.bgr.convertTo(f, CV_32FC3);
        cv::Mat gain3;
        cv::merge(std::vector<cv::Mat>{gain, gain, gain}, gain3);
        f = f.mul(gain3);
        f.convertTo(out.bgr, CV_8UC3);
    }
    // Blur goes before noise, as a lens comes before the sensor; the other way round it would
    // smooth the grain away. The empty size lets OpenCV pick the kernel from sigma.
    if (shot.blurSigma > 0) cv::GaussianBlur(out.bgr, out.bgr, cv::Size(), shot.blurSigma);
    if (shot.noiseSigma > 0) {
        // Signed, because half the noise is negative and would be cut to 0 in unsigned bytes. The
        // final conversion clamps the sum to 0 to 255.
        cv::Mat noise(size, CV_16SC3);
        // randn uses OpenCV's own per-thread generator, so it is set from the shot's seed here;
        // otherwise the noise would depend on what ran earlier. Adding 1 keeps seed 0 from giving
        // state 0, from which that generator yields only zeros.
        cv::theRNG().state = shot.seed * 2654435761u + 1;
        cv::randn(noise, cv::Scalar::all(0), cv::Scalar::all(shot.noiseSigma));
        cv::Mat f;
        out.bgr.convertTo(f, CV_16SC3);
        f += noise;
        f.convertTo(out.bgr, CV_8UC3);
    }
    return out;
}

} // namespace vision_test
