#pragma once
// Exact nearest neighbours of 256-bit binary descriptors (ORB) by Hamming
// distance, for the tracker's detection. A plain loop over the reference with
// the processor's popcount instruction where it has one: several times faster
// than OpenCV's brute-force matcher as Debian builds it (no popcount there),
// which matters at 30 frames a second on one core. Read-only after construction.
#include <array>
#include <cstdint>
#include <vector>

#include <opencv2/core/mat.hpp>

namespace engine::vision {

class HammingMatcher {
public:
    struct Neighbour {
        int index = -1;
        int distance = 1 << 30;
    };
    using Best3 = std::array<Neighbour, 3>; // nearest first; index -1 where there are fewer

    // train: rows of 32 bytes (CV_8U), kept as a copy.
    explicit HammingMatcher(const cv::Mat& train);
    std::size_t Size() const { return train_.size(); }
    // The three nearest reference rows for each row of query (32-byte rows).
    std::vector<Best3> Nearest3(const cv::Mat& query) const;

private:
    std::vector<std::array<std::uint64_t, 4>> train_;
};

} // namespace engine::vision
