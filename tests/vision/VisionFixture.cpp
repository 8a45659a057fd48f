/*
 * Builds the shared vision objects as function-local statics, so each is made at its first call
 * and then stays at the same address. Target and Scene both go through Artist, which loads the
 * board and sprites, so tests may ask for them in any order.
 */
#include "VisionFixture.h"

#include <cmath>
#include <opencv2/imgcodecs.hpp>

namespace vision_test {

std::filesystem::path BoardFile() { return std::filesystem::path(VERAPOLO_SOURCE_DIR) / "tests/vision/data/board.json"; }
std::filesystem::path SpritesDir() { return std::filesystem::path(VERAPOLO_ASSETS_DIR) / "Sprites"; }

const engine::vision::BoardArtist& Artist() {
    static const engine::vision::BoardArtist artist(*engine::vision::BoardLayout::Load(BoardFile()), SpritesDir());
    return artist;
}

std::shared_ptr<const engine::vision::BoardTarget> Target() {
    static const auto target = engine::vision::BoardTarget::FromArtist(Artist());
    return target;
}

const SyntheticScene& Scene() {
    static const SyntheticScene scene = [] {
        std::vector<cv::Mat> art;
        for (const char* name : {"sprite_tile_math", "sprite_tile_wo", "sprite_tile_language", "sprite_tile_bonus",
                                 "sprite_pawn_1", "sprite_pawn_3", "sprite_wheel", "sprite_medal_4"}) {
            cv::Mat m = cv::imread((SpritesDir() / (std::string(name) + ".png")).string(), cv::IMREAD_UNCHANGED);
            // A picture that cannot be read comes back empty and is left out, as is one without a
            // fourth channel.
            if (!m.empty() && m.channels() == 4) art.push_back(m);
        }
        // The print seen by the camera: drawn at a size of its own, not the reference's.
        return SyntheticScene(Artist().RenderBgr(1600), std::move(art));
    }();
    return scene;
}

// Corners are paired by index, so both arrays need the same order. In a 640 by 480 frame the
// diagonal is 800, so a worst miss of (3, 4) pixels gives 5 / 800 = 0.00625.
double CornerError(const std::array<glm::vec2, 4>& found, const std::array<cv::Point2f, 4>& truth, cv::Size frame) {
    double worst = 0;
    for (int i = 0; i < 4; ++i)
        worst = std::max(worst, std::hypot(double(found[i].x) - truth[i].x, double(found[i].y) - truth[i].y));
    return worst / std::hypot(frame.width, frame.height);
}

} // namespace vision_test
