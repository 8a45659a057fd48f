#pragma once
// A scripted camera run over the printed board the game plays on (the shipped
// board, drawn as --print-board prints it): pictures a webcam would take of
// the print on a table while the board moves, slides out of view, is gone,
// and comes back. Written as numbered PNGs into a folder, for --camera and
// the picture-sequence source. Header only: the suites that use it link the
// synthetic camera pictures (tests/vision/SyntheticScene).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <opencv2/imgcodecs.hpp>

#include "SyntheticScene.h"
#include "engine/vision/BoardArtist.h"

namespace camerascript {

namespace fs = std::filesystem;

// The board as the game ships it, and the art the clutter borrows.
inline const engine::vision::BoardArtist& Artist() {
    static const engine::vision::BoardArtist artist(
        *engine::vision::BoardLayout::Load(fs::path(VERAPOLO_SOURCE_DIR) / "content/board/board.json"),
        fs::path(VERAPOLO_ASSETS_DIR) / "Sprites");
    return artist;
}

inline const vision_test::SyntheticScene& Scene() {
    static const vision_test::SyntheticScene scene = [] {
        std::vector<cv::Mat> art;
        for (const char* name : {"sprite_tile_math", "sprite_pawn_2", "sprite_medal_3", "sprite_wheel"}) {
            cv::Mat m = cv::imread((fs::path(VERAPOLO_ASSETS_DIR) / "Sprites" / (std::string(name) + ".png")).string(),
                                   cv::IMREAD_UNCHANGED);
            if (!m.empty() && m.channels() == 4) art.push_back(m);
        }
        return vision_test::SyntheticScene(Artist().RenderBgr(1600), std::move(art));
    }();
    return scene;
}

// The view the script starts from: tilted as a tablet held over a table is,
// sized so that the camera that sees it has the given vertical field of view
// (the game assumes 45 degrees unless told otherwise).
inline vision_test::Shot BaseShot(double fovDegrees = 45.0) {
    vision_test::Shot shot;
    shot.seed = 7;
    shot.tiltDegrees = 30;
    shot.tiltAxisDegrees = 15;
    shot.background = vision_test::Background::Clutter;
    shot.noiseSigma = 2;
    // A larger board in the frame means a longer focal length: search the size.
    double lo = 0.2, hi = 0.95;
    for (int i = 0; i < 40; ++i) {
        shot.scale = 0.5 * (lo + hi);
        (Scene().VerticalFovDegrees(shot, {640, 480}) > fovDegrees ? lo : hi) = shot.scale;
    }
    return shot;
}

struct ScriptFrame {
    bool present = true;
    cv::Point2f shift{0, 0};
    double roll = 0;
};

// 0-23 in view and drifting, 24-31 sliding out to the right, 32-41 gone,
// 42-55 back in the middle, drifting the other way.
inline std::vector<ScriptFrame> Script() {
    std::vector<ScriptFrame> s;
    for (int i = 0; i < 24; ++i) s.push_back({true, {-30.0f + 2.5f * i, 8.0f - 0.5f * i}, 3.0 + 0.25 * i});
    for (int i = 0; i < 8; ++i) s.push_back({true, {30.0f + 55.0f * (i + 1), 0.0f}, 9.0});
    for (int i = 0; i < 10; ++i) s.push_back({false, {}, 0});
    for (int i = 0; i < 14; ++i) s.push_back({true, {15.0f - 2.0f * i, 4.0f}, -2.0 - 0.3 * i});
    return s;
}

inline std::string FrameName(std::size_t i) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%03zu.png", i);
    return name;
}

// Writes frame i of the script; its true picture corners in `corners`.
inline bool WriteFrame(const fs::path& folder, std::size_t i, const ScriptFrame& f, const vision_test::Shot& base,
                       std::array<cv::Point2f, 4>* corners = nullptr) {
    vision_test::Shot shot = base;
    shot.boardPresent = f.present;
    shot.rollDegrees = f.roll;
    shot.seed = base.seed + i;
    const vision_test::SyntheticFrame frame = Scene().MakeShifted(shot, {640, 480}, f.shift);
    if (corners) *corners = frame.corners;
    return cv::imwrite((folder / FrameName(i)).string(), frame.bgr);
}

// The whole script into the folder; false when a picture cannot be written.
inline bool WriteScript(const fs::path& folder, double fovDegrees = 45.0) {
    fs::create_directories(folder);
    const auto base = BaseShot(fovDegrees);
    const auto script = Script();
    for (std::size_t i = 0; i < script.size(); ++i)
        if (!WriteFrame(folder, i, script[i], base)) return false;
    return true;
}

} // namespace camerascript
