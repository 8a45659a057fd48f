#pragma once
// OpenCV's own warnings (a missing file, a camera that does not answer) would
// add lines of their own to the one clear line the vision classes log.
#include <opencv2/core/utils/logger.hpp>

namespace engine::vision {

inline void QuietOpenCvWarnings() {
    static const bool done = [] {
        cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_ERROR);
        return true;
    }();
    (void)done;
}

} // namespace engine::vision
