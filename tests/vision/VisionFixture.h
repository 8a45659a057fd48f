#pragma once
// What the vision tests share, made once per test program: the provisional
// board (tests/vision/data/board.json), its artist and target, and a scene
// maker with the game's tile and pawn pictures for similar-art clutter.
#include <filesystem>
#include <memory>

#include "SyntheticScene.h"
#include "engine/vision/BoardArtist.h"
#include "engine/vision/BoardTarget.h"

namespace vision_test {

std::filesystem::path BoardFile();
std::filesystem::path SpritesDir();
const engine::vision::BoardArtist& Artist();
std::shared_ptr<const engine::vision::BoardTarget> Target();
const SyntheticScene& Scene();
// Largest distance between found and true corners, as a share of the frame's diagonal.
double CornerError(const std::array<glm::vec2, 4>& found, const std::array<cv::Point2f, 4>& truth, cv::Size frame);

} // namespace vision_test
