#pragma once
// How the vision classes use OpenCV, set once per process:
// - its own warnings (a missing file, a camera that does not answer) would add
//   lines of their own to the one clear line the vision classes log;
// - tracking has a thread of its own: OpenCV's worker pool would take every
//   core from the game's frame for a few milliseconds less per camera frame.
#include <opencv2/core.hpp>
#include <opencv2/core/utils/logger.hpp>

namespace engine::vision {

inline void ConfigureOpenCv() {
    static const bool done = [] {
        cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_ERROR);
        cv::setNumThreads(1);
        return true;
    }();
    (void)done;
}

} // namespace engine::vision
